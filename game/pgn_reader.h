#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvanth {

// One game of a PGN text: its tag pairs in file order and its main line as move texts, with the
// move numbers, comments, variations, NAGs and the result taken out. The moves are not checked
// here; LoadPgnGame plays them.
struct TPgnGame {
  std::vector<std::pair<std::string, std::string>> Tags;
  std::vector<std::string> Moves;
  std::string Result;  // the game's termination marker; empty when its text had none
  // A comment or variation of the game was never closed: the moves after it are lost, and the
  // reading went on at the next tag section.
  bool Broken = false;

  // The value of a tag; the empty text when the game has no such tag.
  std::string Tag(std::string_view name) const;
};

// The games of a PGN text in file order. A game is a tag section followed by movetext, or
// movetext alone; a result marker or the next tag section after movetext ends it. Text that
// holds neither tags nor moves gives no game.
std::vector<TPgnGame> ReadPgnGames(std::string_view text);

// Whether `line`, standing at a line's start, opens a tag section: "[", a name, blanks and a quote.
bool IsTagSectionLine(std::string_view line);

// The games of a PGN file (read with IndexPgnFile's pass, so a file of any size). Returns the
// empty text, or why no game could be read: the file cannot be opened or read, or holds no game.
[[nodiscard]] std::string ReadPgnFile(const std::string& fileName, std::vector<TPgnGame>& games);

}  // namespace morvanth
