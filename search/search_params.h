#pragma once

#include <algorithm>
#include <cstdint>

namespace morvanth {

class TSearch;

// How a search parameter appears in the settings file.
enum class TSearchParamKind {
  Number,        // "KEY n"
  Switch,        // "KEY ON" / "KEY OFF"
  MarginSwitch,  // "KEY n" switches on with margin n; "KEY OFF" switches off, keeping the margin
  WindowOnly,    // named here, but not in the settings file: only the search editor changes it
};

// One tunable parameter of the search: its settings key, the TSearch fields it sets, its
// built-in value and the range a number is held to. The settings reader and writer, the search
// editor and the searcher's own defaults all read this one table.
struct TSearchParam {
  const char* Key;
  TSearchParamKind Kind;
  bool TSearch::*On;        // switches; null for plain numbers
  int32_t TSearch::*Value;  // numbers and margins; null for plain switches
  bool DefaultOn;
  int32_t DefaultValue;
  // A number that goes into score arithmetic is held where that arithmetic cannot overflow and
  // every value beyond the range would act as the range's end does.
  int32_t Min = INT32_MIN;
  int32_t Max = INT32_MAX;

  int32_t Held(int32_t value) const { return std::clamp(value, Min, Max); }
};

extern const TSearchParam SearchParams[];
extern const int SearchParamCount;

// Puts every parameter of the table back to its built-in value.
void RestoreSearchDefaults(TSearch& search);

}  // namespace morvanth
