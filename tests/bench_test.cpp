/*
 * Runs the bench repeatedly and checks that it counts the same nodes and leaves no trace behind.
 * RunBench hands one line per position to a callback and returns the total, so the tests compare
 * line counts, totals and the global state before and after. The bench positions must also load as
 * valid FENs.
 */
#include "search/bench.h"

#include <gtest/gtest.h>

#include "eval/eval.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/position.h"
#include "search/search.h"
#include "test_support.h"

namespace morvanth {
namespace {

TEST_F(EngineTest, EveryBenchPositionIsAValidFen) {
  ASSERT_GE(BenchPositionCount(), 30);
  for (int i = 0; i < BenchPositionCount(); ++i) EXPECT_EQ(SetPositionFromFen(BenchFen(i)), "") << BenchFen(i);
}

TEST_F(EngineTest, BenchIsReproducibleAndPutsTheGameBack) {
  SetFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
  const uint32_t key = HashKey();
  // The pointer is kept, so the check at the end wants this very evaluator back, not an equal one.
  TEval* eval = Eval;
  int lines = 0;
  TBenchTotal first = RunBench(3, [&lines](const TBenchLine& line) {
    ++lines;
    EXPECT_GT(line.Nodes, 0) << line.Number;
  });
  EXPECT_EQ(lines, BenchPositionCount());
  TBenchTotal second = RunBench(3, [](const TBenchLine&) {});
  EXPECT_GT(first.Nodes, 0);
  EXPECT_EQ(first.Nodes, second.Nodes);
  EXPECT_EQ(HashKey(), key);
  EXPECT_EQ(Eval, eval);
}

// The bench measures with the built-in search settings, so its total stays comparable, and leaves
// the user's settings, the searcher and the resignation state as it found them.
TEST_F(EngineTest, BenchKeepsTheUsersSearchSettings) {
  // Taken before the test changes any setting; the second run has to reach the same count despite
  // the changes.
  const int64_t builtIn = RunBench(2, [](const TBenchLine&) {}).Nodes;
  TSearch* searcher = Searcher;
  Searcher->AspirationWindow = 77;
  Searcher->Fut1On = false;
  Searcher->RESIGN_VALUE = -1200;
  ResignCount = 2;
  LastScore = -1500;
  EXPECT_EQ(RunBench(2, [](const TBenchLine&) {}).Nodes, builtIn);
  EXPECT_EQ(Searcher, searcher);
  EXPECT_EQ(Searcher->AspirationWindow, 77);
  EXPECT_FALSE(Searcher->Fut1On);
  EXPECT_EQ(Searcher->RESIGN_VALUE, -1200);
  EXPECT_EQ(ResignCount, 2);
  EXPECT_EQ(LastScore, -1500);
}

}  // namespace
}  // namespace morvanth
