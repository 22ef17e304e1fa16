#include "ui/ZoomStyle.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QPixmapCache>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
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
    QStyle::PM_MenuScrollerHeight,
};

bool FollowsZoom(QStyle::PixelMetric metric) {
  return std::find(std::begin(ZoomedMetrics), std::end(ZoomedMetrics), metric) != std::end(ZoomedMetrics);
}

// The style sizes its arrow glyphs, and the arrow buttons of spin and combo boxes, by the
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

// The controls whose sizes come from the complex control's places.
struct TContentsControl {
  QStyle::ContentsType Contents;
  QStyle::ComplexControl Control;
};
constexpr TContentsControl ContentsControls[] = {
    {QStyle::CT_SpinBox, QStyle::CC_SpinBox},
    {QStyle::CT_ComboBox, QStyle::CC_ComboBox},
};

QStyle::ComplexControl ControlOf(QStyle::ContentsType type) {
  for (const TContentsControl& entry : ContentsControls)
    if (entry.Contents == type) return entry.Control;
  return QStyle::CC_CustomBase;
}

}  // namespace

TZoomStyle::TZoomStyle(const QString& baseName) : QProxyStyle(baseName) {}

template <typename TOption, typename TCall>
auto TZoomStyle::AtZoomedResolution(const QStyleOption* option, const QWidget* widget, TCall call) const {
  const auto* typed = qstyleoption_cast<const TOption*>(option);
  if (zoomedCopy || ZoomFactor() == 1.0 || !typed) return call(option);
  // A copy holds the option's own type, whatever that of the option it was copied from.
  const TOption zoomed = ZoomedResolution(*typed, widget);
  const QScopedValueRollback<const QStyleOption*> copy(zoomedCopy, &zoomed);
  const QScopedValueRollback<const QStyleOption*> given(asGiven, option);
  return call(&zoomed);
}

template <typename TCall>
auto TZoomStyle::ControlAtZoomedResolution(ComplexControl control, const QStyleOption* option, const QWidget* widget,
                                           TCall call) const {
  switch (control) {
    case CC_SpinBox: return AtZoomedResolution<QStyleOptionSpinBox>(option, widget, call);
    case CC_ComboBox: return AtZoomedResolution<QStyleOptionComboBox>(option, widget, call);
    // Sliders stay out: their tick marks would grow past the room the slider asks for.
    case CC_ScrollBar: return AtZoomedResolution<QStyleOptionSlider>(option, widget, call);
    default: return call(option);
  }
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const bool follows = FollowsZoom(metric);
  // Asked about the zoomed copy, a size that follows the zoom is the one asked about the option as
  // given (a scroll bar's extent, its slider's least length), so that it rounds as the widget's
  // own size does; asked about another option there, the resolution carries the zoom.
  if (zoomedCopy && !(follows && option == zoomedCopy)) return QProxyStyle::pixelMetric(metric, option, widget);
  const int base = QProxyStyle::pixelMetric(metric, zoomedCopy ? asGiven : option, widget);
  // A negative value means "ask the style another way" and stays as it is.
  if (base <= 0 || !follows) return base;
  return Zoomed(base);
}

QRect TZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const {
  return ControlAtZoomedResolution(control, option, widget, [&](const QStyleOption* asked) {
    return QProxyStyle::subControlRect(control, static_cast<const QStyleOptionComplex*>(asked), subControl, widget);
  });
}

QStyle::SubControl TZoomStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const {
  return ControlAtZoomedResolution(control, option, widget, [&](const QStyleOption* asked) {
    return QProxyStyle::hitTestComplexControl(control, static_cast<const QStyleOptionComplex*>(asked), point, widget);
  });
}

void TZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
  ControlAtZoomedResolution(control, option, widget, [&](const QStyleOption* asked) {
    QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(asked), painter, widget);
  });
}

QSize TZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
  return ControlAtZoomedResolution(ControlOf(type), option, widget, [&](const QStyleOption* asked) {
    return QProxyStyle::sizeFromContents(type, asked, size, widget);
  });
}

void TZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto draw = [&](const QStyleOption* asked) { QProxyStyle::drawPrimitive(element, asked, painter, widget); };
  switch (element) {
    // Menus, tool buttons and tree branches draw their arrows here; the glyph needs no more than
    // what every option holds.
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorBranch: return AtZoomedResolution<QStyleOption>(option, widget, draw);
    case PE_IndicatorHeaderArrow: return AtZoomedResolution<QStyleOptionHeader>(option, widget, draw);
    default: return draw(option);
  }
}

void InstallZoomStyle() {
  if (qobject_cast<TZoomStyle*>(QApplication::style())) return;
  QApplication::setStyle(new TZoomStyle(QApplication::style()->name()));
}

void RepolishForZoom() {
  // The style keeps the glyphs it drew under their size and state, not their resolution: those of
  // the old zoom would come back for a part of the same size.
  QPixmapCache::clear();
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
