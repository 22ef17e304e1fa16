/*
 * Computes window positions from frame sizes and the available area of the owner's screen.
 * TWindowPlacer catches the Show events of the windows it watches and chooses a position, and both
 * of its ways end in MoveOnScreen, which does the clamping and the move. Whether a window was
 * placed before is kept as a property on that window.
 */
#include "ui/WindowPlace.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace morvanth {

namespace {

constexpr const char* PlacedProperty = "placedByMainWindow";
// The gap between a window and what it is placed beside.
constexpr int Gap = 1;

QRect ScreenArea(const QWidget* owner) {
  const QScreen* screen = owner && owner->screen() ? owner->screen() : nullptr;
  return screen ? screen->availableGeometry() : QRect();
}

// The size a window takes on screen with its frame (a window not yet shown has no frame yet).
QSize FramedSize(const QWidget* window) { return window->frameGeometry().size().expandedTo(window->size()); }

}  // namespace

// The right and bottom limits are applied first and the left and top last, so a window larger than
// the area keeps its top left corner visible. With an area from 0 to 1919, a 300-pixel window goes
// no further right than 1620. Without a known screen the place is used as given.
void MoveOnScreen(QWidget* window, QPoint place, const QWidget* owner) {
  const QRect area = ScreenArea(owner);
  if (!area.isEmpty()) {
    const QSize size = FramedSize(window);
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height())));
  }
  window->move(place);
}

void PlaceBeside(QWidget* window, const QRect& area, const QWidget* owner) {
  const QRect screen = ScreenArea(owner);
  const int width = FramedSize(window).width();
  // QRect::right() is the last pixel inside, hence the + 1. An area ending at 799 puts the window
  // at 801, leaving pixel 800 as the gap.
  const bool roomRight = screen.isEmpty() || area.right() + Gap + width <= screen.right() + 1;
  const int left = roomRight ? area.right() + 1 + Gap : area.left() - Gap - width;
  MoveOnScreen(window, QPoint(left, area.top()), owner);
}

TWindowPlacer::TWindowPlacer(QWidget* mainWindow) : QObject(mainWindow), mainWindow(mainWindow) {}

void TWindowPlacer::Watch(QWidget* window) { window->installEventFilter(this); }

bool TWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  if (window && event->type() == QEvent::Show) {
    const QRect main = mainWindow->frameGeometry();
    // Only the first showing chooses a place. Later ones keep the place the window has and merely
    // pull it back on screen.
    if (!window->property(PlacedProperty).toBool()) {
      window->setProperty(PlacedProperty, true);
      const QRect screen = ScreenArea(mainWindow);
      // The same test as in PlaceBeside, so that call goes to the right here; without room there
      // the window is centred over the main window instead of going left.
      if (screen.isEmpty() || main.right() + Gap + FramedSize(window).width() <= screen.right() + 1) {
        PlaceBeside(window, main, mainWindow);
      } else {
        QRect centred(QPoint(), FramedSize(window));
        centred.moveCenter(main.center());
        MoveOnScreen(window, centred.topLeft(), mainWindow);
      }
    } else {
      MoveOnScreen(window, window->frameGeometry().topLeft(), mainWindow);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace morvanth
