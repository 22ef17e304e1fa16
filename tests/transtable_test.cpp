/*
 * Checks the global transposition table: what TTStore writes, when it replaces an entry, and how
 * the table is sized, indexed and measured. The replacement tests aim at one slot with two keys
 * that share it. A smaller test covers the History counters. Tests that resize the table must put
 * it back, because it is shared by the whole test program.
 */
#include "search/transtable.h"

#include <gtest/gtest.h>

#include "position/history.h"
#include "test_support.h"

namespace morvanth {
namespace {

class TransTableTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SearchAborted = false;
    // The slot is emptied because an old entry with the same key and an equal or greater depth
    // would block a store.
    TransTable[Index] = TTEntry{};
  }
  void TearDown() override { SearchAborted = false; }
  static constexpr uint32_t Index = 12345;
  // Both keys have Index in their low HashBits bits and differ only above them, so they are
  // different positions competing for one slot.
  static constexpr uint32_t Key = (7u << HashBits) | Index;
  static constexpr uint32_t OtherKey = (9u << HashBits) | Index;
};

TEST_F(TransTableTest, StoreWritesEveryField) {
  // The arguments after the key are from, to, depth, score and the window's two ends.
  TTStore(Index, Key, 12, 28, 5, 15, 10, 20);
  const TTEntry& e = TransTable[Index];
  EXPECT_EQ(e.Key, Key);
  EXPECT_EQ(e.Depth, 5);
  EXPECT_EQ(e.MoveFrom, 12);
  EXPECT_EQ(e.MoveTo, 28);
  EXPECT_EQ(e.Score, 15);
  EXPECT_EQ(e.Bound, BoundExact);
}

// Scores on the edge of the window are bounds, not exact: with 10 to 20, a score of 20 is a lower
// bound and 10 an upper one.
TEST_F(TransTableTest, BoundFollowsTheWindow) {
  struct Case {
    int score;
    uint8_t bound;
  } cases[] = {{20, BoundLower}, {25, BoundLower}, {15, BoundExact}, {10, BoundUpper}, {-30000, BoundUpper}};
  for (const Case& c : cases) {
    // Without this the second case would be refused, having the same key and the same depth of 3.
    TransTable[Index] = TTEntry{};
    TTStore(Index, Key, 1, 2, 3, c.score, 10, 20);
    EXPECT_EQ(TransTable[Index].Bound, c.bound) << c.score;
  }
}

TEST_F(TransTableTest, SameKeyIsReplacedOnlyByADeeperSearch) {
  TTStore(Index, Key, 1, 2, 5, 100, 0, 200);
  TTStore(Index, Key, 3, 4, 4, 50, 0, 200);
  EXPECT_EQ(TransTable[Index].Score, 100);
  // An equal depth is not enough: the first result stays until depth 6 arrives.
  TTStore(Index, Key, 3, 4, 5, 50, 0, 200);
  EXPECT_EQ(TransTable[Index].Score, 100);
  TTStore(Index, Key, 3, 4, 6, 50, 0, 200);
  EXPECT_EQ(TransTable[Index].Score, 50);
  EXPECT_EQ(TransTable[Index].Depth, 6);
}

TEST_F(TransTableTest, AnotherPositionAlwaysOverwritesEvenADeeperEntry) {
  TTStore(Index, Key, 1, 2, 20, 100, 0, 200);
  // Depth is compared only between entries of one key, so even -3 displaces 20.
  TTStore(Index, OtherKey, 3, 4, -3, 7, 0, 200);
  EXPECT_EQ(TransTable[Index].Key, OtherKey);
  EXPECT_EQ(TransTable[Index].Depth, -3);
  EXPECT_EQ(TransTable[Index].Bound, BoundExact);
}

TEST_F(TransTableTest, NothingIsStoredWhileTheSearchIsAborted) {
  SearchAborted = true;
  TTStore(Index, Key, 1, 2, 5, 100, 0, 200);
  EXPECT_EQ(TransTable[Index].Key, 0u);
}

TEST_F(TransTableTest, MateAndKingCaptureScoresAreStoredUnadjusted) {
  TTStore(Index, Key, 1, 2, 3, -10002, -30001, 30001);
  EXPECT_EQ(TransTable[Index].Score, -10002);
  EXPECT_EQ(TransTable[Index].Bound, BoundExact);
}

