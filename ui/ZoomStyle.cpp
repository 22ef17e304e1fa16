#include "ui/ZoomStyle.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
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

// The style draws and places the arrow buttons of spin and combo boxes at sizes it scales by the
// resolution of the option's font, so these options are given the resolution times the zoom.
template <typename TOption>
TOption ZoomedResolution(const TOption& option, const QWidget* widget) {
  const qreal dotsPerMetre = option.fontMetrics.fontDpi() * ZoomFactor() / 0.0254;
  QImage device(1, 1, QImage::Format_ARGB32);
  device.setDotsPerMeterX(qRound(dotsPerMetre));
  device.setDotsPerMeterY(qRound(dotsPerMetre));
  TOption zoomed(option);
  zoomed.fontMetrics = QFontMetrics(widget ? widget->font() : QApplication::font(), &device);
  return zoomed;
}

}  // namespace

TZoomStyle::TZoomStyle(const QString& baseName) : QProxyStyle(baseName) {}

template <typename TCall>
auto TZoomStyle::AtZoomedResolution(const QStyleOption* option, const QWidget* widget, TCall call) const {
  const auto zoomedCall = [&](const auto& typed) {
    const auto zoomed = ZoomedResolution(typed, widget);
    const QScopedValueRollback<bool> answering(answeringZoomed, true);
    return call(&zoomed);
  };
  if (answeringZoomed || ZoomFactor() == 1.0) return call(option);
  if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) return zoomedCall(*spinBox);
  if (const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option)) return zoomedCall(*comboBox);
  return call(option);
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  // A negative value means "ask the style another way" and stays as it is.
  if (base <= 0 || !FollowsZoom(metric) || answeringZoomed) return base;
  return Zoomed(base);
}

QRect TZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const {
  return AtZoomedResolution(option, widget, [&](const QStyleOption* asked) {
    return QProxyStyle::subControlRect(control, static_cast<const QStyleOptionComplex*>(asked), subControl, widget);
  });
}

QStyle::SubControl TZoomStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const {
  return AtZoomedResolution(option, widget, [&](const QStyleOption* asked) {
    return QProxyStyle::hitTestComplexControl(control, static_cast<const QStyleOptionComplex*>(asked), point, widget);
  });
}

void TZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
  AtZoomedResolution(option, widget, [&](const QStyleOption* asked) {
    QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(asked), painter, widget);
  });
}

QSize TZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
  return AtZoomedResolution(option, widget, [&](const QStyleOption* asked) {
    return QProxyStyle::sizeFromContents(type, asked, size, widget);
  });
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
