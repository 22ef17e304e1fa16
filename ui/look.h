#pragma once

#include <QColor>
#include <cstdint>

#include "settings/display.h"
#include "ui/BoardView.h"

namespace morvanth {

// Windows colour values (0x00BBGGRR) and the board view's look from the display settings.
QColor FromWindowsColour(int32_t value);
int32_t ToWindowsColour(const QColor& colour);
TBoardLook CurrentBoardLook();

}  // namespace morvanth
