#include "game/analysis_san.h"

#include <gtest/gtest.h>

#include "position/fen.h"
#include "position/position.h"
#include "test_support.h"

namespace morvanth {
namespace {

using AnalysisSanTest = EngineTest;

TEST_F(AnalysisSanTest, LinesInShortAlgebraicWithWhitesScore) {
  struct Case {
    const char* fen;
    const char* line;
    const char* shown;
  } cases[] = {
      {StartFen, "3. e2e4 e7e5 g1f3 35", "3. e4 e5 Nf3 +0.35"},
      {StartFen, "4. e2e4 e7e5 [hash] -12", "4. e4 e5 [hash] -0.12"},
      // Black to move: the search's score is Black's.
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "2. e7e5 g1f3 -20", "2. e5 Nf3 +0.20"},
      // Mates at iteration depth 3: one ply deep for White to move, and Black mated in one move.
      {"6k1/5ppp/8/8/8/8/8/3RK3 w - - 0 1", "3. d1d8 10001", "3. Rd8# #1"},
      {"6k1/5ppp/8/8/8/8/8/3RK3 b - - 0 1", "3. g8h8 d1d8 -10000", "3. Kh8 Rd8# #1"},
      {"3rk3/8/8/8/8/8/5PPP/6K1 b - - 0 1", "3. d8d1 10001", "3. Rd1# #-1"},
      // Not a line of moves from here: kept as it is.
      {StartFen, "3. e7e5 20", "3. e7e5 20"},
      {StartFen, "5. e2e4 [candidate] ", "5. e2e4 [candidate] "},
      {StartFen, "   900 nodes in 00:03 300 Nps", "   900 nodes in 00:03 300 Nps"},
      {StartFen, "Fail low", "Fail low"},
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    EXPECT_EQ(AnalysisLineInSan(c.line), c.shown) << c.line;
    EXPECT_EQ(Ply, 0);
  }
}

}  // namespace
}  // namespace morvanth
