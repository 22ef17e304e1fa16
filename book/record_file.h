#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace morvanth {

// Files of fixed-size records without header or trailer (the book and comments files).

// Reads whole records of `recordSize` bytes from the start of `path`, at most `maxRecords`; a
// trailing part shorter than a record is not read. A missing file reads as no records and is no
// error. Returns the empty text, or why the file could not be read (the records read up to that
// point are kept).
std::string ReadRecordBytes(const std::string& path, size_t recordSize, size_t maxRecords, std::vector<char>& bytes);

// Replaces `path` by `bytes` without ever leaving a half-written file behind: the bytes go to a
// temporary file in the same folder, which is then renamed over the old file. When anything
// fails the old file stays as it was. Returns the empty text or the reason of the failure.
std::string WriteFileAtomically(const std::string& path, const std::vector<char>& bytes);

// The records of `path` as values of T (a record type whose memory layout is the file layout).
template <class T>
std::string ReadRecordFile(const std::string& path, size_t maxRecords, std::vector<T>& records) {
  std::vector<char> bytes;
  std::string error = ReadRecordBytes(path, sizeof(T), maxRecords, bytes);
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
