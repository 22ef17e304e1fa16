#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/input.h"
#include "platform/platform.h"

namespace morvanth {

// What the search's root shows when it finds a better line: the iteration depth, the score (from
// the side to move's view), the full moves to a mate (0 when the score is no mate score), the
// nodes and milliseconds since the engine's turn began, and the line as protocol move texts.
struct TSearchReport {
  int Depth = 0;
  int Score = 0;
  int MateMoves = 0;
  int64_t Nodes = 0;
  int64_t Ms = 0;
  std::vector<std::string> Pv;
};

// The platform of the engine protocols (UCI, xboard). The search stays on the program's one
// thread: its message step looks for complete input lines without waiting and hands each to
// `OnInputDuringSearch`; the principal variations the search shows become `OnSearchReport` calls,
// and message boxes `OnMessage` calls. Installs itself for its lifetime.
class TProtocolPlatform : public TPlatform {
 public:
  explicit TProtocolPlatform(TInputLines& input);
  ~TProtocolPlatform() override;
  TProtocolPlatform(const TProtocolPlatform&) = delete;
  TProtocolPlatform& operator=(const TProtocolPlatform&) = delete;

  std::function<void(const std::string& line)> OnInputDuringSearch;
  std::function<void(const TSearchReport& report)> OnSearchReport;
  std::function<void(const std::string& text)> OnMessage;

  void ProcessMessages() override;
  int64_t NowMs() override { return previous_.NowMs(); }
  void ShowMessage(const std::string& text) override;
  void PaneChanged(Pane pane) override;

  // The engine's turn on the game, exactly as the window runs it (the books, then the search on
  // TimeControl), playing its move on the game. Returns the move as protocol text, or the empty
  // text when the position has no legal move. Should the game have no room left for the move, the
  // first legal move is returned unplayed, so that a legal move is always answered.
  std::string EngineTurn();

 private:
  // The analysis pane's newest line is the one the root search shows for a better line.
  bool ShowsNewPrincipalVariation() const;

  TInputLines& input_;
  TPlatform& previous_;
  int64_t turnStartMs_ = 0;
};

// What the UCI and xboard sessions share: the platform, the commands that arrived during a search
// and wait for its end, and the end of the session.
class TProtocolSession {
 public:
  TProtocolSession(TInputLines& input, std::ostream& out) : Input(input), Out(out), Host(input) {}

  // Works through the commands, those that waited first, until "quit" or the end of the input.
  void Run(const std::function<void(const std::string& line)>& handle);
  // A command that must wait until the search has ended.
  void Defer(const std::string& line) { pending_.push_back(line); }

  TInputLines& Input;
  std::ostream& Out;
  TProtocolPlatform Host;
  bool Quit = false;

 private:
  bool NextLine(std::string& line);

  std::deque<std::string> pending_;
};

// Plays a move given as protocol text ("e2e4", "e7e8q") on the game; false when it names no legal
// move of the position (nothing is played then).
bool PlayProtocolMove(const std::string& text);

// Writes one line and flushes it: the interface waits for whole lines.
void SendLine(std::ostream& out, const std::string& line);

// The words of a command line.
std::vector<std::string> Words(const std::string& line);

}  // namespace morvanth
