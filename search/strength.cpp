#include "search/strength.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/random.h"
#include "platform/textnumbers.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/position.h"
#include "position/stack_guard.h"
#include "search/search.h"
#include "search/transtable.h"

namespace morvanth {

int32_t Strength = FullStrength;

namespace {

// Set from games against Stockfish on its rating scale (scripts/calibrate; the figures are in
// bench/HISTORY.md). Every MaxLoss stays below a minor piece, so no level gives material away by
// choice: the weak levels lose it to what their two plies do not see, and from 1200 up a level
// recaptures and never leaves its queen hanging (the tests hold them to that).
constexpr TStrengthLevel Levels[] = {
    {800, 2, 73, 220},   //
    {1000, 2, 50, 180},  //
    {1200, 3, 50, 170},  //
    {1400, 4, 30, 120},  //
    {1600, 5, 16, 70},   //
    {1800, 6, 8, 40},    //
};

// Weights of the root choice are whole numbers: the best move weighs this much.
constexpr double TopWeight = 1 << 16;

struct TScoredMove {
  TMove Move;
  int Score;
};

// Every legal root move with its score from a full-window search `depth` plies deep (the
// iteration just finished has filled the table, so most of these are read from it). Empty when
// the clock ran out meanwhile: a score cut short would be a wrong one.
std::vector<TScoredMove> ScoreRootMoves(int depth) {
  TSlotAboveGuard keepRedoLine(RedoLimit - Ply);
  GenerateMoves();
  const TMoveList moves = MoveList;
  std::vector<TScoredMove> scored;
  for (int i = 1; i <= moves.Count; ++i) {
    const TMove move = moves.Moves[i];
    if (!IsLegalMove(move)) continue;
    MakeMove(move);
    int score = 0;
    if (!IsRepetition(HashKey()))
      score = -Searcher->SearchPV(depth - 1, -RootWindow, RootWindow, InCheck() ? -1 : 0, false);
    UnmakeMove();
    if (SearchAborted || !TSearch::IsReportableScore(score)) return {};
    scored.push_back({move, score});
  }
  return scored;
}

// The level's pick among the scored moves: a won mate is never passed over, a lost one is chosen
// only when every move is lost.
TMove ChooseRootMove(const TStrengthLevel& level, const std::vector<TScoredMove>& scored) {
  const auto best = std::max_element(scored.begin(), scored.end(),
                                     [](const TScoredMove& a, const TScoredMove& b) { return a.Score < b.Score; });
  if (best->Score > MateThreshold) return best->Move;
  std::vector<int32_t> weights;
  int32_t total = 0;
  for (const TScoredMove& m : scored) {
    const int loss = best->Score - m.Score;
    const bool allowed = loss <= level.MaxLoss && (m.Score >= -MateThreshold || best->Score < -MateThreshold);
    const int32_t weight =
        allowed ? std::max<int32_t>(1, std::lround(TopWeight * std::exp(-double(loss) / level.Spread))) : 0;
    weights.push_back(weight);
    total += weight;
  }
  int32_t pick = Random(total);
  for (size_t i = 0; i < scored.size(); ++i) {
    if (pick < weights[i]) return scored[i].Move;
    pick -= weights[i];
  }
  return best->Move;
}

}  // namespace

std::span<const TStrengthLevel> StrengthLevels() { return Levels; }

const TStrengthLevel* FindStrengthLevel(int32_t elo) {
  for (const TStrengthLevel& level : Levels)
    if (level.Elo == elo) return &level;
  return nullptr;
}

const TStrengthLevel* NearestStrengthLevel(int32_t elo) {
  if (elo > StrongestElo()) return nullptr;
  const TStrengthLevel* nearest = &Levels[0];
  for (const TStrengthLevel& level : Levels)
    if (std::abs(level.Elo - elo) < std::abs(nearest->Elo - elo)) nearest = &level;
  return nearest;
}

int32_t WeakestElo() { return Levels[0].Elo; }
int32_t StrongestElo() { return std::end(Levels)[-1].Elo; }

bool SetStrengthText(const std::string& text) {
  if (text == "full") {
    Strength = FullStrength;
    return true;
  }
  int32_t elo;
  if (!TextToInt(text, elo) || !FindStrengthLevel(elo)) return false;
  Strength = elo;
  return true;
}

std::string StrengthText(int32_t strength) { return strength == FullStrength ? "full" : std::to_string(strength); }

int ThinkAtStrength(int maxDepth) {
  const TStrengthLevel* level = FindStrengthLevel(Strength);
  if (!level) return Searcher->Think(maxDepth);
  const int score = Searcher->Think(std::min(maxDepth, level->Depth));
  if (SearchAborted || Searcher->Depth < 1) return score;
  const std::vector<TScoredMove> scored = ScoreRootMoves(Searcher->Depth);
  if (!scored.empty()) RootBestMove = ChooseRootMove(*level, scored);
  return score;
}

}  // namespace morvanth
