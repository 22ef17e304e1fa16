// Positions whose best move a chess player knows: mates, a stalemate that saves a lost game, and
// tactics that win material. The search must find the move at a modest depth, with the score the
// position deserves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "position/history.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/search.h"
#include "search/time_record.h"
#include "search/transtable.h"
#include "test_support.h"

namespace morvanth {
namespace {

enum class TOutcome { Mate, Draw, WinsMaterial };

struct TPositionCase {
  const char* Name;
  const char* Fen;
  int Depth;
  std::vector<std::string> BestMoves;  // any of these
  TOutcome Outcome;
};

// A score this high is at least a piece up.
constexpr int PieceUp = 250;

const TPositionCase PositionCases[] = {
    {"back-rank mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, {"a1a8"}, TOutcome::Mate},
    {"back-rank mate by Black", "1r4k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 3, {"b8b1"}, TOutcome::Mate},
    {"scholar's mate",
     "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
     3,
     {"h5f7"},
     TOutcome::Mate},
    {"smothered mate", "6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1", 3, {"g5f7"}, TOutcome::Mate},
    {"rook mate with the king's help", "k7/8/1K6/8/8/8/8/7R w - - 0 1", 3, {"h1h8"}, TOutcome::Mate},
    {"queen sacrifice to stalemate", "k7/2Q5/1K6/3q4/8/8/8/8 b - - 0 1", 5, {"d5b5"}, TOutcome::Draw},
    {"rook ladder, mate in two", "6k1/8/8/8/8/8/R7/1R4K1 w - - 0 1", 4, {"b1b7", "a2a7"}, TOutcome::Mate},
    // With pawns left: a knight alone against a king is a draw, which the search knows.
    {"knight fork of king and rook", "r3k3/7p/8/3N4/8/8/7P/4K3 w - - 0 1", 5, {"d5c7"}, TOutcome::WinsMaterial},
    {"skewer of king and queen", "7q/8/8/7k/8/8/4K3/R7 w - - 0 1", 5, {"a1h1"}, TOutcome::WinsMaterial},
};

class SearchPositionsTest : public EngineTest, public ::testing::WithParamInterface<TPositionCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ClearTransTable();
    History->Clear();
    *Searcher = TSearch();
    TimeControl = TTimeControl();
  }
};

TEST_P(SearchPositionsTest, FindsTheBestMove) {
  const TPositionCase& c = GetParam();
  SetFen(c.Fen);
  SetFixedDepth(c.Depth);
  const int score = Searcher->Think(c.Depth);
  const std::string move = MoveToText(RootBestMove);
  EXPECT_NE(std::find(c.BestMoves.begin(), c.BestMoves.end(), move), c.BestMoves.end()) << move;
  switch (c.Outcome) {
    case TOutcome::Mate: EXPECT_GT(score, MateThreshold); break;
    case TOutcome::Draw: EXPECT_EQ(score, 0); break;
    case TOutcome::WinsMaterial: EXPECT_GE(score, PieceUp); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, SearchPositionsTest, ::testing::ValuesIn(PositionCases),
                         [](const ::testing::TestParamInfo<TPositionCase>& info) {
                           std::string name;
                           for (const char* p = info.param.Name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
}  // namespace morvanth
