// FEN text: a refused FEN leaves the position alone and has its reason in Polish too; an
// accepted one gives a consistent position whose moves can be made and taken back, which
// evaluates, and whose own FEN reads back to the same FEN.
#include <cstdlib>

#include "eval/eval.h"
#include "fuzz/fuzz_support.h"
#include "position/consistency.h"
#include "position/fen.h"
#include "position/fen_reasons.h"
#include "position/movetext.h"
#include "position/position.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  SetStartPosition();
  const std::string before = PositionToFen();
  if (const std::string reason = SetPositionFromFen(fuzz::Text(data, size)); !reason.empty()) {
    fuzz::Check(PositionToFen() == before);
    fuzz::Check(PolishFenReason(reason) != reason);
    return 0;
  }
  fuzz::Check(PositionInconsistency() == nullptr);
  const std::string fen = PositionToFen();
  (void)PositionToText();
  (void)Eval->Evaluate(false);
  fuzz::PlayEveryMove();
  fuzz::Check(PositionToFen() == fen);
  fuzz::Check(SetPositionFromFen(fen).empty() && PositionToFen() == fen);
  return 0;
}
