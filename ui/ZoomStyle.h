#pragma once

#include <QProxyStyle>

namespace morvanth {

// The application's style at the windows' zoom: the sizes the style itself decides (check-box and
// radio indicators, scroll bars, menu scrollers, layout margins and spacing, small icons, the
// arrow buttons of spin boxes and combo boxes, the arrow glyphs of scroll bars, menus, tool
// buttons, headers and tree branches) grow with the zoom factor; at 100 % every size is exactly
// the underlying style's.
class TZoomStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit TZoomStyle(const QString& baseName);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  // Runs `call` with a copy of the option, taken as a TOption, at the zoomed resolution; with the
  // option as given at 100 %, for an option of another type, and inside such a call.
  template <typename TOption, typename TCall>
  auto AtZoomedResolution(const QStyleOption* option, const QWidget* widget, TCall call) const;
  // The same for the complex controls whose arrows the style sizes by the resolution (spin boxes,
  // combo boxes, scroll bars); any other control's option as given.
  template <typename TCall>
  auto ControlAtZoomedResolution(ComplexControl control, const QStyleOption* option, const QWidget* widget,
                                 TCall call) const;

  // While the underlying style answers for a zoomed copy of an option: the copy and the option it
  // was made from. The style's own questions about sizes come with options whose resolution
  // already carries the zoom.
  mutable const QStyleOption* zoomedCopy = nullptr;
  mutable const QStyleOption* asGiven = nullptr;
};

// Puts a TZoomStyle over the application's present style, once.
void InstallZoomStyle();
// Lets every widget take up the style's sizes at a new zoom factor.
void RepolishForZoom();

}  // namespace morvanth
