#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace morvanth {

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The mode a new file gets: the old file's, or what the process's umask leaves of rw-rw-rw-.
mode_t NewFileMode(const struct stat* old) {
  if (old) return old->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The temporary file's content, flushed to the disk and closed; the reason of a failure or "".
std::string FillTemporary(int fd, const std::string& temporary, std::string_view content, mode_t mode) {
  std::string error;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, content) || fsync(fd) != 0)
    error = Reason("cannot write", temporary, errno);
  if (close(fd) != 0 && error.empty()) error = Reason("cannot write", temporary, errno);
  return error;
}

// A failure to flush the folder is not reported: the new file is in place and whole, only its
// name might not yet be on the disk.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

}  // namespace

std::string ReplaceFile(const std::string& fileName, std::string_view content) {
  struct stat old;
  const bool exists = lstat(fileName.c_str(), &old) == 0;
  if (exists && S_ISLNK(old.st_mode)) return "cannot replace " + fileName + ": it is a symbolic link";
  if (exists && S_ISDIR(old.st_mode)) return Reason("cannot replace", fileName, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return "cannot replace " + fileName + ": not a regular file";
  std::string temporary = fileName + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return Reason("cannot create a file beside", fileName, errno);
  std::string error = FillTemporary(fd, temporary, content, NewFileMode(exists ? &old : nullptr));
  if (error.empty() && rename(temporary.c_str(), fileName.c_str()) != 0)
    error = Reason("cannot replace", fileName, errno);
  if (!error.empty()) {
    unlink(temporary.c_str());
    return error;
  }
  FlushFolder(FolderOf(fileName));
  return "";
}

}  // namespace morvanth
