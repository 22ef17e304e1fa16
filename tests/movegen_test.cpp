/*
 * Sets up positions in the shared global Position, runs a move generator and checks what it leaves
 * in the global MoveList, whose entries are numbered from 1. The order of the moves, their kinds
 * and their ordering keys are pinned, not only which moves appear. A generator run replaces
 * MoveList and KingCaptured, so a test reads or copies what it needs before the next run. One test
 * walks whole move trees to compare the quick attack checks with the full ones.
 */
#include "position/movegen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "position/makemove.h"
#include "position/movetext.h"
#include "position/position.h"
#include "test_support.h"

namespace morvanth {
namespace {

using MoveGenTest = EngineTest;

// The generated moves as "from-to[promo letter]" texts in generation order.
std::vector<std::string> Generated(bool capturesOnly = false) {
  if (capturesOnly) GenerateCaptures();
  else GenerateMoves();
  std::vector<std::string> texts;
  // The list is 1-based and the returned texts are 0-based, so Moves[i] ends up in texts[i - 1];
  // tests that look at both must shift by one.
  for (int i = 1; i <= MoveList.Count; ++i) {
    const TMove& m = MoveList.Moves[i];
    std::string t = MoveToText(m);
    // Promo is a piece type used as an index into the string: 2 gives 'n', 5 gives 'q'. The
    // leading blank only fills index 0, which the test on Promo keeps out.
    if (m.Promo) t += " pnbrqk"[m.Promo];
    texts.push_back(t);
  }
  return texts;
}

TEST_F(MoveGenTest, StartPositionOrder) {
  // No SetFen here, so the fixture has to provide the start position. Knights come before pawns,
  // pawns run from the a-file to the h-file, and each single push comes before its double push.
  std::vector<std::string> expected = {"b1c3", "b1a3", "g1h3", "g1f3", "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4",
                                       "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4"};
  EXPECT_EQ(Generated(), expected);
  // Moves[6] is expected[5], a2a4; Moves[5] is a2a3.
  EXPECT_EQ(MoveList.Moves[6].Kind, MoveDoublePush);
  EXPECT_EQ(MoveList.Moves[5].Kind, MoveQuiet);
}

TEST_F(MoveGenTest, PromotionOrderAndKeys) {
  // The e7 pawn can push to e8 or take on f8 or d8, and each target gives four pieces in the order
  // q, n, r, b: 3 * 4 = 12 moves.
  SetFen("3r1r2/4P3/8/8/8/8/8/K6k w - - 0 1");
  std::vector<std::string> moves = Generated();
  std::vector<std::string> promotions(moves.begin(), moves.begin() + 12);
  std::vector<std::string> expected = {"e7e8q", "e7e8n", "e7e8r", "e7e8b", "e7f8q", "e7f8n",
                                       "e7f8r", "e7f8b", "e7d8q", "e7d8n", "e7d8r", "e7d8b"};
  // The king's moves come first (piece 1), so look at the pawn's twelve at the end.
  promotions.assign(moves.end() - 12, moves.end());
  EXPECT_EQ(promotions, expected);
  // The twelve entries split into four pushes and then eight captures. With Count at 15, entries 4
  // to 7 are pushes to e8 and 8 to 15 are captures. The key is the same for every piece, with or
  // without a capture.
  for (int i = MoveList.Count - 11; i <= MoveList.Count; ++i) {
    EXPECT_EQ(MoveList.Moves[i].Score, 1200000);
    EXPECT_EQ(MoveList.Moves[i].Kind, i <= MoveList.Count - 8 ? MovePromotion : MoveCapturePromotion);
  }
}

// The captures generator also returns a promotion that takes nothing, as d2d1q shows, but leaves
// out promotions to lesser pieces. The push comes before the capture for either colour.
TEST_F(MoveGenTest, CapturesOnlyGivesQueenPromotionsForBothColours) {
  SetFen("7k/8/8/8/8/8/3p4/K1R5 b - - 0 1");
  EXPECT_EQ(Generated(true), (std::vector<std::string>{"d2d1q", "d2c1q"}));
  SetFen("K1r5/3P4/8/8/8/8/8/7k w - - 0 1");
  EXPECT_EQ(Generated(true), (std::vector<std::string>{"d7d8q", "d7c8q"}));
}

TEST_F(MoveGenTest, CaptureKeys) {
  struct Case {
    const char* fen;
    const char* move;
    int key;
  };
  // A cheap piece taking a dear one gets the highest key: pawn takes queen ends in 915, pawn takes
  // pawn in 90, queen takes pawn in 8. All three are above the 1200000 of a promotion.
  const Case cases[] = {
      {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", "e4d5", 10000915},  // pawn takes queen
      {"k7/8/8/3p4/4Q3/8/8/4K3 w - - 0 1", "e4d5", 10000008},   // queen takes pawn
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 10000090},  // pawn takes pawn
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    GenerateMoves();
    // Without this flag a move missing from the list would pass unnoticed, since the checks below
    // run only on a match.
    bool found = false;
    for (int i = 1; i <= MoveList.Count; ++i) {
      if (MoveToText(MoveList.Moves[i]) != c.move) continue;
      found = true;
      EXPECT_EQ(MoveList.Moves[i].Score, c.key) << c.fen;
      EXPECT_EQ(MoveList.Moves[i].Kind, MoveCapture);
    }
    EXPECT_TRUE(found) << c.fen;
  }
}

TEST_F(MoveGenTest, EnPassantBothSidesASideFirst) {
  SetFen("4k3/8/8/3PpP2/8/8/8/4K3 w - e6 0 1");
  std::vector<std::string> moves = Generated();
  // Stops the test before moves[0] and moves[1] are read from a list that is too short.
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves[0], "d5e6");
  EXPECT_EQ(moves[1], "f5e6");
  EXPECT_EQ(MoveList.Moves[1].Kind, MoveEnPassant);
  // The order is not mirrored for Black: the pawn on the d-file still comes before the one on the
  // f-file.
  SetFen("4k3/8/8/8/3pPp2/8/8/4K3 b - e3 0 1");
  moves = Generated();
  EXPECT_EQ(moves[0], "d4e3");
  EXPECT_EQ(moves[1], "f4e3");
}

TEST_F(MoveGenTest, CastlingConditions) {
  struct Case {
    const char* fen;
    bool shortCastle, longCastle;
    const char* why;
  };
  // The generator looks at the rights, the squares between king and rook, the king's own square
  // and the square it crosses. A rook on f2 therefore stops only short castling, while one on g2
  // stops neither, although the king would land on an attacked g1.
  const Case cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true, "all free"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", true, true, "all free, Black"},
      {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, false, "flags moved"},
      {"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", false, true, "f1 attacked"},
      {"4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", true, true, "only g1 attacked: left to the legality test"},
      {"4k3/8/8/8/8/8/3r4/R3K2R w KQ - 0 1", true, false, "d1 attacked"},
      {"4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", false, false, "in check"},
      {"4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", true, true, "b1 attacked does not matter"},
      {"4k3/8/8/8/8/8/8/RN2K1NR w KQ - 0 1", false, false, "pieces between"},
      {"r3k2r/3R4/8/8/8/8/8/4K3 b kq - 0 1", true, false, "d8 attacked, Black"},
      {"r3k2r/8/5N2/8/8/8/8/4K3 b kq - 0 1", false, false, "in check by a knight, Black"},
      {"r3k2r/8/8/8/8/8/8/4K2R w kq - 0 1", false, false, "the other side's rights only"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", false, false, "no rooks"},
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    std::vector<std::string> moves = Generated();
    bool white = Position.SideToMove == White;
    auto has = [&](const char* m) { return std::find(moves.begin(), moves.end(), m) != moves.end(); };
    EXPECT_EQ(has(white ? "e1g1" : "e8g8"), c.shortCastle) << c.why;
    EXPECT_EQ(has(white ? "e1c1" : "e8c8"), c.longCastle) << c.why;
    // When both castlings are possible, the short one leads the whole list. MoveList still holds
    // the run made by Generated for this case, so its first entry can be checked too.
    if (c.shortCastle && c.longCastle) {
      EXPECT_EQ(moves[0], white ? "e1g1" : "e8g8") << "short castling first: " << c.why;
      EXPECT_EQ(MoveList.Moves[1].Kind, MoveCastle);
    }
  }
}

TEST_F(MoveGenTest, NoCastlingAfterKingOrRookReturned) {
  SetFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
  // Each line moves the king or the h1 rook away and back while Black's king does the same. The
  // pieces end where they began, so only the remembered moves can rule out e1g1.
  for (const char* line : {"e1f1 e8d8 f1e1 d8e8", "h1h2 e8d8 h2h1 d8e8"}) {
    SetFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    std::string text(line);
    // Four characters of move and one blank make the step 5, so the moves start at 0, 5, 10 and
    // 15. Each text is resolved in the position reached by the moves before it.
    for (size_t at = 0; at < text.size(); at += 5) {
      TMove m;
      TextToMove(text.substr(at, 4), m);
      ASSERT_FALSE(m.IsEmpty()) << text.substr(at, 4);
      MakeMove(m);
    }
    std::vector<std::string> moves = Generated();
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "e1g1"), 0) << line;
  }
}

