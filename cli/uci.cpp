// The Universal Chess Interface: "uci", "isready", "ucinewgame", "setoption", "position", "go",
// "stop", "ponderhit", "quit". "go" runs the engine's turn as the window runs it, timed in
// milliseconds from its clock parameters; "stop" ends the search at once.
#include <algorithm>
#include <cctype>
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
#include "position/position.h"
#include "search/move_deadline.h"
#include "search/search.h"
#include "search/stat.h"
#include "search/strength.h"
#include "search/transtable.h"
#include "settings/styles.h"

namespace morvanth {

namespace {

constexpr int PersonalityMin = 50;
constexpr int PersonalityMax = 250;
constexpr int64_t MoveOverheadMax = 5000;

// The six personality percentages as spin options.
struct TPersonalityOption {
  const char* Name;
  int32_t* Value;
};
const TPersonalityOption PersonalityOptions[] = {
    {"Aggression", &AGGRESSION},
    {"Caution", &CAUTION},
    {"Freedom", &FREEDOM},
    {"Restraint", &RESTRAINT},
    {"MyPawnShield", &MY_PAWN_SHIELD},
    {"OppoPawnShield", &OPPO_PAWN_SHIELD},
};

// The playing-style option's value that applies no style file: the settings as read at start.
constexpr const char* NoPlayingStyle = "none";

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The value of a "go" parameter, or `fallback` when it is absent or no number.
int64_t GoValue(const std::vector<std::string>& words, const std::string& name, int64_t fallback) {
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    int32_t value;
    if (words[i] == name && TextToInt(words[i + 1], value)) return value;
  }
  return fallback;
}

bool HasWord(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

class TUciSession {
 public:
  TUciSession(TInputLines& input, std::ostream& out) : session_(input, out), out_(out) {
    session_.Host.OnInputDuringSearch = [this](const std::string& line) { DuringSearch(line); };
    session_.Host.OnSearchReport = [this](const TSearchReport& report) { Info(report); };
    session_.Host.OnMessage = [this](const std::string& text) { SendLine(out_, "info string " + text); };
    session_.Host.OnIteration = [this](int depth) { SendLine(out_, "info depth " + std::to_string(depth)); };
    session_.Host.OnSecond = [this] { SendLine(out_, Progress()); };
    bookStyle_ = BookStyleTick;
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
    else if (command == "ucinewgame") ExecuteCommand("new");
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

  void Identify() {
    SendLine(out_, std::string("id name ") + EngineName);
    SendLine(out_, "id author the Morvanth team");
    SendLine(out_, std::string("option name OwnBook type check default ") + (ownBook_ ? "true" : "false"));
    for (const TPersonalityOption& o : PersonalityOptions)
      SendLine(out_, std::string("option name ") + o.Name + " type spin default " + std::to_string(*o.Value) + " min " +
                         std::to_string(PersonalityMin) + " max " + std::to_string(PersonalityMax));
    std::string styles = std::string("option name PlayingStyle type combo default ") +
                         (PlayingStyleTick ? Lower(PlayingStyleTick->Name) : NoPlayingStyle) + " var " + NoPlayingStyle;
    for (const TPlayingStyle& s : PlayingStyles) styles += " var " + Lower(s.Name);
    SendLine(out_, styles);
    std::string books = std::string("option name BookStyle type combo default ") + bookStyle_->Name;
    for (const TBookStyle& s : BookStyles) books += std::string(" var ") + s.Name;
    SendLine(out_, books);
    SendLine(out_, "option name Hash type spin default " + std::to_string(HashDefaultMegabytes) + " min " +
                       std::to_string(HashMinMegabytes) + " max " + std::to_string(HashMaxMegabytes));
    SendLine(out_, "option name Clear Hash type button");
    SendLine(out_, "option name Ponder type check default false");
    SendLine(out_, "option name Move Overhead type spin default " + std::to_string(session_.MoveOverheadMs) +
                       " min 0 max " + std::to_string(MoveOverheadMax));
    SendLine(out_, std::string("option name UCI_LimitStrength type check default ") +
                       (Strength == FullStrength ? "false" : "true"));
    SendLine(out_, "option name UCI_Elo type spin default " + std::to_string(limitElo_) + " min " +
                       std::to_string(WeakestElo()) + " max " + std::to_string(StrongestElo()));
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
    if (SameName(name, "OwnBook")) {
      ownBook_ = SameName(value, "true");
      ApplyBookChoice();
    } else if (SameName(name, "PlayingStyle")) {
      if (const TPlayingStyle* style = FindPlayingStyle(value)) Report(ApplyPlayingStyle(*style));
    } else if (SameName(name, "Hash")) {
      Report(SetHashMegabytes(value));
    } else if (SameName(name, "Clear Hash")) {
      ClearTransTable();
    } else if (SameName(name, "Move Overhead")) {
      int32_t ms;
      if (TextToInt(value, ms)) session_.MoveOverheadMs = std::clamp<int64_t>(ms, 0, MoveOverheadMax);
    } else if (SameName(name, "UCI_LimitStrength")) {
      limitStrength_ = SameName(value, "true");
      ApplyStrength();
    } else if (SameName(name, "UCI_Elo")) {
      int32_t elo;
      if (TextToInt(value, elo)) limitElo_ = std::clamp(elo, WeakestElo(), StrongestElo());
      ApplyStrength();
    } else if (SameName(name, "BookStyle")) {
      if (const TBookStyle* style = FindBookStyleIgnoringCase(value)) {
        bookStyle_ = style;
        ApplyBookChoice();
      }
    } else {
      for (const TPersonalityOption& o : PersonalityOptions) {
        int32_t percent;
        if (SameName(name, o.Name) && TextToInt(value, percent))
          *o.Value = std::clamp<int32_t>(percent, PersonalityMin, PersonalityMax);
      }
    }
  }

  // The level nearest UCI_Elo while UCI_LimitStrength is on, full strength otherwise.
  void ApplyStrength() {
    const TStrengthLevel* level = limitStrength_ ? NearestStrengthLevel(limitElo_) : nullptr;
    Strength = level ? level->Elo : FullStrength;
  }

  // The books of the chosen style while OwnBook is on, none otherwise.
  void ApplyBookChoice() { Report(SetBookStyle(ownBook_ ? *bookStyle_ : *FindBookStyle("Book off"))); }

  void Report(const std::string& error) {
    if (!error.empty()) SendLine(out_, "info string " + error);
  }

  // "position startpos|fen FEN [moves M1 M2 ...]": the game from that position with those moves.
  void SetPosition(const std::vector<std::string>& words) {
    auto moves = std::find(words.begin(), words.end(), "moves");
    if (words.size() > 1 && words[1] == "fen") {
      std::string fen;
      for (auto w = words.begin() + 2; w != moves; ++w) fen += (fen.empty() ? "" : " ") + *w;
      const std::string error = SetPositionFromFen(fen);
      if (!error.empty()) return Report("bad fen: " + error);
    } else {
      SetStartPosition();
    }
    if (moves == words.end()) return;
    for (auto m = moves + 1; m != words.end(); ++m) {
      if (!PlayProtocolMove(*m)) return Report("illegal move " + *m);
    }
  }

  // The limits of "go": "infinite" (or no limit at all) none, "depth" a depth, "movetime" a
  // fixed time per move, the clocks a budget from the side to move's time; "ponder" holds the
  // budget back until "ponderhit".
  TTurnLimits Limits(const std::vector<std::string>& words) const {
    TTurnLimits limits;
    limits.Ponder = HasWord(words, "ponder");
    const int64_t depth = GoValue(words, "depth", 0);
    if (depth > 0) limits.DepthLimit = static_cast<int32_t>(std::min<int64_t>(depth, MaxSearchDepth));
    const bool white = Position.SideToMove == White;
    const std::string clock = white ? "wtime" : "btime";
    if (HasWord(words, "infinite")) return limits;
    if (HasWord(words, "movetime")) {
      limits.Budget = BudgetForMoveTime(std::max<int64_t>(GoValue(words, "movetime", 0), 0), session_.MoveOverheadMs);
    } else if (HasWord(words, clock)) {
      // A clock already run out still gets the quickest move, not an endless search.
      const TProtocolClock reading{std::max<int64_t>(GoValue(words, clock, 0), 0),
                                   GoValue(words, white ? "winc" : "binc", 0),
                                   static_cast<int32_t>(GoValue(words, "movestogo", 0))};
      limits.Budget = BudgetForClock(reading, session_.MoveOverheadMs);
      if (depth <= 0) limits.DepthLimit = TimedDepthLimit;
    }
    return limits;
  }

  void Go(const std::vector<std::string>& words) {
    const TTurnLimits limits = Limits(words);
    const bool infinite = HasWord(words, "infinite");
    pondering_ = limits.Ponder;
    ponderBudget_ = limits.Budget;
    stopped_ = false;
    const int before = Ply;
    const std::string move = session_.Host.EngineTurn(limits);
    // "go" leaves the position as "position" set it.
    if (Ply > before) TakeBack();
    // An infinite search or a ponder answers only after "stop" (or "ponderhit"), even when it
    // ended by itself.
    std::string line;
    while ((infinite || pondering_) && !stopped_ && session_.Input.ReadLine(line)) DuringSearch(line);
    pondering_ = false;
    SendLine(out_, Progress());
    std::string answer = "bestmove " + (move.empty() ? std::string("0000") : move);
    if (const std::string reply = session_.Host.ExpectedReply(move); !reply.empty()) answer += " ponder " + reply;
    SendLine(out_, answer);
  }

  // The search's counts so far: nodes, speed, time and how full the table is.
  std::string Progress() {
    const int64_t ms = session_.Host.TurnMs();
    return "info nodes " + std::to_string(Stat->Nodes) + " nps " +
           std::to_string(Stat->Nodes * 1000 / std::max<int64_t>(ms, 1)) + " time " + std::to_string(ms) +
           " hashfull " + std::to_string(TransTableFullness());
  }

  void Info(const TSearchReport& r) {
    std::string line = "info depth " + std::to_string(r.Depth) + " seldepth " + std::to_string(r.SelDepth) + " score ";
    line += r.MateMoves != 0 ? "mate " + std::to_string(r.MateMoves) : "cp " + std::to_string(r.Score);
    const int64_t ms = std::max<int64_t>(r.Ms, 1);
    line += " nodes " + std::to_string(r.Nodes) + " nps " + std::to_string(r.Nodes * 1000 / ms) + " time " +
            std::to_string(r.Ms);
    if (!r.Pv.empty()) {
      line += " pv";
      for (const std::string& m : r.Pv) line += " " + m;
    }
    SendLine(out_, line);
  }

  TProtocolSession session_;
  std::ostream& out_;
  bool stopped_ = false;
  bool pondering_ = false;
  std::optional<TMoveBudget> ponderBudget_;
  bool ownBook_ = true;
  // As the settings file left the strength: a level is limited to its own Elo.
  bool limitStrength_ = Strength != FullStrength;
  int32_t limitElo_ = Strength != FullStrength ? Strength : StrongestElo();
  const TBookStyle* bookStyle_;
};

}  // namespace

void RunUci(TInputLines& input, std::ostream& out) { TUciSession(input, out).Run(); }

}  // namespace morvanth
