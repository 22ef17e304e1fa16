#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "book/book_styles.h"
#include "search/strength.h"

namespace morvanth {

// The settings of an engine session that its options change and that no core setting holds.
struct TEngineSettings {
  bool OwnBook = true;
  const TBookStyle* BookStyle = nullptr;  // the style while the book is on
  // The reserve for the interface's lag that every time budget keeps.
  int64_t MoveOverheadMs = 30;
  int32_t Lines = 1;         // the best root moves shown with their lines
  bool AnalyseMode = false;  // every search is analysis: the books are not asked
  bool Ponder = false;
  // UCI's strength limit: the level nearest LimitElo while LimitStrength is on. They start as the
  // settings file left the strength.
  bool LimitStrength = Strength != FullStrength;
  int32_t LimitElo = Strength != FullStrength ? Strength : StrongestElo();
};

enum class TOptionKind { Check, Spin, Combo, Button, File };

// Which protocols offer an option.
enum TOptionProtocols { OfferedByUci = 1, OfferedByXboard = 2, OfferedByBoth = 3 };

// An option as both protocols offer it: its kind, its range or choices, its current value as
// text ("true"/"false" for a check) and how a value given by the interface is applied (the
// empty text, or why it was refused).
struct TEngineOption {
  std::string Name;
  TOptionKind Kind;
  int Protocols;
  int32_t Min = 0, Max = 0;
  std::function<std::string()> Value;
  std::vector<std::string> Choices;
  std::function<std::string(const std::string& value)> Set;
};

constexpr int64_t MoveOverheadMax = 5000;
constexpr int32_t MaxLines = 32;

// The options of a session whose settings are `settings` (kept by the caller for the options'
// lifetime).
std::vector<TEngineOption> EngineOptions(TEngineSettings& settings);

// The option of that name, ignoring case, or null.
const TEngineOption* FindEngineOption(const std::vector<TEngineOption>& options, const std::string& name);

// An option as a UCI "option name ..." line and as an xboard "feature option=..." line.
std::string UciOptionLine(const TEngineOption& option);
std::string XboardOptionLine(const TEngineOption& option);

// Applies the book choice of `settings`: the chosen style while the book is on, none otherwise.
std::string ApplyBookChoice(const TEngineSettings& settings);
// A new game in a protocol mode: the books are asked again from its first move.
void RestartBooks();

// Whether two names are equal ignoring case.
bool SameName(const std::string& a, const std::string& b);

}  // namespace morvanth
