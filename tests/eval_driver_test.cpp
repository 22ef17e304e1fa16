// The evaluation driver: start position, caches, rounding, attack values, material adjustments.
#include "eval_fixture.h"
#include "position/fen.h"

namespace morvanth {
namespace {

using EvalDriverTest = EvalTest;

TEST_F(EvalDriverTest, StartPositionIsTheTempoBeforeWeightsAreAssigned) {
  EXPECT_EQ(Fresh(), 7);
  SetFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
  EXPECT_EQ(Fresh(), 7);
}

TEST_F(EvalDriverTest, StartPositionWithProgramWeights) {
  AssignSideWeights(White);
  EXPECT_EQ(Fresh(), 17);
  EXPECT_EQ(Eval->WhiteMobility, -20);
  EXPECT_EQ(Eval->BlackMobility, -20);
}

}  // namespace
}  // namespace morvanth
