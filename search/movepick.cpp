#include "search/movepick.h"

#include <cstring>

namespace morvanth {

namespace {

// One move list per ply of the game stacks, so that no node ever builds a list of its own.
TMove MoveStack[MaxPly + 1][MaxMoves + 1];

}  // namespace

TMovePicker::TMovePicker() : moves_(MoveStack[Ply]), count_(MoveList.Count) {
  std::memcpy(moves_ + 1, MoveList.Moves + 1, sizeof(TMove) * static_cast<size_t>(count_));
}

void TMovePicker::SetKey(int from, int to, int32_t key) {
  for (int i = 1; i <= count_; ++i)
    if (moves_[i].From == from && moves_[i].To == to) moves_[i].Score = key;
}

bool TMovePicker::Next(TMove& move) {
  int chosen = 0;
  int32_t bestKey = 0;
  for (int i = 1; i <= count_; ++i) {
    if (moves_[i].Kind == MoveUsed) continue;
    if (chosen == 0 || moves_[i].Score > bestKey) {
      chosen = i;
      bestKey = moves_[i].Score;
    }
  }
  if (chosen == 0) return false;
  move = moves_[chosen];
  moves_[chosen].Kind = MoveUsed;
  return true;
}

}  // namespace morvanth
