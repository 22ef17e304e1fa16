// Match openings from PGN and EPD texts.
#include <gtest/gtest.h>

#include "lab/openings.h"
#include "test_support.h"

namespace morvanth {
namespace {

// Feeds short PGN and EPD texts to ReadOpeningsText, whose bool argument selects EPD, and checks
// both the openings it fills in and the text it returns. An empty return means success; otherwise
// it is the fault, placed by game number for PGN and by line number for EPD. An accepted opening
// holds a FEN and its moves in coordinate form. ReadOpenings takes a path instead and names it
// when the file cannot be opened.
class OpeningsTest : public EngineTest {};

TEST_F(OpeningsTest, PgnGamesGiveTheirStartAndMovesAsProtocolText) {
  std::vector<TOpening> openings;
  ASSERT_EQ(ReadOpeningsText("[Event \"a\"]\n\n1. e4 e5 2. Nf3 {main} (2. f4) Nc6 *\n\n"
                             "[FEN \"4k3/P7/8/8/8/8/8/4K3 w - - 0 1\"]\n[SetUp \"1\"]\n\n1. a8=N *\n",
                             false, openings),
            "");
  ASSERT_EQ(openings.size(), 2u);
  // An empty Fen stands for a game without a FEN tag.
  EXPECT_EQ(openings[0].Fen, "");
  // The comment and the variation 2. f4 leave no trace, so Nc6 still answers Nf3.
  EXPECT_EQ(openings[0].Moves, (std::vector<std::string>{"e2e4", "e7e5", "g1f3", "b8c6"}));
  EXPECT_EQ(openings[1].Fen, "4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(openings[1].Moves, (std::vector<std::string>{"a7a8n"}));
}

TEST_F(OpeningsTest, EpdLinesGiveTheirPositionWithOrWithoutCounters) {
  std::vector<TOpening> openings;
  ASSERT_EQ(ReadOpeningsText("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 bm e5; id \"x\";\n\n"
                             "# a comment\n4k3/8/8/8/8/8/8/4K2R w K - 3 40\n",
                             true, openings),
            "");
  ASSERT_EQ(openings.size(), 2u);
  // The missing counters become 0 1 and the operations bm and id are dropped.
  EXPECT_EQ(openings[0].Fen, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  EXPECT_EQ(openings[1].Fen, "4k3/8/8/8/8/8/8/4K2R w K - 3 40");
  EXPECT_TRUE(openings[1].Moves.empty());
}

TEST_F(OpeningsTest, AnOpeningThatCannotBePlayedIsRefusedByItsPlace) {
  const struct {
    const char* Text;
    bool Epd;
    const char* Fault;
  } cases[] = {
      {"1. e4 e5 *\n\n1. e4 e5 2. Ke3 Nc6 *\n", false, "game 2 has a move that cannot be played"},
      {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*\n", false, "game 1 has no valid FEN tag"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1\nnot a position\n", true, "line 2 is no position"},
      {"\n\n", true, "no opening in it"},
  };
  for (const auto& c : cases) {
    std::vector<TOpening> openings;
    EXPECT_EQ(ReadOpeningsText(c.Text, c.Epd, openings), c.Fault) << c.Text;
  }
}

TEST_F(OpeningsTest, AMissingFileIsNamed) {
  std::vector<TOpening> openings;
  EXPECT_EQ(ReadOpenings("/nonexistent/openings.pgn", openings),
            "cannot open the openings file /nonexistent/openings.pgn");
}

}  // namespace
}  // namespace morvanth
