/*
 * Checks how settings pass between the running program and their text file: what is written, which
 * lines are accepted, and what a save followed by a load brings back. Tests push text in through
 * ApplySettingsLine or ReadSettingsFile, which change shared state: Display, Language, GameFolder
 * and the Book, Eval and Searcher singletons. They then look at single fields or compare
 * SettingsFileLines, the whole state as text, before and after a step. As that state outlives a
 * single step, Restart separates cases that need start-up values. The later tests cover playing
 * styles, book styles and layouts, including which style ends up ticked.
 */
#include <climits>
#include <string>
#include <vector>

#include "book/book.h"
#include "eval/eval.h"
#include "eval/parameters.h"
#include "search/search.h"
#include "search/search_params.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "settings_support.h"

namespace morvanth {

namespace {

// The file that WriteSettingsFile writes from the start-up values, line by line.
const char* const StartUpFile[] = {
    "; Morvanth / Quorvale Chess initialization file",
    ";",
    " BACKGROUND_IMAGE <graf/marble3.bmp>",
    " CHESS_FONT <Chess Merida>",
    " CHESS_FONT_SIZE 28",
    " BOARD_SIZE 353",
    " BOARD_LINE_WIDTH 1",
    " SQUARE_SIZE 40",
    " LIGHT_SQUARES 12632256",
    " DARK_SQUARES 8421504",
    " WHITE_PIECES 16777215",
    " BLACK_PIECES 0",
    " WINDOW_COLOR 16777215",
    " WINDOW_FONT_COLOR 0",
    " LIGHT_FONT_COLOR 8421504",
    " DARK_FONT_COLOR 0",
    " BOARD_BG_COLOR 12632256",
    " NOTATION PGN",
    " LANGUAGE POLISH",
    ";",
    "; EVALUATION SETTINGS",
    ";",
    " MAIN_BOOK_NAME <books/MainBook.qvb>",
    " GUIDE_BOOK_NAME <books/GuideBook.qvb>",
    ";",
    " Q_VALUE 925",
    " R_VALUE 495",
    " B_VALUE 335",
    " N_VALUE 325",
    " P_VALUE_N 100",
    " P_VALUE_DE 110",
    " P_VALUE_AH 90",
    ";",
    " EVAL_GRAIN 1",
    " IMBALANCE_CORRECTION 4",
    " TEMPO 7",
    ";",
    " AGGRESSION 200",
    " CAUTION 200",
    " FREEDOM 100",
    " RESTRAINT 150",
    " MY_PAWN_SHIELD 100",
    " OPPO_PAWN_SHIELD 100",
    ";",
    " P_DOUBLE -20",
    " P_WEAK -10",
    " P_BLOCKED_DE -15",
    " P_PROTECTS_K 8",
    " P_DESERTED_K -6",
    " P_RUNNING 500",
    ";",
    " KNIGHT_MOB_UNIT 1",
    " KNIGHT_TRAPPED -50",
    " KNIGHT_HINDERS_C -5",
    ";",
    " B_PAIR 25",
    " B_PINS 10",
    " B_TRAP_A7 -150",
    " B_TRAP_A6 -50",
    " B_NO_FIANCH -5",
    " B_CENT_MISS -12",
    " B_UNSAFE -5",
    ";",
    " R_PAIR 0",
    " R_OPEN 10",
    " R_HALF 5",
    " R_PRESS_K 5",
    ";",
    " Q_DIST_K 2",
    " Q_EARLY -5",
    ";",
    " K_BLOCK_R -25",
    " K_UNCASTLED -15",
    " K_COLOR_WEAK -15",
    ";",
    " N_ATTACKS_K 1",
    " B_ATTACKS_K 1",
    " R_ATTACKS_K 3",
    " Q_ATTACKS_K 5",
    ";",
    " RESIGN_VALUE -900",
    " RESIGN_BOARD_VAL -500",
    " RESIGN_DURATION 3",
    ";",
    " SCALE MATERIAL OFF ",
    " ADVANCED PAWN STRUCT OFF ",
    " OUTPOSTS OFF ",
    " COMBINATIONS ON ",
    ";",
    "; Search parameters: ",
    ";",
    " NULL_IN_PV ON",
    " IID ON ",
    " PVS ON ",
    " LMR ON ",
    " DISABLE_PVS_FROM 4",
    " DISABLE_IID_FROM 4",
    " FUT_1 200",
    " FUT_2 500",
    " RAZOR 800",
    " ASPIRATION_WINDOW 50",
};

// Ends the last line with CR LF too, so {"a", "b"} gives "a\r\nb\r\n". Files are read in binary
// mode, so a wrong or missing line end fails the comparison.
std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Moves every setting the file keeps away from its start-up value. A margin stays switched on:
// the file keeps no margin of a technique that is off.
void ChangeEverySetting() {
  // A null pointer means the key has no value of that sort and is skipped. A choice flips between
  // 0 and 1, so Notation goes from 1 to 0 and Language from 0 to 1.
  for (const TSettingKey& k : SettingKeys()) {
    if (k.Number) *k.Number += 3;
    if (k.Choice) *k.Choice = *k.Choice ? 0 : 1;
    if (k.Text) *k.Text += "x";
    // The number in the name keeps the two books apart, so a mix-up of main and guide book shows
    // after reloading.
    if (k.Kind == TKeyKind::BookName) Book->SetFileName(k.Book, "books/Other" + std::to_string(k.Book) + ".qvb");
  }
  // Works from the default, not the current value: a switch becomes 1 - Default, and a number such
  // as KNIGHT_HINDERS_C goes from -5 to -2.
  for (const TEvalParameter& p : EvalParameters()) SetParameter(p, *Eval, p.IsSwitch() ? 1 - p.Default : p.Default + 3);
  // On and Value are pointers to members applied to the one Searcher, and an entry may lack
  // either. FUT_1 goes from 200 to 203 with its switch untouched.
  for (int i = 0; i < SearchParamCount; ++i) {
    const TSearchParam& s = SearchParams[i];
    if (s.On && s.Kind != TSearchParamKind::MarginSwitch) Searcher->*s.On = !(Searcher->*s.On);
    if (s.Value) Searcher->*s.Value += 3;
  }
}

// The written lines from `first` on.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& first) {
  // If `first` is not among the lines, the result is an empty list.
  auto at = std::find(lines.begin(), lines.end(), first);
  return {at, lines.end()};
}

// The key must stand at the start of the line with a space on both sides, so CHESS_FONT does not
// pick the line of CHESS_FONT_SIZE. No match gives an empty string.
std::string LineWith(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines)
    if (line.rfind(" " + key + " ", 0) == 0) return line;
  return "";
}

}  // namespace

