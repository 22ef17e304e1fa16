#pragma once

#include <cstdint>
#include <vector>

#include "position/position.h"

namespace morvanth {

// The engine's clock as an engine protocol reports it before the engine's move (UCI "go wtime ...",
// xboard "level" and "time"), in milliseconds.
struct TProtocolClock {
  int64_t TimeLeftMs = 0;
  int64_t IncrementMs = 0;
  int32_t MovesToGo = 0;  // moves until the next time control; 0: the rest of the game
};

// A protocol search's time, in milliseconds from its start. No iteration starts once half the
// soft limit is gone (the next would most likely not finish), and a running one ends at the soft
// limit, which a fail low may double once; nothing runs past the hard limit. A fixed time per move
// is used to its end: iterations start until the soft limit.
struct TMoveBudget {
  int64_t SoftMs = 0;
  int64_t HardMs = 0;
  bool Fixed = false;
};

// The budget of a move from the protocol's clock, keeping `overheadMs` for the interface's lag.
TMoveBudget BudgetForClock(const TProtocolClock& clock, int64_t overheadMs);
// A fixed time per move (UCI "movetime", xboard "st").
TMoveBudget BudgetForMoveTime(int64_t moveTimeMs, int64_t overheadMs);

// The limits of a search run for an engine protocol. While Active, the search keeps to them
// instead of TimeControl's whole seconds, and it looks at the clock and the input even deep in
// the quiescence search, so that no position, however slow its first iterations, holds the
// answer past the hard limit. The window and the console never set Active.
struct TMoveDeadline {
  bool Active = false;
  bool Timed = false;  // the budget applies; not while pondering or without a clock
  int64_t StartMs = 0;
  TMoveBudget Budget;
  bool Extended = false;  // the fail-low extension has been used
  bool Stopped = false;   // the hard limit passed or the interface asked for the move: unwind
  int64_t NodeLimit = 0;  // stop once the search has counted this many nodes; 0: no limit
  // The root moves the search may choose from (as from-to squares); empty: all of them.
  std::vector<TMove> RootMoves;
  // How many best root moves each iteration finds, each with its line, and the line (from 1)
  // the root search is finding now; the lines found before it are left out at the root.
  int Lines = 1;
  int Line = 1;
  std::vector<TMove> LinesFound;
};

extern TMoveDeadline MoveDeadline;

// A protocol search begins: timed by `budget` from `nowMs`, or without a time limit.
void BeginProtocolSearch(const TMoveBudget* budget, int64_t nowMs);
// The budget starts now (UCI "ponderhit", xboard's expected move played).
void StartBudget(const TMoveBudget& budget, int64_t nowMs);
// The protocol search is over; the search keeps TimeControl again.
void EndProtocolSearch();

// The protocol search's time check at `nowMs` (see TSearch::TimeUp). The soft limit does not end
// the first iteration; a fail low extends it once.
bool DeadlineTimeUp(int64_t nowMs, int depth, bool failLow);
// The hard limit has passed, or the node limit once the first iteration is done (then the search
// is stopped).
bool HardLimitPassed(int64_t nowMs);
// Ends the protocol search at its next look at the clock; nothing it finds from now on counts.
void StopProtocolSearch();
// Whether iteration `depth` is worth starting at `nowMs`.
bool IterationAffordable(int64_t nowMs, int depth);
// Whether the root search may try `move`: it is among the moves allowed and no earlier line of
// this iteration begins with it. Always true outside a protocol search.
bool RootMoveAllowed(const TMove& move);

}  // namespace morvanth
