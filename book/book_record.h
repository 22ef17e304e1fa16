#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvanth {

// The record files are little-endian; the records are written as they lie in memory.
static_assert(std::endian::native == std::endian::little);

constexpr int BookKeySize = 78;
constexpr int BookMoveSize = 4;
constexpr int CommentTextSize = 255;

// One book entry: a (position, move) pair with its frequency and mark, 92 bytes, the same layout
// in memory and in the book file. The length bytes come from files and may exceed their fields;
// every reader goes through KeyText / MoveText, which clamp them.
struct TBookRecord {
  uint8_t KeyLength;
  char Key[BookKeySize];
  uint8_t MoveLength;
  char Move[BookMoveSize];
  int32_t Frequency;  // 10 for a new entry; DeletedFrequency marks a deleted one
  int32_t Mark;       // a mark code (see book/book_marks.h)
};
static_assert(sizeof(TBookRecord) == 92);
static_assert(offsetof(TBookRecord, KeyLength) == 0);
static_assert(offsetof(TBookRecord, Key) == 1);
static_assert(offsetof(TBookRecord, MoveLength) == 79);
static_assert(offsetof(TBookRecord, Move) == 80);
static_assert(offsetof(TBookRecord, Frequency) == 84);
static_assert(offsetof(TBookRecord, Mark) == 88);

// One position comment, 335 bytes, the same layout in memory and in the comments file.
struct TCommentRecord {
  uint8_t KeyLength;
  char Key[BookKeySize];
  uint8_t TextLength;
  char Text[CommentTextSize];
};
static_assert(sizeof(TCommentRecord) == 335);
static_assert(offsetof(TCommentRecord, KeyLength) == 0);
static_assert(offsetof(TCommentRecord, Key) == 1);
static_assert(offsetof(TCommentRecord, TextLength) == 79);
static_assert(offsetof(TCommentRecord, Text) == 80);

constexpr int32_t NewEntryFrequency = 10;
constexpr int32_t DeletedFrequency = -100;

// The significant characters of a field, never past its end.
inline std::string_view FieldText(const char* field, int size, uint8_t length) {
  return {field, static_cast<size_t>(length < size ? length : size)};
}
inline std::string_view KeyText(const TBookRecord& r) { return FieldText(r.Key, BookKeySize, r.KeyLength); }
inline std::string_view MoveText(const TBookRecord& r) { return FieldText(r.Move, BookMoveSize, r.MoveLength); }
inline std::string_view KeyText(const TCommentRecord& r) { return FieldText(r.Key, BookKeySize, r.KeyLength); }
inline std::string_view CommentText(const TCommentRecord& r) {
  return FieldText(r.Text, CommentTextSize, r.TextLength);
}

// A position text as the books key it: its first 78 characters.
inline std::string_view BookKey(std::string_view positionText) { return positionText.substr(0, BookKeySize); }

// Byte-by-byte comparison as unsigned values over the common length; on agreement the shorter
// text is smaller. Negative, zero or positive like memcmp.
int CompareText(std::string_view a, std::string_view b);

// Store order: by key, then by move text.
bool ComesBefore(const TBookRecord& a, const TBookRecord& b);

// A zero-filled entry with the key and move cut to their fields.
TBookRecord MakeBookRecord(std::string_view key, std::string_view move, int32_t frequency, int32_t mark);
// A zero-filled comment with the key and text cut to their fields.
TCommentRecord MakeCommentRecord(std::string_view key, std::string_view text);

}  // namespace morvanth
