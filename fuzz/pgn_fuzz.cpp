// PGN text as a game file holds it: every game read is played through its SAN moves. A game that
// plays through gives a consistent position, and its own PGN reads back to the same moves.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "game/pgn_reader.h"
#include "position/consistency.h"
#include "position/fen.h"
#include "position/position.h"

using namespace morvanth;

namespace {

// A few games are enough to reach every path; the rest only repeat them.
constexpr size_t PlayedGames = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  const std::vector<TPgnGame> games = ReadPgnGames(fuzz::Text(data, size));
  for (size_t i = 0; i < games.size() && i < PlayedGames; ++i) {
    fuzz::ResetGame();
    const TPgnLoad load = LoadPgnGame(games[i]);
    fuzz::Check(PositionInconsistency() == nullptr);
    (void)PgnGameTitle(games[i]);
    if (!load.Complete) {
      (void)PgnStopText(load.Stop);
      continue;
    }
    const std::string fen = PositionToFen();
    const std::string pgn = GamePgn();
    const std::vector<TPgnGame> again = ReadPgnGames(pgn);
    fuzz::Check(again.size() == 1);
    fuzz::ResetGame();
    fuzz::Check(LoadPgnGame(again[0]).Complete);
    fuzz::Check(PositionToFen() == fen);
    fuzz::Check(GamePgn() == pgn);
  }
  return 0;
}
