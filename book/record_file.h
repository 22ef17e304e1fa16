#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace morvanth {

// Files of fixed-size records without header or trailer (the book and comments files).

// The largest record file that is read; a larger one is refused whole rather than cut, so that
// saving it again cannot lose the records beyond.
constexpr uintmax_t MaxRecordFileBytes = 256u << 20;

// Reads every whole record of `recordSize` bytes of `path` (a regular file); a trailing part
// shorter than a record is not read. A missing file reads as no records and is no error.
// Returns the empty text, or why the file could not be read whole (the records read up to that
// point are kept; none for a file that is too large or not a regular file).
[[nodiscard]] std::string ReadRecordBytes(const std::string& path, size_t recordSize, std::vector<char>& bytes);

// Replaces `path` by `bytes` atomically and durably (see ReplaceFile). Returns the empty text or
// the reason of the failure.
[[nodiscard]] std::string WriteFileAtomically(const std::string& path, const std::vector<char>& bytes);

// The records of `path` as values of T (a record type whose memory layout is the file layout).
template <class T>
[[nodiscard]] std::string ReadRecordFile(const std::string& path, std::vector<T>& records) {
  std::vector<char> bytes;
  std::string error = ReadRecordBytes(path, sizeof(T), bytes);
  records.resize(bytes.size() / sizeof(T));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(T));
  return error;
}

// Appends the bytes of one record to a file image.
template <class T>
void AppendRecord(std::vector<char>& bytes, const T& record) {
  const char* p = reinterpret_cast<const char*>(&record);
  bytes.insert(bytes.end(), p, p + sizeof(T));
}

}  // namespace morvanth
