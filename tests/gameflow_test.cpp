/*
 * Drives a game through user moves, engine turns, steps back and forward and new games, then
 * checks the shared state they leave: Ply, the move history, the clocks, the move list and the
 * counters. Moves that were stepped back stay in the history up to RedoLimit, and several tests
 * make sure that a search or a refused move does not overwrite them. StopFlag decides whether
 * UserMove is answered by the engine. Play sets it and leaves it set, so a test that wants an
 * engine turn afterwards calls EngineGo itself.
 */
#include "game/gameflow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "book/book.h"
#include "eval/weights.h"
#include "game_fixture.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/movetext.h"
#include "search/search.h"

namespace morvanth {
namespace {

using GameFlowTest = GameTest;

TEST_F(GameFlowTest, UserMoveIsAnsweredAtOnceUnlessStopped) {
  EXPECT_TRUE(UserMove("e2e4"));
  // The answer is played inside the UserMove call, so two plies are on the board when it returns,
  // with one redraw for each.
  EXPECT_EQ(Ply, 2);
  EXPECT_EQ(Position.SideToMove, White);
  EXPECT_EQ(ProgramColour, Black);
  EXPECT_FALSE(Thinking);
  EXPECT_EQ(platform.BoardRedraws, 2);

  ExecuteCommand("stop");
  EXPECT_TRUE(UserMove("d2d4"));
  EXPECT_EQ(Ply, 3);
}

TEST_F(GameFlowTest, BadUserMovesChangeNothing) {
  // A pinned piece, a king walking into check, no move at all.
  SetFen("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1");
  // Among these, e1f9 names a square off the board, a1a2 starts from an empty square and e2 is
  // only half a move.
  for (const char* text : {"e2c3", "e1e2", "e1f9", "a1a2", "e2"}) {
    EXPECT_FALSE(UserMove(text)) << text;
    EXPECT_EQ(Ply, 0) << text;
  }
  EXPECT_EQ(GameMemo, "");
}

TEST_F(GameFlowTest, EngineTurnWithoutLegalMovePlaysNothing) {
  Play({"f2f3", "e7e5", "g2g4", "d8h4"});
  ASSERT_EQ(platform.MessageTexts().back(), "Checkmate!");
  // Emptied so that the message compared below must come from EngineGo and not from the mating
  // move.
  platform.GameMessages.clear();
  EngineGo();
  EXPECT_EQ(Ply, 4);
  EXPECT_FALSE(Thinking);
  EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{"Checkmate!"});
}

TEST_F(GameFlowTest, GameGoesOnAfterMate) {
  Play({"f2f3", "e7e5", "g2g4", "d8h4"});
  // Mate does not lock the game: one step back lets Black choose another move, and play continues
  // from ply 3 to 5.
  StepBack();
  EXPECT_EQ(Ply, 3);
  Play({"d8g5", "e2e3"});
  EXPECT_EQ(Ply, 5);
}

TEST_F(GameFlowTest, PromotionPieceFromCommandText) {
  struct Case {
    const char* text;
    int piece;
  } cases[] = {{"e7e8n", Knight}, {"e7e8b", Bishop}, {"e7e8r", Rook},  {"e7e8q", Queen},
               {"e7e8", Queen},   {"e7e8N", Queen},  {"e7e8R", Queen}, {"e7e8x", Queen}};
  // Only a small n, b, r or q selects its piece. Capital N and R, an unknown letter and no letter
  // at all give a queen.
  for (const Case& c : cases) {
    SetFen("7k/4P3/8/8/8/8/8/4K3 w - - 0 1");
    StopFlag = true;
    ExecuteCommand(c.text);
    ASSERT_EQ(Ply, 1) << c.text;
    EXPECT_EQ(Position.PieceOn(E8).PieceType, c.piece) << c.text;
    EXPECT_EQ(CheckPosition(), "") << c.text;
  }
}

TEST_F(GameFlowTest, PromotionChooserDecidesTheUsersPromotion) {
  StopFlag = true;
  SetFen("7k/4P3/8/8/8/8/8/4K3 w - - 0 1");
  platform.PromotionAnswer = Rook;
  EXPECT_TRUE(UserMove("e7e8"));
  EXPECT_EQ(Position.PieceOn(E8).PieceType, Rook);

  // Closed without a choice: the move is not made.
  SetFen("7k/4P3/8/8/8/8/8/4K3 w - - 0 1");
  platform.PromotionAnswer = 0;
  EXPECT_FALSE(UserMove("e7e8"));
  EXPECT_EQ(Ply, 0);
  // SquareOf counts file and rank from 0, so (4, 6) is e7, where the pawn still stands.
  EXPECT_EQ(Position.PieceOn(SquareOf(4, 6)).PieceType, Pawn);
  EXPECT_EQ(platform.PromotionQuestions, 2);
}

TEST_F(GameFlowTest, StepBackAtTheStartChangesOnlyTheMessage) {
  ClockSide = White;
  // A value other than zero, so that a reset of the clock would show.
  WhiteMoveClock = 7;
  StepBack();
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(ClockSide, White);
  EXPECT_EQ(WhiteMoveClock, 7);
  EXPECT_EQ(InfoMemo, "Taking back");
  EXPECT_EQ(InfoMemoFontSize, 8);
}

TEST_F(GameFlowTest, StepBackAndForwardSwitchTheClock) {
  Play({"e2e4", "e7e5", "g1f3"});
  EXPECT_EQ(ClockSide, Black);
  StepBack();
  EXPECT_EQ(ClockSide, White);
  // The move list is rebuilt up to the current ply, so the third move disappears from it.
  EXPECT_EQ(GameMemo, "1.e4 e5 ");
  StepForward();
  EXPECT_EQ(Ply, 3);
  EXPECT_EQ(ClockSide, Black);
  EXPECT_EQ(InfoMemo, "Replaying");
  // At the end of the record: no ply, no clock change.
  StepForward();
  EXPECT_EQ(Ply, 3);
  EXPECT_EQ(ClockSide, Black);
}

TEST_F(GameFlowTest, UndoAllThenRedoAllRestoresTheFinalPosition) {
  Play({"e2e4", "e7e5", "g1f3"});
  const TPosition final = Position;
  WhiteMoveClock = 3;
  BlackMoveClock = 4;
  StepBackAll();
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(ClockSide, White);
  EXPECT_EQ(InfoMemo, "Go to start");
  EXPECT_EQ(GameMemo, "");
  StepForwardAll();
  EXPECT_EQ(Ply, 3);
  // The comparison is byte by byte, so the replay must restore the whole position record and not
  // just the pieces on the board.
  EXPECT_EQ(0, std::memcmp(&Position, &final, sizeof final));
  EXPECT_EQ(ClockSide, Black);
  EXPECT_EQ(InfoMemo, "Go to end");
  EXPECT_EQ(GameMemo, "1.e4 e5 2.Nf3 ");
  // The move clocks are not touched by the two jumps.
  EXPECT_EQ(WhiteMoveClock, 3);
  EXPECT_EQ(BlackMoveClock, 4);
}

TEST_F(GameFlowTest, NewMoveAfterTwoUndosDiscardsThem) {
  Play({"e2e4", "e7e5", "g1f3"});
  StepBack();
  StepBack();
  // RedoLimit is a ply number, not a count of undone moves: it stays 3 while Ply is 1. The new
  // move at ply 2 lowers it to 2, which leaves nothing to redo.
  EXPECT_EQ(RedoLimit, 3);
  Play({"d7d5"});
  EXPECT_EQ(RedoLimit, 2);
  StepForward();
  EXPECT_EQ(Ply, 2);
  EXPECT_EQ(MoveToText(MoveHistory[2]), "d7d5");
}

TEST_F(GameFlowTest, SearchWithoutAMoveKeepsTheRedoLine) {
  // A search on the console, and an engine turn that finds no move to play (depth 0 leaves the
  // empty move): neither may leave its lines in the slots that redo brings back.
  const std::function<void()> searches[] = {
      [] { Searcher->Think(4); },
      [] {
        ExecuteCommand("sd 0");
        // Depth 0 sets no best move, so one left by the earlier search would still be here for
        // EngineGo to play.
        RootBestMove = TMove();
        EngineGo();
      },
  };
  for (const auto& search : searches) {
    SetStartPosition();
    RedoLimit = 0;
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    const TPosition final = Position;
    StepBack();
    StepBack();
    StepBack();
    // At ply 1 the undone moves occupy plies 2 to 4, the same slots a search from this position
    // would use for its own lines.
    search();
    ASSERT_EQ(Ply, 1);
    StepForwardAll();
    EXPECT_EQ(Ply, 4);
    EXPECT_EQ(0, std::memcmp(&Position, &final, sizeof final));
    EXPECT_EQ(GameMemo, "1.e4 e5 2.Nf3 Nc6 ");
  }
}

TEST_F(GameFlowTest, RefusedMoveTextKeepsTheRedoLine) {
  Play({"e2e4", "f7f6", "d1h5", "g7g6", "h5g6"});
  StepBack();
  StepBack();
  ASSERT_EQ(Ply, 3);
  // Black is in check: a7a6 is generated but illegal, and its test must not overwrite ply 4.
  ExecuteCommand("a7a6");
  EXPECT_EQ(Ply, 3);
  StepForward();
  EXPECT_EQ(MoveToText(MoveHistory[4]), "g7g6");
  // These squares are g6 and g7: the redo really moved the pawn, and the history text alone would
  // not prove that.
  EXPECT_EQ(Position.PieceOn(SquareOf(6, 5)).PieceType, Pawn);
  EXPECT_EQ(Position.PieceOn(SquareOf(6, 6)).PieceType, NoPiece);
}

TEST_F(GameFlowTest, NewGameKeepsTimeControlRedoLimitAndBookCount) {
  ExecuteCommand("level 0 7 3");
  TimeControl.TimeLeft = 123;
  OutOfBookCount = 4;
  Play({"e2e4", "e7e5"});
  // After two plies it would be White's clock anyway; Black is set by hand so that the reset
  // shows.
  ClockSide = Black;
  WhiteGameClock = 50;
  NewGame();
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(TimeControl.Mode, GameTime);
  EXPECT_EQ(TimeControl.TimeLeft, 123);
  EXPECT_EQ(TimeControl.Increment, 3);
  EXPECT_EQ(OutOfBookCount, 4);
  // The limit outlives the reset of Ply to 0, which is what lets StepForward replay the old game
  // below.
  EXPECT_EQ(RedoLimit, 2);
  EXPECT_TRUE(StopFlag);
  EXPECT_EQ(GameMemo, "1.e4 e5");
  EXPECT_EQ(ClockSide, White);
  EXPECT_EQ(WhiteGameClock, 0);
  // The previous game's moves can be replayed until the first move of the new one.
  StepForward();
  EXPECT_EQ(Ply, 1);
}

TEST_F(GameFlowTest, AGameFromAFenCannotBeRedoneAfterANewGame) {
  // Its moves replayed from the start position would put the castling king and rook on the
  // bishop and knight.
  ASSERT_EQ(SetPositionFromFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1"), "");
  Play({"e1g1"});
  NewGame();
  // Contrast with the test above, where a game from the initial position keeps its limit.
  EXPECT_EQ(RedoLimit, 0);
  StepForwardAll();
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(CheckPosition(), "");
  EXPECT_EQ(Position.PieceOn(SquareOf(5, 0)).PieceType, Bishop);
}

TEST_F(GameFlowTest, BooksAreAskedOnlyWhileOutOfBookCountIsAtMostFive) {
  SetStartPosition();
  ASSERT_EQ(Book->AddMove(GuideBook, PositionToText(), "b1a3"), "");
  OutOfBookCount = 5;
  // With the count at 5 the book still supplies the move and the count stays as it is. At 6 the
  // book is passed over, the engine searches and the count rises to 7.
  EngineGo();
  EXPECT_EQ(MoveToText(MoveHistory[1]), "b1a3");
  EXPECT_EQ(OutOfBookCount, 5);

  ExecuteCommand("new");
  OutOfBookCount = 6;
  EngineGo();
  // This relies on the shallow search not choosing b1a3 by itself.
  EXPECT_NE(MoveToText(MoveHistory[1]), "b1a3");
  EXPECT_EQ(OutOfBookCount, 7);
}

TEST_F(GameFlowTest, SearchedTurnsCountAndTheCountSurvivesNewGames) {
  // SetUp emptied both books, so each turn has to search and adds one. The engine plays both
  // colours here.
  for (int turn = 1; turn <= 3; ++turn) EngineGo();
  EXPECT_EQ(OutOfBookCount, 3);
  ExecuteCommand("new");
  EXPECT_EQ(OutOfBookCount, 3);
}

TEST_F(GameFlowTest, FeedFromBoardAddsTheUsersMoveToTheEditorsBook) {
  StopFlag = true;
  FeedFromBoardBook = MainBook;
  // Taken before the move, because the book files a move under the position it is played from.
  const std::string start = PositionToText();
  EXPECT_TRUE(UserMove("g1f3"));
  ASSERT_EQ(Book->ListMoves(MainBook, start).size(), 1u);
  const TBookRecord entry = Book->ListMoves(MainBook, start)[0];
  EXPECT_EQ(std::string(entry.Move, entry.MoveLength), "g1f3");
  // A refused move must not reach the book, so the count below stays at 1.
  EXPECT_FALSE(UserMove("g1g3"));
  EXPECT_EQ(Book->Count(MainBook), 1);
}

TEST_F(GameFlowTest, GameMovesStopBeforeTheStacksRunOut) {
  Notation = NotationSan;
  // Indexing by Ply % 4 gives the right next move even after a refusal or a step back. The endless
  // repetition brings draws, but they do not stop play.
  const std::string shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  while (Ply < MaxGamePly()) Play({shuffle[Ply % 4]});
  // Above the last game ply there must be room for more than twice the deepest search.
  EXPECT_LT(MaxGamePly() + 2 * MaxSearchDepth, MaxPly);

  ExecuteCommand(shuffle[Ply % 4]);
  EXPECT_EQ(Ply, MaxGamePly());
  EXPECT_EQ(InfoMemo, "Game too long:\r\nno room for more moves");
  // The limit holds for each way of making a move: command text, UserMove and an engine turn.
  EXPECT_FALSE(UserMove(shuffle[Ply % 4]));
  EngineGo();
  EXPECT_EQ(Ply, MaxGamePly());
  EXPECT_FALSE(Thinking);
  // Stepping back makes room again.
  StepBack();
  Play({shuffle[Ply % 4]});
}

TEST_F(GameFlowTest, AssignSideWeightsFollowsTheSideToMove) {
  // Two different values, so that a swap of the sides would show. After e2e4 Black is to move and
  // becomes the program's side, so it gets 210 and White gets 190.
  AGGRESSION = 210;
  CAUTION = 190;
  Play({"e2e4"});
  AssignSideWeights();
  EXPECT_EQ(ProgramColour, Black);
  EXPECT_EQ(BlackAttackWeight, 210);
  EXPECT_EQ(WhiteAttackWeight, 190);
  // The weights are global and would carry over into later tests. The checks above are EXPECTs,
  // which do not leave the test early, so this line is reached even when one fails.
  RestorePersonalityDefaults();
}

}  // namespace
}  // namespace morvanth
