#pragma once

#include <QColor>
#include <cstdint>
#include <initializer_list>

#include "settings/display.h"
#include "ui/BoardView.h"

class QLabel;

namespace morvanth {

// Windows colour values (0x00BBGGRR) and the board view's look from the display settings.
QColor FromWindowsColour(int32_t value);
int32_t ToWindowsColour(const QColor& colour);
TBoardLook CurrentBoardLook();

// Puts the background picture (`BACKGROUND_IMAGE`) into each of `images`, skipping null ones. A
// picture that cannot be read leaves them as they are, as a missing one does.
void LoadBackgroundImage(std::initializer_list<QLabel*> images);

}  // namespace morvanth
