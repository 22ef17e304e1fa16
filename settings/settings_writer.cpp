#include "platform/replace_file.h"
#include "search/strength.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings/window_prefs.h"

namespace morvanth {

namespace {

// One line of the written file. Number and text lines are their text followed by the value
// (a text then closed by ">") of the key the text names; a choice line is On or Off by the
// key's switch; a margin line is On with the margin when the key's switch is on, Off otherwise.
enum class TLineKind : uint8_t { Fixed, Number, Text, Choice, Margin };

struct TFileLine {
  TLineKind Kind;
  const char* On;
  const char* Key = nullptr;
  const char* Off = nullptr;
};

constexpr TFileLine Fixed(const char* text) { return {TLineKind::Fixed, text}; }
constexpr TFileLine Number(const char* text) { return {TLineKind::Number, text}; }
constexpr TFileLine Text(const char* text) { return {TLineKind::Text, text}; }
constexpr TFileLine Choice(const char* key, const char* on, const char* off) {
  return {TLineKind::Choice, on, key, off};
}
constexpr TFileLine Margin(const char* key, const char* on, const char* off) {
  return {TLineKind::Margin, on, key, off};
}

// The file, line by line. The blanks are part of the format, the odd trailing ones included:
// the file keeps the same bytes from one program version to the next.
constexpr TFileLine Layout[] = {
    Fixed("; Morvanth / Quorvale Chess initialization file"),
    Fixed(";"),
    Text(" BACKGROUND_IMAGE <"),
    Text(" CHESS_FONT <"),
    Number(" CHESS_FONT_SIZE "),
    Number(" BOARD_SIZE "),
    Number(" BOARD_LINE_WIDTH "),
    Number(" SQUARE_SIZE "),
    Number(" LIGHT_SQUARES "),
    Number(" DARK_SQUARES "),
    Number(" WHITE_PIECES "),
    Number(" BLACK_PIECES "),
    Number(" WINDOW_COLOR "),
    Number(" WINDOW_FONT_COLOR "),
    Number(" LIGHT_FONT_COLOR "),
    Number(" DARK_FONT_COLOR "),
    Number(" BOARD_BG_COLOR "),
    Choice("NOTATION", " NOTATION PGN", " NOTATION SAN"),
    Choice("LANGUAGE", " LANGUAGE ENGLISH", " LANGUAGE POLISH"),
    Fixed(";"),
    Fixed("; EVALUATION SETTINGS"),
    Fixed(";"),
    Text(" MAIN_BOOK_NAME <"),
    Text(" GUIDE_BOOK_NAME <"),
    Fixed(";"),
    Number(" Q_VALUE "),
    Number(" R_VALUE "),
    Number(" B_VALUE "),
    Number(" N_VALUE "),
    Number(" P_VALUE_N "),
    Number(" P_VALUE_DE "),
    Number(" P_VALUE_AH "),
    Fixed(";"),
    Number(" EVAL_GRAIN "),
    Number(" IMBALANCE_CORRECTION "),
    Number(" TEMPO "),
    Fixed(";"),
    Number(" AGGRESSION "),
    Number(" CAUTION "),
    Number(" FREEDOM "),
    Number(" RESTRAINT "),
    Number(" MY_PAWN_SHIELD "),
    Number(" OPPO_PAWN_SHIELD "),
    Fixed(";"),
    Number(" P_DOUBLE "),
    Number(" P_WEAK "),
    Number(" P_BLOCKED_DE "),
    Number(" P_PROTECTS_K "),
    Number(" P_DESERTED_K "),
    Number(" P_RUNNING "),
    Fixed(";"),
    Number(" KNIGHT_MOB_UNIT "),
    Number(" KNIGHT_TRAPPED "),
    Number(" KNIGHT_HINDERS_C "),
    Fixed(";"),
    Number(" B_PAIR "),
    Number(" B_PINS "),
    Number(" B_TRAP_A7 "),
    Number(" B_TRAP_A6 "),
    Number(" B_NO_FIANCH "),
    Number(" B_CENT_MISS "),
    Number(" B_UNSAFE "),
    Fixed(";"),
    Number(" R_PAIR "),
    Number(" R_OPEN "),
    Number(" R_HALF "),
    Number(" R_PRESS_K "),
    Fixed(";"),
    Number(" Q_DIST_K "),
    Number(" Q_EARLY "),
    Fixed(";"),
    Number(" K_BLOCK_R "),
    Number(" K_UNCASTLED "),
    Number(" K_COLOR_WEAK "),
    Fixed(";"),
    Number(" N_ATTACKS_K "),
    Number(" B_ATTACKS_K "),
    Number(" R_ATTACKS_K "),
    Number(" Q_ATTACKS_K "),
    Fixed(";"),
    Number(" RESIGN_VALUE "),
    Number(" RESIGN_BOARD_VAL "),
    Number(" RESIGN_DURATION "),
    Fixed(";"),
    Choice("SCALE MATERIAL", " SCALE MATERIAL ON", " SCALE MATERIAL OFF "),
    Choice("ADVANCED PAWN STRUCT", " ADVANCED PAWN STRUCT ON ", " ADVANCED PAWN STRUCT OFF "),
    Choice("OUTPOSTS", " OUTPOSTS ON ", " OUTPOSTS OFF "),
    Choice("COMBINATIONS", " COMBINATIONS ON ", " COMBINATIONS OFF "),
    Fixed(";"),
    Fixed("; Search parameters: "),
    Fixed(";"),
    Choice("NULL_IN_PV", " NULL_IN_PV ON", " NULL_IN_PV OFF"),
    Choice("IID", " IID ON ", " IID OFF "),
    Choice("PVS", " PVS ON ", " PVS OFF "),
    Choice("LMR", " LMR ON ", " LMR OFF "),
    Number(" DISABLE_PVS_FROM "),
    Number(" DISABLE_IID_FROM "),
    Margin("FUT_1", " FUT_1 ", " FUT_1 OFF"),
    Margin("FUT_2", " FUT_2 ", " FUT_2 OFF"),
    Margin("RAZOR", " RAZOR ", " RAZOR OFF"),
    Number(" ASPIRATION_WINDOW "),
};

// The key a number or text line names: its text without the blanks and the "<".
std::string KeyOf(const TFileLine& line) {
  std::string key = line.Key ? line.Key : line.On;
  std::erase_if(key, [](char c) { return c == ' ' || c == '<'; });
  return key;
}

// Why the text line of `key` cannot carry `value`, or the empty text when reading it back gives
// the value again and sets nothing else.
std::string TextProblem(const std::string& key, const std::string& line, const std::string& value) {
  if (value.find_first_of(">\r\n") != std::string::npos) return "it holds a \">\" or a line end";
  for (std::string_view named : KeysNamedIn(line))
    if (named != key) return "it holds the key " + std::string(named);
  return "";
}

std::string TextLine(const TFileLine& line, std::vector<std::string>* refused) {
  const std::string key = KeyOf(line);
  const std::string value = TextSetting(key);
  const std::string text = line.On + value + ">";
  const std::string problem = TextProblem(key, text, value);
  if (problem.empty()) return text;
  if (refused) refused->push_back(key + " <" + value + "> not saved: " + problem);
  return line.On + std::string(">");
}

std::string LineText(const TFileLine& line, std::vector<std::string>* refused) {
  switch (line.Kind) {
    case TLineKind::Fixed: return line.On;
    case TLineKind::Number: return line.On + std::to_string(NumberSetting(KeyOf(line)));
    case TLineKind::Text: return TextLine(line, refused);
    case TLineKind::Choice: return SwitchSetting(line.Key) ? line.On : line.Off;
    case TLineKind::Margin:
      return SwitchSetting(line.Key) ? line.On + std::to_string(NumberSetting(line.Key)) : line.Off;
  }
  return "";
}

}  // namespace

std::vector<std::string> SettingsFileLines(std::vector<std::string>* refused) {
  std::vector<std::string> lines;
  for (const TFileLine& line : Layout) lines.push_back(LineText(line, refused));
  // After the fixed layout's lines, and only when they are not the default (a level, a folder
  // known), so the file keeps its old form.
  if (Strength != FullStrength) lines.push_back(std::string(" ") + StrengthKey + " " + std::to_string(Strength));
  if (!GameFolder.empty()) lines.push_back(std::string(" ") + GameFolderKey + " <" + GameFolder + ">");
  for (std::string& line : WindowPrefLines()) lines.push_back(std::move(line));
  return lines;
}

std::string WriteSettingsFile(const std::string& fileName) {
  std::string content;
  std::vector<std::string> refused;
  for (const std::string& line : SettingsFileLines(&refused)) content += line + "\r\n";
  std::string error = ReplaceFile(fileName, content);
  for (const std::string& value : refused) error += (error.empty() ? "" : "; ") + value;
  return error;
}

}  // namespace morvanth
