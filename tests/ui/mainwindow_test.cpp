// The main window and its auxiliary windows, created as the program creates them.
#include <QAction>
#include <QColorDialog>
#include <QTest>
#include <memory>

#include "game/messages.h"
#include "game/panes.h"
#include "position/position.h"
#include "search/search.h"
#include "tests/ui/ui_test_support.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/display.h"
#include "ui/main.h"
#include "ui/names.h"
#include "ui/windows.h"

using namespace morvanth;

class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  void Start(uint8_t language) {
    folder = std::make_unique<TWorkingFolder>();
    Language = language;
    CreateWindows();
  }
  QStringList Captions() const { return CaptionSnapshot(Form1) + CaptionSnapshot(SearchEditor); }

 private slots:
  void init() { Start(0); }
  void cleanup() {
    DestroyWindows();
    folder.reset();
    Language = 0;
  }

  void startsInPolishWithStatisticsHidden() {
    QCOMPARE(Form1->Item("Game1")->text(), QString("Gra"));
    QCOMPARE(Form1->Item("SearchEditor1")->text(), QString("Parametry przeszukiwania"));
    QCOMPARE(Form1->Item("StatButt")->toolTip(), QString("Statystyki"));
    QCOMPARE(Form1->WPName->text(), QString("Białe"));
    QVERIFY(!Form1->Item("Statistics1")->isVisible());
    QVERIFY(Form1->Item("StatButt")->isVisible());
    QCOMPARE(SearchEditor->AspLabel->text(), QString("Okno oczekiwań"));
    QCOMPARE(Form1->windowTitle(), QString("Morvanth 1.03"));
    QVERIFY(Form1->AboutText.find("napisał") != std::string::npos);
  }

  void englishThenPolishGivesThePolishStartCaptions() {
    QStringList polishStart = Captions();
    Form1->Item("English1")->trigger();
    QCOMPARE(Form1->Item("Viev1")->text(), QString("Viev"));
    QCOMPARE(Form1->Item("StatButt")->toolTip(), QString(" Search statistics"));
    QCOMPARE(SearchEditor->StaticBox->text(), QString("Static pruning"));
    QVERIFY(Form1->Item("Statistics1")->isVisible());
    QVERIFY(Form1->AboutText.find("a chess program by") != std::string::npos);
    QVERIFY(Captions() != polishStart);
    Form1->Item("Polish1")->trigger();
    QCOMPARE(Captions(), polishStart);
  }

  void englishStartShowsEnglishCaptions() {
    cleanup();
    Start(1);
    QCOMPARE(Form1->Item("Game1")->text(), QString("Game"));
    QCOMPARE(Form1->Item("Permove1")->text(), QString("Time per move"));
    QVERIFY(Form1->Item("Statistics1")->isVisible());
    QCOMPARE(SearchEditor->HashPVBox->text(), QString("Hash in PV"));
  }

  void showHideAnalysisSwitchesHeights() {
    QCOMPARE(Form1->height(), 593);
    Form1->AnalyzeButtClick();
    QCOMPARE(Form1->height(), 493);
    QVERIFY(!Form1->AnMemo->isVisible() && !Form1->InfoMemo->isVisible());
    Form1->AnalyzeButtClick();
    QCOMPARE(Form1->height(), 593);
    QVERIFY(Form1->AnMemo->isVisible() && Form1->InfoMemo->isVisible());
  }

  void invertTurnsTheViewAndReadsPressesTurned() {
    Form1->Item("InvertButt")->trigger();
    QVERIFY(Form1->Item("Invert1")->isChecked());
    QCOMPARE(Form1->BoardGrid->CellText(7, 7), QString("t"));
    QCOMPARE(Form1->BoardGrid->SquareAt(Form1->BoardGrid->CellRect(7, 7).center()), QString("a8"));
    Form1->RefreshBoard();  // a redraw keeps the view turned
    QCOMPARE(Form1->BoardGrid->PieceShade(7, 7), 0);
    Form1->Item("Invert1")->trigger();
    QVERIFY(!Form1->Item("Invert1")->isChecked());
    QCOMPARE(Form1->BoardGrid->PieceShade(7, 7), 1);
  }

  void cancelledColourDialogChangesNothing() {
    TDisplaySettings before = DisplaySettings;
    AnswerNextModal([](QWidget* dialog) {
      auto* colours = qobject_cast<QColorDialog*>(dialog);
      colours->setCurrentColor(Qt::red);
      colours->reject();
    });
    Form1->Item("Lightsquared1")->trigger();
    QCOMPARE(DisplaySettings.LightSquares, before.LightSquares);
    QCOMPARE(Form1->BoardGrid->Look().LightSquares, FromWindowsColour(before.LightSquares));
  }

  void confirmedColourBecomesTheSetting() {
    AnswerNextModal([](QWidget* dialog) {
      auto* colours = qobject_cast<QColorDialog*>(dialog);
      colours->setCurrentColor(QColor(255, 0, 0));
      colours->accept();
    });
    Form1->Item("Darksquares1")->trigger();
    QCOMPARE(DisplaySettings.DarkSquares, 0x0000FF);
    QCOMPARE(Form1->BoardGrid->Look().DarkSquares, QColor(255, 0, 0));
    DisplaySettings = TDisplaySettings();
  }

  void evaluationDetailsTogglesTheDebugWindow() {
    Form1->EvalButtClick();
    QVERIFY(DebugForm->isVisible());
    QVERIFY(DebugForm->GeneralMemo->toPlainText().startsWith("Program plays White; result = "));
    QVERIFY(DebugForm->WhiteMemo->toPlainText().startsWith("WHITE:\n\nKe1 0\n"));
    QVERIFY(DebugForm->WhiteMemo->toPlainText().contains("Nb1 305 (m 325 t -20 )"));
    QVERIFY(DebugForm->BlackMemo->toPlainText().startsWith("BLACK:\n\nKe8 0\n"));
    Form1->EvalButtClick();
    QVERIFY(!DebugForm->isVisible());
  }

  void promotionChooserMakesARook() {
    AnswerNextModal([](QWidget*) { PromForm->RButt->click(); });
    QCOMPARE(Form1->ChoosePromotion(), 4);
    QVERIFY(!PromForm->isVisible());
  }

  void closingThePromotionChooserEndsTheWaitWithoutAChoice() {
    AnswerNextModal([](QWidget*) { PromForm->close(); });
    QCOMPARE(Form1->ChoosePromotion(), 0);
  }

  void nameDialogCancelKeepsAndOkTakesTheName() {
    QCOMPARE(Form1->PlayerName, QString("Player"));
    AnswerNextModal([](QWidget*) {
      NameDialog->Edit1->setText("Kasia");
      NameDialog->CancelButt->click();
    });
    Form1->Playername1Click();
    QCOMPARE(Form1->PlayerName, QString("Player"));
    AnswerNextModal([](QWidget*) {
      QCOMPARE(NameDialog->Edit1->text(), QString("Kasia"));  // not refilled
      NameDialog->Edit1->clear();
      NameDialog->OKButt->click();
    });
    Form1->Playername1Click();
    QCOMPARE(Form1->PlayerName, QString());
    AnswerNextModal([](QWidget*) {
      NameDialog->Edit1->setText("Ola");
      NameDialog->close();
    });
    Form1->Playername1Click();
    QCOMPARE(Form1->PlayerName, QString());
  }

  void dumpWindowEmptiesWhenHidden() {
    Form1->Item("Dumptree1")->trigger();
    QVERIFY(TreeDumpOn);
    QVERIFY(DumpForm->isVisible());
    AddTreeMemoLine("line one\r\n");
    QVERIFY(DumpForm->TreeMemo->toPlainText().contains("line one"));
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
    SearchEditor->PVSBox->click();
    QVERIFY(!Searcher->PVSOn);
    SearchEditor->Fut1Edit->setValue(-7);
    QCOMPARE(Searcher->Fut1Margin, -7);
    SearchEditor->close();
    Searcher->LMROn = !Searcher->LMROn;  // changed meanwhile, e.g. by a style file
    Form1->Item("SearchEditor1")->trigger();
    QVERIFY(!SearchEditor->PVSBox->isChecked());
    QCOMPARE(SearchEditor->LMRBox->isChecked(), Searcher->LMROn);
    QCOMPARE(SearchEditor->Fut1Edit->value(), -7);
  }

  void analysisLinesGoOnTop() {
    Form1->AddAnalysisLine("first");
    Form1->AddAnalysisLine("second");
    QCOMPARE(Form1->AnMemo->toPlainText(), QString("second\nfirst\n"));
  }

  void gameMessagesShowLarge() {
    Form1->ShowGameMessage("Draw\r\nby repetition");
    QCOMPARE(Form1->InfoMemo->toPlainText(), QString("Draw\nby repetition"));
    QCOMPARE(Form1->InfoMemo->font().pointSize(), 16);
  }

  void clockTickRunsTheSideToMovesClocks() {
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    QCOMPARE(Form1->WTime->text(), QString("00:02"));
    QCOMPARE(Form1->WMoveTime->text(), QString("00:02"));
    QCOMPARE(Form1->BTime->text(), QString("00:00"));
    QCOMPARE(Form1->WhiteClockBevel->frameShadow(), QFrame::Raised);
    QCOMPARE(Form1->BlackClockBevel->frameShadow(), QFrame::Sunken);
  }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
