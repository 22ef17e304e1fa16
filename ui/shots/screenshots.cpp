// Saves a picture of every window in both languages: the main window after a few moves, its
// menus, and the auxiliary windows. Usage: morvanth-screenshots OUTPUT_FOLDER (run in a working
// folder prepared from data/).
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/main.h"
#include "ui/names.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {

QString outputFolder;

void Save(QWidget* widget, const QString& name) {
  widget->repaint();
  QApplication::processEvents();
  QString file = QDir(outputFolder).filePath(name + ".png");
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

void SaveMenus(const QString& language) {
  for (QAction* top : Form1->menuBar()->actions()) {
    QMenu* menu = top->menu();
    menu->popup(Form1->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    Save(menu, "menu-" + top->objectName() + "-" + language);
    for (QAction* item : menu->actions()) {
      if (!item->menu()) continue;
      item->menu()->popup(Form1->mapToGlobal(QPoint(200, 0)));
      QApplication::processEvents();
      Save(item->menu(), "menu-" + item->objectName() + "-" + language);
      item->menu()->hide();
    }
    menu->hide();
  }
}

void SaveWindows(const QString& language) {
  Save(Form1, "main-" + language);
  SaveMenus(language);
  Form1->EvalButtClick();  // fills and shows the debug window
  for (QWidget* window : std::initializer_list<QWidget*>{PromForm, NameDialog, DebugForm, SearchEditor, DumpForm}) {
    window->show();
    Save(window, window->objectName() + "-" + language);
  }
  PromForm->hide();
  NameDialog->hide();
  DebugForm->hide();
  DumpForm->hide();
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
  QTest::qWaitForWindowExposed(Form1);
  Form1->Item("N1sec1")->trigger();
  PlayMoves({"e2e4"});
  QTest::qWait(1500);
  PlayMoves({"g1f3"});
  QTest::qWait(1500);
  Form1->Item("Polish1")->trigger();
  SaveWindows("polish");
  Form1->Item("English1")->trigger();
  SaveWindows("english");
  Form1->Item("Invert1")->trigger();
  Save(Form1, "main-inverted-english");
  DestroyWindows();
  return 0;
}
