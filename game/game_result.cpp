/*
 * Records resignations and agreed draws. Declare stores the result in GameTags with the current
 * ply and the move that led there. DeclaredResultText later compares both with the game, so taking
 * moves back hides the result without erasing it.
 */
#include "game/game_result.h"

#include "game/game_tags.h"
#include "game/gameend.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "platform/panes.h"
#include "position/position.h"
#include "position/stack_guard.h"
#include "search/search.h"

namespace morvanth {

namespace {

// Records the result at the current ply and shows it in the message pane and under the game.
void Declare(const std::string& result, const std::string& comment) {
  GameTags.DeclaredResult = result;
  GameTags.DeclaredComment = comment;
  GameTags.DeclaredPly = Ply;
  GameTags.DeclaredMove = MoveHistory[Ply];
  ShowGameMessage(comment);
  SetGameMemo(GameMemo + "\r\n" + comment + " " + result);
}

void SideResigns(int side) {
  Declare(side == White ? "0-1" : "1-0", side == White ? Messages.WhiteResigns : Messages.BlackResigns);
}

bool SameMove(const TMove& a, const TMove& b) { return a.From == b.From && a.To == b.To && a.Promo == b.Promo; }

}  // namespace

void Resign() {
  if (!Thinking) SideResigns(Position.SideToMove);
}

bool IsDeadDraw() {
  // GameEndsHolding tries moves in the slot above Ply, which may hold a redo move.
  TSlotAboveGuard keepRedoSlot;
  for (TGameEnd end : GameEndsHolding())
    if (end == TGameEnd::InsufficientMaterial) return true;
  return TSearch::IsRecognizedDraw();
}

bool OfferDraw() {
  if (Thinking) return false;
  // A score of -50 agrees at once; -49 leaves it to the dead-draw test.
  const bool losing = GameTags.EngineScored && GameTags.EngineScore <= -DrawAcceptMargin;
  if (!losing && !IsDeadDraw()) {
    ShowGameMessage(Messages.DrawDeclined);
    return false;
  }
  Declare("1/2-1/2", Messages.DrawAgreed);
  return true;
}

// EngineMove calls this after playing the move, when the other side is already to move, so the
// side is passed in.
void EngineResigned(int engineSide) { SideResigns(engineSide); }

std::string DeclaredResultText() {
  const TGameTags& t = GameTags;
  if (t.DeclaredResult.empty() || Ply < t.DeclaredPly) return "";
  // A result declared at ply 10 is hidden at ply 9, returns on replay, but not if another move is
  // played there. Ply 0 has no move to compare.
  if (t.DeclaredPly > 0 && !SameMove(MoveHistory[t.DeclaredPly], t.DeclaredMove)) return "";
  return t.DeclaredResult;
}

std::string DeclaredCommentText() { return DeclaredResultText().empty() ? "" : GameTags.DeclaredComment; }

}  // namespace morvanth
