#pragma once

#include <QProxyStyle>

namespace morvanth {

// The application's style at the windows' zoom: the sizes the style itself decides (check-box and
// radio indicators, scroll bars, layout margins and spacing, small icons) grow with the zoom
// factor; at 100 % every size is exactly the underlying style's.
class TZoomStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit TZoomStyle(const QString& baseName);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// Puts a TZoomStyle over the application's present style, once.
void InstallZoomStyle();
// Lets every widget take up the style's sizes at a new zoom factor.
void RepolishForZoom();

}  // namespace morvanth