TEST_F(SettingsTest, FileWrittenFromStartUpValuesIsExact) {
  // The settings functions return an empty string on success and a message on failure. ASSERT
  // stops the test here, as the checks below need the written file.
  ASSERT_EQ(WriteSettingsFile(SettingsFileName), "");
  EXPECT_EQ(ReadText(SettingsFileName), WithCrLf({std::begin(StartUpFile), std::end(StartUpFile)}));
  // A successful write must leave no temporary file beside the settings file.
  EXPECT_FALSE(std::filesystem::exists(dir.File("morvanth.ini.tmp")));
}

TEST_F(SettingsTest, ShippedSettingsFileIsTheStartUpFileInEnglish) {
  // Only the LANGUAGE line differs from the start-up values. The shipped file is compared byte for
  // byte, so a changed start-up value or layout line must also be changed in data/morvanth.ini and
  // in StartUpFile.
  Language = 1;
  std::ifstream in(std::string(MORVANTH_SOURCE_DIR) + "/data/morvanth.ini", std::ios::binary);
  const std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(shipped, WithCrLf(SettingsFileLines()));
}

// The game folder's line comes after the fixed layout's lines, only once a folder is known; its name
// may hold other keys' texts, which its line does not apply.
TEST_F(SettingsTest, GameFolderLineFollowsTheLayoutLines) {
  const std::vector<std::string> layoutLines(std::begin(StartUpFile), std::end(StartUpFile));
  ApplySettingsLine("GAME_FOLDER </home/ann/TEMPO 9 PVS OFF>");
  EXPECT_EQ(GameFolder, "/home/ann/TEMPO 9 PVS OFF");
  std::vector<std::string> expected = layoutLines;
  expected.push_back(" GAME_FOLDER </home/ann/TEMPO 9 PVS OFF>");
  EXPECT_EQ(SettingsFileLines(), expected);
  // A name with ">" is not remembered and the earlier folder stays, since ">" closes a bracketed
  // value and the name could not be read back whole.
  RememberGameFolder("/home/ann/a>b");
  EXPECT_EQ(GameFolder, "/home/ann/TEMPO 9 PVS OFF");
  RememberGameFolder("/home/ann/games");
  ASSERT_EQ(WriteSettingsFile(SettingsFileName), "");
  // Cleared so that the name found after the read can only have come from the file.
  GameFolder.clear();
  ASSERT_EQ(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(GameFolder, "/home/ann/games");
  // An empty folder drops the line altogether instead of writing empty brackets.
  // ResetStartupSettings does not name GameFolder, so the test also leaves it empty for those that
  // follow.
  GameFolder.clear();
  EXPECT_EQ(SettingsFileLines(), layoutLines);
}

TEST_F(SettingsTest, NumberLines) {
  // Key is the setting looked at afterwards and need not be the one the line is about:
  // "RESIGN_VALUE -700" must leave N_VALUE at 325.
  struct Case {
    const char* Line;
    const char* Key;
    int32_t Expected;
  };
  // Parsing and limiting are separate steps. -2147483648 still fits 32 bits, so Q_VALUE takes it
  // and is held to -MaxFreeParameter; 2147483648 does not fit, so the line is refused and 925
  // stays.
  const Case cases[] = {
      {"N_VALUE 300", "N_VALUE", 300},
      {"RESIGN_VALUE -700", "RESIGN_VALUE", -700},
      {"RESIGN_VALUE -700", "N_VALUE", 325},
      {"CHESS_FONT_SIZE 30", "CHESS_FONT_SIZE", 30},
      {"LIGHT_SQUARES=255", "LIGHT_SQUARES", 255},
      {"TEMPO 5 CAUTION", "TEMPO", 5},
      // Both keys are in the line, so both take its first number.
      {"TEMPO 5 CAUTION", "CAUTION", 5},
      {"KNIGHT HINDERS -9", "KNIGHT_HINDERS_C", -9},
      {"KNIGHT_HINDERS_C -9", "KNIGHT_HINDERS_C", -9},
      {"B_TRAP_A7 -100", "B_TRAP_A7", -100},
      {"Q_VALUE = -5", "Q_VALUE", -5},
      {"Q_VALUE -2147483648", "Q_VALUE", -MaxFreeParameter},
      {"Q_VALUE 2147483647", "Q_VALUE", MaxFreeParameter},
      {"FUT_1 300", "FUT_1", 300},
      {"FUT_1 OFF", "FUT_1", 200},
      {"ASPIRATION_WINDOW 35", "ASPIRATION_WINDOW", 35},
      {"DISABLE_IID_FROM 6", "DISABLE_IID_FROM", 6},
      // Numbers of score arithmetic are held to their range; the others are kept as given.
      {"ASPIRATION_WINDOW -2000000000", "ASPIRATION_WINDOW", 1},
      {"ASPIRATION_WINDOW 0", "ASPIRATION_WINDOW", 1},
      {"ASPIRATION_WINDOW 2147483647", "ASPIRATION_WINDOW", 2 * RootWindow},
      {"FUT_1 2000000000", "FUT_1", 2 * RootWindow},
      {"RAZOR -2147483648", "RAZOR", -2 * RootWindow},
      {"DISABLE_PVS_FROM 2147483647", "DISABLE_PVS_FROM", INT32_MAX},
      {"RESIGN_VALUE -2147483648", "RESIGN_VALUE", INT32_MIN},
      // A missing or malformed number changes nothing.
      {"Q_VALUE", "Q_VALUE", 925},
      {"Q_VALUE --5", "Q_VALUE", 925},
      {"Q_VALUE 5-3", "Q_VALUE", 925},
      {"Q_VALUE 9-", "Q_VALUE", 925},
      {"Q_VALUE -", "Q_VALUE", 925},
      {"Q_VALUE 2147483648", "Q_VALUE", 925},
      {"Q_VALUE -2147483649", "Q_VALUE", 925},
      {"Q_VALUE 99999999999999999999", "Q_VALUE", 925},
      {"Q_VALUE5", "Q_VALUE", 925},
      {"FUT_1 x", "FUT_1", 200},
      {"RESIGN_DURATION five", "RESIGN_DURATION", 3},
      // Keys are case-sensitive; comments and FILE_END lines are ignored as a whole.
      {"q_value 5", "Q_VALUE", 925},
      {"; Q_VALUE 1000", "Q_VALUE", 925},
      {"Q_VALUE 950 FILE_END", "Q_VALUE", 925},
  };
  for (const Case& c : cases) {
    // Many rows expect the start-up value, which would be lost after an earlier row: "Q_VALUE
    // 2147483647" would leave MaxFreeParameter where later rows look for 925.
    Restart();
    ApplySettingsLine(c.Line);
    EXPECT_EQ(NumberSetting(c.Key), c.Expected) << c.Line;
  }
}

TEST_F(SettingsTest, SwitchAndChoiceLines) {
  struct Case {
    const char* Line;
    const char* Key;
    bool Expected;
  };
  // True stands for choice 1, that is PGN or ENGLISH. FUT_1, RAZOR and IID start switched on, so
  // their true rows show that a number, a malformed value or the longer key DISABLE_IID_FROM does
  // not switch them off. When ON and OFF both follow a repeated key, as for OUTPOSTS, the result
  // is off.
  const Case cases[] = {
      {"FUT_1 OFF", "FUT_1", false},
      {"FUT_2 OFF 700", "FUT_2", false},
      {"RAZOR 650", "RAZOR", true},
      {"FUT_1 x", "FUT_1", true},
      {"IID OFF", "IID", false},
      {"DISABLE_IID_FROM 2", "IID", true},
      {"PVS OFF", "PVS", false},
      {"NULL_IN_PV OFF", "NULL_IN_PV", false},
      {"LMR OFF", "LMR", false},
      {"SCALE MATERIAL ON", "SCALE MATERIAL", true},
      {"COMBINATIONS OFF", "COMBINATIONS", false},
      {"OUTPOSTS ON OUTPOSTS OFF", "OUTPOSTS", false},
      {"ADVANCED PAWN STRUCT ON", "ADVANCED PAWN STRUCT", true},
      {"NOTATION SAN", "NOTATION", false},
      {"NOTATION SAN PGN", "NOTATION", true},
      {"LANGUAGE ENGLISH", "LANGUAGE", true},
      {"LANGUAGE POLISH ENGLISH", "LANGUAGE", true},
  };
  for (const Case& c : cases) {
    Restart();
    ApplySettingsLine(c.Line);
    EXPECT_EQ(SwitchSetting(c.Key), c.Expected) << c.Line;
  }
  Restart();
  // Language starts at 0, so a POLISH row in the table would pass even if the line did nothing.
  // Starting from 1 makes the change visible.
  Language = 1;
  ApplySettingsLine("LANGUAGE POLISH");
  EXPECT_EQ(Language, 0);
}

TEST_F(SettingsTest, TextLines) {
  // Longer than the 31 characters kept of a font name, so the cut shows.
  const std::string longName(40, 'F');
  struct Case {
    std::string Line;
    const char* Key;
    std::string Expected;
  };
  // Without "<" the font keeps its old name, while the picture becomes empty. Without ">" the
  // value runs to the end of the line, and with several the first one ends it. CHESS_FONT_SIZE
  // contains the text CHESS_FONT but must not touch the font name.
  const Case cases[] = {
      {"CHESS_FONT_SIZE 30", "CHESS_FONT", "Chess Merida"},
      {"CHESS_FONT Alpha", "CHESS_FONT", "Chess Merida"},
      {"CHESS_FONT <Alpha>", "CHESS_FONT", "Alpha"},
      {"CHESS_FONT <" + longName + ">", "CHESS_FONT", longName.substr(0, 31)},
      {"BACKGROUND_IMAGE graf/x.bmp", "BACKGROUND_IMAGE", ""},
      {"BACKGROUND_IMAGE <graf/x.bmp", "BACKGROUND_IMAGE", "graf/x.bmp"},
      {"MAIN_BOOK_NAME <a.qvb>b.qvb>", "MAIN_BOOK_NAME", "a.qvb"},
      {"GUIDE_BOOK_NAME <>", "GUIDE_BOOK_NAME", ""},
  };
  for (const Case& c : cases) {
    Restart();
    ApplySettingsLine(c.Line);
    EXPECT_EQ(TextSetting(c.Key), c.Expected) << c.Line;
  }
}

TEST_F(SettingsTest, FileLinesAreCleanedAndCommentsSkipped) {
  // The first line counts as a comment only once the blanks and the control character before its
  // semicolon are removed. The unclosed picture name shows that the carriage return is not taken
  // into the value, and the last line counts although no line end follows it.
  WriteText("test.ini",
            " \t\x01; Q_VALUE 1000\r\n"
            "\t TEMPO 9\r\n"
            "X\r\n"
            "\r\n"
            "Q_VALUE 950 FILE_END\r\n"
            "BACKGROUND_IMAGE <graf/x.bmp\r\n"
            "R_VALUE 500\n"
            "B_VALUE 340");
  EXPECT_EQ(ReadSettingsFile("test.ini"), "");
  EXPECT_EQ(Eval->Q_VALUE, 925);
  EXPECT_EQ(Eval->TEMPO, 9);
  EXPECT_EQ(Display.BackgroundImage, "graf/x.bmp");
  EXPECT_EQ(Eval->R_VALUE, 500);
  EXPECT_EQ(Eval->B_VALUE, 340);
  // One redraw for the whole file, however many settings it changed.
  EXPECT_EQ(host.Redraws, 1);
}

TEST_F(SettingsTest, CarriageReturnsAloneEndLines) {
  // The unclosed picture name must stop at the carriage return, or it would swallow R_VALUE 500.
  // The doubled return makes an empty line, which must not end the reading.
  WriteText("test.ini", "TEMPO 9\rBACKGROUND_IMAGE <graf/x.bmp\rR_VALUE 500\r\rB_VALUE 340\r");
  EXPECT_EQ(ReadSettingsFile("test.ini"), "");
  EXPECT_EQ(Eval->TEMPO, 9);
  EXPECT_EQ(Display.BackgroundImage, "graf/x.bmp");
  EXPECT_EQ(Eval->R_VALUE, 500);
  EXPECT_EQ(Eval->B_VALUE, 340);
}

// A text value that its own line cannot carry (reading the line back would set other settings
// or another value) is saved empty with a message; everything else is saved, and reading the
// saved file changes nothing.
TEST_F(SettingsTest, SaveKeepsOnlyWhatReadsBackTheSame) {
  struct Case {
    const char* Line;     // applied before the save
    const char* Key;      // or this text setting given the value directly
    const char* Value;    //
    const char* Refused;  // the start of the message, or "" when the save keeps everything
  };
  const Case cases[] = {
      {"\x30\xd8 LFUT_1DI TEMPO SA CHESS_FONT <Css BACKGROUND_IMAGE 10\x94\x94\x94<\x94\x94\x94gS", "", "",
       "CHESS_FONT <Css BACKGROUND_IMAGE 10"},
      {"BACKGROUND_IMAGE <graf/TEMPO 5.bmp>", "", "",
       "BACKGROUND_IMAGE <graf/TEMPO 5.bmp> not saved: it holds the key TEMPO"},
      {"MAIN_BOOK_NAME <books/PVS OFF.qvb>", "", "",
       "MAIN_BOOK_NAME <books/PVS OFF.qvb> not saved: it holds the key PVS"},
      {"CHESS_FONT <Q_VALUE>", "", "", "CHESS_FONT <Q_VALUE> not saved: it holds the key Q_VALUE"},
      {"", "GUIDE_BOOK_NAME", "my GAME_FOLDER book",
       "GUIDE_BOOK_NAME <my GAME_FOLDER book> not saved: it holds the key GAME_FOLDER"},
      {"", "BACKGROUND_IMAGE", "a FILE_END b", "BACKGROUND_IMAGE <a FILE_END b> not saved: it holds the key FILE_END"},
      {"", "BACKGROUND_IMAGE", "a>b", "BACKGROUND_IMAGE <a>b> not saved: it holds a \">\" or a line end"},
      {"", "MAIN_BOOK_NAME", "a\rTEMPO 3", "MAIN_BOOK_NAME <a\rTEMPO 3> not saved: it holds a \">\" or a line end"},
      {"BACKGROUND_IMAGE <graf/x.bmp>", "", "", ""},
      {"MAIN_BOOK_NAME <books/Solid.qvb>", "", "", ""},
  };
  // Values come in two ways: through a line, or set directly in the rows with a Key, because a
  // line could not deliver some of them. A value such as "a>b" would already be cut to "a" when
  // the line is read.
  for (const Case& c : cases) {
    Restart();
    ApplySettingsLine(c.Line);
    const std::string key = c.Key;
    // The comparison serves as the book's index: 1 for the main book and 0 for the guide book.
    if (key == "GUIDE_BOOK_NAME" || key == "MAIN_BOOK_NAME") Book->SetFileName(key == "MAIN_BOOK_NAME", c.Value);
    if (key == "BACKGROUND_IMAGE") Display.BackgroundImage = c.Value;
    const std::string message = WriteSettingsFile(SettingsFileName);
    // Only the start of the message is compared. For a row with an empty Refused this check passes
    // whatever the message is, so the next one requires that there is no message at all.
    EXPECT_EQ(message.substr(0, std::string(c.Refused).size()), c.Refused) << c.Line << c.Value;
    EXPECT_EQ(message.empty(), std::string(c.Refused).empty()) << c.Line << c.Value;
    // Taken between the save and the read: if a key inside a saved value were applied on reading,
    // such as the TEMPO 5 of a picture name, these lines would differ afterwards.
    const std::vector<std::string> saved = SettingsFileLines();
    ASSERT_EQ(ReadSettingsFile(SettingsFileName), "");
    EXPECT_EQ(SettingsFileLines(), saved) << c.Line << c.Value;
    // One row carries GAME_FOLDER inside a book name; reading the saved file must not take a
    // folder from it.
    EXPECT_EQ(GameFolder, "");
  }
}

TEST_F(SettingsTest, MissingFileChangesNothingButStillRedraws) {
  const std::vector<std::string> before = SettingsFileLines();
  // The failure is reported only through the returned message; the redraw below happens all the
  // same.
  EXPECT_NE(ReadSettingsFile("absent.ini"), "");
  EXPECT_EQ(SettingsFileLines(), before);
  EXPECT_EQ(host.Redraws, 1);
}

TEST_F(SettingsTest, SavedFileBringsBackEverySettingItHolds) {
  const std::vector<std::string> startUp = SettingsFileLines();
  ChangeEverySetting();
  const std::vector<std::string> changed = SettingsFileLines();
  // Guards ChangeEverySetting itself: a setting added to the file but not moved by that function
  // fails here, instead of passing the round trip unnoticed. Lines are paired by position, which
  // works because only values change, not the number or order of the lines.
  for (size_t i = 0; i < startUp.size(); ++i) {
    if (startUp[i][0] == ';') continue;
    EXPECT_NE(changed[i], startUp[i]) << "not covered: " << startUp[i];
  }
  ASSERT_EQ(WriteSettingsFile(SettingsFileName), "");

  // Back to start-up values, so everything that matches below must have come from the file.
  Restart();
  ASSERT_EQ(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(SettingsFileLines(), changed);
  // Looks at the field itself, since the comparison above sees only the text made from the fields.
  EXPECT_EQ(Eval->KNIGHT_HINDERS_C, -5 + 3);
}

TEST_F(SettingsTest, TechniqueSwitchedOffIsSavedWithoutItsMargin) {
  // The order matters: OFF clears the switch but leaves the margin of 300 in memory. The file then
  // holds only OFF, so after a restart the margin is the start-up 200, not 300.
  ApplySettingsLine("FUT_1 300");
  ApplySettingsLine("FUT_1 OFF");
  EXPECT_FALSE(Searcher->Fut1On);
  EXPECT_EQ(Searcher->Fut1Margin, 300);
  ASSERT_EQ(WriteSettingsFile(SettingsFileName), "");
  // The line ends on both sides make this match the whole line, so an OFF followed by a margin
  // would not be found.
  EXPECT_NE(ReadText(SettingsFileName).find("\r\n FUT_1 OFF\r\n"), std::string::npos);

  Restart();
  EXPECT_EQ(ReadSettingsFile(SettingsFileName), "");
  EXPECT_FALSE(Searcher->Fut1On);
  EXPECT_EQ(Searcher->Fut1Margin, 200);
}

TEST_F(SettingsTest, RestoreDefaultsPutsBackItsListAndLeavesTheRest) {
  ChangeEverySetting();
  const std::vector<std::string> changed = SettingsFileLines();
  // Kept for the comparison below, because the board background is the one display value that
  // RestoreDefaults leaves as it was.
  const int32_t boardBackground = Display.BoardBgColor;
  PlayingStyleTick = FindPlayingStyle("smart");
  BookStyleTick = FindBookStyle("Gambit");

  ASSERT_EQ(RestoreDefaults(), "");

  for (const TEvalParameter& p : EvalParameters()) EXPECT_EQ(GetParameter(p, *Eval), p.Default) << p.Name;
  // The expected display is a start-up one with two exceptions: the board background just
  // mentioned, and DarkSquares, which is restored to 10789024 and not to the start-up 8421504.
  TDisplaySettings restored;
  restored.DarkSquares = 10789024;
  restored.BoardBgColor = boardBackground;
  EXPECT_EQ(Display, restored);
  // The guide book is restored to the main book's file, not to the GuideBook.qvb of the start-up
  // values.
  EXPECT_EQ(Book->FileName(GuideBook), "books/MainBook.qvb");
  EXPECT_EQ(Searcher->RESIGN_VALUE, -900);
  EXPECT_EQ(Searcher->RESIGN_BOARD_VAL, -500);
  EXPECT_EQ(Searcher->RESIGN_DURATION, 3);

  const std::vector<std::string> after = SettingsFileLines();
  for (const char* kept : {"NOTATION", "LANGUAGE", "MAIN_BOOK_NAME", "BOARD_BG_COLOR"})
    EXPECT_EQ(LineWith(after, kept), LineWith(changed, kept)) << kept;
  // Every line from the search heading to the end must be unchanged, while the resign values,
  // which also live in Searcher, were put back above.
  EXPECT_EQ(LinesFrom(after, "; Search parameters: "), LinesFrom(changed, "; Search parameters: "));
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("smart"));
  EXPECT_EQ(BookStyleTick, FindBookStyle("Gambit"));
  // The test never calls WriteSettingsFile, so the file found here was saved by RestoreDefaults
  // itself.
  EXPECT_EQ(ReadText(SettingsFileName), WithCrLf(after));
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
  WriteText("kept.ini", "old contents\r\n");
  // The link's relative target is looked up in the link's own folder, so it names the file written
  // above. Both the link and the contents behind it must survive the refused write.
  std::filesystem::create_symlink("kept.ini", dir.File("morvanth.ini"));
  EXPECT_EQ(WriteSettingsFile("morvanth.ini"), "cannot replace morvanth.ini: it is a symbolic link");
  EXPECT_EQ(ReadText("kept.ini"), "old contents\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("morvanth.ini")));

  // A folder cannot be replaced by a file, so this write fails too, and its temporary file must
  // not be left behind.
  std::filesystem::create_directory(dir.File("folder.ini"));
  EXPECT_NE(WriteSettingsFile("folder.ini"), "");
  EXPECT_FALSE(std::filesystem::exists(dir.File("folder.ini.tmp")));

  EXPECT_EQ(WriteSettingsFile("no/such/folder/morvanth.ini"),
            "cannot create a file beside no/such/folder/morvanth.ini: No such file or directory");
}

TEST_F(SettingsTest, StyleNameTicksWithoutReadingTheStyle) {
  // The style file exists and would set TEMPO to 33. TEMPO staying at 7 below therefore proves
  // that the line moved only the tick.
  WriteText("style/smart.ini", " TEMPO 33\r\n");
  ApplySettingsLine("STYLE_NAME smart");
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("Smart"));
  EXPECT_EQ(Eval->TEMPO, 7);
  ApplySettingsLine("STYLE_NAME objective");
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("Objective"));
  // This name does not move the tick when it comes from a STYLE_NAME line, so Objective stays
  // ticked.
  ApplySettingsLine("STYLE_NAME pessimist");
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("Objective"));
}

