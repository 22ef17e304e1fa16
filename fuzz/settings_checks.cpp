#include "fuzz/settings_checks.h"

#include <cstdlib>

#include "eval/eval.h"
#include "position/fen.h"
#include "settings/settings_file.h"

namespace morvanth::fuzz {

namespace {

// The start, a busy middle game, a pawn ending and a lone minor piece.
constexpr const char* EvaluatedPositions[] = {
    StartFen,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/5k2/3p4/1p1P4/1P3K2/8/8/8 w - - 0 1",
    "8/8/4k3/8/8/3NK3/8/8 b - - 0 1",
};

}  // namespace

void CheckSettingsAndEvaluation() {
  const std::vector<std::string> lines = SettingsFileLines();
  for (const std::string& line : lines) ApplySettingsLine(line);
  if (SettingsFileLines() != lines) std::abort();
  for (const char* fen : EvaluatedPositions) {
    if (!SetPositionFromFen(fen).empty()) std::abort();
    (void)Eval->Evaluate(false);
  }
}

}  // namespace morvanth::fuzz
