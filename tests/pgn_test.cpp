/*
 * Checks the two texts a finished or running game is exported as: the notation of a single move
 * and the whole PGN. Positions come from a FEN or from played moves, both of which write to the
 * shared game state (Ply, PositionStack, the name and date globals) that GamePgn then reads.
 * Several cases also assert that producing the text leaves that state where it was.
 */
#include "game/pgn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

#include "game_fixture.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

using PgnTest = GameTest;

TEST_F(PgnTest, MoveToSan) {
  struct Case {
    const char* fen;
    const char* move;
    const char* san;
  } cases[] = {
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "b1d2", "N1d2"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
      // Queens on a1, a3 and c1 all reach b2: file and rank are both needed for a1.
      {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2"},
      // A pinned rival is no rival.
      {"4r1k1/8/8/8/4N3/8/8/1N2K3 w - - 0 1", "b1d2", "Nd2"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", "e8=Q+"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O"},
      {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", "e8c8", "O-O-O+"},
      {"6k1/5ppp/8/8/8/8/8/3RK3 w - - 0 1", "d1d8", "Rd8#"},
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    // Without a promotion letter, e7e8 becomes a queen. The suffix + or # depends on the position
    // after the move, so Ply must still be 0 once the text is made.
    TMove move;
    TextToMove(c.move, move);
    ASSERT_FALSE(move.IsEmpty()) << c.move;
    EXPECT_EQ(MoveToSan(move), c.san) << c.fen << " " << c.move;
    EXPECT_EQ(Ply, 0);
  }
}

TEST_F(PgnTest, GameWithTagsMovesAndResult) {
  Play({"f2f3", "e7e5", "g2g4", "d8h4"});
  // With the program as Black, its own name goes into the Black tag and PlayerName into White,
  // with inner quotes escaped by a backslash.
  ProgramColour = Black;
  PlayerName = "Ann \"the\" Player";
  GameDate = "2026.12.15";
  EXPECT_EQ(GamePgn(),
            "[Event \"Morvanth game\"]\n[Site \"?\"]\n[Date \"2026.12.15\"]\n[Round \"-\"]\n"
            "[White \"Ann \\\"the\\\" Player\"]\n[Black \"Morvanth 1.03\"]\n[Result \"0-1\"]\n\n"
            "1. f3 e5 2. g4 Qh4# 0-1\n");
  PlayerName = "Player";
  EXPECT_EQ(Ply, 4);
}

// A new game carries the local date it started on, as YYYY.MM.DD.
TEST_F(PgnTest, NewGameStampsTodaysDate) {
  // tm_mon counts from 0, so a value below 9 means January to September and needs the leading
  // zero; tm_mday counts from 1, hence the different bound.
  auto today = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "." + (local.tm_mon < 9 ? "0" : "") +
           std::to_string(local.tm_mon + 1) + "." + (local.tm_mday < 10 ? "0" : "") + std::to_string(local.tm_mday);
  };
  // A stale date makes the test fail unless the command really stamps a new one.
  GameDate = "1999.01.01";
  const std::string before = today();
  ExecuteCommand("new");
  const std::string after = today();
  EXPECT_TRUE(GameDate == before || GameDate == after) << GameDate;  // midnight may pass meanwhile
  EXPECT_NE(GamePgn().find("[Date \"" + GameDate + "\"]"), std::string::npos);
}

// Black moves first at move 40, so the numbering opens with "40..." and White's reply is 41. King
// and knight against king cannot be won, which gives the draw.
TEST_F(PgnTest, GameFromASetUpPositionAndItsPromotion) {
  SetFen("7k/4P3/8/8/8/8/8/4K3 b - - 0 40");
  Play({"h8g7", "e7e8n"});
  const std::string pgn = GamePgn();
  EXPECT_NE(pgn.find("[SetUp \"1\"]\n[FEN \"7k/4P3/8/8/8/8/8/4K3 b - - 0 40\"]\n"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("\n40... Kg7 41. e8=N+ 1/2-1/2\n"), std::string::npos) << pgn;
}

TEST_F(PgnTest, LongGamesWrapAndKeepTheRedoLine) {
  const std::vector<std::string> shuffle = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int round = 0; round < 4; ++round) Play(shuffle);
  StepBack();
  // Sixteen half-moves less one step back leave Ply at 15, so slot 16 holds only the redo
  // position. Writing the PGN must not overwrite it, or StepForward would restore something else.
  const TPosition redo = PositionStack[16];
  const std::string pgn = GamePgn();
  size_t start = 0;
  while (start < pgn.size()) {
    size_t end = pgn.find('\n', start);
    EXPECT_LT(end - start, 80u);
    start = end + 1;
  }
  EXPECT_EQ(0, std::memcmp(&PositionStack[16], &redo, sizeof redo));
  StepForward();
  EXPECT_EQ(Ply, 16);
}

}  // namespace
}  // namespace morvanth
