// The working folder of an installed program: the input describes the installed data and the
// user's folder (lines "u|i NAME CONTENT", NAME of at most two levels from a small alphabet).
// Filling copies in every installed file the user lacks and never changes a file the user has.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "fuzz/fuzz_support.h"
#include "platform/working_folder.h"

using namespace morvanth;

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name as a relative path of letters, digits, dots and at most one "/"; empty when it is
// none ("." and ".." parts included).
std::string SafeName(const std::string& name) {
  if (name.empty() || name.size() > 20 || name.front() == '/' || name.back() == '/') return "";
  int slashes = 0;
  for (char c : name) {
    if (c == '/') ++slashes;
    else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return "";
  }
  for (const fs::path& part : fs::path(name))
    if (part == "." || part == "..") return "";
  return slashes <= 1 ? name : "";
}

// Writes a file unless a file or folder in its way already exists.
bool Place(const fs::path& root, const std::string& name, const std::string& content) {
  std::error_code ec;
  const fs::path file = root / name;
  for (fs::path p = file; p != root; p = p.parent_path())
    if (fs::exists(p, ec) && (p != file.parent_path() || !fs::is_directory(p, ec))) return false;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return false;
  std::ofstream(file, std::ios::binary) << content;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  const fs::path root = fs::current_path() / "installed-fuzz";
  std::error_code ec;
  fs::remove_all(root, ec);
  const fs::path from = root / "share", to = root / "user";
  fs::create_directories(from);
  std::map<std::string, std::string> installed, users;
  for (const std::string& line : fuzz::Lines(data, size, 40)) {
    const size_t blank = line.find(' ', 2);
    if (line.size() < 3 || (line[0] != 'u' && line[0] != 'i') || line[1] != ' ') continue;
    const std::string name = SafeName(line.substr(2, blank == std::string::npos ? blank : blank - 2));
    const std::string content = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (name.empty()) continue;
    if (line[0] == 'i' && Place(from, name, content)) installed[name] = content;
    if (line[0] == 'u' && Place(to, name, content)) users[name] = content;
  }
  (void)FillUserFolder(from, to);
  for (const auto& [name, content] : users) fuzz::Check(Read(to / name) == content);
  for (const auto& [name, content] : installed) {
    if (users.count(name)) continue;
    // A file the user has in the way of the copy (a file where its folder would be) stops it.
    bool blocked = false;
    for (fs::path p = fs::path(name).parent_path(); !p.empty(); p = p.parent_path())
      blocked |= users.count(p.string()) > 0;
    for (const auto& [other, unused] : users) blocked |= other.rfind(name + "/", 0) == 0;
    if (!blocked) fuzz::Check(Read(to / name) == content);
  }
  fs::remove_all(root, ec);
  return 0;
}
