#pragma once

#include <string>

#include "position/position.h"

namespace morvanth {

// The engine's hint for the side to move: the move it would play, from its books or, when they
// have none, a search of HintSeconds at full strength. The game stays as it was: the position,
// the record, the redo line, the time control, the engine's previous best move, its resignation
// count and whether it is active. The empty move while the engine thinks or when the side to
// move has no legal move.
constexpr int HintSeconds = 1;
TMove HintMove();

// The hint as the message pane shows it, "Hint: Nf3" in the current language, or the text for
// no hint.
std::string HintText(const TMove& hint);

}  // namespace morvanth
