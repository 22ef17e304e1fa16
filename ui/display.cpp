/*
 * Holds the one set of display settings and turns it into the look the board view draws with.
 * CurrentBoardLook builds a fresh copy on each call, so a changed setting shows only once the new
 * look reaches the view.
 */
#include "ui/display.h"

namespace morvanth {

TDisplaySettings DisplaySettings;

namespace {
// Font sizes are kept in points; the board draws in pixels at the classic 96 dots per inch.
int PointsToPixels(int points) { return points * 96 / 72; }
}  // namespace

QColor FromWindowsColour(int32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t ToWindowsColour(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

TBoardLook CurrentBoardLook() {
  TBoardLook look;
  look.LightSquares = FromWindowsColour(DisplaySettings.LightSquares);
  look.DarkSquares = FromWindowsColour(DisplaySettings.DarkSquares);
  look.WhitePieces = FromWindowsColour(DisplaySettings.WhitePieces);
  look.BlackPieces = FromWindowsColour(DisplaySettings.BlackPieces);
  look.Background = FromWindowsColour(DisplaySettings.BoardBgColor);
  // The default of 28 points becomes 28 * 96 / 72 = 37 pixels, the fraction being dropped.
  look.Font = {QString::fromStdString(DisplaySettings.ChessFont), PointsToPixels(DisplaySettings.ChessFontSize)};
  look.SquareSize = DisplaySettings.SquareSize;
  look.BoardSize = DisplaySettings.BoardSize;
  look.LineWidth = DisplaySettings.BoardLineWidth;
  return look;
}

}  // namespace morvanth
