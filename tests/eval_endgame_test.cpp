// Endgame classes, their scaling and the draw rules.
#include "eval/side.h"
#include "eval_fixture.h"

namespace morvanth {
namespace {

using EvalEndgameTest = EvalTest;

TEST_F(EvalEndgameTest, Classes) {
  struct Case {
    const char* fen;
    int cls;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
      {"4k3/pppp4/8/8/8/8/PPP5/4K3 w - - 0 1", 1},
      {"4k3/p3b3/8/8/8/8/P7/2B1K3 w - - 0 1", 2},  // both dark-squared
      {"4k3/p4b2/8/8/8/8/P7/2B1K3 w - - 0 1", 3},  // c1 dark, f7 light
      {"4k3/p3n3/8/8/8/8/P7/2N1K3 w - - 0 1", 4},
      {"4k3/p3n3/8/8/8/8/P7/2B1K3 w - - 0 1", 5},
      {"4k3/r7/8/8/8/8/P7/R3K3 w - - 0 1", 6},
      {"4k3/4n3/8/8/8/8/P7/2B1K3 w - - 0 1", 7},
      {"4k3/rp6/8/8/8/8/P7/R3K3 w - - 0 1", 8},
      {"4k3/rp6/8/8/8/8/P7/R2NK3 w - - 0 1", 0},
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    EXPECT_EQ(Eval->EndgameClass(), c.cls) << c.fen;
  }
}

TEST_F(EvalEndgameTest, Scaling) {
  struct Case {
    const char* fen;
    int32_t total, expected;
  } cases[] = {
      {"4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1", 37, 46},  // pawns: 5/4
      {"4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1", -37, -46},
      {"4k3/p4b2/8/8/8/8/P7/2B1K3 w - - 0 1", 51, 25},  // opposite bishops: half
      {"4k3/p3b3/8/8/8/8/P7/2B1K3 w - - 0 1", 51, 51},  // same-coloured: unchanged
      {"4k3/8/8/8/8/8/r2P4/4K2R w - - 0 1", 90, 90},    // KRPKR, pawn not on the king's file
      {"4k3/8/8/8/4P3/8/r7/4K2R w - - 0 1", 90, 60},    // pawn below the Black king: 2/3
      {"4k3/8/8/8/4p3/8/R7/4K2r w - - 0 1", -90, -60},
      {"R7/P5k1/8/8/8/8/r7/6K1 w - - 0 1", 300, 0},   // the drawn rook-ending set-up
      {"R5k1/8/8/8/8/8/p5K1/r7 b - - 0 1", -300, 0},  // Black's set-up
      {"k7/8/8/8/P7/8/8/2B1K1n1 w - - 0 1", 100, 0},  // bishop misses the light corner
      {"k7/8/8/8/P7/8/8/4KBn1 w - - 0 1", 100, 100},  // light bishop controls it
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    Eval->CountPawnsOnFile();
    EXPECT_EQ(Eval->ApplyEndgameRules(c.total), c.expected) << c.fen;
  }
}

TEST_F(EvalEndgameTest, DrawishEndings) {
  struct Case {
    const char* fen;
    int32_t total;
    bool drawish;
  } cases[] = {
      {"4k3/p7/8/8/8/8/8/1N2K3 w - - 0 1", 50, true},    // a lone knight cannot win
      {"4k3/p7/8/8/8/8/8/1N2K3 w - - 0 1", -50, false},  // but Black may be ahead
      {"4k3/8/8/8/8/8/8/1NN1K2b w - - 0 1", 50, true},   // two knights against a bishop
      {"1k6/8/P7/P7/8/8/8/4K3 w - - 0 1", 300, true},    // a-pawns, king in front
      {"2k5/8/P7/P7/8/8/8/4K3 w - - 0 1", 300, false},
      {"8/8/8/8/7p/8/6K1/4k3 w - - 0 1", -300, true},      // h-pawn against the White king
      {"1k6/8/P7/8/8/8/8/2B1K3 w - - 0 1", 200, true},     // wrong bishop (5) for the a-pawn
      {"1k6/8/P7/8/8/8/8/4KB2 w - - 0 1", 200, false},     // bishop 6 controls a8
      {"7k/7p/7P/8/8/8/8/2B1K3 w - - 0 1", 200, true},     // blocked h-pawns, bishop 5
      {"2k5/1p6/1P6/8/8/8/8/2B1K3 w - - 0 1", 200, true},  // blocked b-pawns, king on c8
      {"3k4/1p6/1P6/8/8/8/8/2B1K3 w - - 0 1", 200, false},
      {"7k/8/8/8/8/1p6/1P6/K1b5 w - - 0 1", -200, false},  // Black's b-file row needs bishop -6
      {"7k/8/8/8/8/1p6/1P6/K4b2 w - - 0 1", -200, true},
      {"1k6/8/P7/8/8/8/8/2B1K2R w - - 0 1", 200, false},  // a rook as well: no rule
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    Eval->CountPawnsOnFile();
    EXPECT_EQ(Eval->IsDrawishEnding(c.total), c.drawish) << c.fen << " total " << c.total;
  }
}

TEST_F(EvalEndgameTest, RulesRunOnlyWithoutAttackingMaterial) {
  // King, bishop 5 and a-pawn against the king on b8 is a draw...
  SetFen("1k6/8/P7/8/8/8/8/2B1K3 w - - 0 1");
  EXPECT_EQ(Fresh(), 0);
  // ... but with White's queen and rook on the board as well the rules do not run.
  SetFen("1k6/8/P7/8/8/8/8/2B1KQR1 w - - 0 1");
  EXPECT_GT(Fresh(), 0);
  EXPECT_FALSE(Eval->EndgameRulesOn);
}

}  // namespace
}  // namespace morvanth
