#pragma once

#include <cstdint>

#include "position/position.h"

namespace morvanth {

// Ordering keys the searches give on top of the generators' keys.
constexpr int32_t SecondKillerKey = 10000100;
constexpr int32_t FirstKillerKey = 10000101;
constexpr int32_t HashMoveKey = 20000000;
constexpr int32_t PreviousBestKey = 2147483647;

// A node's own copy of the generated moves (the generators share one global list), taken one at a
// time: the untried move with the highest key, the earliest in the list on equal keys. Each ply
// has its slot in a preallocated stack, so a node copies only the moves it has and never allocates.
class TMovePicker {
 public:
  // Copies MoveList into the slot of the current Ply.
  TMovePicker();

  int Count() const { return count_; }
  // Gives `key` to every move from `from` to `to` (all four promotions of a pawn move alike).
  void SetKey(int from, int to, int32_t key);
  // Puts the next move into `move` with its real kind and key; false when all have been taken.
  bool Next(TMove& move);
  // The move the next call of Next will give, without taking it; null when none is left. Lets a
  // search request that move's table slots while the current move is searched.
  const TMove* Peek();

 private:
  // The index of the untried move Next gives, and of the one after it, in one pass.
  void Choose();

  TMove* moves_;  // moves_[1 .. count_]: the taken ones first, in the order taken
  int count_;
  int taken_ = 0;
  int chosen_ = 0;     // index of the move Next gives; 0 while unknown
  int following_ = 0;  // index of the move after it; 0 while unknown or none
};

}  // namespace morvanth
