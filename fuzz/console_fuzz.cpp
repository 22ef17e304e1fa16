// Console lines (RunConsoleLine): every command of the console program, and every other line as
// a game command. Commands that only cost time by design (perft and divide deeper than 3 where the
// game stacks have room for them, bench, building the books) are left out, and so are file
// commands naming a file outside the scratch folder, which the fuzzer must not touch. Near the end
// of the stacks (a seed plays a long game) every depth is tried: the refusal costs nothing.
#include <sstream>

#include "cli/console.h"
#include "fuzz/fuzz_support.h"
#include "platform/textnumbers.h"
#include "position/perft.h"

using namespace morvanth;

namespace {

constexpr size_t MaxLines = 32;
constexpr int32_t MaxPerftDepth = 3;

bool CostsOnlyTime(const std::string& line) {
  std::istringstream words(line);
  std::string name, arg;
  words >> name >> arg;
  if (name == "bench" || name == "bookbuild") return true;
  if (name != "perft" && name != "divide") return false;
  int32_t depth;
  return !TextToInt(arg, depth) || (depth > MaxPerftDepth && depth <= PerftDepthRoom());
}

bool ReachesOutside(const std::string& line) {
  std::istringstream words(line);
  std::string name, file;
  words >> name >> file;
  if (name != "savepgn" && name != "savesettings" && name != "loadsettings") return false;
  return file.starts_with('/') || file.find("..") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  std::ostringstream out;
  for (const std::string& line : fuzz::Lines(data, size, MaxLines)) {
    if (CostsOnlyTime(line) || ReachesOutside(line)) continue;
    if (!RunConsoleLine(line, out)) break;
    out.str("");
  }
  return 0;
}
