#pragma once

#include "position/position.h"

namespace morvanth {

// Victim and attacker values of the capture ordering key, by piece type (index 0 unused).
extern const int VictimValues[7];
extern const int AttackerValues[7];

constexpr int CaptureKeyBase = 10000000;
constexpr int PromotionKey = 1200000;

// Clears KingCaptured and MoveList, then appends every pseudo-legal move of the side to move.
void GenerateMoves();
// Clears KingCaptured and MoveList, then appends captures and queen promotions only.
void GenerateCaptures();

// True when a piece of `colour` attacks `sq`; kings count only when withKings is set.
bool IsSquareAttacked(int colour, int sq, bool withKings);
// The king of the side to move is attacked (kings counted).
bool InCheck();
// InCheck right after MakeMove(move), found from the pieces the move placed or uncovered. Only for a
// move from a position in which the mover could not capture the other king (GenerateMoves left
// KingCaptured false).
bool GivesCheck(const TMove& move);
// True exactly when GenerateCaptures would raise KingCaptured: the side to move can capture the
// other king. An attack test on one square instead of a full capture generation.
bool KingCapturable();
// Generates the opponent's moves; afterwards KingCaptured tells whether the side to move is in check.
void OpponentAttacksKing();

}  // namespace morvanth
