/*
 * Copies the search's result globals into a value and writes them back; both directions go through
 * Searcher, which must already exist.
 */
#include "search/search_outcome.h"

#include "search/search.h"

namespace morvanth {

TSearchOutcome TSearchOutcome::Current() {
  return {TimeControl, RootBestMove, LastPV, LastScore, ResignCount, Searcher->RESIGN_DURATION};
}

void TSearchOutcome::Restore() const {
  TimeControl = Clock;
  RootBestMove = Best;
  LastPV = Line;
  LastScore = Score;
  ResignCount = Resigns;
  Searcher->RESIGN_DURATION = ResignDuration;
}

}  // namespace morvanth
