#include "game/hint.h"

#include "book/book_styles.h"
#include "eval/weights.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/pgn.h"
#include "position/makemove.h"
#include "position/stack_guard.h"
#include "search/search.h"
#include "search/search_outcome.h"
#include "search/time_record.h"

namespace morvanth {

namespace {

// What the hint's search changes and the game must get back.
struct TEngineState {
  TSearchOutcome Outcome = TSearchOutcome::Current();
  int Colour = ProgramColour;

  void Restore() const {
    Outcome.Restore();
    AssignSideWeights(Colour);
    ProgramColour = Colour;
  }
};

TMove SearchedHint() {
  TimeControl.Mode = TimePerMove;
  TimeControl.MoveTime = HintSeconds;
  TimeControl.DepthLimit = MaxSearchDepth;
  // A hint is no turn of the engine's: it must neither count towards nor announce a resignation.
  Searcher->RESIGN_DURATION = 0;
  Searcher->Think(MaxSearchDepth);
  return RootBestMove;
}

}  // namespace

TMove HintMove() {
  if (Thinking) return {};
  TSlotAboveGuard keepRedoLine(RedoLimit - Ply);
  if (!HasLegalMove()) return {};
  const TEngineState saved;
  Thinking = true;
  AssignSideWeights();
  const TMove hint = TryBookMove() ? RootBestMove : SearchedHint();
  Thinking = false;
  saved.Restore();
  return !hint.IsEmpty() && IsLegalMove(hint) ? hint : TMove{};
}

std::string HintText(const TMove& hint) {
  if (hint.IsEmpty()) return Messages.NoHint;
  return Messages.HintWord + " " + MoveToSan(hint);
}

}  // namespace morvanth
