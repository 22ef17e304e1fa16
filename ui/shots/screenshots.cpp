// Saves a picture of every window in both languages: the main window after a few moves, its
// menus, and the auxiliary windows. Usage: morvanth-screenshots OUTPUT_FOLDER (run in a working
// folder prepared from data/).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "book/book.h"
#include "book/book_marks.h"
#include "game/messages.h"
#include "game/pgn_load.h"
#include "position/fen.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "ui/BoardEditor.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/EvalGraph.h"
#include "ui/GameChooser.h"
#include "ui/PromUnit.h"
#include "ui/ReviewCommands.h"
#include "ui/SearchEd.h"
#include "ui/main.h"
#include "ui/names.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {

QString outputFolder;
// The zoom the pictures are taken at, in their names ("" at 100 %).
QString zoomSuffix;

void Save(QWidget* widget, const QString& name) {
  widget->repaint();
  QApplication::processEvents();
  QString file = QDir(outputFolder).filePath(name + zoomSuffix + ".png");
  widget->grab().save(file);
  std::printf("%s\n", qPrintable(file));
}

void ClickSquare(const char* square) {
  int c = square[0] - 'a';
  int r = '8' - square[1];
  if (Form1->Item("Invert1")->isChecked()) {
    c = 7 - c;
    r = 7 - r;
  }
  QPoint centre = Form1->BoardGrid->CellRect(c, r).center();
  QTest::mouseClick(Form1->BoardGrid, Qt::LeftButton, {}, centre);
}

void PlayMoves(std::initializer_list<const char*> moves) {
  for (const char* move : moves) {
    char from[3] = {move[0], move[1], 0};
    char to[3] = {move[2], move[3], 0};
    ClickSquare(from);
    ClickSquare(to);
    QApplication::processEvents();
  }
}

void SaveMenus(QMainWindow* window, const QString& language) {
  for (QAction* top : window->menuBar()->actions()) {
    QMenu* menu = top->menu();
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    Save(menu, "menu-" + top->objectName() + "-" + language);
    for (QAction* item : menu->actions()) {
      if (!item->menu()) continue;
      item->menu()->popup(window->mapToGlobal(QPoint(200, 0)));
      QApplication::processEvents();
      Save(item->menu(), "menu-" + item->objectName() + "-" + language);
      item->menu()->hide();
    }
    menu->hide();
  }
}

// A refused book entry or comment would be missing from the pictures: say so.
void Note(const std::string& error) {
  if (!error.empty()) std::fprintf(stderr, "screenshots: %s\n", error.c_str());
}

// Book entries for the position on the board, one of each kind the grid shows, and a comment.
void FillBookForPosition() {
  const std::string position = PositionToText();
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count && i <= 14; ++i)
    Note(Book->AddMove(MainBook, position, MoveToText(MoveList.Moves[i])));
  const std::vector<TBookRecord> entries = Book->ListMoves(MainBook, position);
  const BookMark marks[] = {BadMark, FineMark, GreatMark, DubiousMark, FinalMark};
  for (size_t i = 0; i < std::size(marks); ++i) Book->SetMark(MainBook, position, MoveText(entries[i]), marks[i]);
  Book->DeleteMove(MainBook, position, MoveText(entries[5]));
  Note(Book->AddMove(MainBook, position, FillMove));
  Note(Book->SetComment(position, "A sharp line: both sides castle on opposite wings."));
}

// The main window in every layout of the "Layouts" submenu.
void SaveLayouts(const QString& language) {
  for (QAction* layout : Form1->Item("Lauouts1")->menu()->actions()) {
    layout->trigger();
    Save(Form1, "main-" + layout->objectName() + "-" + language);
  }
}

// Pictures the next file dialog once it is open, then cancels it.
void AnswerFileDialog(const QString& name) {
  QTimer::singleShot(300, [name] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    Save(dialog, name);
    dialog->close();
  });
}

