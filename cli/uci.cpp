// The Universal Chess Interface: "uci", "isready", "ucinewgame", "setoption", "position", "go",
// "stop", "ponderhit", "quit". "go" runs the engine's turn as the window runs it, timed in
// milliseconds from its clock parameters; "stop" ends the search at once.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "book/book_styles.h"
#include "cli/protocol.h"
#include "cli/protocols.h"
#include "eval/weights.h"
#include "game/commands.h"
#include "game/gameflow.h"
#include "game/timecontrol.h"
#include "platform/textnumbers.h"
#include "position/fen.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/move_deadline.h"
#include "search/search.h"
#include "search/stat.h"
#include "search/transtable.h"
#include "settings/styles.h"

namespace morvanth {

namespace {

// The words of "go" that start a parameter; "searchmoves" takes the moves up to the next one.
bool IsGoParameter(const std::string& word) {
  static const char* const parameters[] = {"searchmoves", "ponder", "wtime", "btime", "winc",     "binc",
                                           "movestogo",   "depth",  "nodes", "mate",  "movetime", "infinite"};
  return std::find(std::begin(parameters), std::end(parameters), word) != std::end(parameters);
}

// The value of a "go" parameter, or `fallback` when it is absent or no number. Clocks of 2^31
// milliseconds and more are read whole.
int64_t GoValue(const std::vector<std::string>& words, const std::string& name, int64_t fallback) {
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    int64_t value;
    const std::string& text = words[i + 1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (words[i] == name && error == std::errc() && end == text.data() + text.size()) return value;
  }
  return fallback;
}

bool HasWord(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The moves after "searchmoves".
std::vector<std::string> SearchMoves(const std::vector<std::string>& words) {
  auto m = std::find(words.begin(), words.end(), "searchmoves");
  if (m == words.end()) return {};
  std::vector<std::string> moves;
  for (++m; m != words.end() && !IsGoParameter(*m); ++m) moves.push_back(*m);
  return moves;
}

class TUciSession {
 public:
  TUciSession(TInputLines& input, std::ostream& out) : session_(input, out), out_(out) {
    session_.Host.OnInputDuringSearch = [this](const std::string& line) { DuringSearch(line); };
    session_.Host.OnSearchReport = [this](const TSearchReport& report) { Info(report); };
    session_.Host.OnMessage = [this](const std::string& text) { SendLine(out_, "info string " + text); };
    session_.Host.OnIteration = [this](int depth) { SendLine(out_, "info depth " + std::to_string(depth)); };
    session_.Host.OnSecond = [this] { SendLine(out_, Progress() + CurrentMove()); };
  }

  void Run() {
    Identify();
    session_.Run([this](const std::string& line) { Handle(line); });
  }

 private:
  void Handle(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    if (command == "uci") Identify();
    else if (command == "isready") SendLine(out_, "readyok");
    else if (command == "ucinewgame") NewGame();
    else if (command == "setoption") SetOption(line);
    else if (command == "position") SetPosition(words);
    else if (command == "go") Go(words);
    else if (command == "quit") session_.Quit = true;
    // "stop" and "ponderhit" without a search, "debug", "register" and unknown commands: nothing.
  }

  // While the engine thinks: answers "isready", ends the search on "stop" and "quit", starts the
  // clock on "ponderhit"; every other command waits until the move has been sent.
  void DuringSearch(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    if (words[0] == "isready") {
      SendLine(out_, "readyok");
    } else if (words[0] == "stop" || words[0] == "quit") {
      stopped_ = true;
      session_.Quit = session_.Quit || words[0] == "quit";
      StopProtocolSearch();
    } else if (words[0] == "ponderhit") {
      PonderHit();
    } else {
      session_.Defer(line);
    }
  }

  // The opponent played the move pondered on: from now the move is on the engine's clock.
  void PonderHit() {
    if (!pondering_) return;
    pondering_ = false;
    if (ponderBudget_) StartBudget(*ponderBudget_, session_.Host.NowMs());
  }

  void NewGame() {
    ExecuteCommand("new");
    RestartBooks();
    positionError_.clear();
  }

  void Identify() {
    SendLine(out_, std::string("id name ") + EngineName);
    SendLine(out_, "id author the Morvanth team");
    for (const TEngineOption& o : session_.Options)
      if (o.Protocols & OfferedByUci) SendLine(out_, UciOptionLine(o));
    SendLine(out_, "uciok");
  }

  // "setoption name NAME [value VALUE]"; names and values may hold blanks.
  void SetOption(const std::string& line) {
    const size_t nameAt = line.find(" name ");
    if (nameAt == std::string::npos) return;
    const size_t valueAt = line.find(" value ", nameAt);
    const std::string name =
        line.substr(nameAt + 6, valueAt == std::string::npos ? std::string::npos : valueAt - nameAt - 6);
    const std::string value = valueAt == std::string::npos ? "" : line.substr(valueAt + 7);
    const TEngineOption* option = FindEngineOption(session_.Options, name);
    if (option && (option->Protocols & OfferedByUci)) Report(option->Set(value));
  }

  void Report(const std::string& error) {
    if (!error.empty()) SendLine(out_, "info string " + error);
  }

  // "position startpos|fen FEN [moves M1 M2 ...]": the game from that position with those moves.
  // What is wrong with a bad one is said at once and again at each "go", which then answers the
  // null move until a good position comes: any other answer would be for another position.
  void SetPosition(const std::vector<std::string>& words) {
    positionError_ = PositionError(words);
    Report(positionError_);
  }

  std::string PositionError(const std::vector<std::string>& words) {
    auto moves = std::find(words.begin(), words.end(), "moves");
    if (words.size() > 1 && words[1] == "fen") {
      std::string fen;
      for (auto w = words.begin() + 2; w != moves; ++w) fen += (fen.empty() ? "" : " ") + *w;
      if (const std::string error = SetPositionFromFen(fen); !error.empty()) return "bad fen: " + error;
    } else if (words.size() > 1 && words[1] == "startpos") {
      SetStartPosition();
    } else {
      return "bad position command: startpos or fen expected";
    }
    if (moves == words.end()) return "";
    for (auto m = moves + 1; m != words.end(); ++m) {
      if (!PlayProtocolMove(*m)) return "illegal move " + *m;
    }
    return "";
  }

  // The limits of "go": "infinite" (or no limit at all) none, "depth" a depth, "nodes" a count of
  // nodes, "mate" the depth of a mate in that many moves, "movetime" a fixed time per move, the
  // clocks a budget from the side to move's time; "ponder" holds the budget back until
  // "ponderhit", "searchmoves" chooses among the moves given. Analysis (an infinite search,
  // UCI_AnalyseMode, a search among chosen moves or for a mate) does not ask the books.
  TTurnLimits Limits(const std::vector<std::string>& words) const {
    TTurnLimits limits;
    limits.Ponder = HasWord(words, "ponder");
    limits.NodeLimit = std::max<int64_t>(GoValue(words, "nodes", 0), 0);
    limits.RootMoves = SearchMoves(words);
    limits.Lines = session_.Settings.Lines;
    const int64_t depth = GoValue(words, "depth", 0);
    if (depth > 0) limits.DepthLimit = static_cast<int32_t>(std::min<int64_t>(depth, MaxSearchDepth));
    if (mateMoves_ > 0) limits.DepthLimit = std::min<int32_t>(limits.DepthLimit, 2 * mateMoves_);
    limits.SkipBooks =
        session_.Settings.AnalyseMode || HasWord(words, "infinite") || !limits.RootMoves.empty() || mateMoves_ > 0;
    const bool white = Position.SideToMove == White;
    const std::string clock = white ? "wtime" : "btime";
    const int64_t overhead = session_.Settings.MoveOverheadMs;
    if (HasWord(words, "infinite")) return limits;
    if (HasWord(words, "movetime")) {
      limits.Budget = BudgetForMoveTime(std::max<int64_t>(GoValue(words, "movetime", 0), 0), overhead);
    } else if (HasWord(words, clock)) {
      // A clock already run out still gets the quickest move, not an endless search.
      const TProtocolClock reading{std::max<int64_t>(GoValue(words, clock, 0), 0),
                                   GoValue(words, white ? "winc" : "binc", 0),
                                   static_cast<int32_t>(std::clamp<int64_t>(GoValue(words, "movestogo", 0), 0, 1000))};
      limits.Budget = BudgetForClock(reading, overhead);
      if (depth <= 0 && mateMoves_ <= 0) limits.DepthLimit = TimedDepthLimit;
    }
    return limits;
  }

  void Go(const std::vector<std::string>& words) {
    if (!positionError_.empty()) {
      Report(positionError_);
      return SendLine(out_, "bestmove 0000");
    }
    mateMoves_ = static_cast<int32_t>(std::clamp<int64_t>(GoValue(words, "mate", 0), 0, MaxSearchDepth));
    const TTurnLimits limits = Limits(words);
    const bool infinite = HasWord(words, "infinite");
    pondering_ = limits.Ponder;
    ponderBudget_ = limits.Budget;
    stopped_ = false;
    // Room first: setting the game up again moves its ply, which the turn is measured from.
    MakeRoomOnTheGameStacks();
    const int before = Ply;
    const std::string move = session_.Host.EngineTurn(limits);
    // "go" leaves the position as "position" set it.
    if (Ply > before) TakeBack();
    mateMoves_ = 0;
    // An infinite search or a ponder answers only after "stop" (or "ponderhit"), even when it
    // ended by itself.
    std::string line;
    while ((infinite || pondering_) && !stopped_ && session_.Input.ReadLine(line)) DuringSearch(line);
    pondering_ = false;
    // A move from a book has no counts to show.
    if (Stat->Nodes > 0) SendLine(out_, Progress());
    std::string answer = "bestmove " + (move.empty() ? std::string("0000") : move);
    if (const std::string reply = session_.Host.ExpectedReply(move); !reply.empty()) answer += " ponder " + reply;
    SendLine(out_, answer);
  }

  // " nps N" for `nodes` in `ms`; nothing within the first millisecond, where any rate is noise.
  static std::string Speed(int64_t nodes, int64_t ms) {
    return ms > 0 ? " nps " + std::to_string(nodes * 1000 / ms) : "";
  }

  // The search's counts so far: nodes, speed, time and how full the table is.
  std::string Progress() {
    const int64_t ms = session_.Host.TurnMs();
    return "info nodes " + std::to_string(Stat->Nodes) + Speed(Stat->Nodes, ms) + " time " + std::to_string(ms) +
           " hashfull " + std::to_string(TransTableFullness());
  }

  // The root move being searched and its number.
  static std::string CurrentMove() {
    const TSearch& s = *Searcher;
    if (s.RootMoveNow.IsEmpty()) return "";
    return " currmove " + ProtocolMoveText(s.RootMoveNow) + " currmovenumber " + std::to_string(s.RootMoveNumber);
  }

  void Info(const TSearchReport& r) {
    std::string line = "info depth " + std::to_string(r.Depth) + " seldepth " + std::to_string(r.SelDepth);
    if (session_.Settings.Lines > 1) line += " multipv " + std::to_string(r.Line);
    line += " score ";
    if (r.Mated) line += "mate 0";
    else line += r.MateMoves != 0 ? "mate " + std::to_string(r.MateMoves) : "cp " + std::to_string(r.Score);
    line += " nodes " + std::to_string(r.Nodes) + Speed(r.Nodes, r.Ms) + " time " + std::to_string(r.Ms);
    if (!r.Pv.empty()) {
      line += " pv";
      for (const std::string& m : r.Pv) line += " " + m;
    }
    SendLine(out_, line);
    // "go mate N" ends with the first mate in N moves or fewer.
    if (mateMoves_ > 0 && r.Line == 1 && r.MateMoves > 0 && r.MateMoves <= mateMoves_) StopProtocolSearch();
  }

  TProtocolSession session_;
  std::ostream& out_;
  bool stopped_ = false;
  bool pondering_ = false;
  std::optional<TMoveBudget> ponderBudget_;
  std::string positionError_;  // why the latest "position" was refused, or empty
  int32_t mateMoves_ = 0;      // "go mate N": N while that search runs
};

}  // namespace

void RunUci(TInputLines& input, std::ostream& out) { TUciSession(input, out).Run(); }

}  // namespace morvanth
