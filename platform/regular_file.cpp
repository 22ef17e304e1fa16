/*
 * Opens and reads files by path, turning away anything that is not a regular file. ReadRegularFile
 * gets its stream from OpenRegularFile and owns it until it closes it. A null stream with an empty
 * error is the one sign of a missing file, and ReadRegularFile turns that into a message of its
 * own.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace morvanth {

namespace {

std::string Reason(const std::string& path, const char* why) { return "cannot read " + path + ": " + why; }

}  // namespace

std::FILE* OpenRegularFile(const std::string& path, std::string& error) {
  error.clear();
  // Without O_NONBLOCK opening a pipe waits until some program opens it for writing.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT) error = Reason(path, std::strerror(errno));
    return nullptr;
  }
  struct stat status;
  const bool known = fstat(fd, &status) == 0;
  // The test looks at the open descriptor, not at the path, so the file judged is the file read
  // even if the name changes meanwhile.
  if (!known || !S_ISREG(status.st_mode)) {
    error = Reason(path, !known                    ? std::strerror(errno)
                         : S_ISDIR(status.st_mode) ? std::strerror(EISDIR)
                                                   : "not a regular file");
    close(fd);
    return nullptr;
  }
  // The flag was needed for the open alone; reads through the stream should block as usual.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (!file) {
    error = Reason(path, std::strerror(errno));
    close(fd);
  }
  return file;
}

std::string ErrorUnlessMissing(const std::string& path, std::string error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) error.clear();
  return error;
}

std::string ReadRegularFile(const std::string& path, uintmax_t maxBytes, std::string& content) {
  content.clear();
  std::string error;
  std::FILE* file = OpenRegularFile(path, error);
  if (!file) return error.empty() ? "cannot open " + path + ": " + std::strerror(ENOENT) : error;
  char chunk[1 << 16];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    // Counting the bytes read, not a size asked for beforehand, also catches a file that grows
    // meanwhile. Exactly maxBytes bytes still pass.
    if (content.size() + n > maxBytes) {
      error = Reason(path, ("larger than " + std::to_string(maxBytes) + " bytes").c_str());
      break;
    }
    content.append(chunk, n);
  }
  if (error.empty() && std::ferror(file)) error = Reason(path, std::strerror(errno));
  std::fclose(file);
  if (!error.empty()) content.clear();
  return error;
}

}  // namespace morvanth
