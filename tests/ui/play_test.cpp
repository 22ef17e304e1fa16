// Playing against the engine in the window: the strength levels, the hint, "Move now", resigning
// and draw offers, the two-click move across the engine's answer, the players' names, the game
// copied during a search and the mark of a stopped engine.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "book/book_styles.h"
#include "game/game_tags.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/pgn.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "position/fen.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/search.h"
#include "search/strength.h"
#include "settings/settings_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/GameFiles.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

// Plays games through the window with the engine searching, then checks the board view, the game
// text, the result and the engine's settings. A move on the board returns only after the engine
// has answered, so whatever must happen in mid-search is registered beforehand with
// DuringTheSearch. The position, the strength, the time control and the game's tags are globals
// shared with the program; init makes a new folder and windows in English, and cleanup sets back
// the globals that would carry over into the next test.
class PlayTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  void Trigger(const char* item) { Form1->Item(item)->trigger(); }
  // No books, so that the engine searches.
  void SearchingEngine(const char* timing) {
    Trigger("Bookoff1");
    Trigger(timing);
  }
  // Turns a square's name into zero-based file and rank: "e2" gives 4 and 1.
  static int Square(const QString& name) { return SquareOf(name[0].unicode() - 'a', name[1].unicode() - '1'); }
  // The board view's cells as a placement field, read back from what it shows.
  static QString BoardText() {
    // The two strings run in parallel: a glyph's index here is the index of its piece letter
    // below, so "o" at 5 becomes "p". Reordering one alone would give wrong pieces.
    static const QString glyphs = "lwtvmo";
    static const QString letters = "kqrbnp";
    QString text;
    // Row 0 is taken as rank 8, the first in a placement field, so the board must not be turned
    // when this is called.
    for (int r = 0; r < 8; ++r) {
      int empty = 0;
      for (int c = 0; c < 8; ++c) {
        const QString cell = Form1->BoardGrid->CellText(c, r);
        if (cell.isEmpty()) {
          ++empty;
          continue;
        }
        // A run of empty cells is written before the piece that ends it. With a lone white pawn on
        // e4 the rank reads "4P3": four empty, the pawn, then three written after the loop.
        if (empty) text += QString::number(empty);
        empty = 0;
        const QChar letter = letters[glyphs.indexOf(cell[0])];
        text += Form1->BoardGrid->PieceShade(c, r) == 1 ? letter.toUpper() : letter;
      }
      if (empty) text += QString::number(empty);
      if (r < 7) text += '/';
    }
    return text;
  }
  QString Title() const { return Form1->windowTitle(); }
  QString Pgn() const { return QString::fromStdString(GamePgn()); }
  // Runs `action` once the engine's turn is under way (from the search's message step).
  static void DuringTheSearch(std::function<void()> action) {
    // Form1 owns the timer, so one that never sees a search is deleted with the window.
    auto* timer = new QTimer(Form1);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
      // Ticks before the search are ignored and the timer goes on trying.
      if (!Thinking) return;
      // Stopped before the action runs, because an action may handle events itself, as the wait in
      // the "Move now" test does, and a further tick would start it again.
      timer->stop();
      // The timer cannot be deleted directly here, as its own signal is still being delivered.
      timer->deleteLater();
      action();
    });
    timer->start(50);
  }

 private slots:
  void init() {
    folder = std::make_unique<TWorkingFolder>();
    CreateWindows();
    Trigger("English1");
  }
  void cleanup() {
    DestroyWindows();
    folder.reset();
    PlayerName = DefaultPlayerName;
    Strength = FullStrength;
    TimeControl = TTimeControl();
    GameTags = TGameTags();
    OutOfBookCount = 0;
    Language = 0;
  }

  void strengthMenuEndsSettingsAndIsKeptBySaveCurrent() {
    const QList<QAction*> settings = Form1->Item("Settings1")->menu()->actions();
    QCOMPARE(settings.last()->objectName(), QString("Strength1"));
    QCOMPARE(Form1->Item("FullStrength1")->text(), QString("Full strength"));
    QVERIFY(Form1->Item("FullStrength1")->isChecked());
    Trigger("Strength1200");
    QCOMPARE(Strength, 1200);
    QVERIFY(Form1->Item("Strength1200")->isChecked());
    QVERIFY(!Form1->Item("FullStrength1")->isChecked());
    Trigger("Savecurrent1");
    DestroyWindows();
    // The global is set back by hand while no windows exist, so the 1200 found afterwards can come
    // only from the settings saved in the folder.
    Strength = FullStrength;
    CreateWindows();
    QCOMPARE(Strength, 1200);
    QVERIFY(Form1->Item("Strength1200")->isChecked());
    Trigger("Polish1");
    QCOMPARE(Form1->Item("Strength1")->text(), QString("Siła gry"));
    QCOMPARE(Form1->Item("FullStrength1")->text(), QString("Pełna siła"));
  }

  void gameMenuHoldsThePlayItemsAfterTheStandardOnes() {
    QStringList names;
    for (QAction* item : Form1->Item("Game1")->menu()->actions())
      if (!item->isSeparator()) names << item->objectName();
    // After the standard items, one after the other.
    const int hint = names.indexOf("Hint1");
    // indexOf gives -1 for a missing name, so this fails as well when the hint item is not in the
    // menu.
    QVERIFY(hint > names.indexOf("Quit1"));
    QCOMPARE(names.mid(hint, 4), QStringList({"Hint1", "MoveNow1", "Resign1", "OfferDraw1"}));
    QCOMPARE(Form1->Item("MoveNow1")->shortcut(), QKeySequence(Qt::Key_Space));
    QVERIFY(!Form1->Item("Hint1")->shortcut().isEmpty());
    Trigger("Polish1");
    QCOMPARE(Form1->Item("Hint1")->text(), QString("Podpowiedź"));
    QCOMPARE(Form1->Item("Resign1")->text(), QString("Poddaj partię"));
  }

  // A hint from the books, then one searched: each shows a move of the side to move and leaves
  // the game, the board's view of it and the engine's settings as they were.
  void hintShowsAMoveAndLeavesTheGameUnchanged() {
    Trigger("Deactivate1");
    DragOnBoard("e2", "e4");
    Trigger("N30sec1");
    // The first style lets the books supply the hint; with books off the same position has to be
    // searched.
    for (const char* bookStyle : {"Normal1", "Bookoff1"}) {
      Trigger(bookStyle);
      // A full copy, compared byte by byte below, also catches a change in parts of the position
      // that neither the board nor the game text shows.
      const TPosition before = Position;
      const std::string pgn = GamePgn();
      // The redo limit is watched too: a hint that played its move and took it back could leave
      // the ply right and still add a move to replay.
      const int ply = Ply, redo = RedoLimit;
      const TTimeControl clock = TimeControl;
      Trigger("Hint1");
      QVERIFY(Form1->InfoMemo->toPlainText().startsWith("Hint: "));
      QVERIFY(!Form1->BoardGrid->HintTo().isEmpty());
      // After e2e4 it is Black's turn, so the arrow must start from a black piece.
      QCOMPARE(Position.PieceOn(Square(Form1->BoardGrid->HintFrom())).Colour, Black);
      // Only the first field of the position text, the placement, can be compared with what the
      // board shows.
      QCOMPARE(BoardText(), QString::fromStdString(PositionToText()).section(' ', 0, 0));
      QCOMPARE(Ply, ply);
      QCOMPARE(RedoLimit, redo);
      QVERIFY(std::memcmp(&before, &Position, sizeof Position) == 0);
      QCOMPARE(GamePgn(), pgn);
      QCOMPARE(TimeControl.Mode, clock.Mode);
      QCOMPARE(TimeControl.MoveTime, clock.MoveTime);
      // The stop flag must be up once the hint has been given.
      QVERIFY(StopFlag);
    }
    // The arrow goes with the next position.
    DragOnBoard("e7", "e5");
    QVERIFY(Form1->BoardGrid->HintFrom().isEmpty());
  }

  void hintDoesNothingWhileTheEngineThinks() {
    SearchingEngine("N1sec1");
    // Starts as true, so the test also fails if the action never runs.
    bool hinted = true;
    DuringTheSearch([&] {
      Trigger("Hint1");
      hinted = !Form1->BoardGrid->HintFrom().isEmpty() || Form1->InfoMemo->toPlainText().startsWith("Hint");
    });
    DragOnBoard("e2", "e4");
    QCOMPARE(Ply, 2);
    QVERIFY(!hinted);
  }

  void moveNowEndsALongSearchAndKeepsTheTimeControl() {
    SearchingEngine("N120s1");
    QElapsedTimer clock;
    // Stays at -1 if the action never runs, which is checked before the times are trusted.
    qint64 askedAt = -1;
    DuringTheSearch([&] {
      QTest::qWait(1200);  // past the first iterations, which the clock never stops
      askedAt = clock.elapsed();
      QTest::keyClick(Form1, Qt::Key_Space);
    });
    clock.start();
    DragOnBoard("e2", "e4");
    // Counted from the key press, so the wait of 1200 ms before it is not included.
    const qint64 took = clock.elapsed() - askedAt;
    qInfo("the search ended %lld ms after Move now", took);
    QVERIFY(askedAt >= 0);
    QCOMPARE(Ply, 2);
    // The time control allows 120 seconds, so ending within three can only be due to the key.
    QVERIFY2(took < 3000, "the search went on after Move now");
    QCOMPARE(TimeControl.Mode, TimePerMove);
    QCOMPARE(TimeControl.MoveTime, 120);
    // Ending one search early must not switch the timing choice for the moves that follow.
    QVERIFY(Form1->Item("N120s1")->isChecked());
    QVERIFY(!Form1->Item("N1sec1")->isChecked());
  }

  void resignAndDrawOffersSetTheResult() {
    Trigger("Deactivate1");
    DragOnBoard("e2", "e4");
    Trigger("Resign1");  // for Black, the side to move
    QVERIFY(Pgn().contains("[Result \"1-0\"]"));
    QVERIFY(Pgn().contains("{Black resigns} 1-0"));
    // The game pane shows the same ending as the PGN text, but without the comment's braces.
    QVERIFY(Form1->GameMemo->toPlainText().contains("Black resigns 1-0"));
    // A new game must also clear the result, back to "*".
    Trigger("New1");
    QVERIFY(Pgn().contains("[Result \"*\"]"));
    // At equality, with no score of the engine's yet, the offer is declined.
    Trigger("OfferDraw1");
    QVERIFY(Pgn().contains("[Result \"*\"]"));
    QCOMPARE(Form1->InfoMemo->toPlainText(), QString("Draw declined"));
    // The engine, a queen down after its own search, agrees.
    QVERIFY(Form1->GameFiles->SetPositionText("4k3/8/8/8/8/8/3QPPP1/4K3 b - - 0 1"));
    SearchingEngine("N4plies1");
    // One engine move for Black gives it a score of its own, and the offer that follows is judged
    // by it.
    Trigger("hink1");
    QCOMPARE(Ply, 1);
    Trigger("OfferDraw1");
    QVERIFY(Pgn().contains("[Result \"1/2-1/2\"]"));
    QVERIFY(Pgn().contains("{Draw agreed} 1/2-1/2"));
    // King against king is a dead draw whatever the score.
    QVERIFY(Form1->GameFiles->SetPositionText("8/8/3k4/8/8/3K4/8/8 w - - 0 1"));
    Trigger("OfferDraw1");
    QVERIFY(Pgn().contains("[Result \"1/2-1/2\"]"));
  }

  void theEnginesResignationIsTheResultAndTheGameGoesOn() {
    QStringList shown;
    // The resignation opens a message box, so closing it has to be arranged before the engine
    // moves; the texts are collected in the list.
    CloseNextMessageBoxes(shown);
    // With a duration of 1, a single search in this lost position is enough for the engine to
    // resign.
    Searcher->RESIGN_DURATION = 1;
    QVERIFY(Form1->GameFiles->SetPositionText("4k3/8/8/8/8/8/2QQPPP1/3RK3 b - - 0 1"));
    SearchingEngine("N1sec1");
    Trigger("hink1");
    QCOMPARE(shown, QStringList({"I resign"}));
    // The engine's move is still played although it resigned.
    QCOMPARE(Ply, 1);
    QVERIFY(Pgn().contains("[Result \"1-0\"]"));
    QVERIFY(Pgn().contains("{Black resigns} 1-0"));
    Trigger("Deactivate1");
    DragOnBoard("g2", "g4");
    QCOMPARE(Ply, 2);
  }

  void aTwoClickMoveAnsweredBeforeItsReleaseKeepsTheNextMove() {
    SearchingEngine("N1sec1");
    TBoardView* board = Form1->BoardGrid;
    QTest::mouseClick(board, Qt::LeftButton, {}, BoardSquarePoint("e2"));
    QVERIFY(board->ClickPending());
    // The release of the second click arrives while the engine answers.
    bool releasedWhileThinking = false;
    // Registered before the press, since the press itself does not return until the engine has
    // answered.
    DuringTheSearch([&] {
      QTest::mouseRelease(board, Qt::LeftButton, {}, BoardSquarePoint("e4"));
      releasedWhileThinking = true;
    });
    QTest::mousePress(board, Qt::LeftButton, {}, BoardSquarePoint("e4"));
    QVERIFY(releasedWhileThinking);
    QCOMPARE(Ply, 2);
    // The late release must not count as the first click of another move, or the next press would
    // be read as its target.
    QVERIFY(!board->ClickPending());
    Trigger("Deactivate1");
    DragOnBoard("d2", "d4");
    QCOMPARE(Ply, 3);
  }

  void namesStayWithTheSidesAfterDeactivateAndThink() {
    PlayerName = "Anna";
    Trigger("N4plies1");
    DragOnBoard("e2", "e4");
    QCOMPARE(Ply, 2);
    Trigger("Deactivate1");
    Trigger("hink1");  // the engine moves for the user's side once
    // The engine has now moved for White, but the names must not follow it.
    QCOMPARE(Ply, 3);
    // Showing and hiding the evaluation must leave the names alone as well.
    Trigger("EvalButt");
    Trigger("EvalButt");
    // White's name stands first, so Anna keeps the side she began with.
    QCOMPARE(Title(), QString("Anna \u2013 Morvanth 1.03"));
    QVERIFY(Pgn().contains("[White \"Anna\"]"));
    QVERIFY(Pgn().contains("[Black \"Morvanth 1.03\"]"));
  }

  void copyingTheGameDuringASearchHoldsTheUsersLastMove() {
    SearchingEngine("N1sec1");
    // A known text is put there first, so that an old clipboard cannot pass for the copied game.
    QApplication::clipboard()->setText("old");
    QString copied;
    DuringTheSearch([&] {
      Trigger("CopyGame1");
      copied = QApplication::clipboard()->text();
    });
    DragOnBoard("e2", "e4");
    // The "*" right after 1. e4 shows that the copy was made before the engine's answer entered
    // the game.
    QVERIFY(copied.contains("1. e4 *"));
    QCOMPARE(Ply, 2);
  }

  void theStoppedEngineIsMarkedInTheTitleAndBesideTheClocks() {
    QCOMPARE(Title(), QString("Morvanth 1.03"));
    // isHidden looks at the mark's own state, whether or not its parents are on the screen.
    QVERIFY(Form1->EngineOffMark->isHidden());
    // Opening the book editor stops the engine; closing it with the same item does not start it
    // again.
    Trigger("BookEditor1");
    QCOMPARE(Title(), QString("Morvanth 1.03 (engine off)"));
    QVERIFY(!Form1->EngineOffMark->isHidden());
    QCOMPARE(Form1->EngineOffMark->text(), QString("engine off"));
    Trigger("BookEditor1");
    QVERIFY(!BookEditor->isVisible());
    QCOMPARE(Title(), QString("Morvanth 1.03 (engine off)"));
    // The mark is on show during the switch, so both of its texts must change at once.
    Trigger("Polish1");
    QCOMPARE(Title(), QString("Morvanth 1.03 (program nie gra)"));
    QCOMPARE(Form1->EngineOffMark->text(), QString("program nie gra"));
    Trigger("N4plies1");
    // Asking the engine to think turns it on again and removes the mark in both places.
    Trigger("hink1");
    QCOMPARE(Title(), QString("Morvanth 1.03"));
    QVERIFY(Form1->EngineOffMark->isHidden());
  }
};

// QTEST_MAIN creates the QApplication that the windows and the clipboard need before the tests
// run.
QTEST_MAIN(PlayTest)
#include "play_test.moc"
