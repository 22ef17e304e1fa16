// Playing-style and board-layout files, read through the menu items that apply them. The first
// byte picks the style or layout, the rest is its file.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "fuzz/settings_checks.h"
#include "settings/styles.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  fuzz::StartOnce();
  fuzz::ResetGame();
  constexpr size_t styles = std::size(PlayingStyles);
  const size_t pick = data[0] % (styles + std::size(Layouts));
  if (pick < styles) {
    fuzz::WriteInputFile(PlayingStyles[pick].FileName, data + 1, size - 1);
    (void)ApplyPlayingStyle(PlayingStyles[pick]);
  } else {
    fuzz::WriteInputFile(Layouts[pick - styles].FileName, data + 1, size - 1);
    (void)ApplyLayout(Layouts[pick - styles]);
  }
  fuzz::CheckSettingsAndEvaluation();
  return 0;
}
