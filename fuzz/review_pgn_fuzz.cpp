// A reviewed game written as annotated PGN: the verdicts' NAGs, the scores as "[%eval ...]"
// comments and the better moves as variations. The text reads back through the PGN reader to the
// game's own moves (nothing of the annotations leaks into the main line), the game it loads writes
// the same annotated text again, and every better move is a legal move of the position before.
//
// Input: a byte choosing the start position, a byte choosing the review's depth (1 or 2), then one
// byte per move choosing among the legal moves of the position reached.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "game/pgn_reader.h"
#include "game/review.h"
#include "position/consistency.h"
#include "position/fen.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/position.h"

using namespace morvanth;

namespace {

// The opening, a game with Black to move (numbered "3..."), and a mate in one for either side.
constexpr const char* StartPositions[] = {
    StartFen,
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 3",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 30",
    "3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 30",
};
constexpr size_t StartCount = sizeof StartPositions / sizeof StartPositions[0];
// Enough plies for every verdict and a mate on the board; each ply is two searches.
constexpr size_t MaxPlies = 24;

// The SAN moves the input chooses, played from `fen` on the position alone.
std::vector<std::string> ChosenMoves(const std::string& fen, const uint8_t* data, size_t size) {
  std::vector<std::string> sans;
  if (!SetPositionFromFen(fen).empty()) std::abort();
  for (size_t i = 0; i < size && sans.size() < MaxPlies; ++i) {
    GenerateMoves();
    const TMoveList moves = MoveList;
    std::vector<TMove> legal;
    for (int m = 1; m <= moves.Count; ++m) {
      MakeMove(moves.Moves[m]);
      if (!KingCapturable()) legal.push_back(moves.Moves[m]);
      UnmakeMove();
    }
    if (legal.empty()) break;
    const TMove move = legal[data[i] % legal.size()];
    sans.push_back(MoveToSan(move));
    MakeMove(move);
  }
  return sans;
}

TPgnGame GameOf(const std::string& fen, const std::vector<std::string>& sans) {
  TPgnGame game;
  if (fen != StartFen) game.Tags = {{"SetUp", "1"}, {"FEN", fen}};
  game.Moves = sans;
  return game;
}

// Every better move written as a variation plays, after the game's moves before it, as that move.
void CheckBetterMoves(const std::string& fen, const std::vector<std::string>& sans) {
  const std::vector<TMoveReview> reviews = GameReview.Moves;
  for (const TMoveReview& review : reviews) {
    if (review.Verdict == TVerdict::None || review.BestSan.empty()) continue;
    std::vector<std::string> line(sans.begin(), sans.begin() + review.Ply - 1);
    line.push_back(review.BestSan);
    fuzz::ResetGame();
    fuzz::Check(LoadPgnGame(GameOf(fen, line)).Complete);
    const TMove& played = MoveHistory[review.Ply];
    fuzz::Check(played.From == review.Best.From && played.To == review.Best.To && played.Promo == review.Best.Promo);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  fuzz::StartOnce();
  fuzz::ResetGame();
  const std::string fen = StartPositions[data[0] % StartCount];
  const std::vector<std::string> sans = ChosenMoves(fen, data + 2, size - 2);
  fuzz::ResetGame();
  fuzz::Check(LoadPgnGame(GameOf(fen, sans)).Complete);
  TReviewSettings settings;
  settings.Depth = 1 + data[1] % 2;
  ReviewGame(settings);
  fuzz::Check(PositionInconsistency() == nullptr);
  fuzz::Check(GameReview.Moves.size() == sans.size());
  for (size_t i = 0; i < sans.size(); ++i) fuzz::Check(GameReview.Moves[i].San == sans[i]);

  const std::string pgn = GamePgn();
  const std::vector<TPgnGame> again = ReadPgnGames(pgn);
  fuzz::Check(again.size() == 1 && !again[0].Broken);
  fuzz::Check(again[0].Moves == sans);
  fuzz::ResetGame();
  fuzz::Check(LoadPgnGame(again[0]).Complete);
  fuzz::Check(GamePgn() == pgn);
  CheckBetterMoves(fen, sans);
  return 0;
}
