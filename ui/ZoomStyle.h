#pragma once

#include <QProxyStyle>

namespace morvanth {

// The application's style at the windows' zoom: the sizes the style itself decides (check-box and
// radio indicators, scroll bars, layout margins and spacing, small icons, the arrow buttons of spin
// boxes and combo boxes) grow with the zoom factor; at 100 % every size is exactly the underlying
// style's.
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

 private:
  // Runs `call` with the spin or combo box option as it is at the zoomed resolution, or with the
  // option as given at 100 %, for other options, and inside such a call.
  template <typename TCall>
  auto AtZoomedResolution(const QStyleOption* option, const QWidget* widget, TCall call) const;

  // Set while the underlying style answers for a zoomed option: its own questions about sizes
  // come with that option, whose resolution already carries the zoom.
  mutable bool answeringZoomed = false;
};

// Puts a TZoomStyle over the application's present style, once.
void InstallZoomStyle();
// Lets every widget take up the style's sizes at a new zoom factor.
void RepolishForZoom();

}  // namespace morvanth
