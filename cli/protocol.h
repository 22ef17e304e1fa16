#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/engine_options.h"
#include "cli/input.h"
#include "platform/platform.h"
#include "search/move_deadline.h"
#include "search/search.h"
#include "settings/styles.h"

namespace morvanth {

// What the search's root shows when it finds a better line: the iteration depth, the score (from
// the side to move's view), the full moves to a mate (0 when the score is no mate score), the
// nodes and milliseconds since the engine's turn began, and the line as protocol move texts.
struct TSearchReport {
  int Line = 1;  // which of the best root moves the line begins with (from 1)
  int Depth = 0;
  int SelDepth = 0;  // the deepest ply the search has reached
  int Score = 0;
  int MateMoves = 0;
  int64_t Nodes = 0;
  int64_t Ms = 0;
  std::vector<std::string> Pv;
  bool Mated = false;  // the side to move is mated already: no line, no moves to count
};

// How a protocol search is limited: by a time budget or none, by a depth, by a count of nodes,
// and whether the budget waits for the interface's word before it starts (pondering). It may
// choose only among `RootMoves` (protocol texts; none: every move), shows `Lines` best root
// moves with their lines, and with `SkipBooks` searches even where a book knows a move.
struct TTurnLimits {
  std::optional<TMoveBudget> Budget;
  int32_t DepthLimit = MaxSearchDepth;
  bool Ponder = false;
  int64_t NodeLimit = 0;
  std::vector<std::string> RootMoves;
  int32_t Lines = 1;
  bool SkipBooks = false;
};

// The platform of the engine protocols (UCI, xboard). The search stays on the program's one
// thread: its message step looks for complete input lines without waiting and hands each to
// `OnInputDuringSearch` (the end of the input as a "quit"); the principal variations the search
// shows become `OnSearchReport` calls, and message boxes `OnMessage` calls. While a search runs,
// `OnIteration` hears of each new iteration and `OnSecond` is called once a second. Installs
// itself for its lifetime.
class TProtocolPlatform : public TPlatform {
 public:
  explicit TProtocolPlatform(TInputLines& input);
  ~TProtocolPlatform() override;
  TProtocolPlatform(const TProtocolPlatform&) = delete;
  TProtocolPlatform& operator=(const TProtocolPlatform&) = delete;

  std::function<void(const std::string& line)> OnInputDuringSearch;
  std::function<void(const TSearchReport& report)> OnSearchReport;
  std::function<void(const std::string& text)> OnMessage;
  std::function<void(int depth)> OnIteration;
  std::function<void()> OnSecond;

  void ProcessMessages() override;
  int64_t NowMs() override { return previous_.NowMs(); }
  void ShowMessage(const std::string& text) override;
  void PaneChanged(Pane pane) override;

  // The engine's turn on the game as the window runs it (the books, then the search), within
  // `limits`, playing its move on the game. Returns the move as protocol text, or the empty
  // text when the position has no legal move. Should the turn play nothing although there is a
  // legal move, the first legal move is played instead (unplayed only when the game has no room
  // left), so that a legal move is always answered.
  std::string EngineTurn(const TTurnLimits& limits);
  // Searches the position without books or time limit and without playing (analysis), until the
  // search is stopped or reaches its last depth; `lines` best root moves are shown.
  void Analyse(int32_t lines);
  // The opponent's reply to `move` in the line of the latest turn, or the empty text.
  std::string ExpectedReply(const std::string& move) const;
  // Milliseconds since the latest turn began.
  int64_t TurnMs() { return NowMs() - turnStartMs_; }

 private:
  void BeginTurn(const TTurnLimits& limits);
  // A position without legal moves has no search to show: its one report says whether the side
  // to move is mated or stalemated, so that an interface does not keep the last position's line.
  void ReportPositionWithoutMoves();
  // The analysis pane's newest line is the one the root search shows for a better line.
  bool ShowsNewPrincipalVariation() const;

  TInputLines& input_;
  TPlatform& previous_;
  int64_t turnStartMs_ = 0;
  int64_t nextSecondMs_ = 0;
  int iterationShown_ = 0;
  std::vector<std::string> line_;  // the latest principal variation of the turn
  bool inputEndReported_ = false;
};

// The search's tables take their memory from the system on first use, a page fault of a large
// page at a time, which in the first moves of a session costs milliseconds a clock may not have.
// Touches them all once.
void TouchSearchTables();

// What the UCI and xboard sessions share: the platform, the commands that arrived during a search
// and wait for its end, and the end of the session.
class TProtocolSession {
 public:
  TProtocolSession(TInputLines& input, std::ostream& out) : Input(input), Out(out), Host(input) {
    Settings.BookStyle = BookStyleTick ? BookStyleTick : FindBookStyle("Normal");
    TouchSearchTables();
  }

  // Works through the commands, those that waited first, until "quit" or the end of the input.
  void Run(const std::function<void(const std::string& line)>& handle);
  // The same; before each command taken from the input (none waiting), `idle` runs first.
  void Run(const std::function<void(const std::string& line)>& handle, const std::function<void()>& idle);
  // A command that must wait until the search has ended.
  void Defer(const std::string& line) { pending_.push_back(line); }
  // Whether commands wait, read while a search ran: a search started now would not see them.
  bool HasDeferred() const { return !pending_.empty(); }

  TInputLines& Input;
  std::ostream& Out;
  TProtocolPlatform Host;
  bool Quit = false;
  TEngineSettings Settings;
  std::vector<TEngineOption> Options = EngineOptions(Settings);

 private:
  bool NextLine(std::string& line);

  std::deque<std::string> pending_;
};

// Plays a move given as protocol text ("e2e4", "e7e8q") on the game; false when it names no legal
// move of the position (nothing is played then). A game that has filled its stacks is first set
// up again from an earlier ply (see MakeRoomOnTheGameStacks), so a game of any length goes on.
bool PlayProtocolMove(const std::string& text);

// When the game has reached the highest ply the stacks allow, sets it up again from the position
// of an earlier ply and plays the plies since then again: as many as the fifty-move rule counts,
// so that the position, its move counters and every repetition the rules know stay the same.
// Call it before measuring a turn from Ply.
// Moves before that ply can then no longer be taken back.
void MakeRoomOnTheGameStacks();

// The transposition table's size in megabytes as the protocols offer it; the default is the
// table's size at start (2^21 slots of 12 bytes).
constexpr int32_t HashMinMegabytes = 1;
constexpr int32_t HashMaxMegabytes = 65536;
constexpr int32_t HashDefaultMegabytes = 24;

// Sizes the transposition table to `megabytes` (UCI "Hash", xboard "memory"), kept within the
// range above; the empty text, or why the old table stays.
[[nodiscard]] std::string SetHashMegabytes(const std::string& megabytes);

// Writes one line and flushes it: the interface waits for whole lines.
void SendLine(std::ostream& out, const std::string& line);

// The words of a command line.
std::vector<std::string> Words(const std::string& line);

}  // namespace morvanth
