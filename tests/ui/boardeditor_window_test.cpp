// "Set up position": the board editor's positions, accepted or refused with their reasons, and
// what OK and Cancel do to the game.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "game/messages.h"
#include "position/fen.h"
#include "position/position.h"
#include "tests/ui/ui_test_support.h"
#include "ui/BoardEditor.h"
#include "ui/BoardView.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

class BoardEditorWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

  static void PlayE4() {
    Form1->Item("Deactivate1")->trigger();
    DragOnBoard("e2", "e4");
    QCOMPARE(Ply, 1);
  }

 private slots:
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() {
    windows.reset();
    Language = 0;
  }

  void positions_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("reason");  // empty: accepted
    QTest::newRow("start") << StartFen << "";
    QTest::newRow("two kings, black to move") << "4k3/8/8/8/8/8/8/4K3 b - - 0 1"
                                              << "";
    QTest::newRow("en passant after a double step") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"
                                                    << "";
    QTest::newRow("castling rights at home") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"
                                             << "";
    QTest::newRow("no white king") << "4k3/8/8/8/8/8/8/8 w - - 0 1"
                                   << "White must have exactly one king";
    QTest::newRow("two black kings") << "3kk3/8/8/8/8/8/8/4K3 w - - 0 1"
                                     << "Black must have exactly one king";
    QTest::newRow("pawn on the first rank") << "4k3/8/8/8/8/8/8/P3K3 w - - 0 1"
                                            << "a pawn stands on a1";
    QTest::newRow("pawn on the last rank") << "p3k3/8/8/8/8/8/8/4K3 w - - 0 1"
                                           << "a pawn stands on a8";
    QTest::newRow("side not to move in check") << "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1"
                                               << "the side not to move is in check";
    QTest::newRow("castling without the rook") << "4k3/8/8/8/8/8/8/4K3 w K - 0 1"
                                               << "castling right K without its king and rook at home";
    QTest::newRow("en passant without a double step") << "4k3/8/8/8/8/8/8/4K3 w - d6 0 1"
                                                      << "en-passant square d6 cannot follow a double step";
  }
  void positions() {
    QFETCH(QString, fen);
    QFETCH(QString, reason);
    PlayE4();
    const std::string before = PositionToFen();
    TBoardEditor editor(Form1);
    editor.LoadFen(fen);
    QCOMPARE(editor.Fen(), fen);
    editor.OkButton->click();
    if (reason.isEmpty()) {
      QCOMPARE(editor.result(), int(QDialog::Accepted));
      QCOMPARE(QString::fromStdString(PositionToFen()), fen);
      QCOMPARE(Ply, 0);
      QCOMPARE(Form1->BoardGrid->CellText(0, 0), editor.Board->CellText(0, 0));
    } else {
      QCOMPARE(editor.result(), int(QDialog::Rejected));
      QVERIFY2(editor.Reason->text().endsWith(reason), qPrintable(editor.Reason->text()));
      QVERIFY(editor.Reason->text().startsWith(QString::fromStdString(Messages.NotAPosition)));
      QCOMPARE(PositionToFen(), before);
      QCOMPARE(Ply, 1);
    }
  }

  void piecesArePlacedAndTakenWithTheMouse() {
    TBoardEditor editor(Form1);
    editor.ClearButton->click();
    QCOMPARE(editor.Fen(), QString("8/8/8/8/8/8/8/8 w - - 0 1"));
    editor.ChoosePiece('K');
    editor.PressSquare("e1", Qt::LeftButton);
    editor.ChoosePiece('k');
    editor.PressSquare("e8", Qt::LeftButton);
    editor.ChoosePiece('Q');
    editor.PressSquare("d4", Qt::LeftButton);
    editor.PressSquare("h4", Qt::LeftButton);
    editor.PressSquare("h4", Qt::LeftButton);  // the same piece again takes it away
    editor.PressSquare("e8", Qt::LeftButton);  // another piece is replaced
    editor.PressSquare("e8", Qt::RightButton);
    editor.ChoosePiece('k');
    QTest::mouseClick(editor.Board, Qt::LeftButton, {}, editor.Board->SquareRect("a8").center());
    editor.BlackToMove->click();
    QCOMPARE(editor.Fen(), QString("k7/8/8/8/3Q4/8/8/4K3 b - - 0 1"));
    QCOMPARE(editor.Board->CellText(0, 0), QString("l"));
    editor.StartButton->click();
    QCOMPARE(editor.Fen(), QString(StartFen));
  }

  void okFromTheMenuSetsTheGame() {
    PlayE4();
    AnswerNextModal([](QWidget* dialog) {
      auto* editor = qobject_cast<TBoardEditor*>(dialog);
      QVERIFY(editor);
      editor->LoadFen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
      editor->OkButton->click();
    });
    Form1->Item("Setupposition1")->trigger();
    QCOMPARE(QString::fromStdString(PositionToFen()), QString("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1"));
    QCOMPARE(Form1->BoardGrid->CellText(0, 7), QString("t"));
  }

  void cancelChangesNothing() {
    PlayE4();
    const std::string before = PositionToFen();
    QString shownFen;
    AnswerNextModal([&shownFen](QWidget* dialog) {
      auto* editor = qobject_cast<TBoardEditor*>(dialog);
      shownFen = editor->Fen();  // it opens on the game's position
      editor->ClearButton->click();
      editor->CancelButton->click();
    });
    Form1->Item("Setupposition1")->trigger();
    QCOMPARE(shownFen, QString::fromStdString(before));
    QCOMPARE(PositionToFen(), before);
    QCOMPARE(Ply, 1);
  }

  void captionsInBothLanguages() {
    // After the standard items and the game files at the end of "Game".
    const QList<QAction*> game = Form1->Item("Game1")->menu()->actions();
    QVERIFY(game.indexOf(Form1->Item("Setupposition1")) > game.indexOf(Form1->Item("PasteGame1")));
    QCOMPARE(Form1->Item("Setupposition1")->text(), QString("Ustaw pozycję"));
    {
      TBoardEditor editor(Form1);
      QCOMPARE(editor.windowTitle(), QString("Ustaw pozycję"));
      QCOMPARE(editor.CancelButton->text(), QString("Anuluj"));
    }
    Form1->Item("English1")->trigger();
    QCOMPARE(Form1->Item("Setupposition1")->text(), QString("Set up position"));
    TBoardEditor editor(Form1);
    QCOMPARE(editor.windowTitle(), QString("Set up position"));
    QCOMPARE(editor.ClearButton->text(), QString("Clear"));
  }
};

QTEST_MAIN(BoardEditorWindowTest)
#include "boardeditor_window_test.moc"
