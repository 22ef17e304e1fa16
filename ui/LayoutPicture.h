#pragma once

#include <QImage>
#include <QtGlobal>
#include <string>

namespace morvanth {

// The layout's background picture is user data read at start and on every layout change, so a
// broken or hostile file must cost no more than these: a larger file or picture is left out.
inline constexpr qint64 MaxLayoutPictureBytes = 64 << 20;
inline constexpr qint64 MaxLayoutPicturePixels = 4096 * 4096;

// Reads the picture file at `path` in any format Qt decodes. Only a regular file is opened (a link
// to one counts), without waiting on a named pipe or a device. Returns the null image when the file
// is missing, not a regular file, larger than the limits, not a picture, or cut short.
QImage ReadLayoutPicture(const std::string& path);

}  // namespace morvanth
