#include "ui/LayoutPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <cstring>

#include "platform/regular_file.h"

namespace morvanth {

namespace {

bool TooManyPixels(const QSize& size) { return qint64{size.width()} * size.height() > MaxLayoutPicturePixels; }

// `content` decoded over a picture first filled with `filling`. The pixel count is checked from
// the header before anything is allocated for the picture.
QImage DecodeOver(const QByteArray& content, const QByteArray& format, uint filling) {
  QBuffer device;
  device.setData(content);
  device.open(QIODevice::ReadOnly);
  QImageReader reader(&device, format);
  const QSize size = reader.size();
  if (size.isValid() && TooManyPixels(size)) return {};
  QImage picture(size, reader.imageFormat());
  picture.fill(filling);
  if (!reader.read(&picture) || TooManyPixels(picture.size())) return {};
  return picture;
}

// Whether the two decodings hold the same bytes in every pixel.
bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  const size_t rowBytes = (size_t(a.width()) * a.depth() + 7) / 8;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) return false;
  }
  return true;
}

}  // namespace

QImage ReadLayoutPicture(const std::string& path) {
  std::string bytes;
  if (!ReadRegularFile(path, MaxLayoutPictureBytes, bytes).empty()) return {};
  const QByteArray content = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  // The name's suffix chooses the decoder first, as when Qt opens the file by its name.
  const QByteArray format = QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
  // Qt's BMP decoder ends a file cut short without an error and leaves the rows it did not reach
  // as they were; decoding over two different fillings shows such a picture, which is left out.
  QImage picture = DecodeOver(content, format, 0u);
  if (picture.isNull() || !SamePixels(picture, DecodeOver(content, format, ~0u))) return {};
  return picture;
}

}  // namespace morvanth
