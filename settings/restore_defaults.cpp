/*
 * Puts the settings back to their built-in values one module at a time and then saves them; the
 * write comes last because it collects its lines from the live values.
 */
#include "book/book.h"
#include "eval/eval.h"
#include "eval/weights.h"
#include "search/search.h"
#include "search/search_params.h"
#include "settings/display.h"
#include "settings/settings_file.h"

namespace morvanth {

namespace {

// The search's settings that "Restore original" puts back; its switches and margins stay.
constexpr std::string_view RestoredSearchKeys[] = {"RESIGN_VALUE", "RESIGN_BOARD_VAL", "RESIGN_DURATION"};

void RestoreResignationRule() {
  for (int i = 0; i < SearchParamCount; ++i)
    for (std::string_view key : RestoredSearchKeys)
      if (key == SearchParams[i].Key) Searcher->*SearchParams[i].Value = SearchParams[i].DefaultValue;
}

void RestoreDisplay() {
  TDisplaySettings restored;
  restored.DarkSquares = RestoredDarkSquares;
  // Carried over before the assignment below replaces the whole struct; otherwise the background
  // would fall back to 12632256.
  restored.BoardBgColor = Display.BoardBgColor;
  Display = restored;
}

}  // namespace

std::string RestoreDefaults() {
  delete Eval;
  Eval = new TEval;
  RestoreDisplay();
  Book->SetFileName(GuideBook, DefaultMainBookName);
  RestoreResignationRule();
  RestorePersonalityDefaults();
  return WriteSettingsFile(SettingsFileName);
}

}  // namespace morvanth
