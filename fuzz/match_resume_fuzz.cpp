// A match PGN read back to resume the match: any file reads without a fault, the games it keeps
// are finished games with a round, and those games written again as the match writes them read
// back to the same games, quotes and backslashes in the names too.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "game/pgn_reader.h"
#include "lab/match_pgn.h"

using namespace morvanth;

namespace {

const std::string MatchFile = "match.pgn";

std::string Rewritten(const std::vector<TRecordedGame>& games) {
  std::string text;
  for (const TRecordedGame& game : games) {
    TMatchGame written;
    written.Number = game.Number;
    written.White = game.White;
    written.Black = game.Black;
    written.Verdict = {game.Outcome, "resumed", game.Termination};
    written.TimeControl = "-";
    written.Date = "2027.01.03";
    text += MatchGamePgn(written);
  }
  return text;
}

bool SameGames(const std::vector<TRecordedGame>& a, const std::vector<TRecordedGame>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Number != b[i].Number || a[i].White != b[i].White || a[i].Black != b[i].Black ||
        a[i].Outcome != b[i].Outcome || a[i].Termination != b[i].Termination)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::WriteInputFile(MatchFile, data, size);
  std::vector<TRecordedGame> games;
  const std::string error = ReadMatchPgn(MatchFile, games);
  if (!error.empty()) {
    fuzz::Check(games.empty());
    return 0;
  }
  fuzz::Check(games.size() <= ReadPgnGames(fuzz::Text(data, size)).size());
  for (const TRecordedGame& game : games) fuzz::Check(game.Number >= 0);
  const std::string text = Rewritten(games);
  fuzz::WriteInputFile(MatchFile, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  std::vector<TRecordedGame> again;
  fuzz::Check(ReadMatchPgn(MatchFile, again).empty());
  fuzz::Check(SameGames(games, again));
  return 0;
}
