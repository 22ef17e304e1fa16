// The main window and its auxiliary windows, created as the program creates them.
#include <QAction>
#include <QColorDialog>
#include <QTest>
#include <memory>

#include "game/gameflow.h"
#include "game/messages.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "position/fen.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/search.h"
#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/names.h"
#include "ui/windows.h"

using namespace morvanth;

// Drives the main window and its helper windows through menu items, buttons, mouse input and
// direct calls, then checks captions, board cells and the program's global state. Qt Test runs
// init before each test function and cleanup after it, so a test begins with a new working folder
// and new windows. The language, the player's name, the display settings and the Thinking flag are
// globals that outlive the windows, so cleanup puts them back. A test that opens a modal dialog
// registers the answer first, because the call that opens the dialog returns only once it is
// closed.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  // The folder has to be in place before the windows, which start from the settings file found
  // there. make_unique builds the new folder before the assignment destroys an old one, so a test
  // that starts again calls cleanup first.
  void Start(TWorkingFolder::TSettingsFile settings) {
    folder = std::make_unique<TWorkingFolder>(settings);
    CreateWindows();
  }
  // Joins the captions of four windows in a fixed order, so that one comparison of two lists
  // covers them all.
  QStringList Captions() const {
    return CaptionSnapshot(Form1) + CaptionSnapshot(SearchEditor) + CaptionSnapshot(BookEditor) +
           CaptionSnapshot(EvalForm);
  }

 private slots:
  void init() { Start(TWorkingFolder::TSettingsFile::None); }
  // The windows go while the folder they were created in still exists. Language 0 is Polish, which
  // startsInPolishWithStatisticsHidden relies on.
  void cleanup() {
    DestroyWindows();
    folder.reset();
    Language = 0;
    PlayerName = "Player";
    Thinking = false;
    morvanth::Display = TDisplaySettings();
  }

  void Drag(const char* from, const char* to) { DragOnBoard(from, to); }
  // Press and release fall on one square, so a move needs two calls: the piece's square, then the
  // target.
  void Click(const char* square) { QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint(square)); }
  // A quick engine: two plies deep, no books.
  void QuickEngine() {
    Form1->RunCommand("sd 2");
    Form1->Item("Bookoff1")->trigger();
  }
  // The history is read from index 1: PlayedMove(1) is the game's first move, and with Ply at 2
  // the engine's answer is at index 2.
  QString PlayedMove(int ply) const { return QString::fromStdString(MoveToText(MoveHistory[ply])); }
  QString Info() const { return Form1->InfoMemo->toPlainText(); }

  void startsInPolishWithStatisticsHidden() {
    QCOMPARE(Form1->Item("Game1")->text(), QString("Gra"));
    QCOMPARE(Form1->Item("SearchEditor1")->text(), QString("Parametry przeszukiwania"));
    QCOMPARE(Form1->Item("StatButt")->toolTip(), QString("Statystyki"));
    QCOMPARE(Form1->WPName->text(), QString("Białe"));
    // In Polish the menu item is hidden while the tool button for the same thing stays; the
    // English captions bring the item back.
    QVERIFY(!Form1->Item("Statistics1")->isVisible());
    QVERIFY(Form1->Item("StatButt")->isVisible());
    QCOMPARE(SearchEditor->AspLabel->text(), QString("Okno oczekiwań"));
    QCOMPARE(Form1->windowTitle(), QString("Morvanth 1.03"));
    QVERIFY(Messages.About.find("napisał") != std::string::npos);
  }

  // The menus are built without texts and take them from the caption tables: an item a table
  // forgets shows nothing. Every visible item and tool button has a text in both languages.
  void everyVisibleItemHasACaptionInBothLanguages() {
    // The windows begin in Polish, so English comes first; the Polish pass then tests captions put
    // back by a switch, not those left from the start.
    for (const char* language : {"English1", "Polish1"}) {
      Form1->Item(language)->trigger();
      for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(BookEditor)}) {
        for (QAction* action : window->findChildren<QAction*>()) {
          // Hidden items are passed over because a language may leave one out on purpose, as
          // Polish does with Statistics1.
          if (action->isSeparator() || !action->isVisible() || action->objectName().isEmpty()) continue;
          // Names ending in "Butt" belong to tool buttons, whose caption is the tool tip; the
          // other actions show their text.
          const QString text = action->objectName().endsWith("Butt") ? action->toolTip() : action->text();
          QVERIFY2(!text.isEmpty(), qPrintable(action->objectName() + " in " + language));
        }
      }
    }
  }

  void englishThenPolishGivesThePolishStartCaptions() {
    QStringList polishStart = Captions();
    Form1->Item("English1")->trigger();
    QCOMPARE(Form1->Item("Viev1")->text(), QString("Viev"));
    QCOMPARE(Form1->Item("StatButt")->toolTip(), QString(" Search statistics"));
    QCOMPARE(SearchEditor->StaticBox->text(), QString("Static pruning"));
    QVERIFY(Form1->Item("Statistics1")->isVisible());
    QVERIFY(Messages.About.find("a chess program by") != std::string::npos);
    // Without this check the comparison after the return to Polish would also pass if the switch
    // had changed none of the captions.
    QVERIFY(Captions() != polishStart);
    Form1->Item("Polish1")->trigger();
    QCOMPARE(Captions(), polishStart);
  }

  void shippedSettingsStartInEnglish() {
    // init has already made windows without a settings file; they and their folder must go before
    // the second start.
    cleanup();
    Start(TWorkingFolder::TSettingsFile::Shipped);
    QCOMPARE(int(Language), 1);
    QCOMPARE(Form1->Item("Game1")->text(), QString("Game"));
    QCOMPARE(Form1->Item("Permove1")->text(), QString("Time per move"));
    QVERIFY(Form1->Item("Statistics1")->isVisible());
    QCOMPARE(SearchEditor->HashPVBox->text(), QString("Hash in PV"));
  }

  void showHideAnalysisSwitchesHeights() {
    QCOMPARE(Form1->height(), 593);
    Form1->AnalyzeButtClick();
    // Hiding the two panes takes 100 pixels off the window, 593 to 493, and the second click must
    // give back exactly that.
    QCOMPARE(Form1->height(), 493);
    QVERIFY(!Form1->AnMemo->isVisible() && !Form1->InfoMemo->isVisible());
    Form1->AnalyzeButtClick();
    QCOMPARE(Form1->height(), 593);
    QVERIFY(Form1->AnMemo->isVisible() && Form1->InfoMemo->isVisible());
  }

  void invertTurnsTheViewAndReadsPressesTurned() {
    Form1->Item("InvertButt")->trigger();
    QVERIFY(Form1->Item("Invert1")->isChecked());
    // Cells are given as column, row from the top left. On the turned board the bottom right cell
    // is a8, whose rook shows as "t".
    QCOMPARE(Form1->BoardGrid->CellText(7, 7), QString("t"));
    // The way back from a mouse point to a square must be turned as well, or presses would land on
    // h1 here.
    QCOMPARE(Form1->BoardGrid->SquareAt(Form1->BoardGrid->CellRect(7, 7).center()), QString("a8"));
    Form1->RefreshBoard();  // a redraw keeps the view turned
    // Both a8 and h1 hold a rook, so the glyph cannot tell the views apart. The shade can: 0 is
    // Black's rook on a8, 1 is White's on h1.
    QCOMPARE(Form1->BoardGrid->PieceShade(7, 7), 0);
    Form1->Item("Invert1")->trigger();
    QVERIFY(!Form1->Item("Invert1")->isChecked());
    QCOMPARE(Form1->BoardGrid->PieceShade(7, 7), 1);
  }

  void cancelledColourDialogChangesNothing() {
    TDisplaySettings before = morvanth::Display;
    AnswerNextModal([](QWidget* dialog) {
      auto* colours = qobject_cast<QColorDialog*>(dialog);
      // A colour is picked before the dialog is rejected, so a handler that took the colour
      // without looking at the dialog's result would fail here.
      colours->setCurrentColor(Qt::red);
      colours->reject();
    });
    Form1->Item("Lightsquared1")->trigger();
    QCOMPARE(morvanth::Display.LightSquares, before.LightSquares);
    QCOMPARE(Form1->BoardGrid->Look().LightSquares, FromWindowsColour(before.LightSquares));
  }

  void confirmedColourBecomesTheSetting() {
    AnswerNextModal([](QWidget* dialog) {
      auto* colours = qobject_cast<QColorDialog*>(dialog);
      colours->setCurrentColor(QColor(255, 0, 0));
      colours->accept();
    });
    Form1->Item("Darksquares1")->trigger();
    // Windows colours keep red in the lowest byte, so QColor(255, 0, 0) is stored as 0x0000FF and
    // not as 0xFF0000.
    QCOMPARE(morvanth::Display.DarkSquares, 0x0000FF);
    QCOMPARE(Form1->BoardGrid->Look().DarkSquares, QColor(255, 0, 0));
    morvanth::Display = TDisplaySettings();
  }

  void evaluationDetailsTogglesTheDebugWindow() {
    Form1->EvalButtClick();
    QVERIFY(DebugForm->isVisible());
    QVERIFY(DebugForm->GeneralMemo->toPlainText().startsWith("Program plays White; result = "));
    QVERIFY(DebugForm->WhiteMemo->toPlainText().startsWith("WHITE:\n\nKe1 0\n"));
    // The parts in brackets add up to the figure before them: 325 - 20 = 305.
    QVERIFY(DebugForm->WhiteMemo->toPlainText().contains("Nb1 305 (m 325 t -20 )"));
    QVERIFY(DebugForm->BlackMemo->toPlainText().startsWith("BLACK:\n\nKe8 0\n"));
    Form1->EvalButtClick();
    QVERIFY(!DebugForm->isVisible());
  }

  void promotionChooserMakesARook() {
    AnswerNextModal([](QWidget*) { PromForm->RButt->click(); });
    // ChoosePromotion waits for the chooser, so the click registered above happens inside this
    // call. The rook's button gives 4; closing without a choice gives 0, as the next test shows.
    QCOMPARE(Form1->ChoosePromotion(), 4);
    QVERIFY(!PromForm->isVisible());
  }

  void closingThePromotionChooserEndsTheWaitWithoutAChoice() {
    AnswerNextModal([](QWidget*) { PromForm->close(); });
    QCOMPARE(Form1->ChoosePromotion(), 0);
  }

  void nameDialogCancelKeepsAndOkTakesTheName() {
    QCOMPARE(PlayerName, std::string("Player"));
    AnswerNextModal([](QWidget*) {
      NameDialog->Edit1->setText("Kasia");
      NameDialog->CancelButt->click();
    });
    Form1->Playername1Click();
    QCOMPARE(PlayerName, std::string("Player"));
    AnswerNextModal([](QWidget*) {
      QCOMPARE(NameDialog->Edit1->text(), QString("Kasia"));  // not refilled
      // An empty name is accepted when confirmed with OK.
      NameDialog->Edit1->clear();
      NameDialog->OKButt->click();
    });
    Form1->Playername1Click();
    QVERIFY(PlayerName.empty());
    AnswerNextModal([](QWidget*) {
      NameDialog->Edit1->setText("Ola");
      // Closing the window counts as cancelling: the name stays empty and does not become "Ola".
      NameDialog->close();
    });
    Form1->Playername1Click();
    QVERIFY(PlayerName.empty());
  }

  void dumpWindowEmptiesWhenHidden() {
    Form1->Item("Dumptree1")->trigger();
    QVERIFY(TreeDumpOn);
    QVERIFY(DumpForm->isVisible());
    AddTreeMemoLine("line one\r\n");
    QVERIFY(DumpForm->TreeMemo->toPlainText().contains("line one"));
    // Hiding the window is what ends the dump: it clears the flag and the collected text, so that
    // the next opening starts with an empty pane.
    DumpForm->hide();
    QVERIFY(!TreeDumpOn);
    QVERIFY(TreeMemo.empty());
    Form1->Item("Dumptree1")->trigger();
    QVERIFY(DumpForm->TreeMemo->toPlainText().isEmpty());
  }

  void searchEditorWritesTheSearcherAndShowsItsValues() {
    Form1->Item("SearchEditor1")->trigger();
    QVERIFY(SearchEditor->PVSBox->isChecked() == Searcher->PVSOn);
    QVERIFY(Searcher->PVSOn);
    // The box writes to the searcher at once; there is no confirming step before the value counts.
    SearchEditor->PVSBox->click();
    QVERIFY(!Searcher->PVSOn);
    SearchEditor->Fut1Edit->setValue(-7);
    QCOMPARE(Searcher->Fut1Margin, -7);
    SearchEditor->close();
    Searcher->LMROn = !Searcher->LMROn;  // changed meanwhile, e.g. by a style file
    Form1->Item("SearchEditor1")->trigger();
    // Opening the editor again reads the searcher afresh: PVSOn was switched off above and must
    // show so, along with the LMR value changed behind the editor's back.
    QVERIFY(!SearchEditor->PVSBox->isChecked());
    QCOMPARE(SearchEditor->LMRBox->isChecked(), Searcher->LMROn);
    QCOMPARE(SearchEditor->Fut1Edit->value(), -7);
  }

  void dragPlaysTheMoveAndTheEngineAnswers() {
    QuickEngine();
    Drag("e2", "e4");
    // The engine answers before Drag returns, so two plies are already played: the user's move and
    // the reply.
    QCOMPARE(Ply, 2);
    QCOMPARE(PlayedMove(1), QString("e2e4"));
    // Column 4 is the e file and row 4 from the top is rank 8 - 4 = 4, so this cell is e4; "o" is
    // a pawn and shade 1 is White.
    QCOMPARE(Form1->BoardGrid->CellText(4, 4), QString("o"));
    QCOMPARE(Form1->BoardGrid->PieceShade(4, 4), 1);
    QVERIFY(Form1->GameMemo->toPlainText().startsWith("1.e4 "));
  }

  void twoClicksPlayTheMoveAndTheEngineAnswers() {
    QuickEngine();
    Click("e2");
    Click("e4");
    QCOMPARE(Ply, 2);
    QCOMPARE(PlayedMove(1), QString("e2e4"));
  }

  void clickingAPieceTwiceKeepsItSelected() {
    QuickEngine();
    Click("e2");
    Click("e2");
    QCOMPARE(Ply, 0);
    // The second click on the same square neither plays nor drops the selection, so one more click
    // on e4 completes the move.
    QVERIFY(Form1->BoardGrid->ClickPending());
    Click("e4");
    QCOMPARE(PlayedMove(1), QString("e2e4"));
  }

  void turnedBoardTakesMovesByTheirSquares() {
    // With the engine stopped no answer follows, and Ply stays at 1.
    Form1->Item("Deactivate1")->trigger();
    Form1->Item("Invert1")->trigger();
    Drag("g1", "f3");
    QCOMPARE(Ply, 1);
    QCOMPARE(PlayedMove(1), QString("g1f3"));
    // On the upright board f3 is column 5, row 5; turned, it is column 7 - 5 = 2 and row 7 - 5 =
    // 2.
    QCOMPARE(Form1->BoardGrid->CellText(2, 2), QString("m"));  // f3 seen from Black's side
  }

  void steppingButtonsShowTheirMessagesAndSetTheClocks() {
    QuickEngine();
    Drag("e2", "e4");
    QCOMPARE(Ply, 2);
    QCOMPARE(ClockSide, 1);
    Form1->Item("BackButt")->trigger();
    // It is Black's turn again, yet the engine does not answer a step back; the ply stays at 1.
    QCOMPARE(Ply, 1);
    QCOMPARE(Info(), QString("Cofanie"));
    // ClockSide follows the side to move: 1 for White at even plies, 0 for Black at odd ones. Each
    // step has to set it anew.
    QCOMPARE(ClockSide, 0);
    Form1->Item("BackAllButt")->trigger();
    QCOMPARE(Ply, 0);
    QCOMPARE(Info(), QString("Początek partii"));
    QCOMPARE(ClockSide, 1);
    QCOMPARE(Form1->BoardGrid->CellText(4, 6), QString("o"));  // e2 again
    Form1->Item("BackButt")->trigger();                        // at the start: only the message
    QCOMPARE(ClockSide, 1);
    // Moves taken back are kept, so the forward buttons can replay e2e4 and then the engine's
    // answer.
    Form1->Item("FwdButt")->trigger();
    QCOMPARE(Ply, 1);
    QCOMPARE(Info(), QString("Przywracanie"));
    QCOMPARE(ClockSide, 0);
    Form1->Item("FwdAllButt")->trigger();
    QCOMPARE(Ply, 2);
    QCOMPARE(Info(), QString("Koniec partii"));
    QCOMPARE(ClockSide, 1);
    // Stepping messages use the small type, unlike game messages, which are shown at 16 points.
    QCOMPARE(Form1->InfoMemo->font().pointSize(), 8);
    Form1->Item("English1")->trigger();
    Form1->Item("BackButt")->trigger();
    QCOMPARE(Info(), QString("Taking back"));
  }

  void whileThinkingTheGameCommandsAndTheBoardDoNothing() {
    Form1->Item("Deactivate1")->trigger();
    // One move is played beforehand, so that the back buttons have something they could take back
    // and e7 to e5 would be a legal move.
    Drag("e2", "e4");
    QCOMPARE(Ply, 1);
    const std::string before = PositionToText();
    // The flag is set by hand and no search runs, so what holds the commands back is the flag
    // alone.
    Thinking = true;
    Form1->Item("NewGameButt")->trigger();
    Form1->Item("ThinkButt")->trigger();
    for (const char* step : {"BackButt", "BackAllButt", "FwdButt", "FwdAllButt"}) Form1->Item(step)->trigger();
    Drag("e7", "e5");
    Click("d7");
    Click("d5");
    Form1->Item("EvalButt")->trigger();
    // Cleared before the checks, since a failing check leaves the function at once.
    Thinking = false;
    QCOMPARE(Ply, 1);
    QCOMPARE(PositionToText(), before);
    QVERIFY(!DebugForm->isVisible());
    QVERIFY(!Form1->BoardGrid->ClickPending());
  }

  void clockKeepsTickingDuringAThreeSecondSearch() {
    Form1->Item("Bookoff1")->trigger();
    Form1->Item("N5sec1")->trigger();
    Form1->RunCommand("st 3");
    QCOMPARE(WhiteGameClock, 0);
    Form1->Item("ThinkButt")->trigger();
    QCOMPARE(Ply, 1);
    // Starting the engine returns only after its move, so the clock can have advanced only if
    // ticks were handled during the search. Two seconds are enough, as the third tick may fall
    // after the search has ended.
    QVERIFY2(WhiteGameClock >= 2, qPrintable(QString::number(WhiteGameClock)));
    QCOMPARE(Form1->WTime->text(), QString::fromStdString(FormatClock(WhiteGameClock)));
    QVERIFY(!Form1->AnMemo->toPlainText().isEmpty());
  }

  void promotionFromTheBoardAsksTheChooser() {
    Form1->Item("Deactivate1")->trigger();
    // SetPositionFromFen returns an error text; an empty one means the position was taken.
    QCOMPARE(SetPositionFromFen("7k/P7/8/8/8/8/8/K7 w - - 0 1"), std::string());
    // The position was set without going through the window, so the board must be redrawn before
    // the drag.
    Form1->RefreshBoard();
    AnswerNextModal([](QWidget*) { PromForm->RButt->click(); });
    Drag("a7", "a8");
    // Only the two squares are compared; the text may go on with the promotion piece.
    QCOMPARE(PlayedMove(1).left(4), QString("a7a8"));
    // 0x70 is a8: rank index 7 in the high four bits, file index 0 in the low four.
    QCOMPARE(int(Position.PieceOn(0x70).PieceType), int(Rook));
    QCOMPARE(Form1->BoardGrid->CellText(0, 0), QString("t"));
  }

  void timingItemsFormOneRadioGroup() {
    Form1->Item("N2h1")->trigger();
    Form1->Item("N10sec1")->trigger();
    QVERIFY(Form1->Item("N10sec1")->isChecked());
    QVERIFY(!Form1->Item("N2h1")->isChecked());
    QCOMPARE(TimeControl.Mode, TimePerMove);
    QCOMPARE(TimeControl.MoveTime, 10);
    Form1->Item("N4plies1")->trigger();
    Form1->Item("N12plies1")->trigger();
    // Choosing a depth also unchecks the time per move chosen earlier, so items of different kinds
    // exclude each other too.
    QVERIFY(!Form1->Item("N4plies1")->isChecked() && !Form1->Item("N10sec1")->isChecked());
    QCOMPARE(TimeControl.DepthLimit, 12);
  }

  void analysisLinesGoOnTop() {
    Form1->AddAnalysisLine("first");
    Form1->AddAnalysisLine("second");
    // Each line is put in front with its own line end, which leaves one at the bottom of the pane.
    QCOMPARE(Form1->AnMemo->toPlainText(), QString("second\nfirst\n"));
  }

  void gameMessagesShowLarge() {
    Form1->ShowGameMessage("Draw\r\nby repetition");
    QCOMPARE(Form1->InfoMemo->toPlainText(), QString("Draw\nby repetition"));
    QCOMPARE(Form1->InfoMemo->font().pointSize(), 16);
  }

  void clockTickRunsTheSideToMovesClocks() {
    // The tick handler is called directly, so two seconds pass on the clocks without waiting.
    // White is to move, so only White's game and move times run.
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    QCOMPARE(Form1->WTime->text(), QString("00:02"));
    QCOMPARE(Form1->WMoveTime->text(), QString("00:02"));
    QCOMPARE(Form1->BTime->text(), QString("00:00"));
    // The raised frame marks the side whose clock is running.
    QCOMPARE(Form1->WhiteClockBevel->frameShadow(), QFrame::Raised);
    QCOMPARE(Form1->BlackClockBevel->frameShadow(), QFrame::Sunken);
  }
};

// The .moc file is included below because the Q_OBJECT class is declared in this .cpp file and not
// in a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
