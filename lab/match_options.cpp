/*
 * Turns command-line words into match settings. ReadMatchOption takes one option, checks its
 * values with the small parsers and stores them, telling apart an unknown option from one with bad
 * values. SetMachineDefaults overwrites the engine, data folder and concurrency, so it has to run
 * before the options are read, or it would undo them.
 */
#include "lab/match_options.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace morvanth {

namespace fs = std::filesystem;

// The defaults named here repeat those of TMatchConfig and SetMachineDefaults and must change with
// them.
const char* const MatchOptionsUsage =
    "  --tc BASE+INC         clock in seconds per game and per move (default 10+0.1)\n"
    "  --nodes N             each move searched to N nodes instead of a clock\n"
    "  --openings FILE       openings (.pgn or .epd), each played with both colours\n"
    "  --concurrency N       games at once (default: the cores less one)\n"
    "  --timemargin MS       how late past its clock an engine may answer (default 0)\n"
    "  --resign MOVES CP     adjudicate a loss when both engines agree for MOVES moves each\n"
    "  --draw FROM MOVES CP  adjudicate a draw from move FROM when both see |score| <= CP\n"
    "  --engine PROGRAM      the program both sides run (default: this morvanth-cli)\n";

namespace {

// The whole text must be a number: "10x" stops at the x and fails. Empty text needs its own test,
// since there the end pointer already stands on the terminator.
bool Number(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

bool Integer(const std::string& text, int64_t& value) {
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && end && *end == '\0';
}

// "10+0.1" (seconds): base and increment in milliseconds.
bool TimeControl(const std::string& text, TMatchConfig& config) {
  // Without a plus the whole text is the base: "60" means 60 seconds and no increment.
  const size_t plus = text.find('+');
  double base, increment = 0;
  if (!Number(text.substr(0, plus), base) || base <= 0) return false;
  if (plus != std::string::npos && (!Number(text.substr(plus + 1), increment) || increment < 0)) return false;
  // Adding a half rounds to the nearest millisecond, where a plain cast would cut a product just
  // under a whole number.
  config.BaseMs = static_cast<int64_t>(base * 1000 + 0.5);
  config.IncrementMs = static_cast<int64_t>(increment * 1000 + 0.5);
  // A clock given after --nodes takes over again, because any node count above 0 outranks the
  // clock.
  config.Nodes = 0;
  return true;
}

// The integers after the option; false when fewer follow or one is no integer.
bool Integers(const std::vector<std::string>& args, size_t at, size_t count, std::vector<int64_t>& values) {
  values.clear();
  for (size_t i = 1; i <= count; ++i) {
    int64_t value;
    if (at + i >= args.size() || !Integer(args[at + i], value)) return false;
    values.push_back(value);
  }
  return true;
}

}  // namespace

// The path is tidied as text only, without looking at the disk: "a/../b.pgn" from "/games" gives
// "/games/b.pgn".
std::string FromStartFolder(const std::string& name, const fs::path& startFolder) {
  const fs::path path(name);
  return (path.is_absolute() ? path : startFolder / path).lexically_normal().string();
}

void SetMachineDefaults(TMatchConfig& config) {
  std::error_code ignored;
  config.Engine = fs::read_symlink("/proc/self/exe", ignored).string();
  config.DataFolder = fs::current_path(ignored);
  // The core count may be reported as 0; the cast to int comes before the subtraction, so this
  // gives -1 and then 1, not a huge unsigned number.
  config.Concurrency = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

bool ReadMatchOption(const std::vector<std::string>& args, size_t* at, const fs::path& startFolder,
                     TMatchConfig& config, std::string& error) {
  const std::string& option = args[*at];
  const bool hasValue = *at + 1 < args.size();
  const std::string value = hasValue ? args[*at + 1] : "";
  std::vector<int64_t> n;
  // Returns true because the option was known; callers must look at `error` as well. `*at` stays
  // on the option then.
  auto fail = [&](const std::string& what) {
    error = option + " " + what;
    return true;
  };
  if (option == "--tc") {
    if (!TimeControl(value, config)) return fail("needs BASE+INC in seconds, as 10+0.1");
  } else if (option == "--nodes") {
    if (!Integers(args, *at, 1, n) || n[0] <= 0) return fail("needs a positive number of nodes");
    config.Nodes = n[0];
  } else if (option == "--openings") {
    if (!hasValue) return fail("needs a file");
    if (const std::string e = ReadOpenings(FromStartFolder(value, startFolder), config.Openings); !e.empty())
      return fail(e);
  } else if (option == "--concurrency") {
    if (!Integers(args, *at, 1, n) || n[0] <= 0) return fail("needs a positive number");
    config.Concurrency = static_cast<int>(n[0]);
  } else if (option == "--timemargin") {
    if (!Integers(args, *at, 1, n) || n[0] < 0) return fail("needs milliseconds");
    config.TimeMarginMs = n[0];
  } else if (option == "--engine") {
    if (!hasValue) return fail("needs a program");
    config.Engine = FromStartFolder(value, startFolder);
  } else if (option == "--resign") {
    // On success `*at` ends on the last value, not after it: an option at 3 with two values leaves
    // 5, and the caller still has to step on.
    if (!Integers(args, *at, 2, n) || n[0] <= 0 || n[1] <= 0) return fail("needs MOVES and CENTIPAWNS");
    config.Adjudication.ResignMoves = static_cast<int>(n[0]);
    config.Adjudication.ResignScore = static_cast<int>(n[1]);
    *at += 2;
    return true;
  } else if (option == "--draw") {
    // FROM and CENTIPAWNS may be 0, but MOVES may not, as 0 would switch the rule off.
    if (!Integers(args, *at, 3, n) || n[0] < 0 || n[1] <= 0 || n[2] < 0)
      return fail("needs FROM, MOVES and CENTIPAWNS");
    config.Adjudication.DrawFromMove = static_cast<int>(n[0]);
    config.Adjudication.DrawMoves = static_cast<int>(n[1]);
    config.Adjudication.DrawScore = static_cast<int>(n[2]);
    *at += 3;
    return true;
  } else {
    return false;
  }
  *at += 1;
  return true;
}

}  // namespace morvanth
