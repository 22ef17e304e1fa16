// Moving by hand on the main window's board: the marks of a selected piece's targets, the
// dragged piece at the pointer, and a refused try that changes nothing.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "position/fen.h"
#include "position/position.h"
#include "settings/settings_file.h"
#include "settings/window_prefs.h"
#include "tests/ui/ui_test_support.h"
#include "ui/GameFiles.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

// Plays with the mouse on the real board widget and checks what the board reports about it: marked
// targets, the point of a drag and the square of a refused try. A test first sets a position and
// switches the engine off, then sends presses, moves and releases, and compares Ply or the FEN to
// see whether a move was made. Two ways of moving are covered, click and click again, or press,
// drag and release. New windows in a new folder are made for each test, so no selection or
// half-finished drag carries over.
class HandMovesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

  static void SetPosition(const char* fen) {
    QVERIFY(Form1->GameFiles->SetPositionText(fen));
    Form1->Item("Deactivate1")->trigger();
  }
  // The click selects the square and leaves it selected, so a caller can finish the move with a
  // second click. The marks are sorted because list comparison depends on order; expected lists
  // must therefore be alphabetical.
  static QStringList MarksAfterClickOn(const char* square) {
    QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint(square));
    QStringList marks = Form1->BoardGrid->MarkedTargets();
    marks.sort();
    return marks;
  }
  static void MovePointer(const QPoint& point) {
    TBoardView* board = Form1->BoardGrid;
    // A move event has no button that caused it, hence NoButton, but reports the left button as
    // held, which is what makes it a drag. sendEvent delivers it before returning, so the board
    // can be checked straight away.
    QMouseEvent move(QEvent::MouseMove, QPointF(point), board->mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
  }

 private slots:
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() { windows.reset(); }

  void marksShowTheLegalTargets_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("square");
    QTest::addColumn<QStringList>("targets");
    // The rook on e7 pins the piece on e2 to the king on e1. A bishop cannot move along the file
    // and has no move; the rook in the next row may slide along it, up to taking on e7.
    QTest::newRow("pinned bishop") << "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1"
                                   << "e2" << QStringList();
    QTest::newRow("pinned rook on its line") << "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1"
                                             << "e2" << QStringList{"e3", "e4", "e5", "e6", "e7"};
    QTest::newRow("both castlings") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"
                                    << "e1" << QStringList{"c1", "d1", "d2", "e2", "f1", "f2", "g1"};
    QTest::newRow("king side only") << "r3k2r/8/8/8/8/8/8/R3K2R w K - 0 1"
                                    << "e1" << QStringList{"d1", "d2", "e2", "f1", "f2", "g1"};
    // The black rook on f2 attacks f1, which the king would cross on its way to g1, so that
    // castling is out. It does not attack d1 or c1, so the other one stays, and the king may also
    // take the unprotected rook.
    QTest::newRow("no castling through check") << "r3k2r/8/8/8/8/8/5r2/R3K2R w KQ - 0 1"
                                               << "e1" << QStringList{"c1", "d1", "f2"};
    // This row and the next differ only in the en passant field: the pawn on e5 may take on d6
    // only when the FEN names that square.
    QTest::newRow("en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"
                                << "e5" << QStringList{"d6", "e6"};
    QTest::newRow("no en passant without the square") << "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1"
                                                      << "e5" << QStringList{"e6"};
    QTest::newRow("the other side's piece") << StartFen << "e7" << QStringList();
  }
  void marksShowTheLegalTargets() {
    QFETCH(QString, fen);
    QFETCH(QString, square);
    QFETCH(QStringList, targets);
    SetPosition(fen.toLatin1().constData());
    QCOMPARE(MarksAfterClickOn(square.toLatin1().constData()), targets);
    // The marks go with the selection.
    QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint("a8"));
    QCOMPARE(Form1->BoardGrid->MarkedTargets(), QStringList());
  }

  void marksCanBeSwitchedOffAndTheSwitchIsKept() {
    SetPosition(StartFen);
    Form1->Item("Movemarks1")->trigger();
    QVERIFY(!WindowPrefs.MoveMarks);
    QCOMPARE(MarksAfterClickOn("g1"), QStringList());
    // The knight was already selected by the click on g1, so this second click completes the move.
    QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint("f3"));
    QCOMPARE(Ply, 1);  // moving is the same without the marks
    Form1->Item("Savecurrent1")->trigger();
    QFile file(SettingsFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read as raw bytes, so the "\r\n" line end is part of what is checked.
    QVERIFY(file.readAll().contains(" MOVE_MARKS OFF\r\n"));
  }

  void aDraggedPieceFollowsThePointer() {
    SetPosition(StartFen);
    TBoardView* board = Form1->BoardGrid;
    const QPoint e2 = BoardSquarePoint("e2");
    QTest::mousePress(board, Qt::LeftButton, {}, e2);
    // A press alone starts no drag: the point stays null until the pointer moves.
    QCOMPARE(board->DragPoint(), QPoint());
    // Off the centre of e3 on purpose, to show that the piece stays at the pointer and does not
    // snap to squares.
    const QPoint between = BoardSquarePoint("e3") + QPoint(7, 9);
    MovePointer(between);
    QCOMPARE(board->DragPoint(), between);
    QStringList marks = board->MarkedTargets();
    marks.sort();
    // The outer parentheses are needed, as the macro would otherwise split its arguments at the
    // comma inside the braces.
    QCOMPARE(marks, (QStringList{"e3", "e4"}));
    QTest::mouseRelease(board, Qt::LeftButton, {}, BoardSquarePoint("e4"));
    QCOMPARE(board->DragPoint(), QPoint());
    QCOMPARE(Ply, 1);
  }

  void aDragToAnIllegalSquareChangesNothing() {
    SetPosition(StartFen);
    const std::string before = PositionToFen();
    TBoardView* board = Form1->BoardGrid;
    QTest::mousePress(board, Qt::LeftButton, {}, BoardSquarePoint("e2"));
    MovePointer(BoardSquarePoint("e5"));
    QTest::mouseRelease(board, Qt::LeftButton, {}, BoardSquarePoint("e5"));
    QCOMPARE(Ply, 0);
    QCOMPARE(PositionToFen(), before);
    QCOMPARE(board->CellText(4, 6), QString("o"));  // the pawn is back on e2
    QCOMPARE(board->DragPoint(), QPoint());
    // The sign is on the square the pawn came from, not on e5, and no message box interrupts the
    // player. It goes away by itself after a while, which the last check waits for.
    QCOMPARE(board->RefusedSquare(), QString("e2"));
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(board->RefusedSquare(), QString());
  }

  void aMoveByTwoClicksGivesNoRefusalSign() {
    SetPosition(StartFen);
    QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint("e2"));
    QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint("e4"));
    QCOMPARE(Ply, 1);
    // The release of the second click tries the move once more, which is no refusal.
    QCOMPARE(Form1->BoardGrid->RefusedSquare(), QString());
  }
};

QTEST_MAIN(HandMovesTest)
#include "handmoves_test.moc"
