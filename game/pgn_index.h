#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/pgn_reader.h"

namespace morvanth {

// What a game chooser shows of a game: its players, result, event and date, and whether it was
// read whole.
struct TPgnSummary {
  std::string White, Black, Result, Event, Date;
  bool Broken = false;
};
TPgnSummary SummaryOf(const TPgnGame& game);
std::vector<TPgnSummary> SummariesOf(const std::vector<TPgnGame>& games);

// Where a game stands in its file: the game is number `Within` (from 0) of the games read from the
// `Length` bytes at `Offset`.
struct TPgnExtent {
  uint64_t Offset = 0;
  uint64_t Length = 0;
  uint32_t Within = 0;
};

struct TPgnIndexEntry {
  TPgnExtent Extent;
  TPgnSummary Summary;
};

// The games of a PGN file, read in one pass without holding the file: the same games in the same
// order as ReadPgnGames gives for its whole text. Returns the empty text, or why no game could be
// read (as ReadPgnFile).
[[nodiscard]] std::string IndexPgnFile(const std::string& fileName, std::vector<TPgnIndexEntry>& index);

// One game of an index, read from its place in the file alone. Returns the empty text, or why
// it could not be read (the file went away or changed since it was indexed).
[[nodiscard]] std::string ReadIndexedGame(const std::string& fileName, const TPgnExtent& extent, TPgnGame& game);

}  // namespace morvanth
