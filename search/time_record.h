#pragma once

#include <cstdint>
#include <string>

namespace morvanth {

// How the engine's time for a move is found (the values are those the clock pane and the window's
// time-control items have always used).
enum TTimeMode : uint8_t {
  TimePerMove = 0,     // "st N": N seconds for every move
  FixedDepth = 1,      // "sd N": depth N, practically no time limit
  GameTime = 2,        // "level 0 M I": M minutes for the game plus I seconds a move
  MovesPerPeriod = 3,  // "level N M": N moves in every period of M minutes
};

// The move's time is a share of a game clock (and the search must not start what it cannot finish).
constexpr bool SharesGameClock(TTimeMode mode) { return mode == GameTime || mode == MovesPerPeriod; }

// How long or how deep the engine thinks. Set by the commands "st ", "sd " and "level ", shared
// out before each engine move by UpdateMoveTime and read (and partly written) by the search.
// Times are whole seconds; SearchStart and LastReading are clock readings in milliseconds.
struct TTimeControl {
  TTimeMode Mode = GameTime;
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
