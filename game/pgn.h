#pragma once

#include <string>

#include "position/position.h"

namespace morvanth {

// Standard short algebraic notation of a legal move in the current position, for use outside the
// program: "Nbd2", "exd5", "e8=Q", "O-O", with "+" for check and "#" for mate. Disambiguation
// looks at the legal moves only (file, else rank, else both).
std::string MoveToSan(const TMove& move);

// The game from the start of the record (slot 0) to Ply as a PGN text: the seven standard tags
// with GameDate as the date (with SetUp and FEN when the game did not start from the initial
// position), the moves in SAN wrapped below 80 columns, and the result: "1-0" or "0-1" after mate,
// "1/2-1/2" when a drawing rule holds, "*" otherwise. Event, Site, Round and the players' names
// come from GameTags.
std::string GamePgn();

// A PGN tag line, "[Name \"value\"]" and a line end, with the value's quotes and backslashes
// escaped as \" and \\ so that the value reads back as it was.
std::string PgnTag(const std::string& name, const std::string& value);

}  // namespace morvanth
