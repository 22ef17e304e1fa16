#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "book/book_record.h"

namespace morvanth {

// The mark codes of book entries.
enum BookMark : int32_t {
  NoMark = 0,
  BadMark = 1,      // "?"
  FineMark = 2,     // "!?"
  GreatMark = 3,    // "!"
  DubiousMark = 4,  // "?!"
  FinalMark = 5,    // the line ends here in the editor's tests
};

// How a mark is written: in the editor's grid, and in the book line sources after a move.
struct TMarkName {
  BookMark Code;
  const char* Grid;
  const char* Token;
};

constexpr TMarkName MarkNames[] = {
    {NoMark, "", ""},      {BadMark, "?", "?"},       {FineMark, "!?", "!?"},
    {GreatMark, "!", "!"}, {DubiousMark, "?!", "?!"}, {FinalMark, "END", "$"},
};

// The grid text of a mark code; unknown codes show nothing.
constexpr const char* MarkGridText(int32_t code) {
  for (const TMarkName& m : MarkNames)
    if (m.Code == code) return m.Grid;
  return "";
}

// The book editor's grid row of an entry: the move, the frequency ("deleted" for a deleted
// entry) and the mark.
inline std::array<std::string, 3> BookGridRow(const TBookRecord& entry) {
  return {std::string(MoveText(entry)),
          entry.Frequency == DeletedFrequency ? "deleted" : std::to_string(entry.Frequency), MarkGridText(entry.Mark)};
}

}  // namespace morvanth
