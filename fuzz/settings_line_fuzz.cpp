// One settings line (ApplySettingsLine), as a settings, style or layout file or the evaluation
// editor's fields give it: whatever it sets, the settings written back read in again to the
// same lines, and the evaluation copes with the values.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "fuzz/settings_checks.h"
#include "settings/settings_file.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  ApplySettingsLine(fuzz::Text(data, size));
  fuzz::CheckSettingsAndEvaluation();
  return 0;
}
