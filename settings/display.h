#pragma once

#include <cstdint>
#include <string>

namespace morvanth {

// The chess font keeps at most this many characters of its face name.
constexpr size_t MaxChessFontLength = 31;

// How the window draws the board and its panes: the chess font, the sizes, the nine colours and
// the background picture. Plain state that the settings file, the layouts and the window's menus
// change and the window reads at its full redraw. Colours are 24-bit values with red in the
// lowest byte and blue in the highest. The defaults are the start-up values.
struct TDisplaySettings {
  std::string ChessFont = "Chess Merida";
  std::string BackgroundImage = "graf/marble3.bmp";
  int32_t ChessFontSize = 28;  // points
  int32_t SquareSize = 40;     // width and height of a board cell, pixels
  int32_t BoardSize = 353;     // width and height of the board grid, pixels
  int32_t BoardLineWidth = 1;  // lines between the cells, pixels
  int32_t LightSquares = 12632256;
  int32_t DarkSquares = 8421504;
  int32_t WhitePieces = 16777215;
  int32_t BlackPieces = 0;
  int32_t DarkFontColor = 0;         // game clocks, name of the side to move
  int32_t LightFontColor = 8421504;  // move clocks, the other side's name
  int32_t WindowFontColor = 0;       // text of the analysis, game and message panes
  int32_t WindowColor = 16777215;    // background of the panes and the book editor's views
  int32_t BoardBgColor = 12632256;   // the board grid's own colour

  bool operator==(const TDisplaySettings&) const = default;
};

// "Restore original" gives the dark squares a lighter grey than the program starts with.
constexpr int32_t RestoredDarkSquares = 10789024;

extern TDisplaySettings Display;

}  // namespace morvanth
