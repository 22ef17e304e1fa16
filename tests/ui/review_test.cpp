// The game review in the window: the menu items, the graph, the record pane as a way through the
// game, the stepping keys and the wheel.
#include "game/review.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <memory>

#include "game/gameflow.h"
#include "game/messages.h"
#include "game/record.h"
#include "platform/panes.h"
#include "position/movetext.h"
#include "position/position.h"
#include "settings/settings_file.h"
#include "settings/window_prefs.h"
#include "tests/ui/ui_test_support.h"
#include "ui/EvalGraph.h"
#include "ui/ReviewCommands.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {

constexpr TReviewSettings QuickReview = {0, 3};

}  // namespace

class ReviewWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  TReviewCommands* Review() const { return Form1->ReviewCommands; }
  TEvalGraph* Graph() const { return Review()->GraphForm->Graph; }

  // The hung-queen game, played with the engine stopped.
  void PlayGame() {
    // With the engine stopped no reply slips in between, so the list holds the moves of both sides
    // and ends at ply 8. Ply 6 (d8h4) puts the queen where the f3 knight can take it, and ply 7
    // (d2d3) leaves it there; later tests rely on both mistakes.
    Form1->Item("Deactivate1")->trigger();
    for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d8h4", "d2d3", "h4h5"}) Form1->RunCommand(move);
    QCOMPARE(Ply, 8);
  }
  void ClickRecordPly(int ply) {
    const auto [start, length] = Review()->PlaceOfPly(ply);
    // A negative start means that the pane has no text for this ply. A failed check returns from
    // this helper only, so the calling test runs on, already marked as failed.
    QVERIFY2(start >= 0, qPrintable(QString("ply %1 not in the pane").arg(ply)));
    QTextCursor cursor(Form1->GameMemo->document());
    // Aims at the middle of the move's text, so that the click cannot land on a neighbour: for
    // four characters the cursor stands after the second.
    cursor.setPosition(start + length / 2);
    const QRect place = Form1->GameMemo->cursorRect(cursor);
    // cursorRect() is in viewport coordinates, and the viewport is the widget that receives a text
    // pane's mouse events.
    QTest::mouseClick(Form1->GameMemo->viewport(), Qt::LeftButton, {}, place.center());
  }
  QString Pane() const { return Form1->GameMemo->toPlainText(); }
  void Wheel(int delta) {
    const QPointF centre = QRectF(Form1->BoardGrid->rect()).center();
    // The delta goes in as the angle delta, where 120 is one notch of an ordinary wheel; the pixel
    // delta stays null.
    QWheelEvent wheel(centre, Form1->BoardGrid->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form1->BoardGrid, &wheel);
  }

 private slots:
  void init() {
    // The folder comes first because the windows read their settings from the current folder as
    // they are created.
    folder = std::make_unique<TWorkingFolder>();
    CreateWindows();
    Form1->Item("English1")->trigger();
    Form1->show();
  }
  void cleanup() {
    DestroyWindows();
    folder.reset();
    // These globals outlive the windows, so they are put back by hand; otherwise a test that stops
    // early with Thinking set would block the next one.
    GameReview = TGameReview();
    Language = 0;
    Thinking = false;
  }

  void itemsAtTheEndOfTheGameMenuInBothLanguages() {
    const QList<QAction*> items = Form1->Item("Game1")->menu()->actions();
    QCOMPARE(items.at(items.size() - 2)->text(), QString("Review game"));
    QCOMPARE(items.last()->text(), QString("Evaluation graph"));
    Form1->Item("Polish1")->trigger();
    QCOMPARE(Review()->ReviewGame1->text(), QString("Przegląd partii"));
    QCOMPARE(Review()->GraphForm->windowTitle(), QString("Wykres oceny"));
  }

  void reviewFillsTheGraphAndMarksTheRecord() {
    PlayGame();
    Review()->RunReview(QuickReview);
    // Eight plies give nine positions, the start and one after each move, and each has a score.
    QCOMPARE(GameReview.Scores.size(), size_t(9));
    QVERIFY(Review()->GraphForm->isVisible());
    QVERIFY(!Review()->Progress);
    QVERIFY(!Thinking);
    QVERIFY2(Pane().contains("Qh4??"), qPrintable(Pane()));
    // White's one blunder is d3 at ply 7, which leaves the queen untaken; Qh4 counts against
    // Black.
    QVERIFY(Review()->GraphForm->WhiteSummary->text().contains("1 blunders"));
    // The curve rises at the hung queen: a point higher up is White's advantage.
    QVERIFY(Graph()->PointOf(6).y() < Graph()->PointOf(5).y() - 10);
    const QImage picture = Graph()->grab().toImage();
    const QPoint mark = Graph()->PointOf(6).toPoint();
    // PointOf() answers in logical pixels but the grabbed image is in device pixels, hence the
    // factor: at a ratio of 2, x = 100 is image column 200.
    QCOMPARE(picture.pixelColor(mark * picture.devicePixelRatio()), VerdictColour(TVerdict::Blunder));
  }

  void aClickOnTheGraphOrOnAMoveSetsTheBoard() {
    PlayGame();
    Review()->RunReview(QuickReview);
    QTest::mouseClick(Graph(), Qt::LeftButton, {}, Graph()->PointOf(3).toPoint());
    QCOMPARE(Ply, 3);
    // Going back to ply 3 must not cut the game: the redo limit stays at 8, which is what lets the
    // click on ply 7 below go forward again.
    QCOMPARE(RedoLimit, 8);
    QCOMPARE(std::memcmp(&Position, &PositionStack[3], sizeof Position), 0);
    // The pane shows the moves that redo keeps, so a later one can be clicked.
    QVERIFY2(Pane().startsWith("1.e4 e5 2.Nf3 Nc6"), qPrintable(Pane()));
    ClickRecordPly(7);
    QCOMPARE(Ply, 7);
    // MoveHistory counts from 1: entry 7 is the move that led to ply 7.
    QCOMPARE(QString::fromStdString(MoveToText(MoveHistory[7])), QString("d2d3"));
    const QList<QTextEdit::ExtraSelection> shown = Form1->GameMemo->extraSelections();
    QCOMPARE(shown.size(), 1);
    // The highlight covers the verdict marks as well as the move.
    QCOMPARE(shown[0].cursor.selectedText(), QString("d3??"));
    ClickRecordPly(2);
    QCOMPARE(Ply, 2);
    QCOMPARE(QString::fromStdString(morvanth::InfoMemo), QString("Taking back"));
  }

  void aClickInTheCoordinateRecordToo() {
    Form1->RunCommand("sd 2");
    PlayGame();
    Form1->Item("English1")->trigger();
    Notation = NotationSan;
    // Notation is set directly, not through a menu item, so the test itself rebuilds the pane and
    // then decorates the new text.
    RefreshRecordPane();
    Review()->DecorateRecord();
    ClickRecordPly(5);
    QCOMPARE(Ply, 5);
    ClickRecordPly(8);
    QCOMPARE(Ply, 8);
    // cleanup() does not reset Notation, so it is put back here for the tests that follow.
    Notation = NotationPgn;
  }

  void keysAndWheelStepLikeTheButtons() {
    PlayGame();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // The key goes to the record pane, which must pass it on as a step through the game and not
    // use it to move its own text cursor.
    QTest::keyClick(Form1->GameMemo, Qt::Key_Left);
    QCOMPARE(Ply, 7);
    QTest::keyClick(Form1, Qt::Key_Home);
    QCOMPARE(Ply, 0);
    QCOMPARE(QString::fromStdString(morvanth::InfoMemo), QString("Go to start"));
    QTest::keyClick(Form1, Qt::Key_Right);
    QCOMPARE(Ply, 1);
    QTest::keyClick(Form1, Qt::Key_End);
    QCOMPARE(Ply, 8);
    // A positive delta steps back, one ply a notch: 8 to 6 after two.
    Wheel(120);
    Wheel(120);
    QCOMPARE(Ply, 6);
    // Half a notch does nothing alone but is remembered: -60 and -60 add up to -120, one step
    // forward from 6 to 7.
    Wheel(-60);
    QCOMPARE(Ply, 6);
    Wheel(-60);
    QCOMPARE(Ply, 7);
  }

  void nothingActsWhileTheEngineThinks() {
    PlayGame();
    Review()->RunReview(QuickReview);
    // The flag is set by hand, without a search, so the key, the wheel, the graph and a new review
    // are all tried against the flag alone.
    Thinking = true;
    QTest::keyClick(Form1, Qt::Key_Left);
    Wheel(120);
    QTest::mouseClick(Graph(), Qt::LeftButton, {}, Graph()->PointOf(2).toPoint());
    const TGameReview before = GameReview;
    Review()->RunReview(QuickReview);
    QCOMPARE(Ply, 8);
    QCOMPARE(GameReview.Scores.size(), before.Scores.size());
    Thinking = false;
    ClickRecordPly(4);
    QCOMPARE(Ply, 4);
  }

  void analysisInShortAlgebraicOnlyWhenChosen() {
    Form1->RunCommand("sd 3");
    // With the books off the move comes from a search, which fills the analysis pane.
    Form1->Item("Bookoff1")->trigger();
    Form1->Item("hink1")->trigger();
    const QString coordinate = Form1->AnMemo->toPlainText();
    QVERIFY2(QRegularExpression("^3\\. [a-h][1-8][a-h][1-8] ").match(coordinate).hasMatch(), qPrintable(coordinate));
    Form1->Item("New1")->trigger();
    Form1->Item("AnalysisSan1")->trigger();
    QVERIFY(WindowPrefs.AnalysisSan);
    Form1->Item("hink1")->trigger();
    const QString shown = Form1->AnMemo->toPlainText();
    QVERIFY2(QRegularExpression("^3\\. [NBRQK]?[a-h][1-8]\\S* .* [-+]?\\d+\\.\\d\\d\\n").match(shown).hasMatch(),
             qPrintable(shown));
    // Only the display is converted: the text behind the pane still starts with the coordinate
    // line of the first search.
    QVERIFY(QString::fromStdString(morvanth::AnMemo).startsWith(coordinate.section('\n', 0, 0)));
    Form1->Item("AnalysisSan1")->trigger();
    // Switching the item off redraws the pane at once, without another search.
    QCOMPARE(Form1->AnMemo->toPlainText(), TForm1::PaneText(morvanth::AnMemo));
    WindowPrefs = TWindowPrefs();
  }

  void analysisNotationIsKeptBySaveCurrent() {
    Form1->Item("AnalysisSan1")->trigger();
    Form1->Item("Savecurrent1")->trigger();
    QFile file(QString::fromStdString(SettingsFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(" ANALYSIS_SAN ON\r\n"));
    file.close();
    DestroyWindows();
    // The preferences go back to their defaults before the windows return, so the tick can only
    // come from the saved file.
    WindowPrefs = TWindowPrefs();
    CreateWindows();
    QVERIFY(Form1->Item("AnalysisSan1")->isChecked());
    WindowPrefs = TWindowPrefs();
  }

  void cancelKeepsTheReviewedPart() {
    PlayGame();
    // Cancel as soon as the fourth position's search runs.
    QTimer poll;
    // RunReview() blocks until it ends, so the cancel click has to come from a timer served while
    // it runs; an interval of 0 fires whenever the event loop is free.
    connect(&poll, &QTimer::timeout, this, [this] {
      if (Review()->Progress && Review()->Progress->value() == 3)
        QTest::mouseClick(Review()->Progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    poll.start(0);
    Review()->RunReview({0, 6});
    QVERIFY(GameReview.Cancelled);
    // At progress 3, positions 0 to 2 are scored and the fourth is dropped: three scores, and the
    // two moves that join them.
    QCOMPARE(GameReview.Moves.size(), size_t(2));
    QCOMPARE(GameReview.Scores.size(), size_t(3));
    QCOMPARE(Ply, 8);
    QVERIFY(!Thinking);
    QVERIFY(Review()->GraphForm->isVisible());
  }
};

QTEST_MAIN(ReviewWindowTest)
#include "review_test.moc"
