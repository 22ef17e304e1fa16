#pragma once

#include <iosfwd>

#include "cli/input.h"

namespace morvanth {

// The engine protocols morvanth-cli speaks when its first input line is "uci" or "xboard". Each
// runs until "quit" or the end of the input; the first line has already been read.
void RunUci(TInputLines& input, std::ostream& out);
void RunXboard(TInputLines& input, std::ostream& out);

// The engine's name in both protocols.
inline constexpr const char* EngineName = "Morvanth 1.03";

}  // namespace morvanth
