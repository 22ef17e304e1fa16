#include <filesystem>
#include <fstream>

#include "book/book.h"
#include "eval/eval.h"
#include "eval/parameters.h"
#include "game/strength.h"
#include "game/textnumbers.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/search_params.h"
#include "settings/display.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings/styles.h"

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

// The line without its CR (the file's lines end in CR LF) and without leading blanks and
// control characters.
std::string CleanLine(const std::string& raw) {
  size_t end = raw.size();
  if (end > 0 && raw[end - 1] == '\r') --end;
  size_t begin = 0;
  while (begin < end && IsBlankOrControl(raw[begin])) ++begin;
  return raw.substr(begin, end - begin);
}

// A settings-format file is a few kilobytes; reading a huge one (or an endless device) would
// hold it in memory as one line. Such a file is refused before anything is applied.
std::string CheckReadableSize(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(fileName, ec);
  if (!fs::exists(status)) return "";  // reported as missing when opened
  if (!fs::is_regular_file(status)) return "cannot read " + fileName + ": not a file";
  const uintmax_t size = fs::file_size(fileName, ec);
  if (ec || size > MaxSettingsFileBytes)
    return "cannot read " + fileName + ": larger than " + std::to_string(MaxSettingsFileBytes) + " bytes";
  return "";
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

void RememberGameFolder(const std::string& folder) {
  if (folder.find_first_of(">\r\n") == std::string::npos) GameFolder = folder;
}

void ApplySettingsLine(const std::string& line) {
  if (line.size() < 2 || line[0] == ';' || Contains(line, "FILE_END")) return;
  // A folder's name may hold any key's text ("TEMPO", "PVS OFF"): its line sets the folder alone.
  if (Contains(line, GameFolderKey)) return void(GameFolder = TextValue(line));
  if (Names(line, StrengthKey)) return ApplyStrengthLine(line);
  for (const TSettingKey& k : SettingKeys())
    if (Names(line, k.Key)) ApplySettingKey(k, line);
  for (const TEvalParameter& p : EvalParameters()) ApplyEvalParameter(p, line);
  for (int i = 0; i < SearchParamCount; ++i) ApplySearchParam(SearchParams[i], line);
}

std::string ReadSettingsFile(const std::string& fileName) {
  std::string error = CheckReadableSize(fileName);
  if (!error.empty()) {
    Platform().RefreshBoard();
    return error;
  }
  std::ifstream in(fileName, std::ios::binary);
  if (!in) error = "cannot open " + fileName;
  for (std::string line; std::getline(in, line);) ApplySettingsLine(CleanLine(line));
  if (error.empty() && !in.eof()) error = "cannot read " + fileName;
  Platform().RefreshBoard();
  return error;
}

}  // namespace morvanth
