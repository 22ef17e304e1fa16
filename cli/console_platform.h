#pragma once

#include <iosfwd>
#include <string>

#include "platform/platform.h"

namespace morvanth {

// Shows the core's output on a console stream while a command runs: each analysis line as it
// arrives (so the newest comes last, the reverse of the window's pane) and message boxes as lines.
// Installs itself for its lifetime and passes the clock and the message step to the platform it
// replaced.
class TConsolePlatform : public TPlatform {
 public:
  explicit TConsolePlatform(std::ostream& out);
  ~TConsolePlatform() override;
  TConsolePlatform(const TConsolePlatform&) = delete;
  TConsolePlatform& operator=(const TConsolePlatform&) = delete;

  void ProcessMessages() override { previous_.ProcessMessages(); }
  int64_t NowMs() override { return previous_.NowMs(); }
  void ShowMessage(const std::string& text) override;
  void PaneChanged(Pane pane) override;

 private:
  std::ostream& out_;
  TPlatform& previous_;
  std::string shownAnalysis_;  // AnMemo as last printed
};

// A pane text with its "\r\n" line ends turned into console line ends.
std::string ConsoleLines(const std::string& paneText);

}  // namespace morvanth
