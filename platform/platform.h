#pragma once

#include <cstdint>
#include <string>

namespace morvanth {

// What the engine core needs from whoever hosts it: the window, the console program or a test.
// The core never talks to a window system directly; it calls these operations on the one
// installed platform (see SetPlatform). Every operation has a quiet default, so a host overrides
// only what it shows.
class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // Lets the host handle pending input (window messages, console lines) during a long search.
  virtual void ProcessMessages() {}
  // The clock, in milliseconds from an arbitrary but fixed origin.
  virtual int64_t NowMs();
  // A modal message box with one text.
  virtual void ShowMessage(const std::string& text) { (void)text; }
  // A pane's text changed in the core; the host repaints it.
  enum class Pane { Game, Info, Analysis, Tree };
  virtual void PaneChanged(Pane pane) { (void)pane; }
  // The position changed; the host redraws its board.
  // Also the full redraw after a settings file was read: the host applies the display settings.
  virtual void RefreshBoard() {}
  // The clocks changed; the host redraws its clock labels.
  virtual void RefreshClocks() {}
  // Asks the user which piece a pawn becomes: Knight, Bishop, Rook or Queen, or 0 for no choice.
  virtual int ChoosePromotion() { return 5; }
};

// The installed platform; never null (a quiet default is installed at start).
TPlatform& Platform();
// Installs `platform` (not owned); null restores the quiet default.
void SetPlatform(TPlatform* platform);

}  // namespace morvanth
