#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QActionGroup;
class QMenu;
class QWidget;

namespace morvanth {

class TForm1;

// The forms' standard font, "MS Sans Serif" of 11 pixels (or the nearest installed sans serif),
// at a zoom factor.
QFont StandardFont(double factor = 1.0);

// The factor the windows are drawn at: 1 at 100 % (and while no main window exists).
double ZoomFactor();
int Zoomed(int pixels);
QPoint Zoomed(const QPoint& point);
QSize Zoomed(const QSize& size);
QRect Zoomed(const QRect& rect);

// Scales a window and the widgets in it from the factor it was last scaled to: the places and
// sizes of widgets placed by hand (a layout places its own), explicit font sizes and icon sizes.
// A value the program changed since the last scaling is taken as meant at that factor, so that
// scaling back gives the base values exactly. The window's own size is left alone unless
// `includeWindow`.
void ScaleWindow(QWidget* window, double factor, bool includeWindow);

// The "Zoom" submenu and the window's zoom: a percent resizes the main window to its base size
// times the percent; "Fit window" instead scales the contents to the largest size that fits the
// window's size, keeping their proportions, whenever the window is resized. The auxiliary windows
// follow the main window's factor.
class TZoom : public QObject {
  Q_OBJECT

 public:
  TZoom(TForm1* form, QMenu* viewMenu);

  double Factor() const { return factor; }
  // Applies WindowPrefs.Zoom to every window; called after the settings file was read.
  void Apply();
  // The factor "Fit window" gives at the main window's present size.
  double FitFactor() const;
  void SetCaptions(bool polish);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Choose(int percent);
  void ScaleTo(double newFactor);
  void ShowTick();
  QList<QWidget*> Windows() const;

  TForm1* form;
  QMenu* menu;
  QActionGroup* group;
  double factor = 1.0;
};

}  // namespace morvanth
