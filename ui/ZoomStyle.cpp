#include "ui/ZoomStyle.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/Zoom.h"

namespace morvanth {

namespace {

// The sizes that follow the zoom; the others (frame widths above all) keep the style's value, so
// that lines stay as thin as the rest of the drawing.
constexpr QStyle::PixelMetric ZoomedMetrics[] = {
    QStyle::PM_IndicatorWidth,          QStyle::PM_IndicatorHeight,
    QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight,
    QStyle::PM_CheckBoxLabelSpacing,    QStyle::PM_RadioButtonLabelSpacing,
    QStyle::PM_ScrollBarExtent,         QStyle::PM_ScrollBarSliderMin,
    QStyle::PM_SliderThickness,         QStyle::PM_SliderLength,
    QStyle::PM_SliderControlThickness,  QStyle::PM_LayoutLeftMargin,
    QStyle::PM_LayoutTopMargin,         QStyle::PM_LayoutRightMargin,
    QStyle::PM_LayoutBottomMargin,      QStyle::PM_LayoutHorizontalSpacing,
    QStyle::PM_LayoutVerticalSpacing,   QStyle::PM_SmallIconSize,
};

bool FollowsZoom(QStyle::PixelMetric metric) {
  return std::find(std::begin(ZoomedMetrics), std::end(ZoomedMetrics), metric) != std::end(ZoomedMetrics);
}

}  // namespace

TZoomStyle::TZoomStyle(const QString& baseName) : QProxyStyle(baseName) {}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  // A negative value means "ask the style another way" and stays as it is.
  if (base <= 0 || !FollowsZoom(metric)) return base;
  return Zoomed(base);
}

void InstallZoomStyle() {
  if (qobject_cast<TZoomStyle*>(QApplication::style())) return;
  QApplication::setStyle(new TZoomStyle(QApplication::style()->name()));
}

void RepolishForZoom() {
  for (QWidget* widget : QApplication::allWidgets()) {
    QStyle* style = widget->style();
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
      style->unpolish(widget);
      style->polish(widget);
    }
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &styleChange);
    if (widget->layout()) widget->layout()->invalidate();
    widget->updateGeometry();
    widget->update();
  }
}

}  // namespace morvanth
