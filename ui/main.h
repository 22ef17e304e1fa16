#pragma once

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolBar>
#include <string>

#include "platform/platform.h"
#include "ui/BoardView.h"

class QColorDialog;
class QActionGroup;

namespace morvanth {

class TGameFiles;
class TPlayItems;
class TReviewCommands;
class TWindowItems;
class TZoom;

// The main window: board, clocks, game record, analysis and messages, the menu tree and the tool
// bar. It is the core's platform while it lives: the search calls back into it for the message
// step, the panes, the board and the clocks, all on this one thread.
class TForm1 : public QMainWindow, public TPlatform {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  // --- components (places and sizes in the client area below the menu bar) ---
  // Some component and menu item names look misspelt (`hink1`, `iming1`, `undra1`, `Lauouts1`,
  // `BmoveTime`): they are fixed identifiers, by which the caption tables, Item() and the tests
  // find the components. Keep them as they are.
  QLabel* Image1;
  QToolBar* ToolBar1;
  TBoardView* BoardGrid;
  QFrame* Bevel1;
  QLabel* WPName;
  QLabel* BPName;
  QLabel* WTime;
  QLabel* BTime;
  QLabel* WMoveTime;
  QLabel* BmoveTime;
  // Shown while the engine is stopped (StopFlag), as the title's mark is.
  QLabel* EngineOffMark;
  QFrame* WhiteClockBevel;
  QFrame* BlackClockBevel;
  QPlainTextEdit* GameMemo;
  QPlainTextEdit* AnMemo;
  QPlainTextEdit* InfoMemo;
  QColorDialog* ColorDialog;
  QTimer* Timer1;
  QList<QIcon> ImageList1;
  // The game files and clipboard items at the end of the "Game" menu.
  TGameFiles* GameFiles;
  // Hint, "Move now", resigning, draw offers and the strength levels.
  TPlayItems* PlayItems;
  // The game review, its graph and the record pane's moves, at the very end of the "Game" menu.
  TReviewCommands* ReviewCommands = nullptr;
  // The "Zoom" submenu and the factor all windows are drawn at.
  TZoom* Zoom = nullptr;
  // The window's own items at the ends of the "Game" and "Viev" menus.
  TWindowItems* WindowItems = nullptr;

  // The base size of the window (100 %), and its height while the analysis is hidden.
  static constexpr int FormWidth = 591;
  static constexpr int FormHeight = 593;
  static constexpr int HeightWithoutAnalysis = 493;

  // A menu item or tool button (its QAction) by its component name, such as "Invert1" or
  // "NewGameButt"; null for an unknown name.
  QAction* Item(const QString& name) const;

  // --- output operations ---
  void RefreshBoard() override;
  void ApplyPaneColours();
  void ShowGameMessage(const std::string& text);
  void AddAnalysisLine(const std::string& text);
  void LoadBackgroundImages();

  // --- platform operations ---
  void ProcessMessages() override;
  void ShowMessage(const std::string& text) override;
  void PaneChanged(Pane pane) override;
  void RefreshClocks() override;
  int ChoosePromotion() override;

  // --- languages ---
  void SetPolishCaptions();
  void SetEnglishCaptions();
  void ApplyLanguage();
  void Polish1Click();
  void English1Click();

  // A message box with the reason when a save failed (the old file is kept then).
  void ShowFailure(const std::string& error);
  // The book editor's view follows the position and the books while the editor is open.
  void RefreshBookEditor();
  // The "Book Editor" item is ticked: the editor is open.
  bool BookEditorOpen() const;

  // Passes a command text to the core; "quit" in it ends the program afterwards.
  void RunCommand(const std::string& text);

  // --- handlers ---
  void New1Click();
  void Deactivate1Click();
  void hink1Click();
  void Quit1Click();
  void Invert1Click();
  void Statistics1Click();
  void Playername1Click();
  void Savecurrent1Click();
  void Restoreoriginal1Click();
  void BookEditor1Click();
  void EvalEditor1Click();
  void SearchEditor1Click();
  void Dumptree1Click();
  void Genspeed1Click();
  void BackAllButtClick();
  void BackButtClick();
  void FwdButtClick();
  void FwdAllButtClick();
  void EvalButtClick();
  void AnalyzeButtClick();
  void InfoButtClick();
  void Timer1Timer();
  // One of the nine colour items: runs the colour dialog on the setting.
  void ColourItemClick(int item);
  // One of the 21 items of the "Timing" menu: ticks it and sends its command.
  void TimingItemClick(QAction* item, const char* command);
  void LayoutItemClick(QAction* item);
  void BookStyleItemClick(QAction* item);
  void PlayingStyleItemClick(QAction* item);

  // The property of a style or layout item that holds the core's name of its style.
  static constexpr const char* StyleNameProperty = "styleName";

  // The text of a pane as the window shows it (line ends as "\n").
  static QString PaneText(const std::string& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate();
  void FormResize();
  void FormClose();
  void FormDestroy();
  void BuildComponents();
  void BuildMenus();
  void BuildToolBar();
  void SetCaptions(bool polish);
  void SetMessageTexts(bool polish);
  // Shows the core's book-style and playing-style ticks on the menu items.
  void ShowStyleTicks();
  // True while the engine's turn runs: commands that change the game do nothing.
  bool GameBusy() const;
  void UserMove(const QString& moveText);
  void SetInfoFontSize(int points);
  static void ShowPaneText(QPlainTextEdit* pane, const std::string& text);
  void ShowClockLabels();
  // The title and the mark beside the clocks, as StopFlag and the players' names stand.
  void ShowEngineState();
  void PlaceClockLabels();

  TPlatform* previousPlatform = nullptr;
  // Set once Quit or the closing of the window has dealt with unsaved book work.
  bool unsavedWorkSettled_ = false;
};

extern TForm1* Form1;

}  // namespace morvanth
