/*
 * Feeds command texts to ExecuteCommand and checks the global game state they leave behind: Ply,
 * MoveHistory, TimeControl, StopFlag and the message boxes that the test platform records. Play
 * first brings the game to a position without an answer from the engine; a command then acts on
 * it. One test runs commands from inside a search through the platform's DuringSearch hook. The
 * tests on random lines fill and follow the book directly. Globals such as SpeedTestGenerations
 * and the hook are put back by the test that changed them.
 */
#include "game/commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "book/book.h"
#include "game_fixture.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

using CommandsTest = GameTest;

TEST_F(CommandsTest, NewGoRunsGoFirst) {
  Play({"e2e4"});
  StopFlag = false;
  ExecuteCommand("new go");
  // The engine answered in the old game, then the new game began.
  EXPECT_EQ(RedoLimit, 2);
  // The history outlasts the reset: the user's move and the engine's answer make the 2 of
  // RedoLimit, while Ply is back at 0.
  EXPECT_EQ(MoveToText(MoveHistory[1]), "e2e4");
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(Position.SideToMove, White);
}

TEST_F(CommandsTest, GoIsIgnoredAfterExactlyTwoPlies) {
  struct Case {
    std::vector<std::string> moves;
    int plyAfterGo;
  } cases[] = {{{"e2e4"}, 2}, {{"e2e4", "e7e5"}, 2}, {{"e2e4", "e7e5", "g1f3"}, 4}};
  for (const Case& c : cases) {
    ExecuteCommand("new");
    Play(c.moves);
    ExecuteCommand("go");
    EXPECT_EQ(Ply, c.plyAfterGo) << c.moves.size() << " plies";
    // With one ply the answer makes 2, with three it makes 4; with two, "go" adds nothing and
    // leaves StopFlag set.
    EXPECT_EQ(StopFlag, c.plyAfterGo == 2 && c.moves.size() == 2) << c.moves.size() << " plies";
  }
}

TEST_F(CommandsTest, MoveTextIsAnsweredUnlessStopped) {
  ExecuteCommand("e2e4");
  EXPECT_EQ(Ply, 2);
  ExecuteCommand("stop");
  ExecuteCommand("d2d4");
  // Two plies from the first exchange plus the unanswered d2d4 make 3.
  EXPECT_EQ(Ply, 3);
}

TEST_F(CommandsTest, TextsThatNameNoMoveAreIgnored) {
  StopFlag = true;
  for (const char* text : {"e2e", "e2", "", "e2e5", "hello", "e1e2", "E2E4", "i2i4"}) {
    ExecuteCommand(text);
    EXPECT_EQ(Ply, 0) << text;
  }
  EXPECT_TRUE(platform.MessageBoxes.empty());
}

TEST_F(CommandsTest, StestSetsFiveSecondsPerMoveAndTimesTheGenerator) {
  // A small count keeps the run short enough to read 00:00. The global is set back below for the
  // tests that follow.
  SpeedTestGenerations = 1000;
  std::ostringstream out;
  ExecuteCommand("stest 5", out);
  SpeedTestGenerations = 10000000;
  EXPECT_EQ(TimeControl.Mode, TimePerMove);
  EXPECT_EQ(TimeControl.MoveTime, 5);
  EXPECT_EQ(TimeControl.DepthLimit, 28);
  EXPECT_EQ(out.str(), " Testing move generation speed, please wait... \n00:00\n");
  EXPECT_LE(TimeControl.SearchStart, TimeControl.LastReading);
}

TEST_F(CommandsTest, GenspeedShowsItsResultInAMessageBox) {
  SpeedTestGenerations = 1000;
  Genspeed();
  SpeedTestGenerations = 10000000;
  EXPECT_EQ(platform.MessageBoxes, std::vector<std::string>{"10.000.000 move generations in 00:00"});
}

TEST_F(CommandsTest, ListWritesTheGeneratedMoves) {
  Play({"e2e4", "e7e5", "g1f3"});
  std::ostringstream out;
  ExecuteCommand("list", out);
  EXPECT_EQ(out.str(),
            " List of generated moves: \nh7h6 h7h5 g7g6 g7g5 f7f6 f7f5 d7d6 d7d5 c7c6 c7c5 b7b6 b7b5 a7a6 a7a5 g8e7 "
            "g8f6 g8h6 b8a6 b8c6 f8e7 f8d6 f8c5 f8b4 f8a3 d8e7 d8f6 d8g5 d8h4 e8e7 \n");
}

