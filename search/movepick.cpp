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
  chosen_ = following_ = 0;
}

void TMovePicker::Choose() {
  // Untried moves are moves_[taken_ + 1 .. count_], still in generation order. A strictly higher
  // key is needed to displace either choice, so each is the earliest of its key.
  int best = taken_ + 1, second = 0;
  int32_t bestKey = moves_[best].Score, secondKey = 0;
  for (int i = best + 1; i <= count_; ++i) {
    const int32_t key = moves_[i].Score;
    if (key > bestKey) {
      second = best;
      secondKey = bestKey;
      best = i;
      bestKey = key;
    } else if (second == 0 || key > secondKey) {
      second = i;
      secondKey = key;
    }
  }
  chosen_ = best;
  following_ = second;
}

const TMove* TMovePicker::Peek() {
  if (taken_ == count_) return nullptr;
  if (chosen_ == 0) Choose();
  return &moves_[chosen_];
}

bool TMovePicker::Next(TMove& move) {
  if (taken_ == count_) return false;
  if (chosen_ == 0) Choose();
  const int chosen = chosen_;
  move = moves_[chosen];
  // The taken move joins the tried ones in front; the others keep their order for the tie rule,
  // moving up by one where they stood before it.
  for (int i = chosen; i > taken_ + 1; --i) moves_[i] = moves_[i - 1];
  moves_[++taken_] = move;
  // The move after it becomes the next one; the one after that is left to the next pass.
  chosen_ = following_ != 0 && following_ < chosen ? following_ + 1 : following_;
  following_ = 0;
  return true;
}

}  // namespace morvanth
