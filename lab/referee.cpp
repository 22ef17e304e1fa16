/*
 * Judges a match game by replaying its stored move texts on the core's global position; the object
 * itself holds only the start FEN and those texts. Play admits a text only if it names a legal
 * move, which is why Replay makes the stored moves without checking them again. Each replay
 * overwrites the global position and the hash history.
 */
#include "lab/referee.h"

#include "game/gameend.h"
#include "game/gameflow.h"
#include "game/pgn.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/position.h"

namespace morvanth {

const char* const InitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

namespace {

bool IsPromotion(const TMove& move) { return move.Kind == MovePromotion || move.Kind == MoveCapturePromotion; }

// The legal move of the global position written exactly as `text`, or the empty move.
TMove LegalMoveWritten(const std::string& text) {
  GenerateMoves();
  std::vector<TMove> candidates;
  for (int i = 1; i <= MoveList.Count; ++i) {
    TMove move = MoveList.Moves[i];
    if (!IsPromotion(move)) {
      candidates.push_back(move);
      continue;
    }
    // A promotion is tried once per piece, so "e7e8q" matches the queen copy alone.
    for (int piece : {Queen, Rook, Bishop, Knight}) {
      move.Promo = static_cast<uint8_t>(piece);
      candidates.push_back(move);
    }
  }
  for (const TMove& move : candidates)
    if (ProtocolMoveText(move) == text && IsLegalMove(move)) return move;
  return {};
}

// The key is taken after the move and stored at the new Ply; with entry 0 set by the caller, the
// history holds one key per position of the game.
void MakeGameMove(const TMove& move) {
  MakeMove(move);
  HashHistory[Ply] = HashKey();
}

const char* DrawReason(TGameEnd end) {
  switch (end) {
    case TGameEnd::Repetition: return "draw by repetition";
    case TGameEnd::FiftyMoves: return "draw by the 50-move rule";
    case TGameEnd::InsufficientMaterial: return "draw by insufficient material";
    case TGameEnd::Stalemate: return "draw by stalemate";
    case TGameEnd::Checkmate: break;
  }
  return "";
}

}  // namespace

bool TRefereeGame::Replay() const {
  if (!SetPositionFromFen(fen_.empty() ? InitialFen : fen_).empty()) return false;
  HashHistory[0] = HashKey();
  for (const std::string& text : moves_) MakeGameMove(LegalMoveWritten(text));
  return true;
}

bool TRefereeGame::WhiteToMove() const { return Replay() && Position.SideToMove == White; }

bool TRefereeGame::Play(const std::string& text) {
  // At the core's limit no further move is taken; EndByRules then calls the game a draw by
  // adjudication unless another end holds.
  if (!Replay() || Ply >= MaxGamePly()) return false;
  if (LegalMoveWritten(text).IsEmpty()) return false;
  moves_.push_back(text);
  return true;
}

std::optional<TGameVerdict> TRefereeGame::EndByRules() const {
  if (!Replay()) return TGameVerdict{TGameOutcome::Draw, "the starting position is no position", "abandoned"};
  const bool whiteToMove = Position.SideToMove == White;
  const std::vector<TGameEnd> ends = GameEndsHolding();
  for (TGameEnd end : ends) {
    // Mate is sought in the whole list first, so it outranks a draw holding at the same time, such
    // as a 50-move count completed by the mating move. The side to move is the mated one.
    if (end != TGameEnd::Checkmate) continue;
    return TGameVerdict{whiteToMove ? TGameOutcome::BlackWins : TGameOutcome::WhiteWins,
                        whiteToMove ? "Black mates" : "White mates", "normal"};
  }
  if (!ends.empty()) return TGameVerdict{TGameOutcome::Draw, DrawReason(ends.front()), "normal"};
  if (Ply >= MaxGamePly()) return TGameVerdict{TGameOutcome::Draw, "draw: the game is too long", "adjudication"};
  return std::nullopt;
}

std::vector<std::string> TRefereeGame::SanMoves() const {
  std::vector<std::string> san;
  if (!SetPositionFromFen(fen_.empty() ? InitialFen : fen_).empty()) return san;
  HashHistory[0] = HashKey();
  for (const std::string& text : moves_) {
    const TMove move = LegalMoveWritten(text);
    // SAN depends on the position the move is played from, so it is written before the move is
    // made.
    san.push_back(MoveToSan(move));
    MakeGameMove(move);
  }
  return san;
}

}  // namespace morvanth
