#pragma once

#include <cstdint>

namespace morvanth {

// The interface language: 0 Polish, 1 English. Starts Polish; the settings file sets it.
extern uint8_t Language;

}  // namespace morvanth
