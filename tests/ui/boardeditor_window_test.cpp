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

namespace {

// Positions the editor can set up, with the reason it refuses each in either language (none: taken).
struct TEditorCase {
  // It starts the data row's name; the language is added after it, as in "no white king, Polish".
  const char* Name;
  const char* Fen;
  // Matched in full against the second line of the editor's Reason label, so a change of wording
  // in the program has to be made here too.
  const char* English;
  const char* Polish;
};
// The piece-count rows need care. Sixteen knights and a king make 17 pieces, and 14 knights beyond
// the first two would also outnumber the eight missing pawns; the expected text shows that the
// count is reported. In the last row White has only 12 pieces, but two extra queens against no
// missing pawn, so just the promotion rule is broken.
const TEditorCase EditorCases[] = {
    {"start", StartFen, "", ""},
    {"two kings, black to move", "4k3/8/8/8/8/8/8/4K3 b - - 0 1", "", ""},
    {"en passant after a double step", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "", ""},
    {"castling rights at home", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "", ""},
    {"no white king", "4k3/8/8/8/8/8/8/8 w - - 0 1", "White must have exactly one king",
     "Białe muszą mieć dokładnie jednego króla"},
    {"two black kings", "3kk3/8/8/8/8/8/8/4K3 w - - 0 1", "Black must have exactly one king",
     "Czarne muszą mieć dokładnie jednego króla"},
    {"pawn on the first rank", "4k3/8/8/8/8/8/8/P3K3 w - - 0 1", "a pawn stands on a1", "pion stoi na polu a1"},
    {"pawn on the last rank", "p3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn stands on a8", "pion stoi na polu a8"},
    {"side not to move in check", "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "the side not to move is in check",
     "strona, która nie ma ruchu, jest szachowana"},
    {"castling without the rook", "4k3/8/8/8/8/8/8/4K3 w K - 0 1", "castling right K without its king and rook at home",
     "prawo do roszady K bez króla i wieży na ich polach wyjściowych"},
    {"en passant without a double step", "4k3/8/8/8/8/8/8/4K3 w - d6 0 1",
     "en-passant square d6 cannot follow a double step",
     "pole bicia w przelocie d6 nie może wynikać z ruchu piona o dwa pola"},
    {"seventeen black pieces", "k7/nnnnnnnn/nnnnnnnn/8/8/8/8/4K3 w - - 0 1", "Black has more than 16 pieces",
     "Czarne mają więcej niż 16 bierek"},
    {"more queens than missing pawns", "4k3/8/8/8/8/8/PPPPPPPP/QQQ1K3 w - - 0 1",
     "White has more promoted pieces than missing pawns", "Białe mają więcej figur z promocji niż brakujących pionów"},
};

}  // namespace

