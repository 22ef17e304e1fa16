/*
 * Builds the table of engine options and writes its entries in the UCI and xboard forms.
 * EngineOptions ties each option to callbacks that read and set its value, partly in the
 * TEngineSettings it is given, partly in globals such as the personality weights and Strength.
 * FindEngineOption looks an option up by name, and the two line writers ask its Value for the
 * current state. The book options and the UCI strength limit store their own part first and then
 * work out the result from all the settings concerned, so related options may arrive in any order.
 */
#include "cli/engine_options.h"

#include <algorithm>
#include <cctype>

#include "cli/protocol.h"
#include "eval/weights.h"
#include "platform/textnumbers.h"
#include "search/transtable.h"
#include "settings/settings_file.h"
#include "settings/styles.h"

namespace morvanth {

namespace {

// These bounds are both announced to the interface and enforced by SetNumber when a value arrives.
constexpr int32_t PersonalityMin = 50;
constexpr int32_t PersonalityMax = 250;

// The six personality percentages, offered as spin options.
struct TPersonalityOption {
  const char* Name;
  // Points at the global weight itself, so setting the option changes it in place.
  int32_t* Value;
};
const TPersonalityOption PersonalityOptions[] = {
    {"Aggression", &AGGRESSION},
    {"Caution", &CAUTION},
    {"Freedom", &FREEDOM},
    {"Restraint", &RESTRAINT},
    {"MyPawnShield", &MY_PAWN_SHIELD},
    {"OppoPawnShield", &OPPO_PAWN_SHIELD},
};

// The playing-style option's value that applies no style file: the settings as read at start.
constexpr const char* NoPlayingStyle = "none";

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char above 127 can have.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string CheckText(bool on) { return on ? "true" : "false"; }

// A check option's value: "true" or "false" (UCI), "1" or "0" (xboard).
bool CheckValue(const std::string& value) { return SameName(value, "true") || value == "1"; }

// Sets `field` to the number in `value`, kept within [min, max].
template <typename T>
std::string SetNumber(T& field, const std::string& value, int32_t min, int32_t max) {
  int32_t n;
  // Text that is no number is refused and leaves the field as it was, while a number out of range
  // is accepted and clamped: 300 for Aggression is stored as 250.
  if (!TextToInt(value, n)) return "the value " + value + " is no number";
  field = std::clamp(n, min, max);
  return "";
}

TEngineOption Spin(const std::string& name, int protocols, int32_t min, int32_t max, std::function<std::string()> value,
                   std::function<std::string(const std::string&)> set) {
  return {name, TOptionKind::Spin, protocols, min, max, std::move(value), {}, std::move(set)};
}

// A check option that sets `field`; `then` applies the change (the empty text, or why it failed).
TEngineOption Check(const std::string& name, int protocols, bool* field, std::function<std::string()> then = {}) {
  // The callbacks keep the pointer `field`, not a copy of the flag, so the flag must outlive the
  // option.
  return {name,
          TOptionKind::Check,
          protocols,
          0,
          0,
          [field] { return CheckText(*field); },
          {},
          [field, then](const std::string& value) {
            *field = CheckValue(value);
            // Runs after the field is set, so that `then` sees the new value. An error from it
            // does not restore the old one.
            return then ? then() : std::string();
          }};
}

std::vector<std::string> PlayingStyleChoices() {
  // "none" stands first, and the names are lowered just as the option's Value lowers them, so the
  // current value reads exactly like one of the choices.
  std::vector<std::string> choices{NoPlayingStyle};
  for (const TPlayingStyle& s : PlayingStyles) choices.push_back(Lower(s.Name));
  return choices;
}

std::vector<std::string> BookStyleChoices() {
  std::vector<std::string> choices;
  for (const TBookStyle& s : BookStyles) choices.push_back(s.Name);
  return choices;
}

// The level nearest UCI_Elo while UCI_LimitStrength is on, full strength otherwise.
std::string ApplyStrengthLimit(const TEngineSettings& settings) {
  // A null level stands for full strength, so switching the limit off also replaces a level that
  // was set before.
  const TStrengthLevel* level = settings.LimitStrength ? NearestStrengthLevel(settings.LimitElo) : nullptr;
  Strength = level ? level->Elo : FullStrength;
  return "";
}

std::vector<std::string> StrengthChoices() {
  std::vector<std::string> choices;
  for (const TStrengthLevel& level : StrengthLevels()) choices.push_back(std::to_string(level.Elo));
  // Written by StrengthText, like the option's Value, so that full strength is recognised as the
  // current choice.
  choices.push_back(StrengthText(FullStrength));
  return choices;
}

}  // namespace

bool SameName(const std::string& a, const std::string& b) {
  // The form of std::equal with both ends compares the lengths too, so a name that is only the
  // beginning of the other does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::vector<TEngineOption> EngineOptions(TEngineSettings& settings) {
  // Callbacks below capture this pointer by value, so the settings must stay at the same address
  // for as long as the returned options are used.
  TEngineSettings* s = &settings;
  std::vector<TEngineOption> options;
  options.push_back(Check("OwnBook", OfferedByBoth, &s->OwnBook, [s] { return ApplyBookChoice(*s); }));
  for (const TPersonalityOption& o : PersonalityOptions) {
    int32_t* weight = o.Value;
    options.push_back(Spin(
        o.Name, OfferedByBoth, PersonalityMin, PersonalityMax, [weight] { return std::to_string(*weight); },
        [weight](const std::string& value) { return SetNumber(*weight, value, PersonalityMin, PersonalityMax); }));
  }
  options.push_back({"PlayingStyle", TOptionKind::Combo, OfferedByBoth, 0, 0,
                     [] { return PlayingStyleTick ? Lower(PlayingStyleTick->Name) : std::string(NoPlayingStyle); },
                     PlayingStyleChoices(),
                     [](const std::string& value) {
                       // A value that FindPlayingStyle does not know is no error and leaves the
                       // settings in force as they are.
                       const TPlayingStyle* style = FindPlayingStyle(value);
                       return style ? ApplyPlayingStyle(*style) : "";
                     }});
  options.push_back({"BookStyle", TOptionKind::Combo, OfferedByBoth, 0, 0,
                     [s] { return std::string(s->BookStyle->Name); }, BookStyleChoices(),
                     [s](const std::string& value) -> std::string {
                       // An unknown name is refused before anything is stored, so BookStyle is
                       // never set to null here. While OwnBook is off the new style is only
                       // remembered; ApplyBookChoice brings it in once OwnBook is turned on.
                       const TBookStyle* style = FindBookStyleIgnoringCase(value);
                       if (!style) return "no book style " + value;
                       s->BookStyle = style;
                       return ApplyBookChoice(*s);
                     }});
  options.push_back(Spin(
      "Hash", OfferedByUci, HashMinMegabytes, HashMaxMegabytes, [] { return std::to_string(HashDefaultMegabytes); },
      [](const std::string& value) { return SetHashMegabytes(value); }));
  // A button has no value, so its Value function is empty and must not be called; both line
  // writers leave it out for this kind.
  options.push_back({"Clear Hash", TOptionKind::Button, OfferedByUci, 0, 0, {}, {}, [](const std::string&) {
                       ClearTransTable();
                       return std::string();
                     }});
  options.push_back(Check("Ponder", OfferedByUci, &s->Ponder));
  options.push_back(Spin(
      "Move Overhead", OfferedByBoth, 0, MoveOverheadMax, [s] { return std::to_string(s->MoveOverheadMs); },
      [s](const std::string& value) { return SetNumber(s->MoveOverheadMs, value, 0, MoveOverheadMax); }));
  options.push_back(Spin(
      "MultiPV", OfferedByBoth, 1, MaxLines, [s] { return std::to_string(s->Lines); },
      [s](const std::string& value) { return SetNumber(s->Lines, value, 1, MaxLines); }));
  options.push_back(Check("UCI_AnalyseMode", OfferedByUci, &s->AnalyseMode));
  options.push_back(
      Check("UCI_LimitStrength", OfferedByUci, &s->LimitStrength, [s] { return ApplyStrengthLimit(*s); }));
  options.push_back(Spin(
      "UCI_Elo", OfferedByUci, WeakestElo(), StrongestElo(), [s] { return std::to_string(s->LimitElo); },
      [s](const std::string& value) {
        // While UCI_LimitStrength is off, the number is stored but Strength stays at full; turning
        // the limit on later picks the level nearest to it.
        const std::string error = SetNumber(s->LimitElo, value, WeakestElo(), StrongestElo());
        return error.empty() ? ApplyStrengthLimit(*s) : error;
      }));
  // xboard's interfaces have no strength of their own: the levels by name.
  options.push_back(
      {"Strength", TOptionKind::Combo, OfferedByXboard, 0, 0, [] { return StrengthText(Strength); }, StrengthChoices(),
       [](const std::string& value) { return SetStrengthText(value) ? std::string() : "no strength " + value; }});
  // A settings-format file on top of the settings in force, so that a match manager can give
  // each side its own settings.
  options.push_back({"SettingsFile",
                     TOptionKind::File,
                     OfferedByBoth,
                     0,
                     0,
                     [] { return std::string(); },
                     {},
                     [](const std::string& value) {
                       // UciOptionLine shows an empty value as "<empty>", and an interface may
                       // send that back, so both forms mean that no file is read.
                       return value.empty() || value == "<empty>" ? std::string() : ReadSettingsFile(value);
                     }});
  return options;
}

// The result points into `options` and holds only while that vector lives and is not changed.
const TEngineOption* FindEngineOption(const std::vector<TEngineOption>& options, const std::string& name) {
  for (const TEngineOption& o : options)
    if (SameName(o.Name, name)) return &o;
  return nullptr;
}

std::string UciOptionLine(const TEngineOption& o) {
  std::string line = "option name " + o.Name + " type ";
  // With a current value of 100, Aggression gives "option name Aggression type spin default 100
  // min 50 max 250". What is announced as the default is the value at the time of the call.
  switch (o.Kind) {
    case TOptionKind::Check: return line + "check default " + o.Value();
    case TOptionKind::Button: return line + "button";
    case TOptionKind::Spin:
      return line + "spin default " + o.Value() + " min " + std::to_string(o.Min) + " max " + std::to_string(o.Max);
    case TOptionKind::Combo:
      line += "combo default " + o.Value();
      for (const std::string& c : o.Choices) line += " var " + c;
      return line;
    case TOptionKind::File: return line + "string default " + (o.Value().empty() ? "<empty>" : o.Value());
  }
  return line;
}

std::string XboardOptionLine(const TEngineOption& o) {
  std::string line = "feature option=\"" + o.Name;
  // The same Aggression option reads "Aggression -spin 100 50 250" between the quotes: value,
  // minimum, maximum. The closing quote is added at the return, so each case has to break rather
  // than return.
  switch (o.Kind) {
    case TOptionKind::Check: line += std::string(" -check ") + (o.Value() == "true" ? "1" : "0"); break;
    case TOptionKind::Button: line += " -button"; break;
    case TOptionKind::File: line += " -file " + o.Value(); break;
    case TOptionKind::Spin:
      line += " -spin " + o.Value() + " " + std::to_string(o.Min) + " " + std::to_string(o.Max);
      break;
    case TOptionKind::Combo: {
      // The current choice is marked with a star.
      line += " -combo";
      const std::string current = o.Value();
      // Choices are parted by " /// ", with a single blank before the first. For A, B and C with B
      // current this gives " -combo A /// *B /// C".
      for (size_t i = 0; i < o.Choices.size(); ++i)
        line += (i == 0 ? " " : " /// ") + std::string(SameName(o.Choices[i], current) ? "*" : "") + o.Choices[i];
      break;
    }
  }
  return line + "\"";
}

std::string ApplyBookChoice(const TEngineSettings& settings) {
  // "Book off" has to stay in BookStyles under exactly this name, because the pointer found is
  // dereferenced at once. That entry's count of 100 lies above MaxOutOfBookCount, 5, which keeps
  // the books from being consulted.
  return SetBookStyle(settings.OwnBook ? *settings.BookStyle : *FindBookStyle("Book off"));
}

void RestartBooks() {
  // Gives the chosen style its starting count again without reading the book files: 0 for a style
  // with a file, so the books are consulted again, and 100 for "Book off", which stays off. With
  // no style ticked the count is left alone.
  if (BookStyleTick) OutOfBookCount = BookStyleTick->OutOfBookCountAfter;
}

}  // namespace morvanth
