// A pasted text, as "Paste position (FEN)" and "Paste game (PGN)" take it: a position that is
// accepted starts a consistent game; otherwise the game in play stays as it was. The text read as
// a game file replaces the game only when its first game's moves can be read.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "game/pgn_reader.h"
#include "position/consistency.h"
#include "position/fen.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  const std::string text = fuzz::Text(data, size);
  const std::string before = GamePgn();
  if (SetUpGame(text).empty()) fuzz::Check(PositionInconsistency() == nullptr);
  else fuzz::Check(GamePgn() == before);
  const std::vector<TPgnGame> games = ReadPgnGames(text);
  if (games.empty()) return 0;
  const std::string kept = GamePgn();
  const TPgnLoad load = LoadPgnGame(games.front());
  fuzz::Check(PositionInconsistency() == nullptr);
  if (!load.SetupError.empty()) fuzz::Check(GamePgn() == kept);
  return 0;
}
