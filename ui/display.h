#pragma once

#include <QColor>
#include <cstdint>
#include <string>

#include "ui/BoardView.h"

namespace morvanth {

// The main window's display settings, in the settings file's units: colours are Windows colour
// values 0x00BBGGRR, sizes pixels (the font size points).
struct TDisplaySettings {
  int32_t LightSquares = 0xC0C0C0;
  int32_t DarkSquares = 0x808080;
  int32_t WhitePieces = 0xFFFFFF;
  int32_t BlackPieces = 0;
  int32_t BoardBgColor = 0xC0C0C0;
  int32_t LightFontColor = 0x808080;
  int32_t DarkFontColor = 0;
  int32_t WindowFontColor = 0;
  int32_t WindowColor = 0xFFFFFF;
  std::string BackgroundImage = "graf/marble3.bmp";
  std::string ChessFont = "Chess Merida";
  int32_t ChessFontSize = 28;
  int32_t SquareSize = 40;
  int32_t BoardSize = 353;
  int32_t BoardLineWidth = 1;
};

extern TDisplaySettings DisplaySettings;

QColor FromWindowsColour(int32_t value);
int32_t ToWindowsColour(const QColor& colour);
// The board view's look from the display settings.
TBoardLook CurrentBoardLook();

}  // namespace morvanth
