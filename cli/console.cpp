/*
 * Runs console lines against a table that commands are registered in. RunConsoleLine trims the
 * line, splits off its first word, answers quit and help itself, and gives the rest to the
 * matching command or the whole line to the fallback. Only quit makes it return false.
 */
#include "cli/console.h"

#include <algorithm>
#include <ostream>

#include "book/book.h"
#include "game/commands.h"

namespace morvanth {

namespace {

// Built on first use, so a registrar that runs during static initialisation finds the table ready
// whatever the order of the files.
std::vector<ConsoleCommand>& Table() {
  static std::vector<ConsoleCommand> table;
  return table;
}

std::function<void(const std::string&, std::ostream&)>& Fallback() {
  static std::function<void(const std::string&, std::ostream&)> fallback;
  return fallback;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

bool RegisterConsoleCommands(std::vector<ConsoleCommand> commands) {
  for (ConsoleCommand& c : commands) Table().push_back(std::move(c));
  return true;
}

void SetConsoleFallback(std::function<void(const std::string& line, std::ostream& out)> fallback) {
  Fallback() = std::move(fallback);
}

void PrintError(std::ostream& out, const std::string& text) { out << "error: " << text << '\n'; }

void ReportUnsavedWork(std::ostream& out) {
  for (const std::string& file : Book->UnsavedFiles()) out << "info: changes not saved: " << file << '\n';
}

bool RunConsoleLine(const std::string& rawLine, std::ostream& out) {
  std::string line = Trim(rawLine);
  if (line.empty()) return true;
  size_t blank = line.find(' ');
  std::string name = line.substr(0, blank);
  std::string args = blank == std::string::npos ? "" : Trim(line.substr(blank + 1));
  // Matched before the table is searched, so a command registered as "quit" or "help" would never
  // run.
  if (name == "quit") return false;
  if (name == "help") {
    // By name: the files register their commands in whatever order the program's static
    // initialisation runs them.
    std::vector<const ConsoleCommand*> commands;
    for (const ConsoleCommand& c : Table()) commands.push_back(&c);
    std::sort(commands.begin(), commands.end(),
              [](const ConsoleCommand* a, const ConsoleCommand* b) { return a->Name < b->Name; });
    for (const ConsoleCommand* c : commands) out << c->Usage << '\n';
    out << "help\nquit\n";
    return true;
  }
  const auto command =
      std::find_if(Table().begin(), Table().end(), [&name](const ConsoleCommand& c) { return c.Name == name; });
  // The end test comes first because `command` may be dereferenced only when one was found. "sd 2"
  // holds one keyword and runs the console command; "sd 2 go" holds two and goes to the fallback.
  const bool toGame = command == Table().end() || (command->GameKeyword && CommandKeywordCount(line) > 1);
  if (!toGame) {
    command->Run(args, out);
    out.flush();
    return true;
  }
  if (Fallback()) {
    Fallback()(line, out);
    out.flush();
    return true;
  }
  PrintError(out, "unknown command '" + name + "'");
  return true;
}

}  // namespace morvanth
