// morvanth-cli: the engine as a text console, working in the current folder like the window (an
// installed program in the user's data folder). When the first input line is "uci" or "xboard" it
// speaks that engine protocol instead.
#include <iostream>
#include <string>

#include "cli/console.h"
#include "cli/input.h"
#include "cli/protocols.h"
#include "game/commands.h"
#include "game/engine.h"
#include "platform/working_folder.h"

namespace {

void RunConsole(morvanth::TInputLines& input, std::string line) {
  do {
    if (!morvanth::RunConsoleLine(line, std::cout)) break;
    std::cout.flush();
    // "quit" inside a game command ends the program once that line is done.
    if (morvanth::QuitRequested) break;
  } while (input.ReadLine(line));
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  const morvanth::TWorkingFolder folder = morvanth::EnterWorkingFolder();
  if (!folder.Problem.empty()) std::cerr << "morvanth-cli: " << folder.Problem << "\n";
  if (folder.Folder.empty()) return 1;
  morvanth::StartEngine();
  morvanth::TInputLines input;
  std::string first;
  if (input.ReadLine(first)) {
    if (first == "uci") morvanth::RunUci(input, std::cout);
    else if (first == "xboard") morvanth::RunXboard(input, std::cout);
    else RunConsole(input, first);
  }
  morvanth::StopEngine();
  return 0;
}
