/*
 * Rewrites one line of the search's analysis in standard notation. The text is cut into a depth
 * word, a path and a score. SanMoves plays the path on the global position to name its moves, then
 * takes them back, so the side to move read afterwards for the score's sign is the root's again.
 */
#include "game/analysis_san.h"

#include <sstream>
#include <vector>

#include "game/pgn.h"
#include "game/review.h"
#include "game/search_line.h"
#include "platform/textnumbers.h"
#include "position/makemove.h"
#include "position/movetext.h"
#include "position/stack_guard.h"

namespace morvanth {

namespace {

bool IsPromotion(const TMove& move) { return move.Kind == MovePromotion || move.Kind == MoveCapturePromotion; }

// The SAN of each coordinate word the line's moves start with, playing them; the count of words
// taken. Leaves the position as it was.
std::vector<std::string> SanMoves(const std::vector<std::string>& words, size_t& taken) {
  std::vector<std::string> sans;
  const int startPly = Ply;
  taken = 0;
  // The moves tried and made below overwrite the slots above Ply, which can hold moves still to be
  // redone.
  TSlotAboveGuard keepRedoLine(static_cast<int>(words.size()) + 1);
  for (const std::string& word : words) {
    if (word.size() != 4 || Ply >= MaxPly - 2) break;
    TMove move;
    TextToMove(word, move);
    if (move.IsEmpty()) break;
    // Four characters name no promotion piece, so a queen is assumed.
    if (IsPromotion(move)) move.Promo = Queen;
    if (!IsLegalMove(move)) break;
    // SAN depends on the position before the move, so the move is made only afterwards.
    sans.push_back(MoveToSan(move));
    MakeMove(move);
    ++taken;
  }
  while (Ply > startPly) UnmakeMove();
  return sans;
}

}  // namespace

std::string AnalysisLineInSan(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  int32_t depth = 0, score = 0;
  if (words.size() < 3 || words[0].back() != '.' || !TextToInt(words[0].substr(0, words[0].size() - 1), depth) ||
      !TextToInt(words.back(), score))
    return line;
  const std::vector<std::string> path(words.begin() + 1, words.end() - 1);
  size_t taken = 0;
  const std::vector<std::string> sans = SanMoves(path, taken);
  if (sans.empty()) return line;
  std::string text = words[0];
  for (const std::string& san : sans) text += " " + san;
  for (size_t i = taken; i < path.size(); ++i) text += " " + path[i];
  const bool whiteToMove = Position.SideToMove == White;
  const int mate = MateInMoves(score, depth);
  // With Black to move, a score of 35 becomes -35, and a mate of 3 counts as Black's.
  const TReviewScore white = mate != 0 ? TReviewScore::MateIn(std::abs(mate), (mate > 0) == whiteToMove)
                                       : TReviewScore::Pawns(whiteToMove ? score : -score);
  return text + " " + ReviewScoreText(white);
}

}  // namespace morvanth