TEST_F(CommandsTest, LevelWithABadNumberShowsTheConversionError) {
  // Sets a depth limit of 4 first, so that the 28 found below shows that "level" had reset it
  // before it failed on "5x".
  ExecuteCommand("sd 4");
  ExecuteCommand("level 0 5x 0");
  EXPECT_EQ(platform.MessageBoxes, std::vector<std::string>{"'5x' is not a valid integer value"});
  // The assignments before the failing conversion keep their values.
  EXPECT_EQ(TimeControl.Mode, GameTime);
  EXPECT_EQ(TimeControl.DepthLimit, 28);
  EXPECT_EQ(TimeControl.MoveTime, 43200);
}

TEST_F(CommandsTest, SdAndStWithoutANumberChangeNothing) {
  const TTimeControl before = TimeControl;
  ExecuteCommand("sd ");
  ExecuteCommand("st x");
  EXPECT_EQ(TimeControl.Mode, before.Mode);
  EXPECT_EQ(TimeControl.DepthLimit, before.DepthLimit);
  EXPECT_EQ(TimeControl.MoveTime, before.MoveTime);
}

TEST_F(CommandsTest, UndoTakesOnePlyBackWithoutRedrawing) {
  Play({"e2e4", "e7e5"});
  const int redraws = platform.BoardRedraws;
  const int clockSide = ClockSide;
  ExecuteCommand("undo");
  EXPECT_EQ(Ply, 1);
  EXPECT_EQ(platform.BoardRedraws, redraws);
  EXPECT_EQ(ClockSide, clockSide);
  // The memo keeps both moves although Ply is down to 1.
  EXPECT_EQ(GameMemo, "1.e4 e5");
}

TEST_F(CommandsTest, QuitIsOnlyRequested) {
  Play({"e2e4"});
  ExecuteCommand("stop quit e7e5");
  EXPECT_TRUE(QuitRequested);
  EXPECT_EQ(Ply, 1);  // "stop quit e7e5" is no move text: its first four characters name none
}

TEST_F(CommandsTest, GameCommandsAreRefusedWhileTheEngineThinks) {
  // The search lets the host process messages; commands arriving then must not touch the game.
  ExecuteCommand("sd 6");
  // White mates on the back rank with d1d8, so the move expected below is known.
  SetFen("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  int calls = 0;
  platform.DuringSearch = [&calls] {
    ++calls;
    ExecuteCommand("new");
    ExecuteCommand("undo");
    ExecuteCommand("g1h1");
    ExecuteCommand("go");
    ExecuteCommand("stop");
  };
  ExecuteCommand("go");
  // The lambda holds a reference to the local `calls`, so it must not stay behind in the platform.
  platform.DuringSearch = nullptr;
  // Without at least one call the checks below would prove nothing.
  ASSERT_GT(calls, 0);
  EXPECT_EQ(Ply, 1);
  EXPECT_EQ(MoveToText(MoveHistory[1]), "d1d8");
  // Commands that leave the game alone still work during a search.
  EXPECT_TRUE(StopFlag);
  EXPECT_FALSE(Thinking);
}

TEST_F(CommandsTest, RandomLineStopsAtARefusedMove) {
  // A book whose line runs in a circle would be followed until the game has no room left.
  const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(Book->AddMove(MainBook, PositionToText(), cycle[i]), "");
    Play({cycle[i]});
  }
  Book->PlayRandomLine();
  EXPECT_EQ(Ply, MaxGamePly());
  EXPECT_EQ(Book->LineLength, MaxGamePly());
  EXPECT_TRUE(StopFlag);
}

TEST_F(CommandsTest, RandomLineWithAnEmptyBookPlaysNothing) {
  Play({"e2e4"});
  Book->PlayRandomLine();
  // The earlier e2e4 is gone: the line starts from a new game even when the book has no move for
  // it.
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(Book->LineLength, 0);
}

}  // namespace
}  // namespace morvanth
