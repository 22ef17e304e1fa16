#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvanth {

// Engine turns that had to search because no book had a move. The books are consulted only while
// it is at most MaxOutOfBookCount; a new game does not reset it, only choosing a book style does.
extern int32_t OutOfBookCount;
constexpr int32_t MaxOutOfBookCount = 5;

// A book style: which file serves as the guide book (null: unchanged, the books are switched
// off) and the value of OutOfBookCount afterwards.
struct TBookStyle {
  const char* Name;
  const char* GuideBookFile;
  int32_t OutOfBookCountAfter;
};

inline constexpr TBookStyle BookStyles[] = {
    {"Book off", nullptr, 100},        {"Normal", "books/MainBook.qvb", 0},         {"Broad", "books/Broad.qvb", 0},
    {"Solid", "books/Solid.qvb", 0},   {"Hypermodern", "books/Hypermodern.qvb", 0}, {"Fighter", "books/Fighter.qvb", 0},
    {"Gambit", "books/Gambit.qvb", 0}, {"Unusual", "books/Unusual.qvb", 0},
};

// The style of that name, or null.
const TBookStyle* FindBookStyle(std::string_view name);

// Applies a style to the global Book: a style with a file clears the guide book, makes the file
// the guide book's and reads both books again (unsaved changes are lost); then OutOfBookCount
// takes the style's value. Returns the empty text or why a book could not be read.
[[nodiscard]] std::string SelectBookStyle(const TBookStyle& style);

// The book step of the engine's turn: while the books are consulted, the guide book's choice,
// else the main book's, is copied from BookMove into RootBestMove. True when a book gave the
// move. The caller counts the misses in OutOfBookCount.
bool TryBookMove();

}  // namespace morvanth
