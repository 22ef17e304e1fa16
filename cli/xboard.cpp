// The xboard protocol (CECP, protover 2): the engine plays the side it is given ("new" makes it
// Black, "go" the side to move, "force" neither), answers the opponent's "usermove" with "move",
// and announces mate, stalemate and the fifty-move rule after its own move. "level", "st", "sd"
// and "time" give each move a budget in milliseconds; "?" ends the search at once. With "hard"
// the engine ponders on the reply it expects; "analyze" searches the position shown until "exit".
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "cli/protocol.h"
#include "cli/protocols.h"
#include "game/commands.h"
#include "game/gameend.h"
#include "game/gameflow.h"
#include "game/hint.h"
#include "game/search_line.h"
#include "game/timecontrol.h"
#include "platform/textnumbers.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/move_deadline.h"
#include "search/stat.h"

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

bool IsOneOf(const std::string& command, std::initializer_list<const char*> commands) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Commands that make the engine's move of a running search unwanted: it is neither sent nor kept.
bool CancelsSearch(const std::string& command) {
  return IsOneOf(command, {"new", "force", "result", "setboard", "undo", "remove", "edit", "quit", "analyze"});
}

// Commands that change the position an analysis looks at, or end it.
bool EndsAnalysis(const std::string& command) {
  return CancelsSearch(command) || IsOneOf(command, {"usermove", "exit"}) || LooksLikeMove(command);
}

// Commands without any effect here.
bool Ignored(const std::string& command) {
  return IsOneOf(command, {"xboard", "accepted", "rejected", "random", "computer", "name", "rating", "draw", "bk",
                           "white", "black", "variant"});
}

// The time of each move while the interface has given no clock, no fixed time and no depth: well
// within the half minute after which interfaces take a silent engine for a hung one.
constexpr int64_t NoClockMoveMs = 5000;
// What the search says when the resignation rule fires.
constexpr const char* ResignationMessage = "I resign";

class TXboardSession {
 public:
  TXboardSession(TInputLines& input, std::ostream& out) : session_(input, out), out_(out) {
    session_.Host.OnInputDuringSearch = [this](const std::string& line) { DuringSearch(line); };
    session_.Host.OnSearchReport = [this](const TSearchReport& report) { Thinking(report); };
    session_.Host.OnMessage = [this](const std::string& text) {
      if (text == ResignationMessage) resigning_ = true;
      else SendLine(out_, "# " + text);
    };
  }

  void Run() {
    session_.Run([this](const std::string& line) { Handle(line); }, [this] { AnalyseWhenNew(); });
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
    else if (command == "hard") ponder_ = true;
    else if (command == "easy") ponder_ = false;
    else if (command == "memory") Report(SetHashMegabytes(argument));
    else if (command == "option") SetOption(line);
    else if (command == "analyze") StartAnalysis();
    else if (command == "hint") Hint();
    else if (command == "exit") analyzing_ = false;
    else if (command == "?" || command == ".") return;  // no search is running
    else if (LooksLikeMove(command)) OpponentMove(command);
    else if (!Ignored(command)) SendLine(out_, "Error (unknown command): " + command);
  }

  // While the engine thinks: "?" ends the search, commands that cancel the move end it and wait,
  // the clock and the thinking switch apply at once, all else waits until the move was sent.
  // While it ponders, the opponent's move ends the ponder (see OpponentMoveWhilePondering) and
  // "ping" is answered; while it analyses, "." shows its progress and every command that changes
  // the position ends the search and waits.
  void DuringSearch(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    const bool waitingForOpponent = pondering_ || analyzing_;
    if (pondering_ && (command == "usermove" || LooksLikeMove(command))) {
      OpponentMoveWhilePondering(line, command == "usermove" ? (words.size() > 1 ? words[1] : "") : command);
    } else if (command == "?") {
      if (!waitingForOpponent) StopProtocolSearch();
    } else if (analyzing_ && command == ".") {
      AnalysisStatus();
    } else if (CancelsSearch(command) || (analyzing_ && EndsAnalysis(command)) || (pondering_ && command == "easy")) {
      cancelled_ = true;
      StopProtocolSearch();
      session_.Defer(line);
    } else if (IsOneOf(command, {"post", "nopost", "time", "otim", "hard", "easy"}) || Ignored(command) ||
               (waitingForOpponent && command == "ping")) {
      Handle(line);
    } else {
      session_.Defer(line);
    }
  }

  void SendFeatures() {
    SendLine(out_, std::string("feature myname=\"") + EngineName +
                       "\" setboard=1 usermove=1 ping=1 time=1 colors=0 sigint=0 sigterm=0 playother=0 draw=0 "
                       "analyze=1 memory=1 reuse=1");
    for (const TEngineOption& o : session_.Options)
      if (o.Protocols & OfferedByXboard) SendLine(out_, XboardOptionLine(o));
    SendLine(out_, "feature done=1");
  }

  void NewGame() {
    ExecuteCommand("new");
    RestartBooks();
    positionError_.clear();
    engineSide_ = analyzing_ ? NoSide : Black;
    depthLimit_ = 0;
  }

