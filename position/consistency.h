#pragma once

namespace morvanth {

// Checks the position's invariants: every piece on the board stands in its Board cell, every
// occupied cell names a piece standing there, pieces 1 and -1 are kings, and the counters
// agree with the pieces. Returns a description of the first fault, or nullptr when all agree.
const char* PositionInconsistency();

// While set, MakeMove and UnmakeMove run the check after every move and stop the program with the
// fault's description on the first one. On in builds with assertions; the unit tests switch it on
// in every build. It costs the program one test of a flag per move when off.
extern bool CheckPositionAfterMoves;

// Runs the check and stops the program on a fault.
void VerifyPosition();

}  // namespace morvanth