TEST_F(SettingsTest, GuideBookNameTicksTheBookStyleItNames) {
  struct Case {
    const char* Line;
    const char* Tick;
  };
  const Case cases[] = {
      {"GUIDE_BOOK_NAME <books/Gambit.qvb>", "Gambit"},     {"GUIDE_BOOK_NAME <books/Solid.qvb>", "Solid"},
      {"GUIDE_BOOK_NAME <books/MainBook.qvb>", "Normal"},   {"GUIDE_BOOK_NAME <books/gambit.qvb>", "Fighter"},
      {"GUIDE_BOOK_NAME <books/GuideBook.qvb>", "Fighter"}, {"GUIDE_BOOK_NAME", "Fighter"},
  };
  for (const Case& c : cases) {
    // Starting from Fighter separates the two outcomes: a file name that belongs to a style moves
    // the tick, while others leave it, as with "gambit.qvb", whose case differs. No Restart is
    // needed, since each row replaces the guide book's name.
    BookStyleTick = FindBookStyle("Fighter");
    ApplySettingsLine(c.Line);
    EXPECT_STREQ(BookStyleTick->Name, c.Tick) << c.Line;
    // The file name is taken over even when no style matches it.
    EXPECT_EQ(Book->FileName(GuideBook), TextValue(c.Line)) << c.Line;
  }
}

