/*
 * Checks that an index of a PGN file leads to the same games as parsing its whole text at once.
 * IndexPgnFile fills one entry per game, holding a summary and an extent, and ReadIndexedGame
 * later opens the file again and reads one game from that extent. ReadPgnGames on the same text
 * serves as the reference. Both file functions return an empty string on success and a message
 * otherwise, and an extent is of use only while the file keeps the bytes it was made from.
 */
#include "game/pgn_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace morvanth {
namespace {

// Three games, the middle one broken by a comment that is never closed, then a game whose tags
// are parted by a blank line and a comment, then two games of movetext alone.
constexpr std::string_view Games =
    "[Event \"Club\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Date \"2026.01.02\"]\n[Result \"1-0\"]\n\n"
    "1. e4 {good} e5 (1... c5 2. Nf3) 2. Nf3 1-0\n\n"
    "[White \"Cid\"]\n[Black \"Dan\"]\n\n1. d4 { never closed d5 2. c4\n\n"
    "[White \"Eve\"]\n[Black \"Fay\"]\n[Result \"0-1\"]\n\n1. c4 e5 0-1\n\n"
    "[Event \"Split\"]\n\n[White \"Gus\"]\n{between the tags}\n[Black \"Hal\"]\n\n1. g3 *\n"
    "1. a3 1/2-1/2 1. h3 (1. h4 ; a line comment\n) 1-0\n";

// Every '\n' becomes the given line end and all else is copied, so the input must use plain '\n';
// "a\nb" with "\r\n" grows from 3 to 4 characters.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string(lineEnd) : std::string(1, c);
  return out;
}

void ExpectSameGame(const TPgnGame& read, const TPgnGame& whole, size_t number) {
  SCOPED_TRACE("game " + std::to_string(number + 1));
  EXPECT_EQ(read.Tags, whole.Tags);
  EXPECT_EQ(read.Moves, whole.Moves);
  EXPECT_EQ(read.Result, whole.Result);
  EXPECT_EQ(read.Broken, whole.Broken);
}

// The index of a file and each game read from its place give what reading the whole text gives.
void ExpectIndexMatchesWholeText(const std::string& file, const std::string& text) {
  // The reference result. The equal sizes asserted below also keep whole[i] in range in the loop.
  const std::vector<TPgnGame> whole = ReadPgnGames(text);
  std::vector<TPgnIndexEntry> index;
  ASSERT_EQ(IndexPgnFile(file, index), "");
  ASSERT_EQ(index.size(), whole.size());
  for (size_t i = 0; i < index.size(); ++i) {
    const TPgnSummary expected = SummaryOf(whole[i]);
    EXPECT_EQ(index[i].Summary.White, expected.White);
    EXPECT_EQ(index[i].Summary.Black, expected.Black);
    EXPECT_EQ(index[i].Summary.Result, expected.Result);
    EXPECT_EQ(index[i].Summary.Event, expected.Event);
    EXPECT_EQ(index[i].Summary.Date, expected.Date);
    EXPECT_EQ(index[i].Summary.Broken, expected.Broken);
    TPgnGame game;
    ASSERT_EQ(ReadIndexedGame(file, index[i].Extent, game), "");
    ExpectSameGame(game, whole[i], i);
  }
}

TEST(PgnIndexTest, IndexAndGamesReadFromTheirPlaceMatchTheWholeTextInEveryLineEnd) {
  TempDir dir;
  for (std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
    // The length tells CR LF from a lone CR, as both start with '\r': they are traced as "2 CR"
    // and "1 CR".
    SCOPED_TRACE("line end " + std::to_string(lineEnd.size()) + (lineEnd[0] == '\r' ? " CR" : " LF"));
    const std::string text = WithLineEnds(Games, lineEnd);
    // Binary mode keeps the line ends exactly as built. The stream is a temporary, so the file is
    // closed and complete before it is indexed on the next line.
    std::ofstream(dir.File("games.pgn"), std::ios::binary) << text;
    ExpectIndexMatchesWholeText(dir.File("games.pgn"), text);
    // Repeated past the size of a read, so that games, tag lines and CR LF pairs straddle the
    // reads' bounds.
    std::string many;
    while (many.size() < (3u << 20)) many += text;
    // The text is at least 3 << 20 = 3145728 bytes long and ends with a whole copy, so every
    // repeat holds the same games.
    std::ofstream(dir.File("many.pgn"), std::ios::binary) << many;
    ExpectIndexMatchesWholeText(dir.File("many.pgn"), many);
  }
}

