#pragma once

#include "position/position.h"

namespace morvanth {

// Legality tests make a move and take it back, which overwrites the game stacks above the current
// ply: the slots that "Redo move" would restore. This guard keeps the next `count` slots (at most
// two: a move and a test of the reply) and puts them back when it goes out of scope, so a test on
// the game's position never loses the redo line.
class TSlotAboveGuard {
 public:
  explicit TSlotAboveGuard(int count = 1) : ply_(Ply), count_(count) {
    for (int k = 0; k < Kept(); ++k) {
      positions_[k] = PositionStack[ply_ + 1 + k];
      moves_[k] = MoveHistory[ply_ + 1 + k];
    }
  }
  ~TSlotAboveGuard() {
    for (int k = 0; k < Kept(); ++k) {
      PositionStack[ply_ + 1 + k] = positions_[k];
      MoveHistory[ply_ + 1 + k] = moves_[k];
    }
  }
  TSlotAboveGuard(const TSlotAboveGuard&) = delete;
  TSlotAboveGuard& operator=(const TSlotAboveGuard&) = delete;

 private:
  static constexpr int MaxKept = 2;
  // The slots that exist: MoveHistory ends at MaxPly - 1.
  int Kept() const {
    int room = MaxPly - 1 - ply_;
    int n = count_ < MaxKept ? count_ : MaxKept;
    return n < room ? n : (room > 0 ? room : 0);
  }

  int ply_;
  int count_;
  TPosition positions_[MaxKept];
  TMove moves_[MaxKept];
};

}  // namespace morvanth
