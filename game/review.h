#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "position/position.h"

namespace morvanth {

// The game review: the engine searches every position of the game record (the start position to
// RedoLimit) and judges each move by how much of the mover's winning chances it gave away.

// A score from White's side: centipawns, or a forced mate.
struct TReviewScore {
  int Centipawns = 0;
  bool Mate = false;
  int MateMoves = 0;  // with Mate: full moves to mate, positive when White mates; 0: mate on the board

  static TReviewScore Pawns(int centipawns) { return {centipawns, false, 0}; }
  // A mate in `moves` full moves; `whiteMates` says who mates (needed when moves is 0).
  static TReviewScore MateIn(int moves, bool whiteMates);
  bool WhiteMates() const { return Mate && Centipawns > 0; }
};

// "+0.35", "-1.20", "0.00" in pawns; mates "#3" (White mates), "#-2" (Black mates), "#0" / "#-0"
// on the board.
std::string ReviewScoreText(const TReviewScore& score);

// White's winning chances of a score in percent (0 .. 100), on the logistic curve the big analysis
// sites use: 50 + 50 * (2 / (1 + exp(-WinningChanceSlope * centipawns)) - 1). A mate counts as a
// large advantage that shrinks with the distance to mate (MateCentipawns), so a missed mate that
// still leaves an overwhelming position is no blunder.
constexpr double WinningChanceSlope = 0.00368208;
constexpr int MateCentipawns = 2100;  // a mate on the board; each full move to mate takes 100 off
constexpr int MateDistanceCap = 10;   // mates further off count as mate in 10
double WinningChances(const TReviewScore& score);

// Verdicts, by the fall in the mover's winning chances (percentage points) from the position
// before the move to the position after it.
enum class TVerdict : uint8_t { None, Inaccuracy, Mistake, Blunder };
constexpr double InaccuracyDrop = 5.0;
constexpr double MistakeDrop = 10.0;
constexpr double BlunderDrop = 15.0;
TVerdict VerdictFor(const TReviewScore& before, const TReviewScore& after, int mover);

// The annotation of a verdict: "?!", "?", "??" and the PGN NAGs $6, $2, $4; "" for none.
std::string VerdictMark(TVerdict verdict);
std::string VerdictNag(TVerdict verdict);
// "inaccuracy", "mistake", "blunder"; "" for none.
std::string VerdictName(TVerdict verdict);

// The centipawns a move lost for its mover, scores held to +-CentipawnLossCap (a mate counts as
// the cap), never below 0.
constexpr int CentipawnLossCap = 1000;
int CentipawnLoss(const TReviewScore& before, const TReviewScore& after, int mover);

// One reviewed move: ply n is the move that led to the position after n plies.
struct TMoveReview {
  int Ply = 0;
  TMove Move;
  std::string San;
  int Mover = White;
  TReviewScore Before, After;
  TMove Best;            // the engine's choice in the position before the move
  std::string BestSan;   // "" when the position had no move to choose
  std::string BestLine;  // the engine's line from there in SAN, starting with the best move
  TVerdict Verdict = TVerdict::None;
  int Loss = 0;  // centipawns
};

// Per side: the verdicts and the average centipawn loss over its reviewed moves.
struct TReviewSummary {
  int Moves = 0;
  int Inaccuracies = 0;
  int Mistakes = 0;
  int Blunders = 0;
  int LossTotal = 0;
  int AverageLoss() const { return Moves > 0 ? (LossTotal + Moves / 2) / Moves : 0; }
};

// How long each position is searched: a time in milliseconds, or a fixed depth when Depth > 0.
struct TReviewSettings {
  int MoveMs = 1000;
  int Depth = 0;
};
constexpr int DefaultReviewMs = 1000;

struct TGameReview {
  std::vector<TPosition> Positions;  // the game's positions as reviewed: start, then after each move
  std::vector<TReviewScore> Scores;  // one per searched position, in order
  std::vector<TMoveReview> Moves;    // one per move whose positions before and after were searched
  int Plies = 0;                     // the plies the review was asked for (RedoLimit then)
  bool Cancelled = false;

  bool Empty() const { return Moves.empty(); }
  TReviewSummary Summary(int side) const;
  // The review of ply `ply` when it is still the game's: the positions before and after it are the
  // game record's; otherwise null.
  const TMoveReview* ForGamePly(int ply) const;
};

// The latest review (kept for the window's graph and record pane and for the PGN export).
extern TGameReview GameReview;

// What the review tells its host before each position is searched.
struct TReviewProgress {
  int Position = 0;  // 0 .. Plies: the position about to be searched
  int Plies = 0;
  int64_t MsLeft = 0;  // an estimate of the time the rest will take
};

// Reviews the game record from the start to RedoLimit into GameReview, searching on the program's
// one thread (the host's messages are processed during each search). `progress` runs before each
// position and after each reviewed move (`moveDone`, which may read GameReview). Sets Thinking, so
// that game commands wait, and puts back the position, Ply, the time control, the personality
// weights and the engine's last move afterwards. Does nothing while the engine thinks.
void ReviewGame(const TReviewSettings& settings, const std::function<void(const TReviewProgress&)>& progress = {},
                const std::function<void(const TMoveReview&)>& moveDone = {});
// Ends a running review at its next look at the clock; what was reviewed is kept.
void CancelReview();
bool ReviewRunning();

// The full-move number of game ply `ply` (1 is the first move of the record).
int FullMoveNumber(int ply);
// "12. Nf3" or "12... Nf6", with the verdict's mark after the move.
std::string ReviewMoveLabel(const TMoveReview& review);

// The PGN annotation of a reviewed game ply (after its SAN): the NAG, the score as an
// "[%eval ...]" comment and, with a verdict, the better move as a variation. Computed in the
// position before the move; empty when the ply was not reviewed.
std::vector<std::string> ReviewPgnTokens(int ply, int moveNumber);

}  // namespace morvanth
