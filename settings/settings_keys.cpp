/*
 * Binds the settings module's own keys to the variables behind them and looks up a key's current
 * value as a number, a text or a switch. Each lookup tries the own table first; numbers and
 * switches then go on to the evaluation's and the search's tables. The table holds addresses, not
 * copies, so a lookup gives the value at the moment of the call.
 */
#include "settings/settings_keys.h"

#include <cassert>

#include "book/book.h"
#include "eval/eval.h"
#include "eval/parameters.h"
#include "search/search.h"
#include "search/search_params.h"
#include "settings/display.h"
#include "settings/interface_choices.h"

namespace morvanth {

namespace {

using enum TKeyKind;

constexpr TSettingKey NumberKey(const char* key, int32_t* value) { return {key, TKeyKind::Number, nullptr, value}; }
constexpr TSettingKey ChoiceKey(const char* key, uint8_t* value, const char* word0, const char* word1) {
  return {key, TKeyKind::Choice, nullptr, nullptr, value, word0, word1};
}
constexpr TSettingKey BookKey(const char* key, int book) {
  return {key, TKeyKind::BookName, nullptr, nullptr, nullptr, nullptr, nullptr, book};
}

// A row fills only the pointer its kind uses, and the lookups below test for it. Book names are
// held by Book, so their rows carry just its index; STYLE_NAME has no value to read back.
const TSettingKey Keys[] = {
    {"CHESS_FONT", FontName, &Display.ChessFont},
    {"BACKGROUND_IMAGE", Text, &Display.BackgroundImage},
    NumberKey("CHESS_FONT_SIZE", &Display.ChessFontSize),
    NumberKey("SQUARE_SIZE", &Display.SquareSize),
    NumberKey("BOARD_SIZE", &Display.BoardSize),
    NumberKey("BOARD_LINE_WIDTH", &Display.BoardLineWidth),
    NumberKey("LIGHT_SQUARES", &Display.LightSquares),
    NumberKey("DARK_SQUARES", &Display.DarkSquares),
    NumberKey("WHITE_PIECES", &Display.WhitePieces),
    NumberKey("BLACK_PIECES", &Display.BlackPieces),
    NumberKey("DARK_FONT_COLOR", &Display.DarkFontColor),
    NumberKey("LIGHT_FONT_COLOR", &Display.LightFontColor),
    NumberKey("WINDOW_FONT_COLOR", &Display.WindowFontColor),
    NumberKey("WINDOW_COLOR", &Display.WindowColor),
    NumberKey("BOARD_BG_COLOR", &Display.BoardBgColor),
    ChoiceKey("NOTATION", &Notation, "SAN", "PGN"),
    ChoiceKey("LANGUAGE", &Language, "POLISH", "ENGLISH"),
    BookKey("MAIN_BOOK_NAME", MainBook),
    BookKey("GUIDE_BOOK_NAME", GuideBook),
    {"STYLE_NAME", StyleName},
};

// The whole key must match, unlike the reader's search inside a line; null when no row has it.
const TSettingKey* FindSettingKey(std::string_view key) {
  for (const TSettingKey& k : Keys)
    if (key == k.Key) return &k;
  return nullptr;
}

const TSearchParam* FindSearchParam(std::string_view key) {
  for (int i = 0; i < SearchParamCount; ++i)
    if (key == SearchParams[i].Key) return &SearchParams[i];
  return nullptr;
}

}  // namespace

std::span<const TSettingKey> SettingKeys() { return Keys; }

int32_t NumberSetting(std::string_view key) {
  if (const TSettingKey* k = FindSettingKey(key); k && k->Number) return *k->Number;
  if (const TEvalParameter* p = FindEvalParameter(key)) return GetParameter(*p, *Eval);
  if (const TSearchParam* s = FindSearchParam(key); s && s->Value) return Searcher->*s->Value;
  // Reached only with a key that has no number, such as CHESS_FONT; with asserts compiled out the
  // caller gets 0.
  assert(!"no number setting has this key");
  return 0;
}

std::string TextSetting(std::string_view key) {
  const TSettingKey* k = FindSettingKey(key);
  if (k && k->Text) return *k->Text;
  if (k && k->Kind == BookName) return Book->FileName(k->Book);
  assert(!"no text setting has this key");
  return "";
}

bool SwitchSetting(std::string_view key) {
  // The second word is the on state: NOTATION at 1 (PGN) gives true, LANGUAGE at 0 (Polish) gives
  // false.
  if (const TSettingKey* k = FindSettingKey(key); k && k->Choice) return *k->Choice != 0;
  if (const TEvalParameter* p = FindEvalParameter(key)) return GetParameter(*p, *Eval) != 0;
  if (const TSearchParam* s = FindSearchParam(key); s && s->On) return Searcher->*s->On;
  assert(!"no switch setting has this key");
  return false;
}

}  // namespace morvanth