TEST(PgnIndexTest, EntriesNameTheirGamesAndPlaces) {
  TempDir dir;
  std::ofstream(dir.File("games.pgn"), std::ios::binary) << Games;
  std::vector<TPgnIndexEntry> index;
  ASSERT_EQ(IndexPgnFile(dir.File("games.pgn"), index), "");
  ASSERT_EQ(index.size(), 6u);
  struct Expected {
    std::string_view White, Result, Start;
    bool Broken;
  };
  // The second game has no result and is marked broken, yet the third is found intact at its own
  // first tag.
  const Expected expected[] = {
      {"Ann", "1-0", "[Event \"Club\"]", false},
      {"Cid", "", "[White \"Cid\"]", true},
      {"Eve", "0-1", "[White \"Eve\"]", false},
      {"Gus", "*", "[Event \"Split\"]", false},
      // Games of movetext alone are read from the text of the game before them.
      {"", "1/2-1/2", "[Black \"Hal\"]", false},
      {"", "1-0", "[Black \"Hal\"]", false},
  };
  for (size_t i = 0; i < index.size(); ++i) {
    SCOPED_TRACE("game " + std::to_string(i + 1));
    EXPECT_EQ(index[i].Summary.White, expected[i].White);
    EXPECT_EQ(index[i].Summary.Result, expected[i].Result);
    EXPECT_EQ(index[i].Summary.Broken, expected[i].Broken);
    // Offset counts bytes from the start of the file, which was written unchanged from Games, so
    // it can index the string directly.
    EXPECT_EQ(Games.substr(index[i].Extent.Offset, expected[i].Start.size()), expected[i].Start);
    // Within tells how many games to pass over after reading starts at Offset. The fifth and sixth
    // games both start at the fourth game's last tag, so they have 1 and 2; games with an extent
    // of their own have 0.
    EXPECT_EQ(index[i].Extent.Within, i < 4 ? 0u : i - 3);
    EXPECT_LE(index[i].Extent.Offset + index[i].Extent.Length, Games.size());
  }
  EXPECT_EQ(index[3].Summary.Black, "Hal");  // the tags after the blank line and the comment
  EXPECT_EQ(index[0].Summary.Date, "2026.01.02");
  EXPECT_EQ(index[0].Summary.Event, "Club");
}

TEST(PgnIndexTest, RefusalsAndAFileThatChangedAfterItsIndex) {
  TempDir dir;
  std::vector<TPgnIndexEntry> index;
  EXPECT_EQ(IndexPgnFile(dir.File("missing.pgn"), index),
            "cannot open " + dir.File("missing.pgn") + ": No such file or directory");
  // A directory is refused with a different message from a missing file: the failure is reported
  // as one of reading, not of opening.
  EXPECT_EQ(IndexPgnFile(dir.Path().string(), index), "cannot read " + dir.Path().string() + ": Is a directory");
  std::ofstream(dir.File("empty.pgn")) << "{nothing here}\n";
  // A file holding only a comment has no game, and the index stays empty.
  EXPECT_EQ(IndexPgnFile(dir.File("empty.pgn"), index), "no game in " + dir.File("empty.pgn"));
  EXPECT_TRUE(index.empty());

  std::ofstream(dir.File("games.pgn"), std::ios::binary) << Games;
  ASSERT_EQ(IndexPgnFile(dir.File("games.pgn"), index), "");
  // Cuts the file exactly where the third game starts. The first game's bytes are all still there
  // and it must read as before, while nothing is left of the third.
  std::filesystem::resize_file(dir.File("games.pgn"), index[2].Extent.Offset);
  TPgnGame game;
  EXPECT_EQ(ReadIndexedGame(dir.File("games.pgn"), index[0].Extent, game), "");
  EXPECT_EQ(game.Tag("White"), "Ann");
  EXPECT_EQ(ReadIndexedGame(dir.File("games.pgn"), index[2].Extent, game),
            "cannot read " + dir.File("games.pgn") + ": it changed since it was opened");
  // The file is opened anew for each game, so an extent that worked a moment ago now fails on
  // opening.
  std::filesystem::remove(dir.File("games.pgn"));
  EXPECT_EQ(ReadIndexedGame(dir.File("games.pgn"), index[0].Extent, game),
            "cannot open " + dir.File("games.pgn") + ": No such file or directory");
}

}  // namespace
}  // namespace morvanth
