/*
 * Searches the positions of the game record in turn and judges each move by comparing the scores
 * before and after it. ReviewGame loads a position from PositionStack, SearchPosition returns its
 * score and best line, and ReviewMove joins two neighbouring results, so one search serves both
 * the move into a position and the move out of it. Scores are kept from White's side and turned to
 * the mover's when a drop or loss is computed. The results stay in GameReview, from which
 * ReviewPgnTokens builds annotations. The search works on the program's globals, which
 * TStateKeeper saves and puts back.
 */
#include "game/review.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "eval/weights.h"
#include "game/gameflow.h"
#include "game/pgn.h"
#include "game/search_line.h"
#include "platform/platform.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/stack_guard.h"
#include "search/move_deadline.h"
#include "search/search.h"
#include "search/search_outcome.h"
#include "search/time_record.h"
#include "search/transtable.h"

namespace morvanth {

TGameReview GameReview;

namespace {

bool reviewRunning = false;
// CancelReview can run while ReviewGame is still on the call stack, from a callback or from host
// messages handled during a search, so the loop looks at this flag at several points.
bool reviewCancelled = false;

int Sign(bool positive) { return positive ? 1 : -1; }

// The score as the equivalent centipawns of the winning-chance curve.
double CurveCentipawns(const TReviewScore& score) {
  if (!score.Mate) return score.Centipawns;
  const int distance = std::min(std::abs(score.MateMoves), MateDistanceCap);
  // White mating in 3 gives 2100 - 300 = 1800; from mate in 10 on it stays at 1100.
  return Sign(score.WhiteMates()) * (MateCentipawns - 100 * distance);
}

int CappedCentipawns(const TReviewScore& score) {
  if (score.Mate) return Sign(score.WhiteMates()) * CentipawnLossCap;
  return std::clamp(score.Centipawns, -CentipawnLossCap, CentipawnLossCap);
}

// Compares raw bytes, so TPosition must stay a plain struct whose whole state lies inside it.
bool SamePosition(const TPosition& a, const TPosition& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool IsPromotion(const TMove& move) { return move.Kind == MovePromotion || move.Kind == MoveCapturePromotion; }

bool SameMove(const TMove& a, const TMove& b) {
  // Promo counts for promotions alone; in other moves a difference there is ignored.
  return a.From == b.From && a.To == b.To && (!IsPromotion(a) || a.Promo == b.Promo);
}

// The SAN of game move `ply`, in the position before it.
std::string GameMoveSan(int ply) {
  const TPosition current = Position;
  const int currentPly = Ply;
  Ply = ply - 1;
  Position = PositionStack[Ply];
  const TMove move = MoveHistory[ply];  // a copy: the legality tests overwrite the entry
  std::string san = MoveToSan(move);
  Position = current;
  Ply = currentPly;
  return san;
}

// Everything of the program's state a review search changes besides the game stacks above the
// searched ply (the search's own guard keeps those).
class TStateKeeper {
 public:
  TStateKeeper()
      : position_(Position),
        ply_(Ply),
        outcome_(TSearchOutcome::Current()),
        hashHistory_(HashHistory, HashHistory + MaxPly + 1),
        weights_(TColourWeights::Current()) {}
  // Runs at the end of ReviewGame's inner block, while Thinking is still set, so the globals are
  // back before game commands are let in again.
  ~TStateKeeper() {
    Position = position_;
    Ply = ply_;
    outcome_.Restore();
    std::copy(hashHistory_.begin(), hashHistory_.end(), HashHistory);
    weights_.Apply();
  }
  TStateKeeper(const TStateKeeper&) = delete;
  TStateKeeper& operator=(const TStateKeeper&) = delete;

 private:
  TPosition position_;
  int ply_;
  TSearchOutcome outcome_;
  std::vector<uint32_t> hashHistory_;  // the search records its path's keys above the searched ply
  TColourWeights weights_;
};

// Both colours get the same weights, the mean of the program's and the opponent's, so that the
// personality judges neither side of the game better than the other.
void AssignNeutralWeights() {
  const int32_t attack = (AGGRESSION + CAUTION) / 2, mobility = (FREEDOM + RESTRAINT) / 2,
                shield = (MY_PAWN_SHIELD + OPPO_PAWN_SHIELD) / 2;
  TColourWeights{attack, attack, mobility, mobility, shield, shield}.Apply();
}

// The engine's line (coordinate text of the search) in SAN, from the current position.
std::string SanLine(const std::string& pv) {
  std::string line;
  const int startPly = Ply;
  for (const std::string& text : PvMoveTexts(pv)) {
    TMove move;
    TextToMove(text, move);
    if (move.IsEmpty()) break;
    // A promotion in the line is taken as a queen, whatever TextToMove put in Promo.
    if (IsPromotion(move)) move.Promo = Queen;
    if (!line.empty()) line += ' ';
    line += MoveToSan(move);
    // Each move is made so that the next text is read in its own position; the loop below unmakes
    // them again.
    MakeMove(move);
  }
  while (Ply > startPly) UnmakeMove();
  return line;
}

struct TSearchedPosition {
  TReviewScore Score;
  TMove Best;
  std::string BestSan;
  std::string BestLine;
};

// The current position searched with the review's limits; a position without a legal move is
// scored by the rules.
TSearchedPosition SearchPosition(const TReviewSettings& settings) {
  // The legality tests, the search and its line are made in the slots of the later game moves.
  TSlotAboveGuard keepGame(RedoLimit - Ply);
  TSearchedPosition result;
  const int side = Sign(Position.SideToMove == White);
  if (!HasLegalMove()) {
    // Checkmate goes against the side to move: with White to move side is 1, side < 0 is false,
    // and Black is the one who mates. Without check it is stalemate, a plain 0.
    result.Score = InCheck() ? TReviewScore::MateIn(0, side < 0) : TReviewScore::Pawns(0);
    return result;
  }
  // A fixed depth runs without a time budget; otherwise the depth is opened to its maximum and the
  // budget ends the search.
  SetFixedDepth(settings.Depth > 0 ? settings.Depth : MaxSearchDepth);
  const TMoveBudget budget = BudgetForMoveTime(settings.MoveMs, 0);
  BeginProtocolSearch(settings.Depth > 0 ? nullptr : &budget, Platform().NowMs());
  const int score = Searcher->Think(TimeControl.DepthLimit);
  // An aborted iteration gives no score: the result is the one before it.
  const int depth = SearchAborted ? Searcher->Depth - 1 : Searcher->Depth;
  EndProtocolSearch();
  // An abort in the first iteration would leave depth 0, hence the floor of 1.
  const int mate = MateInMoves(score, std::max(depth, 1));
  // The search scores for the side to move, and side turns that to White's view. With Black to
  // move, 150 becomes -150, and a mate of -2 gives -1 * -2 > 0, so White mates in 2.
  result.Score = mate != 0 ? TReviewScore::MateIn(std::abs(mate), side * mate > 0) : TReviewScore::Pawns(side * score);
  result.Best = RootBestMove;
  // Without a legal best move the score still stands, and the SAN texts stay empty.
  if (!IsLegalMove(result.Best)) return result;
  result.BestSan = MoveToSan(result.Best);
  result.BestLine = SanLine(LastPV);
  // BestLine must start with the best move; when LastPV leads elsewhere, the best move alone
  // becomes the line.
  if (result.BestLine.rfind(result.BestSan, 0) != 0) result.BestLine = result.BestSan;
  return result;
}

// Needs the search of the position at ply - 1 as `before` and the score of the one at ply as
// `after`. The move and the mover are read from the game stacks, so these must still hold the
// reviewed game.
TMoveReview ReviewMove(int ply, const TSearchedPosition& before, const TReviewScore& after) {
  TMoveReview review;
  review.Ply = ply;
  review.Move = MoveHistory[ply];
  review.San = GameMoveSan(ply);
  review.Mover = PositionStack[ply - 1].SideToMove;
  review.Before = before.Score;
  review.After = after;
  review.Best = before.Best;
  review.BestSan = before.BestSan;
  review.BestLine = before.BestLine;
  // The engine's own choice is never judged: both scores come from separate searches, whose
  // horizons alone can make the one after look worse.
  const bool engineChoice = SameMove(review.Move, review.Best);
  review.Verdict = engineChoice ? TVerdict::None : VerdictFor(review.Before, review.After, review.Mover);
  review.Loss = engineChoice ? 0 : CentipawnLoss(review.Before, review.After, review.Mover);
  return review;
}

}  // namespace

TReviewScore TReviewScore::MateIn(int moves, bool whiteMates) {
  // The sign also goes into Centipawns, because a mate in 0 has no sign of its own and WhiteMates
  // reads it there.
  return {Sign(whiteMates) * MateCentipawns, true, Sign(whiteMates) * moves};
}

std::string ReviewScoreText(const TReviewScore& score) {
  if (score.Mate) return std::string(score.WhiteMates() ? "#" : "#-") + std::to_string(std::abs(score.MateMoves));
  // The sign is written apart from the number, since -5 / 100 is 0 and would lose it; -5 becomes
  // "-0.05".
  const int magnitude = std::abs(score.Centipawns);
  std::ostringstream text;
  text << (score.Centipawns > 0   ? "+"
           : score.Centipawns < 0 ? "-"
                                  : "")
       << magnitude / 100 << '.' << (magnitude % 100 < 10 ? "0" : "") << magnitude % 100;
  return text.str();
}

double WinningChances(const TReviewScore& score) {
  // Level scores give 50; 100 centipawns give about 59.1, and -100 about 40.9.
  return 50.0 + 50.0 * (2.0 / (1.0 + std::exp(-WinningChanceSlope * CurveCentipawns(score))) - 1.0);
}

TVerdict VerdictFor(const TReviewScore& before, const TReviewScore& after, int mover) {
  double drop = WinningChances(before) - WinningChances(after);
  // The chances are White's, so a Black move that lifts them from 40 to 52 has a drop of -12,
  // turned to 12: a mistake. The thresholds below are tried from the largest down, as a blunder
  // also passes the smaller ones.
  if (mover == Black) drop = -drop;
  if (drop >= BlunderDrop) return TVerdict::Blunder;
  if (drop >= MistakeDrop) return TVerdict::Mistake;
  if (drop >= InaccuracyDrop) return TVerdict::Inaccuracy;
  return TVerdict::None;
}

namespace {

struct TVerdictTexts {
  const char* Mark;
  const char* Nag;
  const char* Name;
};

// Indexed by the value of TVerdict, so the rows must keep the enum's order.
constexpr TVerdictTexts VerdictTexts[] = {
    {"", "", ""},
    {"?!", "$6", "inaccuracy"},
    {"?", "$2", "mistake"},
    {"??", "$4", "blunder"},
};

const TVerdictTexts& TextsOf(TVerdict verdict) { return VerdictTexts[static_cast<int>(verdict)]; }

}  // namespace

std::string VerdictMark(TVerdict verdict) { return TextsOf(verdict).Mark; }
std::string VerdictNag(TVerdict verdict) { return TextsOf(verdict).Nag; }
std::string VerdictName(TVerdict verdict) { return TextsOf(verdict).Name; }

int CentipawnLoss(const TReviewScore& before, const TReviewScore& after, int mover) {
  // Both scores are capped before subtracting: 1500 falling to 1100 costs White nothing, while a
  // mate for White falling to 300 costs 1000 - 300 = 700.
  const int loss = (CappedCentipawns(before) - CappedCentipawns(after)) * Sign(mover == White);
  return std::max(loss, 0);
}

TReviewSummary TGameReview::Summary(int side) const {
  TReviewSummary summary;
  for (const TMoveReview& move : Moves) {
    if (move.Mover != side) continue;
    ++summary.Moves;
    summary.LossTotal += move.Loss;
    summary.Inaccuracies += move.Verdict == TVerdict::Inaccuracy;
    summary.Mistakes += move.Verdict == TVerdict::Mistake;
    summary.Blunders += move.Verdict == TVerdict::Blunder;
  }
  return summary;
}

const TMoveReview* TGameReview::ForGamePly(int ply) const {
  // Positions has one entry more than Moves once a move is stored, so index ply exists in it
  // whenever ply is within Moves.
  if (ply < 1 || ply > static_cast<int>(Moves.size()) || ply > RedoLimit) return nullptr;
  // A move is judged by the positions before and after it alone.
  if (!SamePosition(Positions[ply - 1], PositionStack[ply - 1]) || !SamePosition(Positions[ply], PositionStack[ply]))
    return nullptr;
  return &Moves[ply - 1];
}

// A game of n plies takes n + 1 searches. After search k, Positions and Scores hold k + 1 entries
// and Moves holds k, which is the state moveDone sees.
void ReviewGame(const TReviewSettings& settings, const std::function<void(const TReviewProgress&)>& progress,
                const std::function<void(const TMoveReview&)>& moveDone) {
  if (Thinking || reviewRunning) return;
  reviewRunning = true;
  reviewCancelled = false;
  Thinking = true;
  GameReview = TGameReview();
  GameReview.Plies = RedoLimit;
  {
    // Built before the weights are changed, so that it saves the program's own.
    TStateKeeper keep;
    Searcher->RESIGN_DURATION = 0;  // a review never resigns
    AssignNeutralWeights();
    const int64_t start = Platform().NowMs();
    TSearchedPosition previous;
    for (int k = 0; k <= GameReview.Plies && !reviewCancelled; ++k) {
      if (progress) {
        const int64_t spent = Platform().NowMs() - start;
        const int left = GameReview.Plies + 1 - k;
        // With a fixed depth the mean so far serves as the estimate: 4 positions in 2000 ms give
        // 500 each, and with 10 plies the 7 left make 3500 ms. The first position has no mean yet
        // and reports 0.
        const int64_t each = settings.Depth > 0 ? (k > 0 ? spent / k : 0) : settings.MoveMs;
        progress({k, GameReview.Plies, each * left});
      }
      // The progress callback may have cancelled the review.
      if (reviewCancelled) break;
      Ply = k;
      Position = PositionStack[k];
      const TSearchedPosition searched = SearchPosition(settings);
      // The result of a search cut short by a cancel is dropped; earlier entries stay.
      if (reviewCancelled) break;
      GameReview.Positions.push_back(PositionStack[k]);
      GameReview.Scores.push_back(searched.Score);
      if (k > 0) {
        GameReview.Moves.push_back(ReviewMove(k, previous, searched.Score));
        if (moveDone) moveDone(GameReview.Moves.back());
      }
      previous = searched;
    }
  }
  GameReview.Cancelled = reviewCancelled;
  Thinking = false;
  reviewRunning = false;
}

void CancelReview() {
  if (!reviewRunning) return;
  // The flag ends ReviewGame's loop, and the call below ends the search it may be waiting for.
  reviewCancelled = true;
  StopProtocolSearch();
}

bool ReviewRunning() { return reviewRunning; }

int FullMoveNumber(int ply) {
  const int blackStarts = PositionStack[0].SideToMove == Black ? 1 : 0;
  // When White starts at move 1, ply 3 gives 1 + 2 / 2 = 2. When Black starts, ply 1 keeps the
  // start number and ply 2, White's move, already gets the next.
  return StartMoveNumber + (ply - 1 + blackStarts) / 2;
}

std::string ReviewMoveLabel(const TMoveReview& review) {
  return std::to_string(FullMoveNumber(review.Ply)) + (review.Mover == White ? ". " : "... ") + review.San +
         VerdictMark(review.Verdict);
}

std::vector<std::string> ReviewPgnTokens(int ply, int moveNumber) {
  const TMoveReview* review = GameReview.ForGamePly(ply);
  if (!review) return {};
  std::vector<std::string> tokens;
  if (review->Verdict != TVerdict::None) tokens.push_back(VerdictNag(review->Verdict));
  tokens.push_back("{[%eval " + ReviewScoreText(review->After) + "]}");
  if (review->Verdict != TVerdict::None && !review->BestSan.empty()) {
    const std::string number = std::to_string(moveNumber) + (review->Mover == White ? "." : "...");
    // The better move carries the score before the game move, since that is what the search
    // expected from playing it; the game move above carries the score after.
    tokens.push_back("(" + number + " " + review->BestSan + " {[%eval " + ReviewScoreText(review->Before) + "]})");
  }
  return tokens;
}

}  // namespace morvanth
