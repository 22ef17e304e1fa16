#pragma once

#include <cstddef>
#include <string_view>

namespace morvanth {

// Text files come with any of the three line ends: CR LF, LF, or CR alone.

constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The end of the line starting at `from`: the position of its line end, or text.size().
inline size_t LineEnd(std::string_view text, size_t from) {
  const size_t end = text.find_first_of("\r\n", from);
  return end == std::string_view::npos ? text.size() : end;
}

// Where the line after the one that ends at `end` starts (past CR LF, LF or CR).
inline size_t NextLineStart(std::string_view text, size_t end) {
  if (end >= text.size()) return text.size();
  return end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
}

// Calls line(text) for each line in order, without its line end; a text ending in a line end has
// no empty last line.
template <class Visit>
void ForEachLine(std::string_view text, Visit line) {
  for (size_t start = 0; start < text.size();) {
    const size_t end = LineEnd(text, start);
    line(text.substr(start, end - start));
    start = NextLineStart(text, end);
  }
}

}  // namespace morvanth
