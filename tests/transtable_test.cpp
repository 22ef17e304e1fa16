#include <gtest/gtest.h>

#include "position/history.h"
#include "search/transtable.h"
#include "test_support.h"

namespace morvanth {
namespace {

class TransTableTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SearchAborted = false;
    TransTable[Index] = TTEntry{};
  }
  void TearDown() override { SearchAborted = false; }
  static constexpr uint32_t Index = 12345;
  static constexpr uint32_t Key = (7u << HashBits) | Index;
  static constexpr uint32_t OtherKey = (9u << HashBits) | Index;
};

TEST_F(TransTableTest, StoreWritesEveryField) {
  TTStore(Index, Key, 12, 28, 5, 15, 10, 20);
  const TTEntry& e = TransTable[Index];
  EXPECT_EQ(e.Key, Key);
  EXPECT_EQ(e.Depth, 5);
  EXPECT_EQ(e.MoveFrom, 12);
  EXPECT_EQ(e.MoveTo, 28);
  EXPECT_EQ(e.Score, 15);
  EXPECT_EQ(e.Bound, BoundExact);
}

TEST_F(TransTableTest, BoundFollowsTheWindow) {
  struct Case {
    int score;
    uint8_t bound;
  } cases[] = {{20, BoundLower}, {25, BoundLower}, {15, BoundExact}, {10, BoundUpper}, {-30000, BoundUpper}};
  for (const Case& c : cases) {
    TransTable[Index] = TTEntry{};
    TTStore(Index, Key, 1, 2, 3, c.score, 10, 20);
    EXPECT_EQ(TransTable[Index].Bound, c.bound) << c.score;
  }
}

TEST_F(TransTableTest, SameKeyIsReplacedOnlyByADeeperSearch) {
  TTStore(Index, Key, 1, 2, 5, 100, 0, 200);
  TTStore(Index, Key, 3, 4, 4, 50, 0, 200);
  EXPECT_EQ(TransTable[Index].Score, 100);
  TTStore(Index, Key, 3, 4, 5, 50, 0, 200);
  EXPECT_EQ(TransTable[Index].Score, 100);
  TTStore(Index, Key, 3, 4, 6, 50, 0, 200);
  EXPECT_EQ(TransTable[Index].Score, 50);
  EXPECT_EQ(TransTable[Index].Depth, 6);
}

TEST_F(TransTableTest, AnotherPositionAlwaysOverwritesEvenADeeperEntry) {
  TTStore(Index, Key, 1, 2, 20, 100, 0, 200);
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

}  // namespace
}  // namespace morvanth
