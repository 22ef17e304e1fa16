#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

namespace morvanth {

// A scratch working folder filled from data/, with or without the shipped settings file, made
// the current folder for the lifetime of the object.
class TWorkingFolder {
 public:
  enum class TSettingsFile { None, Shipped };
  explicit TWorkingFolder(TSettingsFile settings = TSettingsFile::None);
  ~TWorkingFolder();
  QString Path() const { return dir.path(); }

 private:
  QTemporaryDir dir;
  QString previous;
};

// The program's windows, created as the program creates them, in a scratch working folder without
// a settings file and with the window preferences at their defaults; destroyed with the object.
class TWindowsInFolder {
 public:
  TWindowsInFolder();
  ~TWindowsInFolder();

 private:
  TWorkingFolder folder;
};

// Runs `answer` on the next modal dialog once it is open (polled from a timer), so that a test can
// press a dialog's buttons while the code under test waits in its own loop.
void AnswerNextModal(std::function<void(QWidget*)> answer);

// Closes the next `count` message boxes as they open, one after the other, and appends their texts
// to `shown` (which must outlive them).
void CloseNextMessageBoxes(QStringList& shown, int count = 1);

// The centre of a square of the main window's board, as the board is turned; a press and release
// there make a move as the user's mouse would.
QPoint BoardSquarePoint(const char* square);
void DragOnBoard(const char* from, const char* to);

// Every caption a user can see in a window: texts and hints of its actions, with their visibility,
// and the texts of its labels, check boxes and buttons; one "name: text" line each.
QStringList CaptionSnapshot(const QWidget* window);

}  // namespace morvanth
