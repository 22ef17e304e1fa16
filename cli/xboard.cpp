// The xboard protocol (CECP, protover 2): the engine plays the side it is given ("new" makes it
// Black, "go" the side to move, "force" neither), answers the opponent's "usermove" with "move",
// and announces mate, stalemate and the fifty-move rule after its own move. "level", "st", "sd"
// and "time" map onto the program's own time control; "?" ends the search as closing the window
// does.
#include <algorithm>
#include <ostream>
#include <string>

#include "cli/protocol.h"
#include "cli/protocols.h"
#include "game/commands.h"
#include "game/engine_clock.h"
#include "game/gameend.h"
#include "game/gameflow.h"
#include "game/textnumbers.h"
#include "game/timecontrol.h"
#include "position/fen.h"
#include "position/position.h"

namespace morvanth {

namespace {

constexpr int NoSide = -1;
constexpr int XboardMateScore = 100000;
constexpr int FiftyMovePlies = 100;

// A number of seconds as xboard writes it ("5", "0.1") in milliseconds; -1 when it is none.
int64_t SecondsTextToMs(const std::string& text) {
  const size_t point = text.find('.');
  int32_t whole = 0, fraction = 0;
  if (!TextToInt(text.substr(0, point), whole) || whole < 0) return -1;
  if (point == std::string::npos) return int64_t{whole} * 1000;
  std::string digits = (text.substr(point + 1) + "000").substr(0, 3);
  if (!TextToInt(digits, fraction) || fraction < 0) return -1;
  return int64_t{whole} * 1000 + fraction;
}

// "level" base time: minutes ("5") or minutes and seconds ("0:30"), in milliseconds; -1 if bad.
int64_t BaseTimeToMs(const std::string& text) {
  const size_t colon = text.find(':');
  int32_t minutes;
  if (!TextToInt(text.substr(0, colon), minutes) || minutes < 0) return -1;
  if (colon == std::string::npos) return int64_t{minutes} * 60000;
  const int64_t seconds = SecondsTextToMs(text.substr(colon + 1));
  return seconds < 0 ? -1 : int64_t{minutes} * 60000 + seconds;
}

// A move text as the opponent's move may come without "usermove": "e2e4", "e7e8q".
bool LooksLikeMove(const std::string& word) {
  auto square = [&](size_t i) { return word[i] >= 'a' && word[i] <= 'h' && word[i + 1] >= '1' && word[i + 1] <= '8'; };
  return (word.size() == 4 || word.size() == 5) && square(0) && square(2);
}

// Commands that make the engine's move of a running search unwanted: it is neither sent nor kept.
bool CancelsSearch(const std::string& command) {
  static const char* const commands[] = {"new", "force", "result", "setboard", "undo", "remove", "edit", "quit"};
  return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
}

// Commands without any effect here.
bool Ignored(const std::string& command) {
  static const char* const commands[] = {"xboard", "accepted", "rejected", "random", "hard", "easy", "computer",
                                         "name", "rating", "draw", "hint", "bk", ".", "white", "black", "variant"};
  return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
}

class TXboardSession {
 public:
  TXboardSession(TInputLines& input, std::ostream& out) : session_(input, out), out_(out) {
    session_.Host.OnInputDuringSearch = [this](const std::string& line) { DuringSearch(line); };
    session_.Host.OnSearchReport = [this](const TSearchReport& report) { Thinking(report); };
    session_.Host.OnMessage = [this](const std::string& text) { SendLine(out_, "# " + text); };
  }

  void Run() {
    session_.Run([this](const std::string& line) { Handle(line); });
  }

 private:
  void Handle(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    const std::string argument = words.size() > 1 ? words[1] : "";
    if (command == "protover") SendFeatures();
    else if (command == "new") NewGame();
    else if (command == "force" || command == "result") engineSide_ = NoSide;
    else if (command == "go") EngineTakesSideToMove();
    else if (command == "usermove") OpponentMove(argument);
    else if (command == "setboard") SetBoard(line.substr(line.find("setboard") + 8));
    else if (command == "undo") TakeBack();
    else if (command == "remove") TakeBack(), TakeBack();
    else if (command == "level") SetLevel(words);
    else if (command == "st") SetFixedTime(argument);
    else if (command == "sd") SetDepth(argument);
    else if (command == "time") SetClock(argument, timeLeftMs_);
    else if (command == "otim") return;
    else if (command == "post") post_ = true;
    else if (command == "nopost") post_ = false;
    else if (command == "ping") SendLine(out_, "pong " + argument);
    else if (command == "quit") session_.Quit = true;
    else if (command == "?") return;  // no search is running
    else if (LooksLikeMove(command)) OpponentMove(command);
    else if (!Ignored(command)) SendLine(out_, "Error (unknown command): " + command);
  }

  // While the engine thinks: "?" ends the search, commands that cancel the move end it and wait,
  // the clock and the thinking switch apply at once, all else waits until the move was sent.
  void DuringSearch(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    if (command == "?") {
      EndSearchSoon();
    } else if (CancelsSearch(command)) {
      cancelled_ = true;
      EndSearchSoon();
      session_.Defer(line);
    } else if (command == "post" || command == "nopost" || command == "time" || command == "otim" || Ignored(command)) {
      Handle(line);
    } else {
      session_.Defer(line);
    }
  }

