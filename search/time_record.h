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

// Fixed depth N with practically no time limit (the command "sd N", and the bench).
void SetFixedDepth(int32_t depth);

// Whole seconds from one clock reading (ms) to a later one, truncated.
constexpr int64_t SecondsBetween(int64_t earlierMs, int64_t laterMs) { return (laterMs - earlierMs) / 1000; }

// Adds seconds to a time field, stopping at the ends of the 32-bit range instead of wrapping.
void AddSeconds(int32_t& field, int64_t seconds);

// Seconds as minutes (at least two digits) and seconds: 0 "00:00", 65 "01:05", 6000 "100:00".
std::string FormatClock(int64_t seconds);

}  // namespace morvanth
