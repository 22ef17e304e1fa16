/*
 * Counts legal move paths by making, testing and unmaking each pseudo-legal move, as one total or
 * split by root move. Perft and Divide check the depth and guard the redo line before any move is
 * made, then PerftNode recurses. Each MakeMove needs its UnmakeMove, or the next sibling would
 * start from the wrong position.
 */
#include "position/perft.h"

#include <algorithm>
#include <cassert>

#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/position.h"
#include "position/stack_guard.h"

namespace morvanth {

namespace {

// Copies the generated moves (not all 250 slots) into a list of the caller's.
void CopyMoves(TMoveList& list) {
  // Deeper calls refill the global MoveList, so each level must walk its own copy.
  list.Count = MoveList.Count;
  for (int i = 1; i <= MoveList.Count; ++i) list.Moves[i] = MoveList.Moves[i];
}

// Needs a depth of at least 1, since the countdown stops only there.
uint64_t PerftNode(int depth) {
  TMoveList moves;
  GenerateMoves();
  CopyMoves(moves);
  uint64_t nodes = 0;
  for (int i = 1; i <= moves.Count; ++i) {
    MakeMove(moves.Moves[i]);
    // The side to move has flipped, so a capturable king means the mover left it attacked.
    if (!KingCapturable()) nodes += depth == 1 ? 1 : PerftNode(depth - 1);
    UnmakeMove();
  }
  return nodes;
}

}  // namespace

int PerftDepthRoom() { return std::max(LastMovePly - Ply + 1, 0); }

uint64_t Perft(int depth) {
  if (depth <= 0) return 1;
  assert(depth <= PerftDepthRoom());
  TSlotAboveGuard keepRedoLine(RedoLimit - Ply);
  return PerftNode(depth);
}

std::vector<std::pair<std::string, uint64_t>> Divide(int depth) {
  std::vector<std::pair<std::string, uint64_t>> result;
  if (depth <= 0) return result;
  assert(depth <= PerftDepthRoom());
  TSlotAboveGuard keepRedoLine(RedoLimit - Ply);
  TMoveList moves;
  GenerateMoves();
  CopyMoves(moves);
  for (int i = 1; i <= moves.Count; ++i) {
    MakeMove(moves.Moves[i]);
    if (!KingCapturable()) result.emplace_back(ProtocolMoveText(moves.Moves[i]), depth == 1 ? 1 : PerftNode(depth - 1));
    UnmakeMove();
  }
  return result;
}

}  // namespace morvanth
