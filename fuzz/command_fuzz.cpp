// ExecuteCommand: the text entry of the window's commands and the book editor's move box, one
// command text per input line.
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "game/commands.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  std::ostringstream out;
  QuitRequested = false;
  for (const std::string& line : fuzz::Lines(data, size, 16)) {
    ExecuteCommand(line, out);
    out.str("");
    if (QuitRequested) break;
  }
  return 0;
}