TEST_F(MoveGenTest, KingCapturedByEitherGenerator) {
  // Black is in check from the rook; handing the move to White lets it capture the king.
  SetFen("7k/8/8/8/8/8/8/K6R b - - 0 1");
  FlipSide();
  GenerateMoves();
  EXPECT_TRUE(KingCaptured);
  GenerateCaptures();
  EXPECT_TRUE(KingCaptured);
  // With Black to move again, nothing attacks the king on a1, so this run must clear the flag that
  // the earlier runs set.
  FlipSide();
  GenerateMoves();
  EXPECT_FALSE(KingCaptured);
}

// The attack shortcuts must agree with the full tests in every position of whole perft trees,
// including the illegal ones the trees pass through: the legality test's with the capture
// generator's KingCaptured, and the check test after a move with InCheck (castling, en passant
// and promotions included).
TEST_F(MoveGenTest, AttackShortcutsAgreeWithTheFullTests) {
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
  };
  for (const char* fen : fens) {
    SetFen(fen);
    int checked = 0;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(int)> walk = [&](int depth) {
      GenerateMoves();
      const bool kingTaken = KingCaptured;
      // Both globals are copied because GenerateCaptures and the deeper walks overwrite them while
      // this loop is still running.
      TMoveList moves = MoveList;
      for (int i = 1; i <= moves.Count; ++i) {
        MakeMove(moves.Moves[i]);
        if (!kingTaken) {
          ASSERT_EQ(GivesCheck(moves.Moves[i]), InCheck()) << PositionToText();
        }
        bool shortcut = KingCapturable();
        GenerateCaptures();
        ASSERT_EQ(shortcut, KingCaptured) << PositionToText();
        ++checked;
        // KingCaptured still belongs to the position just reached. An illegal move is compared and
        // counted but not followed further, and UnmakeMove comes after the deeper walk so that the
        // next move starts from the same position.
        if (depth > 1 && !KingCaptured) walk(depth - 1);
        UnmakeMove();
      }
    };
    walk(3);
    // Makes sure the comparisons really ran, as a walk that met few moves would otherwise pass.
    EXPECT_GT(checked, 1000) << fen;
  }
}

TEST_F(MoveGenTest, AttackTestWithAndWithoutKings) {
  // The square is d4, between kings on d5 and d3. No other piece is on the board, so the last
  // argument alone decides whether Black attacks it.
  SetFen("8/8/8/3k4/8/3K4/8/8 w - - 0 1");
  EXPECT_TRUE(IsSquareAttacked(Black, SquareOf(3, 3), true));
  EXPECT_FALSE(IsSquareAttacked(Black, SquareOf(3, 3), false));
  SetFen("4k3/8/8/8/8/8/3p4/4K3 w - - 0 1");
  EXPECT_TRUE(IsSquareAttacked(Black, E1, false));   // pawn on d2 attacks e1
  EXPECT_FALSE(IsSquareAttacked(Black, D1, false));  // but not d1 ahead of it
  SetFen("4k3/8/8/8/1b6/8/3P4/4K3 w - - 0 1");
  EXPECT_FALSE(IsSquareAttacked(Black, E1, true));  // the ray stops at the d2 pawn
  // The blocking pawn's own square d2 counts as attacked; only the squares behind it are shielded.
  EXPECT_TRUE(IsSquareAttacked(Black, SquareOf(3, 1), true));
}

}  // namespace
}  // namespace morvanth
