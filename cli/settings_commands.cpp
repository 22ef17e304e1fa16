// Console commands of the settings file, the playing styles, the book styles and the layouts:
// loadsettings, savesettings, restore, style, bookstyle, layout, settings.
#include <ostream>

#include "cli/console.h"
#include "settings/settings_file.h"
#include "settings/styles.h"

namespace morvanth {

namespace {

// Prints the operation's failure, if any.
void Report(const std::string& error, std::ostream& out) {
  // Success is silent: the operations passed through here return an empty text when nothing went
  // wrong.
  if (!error.empty()) PrintError(out, error);
}

// Prints the usage and returns false for empty arguments. Callers make their file operation depend
// on the result, so none is started without a file name.
bool RequireArgument(const std::string& args, const char* usage, std::ostream& out) {
  if (args.empty()) PrintError(out, std::string("usage: ") + usage);
  return !args.empty();
}

void LoadSettingsCommand(const std::string& args, std::ostream& out) {
  // The whole argument text is the file name, so a name with blanks needs no quoting here.
  // ReadSettingsFile runs first, and its returned text goes straight to Report.
  if (RequireArgument(args, "loadsettings FILE", out)) Report(ReadSettingsFile(args), out);
}

void SaveSettingsCommand(const std::string& args, std::ostream& out) {
  if (RequireArgument(args, "savesettings FILE", out)) Report(WriteSettingsFile(args), out);
}

// The lookup gives a null pointer for a name it does not know, and the style is dereferenced only
// after that check. The accepted names are repeated as text in the usage message and in the help
// table below, so a new style has to be added in both.
void StyleCommand(const std::string& args, std::ostream& out) {
  const TPlayingStyle* style = FindPlayingStyle(args);
  if (!style) return PrintError(out, "usage: style objective|smart|pessimist|tuned");
  Report(ApplyPlayingStyle(*style), out);
}

// The argument is looked up whole, not word by word, which lets a name contain a blank: "bookstyle
// book off" searches for "book off".
void BookStyleCommand(const std::string& args, std::ostream& out) {
  const TBookStyle* style = FindBookStyleIgnoringCase(args);
  if (!style) return PrintError(out, "usage: bookstyle book off|normal|broad|solid|hypermodern|fighter|gambit|unusual");
  Report(SetBookStyle(*style), out);
}

// Works as StyleCommand does: an unknown name prints the usage and changes nothing, and a failure
// while applying a known one is printed by Report.
void LayoutCommand(const std::string& args, std::ostream& out) {
  const TLayout* layout = FindLayout(args);
  if (!layout) return PrintError(out, "usage: layout yellow|glacier|wood|tundra|subdued");
  Report(ApplyLayout(*layout), out);
}

void SettingsCommand(const std::string&, std::ostream& out) {
  for (const std::string& line : SettingsFileLines()) out << line << '\n';
  // PlayingStyleTick is null when no playing style is ticked, and "none" is shown then. The
  // leading semicolon, the usual comment mark of ini files, sets the tick lines apart from the
  // settings above them.
  out << "; playing style: " << (PlayingStyleTick ? PlayingStyleTick->Name : "none") << '\n';
  out << "; book style: " << BookStyleTick->Name << '\n';
}

// The table is handed over while this constant is initialised, at program start. "restore" ignores
// any argument text and shows only the error RestoreDefaults returns, if there is one.
const bool registered = RegisterConsoleCommands({
    {"loadsettings", "loadsettings FILE apply a settings-format file", LoadSettingsCommand},
    {"savesettings", "savesettings FILE write the current settings", SaveSettingsCommand},
    {"restore", "restore           \"Restore original\": built-in values, then write morvanth.ini",
     [](const std::string&, std::ostream& out) { Report(RestoreDefaults(), out); }},
    {"style", "style objective|smart|pessimist|tuned  apply a playing style", StyleCommand},
    {"bookstyle", "bookstyle NAME    book off, normal, broad, solid, hypermodern, fighter, gambit, unusual",
     BookStyleCommand},
    {"layout", "layout yellow|glacier|wood|tundra|subdued  apply a board layout", LayoutCommand},
    {"settings", "settings          the current settings as the file holds them, and the ticks", SettingsCommand},
});

}  // namespace

}  // namespace morvanth
