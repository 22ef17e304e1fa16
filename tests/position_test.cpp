/*
 * Pins down the board layout the rest of the engine indexes directly. A square is 16 * rank +
 * file, so h8 is 7 * 16 + 7 = 119, and the numbers between ranks are not squares.
 */
#include "position/position.h"

#include <gtest/gtest.h>

#include <cstring>

#include "position/fen.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/perft.h"
#include "test_support.h"

namespace morvanth {
namespace {

using PositionTest = EngineTest;

TEST_F(PositionTest, StartLayoutAndSlotZero) {
  EXPECT_EQ(Position.Board[4], 1);
  EXPECT_EQ(Position.Board[116], -1);
  // c8 and f8 both hold bishops yet store -6 and -5: a cell identifies a particular piece, not
  // just its kind, and its sign gives the colour.
  EXPECT_EQ(Position.Board[114], -6);
  EXPECT_EQ(Position.Board[117], -5);
  EXPECT_EQ(Position.Board[WhitePieceMaterial], -5);
  EXPECT_EQ(Position.Board[BlackPieceMaterial], -5);
  for (int cell = WhiteKingMoved; cell <= BlackQueenRookMoved; ++cell) EXPECT_EQ(Position.Board[cell], 0);
  // 120 lies just past h8 and here means that no en passant capture is possible.
  EXPECT_EQ(Position.EpSquare, 120);
  EXPECT_EQ(Position.SideToMove, 1);
  EXPECT_EQ(std::memcmp(&PositionStack[0], &Position, sizeof Position), 0);
  EXPECT_EQ(CheckPosition(), "");
}

TEST_F(PositionTest, EmptySquareLooksUpTheEmptyEntry) {
  EXPECT_EQ(Position.PieceOn(SquareOf(4, 3)).PieceType, 0);
  EXPECT_EQ(Position.PieceOn(SquareOf(4, 3)).Colour, -1);
  // The empty entry has colour -1, so even asking for NoPiece as Black must fail.
  EXPECT_FALSE(IsPiece(Black, NoPiece, SquareOf(4, 3)));
  EXPECT_FALSE(IsPiece(Black, Pawn, SquareOf(4, 3)));
}

TEST(SquareNamesTest, NamesAndBoardTest) {
  EXPECT_STREQ(SquareNames[120], "*");
  EXPECT_STREQ(SquareNames[9], "x");
  EXPECT_STREQ(SquareNames[8], "*");
  EXPECT_STREQ(SquareNames[0], "a1");
  EXPECT_STREQ(SquareNames[119], "h8");
  EXPECT_FALSE(IsOnBoard(-1));
  EXPECT_FALSE(IsOnBoard(136));
  // -15 ends in the byte 0xF1, which has the 0x80 bit set, as -1 does; 136 is 0x88 itself.
  EXPECT_FALSE(IsOnBoard(-15));
  EXPECT_TRUE(IsOnBoard(0));
}

}  // namespace
}  // namespace morvanth
