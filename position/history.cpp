/*
 * Keeps the from-to scores that order quiet moves; deeper updates weigh more, depth 6 adding 36
 * and depth 2 only 4.
 */
#include "position/history.h"

#include <cstring>

namespace morvanth {

THistory* History = nullptr;

void THistory::Clear() { std::memset(Table, 0, sizeof Table); }

void THistory::Update(int depth, int from, int to) {
  if (depth > 0) Table[from][to] += depth * depth;
}

}  // namespace morvanth
