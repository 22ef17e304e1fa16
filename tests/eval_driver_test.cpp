// The evaluation driver: start position, caches, rounding, attack values, material adjustments
// and the attack patterns.
#include <array>
#include <type_traits>

#include "eval/parameters.h"
#include "eval/side.h"
#include "eval_fixture.h"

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

// The evaluation takes the pawns' placement terms for all pawns of a side at once and the pieces
// promoted from pawns apart from the rest; the scratch totals must come out as one term per piece
// in number order gives them.
TEST_F(EvalDriverTest, ScratchTotalsAreThoseOfEveryPieceTermInNumberOrder) {
  const char* fens[] = {
      "r1bqk2r/pp1n1ppp/2p1pn2/3p4/1bPP4/2N1PN2/PP1B1PPP/R2QKB1R w KQkq - 0 1",
      "4k3/8/8/n6b/PP4PP/8/8/4K3 w - - 0 1",    // edge-file pawns, a double attack on b5 missing
      "4k3/8/8/1n6/P1P3P1/8/8/4K3 w - - 0 1",   // a knight attacked by two pawns
      "4k3/pp4pp/1B4N1/8/8/8/8/4K3 b - - 0 1",  // Black's edge-file pawns attack
      // Pieces where an edge-file pawn's attack would land if it wrapped round the board.
      "4k3/8/8/8/P6n/8/8/4K3 w - - 0 1",
      "4k3/8/n7/8/7P/8/8/4K3 w - - 0 1",
      "4k3/N6p/8/7N/8/8/8/4K3 b - - 0 1",
      "4k3/p7/8/7N/8/8/8/4K3 b - - 0 1",
      "4k3/R6R/8/8/8/8/8/R3K2R w - - 0 1",    // promoted rooks next to rooks 3 and 4
      "r2qk2r/r7/1q6/8/8/8/8/4K3 b - - 0 1",  // Black's promoted rook and queen
      "4k3/8/8/8/8/8/QQ6/QQ2K3 w - - 0 1",
  };
  const auto totals = [] {
    const TEval& e = *Eval;
    return std::array<int32_t, 12>{e.WhiteThreats,   e.BlackThreats,   e.WhiteMobility,    e.BlackMobility,
                                   e.WhitePressure,  e.BlackPressure,  e.WhiteAttackers,   e.BlackAttackers,
                                   e.WhiteBlockages, e.BlackBlockages, e.WhiteRookContact, e.BlackRookContact};
  };
  for (const char* fen : fens) {
    SetFen(fen);
    Fresh();
    const auto evaluated = totals();
    Eval->WhiteAttackers = Eval->BlackAttackers = Eval->WhitePressure = Eval->BlackPressure = 0;
    Eval->WhiteMobility = Eval->BlackMobility = Eval->WhiteThreats = Eval->BlackThreats = 0;
    Eval->WhiteBlockages = Eval->BlackBlockages = 0;
    Eval->WhiteRookContact = Eval->BlackRookContact = false;
    Eval->CountPawnsOnFile();
    for (int n = -16; n <= 16; ++n) {
      const TPieceEntry& p = Position.Piece(n);
      if (n == 0 || p.Square == NoSquare) continue;
      const auto term = [&](auto white) {
        constexpr int C = decltype(white)::value ? White : Black;
        switch (p.PieceType) {
          case Pawn: return Eval->PawnPlacement<C>(p.Square);
          case Knight: return Eval->KnightTerm<C>(p.Square);
          case Bishop: return Eval->BishopTerm<C>(p.Square);
          case Rook: return Eval->RookTerm<C>(p.Square);
          case Queen: return Eval->QueenTerm<C>(p.Square);
          default: return Eval->KingTerm<C>(p.Square);
        }
      };
      n > 0 ? term(std::true_type{}) : term(std::false_type{});
    }
    EXPECT_EQ(totals(), evaluated) << fen;
  }
}

TEST_F(EvalDriverTest, CacheHitLeavesScratchTotalsAlone) {
  const int32_t first = Eval->Evaluate(true);
  Eval->WhiteThreats = 12345;
  EXPECT_EQ(Eval->Evaluate(true), first);
  EXPECT_EQ(Eval->WhiteThreats, 12345);
  // A bypassed cache recomputes and rewrites the slot.
  Eval->TEMPO = 20;
  EXPECT_EQ(Eval->Evaluate(true), first);
  EXPECT_EQ(Eval->Evaluate(false), 20);
  EXPECT_EQ(Eval->WhiteThreats, 0);
  EXPECT_EQ(Eval->EvalCache[HashIndex(HashKey())].Score, 20);
  EXPECT_EQ(Eval->Evaluate(true), 20);
}

TEST_F(EvalDriverTest, ScoreIsCutTowardZeroToTheGrain) {
  // In the start position with White to move the raw total is the tempo.
  struct Case {
    int32_t grain, tempo, expected;
  } cases[] = {{10, 37, 30}, {10, -37, -30}, {5, -7, -5}, {1, 7, 7}, {0, 7, 7}, {-5, 7, 7}};
  for (const Case& c : cases) {
    Eval->EVAL_GRAIN = c.grain;
    Eval->TEMPO = c.tempo;
    EXPECT_EQ(Fresh(), c.expected) << "grain " << c.grain << " tempo " << c.tempo;
    EXPECT_EQ(Eval->EVAL_GRAIN, c.grain);
  }
}