// Tests the editor in two ways: built directly on Form1, where the test presses its controls, and
// opened from the menu as a modal dialog. Whether a position reached the game is read from the
// globals: the position as FEN and Ply, which goes back to 0 when a position is taken.
class BoardEditorWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

  // Leaves one ply in the game, so that a refused or cancelled edit (Ply still 1) differs from an
  // accepted one (Ply 0).
  static void PlayE4() {
    // Done before the drag, because the check below expects White's move alone, with no reply from
    // the program.
    Form1->Item("Deactivate1")->trigger();
    DragOnBoard("e2", "e4");
    // A failed check here returns from this helper only; the calling test goes on.
    QCOMPARE(Ply, 1);
  }

 private slots:
  // Qt runs this before each test function and also before each data row, so no row sees the game
  // another row left.
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() {
    windows.reset();
    // Language is a global that outlives the windows, so it is put back to Polish for the next
    // row.
    Language = 0;
  }

  // Makes two rows of each case; they share the position and differ in language and expected
  // reason.
  void positions_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QString>("reason");  // empty: accepted
    for (const TEditorCase& c : EditorCases) {
      for (const bool polish : {true, false}) {
        const QString name = QString("%1, %2").arg(c.Name, polish ? "Polish" : "English");
        QTest::newRow(qPrintable(name)) << QString(c.Fen) << polish << QString::fromUtf8(polish ? c.Polish : c.English);
      }
    }
  }
  // Runs one position through LoadFen and OK, then checks the dialog's result and the game behind
  // it.
  void positions() {
    QFETCH(QString, fen);
    QFETCH(bool, polish);
    QFETCH(QString, reason);
    // The windows start in Polish, so only the English rows switch, and they do so before the
    // editor is built.
    if (!polish) Form1->Item("English1")->trigger();
    PlayE4();
    // Taken after 1.e4, as this is the position a refusal must leave alone.
    const std::string before = PositionToFen();
    TBoardEditor editor(Form1);
    editor.LoadFen(fen);
    // LoadFen also takes positions that OK will refuse; the text must come back unchanged, with
    // castling rights, en-passant square and counters.
    QCOMPARE(editor.Fen(), fen);
    editor.OkButton->click();
    if (reason.isEmpty()) {
      QCOMPARE(editor.result(), int(QDialog::Accepted));
      QCOMPARE(QString::fromStdString(PositionToFen()), fen);
      // The ply from PlayE4 is gone: an accepted position starts the game's history afresh.
      QCOMPARE(Ply, 0);
      // Compares the a8 corner to see that the main board was redrawn too.
      QCOMPARE(Form1->BoardGrid->CellText(0, 0), editor.Board->CellText(0, 0));
    } else {
      // A QDialog's result is Rejected from the start, so this shows only that OK did not accept;
      // the reason text and the unchanged game prove the refusal.
      QCOMPARE(editor.result(), int(QDialog::Rejected));
      QCOMPARE(editor.Reason->text(), QString::fromStdString(Messages.NotAPosition) + "\n" + reason);
      QCOMPARE(PositionToFen(), before);
      QCOMPARE(Ply, 1);
    }
  }

  // Builds a position square by square. The chosen piece stays chosen until the next ChoosePiece,
  // which the presses on h4 and e8 rely on.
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
    // The right button empties the square whichever piece is chosen; the queen that had just
    // replaced the king on e8 goes, so the final text has nothing there.
    editor.PressSquare("e8", Qt::RightButton);
    editor.ChoosePiece('k');
    // A real mouse event at the square's centre, so the board's own way from point to square is
    // tested as well.
    QTest::mouseClick(editor.Board, Qt::LeftButton, {}, editor.Board->SquareRect("a8").center());
    editor.BlackToMove->click();
    QCOMPARE(editor.Fen(), QString("k7/8/8/8/3Q4/8/8/4K3 b - - 0 1"));
    QCOMPARE(editor.Board->CellText(0, 0), QString("l"));
    // The start position must also bring back White to move, after Black was chosen above.
    editor.StartButton->click();
    QCOMPARE(editor.Fen(), QString(StartFen));
  }

  void okFromTheMenuSetsTheGame() {
    PlayE4();
    // Set up before the trigger, because the menu item does not return until the modal dialog has
    // closed.
    AnswerNextModal([](QWidget* dialog) {
      auto* editor = qobject_cast<TBoardEditor*>(dialog);
      QVERIFY(editor);
      editor->LoadFen("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
      editor->OkButton->click();
    });
    Form1->Item("Setupposition1")->trigger();
    QCOMPARE(QString::fromStdString(PositionToFen()), QString("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1"));
    // Column 0, row 7 is a1, and "t" is the rook's letter in the piece font.
    QCOMPARE(Form1->BoardGrid->CellText(0, 7), QString("t"));
  }

  void cancelChangesNothing() {
    PlayE4();
    const std::string before = PositionToFen();
    // Declared outside the lambda so that the text read inside the dialog can be compared after it
    // has closed.
    QString shownFen;
    AnswerNextModal([&shownFen](QWidget* dialog) {
      auto* editor = qobject_cast<TBoardEditor*>(dialog);
      shownFen = editor->Fen();  // it opens on the game's position
      // Gives Cancel something to throw away; without this change an editor that wrote its
      // position anyway would pass.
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
    // indexOf gives -1 for an action that is not in the menu, so a missing "Set up position" fails
    // here too.
    QVERIFY(game.indexOf(Form1->Item("Setupposition1")) > game.indexOf(Form1->Item("PasteGame1")));
    QCOMPARE(Form1->Item("Setupposition1")->text(), QString("Ustaw pozycję"));
    {
      // The scope ends this editor before the language changes; the second one is built after the
      // switch and must take its captions from it.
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

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same file.
QTEST_MAIN(BoardEditorWindowTest)
#include "boardeditor_window_test.moc"
