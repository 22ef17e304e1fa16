#pragma once

#include <cstdint>

namespace morvanth {

// The notation of the game pane: 0 "SAN" (coordinate moves), 1 "PGN" (numbered short algebraic).
// Set from the settings file; written back by "Save current".
extern uint8_t Notation;

}  // namespace morvanth
