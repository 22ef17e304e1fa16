#include "game/gameend.h"

#include "game/gameflow.h"
#include "game/messages.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/position.h"

namespace morvanth {

namespace {

// A position repeats when it occurred more than three times before (the fifth occurrence).
constexpr int RepetitionsBefore = 3;
// Plies without capture or pawn move after which the game is drawn.
constexpr int FiftyMovePlies = 100;

bool IsRepeated() {
  const uint32_t key = HashKey();
  int earlier = 0;
  for (int n = 1; n < Ply; ++n)
    if (HashHistory[n] == key) ++earlier;
  return earlier > RepetitionsBefore;
}

// `weak` has only its king and `strong` cannot mate with what it has left: one minor piece, or two
// knights.
bool CannotMate(int weak, int strong, int strongKnights) {
  if (PieceMaterial(weak) != 0) return false;
  const int material = PieceMaterial(strong);
  return material <= MinorUnits || (material == 2 * MinorUnits && Position.Board[strongKnights] == 2);
}

bool IsInsufficientMaterial() {
  if (Position.Board[WhitePawns] + Position.Board[BlackPawns] != 0) return false;
  return CannotMate(White, Black, BlackKnights) || CannotMate(Black, White, WhiteKnights);
}

const std::string& MessageOf(TGameEnd end) {
  switch (end) {
    case TGameEnd::Repetition: return Messages.Repetition;
    case TGameEnd::FiftyMoves: return Messages.FiftyMoves;
    case TGameEnd::InsufficientMaterial: return Messages.InsufficientMaterial;
    case TGameEnd::Checkmate: return Messages.Checkmate;
    case TGameEnd::Stalemate: break;
  }
  return Messages.Stalemate;
}

}  // namespace

std::vector<TGameEnd> GameEndsHolding() {
  std::vector<TGameEnd> ends;
  if (IsRepeated()) ends.push_back(TGameEnd::Repetition);
  if (Position.HalfmoveClock > FiftyMovePlies) ends.push_back(TGameEnd::FiftyMoves);
  if (IsInsufficientMaterial()) ends.push_back(TGameEnd::InsufficientMaterial);
  if (IsMate()) ends.push_back(TGameEnd::Checkmate);
  if (IsStalemate()) ends.push_back(TGameEnd::Stalemate);
  return ends;
}

void CheckGameEnd() {
  for (TGameEnd end : GameEndsHolding()) ShowGameMessage(MessageOf(end));
}

}  // namespace morvanth
