// morvanth-cli: the engine as a text console, working in the current folder like the window.
#include <iostream>
#include <string>

#include "cli/console.h"
#include "game/commands.h"
#include "game/engine.h"

int main() {
  std::ios::sync_with_stdio(false);
  morvanth::StartEngine();
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!morvanth::RunConsoleLine(line, std::cout)) break;
    std::cout.flush();
    // "quit" inside a game command ends the program once that line is done.
    if (morvanth::QuitRequested) break;
  }
  morvanth::StopEngine();
  return 0;
}
