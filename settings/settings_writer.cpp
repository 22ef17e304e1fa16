#include "game/strength.h"
#include "platform/replace_file.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"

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

std::string LineText(const TFileLine& line) {
  switch (line.Kind) {
    case TLineKind::Fixed: return line.On;
    case TLineKind::Number: return line.On + std::to_string(NumberSetting(KeyOf(line)));
    case TLineKind::Text: return line.On + TextSetting(KeyOf(line)) + ">";
    case TLineKind::Choice: return SwitchSetting(line.Key) ? line.On : line.Off;
    case TLineKind::Margin:
      return SwitchSetting(line.Key) ? line.On + std::to_string(NumberSetting(line.Key)) : line.Off;
  }
  return "";
}

}  // namespace

std::vector<std::string> SettingsFileLines() {
  std::vector<std::string> lines;
  for (const TFileLine& line : Layout) lines.push_back(LineText(line));
  // After the specified lines, and only once a folder is known, so the file keeps its old form.
  if (Strength != FullStrength) lines.push_back(std::string(" ") + StrengthKey + " " + std::to_string(Strength));
  if (!GameFolder.empty()) lines.push_back(std::string(" ") + GameFolderKey + " <" + GameFolder + ">");
  return lines;
}

std::string WriteSettingsFile(const std::string& fileName) {
  std::string content;
  for (const std::string& line : SettingsFileLines()) content += line + "\r\n";
  return ReplaceFile(fileName, content);
}

}  // namespace morvanth
