#pragma once

#include <string>

#include "position/position.h"

namespace morvanth {

// "e2e4"; the empty move prints as "*" followed by its target's name.
std::string MoveToText(const TMove& move);
// Coordinate text with the promotion piece in lower case, as engine protocols and other engines'
// perft listings write it: "e2e4", "e7e8q", "a2a1n".
std::string ProtocolMoveText(const TMove& move);
// Sets move.From to NoSquare, then copies the first generated move whose origin and target match
// the first four characters. Overwrites MoveList.
void TextToMove(const std::string& text, TMove& move);
// Placement, side, castling and en passant: the text that keys the opening books.
std::string PositionToText();

}  // namespace morvanth
