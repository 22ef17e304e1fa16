#include "platform/working_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace morvanth {

namespace fs = std::filesystem;

namespace {

// Whether `inner` is `outer` or lies below it, after resolving links and "..".
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  std::error_code ignored;
  const fs::path a = fs::weakly_canonical(inner, ignored);
  const fs::path b = fs::weakly_canonical(outer, ignored);
  return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

// Copies one file so that `target` is either absent or complete. The copy is made under a new
// unique name (created exclusively, so no file or link of the user's is ever written through) and
// then linked in as `target`, which never replaces a file that appeared meanwhile.
std::string CopyWhole(const fs::path& source, const fs::path& target) {
  const std::string failure = "cannot copy " + source.string() + " to " + target.string();
  std::string temporary = target.string() + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return failure;
  close(fd);
  std::error_code error;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
  // Installed files may be read-only; the user's copy must take "Save current" and the book editor.
  if (!error) fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  const bool placed = !error && link(temporary.c_str(), target.c_str()) == 0;
  fs::remove(temporary, error);
  return placed ? "" : failure;
}

}  // namespace

fs::path InstalledDataFolder(const fs::path& programFile) {
  if (!programFile.is_absolute()) return {};  // unknown program file: never guess from the current folder
  const fs::path data = (programFile.parent_path() / ".." / "share" / "morvanth").lexically_normal();
  std::error_code error;
  return fs::is_directory(data, error) ? data : fs::path();
}

fs::path UserDataFolder(const char* xdgDataHome, const char* home) {
  // The XDG rule: a relative or empty XDG_DATA_HOME is ignored.
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "morvanth";
  if (home && *home) return fs::path(home) / ".local" / "share" / "morvanth";
  return {};
}

std::string FillUserFolder(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to, error);
  if (error) return "cannot create " + to.string();
  std::string firstProblem;
  auto note = [&](std::string problem) {
    if (firstProblem.empty()) firstProblem = std::move(problem);
  };
  for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    const fs::path target = to / it->path().lexically_relative(from);
    std::error_code entryError;
    if (it->is_directory(entryError)) {
      fs::create_directories(target, entryError);
      if (entryError) note("cannot create " + target.string());
    } else if (it->is_regular_file(entryError) && !fs::exists(fs::symlink_status(target, entryError))) {
      note(CopyWhole(it->path(), target));
    }
  }
  if (error) note("cannot read " + from.string());
  return firstProblem;
}

TWorkingFolder EnterWorkingFolder(const fs::path& programFile, const char* xdgDataHome, const char* home) {
  std::error_code error;
  const fs::path installed = InstalledDataFolder(programFile);
  if (installed.empty()) {
    const fs::path here = fs::current_path(error);
    return {error ? fs::path(".") : here, ""};
  }
  const fs::path user = UserDataFolder(xdgDataHome, home);
  if (user.empty()) return {{}, "no user data folder: neither XDG_DATA_HOME nor HOME is set"};
  // An installation to ~/.local puts the shipped data where the user's folder belongs; working
  // there would let the next installation overwrite the user's files.
  if (IsWithin(user, installed)) {
    return {{},
            "the user data folder " + user.string() +
                " is inside the installed data; install Morvanth to another prefix or set XDG_DATA_HOME"};
  }
  std::string problem = FillUserFolder(installed, user);
  fs::current_path(user, error);
  if (error) return {{}, "cannot work in " + user.string()};
  return {user, problem};
}

TWorkingFolder EnterWorkingFolder() {
  std::error_code error;
  const fs::path programFile = fs::read_symlink("/proc/self/exe", error);
  const char* home = std::getenv("HOME");
  if (!home) {
    const passwd* account = getpwuid(getuid());
    home = account ? account->pw_dir : nullptr;
  }
  return EnterWorkingFolder(programFile, std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace morvanth
