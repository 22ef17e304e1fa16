#include <gtest/gtest.h>

#include "eval/eval.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/position.h"
#include "search/bench.h"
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

}  // namespace
}  // namespace morvanth
