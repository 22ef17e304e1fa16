/*
 * Gives UI tests a disposable copy of the data folder and drives the program's windows with
 * simulated input. The folder is made current before the windows exist and is left only after they
 * are gone. AnswerNextModal must be called before the action that opens a dialog, since that
 * action may not return until the dialog closes.
 */
#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "settings/window_prefs.h"
#include "ui/main.h"
#include "ui/windows.h"

namespace morvanth {

namespace {

void CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QString source = it.next();
    // The path below the source folder is kept: data/books/x becomes books/x in the target.
    QString target = to + "/" + QDir(from).relativeFilePath(source);
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(source, target);
  }
}

}  // namespace

TWorkingFolder::TWorkingFolder(TSettingsFile settings) : previous(QDir::currentPath()) {
  CopyFolder(QString(MORVANTH_SOURCE_DIR) + "/data", dir.path());
  if (settings == TSettingsFile::None) QFile::remove(dir.path() + "/morvanth.ini");
  QDir::setCurrent(dir.path());
}

// The body runs before the members are destroyed, so the folder is no longer current when
// QTemporaryDir deletes it.
TWorkingFolder::~TWorkingFolder() { QDir::setCurrent(previous); }

TWindowsInFolder::TWindowsInFolder() {
  // The preferences are global and may carry over from an earlier test.
  WindowPrefs = TWindowPrefs();
  CreateWindows();
}

TWindowsInFolder::~TWindowsInFolder() {
  DestroyWindows();
  WindowPrefs = TWindowPrefs();
}

void AnswerNextModal(std::function<void(QWidget*)> answer) {
  // On the heap, because the timer must outlive this call.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Stopped before answering, so that an event loop inside the answer cannot trigger it again.
    poll->stop();
    poll->deleteLater();
    answer(modal);
  });
  poll->start(20);
}

void CloseNextMessageBoxes(QStringList& shown, int count) {
  AnswerNextModal([&shown, count](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    shown << (message ? message->text() : QString());
    // The next poll is set up before this box closes, ready for a box that follows at once.
    if (count > 1) CloseNextMessageBoxes(shown, count - 1);
    box->close();
  });
}

QPoint BoardSquarePoint(const char* square) {
  // "e2" gives column 4, row 6; on a turned board 3 and 1.
  int c = square[0] - 'a';
  int r = '8' - square[1];
  if (Form1->Item("Invert1")->isChecked()) {
    c = 7 - c;
    r = 7 - r;
  }
  return Form1->BoardGrid->CellRect(c, r).center();
}

void DragOnBoard(const char* from, const char* to) {
  QTest::mousePress(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint(from));
  QTest::mouseRelease(Form1->BoardGrid, Qt::LeftButton, {}, BoardSquarePoint(to));
}

QStringList CaptionSnapshot(const QWidget* window) {
  QStringList lines;
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;
    lines << action->objectName() + ": " + action->text() + " | " + action->toolTip() +
                 (action->isVisible() ? "" : " (hidden)");
  }
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->objectName().isEmpty()) lines << label->objectName() + ": " + label->text();
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->objectName().isEmpty()) lines << button->objectName() + ": " + button->text();
  }
  lines << "window: " + window->windowTitle();
  // Sorting makes the snapshot independent of the order in which the widgets were created.
  lines.sort();
  return lines;
}

}  // namespace morvanth
