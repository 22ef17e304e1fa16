// The match statistics: Elo and its margin, LOS, and the sequential test's bounds and ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "lab/match_stats.h"

namespace morvanth {
namespace {

TEST(MatchStatsTest, EloOfKnownScores) {
  EXPECT_NEAR(EstimateElo({30, 40, 30}).Elo, 0.0, 1e-9);
  // An even score is shown as "Elo 0.0", never "-0.0".
  EXPECT_FALSE(std::signbit(EstimateElo({1, 0, 1}).Elo));
  // A 75 % score is 400 log10(3) Elo; 64 % about 100 Elo.
  EXPECT_NEAR(EstimateElo({75, 0, 25}).Elo, 190.85, 0.01);
  EXPECT_NEAR(EstimateElo({50, 28, 22}).Elo, 100.0, 0.1);
  EXPECT_NEAR(EstimateElo({25, 0, 75}).Elo, -190.85, 0.01);
  EXPECT_TRUE(std::isinf(EstimateElo({3, 0, 0}).Margin));
}

TEST(MatchStatsTest, TheMarginShrinksWithTheRootOfTheGames) {
  const double small = EstimateElo({40, 20, 40}).Margin, large = EstimateElo({400, 200, 400}).Margin;
  EXPECT_NEAR(small / large, std::sqrt(10.0), 0.05);
  // 100 games at 50 % with no draws: the score's deviation is 0.05, the margin about 70 Elo.
  EXPECT_NEAR(EstimateElo({50, 0, 50}).Margin, 68.9, 0.5);
}

TEST(MatchStatsTest, LikelihoodOfSuperiority) {
  EXPECT_DOUBLE_EQ(LikelihoodOfSuperiority({10, 80, 10}), 0.5);
  EXPECT_DOUBLE_EQ(LikelihoodOfSuperiority({0, 5, 0}), 0.5);
  // 60 wins against 40 losses: W - L is twice its deviation sqrt(W + L) from 0, LOS 97.7 %.
  EXPECT_NEAR(LikelihoodOfSuperiority({60, 30, 40}), 0.97725, 0.00005);
  EXPECT_NEAR(LikelihoodOfSuperiority({40, 30, 60}), 0.02275, 0.00005);
}

TEST(SprtTest, BoundsOfTheErrorRates) {
  const TSprt equal{0, 5, 0.05, 0.05};
  EXPECT_NEAR(equal.LowerBound(), -2.944, 0.001);
  EXPECT_NEAR(equal.UpperBound(), 2.944, 0.001);
  const TSprt uneven{0, 5, 0.05, 0.10};
  EXPECT_NEAR(uneven.LowerBound(), -2.251, 0.001);
  EXPECT_NEAR(uneven.UpperBound(), 2.890, 0.001);
}

// The log-likelihood ratio of the results under the trinomial model, each hypothesis taking the
// outcome probabilities of the greatest likelihood whose expected score is its own: the exact
// generalised ratio that the test approximates.
double ExactLogLikelihoodRatio(const TScore& s, double score0, double score1) {
  auto best = [&](double score) {
    // w + d / 2 = score; the draw share is free: search it on a fine grid.
    double most = -1e300;
    const double limit = 2 * std::min(score, 1 - score);
    for (int i = 1; i < 100000; ++i) {
      const double d = limit * i / 100000, w = score - d / 2, l = 1 - score - d / 2;
      most = std::max(most, s.Wins * std::log(w) + s.Draws * std::log(d) + s.Losses * std::log(l));
    }
    return most;
  };
  return best(score1) - best(score0);
}

TEST(SprtTest, TheRatioFollowsTheExactTrinomialRatio) {
  const TSprt sprt{0, 5, 0.05, 0.05};
  const double s0 = ExpectedScore(0), s1 = ExpectedScore(5);
  for (const TScore score : {TScore{1100, 1800, 1000}, TScore{1000, 1800, 1100}, TScore{300, 300, 300},
                             TScore{520, 1000, 480}, TScore{2600, 5000, 2400}}) {
    const double exact = ExactLogLikelihoodRatio(score, s0, s1);
    EXPECT_NEAR(sprt.LogLikelihoodRatio(score), exact, 0.02 * std::abs(exact) + 0.01)
        << score.Wins << " " << score.Draws << " " << score.Losses;
  }
}

TEST(SprtTest, VerdictsAtTheBounds) {
  const TSprt sprt{0, 5, 0.05, 0.05};
  EXPECT_EQ(Verdict(sprt, 3.0), TSprtVerdict::AcceptH1);
  EXPECT_EQ(Verdict(sprt, -3.0), TSprtVerdict::AcceptH0);
  EXPECT_EQ(Verdict(sprt, 0.5), TSprtVerdict::Continue);
  // Many more wins than losses cross the upper bound, equal results the lower one in time.
  EXPECT_EQ(Verdict(sprt, sprt.LogLikelihoodRatio({2600, 5000, 2400})), TSprtVerdict::AcceptH1);
  EXPECT_EQ(Verdict(sprt, sprt.LogLikelihoodRatio({4000, 8000, 4000})), TSprtVerdict::AcceptH0);
  EXPECT_EQ(Verdict(sprt, sprt.LogLikelihoodRatio({10, 20, 10})), TSprtVerdict::Continue);
}

}  // namespace
}  // namespace morvanth
