#include "game/pgn_reader.h"

#include <algorithm>
#include <cctype>

#include "platform/text_lines.h"

namespace morvanth {

namespace {

constexpr std::string_view ResultMarkers[] = {"1-0", "0-1", "1/2-1/2", "*"};
// Characters that end a movetext token whatever stands before them.
constexpr std::string_view Delimiters = "{}()[];$";

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a PGN text once, collecting its games.
class TPgnScanner {
 public:
  explicit TPgnScanner(std::string_view text) : text(text) {}

  std::vector<TPgnGame> Games() {
    while (pos < text.size()) Step();
    FinishGame();
    return games;
  }

 private:
  void Step() {
    const char c = text[pos];
    if (c == '%' && AtLineStart()) return SkipLine();
    if (IsBlank(c)) return void(++pos);
    switch (c) {
      case '[': return ReadTag();
      case '{': return SkipComment();
      case ';': return SkipLine();
      case '(': return SkipVariation();
      case '$': return SkipNag();
      case ')':
      case ']':
      case '}': return void(++pos);  // stray closers carry no moves
      default: return ReadToken();
    }
  }

  bool AtLineStart() const { return pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r'; }

  void SkipLine() { pos = NextLineStart(text, LineEnd(text, pos)); }

  // Whether a tag section starts at `at`: a "[" at a line's start, a name, blanks and a quote.
  bool TagSectionAt(size_t at) const {
    return (at == 0 || IsLineEnd(text[at - 1])) && IsTagSectionLine(text.substr(at));
  }

  // Where the next tag section at or after pos starts, or text.size(); remembered, so that a
  // game of many comments looks for it once.
  size_t NextTagSection() {
    if (nextTag != std::string_view::npos && nextTag >= pos) return nextTag;
    for (nextTag = pos; nextTag < text.size(); ++nextTag) {
      nextTag = text.find('[', nextTag);
      if (nextTag == std::string_view::npos) return nextTag = text.size();
      if (TagSectionAt(nextTag)) return nextTag;
    }
    return nextTag = text.size();
  }

  // A game whose comment or variation is never closed has lost the moves after it; the reading
  // goes on at the next tag section, so that the games after it are read.
  void Break() {
    current.Broken = true;
    pos = NextTagSection();
    FinishGame();
  }

  void SkipComment() {
    const size_t close = text.find('}', pos);
    if (close != std::string_view::npos && close < NextTagSection()) pos = close + 1;
    else Break();
  }

  // A variation with everything nested in it; comments inside may hold parentheses.
  void SkipVariation() {
    int depth = 0;
    while (pos < text.size()) {
      const char c = text[pos];
      if (c == '[' && TagSectionAt(pos)) return Break();
      if (c == '{') {
        SkipComment();
        continue;
      }
      if (c == ';') {
        SkipLine();
        continue;
      }
      ++pos;
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return;
    }
    current.Broken = true;
  }

  void SkipNag() {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }

  // [Name "value"], the value with \" and \\ escapes. A malformed tag line is skipped.
  void ReadTag() {
    if (!current.Moves.empty() || !current.Result.empty()) FinishGame();
    const size_t lineEnd = LineEnd(text, pos);
    ++pos;
    while (pos < lineEnd && IsBlank(text[pos])) ++pos;
    const size_t nameStart = pos;
    while (pos < lineEnd && (std::isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '_')) ++pos;
    std::string name(text.substr(nameStart, pos - nameStart));
    while (pos < lineEnd && IsBlank(text[pos])) ++pos;
    if (name.empty() || pos >= lineEnd || text[pos] != '"') {
      pos = lineEnd;
      return;
    }
    std::string value;
    for (++pos; pos < lineEnd && text[pos] != '"'; ++pos) {
      if (text[pos] == '\\' && pos + 1 < lineEnd) ++pos;
      value += text[pos];
    }
    const size_t close = text.find(']', pos);
    pos = close < lineEnd ? close + 1 : lineEnd;
    current.Tags.emplace_back(std::move(name), std::move(value));
  }

  void ReadToken() {
    const size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]) && Delimiters.find(text[pos]) == std::string_view::npos) ++pos;
    std::string_view token = text.substr(start, pos - start);
    // Tested before move numbers are cut off, since "1-0" has no dot after its first digit and
    // would be kept as a move.
    for (std::string_view marker : ResultMarkers) {
      if (token == marker) {
        current.Result = token;
        FinishGame();
        return;
      }
    }
    // A move number ("12", "12.", "12...") may stand alone or be glued to its move ("12.e4"),
    // and a move may follow dots alone ("...e5").
    const size_t digits = token.find_first_not_of("0123456789");
    if (digits == std::string_view::npos) return;
    const size_t afterDots = token.find_first_not_of('.', digits);
    // "12.e4" has digits 2 and afterDots 3, leaving "e4"; in "12." nothing follows the dots, so
    // the whole token goes. "0-0" has 1 for both and stays whole.
    if (digits == 0 || afterDots > digits) token.remove_prefix(std::min(afterDots, token.size()));
    if (!token.empty()) current.Moves.emplace_back(token);
  }

  void FinishGame() {
    // A result marker with neither tags nor moves before it adds no game.
    if (!current.Tags.empty() || !current.Moves.empty()) games.push_back(std::move(current));
    current = TPgnGame();
  }

  std::string_view text;
  size_t pos = 0;
  size_t nextTag = std::string_view::npos;
  TPgnGame current;
  std::vector<TPgnGame> games;
};

}  // namespace

std::string TPgnGame::Tag(std::string_view name) const {
  for (const auto& [tag, value] : Tags)
    if (tag == name) return value;
  return "";
}

std::vector<TPgnGame> ReadPgnGames(std::string_view text) { return TPgnScanner(text).Games(); }

bool IsTagSectionLine(std::string_view line) {
  if (line.empty() || line[0] != '[') return false;
  size_t p = 1;
  while (p < line.size() && (std::isalnum(static_cast<unsigned char>(line[p])) || line[p] == '_')) ++p;
  if (p == 1) return false;
  while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
  return p < line.size() && line[p] == '"';
}

}  // namespace morvanth
