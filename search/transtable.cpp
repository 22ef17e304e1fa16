#include "search/transtable.h"

#include <cstring>

#include "platform/large_pages.h"

namespace morvanth {

TTEntry TransTable[HashSize];
bool SearchAborted = false;

namespace {
const bool largePages = (AdviseLargePages(TransTable, sizeof TransTable), true);
}  // namespace

void TTStore(uint32_t index, uint32_t key, int from, int to, int depth, int score, int alpha, int beta) {
  if (SearchAborted) return;
  TTEntry& entry = TransTable[index];
  if (entry.Key == key && entry.Depth >= depth) return;
  const int16_t s = static_cast<int16_t>(score);
  entry.Key = key;
  entry.Depth = static_cast<int8_t>(depth);
  entry.MoveFrom = static_cast<uint8_t>(from);
  entry.MoveTo = static_cast<uint8_t>(to);
  entry.Score = s;
  if (s >= static_cast<int16_t>(beta)) entry.Bound = BoundLower;
  else if (s > static_cast<int16_t>(alpha)) entry.Bound = BoundExact;
  else entry.Bound = BoundUpper;
}

void ClearTransTable() { std::memset(TransTable, 0, sizeof TransTable); }

}  // namespace morvanth
