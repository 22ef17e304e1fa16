/*
 * Plays short scripted games and checks which end-of-game message appears and at which ply. Moves
 * go in through Play, which stops the engine, so the script alone moves the pieces. The fake
 * platform keeps a list of the texts shown in 16-point type, and the tests compare that list or
 * ask GameEndsHolding about a position directly. The list grows through a whole test, so the one
 * that plays several games empties it before each.
 */
#include "game/gameend.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"

namespace morvanth {
namespace {

using GameEndTest = GameTest;

TEST_F(GameEndTest, RepetitionAtTheFifthOccurrence) {
  const std::vector<std::string> shuffle = {"g1f3", "g8f6", "f3g1", "f6g8"};
  // A round is four plies and brings both knights home. The position after ply 1 therefore returns
  // at plies 5, 9, 13 and 17, its fifth occurrence.
  for (int round = 0; round < 5; ++round) Play(shuffle);
  std::vector<int> plies;
  for (const auto& m : platform.GameMessages) {
    EXPECT_EQ(m.Text, "Draw\r\nby repetition");
    plies.push_back(m.AtPly);
  }
  // Each position after plies 1..3 occurs for the fifth time at plies 17..19; the start position
  // has no entry of its own and repeats for the sixth time at ply 20.
  EXPECT_EQ(plies, (std::vector<int>{17, 18, 19, 20}));
}

TEST_F(GameEndTest, FiftyMovesFromThe101stPly) {
  SetFen("4k3/8/8/8/8/8/8/R3K3 w - - 99 80");
  Play({"a1a2"});
  // A clock of exactly 100 is not yet a draw: 99 becomes 100 here without a message, and e8d8
  // makes it 101.
  EXPECT_EQ(Position.HalfmoveClock, 100);
  EXPECT_TRUE(platform.GameMessages.empty());
  Play({"e8d8"});
  EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"Draw\r\n50 move rule"});
}

TEST_F(GameEndTest, HalfmoveClockStopsAtItsMaximum) {
  SetFen("4k3/8/8/8/8/8/8/R3K3 w - - 126 80");
  Play({"a1a2", "e8d8", "a2a1"});
  // Counting on from 126 would give 129 after three quiet plies. The clock rests at 127, still
  // above 100, so the rule keeps holding.
  EXPECT_EQ(Position.HalfmoveClock, 127);
  EXPECT_EQ(platform.MessageTexts().back(), "Draw\r\n50 move rule");
}

TEST_F(GameEndTest, InsufficientMaterial) {
  struct Case {
    const char* fen;
    bool drawn;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},     // king against king
      {"4k3/8/8/8/8/8/8/3NK3 w - - 0 1", true},    // a knight
      {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", true},    // a bishop
      {"4k3/8/8/8/8/8/8/2NNK3 w - - 0 1", true},   // two knights
      {"2nnk3/8/8/8/8/8/8/4K3 w - - 0 1", true},   // the same for Black
      {"4k3/8/8/8/8/8/8/3RK3 w - - 0 1", false},   // a rook
      {"4k3/8/8/8/8/8/8/2BBK3 w - - 0 1", false},  // two bishops
      {"4k3/8/8/8/8/8/8/2NBK3 w - - 0 1", false},  // knight and bishop
      {"3nk3/8/8/8/8/8/8/3NK3 w - - 0 1", false},  // material on both sides
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false},  // a pawn
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    std::vector<TGameEnd> ends = GameEndsHolding();
    // Several ends may hold at once, so the test searches the list for this one and ignores the
    // others.
    bool drawn = std::find(ends.begin(), ends.end(), TGameEnd::InsufficientMaterial) != ends.end();
    EXPECT_EQ(drawn, c.drawn) << c.fen;
  }
}

TEST_F(GameEndTest, InsufficientMaterialMessageAfterTheLastCapture) {
  SetFen("4k3/8/8/8/8/8/3r4/3NK3 w - - 0 1");
  // The king takes the rook, which leaves king and knight against king.
  Play({"e1d2"});
  EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"Draw\r\ninsufficient material"});
  EXPECT_EQ(InfoMemoFontSize, 16);
}

TEST_F(GameEndTest, MateAndStalemateInBothLanguages) {
  struct Case {
    void (*language)();
    const char* fen;
    std::vector<std::string> moves;
    const char* message;
  } cases[] = {
      {SetEnglishMessages, nullptr, {"f2f3", "e7e5", "g2g4", "d8h4"}, "Checkmate!"},
      {SetPolishMessages, nullptr, {"f2f3", "e7e5", "g2g4", "d8h4"}, "Mat"},
      {SetEnglishMessages, "7k/8/8/6Q1/8/8/8/K7 w - - 0 1", {"g5g6"}, "Stalemate!"},
      {SetPolishMessages, "7k/8/8/6Q1/8/8/8/K7 w - - 0 1", {"g5g6"}, "Pat"},
  };
  for (const Case& c : cases) {
    c.language();
    // A null fen stands for the initial position.
    if (c.fen) SetFen(c.fen);
    else SetStartPosition();
    platform.GameMessages.clear();
    Play(c.moves);
    EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{c.message});
  }
  // The last case leaves the Polish texts set, and that setting outlives the test object.
  SetEnglishMessages();
}

TEST_F(GameEndTest, NextMoveReturnsTheInfoPaneToSmallType) {
  SetFen("4k3/8/8/8/8/8/3r4/3NK3 w - - 0 1");
  Play({"e1d2"});
  ASSERT_EQ(InfoMemoFontSize, 16);
  Play({"e8e7"});
  EXPECT_EQ(InfoMemoFontSize, 16);  // the position is still drawn: the message comes again
  SetFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  // With 16 set by hand, the 8 expected below must come from the move itself.
  InfoMemoFontSize = 16;
  Play({"a1a2"});
  EXPECT_EQ(InfoMemoFontSize, 8);
  // Just the type size goes back; the old message text stays in the pane.
  EXPECT_EQ(InfoMemo, "Draw\r\ninsufficient material");
}

}  // namespace
}  // namespace morvanth