TEST_F(SettingsTest, ChosenBookStyleIsTickedAgainAfterSaveAndStart) {
  // Sets both the guide book's file and the tick. The file holds only the book's name, so the tick
  // must be found again from that name on reading.
  ASSERT_EQ(SetBookStyle(*FindBookStyle("Gambit")), "");
  ASSERT_EQ(WriteSettingsFile(SettingsFileName), "");
  EXPECT_NE(ReadText(SettingsFileName).find("\r\n GUIDE_BOOK_NAME <books/Gambit.qvb>\r\n"), std::string::npos);

  Restart();
  EXPECT_EQ(ReadSettingsFile(SettingsFileName), "");
  EXPECT_EQ(BookStyleTick, FindBookStyle("Gambit"));
  EXPECT_EQ(Book->FileName(GuideBook), "books/Gambit.qvb");

  // Switching the book off moves the tick but keeps the guide book's file name.
  EXPECT_EQ(SetBookStyle(*FindBookStyle("Book off")), "");
  EXPECT_EQ(BookStyleTick, FindBookStyle("Book off"));
  EXPECT_EQ(Book->FileName(GuideBook), "books/Gambit.qvb");
  EXPECT_EQ(SetBookStyle(*FindBookStyle("Normal")), "");
  // Choosing Normal straight after "Book off" must end with the count at its start-up value of 0.
  EXPECT_EQ(OutOfBookCount, 0);
  EXPECT_EQ(Book->FileName(GuideBook), "books/MainBook.qvb");
}