TEST_F(EvalDriverTest, AttackValueGrowsWithAttackers) {
  struct Case {
    int32_t attackers, pressure, expected;
  } cases[] = {{0, 6, 0}, {1, 99, 0}, {2, 6, 6}, {3, 6, 12}, {4, 6, 24}, {5, 6, 48}, {9, 6, 48}};
  for (const Case& c : cases) EXPECT_EQ(TEval::AttackValue(c.attackers, c.pressure), c.expected) << c.attackers;
}

TEST_F(EvalDriverTest, MaterialAdjustments) {
  // White keeps both bishops and two rooks, Black one bishop; 5 White and 3 Black pawns, one knight each.
  SetFen("r3k1nr/ppp5/8/8/8/2b5/PPPPP3/R1B1KBNR w - - 0 1");
  EXPECT_EQ(Eval->MaterialAdjustments(), 25);
  Eval->R_PAIR = 7;
  EXPECT_EQ(Eval->MaterialAdjustments(), 25);  // Black has two rooks too
  Eval->SCALE_MATERIAL = 1;
  // + 4*1*5 - 4*1*3 - 8*2*5 + 8*2*3
  EXPECT_EQ(Eval->MaterialAdjustments(), 25 + 20 - 12 - 80 + 48);
}

TEST_F(EvalDriverTest, AdvancedPawnStructSwitchChangesNoScore) {
  SetFen("r1bq1rk1/pp2bppp/2n1pn2/3p2B1/2PP4/2N2N2/PP2BPPP/R2QK2R w KQ - 0 8");
  const int32_t before = Fresh();
  Eval->ADVANCED_PAWN_STRUCT = 1;
  EXPECT_EQ(Fresh(), before);
}

TEST_F(EvalDriverTest, GeometryTables) {
  EXPECT_EQ(Eval->Closeness[E4][E4], 7);
  EXPECT_EQ(Eval->Closeness[E4][F5], 5);
  EXPECT_EQ(Eval->Closeness[E4][E5], 6);
  EXPECT_EQ(Eval->Closeness[A1][H8], -7);
  EXPECT_EQ(Eval->Closeness[A1][B2], 5);
  // [square][king square]
  EXPECT_EQ(Eval->ZoneUp[G8][G6], 1);
  EXPECT_EQ(Eval->ZoneUp[F8][G6], 1);
  EXPECT_EQ(Eval->ZoneUp[G4][G6], 0);
  EXPECT_EQ(Eval->ZoneDown[G4][G6], 1);
  EXPECT_EQ(Eval->ZoneDown[F5][G6], 1);
  EXPECT_EQ(Eval->ZoneDown[G6][G6], 0);
  EXPECT_EQ(Eval->ZoneUp[A4][H2], 0);  // 33 apart, but across the board edge
}

struct PatternCase {
  const char* fen;
  int32_t expected;
  const char* what;
};

class CombinationTest : public EvalTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(CombinationTest, Bonus) {
  SetFen(GetParam().fen);
  Eval->CountPawnsOnFile();
  EXPECT_EQ(Eval->CombinationBonus(), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, CombinationTest,
    ::testing::Values(
        PatternCase{"6k1/5pp1/8/6NQ/8/8/8/6K1 w - - 0 1", 200, "1: knight g5, queen h5"},
        PatternCase{"6k1/5ppp/8/6NQ/8/8/8/6K1 w - - 0 1", 0, "1 needs h7 empty"},
        PatternCase{"6k1/5p2/7Q/8/8/3B4/8/6K1 w - - 0 1", 120, "5: queen h6, bishop d3"},
        PatternCase{"3qk2r/8/8/8/6p1/8/8/6K1 w - - 0 1", -75, "9: g-pawn and h-file rook"},
        PatternCase{"4k2r/8/8/8/6p1/8/8/6K1 w - - 0 1", 0, "9 needs Black's initial queen"},
        PatternCase{"6k1/5p1p/5P1Q/8/8/8/5PPP/6K1 w - - 0 1", 1200, "17 with White to move"},
        PatternCase{"6k1/5p1p/5P1Q/8/8/8/5PPP/6K1 b - - 0 1", 400, "17 with Black to move"},
        PatternCase{"6k1/5p1p/5P1Q/8/8/8/3r1PPP/6K1 b - - 0 1", 400, "17: a rook on d2 does not guard g7"},
        PatternCase{"6k1/5p1p/5P1Q/8/8/8/5PPP/r5K1 w - - 0 1", 1200, "17: Black's rook a1 does not reach g7"},
        PatternCase{"4n1k1/5p1p/5P1Q/8/8/8/5PPP/6K1 w - - 0 1", 0, "17 needs g7 unguarded"},
        PatternCase{"1k6/p1p5/Q1P5/8/8/8/PPP5/1K6 b - - 0 1", 200, "18 with Black to move"},
        PatternCase{"6k1/5ppp/8/8/8/5pbq/5PPP/6K1 w - - 0 1", -200, "19 with White to move"},
        PatternCase{"6k1/5ppp/8/8/8/5p1q/5P1P/6K1 b - - 0 1", -1200, "19 with Black to move"},
        PatternCase{"7k/7P/8/8/6nq/8/8/6K1 w - - 0 1", 120 - 200, "15 and 3 hold together"},
        PatternCase{"k7/P7/8/8/8/8/7p/7K w - - 0 1", 120 - 120, "16 and 13"}));

}  // namespace
}  // namespace morvanth