// 5 * 5 + 2 * 2 = 29, while zero and negative depths add nothing, though -3 squared would be 9.
// The squares are an ordered pair, so 28 to 12 stays at 0.
TEST_F(EngineTest, HistoryUpdateAddsTheSquareOfAPositiveDepth) {
  History->Update(0, 12, 28);
  History->Update(-3, 12, 28);
  EXPECT_EQ(History->Get(12, 28), 0);
  History->Update(5, 12, 28);
  History->Update(2, 12, 28);
  EXPECT_EQ(History->Get(12, 28), 29);
  EXPECT_EQ(History->Get(28, 12), 0);
  History->Clear();
  EXPECT_EQ(History->Get(12, 28), 0);
}

// The table's size as the engine protocols set it.
class TransTableSizeTest : public EngineTest {
 protected:
  void TearDown() override {
    // The test's allocator is dropped first, so that the resize below does not go through
    // NoMemory.
    SetTransTableAllocator(nullptr);
    EXPECT_EQ(ResizeTransTable(HashSize), "");
  }
  static void* NoMemory(std::size_t) { return nullptr; }
};

// A slot takes 12 bytes, so 48 MB hold exactly 1 << 22 slots and 47 MB fall back to half of that.
// The result is at least one slot and at most 1 << 32.
TEST_F(TransTableSizeTest, MegabytesGiveThePowerOfTwoOfSlotsThatFits) {
  const struct {
    int64_t Megabytes;
    uint64_t Entries;
  } cases[] = {{0, 1},
               {1, 1u << 16},
               {24, HashSize},
               {47, 1u << 21},
               {48, 1u << 22},
               {1024, 1u << 26},
               {65536, uint64_t{1} << 32},
               {int64_t{1} << 30, uint64_t{1} << 32}};
  for (const auto& c : cases) EXPECT_EQ(TransTableEntriesFor(c.Megabytes), c.Entries) << c.Megabytes << " MB";
}

TEST_F(TransTableSizeTest, ResizedTableIsEmptyAndIndexedByItsSize) {
  ASSERT_EQ(TransTableEntries(), HashSize) << "the size at start";
  TTStore(TTIndex(0x12345), 0x12345, 1, 2, 3, 4, 0, 10);
  ASSERT_EQ(ResizeTransTable(1u << 16), "");
  EXPECT_EQ(TransTableEntries(), 1u << 16);
  // With 1 << 16 slots the index is the key's low 16 bits; the entry still holds the full key.
  EXPECT_EQ(TTIndex(0xABCDEF12u), 0xEF12u);
  EXPECT_EQ(TransTableFullness(), 0);
  TTStore(TTIndex(0xABCDEF12u), 0xABCDEF12u, 1, 2, 3, 4, 0, 10);
  EXPECT_EQ(TransTable[0xEF12].Key, 0xABCDEF12u);
}

TEST_F(TransTableSizeTest, TableThatCannotBeAllocatedLeavesTheOldOne) {
  TTStore(TTIndex(0x12345), 0x12345, 1, 2, 3, 4, 0, 10);
  SetTransTableAllocator(NoMemory);
  const std::string message = ResizeTransTable(uint64_t{1} << 26);
  // 1 << 26 slots of 12 bytes are 768 MB.
  EXPECT_EQ(message, "no memory for a hash table of 768 MB; the table of 24 MB stays");
  EXPECT_EQ(TransTableEntries(), HashSize);
  EXPECT_EQ(TransTable[TTIndex(0x12345)].Key, 0x12345u) << "the old table keeps its contents";
}

TEST_F(TransTableSizeTest, FullnessCountsUsedSlotsInThousandths) {
  ClearTransTable();
  // The bit above the index keeps the key of slot 0 from being 0, which is the key of an empty
  // slot. 250 entries are next to nothing in the whole table, so a result of 250 shows that the
  // figure comes from a sample that takes in these first slots.
  for (uint32_t i = 0; i < 250; ++i) TTStore(i, (1u << HashBits) | i, 0, 0, 1, 0, 0, 10);
  EXPECT_EQ(TransTableFullness(), 250);
  ClearTransTable();
  EXPECT_EQ(TransTableFullness(), 0);
}

}  // namespace
}  // namespace morvanth
