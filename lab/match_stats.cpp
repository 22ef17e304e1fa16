#include "lab/match_stats.h"

#include <cmath>
#include <limits>

namespace morvanth {

namespace {

// The two-sided 95 % quantile of the normal distribution.
constexpr double Normal95 = 1.959963984540054;

double EloOfScore(double score) {
  if (score <= 0) return -std::numeric_limits<double>::infinity();
  if (score >= 1) return std::numeric_limits<double>::infinity();
  // Written so that an even score is +0, which prints as "0.0" rather than "-0.0".
  return 400.0 * std::log10(score / (1.0 - score));
}

double MeanScore(const TScore& s) { return (s.Wins + 0.5 * s.Draws) / s.Games(); }

// The variance of one game's result around the mean score.
double ResultVariance(const TScore& s, double mean) {
  const double n = s.Games();
  return (s.Wins * (1 - mean) * (1 - mean) + s.Draws * (0.5 - mean) * (0.5 - mean) + s.Losses * mean * mean) / n;
}

}  // namespace

double ExpectedScore(double elo) { return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0)); }

TEloEstimate EstimateElo(const TScore& score) {
  if (score.Games() == 0) return {};
  const double mean = MeanScore(score);
  const double deviation = std::sqrt(ResultVariance(score, mean) / score.Games());
  const double low = EloOfScore(mean - Normal95 * deviation), high = EloOfScore(mean + Normal95 * deviation);
  if (!std::isfinite(low) || !std::isfinite(high)) return {EloOfScore(mean), std::numeric_limits<double>::infinity()};
  return {EloOfScore(mean), (high - low) / 2};
}

double LikelihoodOfSuperiority(const TScore& score) {
  const int decisive = score.Wins + score.Losses;
  if (decisive == 0) return 0.5;
  return 0.5 * (1 + std::erf((score.Wins - score.Losses) / std::sqrt(2.0 * decisive)));
}

double TSprt::LowerBound() const { return std::log(Beta / (1 - Alpha)); }

double TSprt::UpperBound() const { return std::log((1 - Beta) / Alpha); }

double TSprt::LogLikelihoodRatio(const TScore& score) const {
  if (score.Games() == 0) return 0;
  const double mean = MeanScore(score);
  // An outcome not seen yet counts as half a game for the spread only, so that a run of wins
  // alone has a finite variance (it would have none and the test could never decide).
  auto seen = [](int count) { return count > 0 ? count : 0.5; };
  const double w = seen(score.Wins), d = seen(score.Draws), l = seen(score.Losses);
  const double variance =
      (w * (1 - mean) * (1 - mean) + d * (0.5 - mean) * (0.5 - mean) + l * mean * mean) / (w + d + l);
  const double s0 = ExpectedScore(Elo0), s1 = ExpectedScore(Elo1);
  return score.Games() * (s1 - s0) * (2 * mean - s0 - s1) / (2 * variance);
}

TSprtVerdict Verdict(const TSprt& sprt, double llr) {
  if (llr >= sprt.UpperBound()) return TSprtVerdict::AcceptH1;
  if (llr <= sprt.LowerBound()) return TSprtVerdict::AcceptH0;
  return TSprtVerdict::Continue;
}

std::string VerdictText(TSprtVerdict verdict) {
  switch (verdict) {
    case TSprtVerdict::AcceptH0: return "H0 accepted";
    case TSprtVerdict::AcceptH1: return "H1 accepted";
    case TSprtVerdict::Continue: break;
  }
  return "no verdict yet";
}

}  // namespace morvanth
