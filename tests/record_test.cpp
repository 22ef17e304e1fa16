/*
 * Checks the game record shown in the pane, GameMemo, and the functions that build its text. Play,
 * StepBack and RefreshRecordPane change the pane in different ways, so the same moves can give
 * texts that differ in trailing spaces.
 */
#include "game/record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game_fixture.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

using RecordTest = GameTest;

// A move is appended without a space after it, while a full refresh ends every move with one. That
// is why only the last expectation has a trailing space.
TEST_F(RecordTest, PgnPaneIsRebuiltBeforeEachMove) {
  Play({"e2e4"});
  EXPECT_EQ(GameMemo, "1.e4");
  Play({"e7e5"});
  EXPECT_EQ(GameMemo, "1.e4 e5");
  Play({"g1f3"});
  EXPECT_EQ(GameMemo, "1.e4 e5 2.Nf3");
  RefreshRecordPane();
  EXPECT_EQ(GameMemo, "1.e4 e5 2.Nf3 ");
}

TEST_F(RecordTest, SanPaneGrowsAfterEachMove) {
  // Despite its name, this setting shows coordinate moves: a space before each one and a line
  // break after Black's. Here a refresh gives exactly the text built move by move.
  Notation = NotationSan;
  Play({"e2e4"});
  EXPECT_EQ(GameMemo, " e2e4");
  Play({"e7e5"});
  EXPECT_EQ(GameMemo, " e2e4 e7e5\r\n");
  Play({"g1f3"});
  EXPECT_EQ(GameMemo, " e2e4 e7e5\r\n g1f3");
  RefreshRecordPane();
  EXPECT_EQ(GameMemo, CoordRecordText());
  EXPECT_EQ(CoordRecordText(), " e2e4 e7e5\r\n g1f3");
}

// This notation differs from MoveToSan: castling is written with zeros, a promotion is plain "e8",
// and a check gets no sign, as in Qxd8.
TEST_F(RecordTest, MoveToAlgebraic) {
  struct Case {
    const char* fen;
    const char* move;
    const char* text;
  } cases[] = {
      // Two knights on the b-file reach d2: the rank tells them apart.
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "b1d2", "N1d2"},
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "b3d2", "N3d2"},
      // Knights on different files: the file letter.
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "f1d2", "Nfd2"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "0-0"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "0-0-0"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", "e8"},
      {"3rk3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d8", "Qxd8"},
      // A pinned rival still counts: the generated moves decide, not the legal ones.
      {"4r1k1/8/8/8/4N3/8/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    TMove move;
    TextToMove(c.move, move);
    ASSERT_FALSE(move.IsEmpty()) << c.fen << " " << c.move;
    EXPECT_EQ(MoveToAlgebraic(move), c.text) << c.fen << " " << c.move;
  }
}

TEST_F(RecordTest, FullRecordTextLeavesTheGameAsItWas) {
  EXPECT_EQ(FullRecordText(), "");
  EXPECT_EQ(Ply, 0);
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
  const TPosition position = Position;
  // Slot 5 belongs to the last move played. Comparing it, Position and MoveHistory[5] afterwards
  // catches a text builder that walks through the game and fails to restore it.
  const TPosition top = PositionStack[5];
  EXPECT_EQ(FullRecordText(), "1.e4 e5 2.Nf3 Nc6 3.Bb5 ");
  EXPECT_EQ(Ply, 5);
  EXPECT_EQ(0, std::memcmp(&Position, &position, sizeof position));
  EXPECT_EQ(0, std::memcmp(&PositionStack[5], &top, sizeof top));
  EXPECT_EQ(MoveToText(MoveHistory[5]), "f1b5");
}

// Two steps back from three half-moves leave Ply at 1. The undone moves must not appear in either
// notation.
TEST_F(RecordTest, RefreshAfterTwoUndosShowsTheGameUpToThePly) {
  Play({"e2e4", "e7e5", "g1f3"});
  StepBack();
  StepBack();
  EXPECT_EQ(GameMemo, "1.e4 ");
  Notation = NotationSan;
  RefreshRecordPane();
  EXPECT_EQ(GameMemo, " e2e4");
}

}  // namespace
}  // namespace morvanth
