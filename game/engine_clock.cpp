/*
 * Converts a protocol's clock to whole seconds and fills TimeControl for one of two modes, first
 * trimming what would let the budget overrun.
 */
#include "game/engine_clock.h"

#include <algorithm>

#include "game/timecontrol.h"

namespace morvanth {

namespace {

constexpr int32_t FailLowFactor = 2;  // the search may add the whole budget once more
constexpr int32_t SafetySeconds = 1;

// Rounds down and takes negative time as 0; the cap lets a share of the time plus an increment
// still fit in 32 bits.
int32_t WholeSeconds(int64_t ms) { return static_cast<int32_t>(std::clamp<int64_t>(ms / 1000, 0, INT32_MAX / 2)); }

bool Affordable(int32_t budget, int32_t seconds) { return int64_t{budget} * FailLowFactor + SafetySeconds <= seconds; }

// The budget UpdateMoveTime gives in each mode (see there).
int32_t GameTimeBudget(int32_t timeLeft, int32_t increment) {
  return timeLeft / TimeControl.MovesDivisor + increment;
}
int32_t PeriodBudget(int32_t timeLeft, int32_t movesLeft) {
  const int32_t half = timeLeft / 2;
  return half / movesLeft + half / TimeControl.MovesDivisor;
}

// With 10 seconds left and a MovesDivisor of 30, an increment of 10 falls to 4, since 2 * 4 + 1
// fits.
void SetGameTime(int32_t seconds, int32_t increment) {
  while (increment > 0 && !Affordable(GameTimeBudget(seconds, increment), seconds)) --increment;
  TimeControl.Mode = 2;
  TimeControl.TimeLeft = seconds;
  TimeControl.Increment = increment;
  TimeControl.LastSearchTime = 0;
}

// With 60 seconds, one move to go and a MovesDivisor of 30, 60 budgets 31 and is refused, while 59
// budgets 29 and stays.
void SetPeriod(int32_t seconds, int32_t movesToGo) {
  int32_t shared = seconds;
  while (shared > 0 && !Affordable(PeriodBudget(shared, movesToGo), seconds)) --shared;
  TimeControl.Mode = 3;
  // UpdateMoveTime counts this move off first.
  TimeControl.MovesLeft = movesToGo + 1;
  TimeControl.PeriodMoves = movesToGo;
  TimeControl.TimeLeft = TimeControl.PeriodTime = shared;
  TimeControl.Increment = 0;
  TimeControl.SearchStart = TimeControl.LastReading = 0;
}

}  // namespace

void SetGameClock(const TProtocolClock& clock) {
  const int32_t seconds = WholeSeconds(clock.TimeLeftMs);
  TimeControl.DepthLimit = TimedDepthLimit;
  // The test also keeps PeriodBudget from dividing by zero.
  if (clock.MovesToGo > 0) SetPeriod(seconds, clock.MovesToGo);
  else SetGameTime(seconds, WholeSeconds(clock.IncrementMs));
}

}  // namespace morvanth
