// The console's game review: "review [seconds]" or "review depth N".
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "cli/console.h"
#include "game/gameflow.h"
#include "game/review.h"
#include "platform/textnumbers.h"
#include "search/search.h"

namespace morvanth {

namespace {

// Both ends are allowed. The usage message in ReadReviewSettings spells the same range out as
// text, so a change here needs one there too.
constexpr double MinSeconds = 0.01;
constexpr double MaxSeconds = 3600;

// The review's limits from the command's text; false (with an error printed) for a bad one.
bool ReadReviewSettings(const std::string& args, TReviewSettings& settings, std::ostream& out) {
  // A bare "review" succeeds and leaves `settings` with the values TReviewSettings starts with.
  if (args.empty()) return true;
  // Searching backwards from position 0 makes this a pure prefix test. The blank belongs to the
  // prefix, so "depth" alone falls through to the number parser and gets the usage message.
  if (args.rfind("depth ", 0) == 0) {
    int32_t depth = 0;
    if (TextToInt(args.substr(6), depth) && depth >= 1 && depth <= MaxSearchDepth) {
      settings.Depth = depth;
      return true;
    }
    PrintError(out, "expected a depth from 1 to 36");
    return false;
  }
  char* end = nullptr;
  const double seconds = std::strtod(args.c_str(), &end);
  // Refuses text with no number at its start, then text after the number ("5s"), then values out
  // of range. The range test is negated as a whole because strtod also reads "nan", for which both
  // comparisons are false.
  if (end == args.c_str() || *end != '\0' || !(seconds >= MinSeconds && seconds <= MaxSeconds)) {
    PrintError(out, "usage: review [seconds] or review depth N (seconds from 0.01 to 3600)");
    return false;
  }
  // Adding 0.5 rounds to the nearest millisecond: 0.0126 s gives 12.6 + 0.5 = 13.1, stored as 13.
  // The upper bound of 3600 s gives 3600000, which fits an int.
  settings.MoveMs = static_cast<int>(seconds * 1000 + 0.5);
  return true;
}

// The width set by setw holds for one field only and is given again for each column, while the
// left alignment stays in force.
std::string MoveLine(const TMoveReview& move) {
  std::ostringstream line;
  line << std::left << std::setw(14) << ReviewMoveLabel(move) << ' ' << std::setw(7) << ReviewScoreText(move.After);
  if (!move.BestSan.empty()) line << " best " << std::setw(8) << move.BestSan;
  if (move.Verdict != TVerdict::None) line << ' ' << VerdictName(move.Verdict);
  // The last padded column leaves blanks at the end when no verdict follows it.
  std::string text = line.str();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Only 1 takes the singular, so zero reads "0 mistakes".
std::string Count(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string SummaryLine(const char* side, const TReviewSummary& summary) {
  return std::string(side) + ": " + Count(summary.Inaccuracies, "inaccuracy", "inaccuracies") + ", " +
         Count(summary.Mistakes, "mistake", "mistakes") + ", " + Count(summary.Blunders, "blunder", "blunders") +
         ", average centipawn loss " + std::to_string(summary.AverageLoss());
}

void ReviewCommand(const std::string& args, std::ostream& out) {
  TReviewSettings settings;
  if (!ReadReviewSettings(args, settings, out)) return;
  if (RedoLimit < 1) return PrintError(out, "no moves to review");
  // Each move's line is flushed as soon as the callback receives it, so a long review shows its
  // progress. The summaries below come from GameReview and are read only once this call has
  // returned.
  ReviewGame(settings, {}, [&out](const TMoveReview& move) { out << MoveLine(move) << '\n' << std::flush; });
  out << SummaryLine("White", GameReview.Summary(White)) << '\n';
  out << SummaryLine("Black", GameReview.Summary(Black)) << '\n';
}

// Initialising this constant makes the registering call at program start; ReviewCommand is reached
// only through the table.
const bool registered = RegisterConsoleCommands({
    {"review", "review [seconds]  judge every move of the game (1 s a position; \"review depth N\" for a depth)",
     ReviewCommand},
});

}  // namespace

}  // namespace morvanth
