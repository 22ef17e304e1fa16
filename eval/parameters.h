#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "eval/eval.h"

namespace morvanth {

// The evaluation editor's control for a parameter.
enum class EditorControl : uint8_t { None, SpinEdit, TrackBar, CheckBox };

// One tunable parameter of the evaluation: an integer parameter or a switch of TEval, or one of
// the six personality percentages. The settings reader and writer, the evaluation editor and
// TEval's constructor all work from the one table of these.
struct TEvalParameter {
  const char* Name;         // the evaluation's name ("KNIGHT_UNSAFE", "SCALE MATERIAL")
  const char* Key;          // settings-file key; nullptr when the file does not keep it
  const char* AliasKey;     // a second key the reader accepts for it, or nullptr
  int32_t TEval::*Integer;  // exactly one of these three is set
  uint8_t TEval::*Switch;
  int32_t* Personality;
  int32_t Default;  // switches: 0 off, 1 on
  EditorControl Control;
  const char* ControlName;  // the editor's control, nullptr when it has none
  bool Bounded;             // false: a spin edit without limits
  int32_t Min, Max;

  bool IsSwitch() const { return Switch != nullptr; }
};

// Every parameter: the integer parameters in TEval's order, the four switches, the personality.
std::span<const TEvalParameter> EvalParameters();
// By settings key or alias key (exact match); nullptr when no parameter has that key.
const TEvalParameter* FindEvalParameter(std::string_view key);
// By the evaluation's name (finds KNIGHT_UNSAFE too); nullptr when unknown.
const TEvalParameter* FindEvalParameterByName(std::string_view name);

// The current value (a switch reads 0 or 1); personality values live outside `eval`.
int32_t GetParameter(const TEvalParameter& p, const TEval& eval);
// The largest magnitude any parameter takes, so that no evaluation term overflows. Values outside
// an editor's range stay as they are until the editor shows them (it limits them then).
constexpr int32_t MaxFreeParameter = 100000;

// Stores a value held to +-MaxFreeParameter (a switch is on for any value but 0).
void SetParameter(const TEvalParameter& p, TEval& eval, int32_t value);

}  // namespace morvanth
