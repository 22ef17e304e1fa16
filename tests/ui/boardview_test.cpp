// The board view on its own: filling from a position text, turning, and moves from the mouse.
#include "ui/BoardView.h"

#include <QSignalSpy>
#include <QTest>

using namespace morvanth;

namespace {
// Four fields: placement, side to move, castling rights and en-passant square, without the two
// move counters of a full FEN.
const QString StartText = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
}

// Tests a TBoardView with no main window behind it. The view asks for its surroundings through the
// IsInverted and IsBusy callbacks, answered here from two flags, and reports moves through the
// MoveTried signal, which a spy records. Nothing acts on those moves, so the pieces stay where
// FillBoardView put them.
class BoardViewTest : public QObject {
  Q_OBJECT

  TBoardView* view = nullptr;
  // The test's own record of the turn, for IsInverted and SquareCentre. Set it together with each
  // call of InvertPieceStruct that is followed by mouse or square checks, or the pieces and the
  // square names disagree.
  bool inverted = false;
  bool busy = false;

  // Column and row count cells on the screen from the top left, whichever way the board is turned.
  QPoint Centre(int column, int row) const { return view->CellRect(column, row).center(); }
  // Turns a square's name into a point on the view. For "e2" c is 4 and r is 6; on a turned board
  // that becomes column 3, row 1.
  QPoint SquareCentre(const char* square) const {
    int c = square[0] - 'a';
    int r = '8' - square[1];
    return inverted ? Centre(7 - c, 7 - r) : Centre(c, r);
  }
  // Press and release are separate so that a test can drag between two squares or look at the view
  // between the two halves of a click.
  void Press(const char* square) { QTest::mousePress(view, Qt::LeftButton, {}, SquareCentre(square)); }
  void Release(const char* square) { QTest::mouseRelease(view, Qt::LeftButton, {}, SquareCentre(square)); }
  void Click(const char* square) {
    Press(square);
    Release(square);
  }

 private slots:
  void init() {
    inverted = false;
    busy = false;
    view = new TBoardView;
    // The points outside the cells, 340 below, depend on this size.
    view->resize(353, 353);
    // The callbacks read the members at each call, so a test changes the view's surroundings just
    // by setting the flag.
    view->IsInverted = [this] { return inverted; };
    view->IsBusy = [this] { return busy; };
    view->FillBoardView(StartText);
  }
  // The view has no parent to delete it.
  void cleanup() { delete view; }

  void startPositionGlyphsAndShades() {
    // The letters the piece font uses for rook, knight, bishop, queen, king, bishop, knight, rook.
    // Both sides share them, so PieceShade alone tells Black (0) from White (1).
    const QString backRank[8] = {"t", "m", "v", "w", "l", "v", "m", "t"};
    for (int c = 0; c < 8; ++c) {
      for (int r : {0, 7}) QCOMPARE(view->CellText(c, r), backRank[c]);
      for (int r : {1, 6}) QCOMPARE(view->CellText(c, r), QString("o"));
      for (int r : {0, 1}) QCOMPARE(view->PieceShade(c, r), 0);
      for (int r : {6, 7}) QCOMPARE(view->PieceShade(c, r), 1);
      for (int r = 2; r <= 5; ++r) QVERIFY(view->CellText(c, r).isEmpty());
    }
    QCOMPARE(view->SquareShade(0, 0), 1);  // a8 is light
    QCOMPARE(view->SquareShade(1, 0), 0);
    QCOMPARE(view->SquareShade(7, 7), 1);  // h1 is light
  }

  // The walk stops after the placement field: the side letter "b" is no bishop.
  void placementWalkEndsAfterLastSquare() {
    // Seven empty squares and the king fill the last rank up to h1; reading on would meet the side
    // letter "b" next.
    view->FillBoardView("8/8/8/8/8/8/8/7K b - -");
    QCOMPARE(view->CellText(7, 7), QString("l"));
    for (int c = 0; c < 8; ++c) QVERIFY(c == 7 || view->CellText(c, 7).isEmpty());
    // Filled a second time to see that the view takes the new kings, one of each colour, over the
    // old position.
    view->FillBoardView("4k3/8/8/8/8/8/8/4K3 w - -");
    QCOMPARE(view->CellText(4, 0), QString("l"));
    QCOMPARE(view->PieceShade(4, 0), 0);
    QCOMPARE(view->PieceShade(4, 7), 1);
  }

