#include "book/book_record.h"

#include <algorithm>
#include <cstring>

namespace morvanth {

namespace {

// Copies at most `size` characters into a zeroed field and returns the stored length.
uint8_t FillField(char* field, int size, std::string_view text) {
  size_t n = std::min(text.size(), static_cast<size_t>(size));
  std::memcpy(field, text.data(), n);
  return static_cast<uint8_t>(n);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  size_t common = std::min(a.size(), b.size());
  // memcmp compares as unsigned char, so bytes above 127 sort after ASCII.
  int c = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  if (c != 0) return c;
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool ComesBefore(const TBookRecord& a, const TBookRecord& b) {
  int c = CompareText(KeyText(a), KeyText(b));
  if (c != 0) return c < 0;
  return CompareText(MoveText(a), MoveText(b)) < 0;
}

TBookRecord MakeBookRecord(std::string_view key, std::string_view move, int32_t frequency, int32_t mark) {
  TBookRecord r{};
  r.KeyLength = FillField(r.Key, BookKeySize, key);
  r.MoveLength = FillField(r.Move, BookMoveSize, move);
  r.Frequency = frequency;
  r.Mark = mark;
  return r;
}

TCommentRecord MakeCommentRecord(std::string_view key, std::string_view text) {
  TCommentRecord r{};
  r.KeyLength = FillField(r.Key, BookKeySize, key);
  r.TextLength = FillField(r.Text, CommentTextSize, text);
  return r;
}

}  // namespace morvanth