TEST_F(SettingsTest, ShippedStylesAreDistinctAndEachSetsItsWholeStyle) {
  CopyShipped("style");
  std::vector<std::vector<std::string>> alone;
  for (const TPlayingStyle& style : PlayingStyles) {
    Restart();
    ASSERT_EQ(ApplyPlayingStyle(style), "") << style.Name;
    // The tick is compared by address, so it must point into the PlayingStyles table and not at a
    // copy.
    EXPECT_EQ(PlayingStyleTick, &style);
    alone.push_back(SettingsFileLines());
  }
  for (size_t a = 0; a < alone.size(); ++a)
    for (size_t b = a + 1; b < alone.size(); ++b) EXPECT_NE(alone[a], alone[b]) << a << " " << b;
  // Whatever style was chosen before, the next one gives the same settings as after a start.
  for (const TPlayingStyle& before : PlayingStyles) {
    // Runs every ordered pair, a style after itself included. If one style set a value that the
    // next one neither set nor reset, the result would differ from the snapshot taken after a
    // fresh start.
    for (size_t i = 0; i < std::size(PlayingStyles); ++i) {
      Restart();
      EXPECT_EQ(ApplyPlayingStyle(before), "");
      EXPECT_EQ(ApplyPlayingStyle(PlayingStyles[i]), "");
      EXPECT_EQ(SettingsFileLines(), alone[i]) << before.Name << " then " << PlayingStyles[i].Name;
    }
  }
}

