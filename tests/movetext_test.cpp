/*
 * Checks both directions between the global position and text: PositionToText writes the board,
 * side, castling and en passant fields, while TextToMove and MoveToText turn coordinate texts into
 * moves and back. TextToMove reads its text against the current position, so a line of moves has
 * to be made one by one.
 */
#include "position/movetext.h"

#include <gtest/gtest.h>

#include "position/makemove.h"
#include "position/movegen.h"
#include "position/position.h"
#include "test_support.h"

namespace morvanth {
namespace {

using MoveTextTest = EngineTest;

// The assertion leaves only this helper when a text gives no move; the moves before it stay made.
void PlayTexts(std::initializer_list<const char*> moves) {
  for (const char* text : moves) {
    TMove m;
    TextToMove(text, m);
    ASSERT_FALSE(m.IsEmpty()) << text;
    MakeMove(m);
  }
}

TEST_F(MoveTextTest, PositionTextExamples) {
  EXPECT_EQ(PositionToText(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
  PlayTexts({"e2e4"});
  EXPECT_EQ(PositionToText(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
  // The en passant field is filled only here, where the pawn on e5 can take on f6. After e2e4
  // above it stays "-", as no black pawn stands ready to take.
  PlayTexts({"d7d5", "e4e5", "f7f5"});
  EXPECT_EQ(PositionToText(), "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6");
}

TEST_F(MoveTextTest, FirstRankRunIsNotWritten) {
  SetFen("4k3/8/8/8/8/8/8/R4RK1 w - - 0 1");
  EXPECT_EQ(PositionToText(), "4k3/8/8/8/8/8/8/R4RK w -- -");
  SetFen("4k3/8/8/8/8/8/4K3/8 b - - 0 1");
  EXPECT_EQ(PositionToText(), "4k3/8/8/8/8/8/4K3/ b -- -");
}

TEST_F(MoveTextTest, CastlingField) {
  PlayTexts({"g1f3", "g8f6", "e2e3", "e7e6", "f1e2", "f8e7", "e1g1"});
  // Adding 3 skips the " b " that was found, so the comparison starts at the castling field. A
  // side without rights writes its own "-", which is why two sides without rights give "--".
  EXPECT_EQ(PositionToText().substr(PositionToText().find(" b ") + 3), "-kq -");
  PlayTexts({"e8g8"});
  EXPECT_EQ(PositionToText().substr(PositionToText().find(" w ") + 3), "-- -");
  // Black's king and rooks at home, but White's a1 rook and Black's h8 rook have moved: "-".
  SetStartPosition();
  Position.Board[WhiteQueenRookMoved] = 1;
  Position.Board[BlackKingRookMoved] = 1;
  EXPECT_EQ(PositionToText().substr(PositionToText().find(" w ") + 3), "K- -");
  // Both black rook flags set but White's a1 flag clear: Black's part is empty.
  SetStartPosition();
  Position.Board[BlackKingRookMoved] = 1;
  Position.Board[BlackQueenRookMoved] = 1;
  EXPECT_EQ(PositionToText().substr(PositionToText().find(" w ") + 3), "KQ -");
}

TEST_F(MoveTextTest, TextToMoveCases) {
  SetFen("k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
  TMove q, plain;
  // Without a promotion letter the move becomes a queen promotion, so both texts give the same
  // piece.
  TextToMove("e7e8q", q);
  TextToMove("e7e8", plain);
  ASSERT_FALSE(q.IsEmpty());
  EXPECT_EQ(q.Promo, Queen);
  EXPECT_EQ(plain.Promo, Queen);
  EXPECT_EQ(q.Kind, MovePromotion);
  TMove bad;
  // From starts at a real square so that the checks below can show a refused text resets it to
  // NoSquare. The texts are too short, off the board and in capitals.
  bad.From = 3;
  TextToMove("e2", bad);
  EXPECT_EQ(bad.From, NoSquare);
  TextToMove("z9z9", bad);
  EXPECT_EQ(bad.From, NoSquare);
  TextToMove("E7E8", bad);
  EXPECT_EQ(bad.From, NoSquare);
}

TEST_F(MoveTextTest, CastlingMovesPrintAsKingMoves) {
  SetFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  TMove m;
  TextToMove("e1g1", m);
  EXPECT_EQ(m.Kind, MoveCastle);
  EXPECT_EQ(MoveToText(m), "e1g1");
  TextToMove("e1c1", m);
  EXPECT_EQ(MoveToText(m), "e1c1");
  TMove empty;
  // A move with no From prints as "*" and its target; file 4 and rank 3, both counted from 0, are
  // e4.
  empty.To = SquareOf(4, 3);
  EXPECT_EQ(MoveToText(empty), "*e4");
}

}  // namespace
}  // namespace morvanth
