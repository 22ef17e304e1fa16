// The layout's background picture: any bytes as the picture file, read as the windows read it. A
// picture comes back within the limits or not at all.
#include <QGuiApplication>

#include "fuzz/fuzz_support.h"
#include "ui/LayoutPicture.h"

using namespace morvanth;

namespace {

// Qt's image format plugins (and the fonts an SVG picture draws with) expect the application the
// window has; the offscreen platform needs no display.
void StartQtOnce() {
  static int argc = 1;
  static char name[] = "layout_picture_fuzz";
  static char* argv[] = {name, nullptr};
  static const bool started = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
    // Qt's decoders warn about every broken input; the run's log would hold little else.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
  }();
  (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  StartQtOnce();
  fuzz::WriteInputFile("fuzz-picture.bmp", data, size);
  const QImage picture = ReadLayoutPicture("fuzz-picture.bmp");
  fuzz::Check(picture.isNull() || qint64{picture.width()} * picture.height() <= MaxLayoutPicturePixels);
  return 0;
}
