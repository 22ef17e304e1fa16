#include "ui/look.h"

#include <QLabel>
#include <QPixmap>

#include "ui/LayoutPicture.h"

namespace morvanth {

namespace {
// Font sizes are kept in points; the board draws in pixels at the usual 96 dots per inch.
int PointsToPixels(int points) { return points * 96 / 72; }
}  // namespace

QColor FromWindowsColour(int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

int32_t ToWindowsColour(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

TBoardLook CurrentBoardLook() {
  TBoardLook look;
  look.LightSquares = FromWindowsColour(Display.LightSquares);
  look.DarkSquares = FromWindowsColour(Display.DarkSquares);
  look.WhitePieces = FromWindowsColour(Display.WhitePieces);
  look.BlackPieces = FromWindowsColour(Display.BlackPieces);
  look.Background = FromWindowsColour(Display.BoardBgColor);
  look.Font = {QString::fromStdString(Display.ChessFont), PointsToPixels(Display.ChessFontSize)};
  look.SquareSize = Display.SquareSize;
  look.BoardSize = Display.BoardSize;
  look.LineWidth = Display.BoardLineWidth;
  return look;
}

void LoadBackgroundImage(std::initializer_list<QLabel*> images) {
  const QImage picture = ReadLayoutPicture(Display.BackgroundImage);
  if (picture.isNull()) return;
  const QPixmap pixmap = QPixmap::fromImage(picture);
  for (QLabel* image : images) {
    if (image) image->setPixmap(pixmap);
  }
}

}  // namespace morvanth
