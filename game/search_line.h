#pragma once

#include <string>
#include <vector>

#include "position/position.h"

namespace morvanth {

// The texts that engine protocols (UCI, xboard) use for the engine's moves and search lines.

// The moves of a principal-variation text of the search ("e2e4 e7e5 [hash] ") as protocol texts,
// checked against the position move by move: the line ends at its first token that is no legal
// move (the search's marks "[hash]", "[rep] "). The search writes four-character texts, so a
// promotion in the line is taken to be a queen's. Leaves Position and Ply as they were; overwrites
// MoveList and the stack slots above Ply, as the search itself does (it is meant for the search's
// progress reports).
std::vector<std::string> PvMoveTexts(const std::string& pv);

// Full moves to mate of a root score of the search at iteration depth `depth`: positive when the
// side to move mates, negative when it is mated, 0 when the score is no mate score. The search
// scores a mate found at remaining depth d as 9999 + d, so the mate lies depth - d plies deep
// (extensions can only make it shorter than that).
int MateInMoves(int score, int depth);

}  // namespace morvanth
