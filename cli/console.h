#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace morvanth {

// One console command: its name (the first word of a line), a usage line for "help", and what it
// does with the rest of the line. Output goes to `out`; a failure prints one "error: ..." line.
// A command named like a keyword of the game's command texts ("sd", "st", "level", "list") gives
// a line that holds further game keywords to the game whole, so that "sd 2 go" does what
// "go sd 2" does.
struct ConsoleCommand {
  std::string Name;
  std::string Usage;
  std::function<void(const std::string& args, std::ostream& out)> Run;
  bool GameKeyword = false;
};

// Each subsystem registers its commands from its own file with a static registrar:
//   static const bool registered = RegisterConsoleCommands({...});
bool RegisterConsoleCommands(std::vector<ConsoleCommand> commands);

// What a line that names no console command is given to; without one such a line is an error.
void SetConsoleFallback(std::function<void(const std::string& line, std::ostream& out)> fallback);

// Runs one input line; returns false when the console should end ("quit").
bool RunConsoleLine(const std::string& line, std::ostream& out);

// Prints "error: <text>" on its own line.
void PrintError(std::ostream& out, const std::string& text);

// Nothing is saved at exit; on leaving, the console names the book and comment files whose
// changes are lost.
void ReportUnsavedWork(std::ostream& out);

}  // namespace morvanth
