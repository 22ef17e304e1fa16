#include "position/perft.h"

#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/position.h"

namespace morvanth {

namespace {

// Copies the generated moves (not all 250 slots) into a list of the caller's.
void CopyMoves(TMoveList& list) {
  list.Count = MoveList.Count;
  for (int i = 1; i <= MoveList.Count; ++i) list.Moves[i] = MoveList.Moves[i];
}

uint64_t PerftNode(int depth) {
  TMoveList moves;
  GenerateMoves();
  CopyMoves(moves);
  uint64_t nodes = 0;
  for (int i = 1; i <= moves.Count; ++i) {
    MakeMove(moves.Moves[i]);
    if (!KingCapturable()) nodes += depth == 1 ? 1 : PerftNode(depth - 1);
    UnmakeMove();
  }
  return nodes;
}

}  // namespace

uint64_t Perft(int depth) { return depth <= 0 ? 1 : PerftNode(depth); }

std::vector<std::pair<std::string, uint64_t>> Divide(int depth) {
  std::vector<std::pair<std::string, uint64_t>> result;
  if (depth <= 0) return result;
  TMoveList moves;
  GenerateMoves();
  CopyMoves(moves);
  for (int i = 1; i <= moves.Count; ++i) {
    MakeMove(moves.Moves[i]);
    if (!KingCapturable()) result.emplace_back(MoveToText(moves.Moves[i]), depth == 1 ? 1 : PerftNode(depth - 1));
    UnmakeMove();
  }
  return result;
}

}  // namespace morvanth
