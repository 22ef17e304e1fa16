#pragma once

#include <cstdint>

namespace morvanth {

// The engine's clock as an engine protocol reports it before the engine's move (UCI "go wtime ...",
// xboard "level" and "time"), in milliseconds.
struct TProtocolClock {
  int64_t TimeLeftMs = 0;
  int64_t IncrementMs = 0;
  int32_t MovesToGo = 0;  // moves until the next time control; 0: the rest of the game
};

// Sets TimeControl so that the engine's next turn (UpdateMoveTime, then the search) budgets the
// move from the protocol's clock as it budgets a move in the window: game time with increment
// (mode 2) or moves per period (mode 3). The interface's clock is the true one, so nothing of the
// previous search is taken off again. Where the budget could outrun the clock (the search may
// double it once after a fail low, and its clock counts whole seconds), the increment or the time
// shared out is lowered so that twice the budget and a second still fit in the time left.
void SetGameClock(const TProtocolClock& clock);

}  // namespace morvanth
