#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book/record_file.h"
#include "position/movetext.h"
#include "test_support.h"

namespace morvanth {

// A book store whose files lie in a fresh temporary folder, on the start position.
class BookTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    book.SetFileName(MainBook, dir.File("main.qvb"));
    book.SetFileName(GuideBook, dir.File("guide.qvb"));
    book.SetCommentsFileName(dir.File("comments.eng"));
    start = PositionToText();
  }

  // The moves of a book's entries for a key, in store order.
  std::vector<std::string> MovesOf(std::string_view key, int bookNumber = MainBook) const {
    return MovesIn(book, key, bookNumber);
  }
  static std::vector<std::string> MovesIn(const TBook& store, std::string_view key, int bookNumber) {
    std::vector<std::string> moves;
    for (const TBookRecord& r : store.ListMoves(bookNumber, key)) moves.emplace_back(MoveText(r));
    return moves;
  }

  TempDir dir;
  TBook book;
  std::string start;  // the start position's text
};

inline std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<char> BookFileImage(const std::vector<TBookRecord>& records) {
  std::vector<char> bytes;
  for (const TBookRecord& r : records) AppendRecord(bytes, r);
  return bytes;
}

}  // namespace morvanth
