#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace morvanth {

// Moves a window to `place` (its frame's top left, in screen coordinates), pulled back inside the
// available area of the screen that shows `owner` so that no part of it is off screen.
void MoveOnScreen(QWidget* window, QPoint place, const QWidget* owner);

// Places a window beside an area of the screen (right of it, else left of it), its top level
// with the area's top, and on the owner's screen.
void PlaceBeside(QWidget* window, const QRect& area, const QWidget* owner);

// Shows the auxiliary windows by the main window: the first time a window is shown it goes
// beside the main window where the screen has room, otherwise over it; every time it is pulled
// back inside the main window's screen.
class TWindowPlacer : public QObject {
  Q_OBJECT

 public:
  explicit TWindowPlacer(QWidget* mainWindow);
  void Watch(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* mainWindow;
};

}  // namespace morvanth
