#include "game/engine.h"

#include "eval/eval.h"
#include "platform/random.h"
#include "position/hashkeys.h"
#include "position/position.h"
#include "search/history.h"

namespace morvanth {

void CreateSingletons() {
  if (!History) History = new THistory;
  if (!Eval) Eval = new TEval;
}

void FreeSingletons() {
  delete Eval;
  Eval = nullptr;
  delete History;
  History = nullptr;
}

void StartEngine() {
  Randomize();
  InitPieceColours();
  InitRandomTable();
  CreateSingletons();
  SetStartPosition();
}

void StopEngine() { FreeSingletons(); }

}  // namespace morvanth
