#include "game/pgn_index.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/regular_file.h"
#include "platform/text_lines.h"

namespace morvanth {

namespace {

constexpr size_t BlockBytes = 1 << 20;
// A run of text without a tag section is held whole while it is read; a file made of one such
// run this long is refused rather than filling the memory.
constexpr size_t MaxRunBytes = size_t{256} << 20;

using TGameVisit = std::function<void(TPgnGame&&, const TPgnExtent&)>;

std::string Reason(const std::string& path, const std::string& why) { return "cannot read " + path + ": " + why; }

std::FILE* OpenPgnFile(const std::string& path, std::string& error) {
  std::FILE* file = OpenRegularFile(path, error);
  if (!file && error.empty()) error = "cannot open " + path + ": " + std::strerror(ENOENT);
  return file;
}

// Cuts the file's text into runs that each start at a tag section following other text, and
// reads the games of each run alone. The reader never carries a comment or variation over a tag
// section, so a run gives the games the whole text gives, but for a game whose tags go on past
// the run's end (tag lines parted by a blank line or a comment): it is joined to the next run's
// first game.
class TRunSplitter {
 public:
  explicit TRunSplitter(TGameVisit visit) : visit(std::move(visit)) {}

  // Takes the next block of the file; `atEnd` once the file is over.
  [[nodiscard]] bool Add(std::string_view block, bool atEnd) {
    text.erase(0, runStart);
    lineStart -= runStart;
    runStart = 0;
    text.append(block);
    SplitLines(atEnd);
    if (atEnd) FlushRun(text.size(), true);
    return text.size() - runStart <= MaxRunBytes;
  }

 private:
  void SplitLines(bool atEnd) {
    while (lineStart < text.size()) {
      const size_t end = LineEnd(text, lineStart);
      // The line, and whether a CR ends it or a CR LF, is known once more of the file is read.
      const bool partLine = end == text.size() || (text[end] == '\r' && end + 1 == text.size());
      if (partLine && !atEnd) return;
      const bool tagLine = IsTagSectionLine(std::string_view(text).substr(lineStart, end - lineStart));
      if (tagLine && !lastLineTag && lineStart > runStart) FlushRun(lineStart, false);
      lastLineTag = tagLine;
      lineStart = NextLineStart(text, end);
    }
  }

  static bool StillOpen(const TPgnGame& game) { return game.Moves.empty() && game.Result.empty() && !game.Broken; }

  void FlushRun(size_t runEnd, bool last) {
    const std::string_view run = std::string_view(text).substr(runStart, runEnd - runStart);
    std::vector<TPgnGame> games = ReadPgnGames(run);
    for (size_t i = 0; i < games.size(); ++i) {
      TPgnGame& game = games[i];
      TPgnExtent extent{runOffset, run.size(), static_cast<uint32_t>(i)};
      if (i == 0 && open) {
        game.Tags.insert(game.Tags.begin(), open->Tags.begin(), open->Tags.end());
        extent = {open->Offset, runOffset + run.size() - open->Offset, open->Within};
        open.reset();
      }
      if (i + 1 == games.size() && !last && StillOpen(game)) {
        open = TOpenGame{extent.Offset, extent.Within, std::move(game.Tags)};
        continue;
      }
      visit(std::move(game), extent);
    }
    runOffset += run.size();
    runStart = runEnd;
  }

  // The tags of a game that may go on in the next run, and where its text starts.
  struct TOpenGame {
    uint64_t Offset;
    uint32_t Within;
    std::vector<std::pair<std::string, std::string>> Tags;
  };

  TGameVisit visit;
  std::string text;      // the file's text from the current run on
  size_t runStart = 0;   // where in `text` the current run starts
  size_t lineStart = 0;  // where in `text` the next line to look at starts
  uint64_t runOffset = 0;
  bool lastLineTag = false;
  std::optional<TOpenGame> open;
};

std::string ScanPgnFile(const std::string& path, const TGameVisit& visit) {
  std::string error;
  std::FILE* file = OpenPgnFile(path, error);
  if (!file) return error;
  TRunSplitter splitter(visit);
  std::vector<char> block(BlockBytes);
  for (bool atEnd = false; !atEnd && error.empty();) {
    const size_t n = std::fread(block.data(), 1, block.size(), file);
    atEnd = n < block.size();
    if (atEnd && std::ferror(file)) error = Reason(path, std::strerror(errno));
    else if (!splitter.Add(std::string_view(block.data(), n), atEnd))
      error = Reason(path, "more than " + std::to_string(MaxRunBytes) + " bytes without a tag section");
  }
  std::fclose(file);
  return error;
}

}  // namespace

TPgnSummary SummaryOf(const TPgnGame& game) {
  return {game.Tag("White"), game.Tag("Black"), game.Result.empty() ? game.Tag("Result") : game.Result,
          game.Tag("Event"), game.Tag("Date"),  game.Broken};
}

std::vector<TPgnSummary> SummariesOf(const std::vector<TPgnGame>& games) {
  std::vector<TPgnSummary> summaries;
  summaries.reserve(games.size());
  for (const TPgnGame& game : games) summaries.push_back(SummaryOf(game));
  return summaries;
}

std::string IndexPgnFile(const std::string& fileName, std::vector<TPgnIndexEntry>& index) {
  index.clear();
  std::string error = ScanPgnFile(fileName, [&](TPgnGame&& game, const TPgnExtent& extent) {
    index.push_back({extent, SummaryOf(game)});
  });
  if (!error.empty()) index.clear();
  else if (index.empty()) error = "no game in " + fileName;
  return error;
}

std::string ReadPgnFile(const std::string& fileName, std::vector<TPgnGame>& games) {
  games.clear();
  std::string error =
      ScanPgnFile(fileName, [&](TPgnGame&& game, const TPgnExtent&) { games.push_back(std::move(game)); });
  if (!error.empty()) games.clear();
  else if (games.empty()) error = "no game in " + fileName;
  return error;
}

std::string ReadIndexedGame(const std::string& fileName, const TPgnExtent& extent, TPgnGame& game) {
  std::string error;
  std::FILE* file = OpenPgnFile(fileName, error);
  if (!file) return error;
  std::string text(extent.Length, '\0');
  const bool read = fseeko(file, static_cast<off_t>(extent.Offset), SEEK_SET) == 0 &&
                    std::fread(text.data(), 1, text.size(), file) == text.size();
  if (!read) error = Reason(fileName, std::ferror(file) ? std::strerror(errno) : "it changed since it was opened");
  std::fclose(file);
  if (!error.empty()) return error;
  std::vector<TPgnGame> games = ReadPgnGames(text);
  if (extent.Within >= games.size()) return Reason(fileName, "it changed since it was opened");
  game = std::move(games[extent.Within]);
  return "";
}

}  // namespace morvanth