// A pawn dragged half a square on, then dropped on a square it cannot reach: the marks, the
// piece at the pointer, and the flash of the refusal.
void SaveDrag(const QString& language) {
  TBoardView* board = Form1->BoardGrid;
  const QPoint from = board->SquareRect("d2").center();
  QTest::mousePress(board, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(board->Look().SquareSize / 2, -board->Look().SquareSize)),
                   board->mapToGlobal(QPointF(from)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(board, &move);
  Save(Form1, "main-drag-" + language);
  QTest::mouseRelease(board, Qt::LeftButton, {}, board->SquareRect("d6").center());
  Save(Form1, "main-refused-" + language);
  QTest::qWait(500);
}

// The game files' dialogs: the file dialog, the chooser of a file of several games and the
// message on an illegal move; and the board with a piece selected for a two-click move.
void SaveGameFileWindows(const QString& language) {
  AnswerFileDialog("GameFileDialog-" + language);
  Form1->Item("OpenGame1")->trigger();
  const std::vector<TPgnGame> games = ReadPgnGames(
      "[Event \"Club championship\"]\n[Date \"2026.03.14\"]\n[White \"Kowalski, Jan\"]\n[Black \"Nowak, Anna\"]\n"
      "[Result \"1/2-1/2\"]\n1.e4 c5 1/2-1/2\n"
      "[Event \"Rapid\"]\n[White \"Morvanth 1.03\"]\n[Black \"Player\"]\n[Result \"1-0\"]\n1.d4 1-0\n"
      "[White \"Ann\"]\n[Black \"Bob\"]\n1.c4 *\n");
  TGameChooser chooser(Form1, SummariesOf(games));
  chooser.show();
  Save(&chooser, "GameChooser-" + language);
  TPgnStop stop{"Ke3", 3, false, TSanFault::Illegal};
  QMessageBox message(QMessageBox::Information, Form1->windowTitle(), QString::fromStdString(PgnStopText(stop)),
                      QMessageBox::Ok, Form1);
  message.show();
  Save(&message, "GameStopMessage-" + language);
  ClickSquare("b1");
  Save(Form1, "main-selected-" + language);
  QTest::mousePress(Form1->BoardGrid, Qt::LeftButton, {}, Form1->BoardGrid->CellRect(7, 7).center());
  QTest::mouseRelease(Form1->BoardGrid, Qt::LeftButton, {}, Form1->BoardGrid->CellRect(7, 7).center());
  SaveDrag(language);
}

// "Set up position" on the game's position, and refusing a pawn on the first rank.
void SaveBoardEditor(const QString& language) {
  TBoardEditor editor(Form1);
  editor.LoadFen(QString::fromStdString(PositionToFen()));
  editor.show();
  Save(&editor, "BoardEditor-" + language);
  editor.LoadFen("4k3/8/8/8/8/8/8/P3K3 w - - 0 1");
  editor.OkButton->click();
  Save(&editor, "BoardEditor-refused-" + language);
}

// A hint's arrow with the engine switched off (its mark beside the clocks), a level ticked.
void SavePlay(const QString& language) {
  if (BookEditor->isVisible()) Form1->Item("BookEditor1")->trigger();  // the board is the game's again
  Form1->Item("Deactivate1")->trigger();
  Form1->Item("Strength1200")->trigger();
  Form1->RunCommand("new");
  for (const char* move : {"e2e4", "e7e5", "g1f3"}) Form1->RunCommand(move);
  Form1->Item("Hint1")->trigger();
  Save(Form1, "main-hint-" + language);
  Form1->Item("FullStrength1")->trigger();
}

void SaveWindows(const QString& language) {
  Save(Form1, "main-" + language);
  Form1->ShowGameMessage(Messages.InsufficientMaterial);
  QTest::qWait(50);
  Save(Form1, "main-message-" + language);
  Form1->ShowGameMessage("");
  SaveMenus(Form1, language);
  SaveMenus(BookEditor, language);
  Form1->EvalButtClick();  // fills and shows the debug window
  for (QWidget* window :
       std::initializer_list<QWidget*>{PromForm, NameDialog, DebugForm, SearchEditor, DumpForm, BookEditor, EvalForm}) {
    window->show();
    Save(window, window->objectName() + "-" + language);
  }
  EvalForm->hide();
  PromForm->hide();
  NameDialog->hide();
  DebugForm->hide();
  DumpForm->hide();
  SaveGameFileWindows(language);
  SaveBoardEditor(language);
  SavePlay(language);
}

// The game review: a short game with blunders reviewed, the board stepped back into it, the main
// window's record pane and the graph window in every layout, and the graph at two sizes.
void SaveReview() {
  zoomSuffix = QString();
  Form1->Item("Deactivate1")->trigger();
  Form1->RunCommand("new");
  for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d8h4", "d2d3", "h4h5", "c1g5", "h5g5", "f3g5",
                           "g8h6", "d1h5", "g7g6", "h5h6", "f8h6"})
    Form1->RunCommand(move);
  Form1->ReviewCommands->RunReview({0, 5});
  TEvalGraphForm* graph = Form1->ReviewCommands->GraphForm;
  Form1->ReviewCommands->GraphForm->Graph->PlyClicked(9);
  for (const char* language : {"Polish1", "English1"}) {
    Form1->Item(language)->trigger();
    const QString suffix = QString(language) == "Polish1" ? "polish" : "english";
    for (QAction* layout : Form1->Item("Lauouts1")->menu()->actions()) {
      layout->trigger();
      Save(Form1, "review-main-" + layout->objectName() + "-" + suffix);
      Save(graph, "EvalGraph-" + layout->objectName() + "-" + suffix);
    }
  }
  // The engine's lines in short algebraic notation.
  Form1->Item("AnalysisSan1")->trigger();
  Form1->RunCommand("sd 5");
  Form1->Item("hink1")->trigger();
  Save(Form1, "analysis-san-english");
  graph->ChancesBox->setChecked(true);
  for (QSize size : {QSize(330, 220), QSize(1000, 520)}) {
    graph->resize(size);
    Save(graph, QString("EvalGraph-chances-%1x%2").arg(size.width()).arg(size.height()));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: morvanth-screenshots OUTPUT_FOLDER\n");
    return 2;
  }
  outputFolder = argv[1];
  CreateWindows();
  if (!QTest::qWaitForWindowExposed(Form1)) {
    std::fprintf(stderr, "the main window was not shown\n");
    return 1;
  }
  Save(Form1, "main-start");  // before the first clock tick
  Form1->Item("N1sec1")->trigger();
  PlayMoves({"e2e4"});
  QTest::qWait(1500);
  PlayMoves({"g1f3"});
  QTest::qWait(1500);
  FillBookForPosition();
  Form1->Item("BookEditor1")->trigger();
  for (const char* zoom : {"Zoom100", "Zoom150", "Zoom200"}) {
    Form1->Item(zoom)->trigger();
    zoomSuffix = zoom == QString("Zoom100") ? QString() : QString("-") + zoom;
    Form1->Item("Polish1")->trigger();
    SaveWindows("polish");
    Form1->Item("English1")->trigger();
    SaveWindows("english");
    Form1->Item("Invert1")->trigger();
    Save(Form1, "main-inverted-english");
    Form1->Item("Invert1")->trigger();
    SaveLayouts("english");
    Form1->Item("Polish1")->trigger();
    SaveLayouts("polish");
  }
  Form1->Item("Zoom100")->trigger();
  SaveReview();
  DestroyWindows();
  return 0;
}
