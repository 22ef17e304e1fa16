#pragma once

#include <cstdint>

namespace morvanth {

// Two choices of the settings file that the game layer and the windows read: the interface
// language and the notation of the game pane. They live here, below the game layer, because the
// settings reader sets them.

// The interface language: 0 Polish, 1 English. Starts Polish; the settings file sets it.
extern uint8_t Language;

// The notation of the game pane: 0 "SAN" (coordinate moves), 1 "PGN" (numbered short algebraic).
// Set from the settings file; written back by "Save current".
extern uint8_t Notation;
constexpr uint8_t NotationSan = 0;
constexpr uint8_t NotationPgn = 1;

}  // namespace morvanth
