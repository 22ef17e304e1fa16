#include "search/move_deadline.h"

#include <algorithm>

#include "search/search.h"
#include "search/stat.h"
#include "search/transtable.h"

namespace morvanth {

TMoveDeadline MoveDeadline;

namespace {

// Sudden death: the rest of the game is budgeted as this many moves, as the window does.
constexpr int64_t MovesHorizon = 30;
// Of each increment, this share (in quarters) is spent on the move it comes with.
constexpr int64_t IncrementQuarters = 3;
// The hard limit: a few soft budgets, but never more than this share of the time left; the last
// move before a time control may use more of it.
constexpr int64_t HardToSoft = 4;
constexpr int64_t HardShareDivisor = 3;
constexpr int64_t LastMoveShareQuarters = 3;
// However little is left, a search of at most this long (and at most a quarter of the clock) is
// kept: the first iterations take well under a millisecond, and a searched move beats an
// unsearched one.
constexpr int64_t QuickestSearchMs = 20;
constexpr int64_t QuickestSearchShare = 4;

int64_t Elapsed(int64_t nowMs) { return nowMs - MoveDeadline.StartMs; }

}  // namespace

TMoveBudget BudgetForClock(const TProtocolClock& clock, int64_t overheadMs) {
  const int64_t left = std::max<int64_t>(clock.TimeLeftMs - overheadMs, 0);
  const int64_t moves = clock.MovesToGo > 0 ? std::min<int64_t>(clock.MovesToGo, MovesHorizon) : MovesHorizon;
  const int64_t increment = std::max<int64_t>(clock.IncrementMs, 0);
  const int64_t soft = left / moves + increment * IncrementQuarters / 4;
  const int64_t affordable = clock.MovesToGo == 1 ? left * LastMoveShareQuarters / 4 : left / HardShareDivisor;
  const int64_t hard = std::min(soft * HardToSoft, affordable);
  const int64_t quickest = std::min(clock.TimeLeftMs / QuickestSearchShare, QuickestSearchMs);
  if (hard < quickest) return {quickest / 2, quickest};
  return {std::min(soft, hard), hard};
}

TMoveBudget BudgetForMoveTime(int64_t moveTimeMs, int64_t overheadMs) {
  const int64_t ms = std::max<int64_t>(moveTimeMs - overheadMs, 1);
  return {ms, ms, true};
}

void BeginProtocolSearch(const TMoveBudget* budget, int64_t nowMs) {
  MoveDeadline = TMoveDeadline();
  MoveDeadline.Active = true;
  MoveDeadline.StartMs = nowMs;
  if (budget) StartBudget(*budget, nowMs);
}

void StartBudget(const TMoveBudget& budget, int64_t nowMs) {
  MoveDeadline.Timed = true;
  MoveDeadline.Budget = budget;
  MoveDeadline.StartMs = nowMs;
  MoveDeadline.Extended = false;
}

void EndProtocolSearch() { MoveDeadline = TMoveDeadline(); }

void StopProtocolSearch() {
  MoveDeadline.Stopped = true;
  SearchAborted = true;
}

bool HardLimitPassed(int64_t nowMs) {
  const TMoveDeadline& d = MoveDeadline;
  if (d.Timed && Elapsed(nowMs) >= d.Budget.HardMs) StopProtocolSearch();
  if (d.NodeLimit > 0 && Stat->Nodes >= d.NodeLimit && Searcher->Depth > 1) StopProtocolSearch();
  return d.Stopped;
}

bool DeadlineTimeUp(int64_t nowMs, int depth, bool failLow) {
  if (HardLimitPassed(nowMs)) return true;
  TMoveDeadline& d = MoveDeadline;
  if (!d.Timed || depth <= 1 || Elapsed(nowMs) < d.Budget.SoftMs) return false;
  if (failLow && !d.Extended) {
    d.Extended = true;
    d.Budget.SoftMs = std::min(d.Budget.SoftMs * 2, d.Budget.HardMs);
    return Elapsed(nowMs) >= d.Budget.SoftMs;
  }
  return true;
}

bool IterationAffordable(int64_t nowMs, int depth) {
  if (HardLimitPassed(nowMs)) return false;
  const TMoveDeadline& d = MoveDeadline;
  if (!d.Timed || depth <= 1) return true;
  return d.Budget.Fixed ? Elapsed(nowMs) < d.Budget.SoftMs : Elapsed(nowMs) * 2 <= d.Budget.SoftMs;
}

bool RootMoveAllowed(const TMove& move) {
  auto listed = [&](const std::vector<TMove>& moves) {
    return std::any_of(moves.begin(), moves.end(),
                       [&](const TMove& m) { return m.From == move.From && m.To == move.To; });
  };
  const TMoveDeadline& d = MoveDeadline;
  if (!d.Active) return true;
  return (d.RootMoves.empty() || listed(d.RootMoves)) && !listed(d.LinesFound);
}

}  // namespace morvanth
