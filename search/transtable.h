#pragma once

#include <cstdint>

#include "position/hashkeys.h"

namespace morvanth {

// What a stored score says about the true value of its position.
enum TBound : uint8_t { BoundExact = 1, BoundUpper = 2, BoundLower = 3 };

// One slot of the transposition table: the position's full key, the remaining depth of the search
// that stored it, its best move and its score with the bound that score is. Mate scores are
// stored as they are, without adjustment by distance from the root.
struct TTEntry {
  uint32_t Key;
  int8_t Depth;
  uint8_t MoveFrom;
  uint8_t MoveTo;
  int16_t Score;
  uint8_t Bound;
};
static_assert(sizeof(TTEntry) == 12);

// 2^21 slots, zero at start, indexed by HashIndex(key); lives for the whole run and is never
// cleared between searches or games. One probe or store touches exactly one slot.
extern TTEntry TransTable[HashSize];

// Set when the clock stopped the search: its latest results are not trustworthy, so nothing is
// stored while it is set. Cleared when a search starts.
extern bool SearchAborted;

// Records a finished node. Keeps a slot that already holds `key` at a depth >= `depth`; otherwise
// overwrites the slot, whatever it held, with a bound judged against the window on 16-bit values.
void TTStore(uint32_t index, uint32_t key, int from, int to, int depth, int score, int alpha, int beta);

// Empties every slot (a fresh table for reproducible benchmarks).
void ClearTransTable();

}  // namespace morvanth
