// Piece terms: knights, bishops, rooks, queens, kings and the king-zone scan.
#include "eval/side.h"
#include "eval_fixture.h"

namespace morvanth {
namespace {

class EvalPiecesTest : public EvalTest {
 protected:
  // Sets a position with fresh scratch totals and pawn counts, as the piece loop sees them.
  void Set(const std::string& fen) {
    SetFen(fen);
    Fresh();
    Eval->CountPawnsOnFile();
    Eval->ResetScratch();
  }
};

TEST_F(EvalPiecesTest, KnightMobility) {
  Set("4k3/8/8/8/8/1P6/2P5/N3K3 w - - 0 1");
  Eval->KnightTerm<White>(A1);
  EXPECT_EQ(Eval->WhiteMobility, -6);
  Set("4k3/8/8/8/8/1P6/8/N3K3 w - - 0 1");
  Eval->KnightTerm<White>(A1);
  EXPECT_EQ(Eval->WhiteMobility, 1 - 2);
  Set("4k3/8/8/8/8/1P6/8/N3K3 w - - 0 1");
  Eval->KNIGHT_MOB_UNIT = 3;
  Eval->KnightTerm<White>(A1);
  EXPECT_EQ(Eval->WhiteMobility, 3 - 2);
}

TEST_F(EvalPiecesTest, GuardedKnightTargetStillThreatensAndReachesTheZone) {
  // d6 holds a rook guarded by the c7 pawn: no mobility there, but a threat.
  Set("4k3/2p5/3r4/8/4N3/8/8/4K3 w - - 0 1");
  Eval->KnightTerm<White>(E4);
  EXPECT_EQ(Eval->WhiteMobility, 7);
  EXPECT_EQ(Eval->WhiteThreats, 15);
  // A guarded square next to the king still counts for the zone: f7 from e5 (ZoneUp of e8).
  Set("4k3/4p1p1/8/4N3/8/8/8/4K3 w - - 0 1");
  Eval->KnightTerm<White>(E5);
  EXPECT_EQ(Eval->WhitePressure, 2);  // d7 and f7
  EXPECT_EQ(Eval->WhiteAttackers, 1);
}

TEST_F(EvalPiecesTest, ZoneScanThroughBatteryButNotOwnPawn) {
  struct Case {
    const char* fen;
    bool hit;
  } cases[] = {
      {"8/6k1/8/8/8/2Q5/1B6/4K3 b - - 0 1", true},     // battery through the queen
      {"8/6k1/8/8/8/2P5/1B6/4K3 w - - 0 1", false},    // own pawn stops it
      {"8/6k1/8/8/3p4/8/1B6/4K3 w - - 0 1", true},     // one enemy pawn is seen through
      {"8/6k1/8/4n3/3p4/8/1B6/4K3 w - - 0 1", false},  // the second blocker stops it
      {"8/6k1/8/8/3b4/2Q5/1B6/4K3 b - - 0 1", true},   // pieces moving along the ray don't block
  };
  for (const Case& c : cases) {
    Set(c.fen);
    EXPECT_EQ(Eval->ZoneRayScan<White>(B2, 17, 1), c.hit) << c.fen;
  }
}

TEST_F(EvalPiecesTest, BishopPressureFromTheFirstHittingDiagonalOnly) {
  // From e5 both f6 (+17) and d6 (+15) lie in the Black king's zone; only +17 counts.
  Set("4k3/8/8/4B3/8/8/8/4K3 w - - 0 1");
  Eval->BishopTerm<White>(E5);
  EXPECT_EQ(Eval->WhitePressure, 1);
  EXPECT_EQ(Eval->WhiteAttackers, 1);
  // Black scans -15 first: from d4 against the king on d1 the zone squares e3 ... are on -15.
  Set("4k3/8/8/8/3b4/8/8/3K4 b - - 0 1");
  Eval->BishopTerm<Black>(D4);
  EXPECT_EQ(Eval->BlackPressure, 1);
}

TEST_F(EvalPiecesTest, TrappedBishop) {
  struct Case {
    const char* fen;
    int32_t blockages;
  } cases[] = {
      {"4k3/5p1B/6p1/8/8/8/8/4K3 w - - 0 1", -150}, {"4k3/7B/6p1/8/8/8/8/4K3 w - - 0 1", 0},  // f7 empty
      {"4k3/5p1B/8/8/8/8/8/4K3 w - - 0 1", 0},                                                // no pawn on g6
      {"4k3/8/2p5/Bp6/8/8/8/4K3 w - - 0 1", 0},                                               // a5 is no trap square
      {"4k3/8/B1p5/1p6/8/8/8/4K3 w - - 0 1", -50},
  };
  for (const Case& c : cases) {
    Set(c.fen);
    const int sq = Position.Piece(5).Square != NoSquare ? Position.Piece(5).Square : Position.Piece(6).Square;
    Eval->BishopTerm<White>(sq);
    EXPECT_EQ(Eval->WhiteBlockages, c.blockages) << c.fen;
  }
}

TEST_F(EvalPiecesTest, BishopPinsAndHomeSquare) {
  // g5 pins the f6 knight against the queen behind the empty e7 square.
  Set("rnbqkb1r/pppp1ppp/5n2/4p1B1/4P3/8/PPPP1PPP/RN1QKBNR b KQkq - 0 3");
  const int32_t pinned = Eval->BishopTerm<White>(G5);
  Set("rnbqk2r/ppppbppp/5n2/4p1B1/4P3/8/PPPP1PPP/RN1QKBNR b KQkq - 0 3");
  EXPECT_EQ(pinned - Eval->BishopTerm<White>(G5), 10);
  // f1 beside the castled king on g1 counts a flat 5 instead of its table value of -15.
  Set("4k3/8/8/8/8/8/8/5BK1 w - - 0 1");
  EXPECT_EQ(Eval->BishopTerm<White>(F1), 335 + 5);
}

TEST_F(EvalPiecesTest, Outposts) {
  Set("4k3/8/8/3N4/2P1P3/8/8/4K3 w - - 0 1");
  EXPECT_EQ(Eval->KnightOutpostBonus<White>(D5), 0);
  Eval->OUTPOSTS = 1;
  EXPECT_EQ(Eval->KnightOutpostBonus<White>(D5), 12);
  Set("4k3/8/8/2p1p3/3n4/8/8/4K3 b - - 0 1");
  EXPECT_EQ(Eval->KnightOutpostBonus<Black>(D4), 12);
}

TEST_F(EvalPiecesTest, PawnAttackableSquares) {
  struct Case {
    const char* fen;
    int sq;
    bool attackable;
  } cases[] = {
      {"4k3/4p3/8/3N4/8/8/8/4K3 w - - 0 1", D5, true},     // e7-e6
      {"4k3/4p3/4P3/3N4/8/8/8/4K3 w - - 0 1", D5, false},  // e6 taken
      {"4k3/8/8/8/3N4/8/8/4K3 w - - 0 1", D4, false},
      {"4k3/4p3/8/8/3N4/8/8/4K3 w - - 0 1", D4, true},     // double step e7-e5
      {"4k3/4p3/8/4P3/3N4/8/8/4K3 w - - 0 1", D4, false},  // e5 taken by an own pawn
      {"4k3/4p3/8/8/3N1P2/8/8/4K3 w - - 0 1", D4, false},  // f4 guards e5
  };
  for (const Case& c : cases) {
    Set(c.fen);
    EXPECT_EQ(Eval->IsPawnAttackable<White>(c.sq), c.attackable) << c.fen;
  }
}

TEST_F(EvalPiecesTest, RookContact) {
  // Queen and two rooks keep White at -9; a1 and d1 see each other over b1 and c1.
  Set("4k3/8/8/8/8/8/8/R2RK1Q1 w - - 0 1");
  const int32_t a1 = Eval->RookTerm<White>(A1);
  const int32_t d1 = Eval->RookTerm<White>(D1);
  Set("4k3/8/8/8/8/8/8/RN1RK1Q1 w - - 0 1");
  EXPECT_EQ(a1 - Eval->RookTerm<White>(A1), 1);
  Eval->WhiteRookContact = false;
  EXPECT_EQ(d1 - Eval->RookTerm<White>(D1), 4);

  // With an own pawn on the file White's rook still takes it, Black's does not.
  Set("4k1q1/8/8/8/8/8/P7/R2RK1Q1 w - - 0 1");
  const int32_t whiteOnPawnFile = Eval->RookTerm<White>(A1);
  Set("4k1q1/8/8/8/8/8/P7/RN1RK1Q1 w - - 0 1");
  EXPECT_EQ(whiteOnPawnFile - Eval->RookTerm<White>(A1), 1);
  Set("r2rk1q1/p7/8/8/8/8/8/4K1Q1 b - - 0 1");
  const int32_t blackOnPawnFile = Eval->RookTerm<Black>(A8);
  EXPECT_TRUE(Eval->BlackRookContact);
  Set("rn1rk1q1/p7/8/8/8/8/8/4K1Q1 b - - 0 1");
  EXPECT_EQ(blackOnPawnFile - Eval->RookTerm<Black>(A8), 0);
}

TEST_F(EvalPiecesTest, RookFiles) {
  struct Case {
    const char* fen;
    int sq;
    int32_t value, blockages;
  } cases[] = {
      {"6k1/8/8/8/8/8/8/4K2R w - - 0 1", H1, 495 + 10 + 5, 0},  // open file next to the king's
      {"6k1/7p/8/8/8/8/8/4K2R w - - 0 1", H1, 495 + 5 + 5, 0},  // half-open
      {"7k/8/8/8/8/8/8/R3K3 w - - 0 1", A1, 495 + 10, 0},       // far from the king's file
      {"4k3/8/8/8/8/8/7P/6KR w - - 0 1", H1, 495, -25},         // shut in by its king
      {"4k3/8/8/8/8/8/8/6KR w - - 0 1", H1, 495 + 10, 0},       // h-pawn gone: open instead
      {"4k3/8/8/8/8/7P/5PPR/6K1 w - - 0 1", H2, 495, -25},
      {"4k3/8/8/8/6P1/8/6RP/5K2 w - - 0 1", G2, 495, 0},  // g2 needs the f2 pawn
  };
  for (const Case& c : cases) {
    Set(c.fen);
    EXPECT_EQ(Eval->RookTerm<White>(c.sq), c.value) << c.fen;
    EXPECT_EQ(Eval->WhiteBlockages, c.blockages) << c.fen;
  }
}

TEST_F(EvalPiecesTest, QueenBlendAndEarlyQueen) {
  // Black keeps all four minor pieces: opening table only, and Q_EARLY for b1, g1, c1, f1.
  Set("rnbqkbnr/pppppppp/8/8/3Q4/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1");
  EXPECT_EQ(Eval->QueenTerm<White>(D4), 2 * 2 + 925 + 4 * -2 + 4 * -5);
  // No Black minor pieces: the endgame table four times, no early-queen term.
  Set("r2qk2r/pppppppp/8/8/3Q4/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1");
  EXPECT_EQ(Eval->QueenTerm<White>(D4), 2 * 2 + 925 + 4 * 4);
  // Two minors: half and half.
  Set("rn1qk1nr/pppppppp/8/8/3Q4/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1");
  EXPECT_EQ(Eval->QueenTerm<White>(D4), 2 * 2 + 925 + 2 * -2 + 2 * 4);
}

TEST_F(EvalPiecesTest, MatingNet) {
  Set("6k1/5ppp/8/8/8/5b2/6q1/6K1 w - - 0 1");
  EXPECT_EQ(Eval->KingTerm<White>(G1), -1000);
  // A White rook that can take the queen breaks the net.
  Set("6k1/5ppp/8/8/8/5b2/R5q1/6K1 w - - 0 1");
  EXPECT_NE(Eval->KingTerm<White>(G1), -1000);
  // Undefended, the king takes it.
  Set("6k1/5ppp/8/8/8/8/6q1/6K1 w - - 0 1");
  EXPECT_NE(Eval->KingTerm<White>(G1), -1000);
  Set("6k1/6Q1/5B2/8/8/8/8/6K1 b - - 0 1");
  EXPECT_EQ(Eval->KingTerm<Black>(G8), -1000);
}

TEST_F(EvalPiecesTest, KingTermsAndEndgameRulesSwitch) {
  // Queens and rooks off, one minor piece each: both kings take the endgame tables.
  Set("4k3/pp2n3/8/8/8/8/PP6/2B1K3 w - - 0 1");
  EXPECT_TRUE(Eval->EndgameRulesOn);
  EXPECT_EQ(Eval->KingTerm<White>(E1), KingEndgameTable[E1] + KingFileTableH[E1]);
  EXPECT_TRUE(Eval->EndgameRulesOn);
  Fresh();
  EXPECT_TRUE(Eval->EndgameRulesOn);
  // A rook and a queen (-11) let Black attack: no endgame rules, and the uncastled king pays.
  SetFen("3qk3/r7/8/8/8/8/3K4/8 w - - 0 1");
  Position.Board[WhiteKingMoved] = 1;
  Fresh();
  EXPECT_FALSE(Eval->EndgameRulesOn);
  EXPECT_EQ(Eval->KingTerm<White>(D2), -15);
}

}  // namespace
}  // namespace morvanth
