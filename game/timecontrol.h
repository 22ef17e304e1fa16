#pragma once

#include <cstdint>
#include <string>

namespace morvanth {

// How long or how deep the engine thinks. Set by the commands "st ", "sd " and "level ", shared
// out before each engine move by UpdateMoveTime and read (and partly written) by the search.
// Times are whole seconds; SearchStart and LastReading are clock readings in milliseconds.
struct TTimeControl {
  uint8_t Mode = 2;  // 0 fixed time per move, 1 fixed depth, 2 game time + increment, 3 moves per period
  int32_t MoveTime = 10;
  int32_t TimeLeft = 300;
  int32_t MovesDivisor = 30;
  int32_t DepthLimit = 7;
  int32_t Increment = 0;
  int32_t MovesLeft = 0;
  int32_t PeriodMoves = 0;
  int32_t PeriodTime = 0;
  int64_t SearchStart = 0;
  int64_t LastReading = 0;
  int32_t Elapsed = 0;
  int32_t LastSearchTime = 0;
  int32_t FailLowReserve = 0;
};

extern TTimeControl TimeControl;

// The depth limit of the timed controls ("st", "level"): the clock, not the depth, ends the search.
constexpr int32_t TimedDepthLimit = 28;

// Whole seconds from one clock reading (ms) to a later one, truncated.
constexpr int64_t SecondsBetween(int64_t earlierMs, int64_t laterMs) { return (laterMs - earlierMs) / 1000; }

// Adds seconds to a time field, stopping at the ends of the 32-bit range instead of wrapping.
void AddSeconds(int32_t& field, int64_t seconds);

// The time-control commands. Each takes the whole command text and returns the empty text, or the
// conversion's error message when a number field cannot be read.
// "sd N": fixed depth N with practically no time limit. Without a number nothing changes.
std::string SdCommand(const std::string& text);
// "st N": N seconds per move. Without a number nothing changes.
std::string StCommand(const std::string& text);
// "level 0 T I" (T minutes per game, I seconds increment) or "level M T x" (M moves in T
// minutes), read by fixed character positions from the start of the text. Fields assigned before
// a failing conversion keep their new values.
std::string ParseLevel(const std::string& text);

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

// Seconds as minutes (at least two digits) and seconds: 0 "00:00", 65 "01:05", 6000 "100:00".
std::string FormatClock(int64_t seconds);

}  // namespace morvanth