  // "option NAME=VALUE", or "option NAME" for a button.
  void SetOption(const std::string& line) {
    const std::string setting = line.substr(std::min(line.size(), line.find("option") + 7));
    const size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    const TEngineOption* option = FindEngineOption(session_.Options, name);
    if (!option || !(option->Protocols & OfferedByXboard)) return SendLine(out_, "Error (unknown option): " + name);
    Report(option->Set(equals == std::string::npos ? "" : setting.substr(equals + 1)));
  }

  // The move the engine would play here; no answer without one.
  void Hint() {
    const TMove hint = HintMove();
    if (!hint.IsEmpty()) SendLine(out_, "Hint: " + ProtocolMoveText(hint));
  }

  void Report(const std::string& error) {
    if (!error.empty()) SendLine(out_, "# " + error);
  }

  // A refused position stays refused, with neither moves nor searches, until "new" or a good
  // "setboard": the interface's board is not the engine's.
  void SetBoard(const std::string& fen) {
    const std::string error = SetPositionFromFen(fen);
    positionError_ = error.empty() ? "" : "Illegal position: " + error;
    if (!error.empty()) SendLine(out_, "tellusererror " + positionError_);
  }

  void OpponentMove(const std::string& move) {
    if (!positionError_.empty()) return SendLine(out_, "Illegal move (" + positionError_ + "): " + move);
    if (!PlayProtocolMove(move)) return SendLine(out_, "Illegal move: " + move);
    if (engineSide_ == Position.SideToMove) Think();
  }

  void EngineTakesSideToMove() {
    if (!positionError_.empty()) return SendLine(out_, "tellusererror " + positionError_);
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
    fixedMs_ = 0;
  }

