#pragma once

#include <string>

#include "position/position.h"
#include "search/time_record.h"

namespace morvanth {

// What a search leaves behind in the globals besides the board: its time readings, its move, line
// and score, and the resignation count with the searcher's resignation setting. Code that borrows
// the engine for a search that is not the game's own turn (a hint, a review, the bench) takes one
// before and restores it after, so the game goes on as if the search had not run.
struct TSearchOutcome {
  TTimeControl Clock;
  TMove Best;
  std::string Line;
  int Score;
  int Resigns;
  int32_t ResignDuration;

  static TSearchOutcome Current();
  void Restore() const;
};

}  // namespace morvanth
