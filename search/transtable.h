#pragma once

#include <cstdint>
#include <string>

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

// A power of two of slots (2^21 unless an engine protocol asks for another size), zero at start,
// indexed by TTIndex(key); lives for the whole run and is never cleared between searches or games.
// One probe or store touches exactly one slot.
extern TTEntry* TransTable;
extern uint32_t TTIndexMask;
inline uint32_t TTIndex(uint32_t key) { return key & TTIndexMask; }
uint64_t TransTableEntries();

// The table of an engine protocol's size in megabytes (UCI "Hash", xboard "memory"): the largest
// power of two of slots that fits, at least one; never more slots than a key can index.
uint64_t TransTableEntriesFor(int64_t megabytes);
// Puts an empty table of `entries` slots (a power of two) in place of the old one, unless it
// already has that size. When the memory cannot be had, the old table stays as it was and the
// answer is a message saying so; otherwise the empty text.
[[nodiscard]] std::string ResizeTransTable(uint64_t entries);
// Where the table's memory comes from: `bytes` zeroed bytes, or null when there are none.
// Replaceable, so that a failing allocation can be shown; null restores the system's.
using TTableAllocator = void* (*)(std::size_t bytes);
void SetTransTableAllocator(TTableAllocator allocator);
// How full the table is, in thousandths, from a sample of its first slots.
int TransTableFullness();

// Set when the clock stopped the search: its latest results are not trustworthy, so nothing is
// stored while it is set. Cleared when a search starts.
extern bool SearchAborted;

// Records a finished node. Keeps a slot that already holds `key` at a depth >= `depth`; otherwise
// overwrites the slot, whatever it held, with a bound judged against the window on 16-bit values.
void TTStore(uint32_t index, uint32_t key, int from, int to, int depth, int score, int alpha, int beta);

// Empties every slot (a fresh table for reproducible benchmarks).
void ClearTransTable();

}  // namespace morvanth
