/*
 * Reads and replaces whole files of fixed-size records, reporting failures as text. Reading
 * collects complete records up to a limit. Writing goes through a temporary file that is flushed,
 * closed and then renamed, in that order, so the target is touched last.
 */
#include "book/record_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace morvanth {

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::generic_category().message(error);
}

// Pushes the file's data to the disk before the rename makes it the real file.
bool FlushToDisk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

}  // namespace

std::string ReadRecordBytes(const std::string& path, size_t recordSize, size_t maxRecords, std::vector<char>& bytes) {
  bytes.clear();
  std::error_code ec;
  // An empty path, or one whose existence cannot be determined, also counts as no records.
  if (path.empty() || !std::filesystem::exists(path, ec)) return "";
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Reason("cannot open", path, errno);
  std::string error;
  std::vector<char> record(recordSize);
  while (bytes.size() / recordSize < maxRecords) {
    size_t got = std::fread(record.data(), 1, recordSize, f);
    // A short read means end of file or an error, and ferror tells them apart; the partial record
    // is dropped either way.
    if (got < recordSize) {
      if (std::ferror(f)) error = Reason("cannot read", path, errno);
      break;
    }
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  std::fclose(f);
  return error;
}

std::string WriteFileAtomically(const std::string& path, const std::vector<char>& bytes) {
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return Reason("cannot create", temp, errno);
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int error = errno;
  written = written && FlushToDisk(f);
  if (!written) error = errno;
  // Closing can still report a failed write; an earlier error is kept, as it names the first
  // cause.
  if (std::fclose(f) != 0 && written) {
    written = false;
    error = errno;
  }
  std::error_code ec;
  if (!written) {
    std::filesystem::remove(temp, ec);
    return Reason("cannot write", temp, error);
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The text is built before the cleanup, because remove overwrites ec.
    std::string reason = "cannot replace " + path + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return reason;
  }
  return "";
}

}  // namespace morvanth
