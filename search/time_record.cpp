/*
 * Holds the shared time-control record, with helpers that set, adjust and print its times.
 */
#include "search/time_record.h"

#include <algorithm>

namespace morvanth {

TTimeControl TimeControl;

namespace {

constexpr int32_t FixedDepthMoveTime = 43200;  // twelve hours: no practical limit

}  // namespace

void SetFixedDepth(int32_t depth) {
  TimeControl.DepthLimit = depth;
  // The search still has a time limit in this mode, just a very distant one.
  TimeControl.MoveTime = FixedDepthMoveTime;
  TimeControl.Mode = FixedDepth;
}

void AddSeconds(int32_t& field, int64_t seconds) {
  // The sum is formed in 64 bits, so clamping happens before the narrowing cast could wrap.
  field = static_cast<int32_t>(std::clamp<int64_t>(field + seconds, INT32_MIN, INT32_MAX));
}

std::string FormatClock(int64_t seconds) {
  std::string minutes = std::to_string(seconds / 60);
  std::string rest = std::to_string(seconds % 60);
  if (minutes.size() < 2) minutes.insert(0, 1, '0');
  if (rest.size() < 2) rest.insert(0, 1, '0');
  return minutes + ":" + rest;
}

}  // namespace morvanth
