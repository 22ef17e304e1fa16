// Settings files are edited by hand, so every number in them may be anything a 32-bit number
// holds. Whatever they say, a search must end with a legal move and a score it can report.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "eval/eval.h"
#include "eval/parameters.h"
#include "eval/weights.h"
#include "game/engine.h"
#include "game/timecontrol.h"
#include "position/fen.h"
#include "position/makemove.h"
#include "search/search.h"
#include "search/search_params.h"
#include "search/transtable.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace morvanth {
namespace {

// Every evaluation parameter at one value (switches on), as lines of a settings file.
std::vector<std::string> EveryEvalParameterAt(int32_t value) {
  std::vector<std::string> lines;
  for (const TEvalParameter& p : EvalParameters()) {
    if (p.Key) lines.push_back(std::string(p.Key) + (p.IsSwitch() ? " ON" : " " + std::to_string(value)));
  }
  return lines;
}

// Every number of the search table at one value (margins switched on with it).
std::vector<std::string> EverySearchNumberAt(int32_t value) {
  std::vector<std::string> lines;
  for (int i = 0; i < SearchParamCount; ++i) {
    const TSearchParam& p = SearchParams[i];
    if (p.Kind == TSearchParamKind::Number || p.Kind == TSearchParamKind::MarginSwitch)
      lines.push_back(std::string(p.Key) + " " + std::to_string(value));
  }
  return lines;
}

struct TSettingsCase {
  const char* Label;
  std::vector<std::string> Lines;
};

// Positions without a mate in reach: an opening, a pawn ending, a back rank to defend, and a
// side a queen down (to move, and not to move).
constexpr const char* Positions[] = {
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "8/5k2/3p4/1p1P4/1P3K2/8/8/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/q4PPP/3R2K1 b - - 0 1",
    "4k3/q7/8/8/8/8/8/4K3 w - - 0 1",
    "4k3/q7/8/8/8/8/8/4K3 b - - 0 1",
};

class ExtremeSettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TimeControl = TTimeControl();
    EXPECT_EQ(SdCommand("sd 5"), "");
  }

  // Fresh singletons and tables, then the lines of the case.
  static void Apply(const TSettingsCase& c) {
    FreeSingletons();
    CreateSingletons();
    RestorePersonalityDefaults();
    ClearTransTable();
    for (const std::string& line : c.Lines) ApplySettingsLine(line);
  }

  // Searches each position to the fixed depth; returns the scores.
  std::vector<int> ExpectMovesAndReportableScores(const TSettingsCase& c) {
    std::vector<int> scores;
    for (const char* fen : Positions) {
      SetFen(fen);
      RootBestMove = TMove();
      const int score = Searcher->Think(TimeControl.DepthLimit);
      EXPECT_TRUE(TSearch::IsReportableScore(score)) << c.Label << ", " << fen << ": " << score;
      EXPECT_FALSE(RootBestMove.IsEmpty()) << c.Label << ", " << fen;
      if (!RootBestMove.IsEmpty()) {
        EXPECT_TRUE(IsLegalMove(RootBestMove)) << c.Label << ", " << fen;
      }
      scores.push_back(score);
    }
    return scores;
  }
};

TEST_F(ExtremeSettingsTest, ExtremeSearchNumbersGiveNoFalseMates) {
  const TSettingsCase cases[] = {
      {"search numbers at the top", EverySearchNumberAt(INT32_MAX)},
      {"search numbers at the bottom", EverySearchNumberAt(INT32_MIN)},
      {"search numbers at zero", EverySearchNumberAt(0)},
      {"single lines", {"FUT_1 2000000000", "FUT_2 -2000000000", "RAZOR 2147483647", "ASPIRATION_WINDOW -2000000000"}},
  };
  for (const TSettingsCase& c : cases) {
    Apply(c);
    for (int score : ExpectMovesAndReportableScores(c)) EXPECT_FALSE(TSearch::IsMateScore(score)) << c.Label;
  }
}

TEST_F(ExtremeSettingsTest, ExtremeEvaluationParametersStillChooseAMove) {
  const TSettingsCase cases[] = {
      {"evaluation at the top", EveryEvalParameterAt(INT32_MAX)},
      {"evaluation at the bottom", EveryEvalParameterAt(INT32_MIN)},
      {"huge piece values", {"Q_VALUE 100000", "R_VALUE 100000", "P_VALUE_N 100000", "P_RUNNING 100000"}},
  };
  for (const TSettingsCase& c : cases) {
    Apply(c);
    ExpectMovesAndReportableScores(c);
    // Whatever the parameters, a cached score is the fresh one.
    for (const char* fen : Positions) {
      SetFen(fen);
      const int32_t fresh = Eval->Evaluate(false);
      EXPECT_LE(std::abs(fresh), MaxStaticScore) << c.Label << ", " << fen;
      EXPECT_EQ(Eval->Evaluate(true), fresh) << c.Label << ", " << fen;
    }
  }
}

}  // namespace
}  // namespace morvanth
