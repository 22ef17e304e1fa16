/*
 * Owns the search's result table: one array with a power-of-two slot count, so that masking a key
 * yields its slot. The pointer, the slot count and the mask describe the same array and must
 * change together, as clearing, sampling and indexing rely on them.
 */
#include "search/transtable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/large_pages.h"

namespace morvanth {

bool SearchAborted = false;

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;
constexpr int MaxEntryBits = 32;  // a 32-bit key indexes no more slots
constexpr int FullnessSample = 1000;

// The size is rounded up because aligned_alloc expects a multiple of the alignment: even 12 bytes
// take 2 MB.
void* SystemAllocate(std::size_t bytes) {
  // Aligned to a large page, so that the whole table can be backed by large pages.
  void* memory = std::aligned_alloc(LargePage, (bytes + LargePage - 1) / LargePage * LargePage);
  if (memory) {
    AdviseLargePages(memory, bytes);
    std::memset(memory, 0, bytes);
  }
  return memory;
}

TTableAllocator allocate = SystemAllocate;
uint64_t entries = HashSize;

TTEntry* NewTable(uint64_t count) { return static_cast<TTEntry*>(allocate(count * sizeof(TTEntry))); }

}  // namespace

TTEntry* TransTable = NewTable(HashSize);
uint32_t TTIndexMask = HashSize - 1;

uint64_t TransTableEntries() { return entries; }

// For 64 MB, 5592405 slots of 12 bytes fit, so the answer is 2^22 = 4194304. Zero or negative
// sizes give 1.
uint64_t TransTableEntriesFor(int64_t megabytes) {
  const uint64_t fit = static_cast<uint64_t>(std::max<int64_t>(megabytes, 0)) * (1u << 20) / sizeof(TTEntry);
  uint64_t count = 1;
  for (int bits = 1; bits <= MaxEntryBits && (uint64_t{1} << bits) <= fit; ++bits) count = uint64_t{1} << bits;
  return count;
}

std::string ResizeTransTable(uint64_t count) {
  if (count == entries) return "";
  // The new table is obtained before the old one is freed, so a failure changes nothing, but both
  // exist for a moment.
  TTEntry* table = NewTable(count);
  if (!table) {
    return "no memory for a hash table of " + std::to_string(count * sizeof(TTEntry) >> 20) + " MB; the table of " +
           std::to_string(entries * sizeof(TTEntry) >> 20) + " MB stays";
  }
  // The old table goes to std::free, so a replacement allocator must return memory that free
  // accepts.
  std::free(TransTable);
  TransTable = table;
  entries = count;
  TTIndexMask = static_cast<uint32_t>(count - 1);
  return "";
}

void SetTransTableAllocator(TTableAllocator allocator) { allocate = allocator ? allocator : SystemAllocate; }

int TransTableFullness() {
  const uint64_t sample = std::min<uint64_t>(entries, FullnessSample);
  uint64_t used = 0;
  // A slot with key 0 and depth 0 counts as empty.
  for (uint64_t i = 0; i < sample; ++i) used += TransTable[i].Key != 0 || TransTable[i].Depth != 0;
  return static_cast<int>(used * 1000 / sample);
}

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
  // With a window of 10 to 50, a score of 50 is a lower bound, 30 is exact and 10 is an upper
  // bound.
  if (s >= static_cast<int16_t>(beta)) entry.Bound = BoundLower;
  else if (s > static_cast<int16_t>(alpha)) entry.Bound = BoundExact;
  else entry.Bound = BoundUpper;
}

void ClearTransTable() { std::memset(TransTable, 0, entries * sizeof(TTEntry)); }

}  // namespace morvanth
