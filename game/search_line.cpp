#include "game/search_line.h"

#include <sstream>

#include "position/makemove.h"
#include "position/movetext.h"
#include "search/search.h"

namespace morvanth {

namespace {

constexpr int MateBase = 9999;

bool IsPromotion(const TMove& move) { return move.Kind == MovePromotion || move.Kind == MoveCapturePromotion; }

// The legal move of the current position named by a four-character token, or the empty move.
TMove LegalMoveOf(const std::string& token) {
  TMove move;
  if (token.size() != 4) return move;
  TextToMove(token, move);
  if (move.IsEmpty()) return move;
  if (IsPromotion(move)) move.Promo = Queen;
  if (!IsLegalMove(move)) move = TMove{};
  return move;
}

}  // namespace

std::vector<std::string> PvMoveTexts(const std::string& pv) {
  std::vector<std::string> moves;
  const int startPly = Ply;
  std::istringstream tokens(pv);
  std::string token;
  // No move may be made beyond the game stacks.
  while (tokens >> token && Ply < MaxPly - 2) {
    const TMove move = LegalMoveOf(token);
    if (move.IsEmpty()) break;
    moves.push_back(ProtocolMoveText(move));
    MakeMove(move);
  }
  while (Ply > startPly) UnmakeMove();
  return moves;
}

int MateInMoves(int score, int depth) {
  if (!TSearch::IsMateScore(score)) return 0;
  const int magnitude = score > 0 ? score : -score;
  int plies = depth - (magnitude - MateBase);
  if (plies < 1) plies = 1;
  const int moves = (plies + 1) / 2;
  return score > 0 ? moves : -moves;
}

}  // namespace morvanth
