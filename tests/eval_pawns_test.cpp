// Pawn structure: doubled, passed and weak pawns, runners and the race, king shelter.
#include "eval/side.h"
#include "eval_fixture.h"

namespace morvanth {
namespace {

class EvalPawnsTest : public EvalTest {
 protected:
  void Set(const std::string& fen) {
    SetFen(fen);
    Eval->CountPawnsOnFile();
  }
  // The pawn pass with its cache slot spoiled.
  static int32_t FreshPawnPass() {
    const uint32_t key = PawnHashKey();
    Eval->PawnCache[HashIndex(key)].Key = ~key;
    return Eval->EvaluatePawnStructure();
  }
};

TEST_F(EvalPawnsTest, DoubledPawns) {
  Set("4k3/p7/8/8/4P3/4P3/4P3/4K3 w - - 0 1");
  EXPECT_EQ(Eval->DoubledPawns(), 3 * -20);
  Set("4k3/p7/p7/8/8/4P3/4P3/4K3 w - - 0 1");
  EXPECT_EQ(Eval->DoubledPawns(), 0);  // one doubled file each
}

TEST_F(EvalPawnsTest, PassedPawnAndItsQuarterBonus) {
  // Two rooks keep White above three units, so the king distance is left out.
  Set("4k3/P7/8/8/8/8/8/R3K2R w - - 0 1");
  EXPECT_TRUE(Eval->IsPassedPawn<White>(A7));
  EXPECT_EQ(Eval->PassedPawnValue<White>(A7), 100);
  Set("4k3/P7/1P6/8/8/8/8/R3K2R w - - 0 1");
  EXPECT_EQ(Eval->PassedPawnValue<White>(A7), 125);
  // A Black pawn beside the path stops it being passed; one beside the pawn itself does not.
  Set("4k3/8/1p6/P7/8/8/8/R3K2R w - - 0 1");
  EXPECT_FALSE(Eval->IsPassedPawn<White>(A5));
  Set("4k3/8/8/Pp6/8/8/8/R3K2R w - - 0 1");
  EXPECT_TRUE(Eval->IsPassedPawn<White>(A5));
  // Black mirrors: h2 is its seventh rank.
  Set("r3k2r/8/8/8/8/8/7p/4K3 w - - 0 1");
  EXPECT_EQ(Eval->PassedPawnValue<Black>(H2), 100);
}

TEST_F(EvalPawnsTest, WeakPawns) {
  Set("4k3/8/8/8/8/8/P1P5/4K3 w - - 0 1");
  EXPECT_TRUE(Eval->IsWeakPawn<White>(A2));  // isolated
  // -10, -5 for no Black pawn on the file; both sides low, so minus closeness to the Black king.
  EXPECT_EQ(Eval->WeakPawnValue<White>(A2), -10 - 5 - Eval->Closeness[A2][E8]);
  Set("4k3/8/8/8/2P5/1P6/8/4K3 w - - 0 1");
  EXPECT_FALSE(Eval->IsWeakPawn<White>(C4));  // b3 is behind it on the next file
  EXPECT_TRUE(Eval->IsWeakPawn<White>(B3));   // c4 is ahead of it only
}

TEST_F(EvalPawnsTest, RunnersInPawnEndings) {
  Set("7k/8/8/P7/8/8/8/K7 w - - 0 1");
  const int32_t withRace = FreshPawnPass();
  EXPECT_EQ(Eval->WhiteRunner, 3);
  EXPECT_EQ(Eval->BlackRunner, 9);
  Eval->P_RUNNING = 0;
  EXPECT_EQ(withRace - FreshPawnPass(), 500);

  Set("k7/8/8/8/7p/8/8/K7 w - - 0 1");
  FreshPawnPass();
  EXPECT_EQ(Eval->BlackRunner, 3);

  // The Black king one step nearer catches the pawn only with Black to move: reach 6 against 6.
  Set("8/6k1/8/8/8/P7/8/K7 b - - 0 1");
  FreshPawnPass();
  EXPECT_EQ(Eval->WhiteRunner, 9);
  Set("8/6k1/8/8/8/P7/8/K7 w - - 0 1");
  FreshPawnPass();
  EXPECT_EQ(Eval->WhiteRunner, 5);
}

TEST_F(EvalPawnsTest, PawnRaceNeedsTwoMovesLead) {
  struct Case {
    const char* fen;
    int32_t white, black, race;
  } cases[] = {
      {"7k/8/7p/P7/8/8/8/K7 w - - 0 1", 3, 5, 500},  // two moves quicker
      {"7k/8/8/P6p/8/8/8/K7 w - - 0 1", 3, 4, 0},    // one move quicker
      {"7k/8/8/P7/7p/8/8/K7 w - - 0 1", 3, 3, 0},    {"7k/8/P7/8/8/8/7p/K7 w - - 0 1", 2, 1, 0},
      {"7k/8/8/8/P7/8/7p/K7 w - - 0 1", 4, 1, -500},
  };
  for (const Case& c : cases) {
    Set(c.fen);
    FreshPawnPass();
    EXPECT_EQ(Eval->WhiteRunner, c.white) << c.fen;
    EXPECT_EQ(Eval->BlackRunner, c.black) << c.fen;
    EXPECT_EQ(Eval->PawnRace(), c.race) << c.fen;
  }
}

TEST_F(EvalPawnsTest, Shelter) {
  struct Case {
    const char* fen;
    int king;
    int32_t weight, expected;
  } cases[] = {
      {"4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1", G1, 100, 24},
      {"4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1", G1, 200, 48},
      {"4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1", G1, 50, 12},
      {"4k3/8/8/8/8/8/5PPP/6K1 w - - 0 1", G1, 250, 60},
      {"4k3/8/8/8/8/8/5P1P/6K1 w - - 0 1", G1, 100, 8 + 8 - 6},
      {"4k3/8/8/8/8/6P1/5P1P/6K1 w - - 0 1", G1, 100, 24},  // g3 still shelters
      {"4k3/8/8/8/8/8/6PP/7K w - - 0 1", H1, 100, 16},      // no file to the right
      {"4k3/8/8/8/8/8/8/7K w - - 0 1", H1, 100, -12},
      {"4k3/8/8/8/8/8/8/7K w - - 0 1", H1, 250, -30},
  };
  for (const Case& c : cases) {
    Set(c.fen);
    WhiteShieldWeight = c.weight;
    EXPECT_EQ(Eval->Shelter<White>(c.king), c.expected) << c.fen << " weight " << c.weight;
  }
  Set("6k1/5ppp/8/8/8/8/8/4K3 w - - 0 1");
  BlackShieldWeight = 100;
  EXPECT_EQ(Eval->Shelter<Black>(G8), 24);
}

TEST_F(EvalPawnsTest, KingTermsOnlyWhileTheOpponentKeepsPieces) {
  // Black keeps only a rook (-14): White's shelter and king square are left out, so moving the
  // White king along its first rank changes nothing in the pawn pass.
  Set("4k3/8/8/8/8/8/5PPP/r5K1 w - - 0 1");
  const int32_t g1 = FreshPawnPass();
  Set("4k3/8/8/8/8/8/5PPP/r2K4 w - - 0 1");
  EXPECT_EQ(FreshPawnPass(), g1);
  // With queen and rook (-11) they count.
  Set("3qk3/8/8/8/8/8/5PPP/r5K1 w - - 0 1");
  const int32_t g1Kept = FreshPawnPass();
  Set("3qk3/8/8/8/8/8/5PPP/r2K4 w - - 0 1");
  EXPECT_NE(FreshPawnPass(), g1Kept);
}

TEST_F(EvalPawnsTest, PawnCacheIsSharedAcrossStormConditions) {
  // White's piece material -12 and -11 share the pawn key (neither is below -12), but only -11
  // lets the g4 pawn storm the king on g8 (StormKingsideTable 4).
  Set("6k1/8/8/8/6P1/8/8/1K1RR3 w - - 0 1");
  const uint32_t key = PawnHashKey();
  const int32_t cached = Eval->EvaluatePawnStructure();
  Set("6k1/8/8/8/6P1/8/8/1K1RRN2 w - - 0 1");
  ASSERT_EQ(PawnHashKey(), key);
  EXPECT_EQ(Eval->EvaluatePawnStructure(), cached);
  EXPECT_EQ(FreshPawnPass(), cached + 4);
}

TEST_F(EvalPawnsTest, PlacementPatterns) {
  struct Case {
    const char* fen;
    int sq;
    int colour;
    int32_t expected;
    int32_t threats;
  } cases[] = {
      {"4k3/8/8/8/3P4/2N5/2P5/4K3 w - - 0 1", C2, White, -5, 0},  // knight hinders c-pawn
      {"4k3/8/8/8/3PP3/2N5/2P5/4K3 w - - 0 1", C2, White, 0, 0},
      {"4k3/8/8/8/8/3B4/3P4/4K3 w - - 0 1", D2, White, -15, 0},  // blocked d-pawn
      {"4k3/4p3/4n3/8/8/8/8/4K3 w - - 0 1", E7, Black, -15, 0},
      {"4k3/8/8/2n1r3/3P4/8/8/4K3 w - - 0 1", D4, White, 0, 30 + 50},  // pawn forks knight and rook
      {"4k3/8/8/8/3q4/4P3/8/4K3 w - - 0 1", E3, White, 0, 90},
  };
  for (const Case& c : cases) {
    Set(c.fen);
    Eval->WhiteThreats = Eval->BlackThreats = 0;
    const int32_t v = c.colour == White ? Eval->PawnPlacement<White>(c.sq) : Eval->PawnPlacement<Black>(c.sq);
    EXPECT_EQ(v, c.expected) << c.fen;
    EXPECT_EQ(c.colour == White ? Eval->WhiteThreats : Eval->BlackThreats, c.threats) << c.fen;
  }
}

TEST_F(EvalPawnsTest, SpoiledFianchettoAndColourWeakness) {
  struct Case {
    const char* fen;
    int sq;
    int colour;
    int32_t expected;
  } cases[] = {
      {"rn1qk3/8/8/8/8/6P1/8/5BK1 w - - 0 1", G3, White, -5 - 5},   // light bishop 6 still there
      {"rnbqk3/8/8/8/8/6P1/8/6K1 w - - 0 1", G3, White, -5 - 15},   // 6 gone, Black's -6 there
      {"rnbqk3/8/8/8/8/6P1/8/3K4 w - - 0 1", G3, White, -5},        // king away from the wing
      {"rn1qk3/8/8/8/8/6P1/6B1/6K1 w - - 0 1", G3, White, 0},       // fianchettoed
      {"4k3/8/8/8/8/6P1/8/r5K1 w - - 0 1", G3, White, 0},           // Black short of pieces
      {"rn1qkb2/8/8/8/8/1P6/8/2K5 w - - 0 1", B3, White, -5 - 15},  // 5 gone, Black's -5 there
      {"6k1/8/6p1/8/8/8/8/RN1QK3 b - - 0 1", G6, Black, -5 - 5},    // White's 5 absent
  };
  for (const Case& c : cases) {
    Set(c.fen);
    EXPECT_EQ(c.colour == White ? Eval->PawnPlacement<White>(c.sq) : Eval->PawnPlacement<Black>(c.sq), c.expected)
        << c.fen;
  }
}

}  // namespace
}  // namespace morvanth
