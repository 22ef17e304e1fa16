#pragma once

#include <algorithm>
#include <vector>

#include "position/position.h"

namespace morvanth {

// Legality tests and searches make moves and take them back, which overwrites the game stacks
// above the current ply: the slots that "Redo move" would restore. This guard keeps the next
// `count` slots and puts them back when it goes out of scope, so a test or a search on the game's
// position never loses the redo line.
class TSlotAboveGuard {
 public:
  explicit TSlotAboveGuard(int count = 1) : ply_(Ply) {
    // The slots that exist: MoveHistory ends at MaxPly - 1.
    const int kept = std::clamp(count, 0, std::max(MaxPly - 1 - ply_, 0));
    positions_.assign(PositionStack + ply_ + 1, PositionStack + ply_ + 1 + kept);
    moves_.assign(MoveHistory + ply_ + 1, MoveHistory + ply_ + 1 + kept);
  }
  ~TSlotAboveGuard() {
    std::copy(positions_.begin(), positions_.end(), PositionStack + ply_ + 1);
    std::copy(moves_.begin(), moves_.end(), MoveHistory + ply_ + 1);
  }
  TSlotAboveGuard(const TSlotAboveGuard&) = delete;
  TSlotAboveGuard& operator=(const TSlotAboveGuard&) = delete;

 private:
  int ply_;
  std::vector<TPosition> positions_;
  std::vector<TMove> moves_;
};

}  // namespace morvanth