  // Turns the board by 180 degrees: column c, row r moves to 7-c, 7-r.
  void invertShowsA8BottomRightAndKeepsSquareColours() {
    view->InvertPieceStruct();
    inverted = true;
    QCOMPARE(view->CellText(7, 7), QString("t"));  // the rook of a8
    QCOMPARE(view->PieceShade(7, 7), 0);
    QCOMPARE(view->CellText(4, 7), QString("w"));  // Black's queen on d8 in column 4 when turned
    // The corner now shows h1, which is light like a8. A half turn keeps c+r even or odd, so no
    // cell changes its shade.
    QCOMPARE(view->SquareShade(0, 0), 1);
    QCOMPARE(view->SquareAt(Centre(7, 7)), QString("a8"));
    QCOMPARE(view->SquareAt(Centre(0, 0)), QString("h1"));
    // A second call undoes the first.
    view->InvertPieceStruct();
    QCOMPARE(view->CellText(0, 0), QString("t"));
    QCOMPARE(view->PieceShade(0, 7), 1);
  }

  void pointsOutsideTheCellsNameNoSquare() {
    QCOMPARE(view->SquareAt(QPoint(340, 10)), QString());
    QCOMPARE(view->SquareAt(QPoint(10, 340)), QString());
    // In C++ -1 divided by a cell's width is 0, so division alone would put this point in the
    // first column.
    QCOMPARE(view->SquareAt(QPoint(-1, 10)), QString());
    QCOMPARE(view->SquareAt(Centre(0, 7)), QString("a1"));
  }

  // A drag gives one try, sent by the release, and leaves no click waiting for a second square.
  void dragTriesTheMove() {
    QSignalSpy tried(view, &TBoardView::MoveTried);
    Press("e2");
    Release("e4");
    QCOMPARE(tried.count(), 1);
    QCOMPARE(tried.at(0).at(0).toString(), QString("e2e4"));
    QVERIFY(!view->ClickPending());
  }

  void twoClicksTryTheMoveOnThePressAndAgainOnTheRelease() {
    QSignalSpy tried(view, &TBoardView::MoveTried);
    Click("e2");
    QVERIFY(view->ClickPending());
    QCOMPARE(tried.count(), 0);
    // With e2 pending, the press alone already sends the move.
    Press("e4");
    QCOMPARE(tried.count(), 1);
    QCOMPARE(tried.at(0).at(0).toString(), QString("e2e4"));
    // The release sends e2e4 once more, so whoever listens to MoveTried must cope with the same
    // move twice.
    Release("e4");
    QCOMPARE(tried.count(), 2);
    QVERIFY(!view->ClickPending());
  }

  void clickingTheSamePieceTwiceKeepsItSelected() {
    QSignalSpy tried(view, &TBoardView::MoveTried);
    Click("e2");
    Click("e2");
    QVERIFY(view->ClickPending());
    // Tries from e2 to e2 are allowed but not required; the loop also passes when the spy holds
    // none.
    for (const QList<QVariant>& move : tried) QCOMPARE(move.at(0).toString(), QString("e2e2"));
    Press("e4");
    QCOMPARE(tried.last().at(0).toString(), QString("e2e4"));
  }

  // No piece moves and nobody answers the try, yet the second click ends the selection.
  void clickingAnotherSquareCancelsTheSelection() {
    Click("e2");
    Click("e5");
    QVERIFY(!view->ClickPending());
  }

  void turnedViewReadsPressesTurned() {
    view->InvertPieceStruct();
    inverted = true;
    QSignalSpy tried(view, &TBoardView::MoveTried);
    // On the turned board e2 lies at column 3, row 1 and e4 at column 3, row 3; the reported move
    // must still read e2e4.
    Press("e2");
    Release("e4");
    QCOMPARE(tried.count(), 1);
    QCOMPARE(tried.at(0).at(0).toString(), QString("e2e4"));
  }

  // While IsBusy answers true, neither a drag nor a click may send a move or leave a square
  // selected.
  void pressesAreIgnoredWhileBusy() {
    QSignalSpy tried(view, &TBoardView::MoveTried);
    busy = true;
    Press("e2");
    Release("e4");
    Click("e2");
    QCOMPARE(tried.count(), 0);
    QVERIFY(!view->ClickPending());
  }
};

QTEST_MAIN(BoardViewTest)
#include "boardview_test.moc"