  void SetFixedTime(const std::string& seconds) {
    const int64_t ms = SecondsTextToMs(seconds);
    if (ms > 0) fixedMs_ = ms;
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

  // The limits of the engine's next move: a fixed time per move ("st"), else the clock of "level"
  // and "time", else a few seconds a move; a depth given by "sd" limits either, or alone makes a
  // fixed depth.
  TTurnLimits Limits() const {
    TTurnLimits limits;
    limits.DepthLimit = depthLimit_ > 0 ? depthLimit_ : TimedDepthLimit;
    limits.Lines = session_.Settings.Lines;
    const int64_t overhead = session_.Settings.MoveOverheadMs;
    if (fixedMs_ > 0) {
      limits.Budget = BudgetForMoveTime(fixedMs_, overhead);
    } else if (timeLeftMs_ >= 0) {
      // The engine's moves made so far in this period decide how many are left.
      const int32_t movesToGo = periodMoves_ > 0 ? periodMoves_ - (Ply / 2) % periodMoves_ : 0;
      limits.Budget = BudgetForClock({timeLeftMs_, incrementMs_, movesToGo}, overhead);
    } else if (depthLimit_ <= 0) {
      limits.Budget = BudgetForMoveTime(NoClockMoveMs, overhead);
    }
    return limits;
  }

  // The engine's move, then, with "hard", its ponder on the reply it expects; as long as the
  // opponent plays that reply, the engine's next move comes from the ponder.
  void Think() {
    if (!PlayEngineTurn(Limits())) return;
    while (ponder_ && Ponder()) {
    }
  }

  // The engine's turn, its move sent; false when there is none or the game is over.
  bool PlayEngineTurn(const TTurnLimits& limits) {
    cancelled_ = false;
    // Room first: setting the game up again moves its ply, which the turn is measured from.
    MakeRoomOnTheGameStacks();
    const int before = Ply;
    const std::string move = session_.Host.EngineTurn(limits);
    return SendEngineMove(move, before);
  }

  // Sends the move of the turn that began at ply `before`, unless a command cancelled it (then it
  // is taken back), and announces a game end; false when there is no move or the game is over.
  bool SendEngineMove(const std::string& move, int before) {
    if (cancelled_) {
      if (Ply > before) TakeBack();
      return false;
    }
    // The resignation rule fired during the search: the engine resigns instead of moving.
    if (resigning_) {
      resigning_ = false;
      if (Ply > before) TakeBack();
      engineSide_ = NoSide;
      SendLine(out_, "resign");
      return false;
    }
    if (move.empty()) {
      AnnounceGameEnd();
      return false;
    }
    SendLine(out_, "move " + move);
    lastMove_ = move;
    return !AnnounceGameEnd();
  }

  // Plays the expected reply and searches the position after it, untimed, until the opponent
  // moves. True when the opponent played that reply and the engine's answer has been sent.
  bool Ponder() {
    // Commands that came while the engine thought (a "?", a "result", the opponent's move) come
    // first: an untimed ponder reads only new input and would wait for them without end.
    if (session_.HasDeferred()) return false;
    const std::string reply = session_.Host.ExpectedReply(lastMove_);
    if (reply.empty() || !PlayProtocolMove(reply)) return false;
    ponderReply_ = reply;
    pondering_ = true;
    ponderHit_ = false;
    cancelled_ = false;
    TTurnLimits limits = Limits();
    limits.Ponder = true;
    // Room first: setting the game up again moves its ply, which the turn is measured from.
    MakeRoomOnTheGameStacks();
    const int before = Ply;
    const std::string move = session_.Host.EngineTurn(limits);
    // A ponder that ended by itself waits for the opponent's move.
    std::string line;
    while (pondering_ && !cancelled_ && session_.Input.ReadLine(line)) DuringSearch(line);
    if (pondering_ && !cancelled_) session_.Quit = true;  // the input ended
    pondering_ = false;
    if (ponderHit_) return SendEngineMove(move, before);
    // The ponder is of no use: the game goes back to the engine's move, and the commands that
    // ended the ponder (a fresh search for another move among them) follow at once.
    if (Ply > before) TakeBack();
    TakeBack();
    return false;
  }

  // The opponent's move while the engine ponders: the expected one puts the ponder on the
  // engine's clock, any other ends it and is played once the game is back where it was.
  void OpponentMoveWhilePondering(const std::string& line, const std::string& move) {
    if (move == ponderReply_ && !cancelled_) {
      ponderHit_ = true;
      pondering_ = false;
      if (const TTurnLimits limits = Limits(); limits.Budget) StartBudget(*limits.Budget, session_.Host.NowMs());
      return;
    }
    cancelled_ = true;
    StopProtocolSearch();
    session_.Defer(line);
  }

  void StartAnalysis() {
    analyzing_ = true;
    engineSide_ = NoSide;
    analysedKey_.reset();
  }

  // Analyses the position when analysis mode is on and this position has not been analysed yet.
  void AnalyseWhenNew() {
    if (!analyzing_ || analysedKey_ == std::pair(Ply, HashKey())) return;
    analysedKey_ = std::pair(Ply, HashKey());
    cancelled_ = false;
    session_.Host.Analyse(session_.Settings.Lines);
  }

  // The answer to ".": time in centiseconds, nodes, depth, root moves left and in all, the move.
  void AnalysisStatus() {
    const TSearch& s = *Searcher;
    SendLine(out_, "stat01: " + std::to_string(session_.Host.TurnMs() / 10) + " " + std::to_string(Stat->Nodes) + " " +
                       std::to_string(s.Depth) + " " + std::to_string(s.RootMoveCount - s.RootMoveNumber) + " " +
                       std::to_string(s.RootMoveCount) + " " + ProtocolMoveText(s.RootMoveNow));
  }

  // The result of a game that the engine's move (or a position without legal moves) has ended;
  // true when there is one.
  bool AnnounceGameEnd() {
    const std::vector<TGameEnd> ends = GameEndsHolding();
    auto holds = [&](TGameEnd end) { return std::find(ends.begin(), ends.end(), end) != ends.end(); };
    if (holds(TGameEnd::Checkmate))
      SendLine(out_, Position.SideToMove == White ? "0-1 {Black mates}" : "1-0 {White mates}");
    else if (holds(TGameEnd::Stalemate)) SendLine(out_, "1/2-1/2 {Stalemate}");
    else if (Position.HalfmoveClock >= FiftyMovePlies) SendLine(out_, "1/2-1/2 {50 move rule}");
    else return false;
    return true;
  }

  void Thinking(const TSearchReport& r) {
    if (!post_) return;
    int score = r.Score;
    if (r.MateMoves > 0) score = XboardMateScore + r.MateMoves;
    if (r.MateMoves < 0) score = -XboardMateScore + r.MateMoves;
    if (r.Mated) score = -XboardMateScore;
    std::string line = std::to_string(r.Depth) + " " + std::to_string(score) + " " + std::to_string(r.Ms / 10) + " " +
                       std::to_string(r.Nodes);
    // While pondering, the line starts with the opponent's move it expects, from the position the
    // interface shows.
    if (pondering_) line += " " + ponderReply_;
    for (const std::string& m : r.Pv) line += " " + m;
    SendLine(out_, line);
  }

  TProtocolSession session_;
  std::ostream& out_;
  bool cancelled_ = false;
  bool resigning_ = false;
  std::string positionError_;  // why the latest "setboard" was refused, or empty
  bool post_ = false;
  bool ponder_ = false;
  bool pondering_ = false;
  bool ponderHit_ = false;
  std::string ponderReply_;
  std::string lastMove_;
  bool analyzing_ = false;
  std::optional<std::pair<int, uint32_t>> analysedKey_;  // Ply and key of the position analysed
  int engineSide_ = Black;
  int32_t periodMoves_ = 0;
  int64_t incrementMs_ = 0;
  int64_t timeLeftMs_ = -1;  // until "level" or "time": no clock
  int64_t fixedMs_ = 0;
  int32_t depthLimit_ = 0;
};

}  // namespace

void RunXboard(TInputLines& input, std::ostream& out) { TXboardSession(input, out).Run(); }

}  // namespace morvanth
