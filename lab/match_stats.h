#pragma once

#include <string>

namespace morvanth {

// Wins, draws and losses of a match's first side.
struct TScore {
  int Wins = 0;
  int Draws = 0;
  int Losses = 0;
  int Games() const { return Wins + Draws + Losses; }
};

// The Elo difference that the score shows, with the half width of its 95 % confidence interval
// (from the variance of the game results); both 0 before a game, the difference infinite when
// every game was won or lost.
struct TEloEstimate {
  double Elo = 0;
  double Margin = 0;
};
TEloEstimate EstimateElo(const TScore& score);

// The likelihood of superiority: the chance that the first side is the stronger one, from its
// wins and losses alone (draws carry no information on it).
double LikelihoodOfSuperiority(const TScore& score);

// A sequential probability ratio test between the hypotheses "the first side is elo0 stronger"
// (H0) and "elo1 stronger" (H1) with the error rates alpha (accepting H1 although H0 holds) and
// beta (the other way).
struct TSprt {
  double Elo0 = 0;
  double Elo1 = 5;
  double Alpha = 0.05;
  double Beta = 0.05;

  double LowerBound() const;
  double UpperBound() const;
  // The log-likelihood ratio of the score under the logistic model with the draw rate the games
  // show (the normal approximation of the generalised test on the game results).
  double LogLikelihoodRatio(const TScore& score) const;
};

enum class TSprtVerdict { Continue, AcceptH0, AcceptH1 };
TSprtVerdict Verdict(const TSprt& sprt, double llr);
std::string VerdictText(TSprtVerdict verdict);

// The score of a side `elo` stronger under the logistic model.
double ExpectedScore(double elo);

}  // namespace morvanth
