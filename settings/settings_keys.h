#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace morvanth {

// How one of the settings module's own keys takes its value from a line.
enum class TKeyKind : uint8_t {
  FontName,   // text; the empty text keeps the font, a longer name is cut to MaxChessFontLength
  Text,       // text, the empty text included
  Number,     // a signed 32-bit number
  Choice,     // Word0 in the line gives 0, Word1 gives 1; Word1 wins when both occur
  BookName,   // a book's file name; the guide book's also moves the book-style tick
  StyleName,  // moves the playing-style tick, sets nothing else
};

// A key of the display, record, language and book settings. The evaluation's and the search's
// keys live in their own descriptor tables (eval/parameters.h, search/search_params.h); the
// reader and the writer go through all three.
struct TSettingKey {
  const char* Key;
  TKeyKind Kind;
  std::string* Text = nullptr;
  int32_t* Number = nullptr;
  uint8_t* Choice = nullptr;
  const char* Word0 = nullptr;
  const char* Word1 = nullptr;
  int Book = 0;
};

// The own keys in the order the reader tries them.
std::span<const TSettingKey> SettingKeys();

// The current value behind a key of any of the three tables, for the writer and the console.
// A switch key is given without " ON"/" OFF"; a margin key (FUT_1) gives its margin as the
// number and its on/off state as the switch.
int32_t NumberSetting(std::string_view key);
std::string TextSetting(std::string_view key);
bool SwitchSetting(std::string_view key);

}  // namespace morvanth
