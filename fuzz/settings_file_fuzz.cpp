// A settings file (ReadSettingsFile): any bytes, line ends and lengths.
#include "fuzz/fuzz_support.h"
#include "fuzz/settings_checks.h"
#include "settings/settings_file.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  fuzz::WriteInputFile("fuzz.ini", data, size);
  (void)ReadSettingsFile("fuzz.ini");
  fuzz::CheckSettingsAndEvaluation();
  return 0;
}
