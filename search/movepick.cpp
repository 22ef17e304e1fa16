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
  if (taken_ == count_) return false;
  // Untried moves are moves_[taken_ + 1 .. count_], still in generation order.
  int chosen = taken_ + 1;
  int32_t bestKey = moves_[chosen].Score;
  for (int i = chosen + 1; i <= count_; ++i) {
    if (moves_[i].Score > bestKey) {
      chosen = i;
      bestKey = moves_[i].Score;
    }
  }
  move = moves_[chosen];
  // The taken move joins the tried ones in front; the others keep their order for the tie rule.
  std::memmove(moves_ + taken_ + 2, moves_ + taken_ + 1, sizeof(TMove) * static_cast<size_t>(chosen - taken_ - 1));
  moves_[++taken_] = move;
  return true;
}

}  // namespace morvanth
