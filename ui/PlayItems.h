#pragma once

#include <QObject>
#include <cstdint>

#include "search/time_record.h"

class QAction;
class QMenu;

namespace morvanth {

class TForm1;

// Playing against the engine, at the end of the main window's menus: "Hint", "Move now",
// "Resign" and "Offer draw" in "Game", the "Strength" submenu (a radio group of the levels and
// "Full strength") in "Settings".
class TPlayItems : public QObject {
  Q_OBJECT

 public:
  TPlayItems(TForm1* form, QMenu* gameMenu, QMenu* settingsMenu);

  // The engine's move for the side to move, shown as an arrow on the board and in the message
  // pane, not played. Nothing while the engine thinks.
  void Hint1Click();
  // A running search plays the best move it has found: "st 1" through the per-move path, as
  // closing the window does. The time control chosen before comes back after the engine's turn
  // (EndMoveNow).
  void MoveNow1Click();
  void Resign1Click();
  void OfferDraw1Click();
  void StrengthItemClick(int32_t elo);

  // After an engine turn the window ran: gives back the time control that "Move now" replaced.
  void EndMoveNow();
  // Ticks the item of the current strength.
  void ShowStrengthTick();

 private:
  void AddGameItems(QMenu* gameMenu);
  void AddStrengthMenu(QMenu* settingsMenu);

  TForm1* form;
  QMenu* strengthMenu = nullptr;
  // The time control and its ticked item as they were before "Move now".
  struct TReplacedTiming {
    TTimeMode Mode;
    int32_t MoveTime;
    int32_t DepthLimit;
    QAction* Ticked;
  };
  bool moveNowRunning = false;
  TReplacedTiming replaced{};
};

}  // namespace morvanth
