#pragma once

#include <cstdint>
#include <string>

#include "position/hashkeys.h"
#include "position/position.h"

namespace morvanth {

// The last ply from which a move may be made: MakeMove writes MoveHistory[Ply + 1], and
// MoveHistory ends at MaxPly - 1.
constexpr int LastMovePly = MaxPly - 2;

// Plays a generated move on Position (no validity check) and pushes the result on PositionStack.
void MakeMove(const TMove& move);
// Takes the last MakeMove or MakeNullMove back: a plain restore of the previous block.
void UnmakeMove();
// Passes the turn (the search's null move).
void MakeNullMove();
void RemovePiece(int sq);

// The HashKey that Position will have after MakeMove(move), from `key`, the HashKey of Position
// now: the same value as recomputing it afterwards, found from the few pieces and castling rights
// the move changes. The search knows a child's key before it makes the move and can fetch the
// child's table slots early.
uint32_t HashKeyAfter(uint32_t key, const TMove& move);
// The same for MakeNullMove: only the side to move changes.
constexpr uint32_t HashKeyAfterNullMove(uint32_t key) { return key ^ BlackToMoveKey; }
void MovePiece(int from, int to);

// Legality tests; all overwrite MoveList. A move is legal when, after MakeMove, the reply cannot
// capture the mover's king (what GenerateCaptures reports in KingCaptured, found by an attack test).
int CountLegalMoves();
bool HasLegalMove();
bool IsMate();
bool IsStalemate();
// True when `move` (a generated move) does not leave the mover's own king attacked.
bool IsLegalMove(const TMove& move);

}  // namespace morvanth