  void SendFeatures() {
    SendLine(out_, std::string("feature myname=\"") + EngineName +
                       "\" setboard=1 usermove=1 ping=1 time=1 colors=0 sigint=0 sigterm=0 playother=0 draw=0 "
                       "analyze=0 reuse=1 done=1");
  }

  void NewGame() {
    ExecuteCommand("new");
    engineSide_ = Black;
    depthLimit_ = 0;
  }

  void SetBoard(const std::string& fen) {
    const std::string error = SetPositionFromFen(fen);
    if (!error.empty()) SendLine(out_, "tellusererror Illegal position: " + error);
  }

  void OpponentMove(const std::string& move) {
    if (!PlayProtocolMove(move)) return SendLine(out_, "Illegal move: " + move);
    if (engineSide_ == Position.SideToMove) Think();
  }

  void EngineTakesSideToMove() {
    engineSide_ = Position.SideToMove;
    Think();
  }

  // "level MPS BASE INC": MPS moves per BASE (0: the whole game), INC seconds per move.
  void SetLevel(const std::vector<std::string>& words) {
    int32_t moves;
    if (words.size() < 4 || !TextToInt(words[1], moves) || moves < 0) return;
    const int64_t base = BaseTimeToMs(words[2]), increment = SecondsTextToMs(words[3]);
    if (base < 0 || increment < 0) return;
    periodMoves_ = moves;
    incrementMs_ = increment;
    timeLeftMs_ = base;
    fixedSeconds_ = 0;
  }

  void SetFixedTime(const std::string& seconds) {
    int32_t n;
    if (TextToInt(seconds, n) && n > 0) fixedSeconds_ = n;
  }

  void SetDepth(const std::string& depth) {
    int32_t n;
    if (TextToInt(depth, n) && n > 0) depthLimit_ = n;
  }

  // "time N": the engine's clock in centiseconds.
  static void SetClock(const std::string& centiseconds, int64_t& ms) {
    int32_t n;
    if (TextToInt(centiseconds, n)) ms = std::max<int64_t>(int64_t{n} * 10, 0);
  }

  // The time control of the engine's next move: a fixed time per move ("st"), else the clock of
  // "level" and "time"; a depth given by "sd" limits either, or alone makes a fixed depth.
  void SetTimeControl() {
    if (fixedSeconds_ > 0) {
      StCommand("st " + std::to_string(fixedSeconds_));
    } else if (timeLeftMs_ >= 0) {
      // The engine's moves made so far in this period decide how many are left.
      const int32_t movesToGo = periodMoves_ > 0 ? periodMoves_ - (Ply / 2) % periodMoves_ : 0;
      SetGameClock({timeLeftMs_, incrementMs_, movesToGo});
    } else if (depthLimit_ > 0) {
      SdCommand("sd " + std::to_string(depthLimit_));
    }
    if (depthLimit_ > 0) TimeControl.DepthLimit = depthLimit_;
  }

  void Think() {
    SetTimeControl();
    cancelled_ = false;
    const int before = Ply;
    const std::string move = session_.Host.EngineTurn();
    if (cancelled_) {
      if (Ply > before) TakeBack();
      return;
    }
    if (move.empty()) return AnnounceGameEnd();
    SendLine(out_, "move " + move);
    AnnounceGameEnd();
  }

  // The result of a game that the engine's move (or a position without legal moves) has ended.
  void AnnounceGameEnd() {
    const std::vector<TGameEnd> ends = GameEndsHolding();
    auto holds = [&](TGameEnd end) { return std::find(ends.begin(), ends.end(), end) != ends.end(); };
    if (holds(TGameEnd::Checkmate))
      SendLine(out_, Position.SideToMove == White ? "0-1 {Black mates}" : "1-0 {White mates}");
    else if (holds(TGameEnd::Stalemate))
      SendLine(out_, "1/2-1/2 {Stalemate}");
    else if (Position.HalfmoveClock >= FiftyMovePlies)
      SendLine(out_, "1/2-1/2 {50 move rule}");
  }

  void Thinking(const TSearchReport& r) {
    if (!post_) return;
    int score = r.Score;
    if (r.MateMoves > 0) score = XboardMateScore + r.MateMoves;
    if (r.MateMoves < 0) score = -XboardMateScore + r.MateMoves;
    std::string line = std::to_string(r.Depth) + " " + std::to_string(score) + " " + std::to_string(r.Ms / 10) + " " +
                       std::to_string(r.Nodes);
    for (const std::string& m : r.Pv) line += " " + m;
    SendLine(out_, line);
  }

  TProtocolSession session_;
  std::ostream& out_;
  bool cancelled_ = false;
  bool post_ = false;
  int engineSide_ = Black;
  int32_t periodMoves_ = 0;
  int64_t incrementMs_ = 0;
  int64_t timeLeftMs_ = -1;  // until "level" or "time": no clock
  int32_t fixedSeconds_ = 0;
  int32_t depthLimit_ = 0;
};

}  // namespace

void RunXboard(TInputLines& input, std::ostream& out) { TXboardSession(input, out).Run(); }

}  // namespace morvanth
