#pragma once

#include <cstdint>
#include <string>

#include "search/time_record.h"

namespace morvanth {

// The depth limit of the timed controls ("st", "level"): the clock, not the depth, ends the search.
constexpr int32_t TimedDepthLimit = 28;

// The time-control commands. Each takes the whole command text and returns the empty text, or the
// conversion's error message when a number field cannot be read.
// "sd N": fixed depth N with practically no time limit. Without a number nothing changes.
[[nodiscard]] std::string SdCommand(const std::string& text);
// "st N": N seconds per move. Without a number nothing changes.
[[nodiscard]] std::string StCommand(const std::string& text);
// "level 0 T I" (T minutes per game, I seconds increment) or "level M T x" (M moves in T
// minutes), read by fixed character positions from the start of the text. Fields assigned before
// a failing conversion keep their new values.
[[nodiscard]] std::string ParseLevel(const std::string& text);

// Shares out the engine's remaining time before each of its moves (modes 2 and 3).
void UpdateMoveTime();

// The four clocks of the main window: seconds of wall time, never compared with the time control.
extern int ClockSide;  // 1 White's clocks run, 0 Black's
extern int32_t WhiteMoveClock, BlackMoveClock, WhiteGameClock, BlackGameClock;

// One tick of the one-second timer: the running side's move and game clocks go up by one.
void ClockTick();
// After a game move: the other side's clocks run, its move clock from 0.
void ToggleClockSide();
// The per-game reset of "new": all four clocks 0, White's running.
void ResetClocks();

}  // namespace morvanth
