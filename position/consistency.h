#pragma once

namespace morvanth {

// Checks the position's invariants: every piece on the board stands in its Board cell, every
// occupied cell names a piece standing there, pieces 1 and -1 are kings, and the counters
// agree with the pieces. Returns a description of the first fault, or nullptr when all agree.
// Debug builds run it after every make and unmake.
const char* PositionInconsistency();

}  // namespace morvanth
