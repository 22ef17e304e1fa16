// The main window's two caption sets, applied in table order.
#include <QAction>

#include "ui/ReviewCommands.h"
#include "ui/WindowItems.h"
#include "ui/main.h"

namespace morvanth {

namespace {

// What a row sets: the caption of a menu item, the text of a label, or the hint of a tool button.
// Every menu item and tool button of the window takes its text from this table, in both
// languages (the same text twice where it does not change); an item without a text in one
// language is hidden in that language.
enum class TCaptionKind { Item, Label, Hint };

struct TCaptionRow {
  // The Qt object name the component is looked up by at run time. It must match a component that
  // already exists when SetCaptions runs, because the result of the lookup is used directly.
  const char* Component;
  // Decides both the lookup and the setter: Label rows are searched among the QLabels, while Item
  // and Hint rows go through Item(), which finds QActions only. A row with the wrong kind would
  // therefore not find its component.
  TCaptionKind Kind;
  // UTF-8 text, or null where the item has no caption in that language. Null hides Item and Hint
  // rows only; a Label row with null would stay visible with an empty text.
  const char* Polish;
  const char* English;
};

constexpr TCaptionKind I = TCaptionKind::Item;
constexpr TCaptionKind L = TCaptionKind::Label;
constexpr TCaptionKind H = TCaptionKind::Hint;

// Each component has a single row, so the order does not affect the result. The names for menu
// items and tool buttons are those given in the tables and calls of BuildMenus and BuildToolBar,
// and by the helper objects created there. A menu item and the button for the same command need
// separate rows, as with Quit1 and QuitButt, since they are two different actions.
const TCaptionRow CaptionRows[] = {
    {"Game1", I, "Gra", "Game"},
    {"iming1", I, "Czas", "Timing"},
    {"Viev1", I, "Widok", "Viev"},
    {"Settings1", I, "Ustawienia", "Settings"},
    {"ools1", I, "Narzędzia", "Tools"},
    {"New1", I, "Nowa", "New"},
    {"Deactivate1", I, "Stop", "Deactivate"},
    {"hink1", I, "Myśl", "Think"},
    {"Quit1", I, "Koniec", "Quit"},
    {"Depth1", I, "Głębokość", "Depth"},
    {"Permove1", I, "Czas na ruch", "Time per move"},
    {"Pergame1", I, "Czas na grę", "Time per game"},
    {"N4plies1", I, "4", "4"},
    {"N5plies1", I, "5", "5"},
    {"N6plies1", I, "6", "6"},
    {"N7plies1", I, "7", "7"},
    {"N8plies1", I, "8", "8"},
    {"N9plies1", I, "9", "9"},
    {"N10plies1", I, "10", "10"},
    {"N12plies1", I, "12", "12"},
    {"N1sec1", I, "1 s", "1 s"},
    {"N5sec1", I, "5 s", "5 s"},
    {"N10sec1", I, "10 s", "10 s"},
    {"N30sec1", I, "30 s", "30 s"},
    {"N60sec1", I, "60 s", "60 s"},
    {"N120s1", I, "120 s", "120 s"},
    {"N5min1", I, "5 min", "5 min"},
    {"N10min1", I, "10 min", "10 min"},
    {"N15min1", I, "15 min", "15 min"},
    {"N30min1", I, "30 min", "30 min"},
    {"N1h1", I, "1 h", "1 h"},
    {"N15h1", I, "1,5 h", "1,5 h"},
    {"N2h1", I, "2 h", "2 h"},
    {"Invert1", I, "Obróć", "Invert"},
    {"Colors1", I, "Kolory", "Colors"},
    {"Statistics1", I, nullptr, "Statistics"},  // hidden in Polish, shown in English
    {"Boardbackground1", I, "Tło", "Board Background"},
    {"Lightsquared1", I, "Białe pola", "Light squares"},
    {"Darksquares1", I, "Czarne pola", "Dark squares"},
    {"Whitepieces1", I, "Białe figury", "White pieces"},
    {"Blackpieces1", I, "Czarne figury", "Black pieces"},
    {"Windowfont1", I, "Tekst w oknie", "Window font"},
    {"Windowbackground1", I, "Okna", "Window background"},
    {"Lightfont1", I, "Jasny tekst", "Light font"},
    {"Darkfont1", I, "Ciemny tekst", "Dark font"},
    {"BookEditor1", I, "Książka otwarć", "Book editor"},
    {"EvalEditor1", I, "Ocena pozycji", "Eval editor"},
    {"SearchEditor1", I, "Parametry przeszukiwania", "Search editor"},
    {"Dumptree1", I, "Analiza drzewa", "Dump tree"},
    {"Playername1", I, "Nazwisko zawodnika", "Player name"},
    {"Savecurrent1", I, "Zapamiętaj ustawienia", "Save current"},
    {"Restoreoriginal1", I, "Ustawienia fabryczne", "Restore original"},
    {"Bookstyle1", I, "Styl otwarcia", "Book style"},
    {"Hypermodern1", I, "Hipermodernistyczny", "Hypermodern"},
    {"Broad1", I, "Gra wszystko", "Broad"},
    {"Solid1", I, "Solidny", "Solid"},
    {"Gambit1", I, "Gambitowy", "Gambit"},
    {"Normal1", I, "Normalny", "Normal"},
    {"Fighter1", I, "Aktywny", "Fighter"},
    {"Unusual1", I, "Dziwny", "Unusual"},
    {"Bookoff1", I, "Bez książki", "Book off"},
    {"Playingstyle1", I, "Styl gry", "Playing style"},
    {"Smart1", I, "Sprytny", "Smart"},
    {"Objective1", I, "Obiektywny", "Objective"},
    {"Pessimist1", I, "Pesymista", "Pessimist"},
    {"Tuned1", I, "Dostrojony", "Tuned"},
    {"Lauouts1", I, "Grafika", "Layouts"},
    {"Yellowwater1", I, "Złota woda", "Yellow water"},
    {"Glacier1", I, "Lodowiec", "Glacier"},
    {"Wood1", I, "Ciemne drewno", "Wood"},
    {"Subdued1", I, "Wyciszony", "Subdued"},
    {"undra1", I, "Tundra", "Tundra"},
    {"Language1", I, "Język", "Language"},
    {"Polish1", I, "Polski", "Polski"},
    {"English1", I, "English", "English"},
    {"Test1", I, "Test", "Test"},
    {"Genspeed1", I, "Gen speed", "Gen speed"},
    {"WPName", L, "Białe", "White"},
    {"BPName", L, "Czarne", "Black"},
    {"NewGameButt", H, "Nowa gra", "New game"},
    {"InvertButt", H, "Obróć szachownicę", "Turn board"},
    {"StopButt", H, "Program nie gra", "Deactivate engine"},
    {"BackAllButt", H, "Cofnij wszystko", "Undo all moves"},
    {"BackButt", H, "Cofnij ruch", "Undo move"},
    {"FwdButt", H, "Powtórz ruch", "Redo move"},
    {"FwdAllButt", H, "Idź do końca", "Redo all moves"},
    {"ThinkButt", H, "Graj", "Compute"},
    {"EvalButt", H, "Ocena pozycji", "Evaluation details"},
    {"BookButt", H, "Książka otwarć", "Book editor"},
    {"AnalyzeButt", H, "Pokaż/schowaj analizę", "Show/hide analysis"},
    {"StatButt", H, "Statystyki", " Search statistics"},
    {"InfoButt", H, "O programie", "About"},
    {"QuitButt", H, "Koniec", "Quit"},
    {"SaveGame1", I, "Zapisz partię (PGN)", "Save game (PGN)"},
    {"OpenGame1", I, "Otwórz partię (PGN)", "Open game (PGN)"},
    {"CopyPosition1", I, "Kopiuj pozycję (FEN)", "Copy position (FEN)"},
    {"PastePosition1", I, "Wklej pozycję (FEN)", "Paste position (FEN)"},
    {"CopyGame1", I, "Kopiuj partię (PGN)", "Copy game (PGN)"},
    {"PasteGame1", I, "Wklej partię (PGN)", "Paste game (PGN)"},
    {"Hint1", I, "Podpowiedź", "Hint"},
    {"MoveNow1", I, "Graj teraz", "Move now"},
    {"Resign1", I, "Poddaj partię", "Resign"},
    {"OfferDraw1", I, "Zaproponuj remis", "Offer draw"},
    {"Strength1", I, "Siła gry", "Strength"},
    {"FullStrength1", I, "Pełna siła", "Full strength"},
};

}  // namespace

// Rewrites all captions in place, so it can be called again at each change of language without
// rebuilding a menu. It needs the menus, the tool bar and the labels to exist, and WindowItems to
// be set, so BuildMenus and BuildToolBar have to run first.
void TForm1::SetCaptions(bool polish) {
  for (const TCaptionRow& row : CaptionRows) {
    const char* text = polish ? row.Polish : row.English;
    if (row.Kind == TCaptionKind::Label) {
      // Labels are not actions, so Item() would return null for them. They are found by type and
      // object name and never reach the visibility step below.
      findChild<QLabel*>(row.Component)->setText(QString::fromUtf8(text));
      continue;
    }
    QAction* item = Item(row.Component);
    // Only rows that lack one of the texts have their visibility changed. Statistics1 has null for
    // Polish, so it is hidden there and shown again in English. Items with both texts are left
    // alone, so a visibility set by other code survives a language change.
    if (!row.Polish || !row.English) item->setVisible(text != nullptr);
    // The null check gives a hidden item an empty text, so it does not keep the caption of the
    // previous language.
    const QString shown = text ? QString::fromUtf8(text) : QString();
    // A tool button's action gets its words as a tool tip and its own text stays empty, as
    // BuildToolBar created it.
    if (row.Kind == TCaptionKind::Hint) item->setToolTip(shown);
    else item->setText(shown);
  }
  // The helper objects hold captions outside the table, so they are told the language as well.
  // WindowItems is created at the end of BuildMenus and is used here without a check.
  WindowItems->SetCaptions(polish);
  // Comes after the loop, because WPName and BPName have just received new texts, whose lengths
  // differ between the languages.
  PlaceClockLabels();
  SetMessageTexts(polish);
  // Unlike WindowItems, this object is not created in BuildMenus and its pointer starts as null.
  // The check lets the captions be set before it exists.
  if (ReviewCommands) ReviewCommands->SetCaptions(polish);
  ShowEngineState();  // the title and the engine-off mark speak the new language at once
}

// The two public entry points differ only in the flag, so both languages go through the same steps
// in the same order.
void TForm1::SetPolishCaptions() { SetCaptions(true); }
void TForm1::SetEnglishCaptions() { SetCaptions(false); }

}  // namespace morvanth
