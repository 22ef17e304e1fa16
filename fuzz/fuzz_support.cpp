#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "eval/eval.h"
#include "game/commands.h"
#include "game/engine.h"
#include "game/gameflow.h"
#include "game/timecontrol.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "position/consistency.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "search/move_deadline.h"
#include "search/stat.h"
#include "settings/settings_file.h"

namespace morvanth::fuzz {

namespace {

namespace fs = std::filesystem;

// Searches end only by the clock, and an input may ask for a depth of 28 or hours per move.
// Once a search has visited this many nodes the host's clock jumps past the move's time, as it
// would after a long real search, so that every input finishes quickly.
constexpr int64_t NodeBudget = 4000;
// A protocol search without a clock (xboard "sd 8" and "go" with no level) ends only at its
// depth; past this many nodes it is stopped as an interface's "move now" would stop it.
constexpr int64_t ClocklessNodeBudget = 100000;

class TFuzzPlatform : public TPlatform {
 public:
  int64_t NowMs() override {
    const int64_t real =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    int64_t now = real + Offset;
    if (Stat && MoveDeadline.Active && !MoveDeadline.Timed && Stat->Nodes > ClocklessNodeBudget) StopProtocolSearch();
    if (Stat && Stat->Nodes > NodeBudget) {
      const int64_t pastBudget = TimeControl.SearchStart + (int64_t{TimeControl.MoveTime} + 1) * 1000;
      now = std::max(now, pastBudget);
      Offset = now - real;
    }
    return now;
  }

 private:
  int64_t Offset = 0;
};

TFuzzPlatform FuzzPlatform;
std::vector<std::string> ShippedSettings;
TTimeControl DefaultTimeControl;

fs::path MakeWorkFolder() {
  std::string pattern = (fs::temp_directory_path() / "morvanth-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  const fs::path work = pattern;
  fs::copy(fs::path(MORVANTH_SOURCE_DIR) / "data", work, fs::copy_options::recursive);
  const fs::path books = MORVANTH_FUZZ_BOOKS;
  std::error_code ec;
  if (fs::is_directory(books, ec)) fs::copy(books, work / "books", fs::copy_options::recursive, ec);
  return work;
}

std::vector<std::string> ReadLines(const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream in(name, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
  }
  return lines;
}

void RemoveWorkFolder() {
  std::error_code ec;
  fs::remove_all(fs::current_path(ec), ec);
}

}  // namespace

void StartOnce() {
  static const bool started = [] {
    fs::current_path(MakeWorkFolder());
    std::atexit(RemoveWorkFolder);
    SetPlatform(&FuzzPlatform);
    // The work folder is a fresh copy of data/: every file reads.
    if (!StartEngine().empty()) std::abort();
    SetRandomSeed(1);
    SpeedTestGenerations = 1000;
    ShippedSettings = ReadLines(SettingsFileName);
    DefaultTimeControl = TimeControl;
    return true;
  }();
  (void)started;
}

void ResetGame() {
  for (const std::string& line : ShippedSettings) ApplySettingsLine(line);
  TimeControl = DefaultTimeControl;
  Thinking = false;
  QuitRequested = false;
  ExecuteCommand("new");
  StopFlag = false;
  SetRandomSeed(1);
}

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

std::vector<std::string> Lines(const uint8_t* data, size_t size, size_t maxLines) {
  std::vector<std::string> lines;
  const std::string text = Text(data, size);
  size_t start = 0;
  while (start <= text.size() && lines.size() < maxLines) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void PlayEveryMove() {
  GenerateMoves();
  const TMoveList moves = MoveList;
  for (int i = 1; i <= moves.Count; ++i) {
    MakeMove(moves.Moves[i]);
    if (PositionInconsistency() != nullptr) std::abort();
    (void)Eval->Evaluate(false);
    UnmakeMove();
  }
}

void WriteInputFile(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace morvanth::fuzz

// The targets work in their own scratch folder, so the paths libFuzzer is given (corpus folders,
// inputs, where findings go) are made absolute before the first input changes the folder; by
// default findings go to the folder the target was started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  namespace fs = std::filesystem;
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  bool artifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string a = (*argv)[i];
    if (i > 0 && !a.empty() && a[0] != '-') a = fs::absolute(a).string();
    for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
      const std::string f = flag;
      if (a.rfind(f, 0) != 0) continue;
      artifactPrefix = true;
      const std::string value = a.substr(f.size());
      a = f + fs::absolute(value).string() + (value.empty() || value.back() == '/' ? "/" : "");
    }
    arguments.push_back(a);
  }
  if (!artifactPrefix) arguments.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
  for (std::string& a : arguments) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
  return 0;
}