TEST_F(SettingsTest, MissingStyleFileStillTicksAndRedraws) {
  const std::vector<std::string> before = SettingsFileLines();
  // The shipped styles are not copied here, so the working folder has no style file to read. The
  // message reports that, yet the tick still moves.
  EXPECT_NE(ApplyPlayingStyle(*FindPlayingStyle("pessimist")), "");
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("Pessimist"));
  EXPECT_EQ(SettingsFileLines(), before);
  EXPECT_EQ(host.Redraws, 1);
}

TEST_F(SettingsTest, ShippedLayoutsSetEveryColourAndTheirOwnPicture) {
  CopyShipped("graf");
  // These pointers stay valid across Restart, because Display is assigned new values in place.
  int32_t* const colours[] = {&Display.LightSquares,    &Display.DarkSquares,   &Display.WhitePieces,
                              &Display.BlackPieces,     &Display.DarkFontColor, &Display.LightFontColor,
                              &Display.WindowFontColor, &Display.WindowColor,   &Display.BoardBgColor};
  std::vector<std::string> pictures;
  for (const TLayout& layout : Layouts) {
    Restart();
    // -1 lies outside the accepted range of 0 to 0xFFFFFF, so a colour that the layout does not
    // set fails the check below.
    for (int32_t* colour : colours) *colour = -1;
    ASSERT_EQ(ApplyLayout(layout), "") << layout.Name;
    for (int32_t* colour : colours) EXPECT_TRUE(*colour >= 0 && *colour <= 0xFFFFFF) << layout.Name << " " << *colour;
    // The picture's name is relative to the working folder, which is why the graf folder was
    // copied there.
    std::ifstream bmp(Display.BackgroundImage, std::ios::binary);
    char header[30] = {};
    bmp.read(header, sizeof header);
    // A file shorter than 30 bytes fails the read and makes the stream false. In a BMP file, "BM"
    // is the signature and byte 28 holds the low byte of the bits per pixel, so only 24-bit
    // pictures pass.
    EXPECT_TRUE(bmp && header[0] == 'B' && header[1] == 'M' && header[28] == 24) << Display.BackgroundImage;
    pictures.push_back(Display.BackgroundImage);
  }
  // std::unique compares neighbours only, so equal names must first be sorted together. It returns
  // the end only if nothing was dropped, meaning that no two layouts share a picture.
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end());
}

}  // namespace morvanth
