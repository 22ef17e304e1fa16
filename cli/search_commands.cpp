// Console commands of the search and the time control: think, sd, st, level, bench.
#include <ostream>
#include <sstream>

#include "cli/console.h"
#include "cli/console_platform.h"
#include "game/timecontrol.h"
#include "platform/textnumbers.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/bench.h"
#include "search/search.h"
#include "search/stat.h"

namespace morvanth {

namespace {

// Reads an optional whole number; false (with an error printed) when the text is not one.
bool ReadOptionalNumber(const std::string& args, int32_t& value, std::ostream& out) {
  // `value` is left untouched here, so whatever the caller put in it beforehand serves as the
  // default.
  if (args.empty()) return true;
  if (TextToInt(args, value)) return true;
  PrintError(out, NotAnIntegerMessage(args));
  return false;
}

// Without a number the depth is the time control's limit, loaded before the argument is read. The
// console platform is constructed ahead of the search and lives until the command returns, so it
// spans both the search and the report.
void ThinkCommand(const std::string& args, std::ostream& out) {
  int32_t depth = TimeControl.DepthLimit;
  if (!ReadOptionalNumber(args, depth, out)) return;
  TConsolePlatform console(out);
  const int score = Searcher->Think(depth);
  // The score is what Think returned, but the move is taken from the global RootBestMove, so this
  // line has to come after the search.
  out << "bestmove " << MoveToText(RootBestMove) << " score " << score << '\n';
  out << ConsoleLines(Stat->ReportText()) << '\n';
}

// The time-control commands take the whole command text, as the text commands pass it.
void TimeControlCommand(std::string (*apply)(const std::string&), const std::string& text, std::ostream& out) {
  // `apply` answers with an error text, and an empty one means success, which prints nothing.
  std::string error = apply(text);
  if (!error.empty()) PrintError(out, error);
}

void BenchCommand(const std::string& args, std::ostream& out) {
  int32_t depth = DefaultBenchDepth;
  if (!ReadOptionalNumber(args, depth, out)) return;
  // Both ends of the range are allowed. The bound in the message is written out as text, so it
  // must be kept in step with MaxSearchDepth.
  if (depth < 1 || depth > MaxSearchDepth) return PrintError(out, "expected a depth from 1 to 36");
  // The callback prints and flushes each bench line as it arrives; the total is known only when
  // RunBench returns.
  TBenchTotal total =
      RunBench(depth, [&out](const TBenchLine& line) { out << BenchLineText(line) << '\n'
                                                           << std::flush; });
  out << BenchTotalText(total) << '\n';
}

// The sd, st and level handlers put the command word back in front of the arguments, because the
// functions they call take the whole text: arguments "40 5 0" reach ParseLevel as "level 40 5 0".
// The help for "think" and "bench" shows the number in brackets because both go through
// ReadOptionalNumber and may omit it.
const bool registered = RegisterConsoleCommands({
    {"think", "think [N]         search the position to depth N (default: the time control's)", ThinkCommand},
    {"sd", "sd N              fixed depth of N iterations",
     [](const std::string& args, std::ostream& out) { TimeControlCommand(SdCommand, "sd " + args, out); }, true},
    {"st", "st N              N seconds per move",
     [](const std::string& args, std::ostream& out) { TimeControlCommand(StCommand, "st " + args, out); }, true},
    {"level", "level M T I       M moves (0: the whole game) in T minutes, I seconds increment",
     [](const std::string& args, std::ostream& out) { TimeControlCommand(ParseLevel, "level " + args, out); }, true},
    {"bench", "bench [depth]     search the bench positions; prints nodes, time and speed", BenchCommand},
});

}  // namespace

}  // namespace morvanth
