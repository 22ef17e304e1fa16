/*
 * Stands in for the current platform while it lives, turning pane changes and messages into stream
 * output.
 */
#include "cli/console_platform.h"

#include <ostream>

#include "platform/panes.h"

namespace morvanth {

// previous_ must be taken before SetPlatform replaces it; starting from AnMemo keeps analysis
// already there from being printed again.
TConsolePlatform::TConsolePlatform(std::ostream& out) : out_(out), previous_(Platform()), shownAnalysis_(AnMemo) {
  SetPlatform(this);
}

TConsolePlatform::~TConsolePlatform() { SetPlatform(&previous_); }

void TConsolePlatform::ShowMessage(const std::string& text) { out_ << text << '\n'; }

void TConsolePlatform::PaneChanged(Pane pane) {
  if (pane != Pane::Analysis) return;
  const std::string& text = AnMemo;
  // New lines arrive on top: going from "b" to "a\r\nb" prints just the "a" line. Text that does
  // not end with the old text is printed whole.
  const bool grewAtTop = text.size() >= shownAnalysis_.size() &&
                         text.compare(text.size() - shownAnalysis_.size(), std::string::npos, shownAnalysis_) == 0;
  out_ << ConsoleLines(grewAtTop ? text.substr(0, text.size() - shownAnalysis_.size()) : text);
  out_.flush();
  shownAnalysis_ = text;
}

std::string ConsoleLines(const std::string& paneText) {
  std::string lines;
  for (size_t i = 0; i < paneText.size(); ++i) {
    if (paneText[i] == '\r' && i + 1 < paneText.size() && paneText[i + 1] == '\n') continue;
    lines += paneText[i];
  }
  return lines;
}

}  // namespace morvanth
