/*
 * Keeps one constant table that ties each tunable evaluation value to its names, its storage, its
 * default and its editor control. Small builder functions fill the rows, so every row leaves two
 * of the three storage pointers null, and the null tests in GetParameter and SetParameter pick the
 * right one. Integer parameters and switches live in a TEval object reached through member
 * pointers, while the personality percentages are globals defined here and shared by all TEval
 * objects. Those globals take their starting values from the same table, so a default is written
 * down once.
 */
#include "eval/parameters.h"

#include <algorithm>

#include "eval/weights.h"

namespace morvanth {

namespace {

using enum EditorControl;

// The initialisers are positional and must follow the field order of TEvalParameter. The key
// serves as both Name and Key; the trailing false marks the row as unbounded, so its two zeros are
// not limits.
constexpr TEvalParameter Int(const char* key, int32_t TEval::*field, int32_t def, EditorControl control = None,
                             const char* controlName = nullptr) {
  return {key, key, nullptr, field, nullptr, nullptr, def, control, controlName, false, 0, 0};
}
// The limits are only recorded in the row. SetParameter does not read them, so Q_DIST_K with its
// range 0 to 5 can still hold 9 after a call with 9.
constexpr TEvalParameter Ranged(const char* key, int32_t TEval::*field, int32_t def, EditorControl control,
                                const char* controlName, int32_t min, int32_t max) {
  return {key, key, nullptr, field, nullptr, nullptr, def, control, controlName, true, min, max};
}
// A switch without a control name gets the control None, as ADVANCED PAWN STRUCT does; otherwise
// it is a check box.
constexpr TEvalParameter Switch(const char* key, uint8_t TEval::*field, int32_t def, const char* controlName) {
  return {key, key, nullptr, nullptr, field, nullptr, def, controlName ? CheckBox : None, controlName, true, 0, 1};
}
// The pointer goes to a global, not to a TEval member. Its address is a constant, so the row can
// stand in a constexpr table although the value itself changes at run time.
constexpr TEvalParameter Personal(const char* key, int32_t* value, int32_t def, const char* controlName) {
  return {key, key, nullptr, nullptr, nullptr, value, def, TrackBar, controlName, true, 50, 250};
}

// Gives the row a second spelling: FindEvalParameter accepts KNIGHT_HINDERS_C and KNIGHT HINDERS
// alike, while a search by name finds only the first.
constexpr TEvalParameter KnightHinders() {
  TEvalParameter p = Int("KNIGHT_HINDERS_C", &TEval::KNIGHT_HINDERS_C, -5, SpinEdit, "NBlockPEd");
  p.AliasKey = "KNIGHT HINDERS";
  return p;
}
// Editable, but never written to the settings file: a restart brings back the default.
constexpr TEvalParameter KnightUnsafe() {
  TEvalParameter p = Int("KNIGHT_UNSAFE", &TEval::KNIGHT_UNSAFE, -8, SpinEdit, "NUnstableEd");
  // Name stays set, so FindEvalParameterByName still finds the row although FindEvalParameter no
  // longer can.
  p.Key = nullptr;
  return p;
}

// Lookups walk the rows from the top and return the first match, so a name or key used twice would
// hide the later row. Spaces and underscores count: SCALE MATERIAL is found, SCALE_MATERIAL is
// not.
constexpr TEvalParameter Parameters[] = {
    Int("Q_VALUE", &TEval::Q_VALUE, 925, SpinEdit, "QueenValEdit"),
    Int("P_VALUE_N", &TEval::P_VALUE_N, 100, SpinEdit, "PawnValEdit"),
    Int("R_VALUE", &TEval::R_VALUE, 495, SpinEdit, "RookValEdit"),
    Int("P_VALUE_DE", &TEval::P_VALUE_DE, 110, SpinEdit, "CentPawnValEdit"),
    Int("B_VALUE", &TEval::B_VALUE, 335, SpinEdit, "BishValEdit"),
    Int("P_VALUE_AH", &TEval::P_VALUE_AH, 90, SpinEdit, "RookPawnValEdit"),
    Int("N_VALUE", &TEval::N_VALUE, 325, SpinEdit, "KnightValEdit"),
    Ranged("EVAL_GRAIN", &TEval::EVAL_GRAIN, 1, SpinEdit, "GrainEdit", 1, 50),
    Int("TEMPO", &TEval::TEMPO, 7),
    Int("IMBALANCE_CORRECTION", &TEval::IMBALANCE_CORRECTION, 4, SpinEdit, "WoodEdit"),
    Ranged("P_DOUBLE", &TEval::P_DOUBLE, -20, SpinEdit, "DoubledEdit", -50, -1),
    Int("P_PROTECTS_K", &TEval::P_PROTECTS_K, 8),
    Int("P_WEAK", &TEval::P_WEAK, -10, SpinEdit, "WeakPawnEdit"),
    Int("P_DESERTED_K", &TEval::P_DESERTED_K, -6),
    Int("P_BLOCKED_DE", &TEval::P_BLOCKED_DE, -15, SpinEdit, "BlockedDEEd"),
    Int("P_RUNNING", &TEval::P_RUNNING, 500),
    Ranged("KNIGHT_MOB_UNIT", &TEval::KNIGHT_MOB_UNIT, 1, SpinEdit, "KnightMobEdit", 0, 3),
    Int("KNIGHT_TRAPPED", &TEval::KNIGHT_TRAPPED, -50),
    KnightHinders(),
    KnightUnsafe(),
    Ranged("B_PAIR", &TEval::B_PAIR, 25, SpinEdit, "BishPairEdit", 0, 75),
    Int("B_TRAP_A7", &TEval::B_TRAP_A7, -150),
    Ranged("B_PINS", &TEval::B_PINS, 10, SpinEdit, "BishPinEdit", 0, 75),
    Int("B_TRAP_A6", &TEval::B_TRAP_A6, -50),
    Int("B_NO_FIANCH", &TEval::B_NO_FIANCH, -5, SpinEdit, "NoFianchEd"),
    Int("B_CENT_MISS", &TEval::B_CENT_MISS, -12, SpinEdit, "CentColWeakEd"),
    Int("B_UNSAFE", &TEval::B_UNSAFE, -5, SpinEdit, "BUnstableEd"),
    Int("R_OPEN", &TEval::R_OPEN, 10, SpinEdit, "RookOpenEdit"),
    Int("R_PRESS_K", &TEval::R_PRESS_K, 5, SpinEdit, "RookKingEdit"),
    Int("R_HALF", &TEval::R_HALF, 5, SpinEdit, "RookHalfEdit"),
    Int("R_PAIR", &TEval::R_PAIR, 0, SpinEdit, "RookPairEdit"),
    Ranged("Q_DIST_K", &TEval::Q_DIST_K, 2, SpinEdit, "KQDistEdit", 0, 5),
    Int("Q_EARLY", &TEval::Q_EARLY, -5, SpinEdit, "QEarlyEdit"),
    Int("K_UNCASTLED", &TEval::K_UNCASTLED, -15),
    Int("K_COLOR_WEAK", &TEval::K_COLOR_WEAK, -15, SpinEdit, "KColorWeakEd"),
    Int("K_BLOCK_R", &TEval::K_BLOCK_R, -25, SpinEdit, "BlockedRookEd"),
    Ranged("N_ATTACKS_K", &TEval::N_ATTACKS_K, 1, TrackBar, "KnightAttBar", 0, 10),
    Ranged("B_ATTACKS_K", &TEval::B_ATTACKS_K, 1, TrackBar, "BishAttBar", 0, 10),
    Ranged("R_ATTACKS_K", &TEval::R_ATTACKS_K, 3, TrackBar, "RookAttBar", 0, 10),
    Ranged("Q_ATTACKS_K", &TEval::Q_ATTACKS_K, 5, TrackBar, "QueenAttBar", 0, 10),
    Switch("COMBINATIONS", &TEval::COMBINATIONS, 1, "CombinationCheckBox"),
    Switch("OUTPOSTS", &TEval::OUTPOSTS, 0, "OutpostCheckBox"),
    Switch("ADVANCED PAWN STRUCT", &TEval::ADVANCED_PAWN_STRUCT, 0, nullptr),
    Switch("SCALE MATERIAL", &TEval::SCALE_MATERIAL, 0, "ScaleMatCheckBox"),
    Personal("AGGRESSION", &AGGRESSION, 200, "ProgAttBar"),
    Personal("CAUTION", &CAUTION, 200, "OppoAttBar"),
    Personal("FREEDOM", &FREEDOM, 100, "ProgMobBar"),
    Personal("RESTRAINT", &RESTRAINT, 150, "OppoMobBar"),
    Personal("MY_PAWN_SHIELD", &MY_PAWN_SHIELD, 100, "ProgShieldBar"),
    Personal("OPPO_PAWN_SHIELD", &OPPO_PAWN_SHIELD, 100, "OppoShieldBar"),
};

// Works on constants alone, so the globals below are set before any constructor of a static object
// runs. An unknown name gives 0 instead of an error, so the strings passed here must match the
// table exactly.
constexpr int32_t DefaultOf(std::string_view name) {
  for (const TEvalParameter& p : Parameters)
    if (name == p.Name) return p.Default;
  return 0;
}

}  // namespace

// The personality starts with the table's defaults.
int32_t AGGRESSION = DefaultOf("AGGRESSION");
int32_t CAUTION = DefaultOf("CAUTION");
int32_t FREEDOM = DefaultOf("FREEDOM");
int32_t RESTRAINT = DefaultOf("RESTRAINT");
int32_t MY_PAWN_SHIELD = DefaultOf("MY_PAWN_SHIELD");
int32_t OPPO_PAWN_SHIELD = DefaultOf("OPPO_PAWN_SHIELD");

// The span refers to the static table itself, so it and pointers to its rows stay valid for the
// whole run.
std::span<const TEvalParameter> EvalParameters() { return Parameters; }

// Key and AliasKey may be null, and comparing a string_view with a null pointer is undefined,
// hence the pointer test before each comparison.
const TEvalParameter* FindEvalParameter(std::string_view key) {
  for (const TEvalParameter& p : Parameters)
    if ((p.Key && key == p.Key) || (p.AliasKey && key == p.AliasKey)) return &p;
  return nullptr;
}

const TEvalParameter* FindEvalParameterByName(std::string_view name) {
  for (const TEvalParameter& p : Parameters)
    if (name == p.Name) return &p;
  return nullptr;
}

// Personality is followed without a test, so a row must have one of the three pointers set.
int32_t GetParameter(const TEvalParameter& p, const TEval& eval) {
  if (p.Integer) return eval.*p.Integer;
  if (p.Switch) return eval.*p.Switch;
  return *p.Personality;
}

void SetParameter(const TEvalParameter& p, TEval& eval, int32_t value) {
  if (p.Switch) {
    // Reduced to 0 or 1 before it is stored: in the 8-bit field a plain 256 would become 0 and
    // read as off.
    eval.*p.Switch = value != 0 ? 1 : 0;
    return;
  }
  // A value from a settings file may be any 32-bit number; the evaluation's sums and products
  // must not overflow, so each value is held to its editor limits or to the free bound.
  value = std::clamp(value, -MaxFreeParameter, MaxFreeParameter);
  // A request for 250000 arrives here as 100000. The personality branch ignores eval and changes
  // the value for every TEval.
  if (p.Integer) eval.*p.Integer = value;
  else *p.Personality = value;
}

}  // namespace morvanth
