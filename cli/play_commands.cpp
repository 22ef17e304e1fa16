// Console commands of playing against the engine: its strength, a hint, resigning and offering a
// draw.
#include <ostream>

#include "cli/console.h"
#include "cli/console_platform.h"
#include "game/game_result.h"
#include "game/hint.h"
#include "platform/panes.h"
#include "search/strength.h"

namespace morvanth {

namespace {

// Each level's Elo is followed by a blank, so "full" can be appended directly: levels 1200 and
// 1500 would give "1200 1500 full".
std::string LevelNames() {
  std::string names;
  for (const TStrengthLevel& level : StrengthLevels()) names += std::to_string(level.Elo) + " ";
  return names + "full";
}

// With no argument this only reads Strength. Otherwise the text goes to SetStrengthText, and its
// false result brings up the usage line with the accepted levels.
void StrengthCommand(const std::string& args, std::ostream& out) {
  if (args.empty()) {
    out << "strength " << StrengthText(Strength) << '\n';
    return;
  }
  if (!SetStrengthText(args)) PrintError(out, "usage: strength " + LevelNames());
}

void HintCommand(const std::string&, std::ostream& out) {
  TMove hint;
  {
    // The console platform is in place only while HintMove runs; the block closes it before the
    // answer is written.
    TConsolePlatform console(out);
    hint = HintMove();
  }
  out << ConsoleLines(HintText(hint)) << '\n';
}

// The message a result command left in the pane.
void ResultCommand(std::ostream& out, void (*declare)()) {
  // The action must run first, because it leaves its message in InfoMemo. The pane is then printed
  // whether or not its text changed.
  declare();
  out << "info: " << ConsoleLines(InfoMemo) << '\n';
}

const bool registered = RegisterConsoleCommands({
    {"strength", "strength [N|full] the engine's playing strength: a level's Elo, or full (shows it without N)",
     StrengthCommand},
    {"hint", "hint              the move the engine would play here, not played", HintCommand},
    {"resign", "resign            the side to move resigns",
     [](const std::string&, std::ostream& out) { ResultCommand(out, Resign); }},
    {"draw", "draw              offer the engine a draw",
     [](const std::string&, std::ostream& out) { ResultCommand(out, [] { OfferDraw(); }); }},
});

}  // namespace

}  // namespace morvanth
