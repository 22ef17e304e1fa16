/*
 * Rescales the main window and the auxiliary windows to one shared factor. A menu choice reaches
 * ScaleTo through Choose and Apply, a resize of the main window in "Fit window" mode through
 * eventFilter. ScaleTo runs ScaleWindow over the windows, then renews the style and the
 * application font and has the captions and the board redone. Unscaled values are kept as dynamic
 * properties on the scaled objects themselves, so that rounding errors do not pile up from one
 * zoom to the next.
 */
#include "ui/Zoom.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "settings/window_prefs.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/WindowItems.h"
#include "ui/ZoomStyle.h"
#include "ui/main.h"
#include "ui/names.h"

namespace morvanth {

namespace {

// The height of the standard type at factor 1; at 1.25 it is 13.75, rounded to 14.
constexpr int StandardPixels = 11;
// "Fit window" scales in steps of 1/40, so that a 40-pixel square stays whole pixels.
constexpr double FitSteps = 40.0;
// The contents stop shrinking at half size, however small the window gets.
constexpr double MinFit = 0.5;

// Containers whose children are placed by hand when they have no layout; any other widget (a
// scroll area, a tool bar, a spin box) places its own parts.
bool PlacesChildrenByHand(const QWidget* parent, const QWidget* window) {
  if (parent->layout()) return false;
  if (parent == window) return true;
  const QByteArray kind = parent->metaObject()->className();
  return kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox" || kind == "QLabel";
}

// A value the scaler keeps for an object under `key`: what it last set, and what that stands for
// at factor 1. A current value other than the one last set was set by the program at `oldFactor`.
template <typename T>
T UnscaledValue(const QObject* object, const char* key, const T& current, double oldFactor,
                T (*divide)(const T&, double)) {
  // Example: a base of 7 at factor 1.25 is set as 9. Dividing 9 by 1.25 would give 7.2, but since
  // 9 is still the value last set, the stored 7 is returned. If the program has meanwhile set 20,
  // the new base is 20 / 1.25 = 16.
  const QVariant set = object->property(QByteArray(key) + "Set");
  if (set.isValid() && set.value<T>() == current) return object->property(QByteArray(key) + "Base").value<T>();
  return divide(current, oldFactor);
}

// Must follow each scaling with the value the object really holds; otherwise the next
// UnscaledValue takes the difference for a change by the program.
template <typename T>
void RememberValue(QObject* object, const char* key, const T& set, const T& base) {
  object->setProperty(QByteArray(key) + "Set", QVariant::fromValue(set));
  object->setProperty(QByteArray(key) + "Base", QVariant::fromValue(base));
}

QRectF DivideRect(const QRectF& rect, double f) {
  return QRectF(rect.x() / f, rect.y() / f, rect.width() / f, rect.height() / f);
}
QSizeF DivideSize(const QSizeF& size, double f) { return size / f; }
double DivideNumber(const double& value, double f) { return value / f; }

QRect ScaleRect(const QRectF& base, double f) {
  return QRect(qRound(base.x() * f), qRound(base.y() * f), qRound(base.width() * f), qRound(base.height() * f));
}
QSize ScaleSize(const QSizeF& base, double f) { return QSize(qRound(base.width() * f), qRound(base.height() * f)); }

void ScaleGeometry(QWidget* widget, double oldFactor, double factor) {
  const QRectF base = UnscaledValue<QRectF>(widget, "zoomRect", QRectF(widget->geometry()), oldFactor, DivideRect);
  const QRect scaled = ScaleRect(base, factor);
  // A width or height the program fixed is fixed again at the new size.
  if (widget->minimumWidth() == widget->maximumWidth()) widget->setFixedWidth(scaled.width());
  if (widget->minimumHeight() == widget->maximumHeight()) widget->setFixedHeight(scaled.height());
  // Comes after the fixed sizes are renewed, because Qt holds a widget's geometry within its
  // minimum and maximum size.
  widget->setGeometry(scaled);
  // The geometry is read back, since those limits may have altered what was asked for.
  RememberValue<QRectF>(widget, "zoomRect", QRectF(widget->geometry()), base);
}

void ScaleWindowSize(QWidget* window, double oldFactor, double factor) {
  const QSizeF base = UnscaledValue<QSizeF>(window, "zoomSize", QSizeF(window->size()), oldFactor, DivideSize);
  const QSize scaled = ScaleSize(base, factor);
  // Equal limits mean a window of fixed size, which resize alone could not change; the limits have
  // to move with it.
  if (window->minimumSize() == window->maximumSize()) {
    window->setFixedSize(scaled);
  } else {
    window->resize(scaled);
  }
  RememberValue<QSizeF>(window, "zoomSize", QSizeF(scaled), base);
}

void ScaleFont(QWidget* widget, double oldFactor, double factor) {
  // Only fonts set on the widget itself are scaled here. The others follow the application font,
  // which ScaleTo sets, and would lose that link if given a font of their own.
  if (!widget->testAttribute(Qt::WA_SetFont)) return;
  QFont font = widget->font();
  // pixelSize() is -1 for a font given in points, so the font is scaled in the unit it was set in.
  // Pixel sizes are whole and kept at 1 or more, as Qt rejects a size of 0.
  const bool pixels = font.pixelSize() > 0;
  const double current = pixels ? font.pixelSize() : font.pointSizeF();
  const double base = UnscaledValue<double>(widget, "zoomFont", current, oldFactor, DivideNumber);
  if (pixels) {
    font.setPixelSize(std::max(1, int(std::lround(base * factor))));
  } else {
    font.setPointSizeF(base * factor);
  }
  widget->setFont(font);
  RememberValue<double>(widget, "zoomFont", pixels ? font.pixelSize() : font.pointSizeF(), base);
}

// A template because QToolBar and QAbstractButton each have iconSize and setIconSize but share no
// base class that declares them.
template <typename TIconOwner>
void ScaleIcons(TIconOwner* owner, double oldFactor, double factor) {
  const QSizeF base = UnscaledValue<QSizeF>(owner, "zoomIcon", QSizeF(owner->iconSize()), oldFactor, DivideSize);
  owner->setIconSize(ScaleSize(base, factor));
  RememberValue<QSizeF>(owner, "zoomIcon", QSizeF(owner->iconSize()), base);
}

// The columns and rows of a table, scaled from the sizes they had when it was first scaled.
void ScaleSections(QHeaderView* header, double oldFactor, double factor) {
  // The base sizes are taken again only when the number of sections changes, by dividing the
  // present sizes by the old factor: 50 pixels at 1.25 give 40. With an unchanged number, a
  // section resized in between returns to its stored base times the factor.
  QVariantList base = header->property("zoomSections").toList();
  if (base.size() != header->count()) {
    base.clear();
    for (int i = 0; i < header->count(); ++i) base << header->sectionSize(i) / oldFactor;
    header->setProperty("zoomSections", base);
  }
  for (int i = 0; i < header->count(); ++i) header->resizeSection(i, int(std::lround(base[i].toDouble() * factor)));
}

// Percent is what goes into WindowPrefs.Zoom when the item is chosen; the last row holds the
// marker FitZoom instead of a percentage.
struct TZoomItem {
  const char* Name;
  int Percent;
  const char* Polish;
  const char* English;
};
const TZoomItem ZoomItems[] = {
    {"Zoom100", 100, "100 %", "100 %"}, {"Zoom125", 125, "125 %", "125 %"},
    {"Zoom150", 150, "150 %", "150 %"}, {"Zoom175", 175, "175 %", "175 %"},
    {"Zoom200", 200, "200 %", "200 %"}, {"ZoomFit1", FitZoom, "Dopasuj do okna", "Fit window"},
};

}  // namespace

QFont StandardFont(double factor) {
  QFont standard;
  standard.setFamilies({"MS Sans Serif", "DejaVu Sans", "Sans Serif"});
  standard.setPixelSize(std::max(1, int(std::lround(StandardPixels * factor))));
  return standard;
}

// Falls back to 1 until both the main window and its TZoom exist, so the Zoomed functions and the
// style can be used while the main window is being built.
double ZoomFactor() { return Form1 && Form1->Zoom ? Form1->Zoom->Factor() : 1.0; }
int Zoomed(int pixels) { return int(std::lround(pixels * ZoomFactor())); }
QPoint Zoomed(const QPoint& point) { return QPoint(Zoomed(point.x()), Zoomed(point.y())); }
QSize Zoomed(const QSize& size) { return QSize(Zoomed(size.width()), Zoomed(size.height())); }
QRect Zoomed(const QRect& rect) { return ScaleRect(QRectF(rect), ZoomFactor()); }

void ScaleWindow(QWidget* window, double factor, bool includeWindow) {
  // Each window remembers its own factor; one that was never scaled counts as being at 1.
  const double oldFactor = window->property("zoomFactor").isValid() ? window->property("zoomFactor").toDouble() : 1.0;
  if (includeWindow) ScaleWindowSize(window, oldFactor, factor);
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // findChildren also returns windows owned by this one, which are not part of its contents.
    // Their inner widgets are still visited by this loop.
    if (widget->isWindow()) continue;
    if (PlacesChildrenByHand(widget->parentWidget(), window)) ScaleGeometry(widget, oldFactor, factor);
    ScaleFont(widget, oldFactor, factor);
    if (auto* bar = qobject_cast<QToolBar*>(widget)) ScaleIcons(bar, oldFactor, factor);
    if (auto* table = qobject_cast<QTableView*>(widget)) {
      ScaleSections(table->horizontalHeader(), oldFactor, factor);
      ScaleSections(table->verticalHeader(), oldFactor, factor);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
      ScaleIcons(button, oldFactor, factor);
  }
  ScaleFont(window, oldFactor, factor);
  window->setProperty("zoomFactor", factor);
}

// The items are connected to triggered, which setChecked does not emit, so ShowTick can move the
// tick without starting Choose. ShowTick comes last because it fetches the items by the names
// given in the loop.
TZoom::TZoom(TForm1* form, QMenu* viewMenu) : QObject(form), form(form) {
  setObjectName("Zoom");
  menu = viewMenu->addMenu("Zoom");
  menu->setObjectName("Zoom1Menu");
  menu->menuAction()->setObjectName("Zoom1");
  group = new QActionGroup(this);
  group->setExclusive(true);
  for (const TZoomItem& entry : ZoomItems) {
    QAction* item = menu->addAction(entry.English);
    item->setObjectName(entry.Name);
    item->setCheckable(true);
    group->addAction(item);
    const int percent = entry.Percent;
    connect(item, &QAction::triggered, this, [this, percent] { Choose(percent); });
  }
  form->installEventFilter(this);
  InstallZoomStyle();
  ShowTick();
}

void TZoom::SetCaptions(bool polish) {
  menu->menuAction()->setText(polish ? QString::fromUtf8("Powiększenie") : QString("Zoom"));
  for (const TZoomItem& entry : ZoomItems)
    form->Item(entry.Name)->setText(QString::fromUtf8(polish ? entry.Polish : entry.English));
}

void TZoom::ShowTick() {
  for (const TZoomItem& entry : ZoomItems) form->Item(entry.Name)->setChecked(entry.Percent == WindowPrefs.Zoom);
}

void TZoom::Choose(int percent) {
  WindowPrefs.Zoom = percent;
  Apply();
}

// ScaleTo must come before the resize, because Zoomed uses the new factor. With a fixed percentage
// the resize event is ignored by eventFilter, and the window goes to its base size times the
// factor even when the factor is unchanged. The base height depends on whether the analysis memo
// is hidden.
void TZoom::Apply() {
  ShowTick();
  if (WindowPrefs.Zoom == FitZoom) return ScaleTo(FitFactor());
  ScaleTo(WindowPrefs.Zoom / 100.0);
  form->resize(
      Zoomed(QSize(TForm1::FormWidth, form->AnMemo->isHidden() ? TForm1::HeightWithoutAnalysis : TForm1::FormHeight)));
}

// The smaller of the two ratios decides, so that both directions fit. Ratios of 1.37 and 1.52 give
// 1.37 * 40 = 54.8, cut to 54, so the factor is 1.35 and a 40-pixel square becomes 54. Rounding
// down keeps the contents from outgrowing the window, down to MinFit.
double TZoom::FitFactor() const {
  const int baseHeight = form->AnMemo->isHidden() ? TForm1::HeightWithoutAnalysis : TForm1::FormHeight;
  const double fit = std::min(double(form->width()) / TForm1::FormWidth, double(form->height()) / baseHeight);
  return std::max(MinFit, std::floor(fit * FitSteps) / FitSteps);
}

QList<QWidget*> TZoom::Windows() const {
  QList<QWidget*> windows;
  for (QWidget* window :
       std::initializer_list<QWidget*>{PromForm, BookEditor, NameDialog, EvalForm, DebugForm, SearchEditor, DumpForm}) {
    if (window) windows << window;
  }
  return windows;
}

void TZoom::ScaleTo(double newFactor) {
  // Dragging the window's edge sends many resize events, and most steps of 1/40 outlast several of
  // them, so repeated factors end here. The member is set before any work starts, since the style
  // and Zoomed read it while the windows are rescaled, and a nested call with the same factor
  // returns at once.
  if (newFactor == factor) return;
  factor = newFactor;
  // The fonts a widget set itself keep the size they had unless they are scaled, also when only
  // their weight was set; they are scaled before the application's font, which the others follow.
  ScaleWindow(form, factor, false);
  // The auxiliary windows are resized too, while the main window keeps its size: Apply sets that
  // for a percentage, and in "Fit window" mode the factor follows it.
  for (QWidget* window : Windows()) ScaleWindow(window, factor, true);
  RepolishForZoom();
  QApplication::setFont(StandardFont(factor));
  // Qt tells the widgets of a running event loop only; before it runs they are told here.
  QEvent fontChange(QEvent::ApplicationFontChange);
  for (QWidget* widget : QApplication::allWidgets()) QCoreApplication::sendEvent(widget, &fontChange);
  if (PromForm) PromForm->SetPieceFont(PromForm->PieceFont());
  // Text does not grow quite in step with its type: the windows fit their captions again.
  form->WindowItems->PolishShown() ? form->Polish1Click() : form->English1Click();
  form->RefreshBoard();
}

bool TZoom::eventFilter(QObject* watched, QEvent* event) {
  // Only watches; the event still goes on to the form.
  if (watched == form && event->type() == QEvent::Resize && WindowPrefs.Zoom == FitZoom) ScaleTo(FitFactor());
  return QObject::eventFilter(watched, event);
}

}  // namespace morvanth
