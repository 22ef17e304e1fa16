/*
 * Reads files of fixed-size records into one flat byte buffer, record by record, and hands
 * whole-file writes to ReplaceFile. Both functions report by text, empty on success.
 */
#include "book/record_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"
#include "platform/replace_file.h"

namespace morvanth {

std::string ReadRecordBytes(const std::string& path, size_t recordSize, std::vector<char>& bytes) {
  bytes.clear();
  if (path.empty()) return "";
  std::string error;
  std::FILE* f = OpenRegularFile(path, error);
  if (!f) return error;
  struct stat status;
  if (fstat(fileno(f), &status) == 0 && static_cast<uintmax_t>(status.st_size) > MaxRecordFileBytes) {
    std::fclose(f);
    return "cannot read " + path + ": larger than " + std::to_string(MaxRecordFileBytes) + " bytes";
  }
  std::vector<char> record(recordSize);
  for (;;) {
    // The size is checked again while reading, since fstat may fail or the file may grow after it.
    // The sum includes the record about to be read, so `bytes` never passes the limit.
    if (bytes.size() + recordSize > MaxRecordFileBytes) {
      error = "cannot read " + path + ": larger than " + std::to_string(MaxRecordFileBytes) + " bytes";
      break;
    }
    const size_t got = std::fread(record.data(), 1, recordSize, f);
    // A short count means end of file or a read error, told apart by ferror.
    if (got < recordSize) {
      if (std::ferror(f)) error = "cannot read " + path + ": " + std::strerror(errno);
      break;
    }
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  std::fclose(f);
  return error;
}

std::string WriteFileAtomically(const std::string& path, const std::vector<char>& bytes) {
  return ReplaceFile(path, std::string_view(bytes.data(), bytes.size()));
}

}  // namespace morvanth
