#include "book/book.h"
#include "eval/eval.h"
#include "eval/parameters.h"
#include "platform/platform.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"
#include "platform/textnumbers.h"
#include "search/search.h"
#include "search/search_params.h"
#include "search/strength.h"
#include "settings/display.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings/styles.h"
#include "settings/window_prefs.h"

namespace morvanth {

namespace {

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// A key that is also part of a longer key, and that longer key: a line holding the longer key
// does not name the shorter one ("RESIGN_VALUE -900" leaves the knight's value alone).
struct TMaskedKey {
  std::string_view Key;
  std::string_view HiddenBy;
};
constexpr TMaskedKey MaskedKeys[] = {{"N_VALUE", "RESIGN_VALUE"}};

bool Names(std::string_view line, std::string_view key) {
  if (!Contains(line, key)) return false;
  for (const TMaskedKey& m : MaskedKeys)
    if (key == m.Key && Contains(line, m.HiddenBy)) return false;
  return true;
}

// "KEY ON" switches on, "KEY OFF" off; with both in the line OFF wins, being tried last.
template <class Set>
void ApplySwitch(std::string_view line, std::string_view key, Set set) {
  const std::string k(key);
  if (Contains(line, k + " ON")) set(true);
  if (Contains(line, k + " OFF")) set(false);
}

void ApplySettingKey(const TSettingKey& k, const std::string& line) {
  switch (k.Kind) {
    case TKeyKind::FontName:
      if (std::string name = TextValue(line); !name.empty()) *k.Text = name.substr(0, MaxChessFontLength);
      break;
    case TKeyKind::Text: *k.Text = TextValue(line); break;
    case TKeyKind::Number: SettingsNumber(line, *k.Number); break;
    case TKeyKind::Choice:
      if (Contains(line, k.Word0)) *k.Choice = 0;
      if (Contains(line, k.Word1)) *k.Choice = 1;
      break;
    case TKeyKind::BookName: {
      const std::string name = TextValue(line);
      Book->SetFileName(k.Book, name);
      if (k.Book == GuideBook) TickBookStyleOfGuideBook(name);
      break;
    }
    case TKeyKind::StyleName: TickPlayingStyleNamedIn(line); break;
  }
}

void ApplyEvalParameter(const TEvalParameter& p, const std::string& line) {
  if (!p.Key) return;
  if (p.IsSwitch()) return ApplySwitch(line, p.Key, [&](bool on) { SetParameter(p, *Eval, on ? 1 : 0); });
  const bool named = Names(line, p.Key) || (p.AliasKey && Names(line, p.AliasKey));
  if (int32_t value; named && SettingsNumber(line, value)) SetParameter(p, *Eval, value);
}

void ApplySearchParam(const TSearchParam& s, const std::string& line) {
  int32_t value;
  switch (s.Kind) {
    case TSearchParamKind::Number:
      if (Names(line, s.Key) && SettingsNumber(line, value)) Searcher->*s.Value = s.Held(value);
      break;
    case TSearchParamKind::Switch: ApplySwitch(line, s.Key, [&](bool on) { Searcher->*s.On = on; }); break;
    case TSearchParamKind::MarginSwitch:
      // "OFF" keeps the margin, so switching the technique on again brings it back.
      if (!Names(line, s.Key)) break;
      if (Contains(line, "OFF")) {
        Searcher->*s.On = false;
      } else if (SettingsNumber(line, value)) {
        Searcher->*s.On = true;
        Searcher->*s.Value = s.Held(value);
      }
      break;
    case TSearchParamKind::WindowOnly: break;
  }
}

bool IsBlankOrControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= ' ' || u == 127;
}

// The line without leading blanks and control characters.
std::string CleanLine(std::string_view raw) {
  size_t begin = 0;
  while (begin < raw.size() && IsBlankOrControl(raw[begin])) ++begin;
  return std::string(raw.substr(begin));
}

}  // namespace

std::string TextValue(std::string_view line) {
  const size_t open = line.find('<');
  if (open == std::string_view::npos) return "";
  const size_t close = line.find('>', open + 1);
  return std::string(line.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
}

bool SettingsNumber(const std::string& line, int32_t& value) { return TextToInt(FirstNumber(line), value); }

std::string GameFolder;

namespace {

// A level's Elo sets the strength; any other number, or none, changes nothing.
void ApplyStrengthLine(const std::string& line) {
  int32_t elo;
  if (SettingsNumber(line, elo) && FindStrengthLevel(elo)) Strength = elo;
}

}  // namespace

std::vector<std::string_view> KeysNamedIn(std::string_view line) {
  std::vector<std::string_view> keys;
  auto add = [&](const char* key) {
    if (key && Names(line, key)) keys.emplace_back(key);
  };
  for (const char* key : {"FILE_END", GameFolderKey, StrengthKey}) add(key);
  for (const TSettingKey& k : SettingKeys()) add(k.Key);
  for (const TEvalParameter& p : EvalParameters()) {
    add(p.Key);
    add(p.AliasKey);
  }
  for (int i = 0; i < SearchParamCount; ++i) add(SearchParams[i].Key);
  return keys;
}

void RememberGameFolder(const std::string& folder) {
  if (folder.find_first_of(">\r\n") == std::string::npos) GameFolder = folder;
}

void ApplySettingsLine(const std::string& line) {
  if (line.size() < 2 || line[0] == ';' || Contains(line, "FILE_END")) return;
  // A folder's name may hold any key's text ("TEMPO", "PVS OFF"): its line sets the folder alone.
  if (Contains(line, GameFolderKey)) return void(GameFolder = TextValue(line));
  if (Names(line, StrengthKey)) return ApplyStrengthLine(line);
  ApplyWindowPrefLine(line);
  for (const TSettingKey& k : SettingKeys())
    if (Names(line, k.Key)) ApplySettingKey(k, line);
  for (const TEvalParameter& p : EvalParameters()) ApplyEvalParameter(p, line);
  for (int i = 0; i < SearchParamCount; ++i) ApplySearchParam(SearchParams[i], line);
}

std::string ReadSettingsFile(const std::string& fileName) {
  // A settings-format file is a few kilobytes; a huge one (or an endless device) is refused
  // before anything is applied.
  std::string content;
  const std::string error = ReadRegularFile(fileName, MaxSettingsFileBytes, content);
  ForEachLine(content, [](std::string_view line) { ApplySettingsLine(CleanLine(line)); });
  Platform().RefreshBoard();
  return error;
}

}  // namespace morvanth
