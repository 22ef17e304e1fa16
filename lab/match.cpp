/*
 * Plays a match between two settings of one chess engine over UCI, several games at a time from
 * one loop, and sums up the score. The runner first counts the games already in the PGN file. Then
 * free slots get the next open game, one poll waits for the engines that owe an answer, and their
 * lines drive each slot from handshake through moves to a verdict. What a slot awaits from an
 * engine decides how its next line is read. A finished game is appended to the file and counted
 * before its slot is used again.
 */
#include "lab/match.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>

#include "game/record.h"
#include "lab/engine_process.h"
#include "lab/match_pgn.h"
#include "lab/referee.h"

namespace morvanth {

// Nothing here sets it back to 0, so once raised it also ends a later RunMatch before its first
// step.
volatile std::sig_atomic_t MatchInterrupted = 0;

namespace {

namespace fs = std::filesystem;

// An engine that does not finish its start-up handshake in this time ends the match.
constexpr int64_t HandshakeMs = 20000;
// With node-limited moves, an engine that thinks this long is taken to hang.
constexpr int64_t NodeMoveLimitMs = 60000;
// The files of the working folder an engine needs; its own morvanth.ini is left out, so that
// every side starts from the built-in defaults.
constexpr const char* EngineFiles[] = {"rand.dat", "books", "style"};
// Mate scores count as this many centipawns for adjudication.
constexpr int MateScore = 100000;

// The steady clock does not jump when the system time is changed, so deadlines and used thinking
// time stay right.
int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The game record's date of today (this process keeps no game of its own).
std::string Today() {
  StampGameDate();
  return GameDate;
}

std::string Colour(bool white) { return white ? "White" : "Black"; }

std::string Fixed(double value, int digits) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(digits);
  out << value;
  return out.str();
}

// Milliseconds become seconds: 10000 and 100 give "10+0.1". Node-limited games have no clock and
// get "-".
std::string TimeControlTag(const TMatchConfig& c) {
  if (c.Nodes > 0) return "-";
  std::ostringstream out;
  out << c.BaseMs / 1000.0 << "+" << c.IncrementMs / 1000.0;
  return out.str();
}

// The score an engine reported last in an "info" line, from its own side's view.
std::optional<int> InfoScore(const std::string& line) {
  // Scans word by word, since "score" may stand anywhere: "info depth 12 score cp 35 nodes 900"
  // gives 35, "score mate -3" gives -100000. A line without a readable score gives nothing.
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    if (word != "score") continue;
    std::string kind;
    long value;
    if (!(in >> kind >> value)) return std::nullopt;
    if (kind == "cp") return static_cast<int>(value);
    if (kind == "mate") return value > 0 ? MateScore : -MateScore;
    return std::nullopt;
  }
  return std::nullopt;
}

// An engine process of a game slot with what the slot waits for from it.
struct TSlotEngine {
  // With Nothing, the engine is neither polled nor read; its output stays pending until the slot
  // awaits something again.
  enum class TWait { Nothing, UciOk, ReadyOk, BestMove };
  TEngineChild Process;
  TWait Wait = TWait::Nothing;
  // In NowMs() time; it has a meaning only while Wait is not Nothing.
  int64_t Deadline = 0;
  bool Started = false;  // "uciok" seen and the options sent
  std::optional<int> LastScore;
};

// One game played in a slot: the first side's engine is Engines[0], the second's Engines[1].
struct TSlot {
  TSlotEngine Engines[2];
  fs::path Folders[2];
  bool Busy = false;
  int Number = 0;
  bool FirstIsWhite = true;
  std::unique_ptr<TRefereeGame> Game;
  int64_t ClockMs[2] = {0, 0};  // by colour: [0] White, [1] Black
  int64_t GoSentMs = 0;
  std::vector<std::optional<int>> WhiteScores;  // per ply of the engines' own moves

  // When the first side has Black, EngineOf(true) is 1: the second side's engine plays White.
  int EngineOf(bool white) const { return white == FirstIsWhite ? 0 : 1; }
};

// Owns the slots, their engine processes and the running result. A set Error ends the loop in Run,
// so methods deep in a step report failure by filling it in.
class TMatchRunner {
 public:
  explicit TMatchRunner(const TMatchConfig& config) : c_(config) {}

  TMatchResult Run() {
    if (!Prepare()) return result_;
    while (!MatchInterrupted && result_.Error.empty()) {
      if (!stopping_) FillSlots();
      // No busy slot after filling means that the games are used up, or that the test has decided
      // and the last running games are over.
      if (std::none_of(slots_.begin(), slots_.end(), [](const TSlot& s) { return s.Busy; })) break;
      Step();
    }
    result_.Interrupted = MatchInterrupted != 0;
    // The engines are stopped first because their working folders lie under workRoot_, which is
    // deleted next.
    for (TSlot& slot : slots_)
      for (TSlotEngine& engine : slot.Engines) engine.Process.Stop();
    std::error_code ignored;
    fs::remove_all(workRoot_, ignored);
    return result_;
  }

 private:
  bool Fail(const std::string& error) {
    result_.Error = error;
    return false;
  }

  // The recorded games are counted before SprtDecided looks at the score, and the folders come
  // last, so a refused match creates nothing on disk.
  bool Prepare() {
    if (c_.Games <= 0) return Fail("no games to play");
    std::vector<TRecordedGame> recorded;
    if (const std::string error = ReadMatchPgn(c_.PgnFile, recorded); !error.empty()) return Fail(error);
    // Without Resume, games of a new match would be appended to those of an old one.
    if (!recorded.empty() && !c_.Resume)
      return Fail(c_.PgnFile + " already holds games: resume it (--resume) or name another file");
    for (const TRecordedGame& game : recorded)
      if (!CountRecorded(game)) return false;
    // A resumed match whose test has already decided plays no more games.
    stopping_ = SprtDecided();
    if (!MakeWorkFolders()) return false;
    return true;
  }

  // Game numbers count from 0 and the first side has White in the even ones, the same rule as in
  // StartGame. Names that do not fit it mean another match or swapped sides, and would credit the
  // score wrongly.
  bool CountRecorded(const TRecordedGame& game) {
    const bool firstIsWhite = game.Number % 2 == 0;
    const std::string& expectedWhite = c_.Sides[firstIsWhite ? 0 : 1].Name;
    const std::string& expectedBlack = c_.Sides[firstIsWhite ? 1 : 0].Name;
    if (game.White != expectedWhite || game.Black != expectedBlack)
      return Fail("game " + std::to_string(game.Number + 1) + " of " + c_.PgnFile + " was played by " + game.White +
                  " and " + game.Black + ", not by this match's sides");
    // A game number found twice in the file counts once, with its first record.
    if (!done_.insert(game.Number).second) return true;
    int loser = -1;
    // If White won and the first side had White, the loser is 1; if White won and the first side
    // had Black, it is 0.
    if (game.Outcome != TGameOutcome::Draw) loser = (game.Outcome == TGameOutcome::WhiteWins) == firstIsWhite ? 1 : 0;
    CountOutcome(loser, game.Outcome == TGameOutcome::Draw, game.Termination);
    return true;
  }

  // Scores a game for the first side; `loser` is 0 (first), 1 (second) or -1 (a draw).
  void CountOutcome(int loser, bool draw, const std::string& termination) {
    if (draw) ++result_.Score.Draws;
    else if (loser == 1) ++result_.Score.Wins;
    else ++result_.Score.Losses;
    // A draw has to leave here: -1 is no index into the arrays below.
    if (loser < 0) return;
    if (termination == "time forfeit") ++result_.TimeLosses[loser];
    if (termination == "rules infraction") ++result_.IllegalMoves[loser];
  }

  bool MakeWorkFolders() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/morvanth-match-XXXXXX";
    if (!mkdtemp(pattern)) return Fail("no temporary folder for the engines");
    workRoot_ = pattern;
    // At least one slot, even with a concurrency of 0 or less; otherwise the match would end
    // without a game.
    slots_ = std::vector<TSlot>(static_cast<size_t>(std::max(1, c_.Concurrency)));
    for (size_t k = 0; k < slots_.size(); ++k) {
      for (int side = 0; side < 2; ++side) {
        // Each engine gets a folder of its own, so two processes never share working files.
        const fs::path folder = workRoot_ / ("engine-" + std::to_string(k) + "-" + std::to_string(side)) / "morvanth";
        std::error_code error;
        fs::create_directories(folder, error);
        for (const char* name : EngineFiles) {
          const fs::path from = c_.DataFolder / name;
          if (fs::exists(from, error)) fs::copy(from, folder / name, fs::copy_options::recursive, error);
        }
        if (error) return Fail("cannot prepare the engine folder " + folder.string() + ": " + error.message());
        slots_[k].Folders[side] = folder;
      }
    }
    return true;
  }

  // Finds the lowest number neither finished nor running. It does not reserve the number;
  // StartGame does that through playing_. With games 0, 1 and 3 recorded, it gives 2 and, once
  // that runs, 4. next_ can move forward only, because a number taken once never becomes free
  // again.
  int NextGameNumber() {
    while (next_ < c_.Games && (done_.count(next_) || playing_.count(next_))) ++next_;
    return next_ < c_.Games ? next_ : -1;
  }

  void FillSlots() {
    for (TSlot& slot : slots_) {
      if (slot.Busy) continue;
      const int number = NextGameNumber();
      if (number < 0) return;
      StartGame(slot, number);
    }
  }

  void StartGame(TSlot& slot, int number) {
    playing_.insert(number);
    slot.Busy = true;
    slot.Number = number;
    slot.FirstIsWhite = number % 2 == 0;
    // Halving the number gives both games of a pair one opening: games 0 and 1 take the first, 2
    // and 3 the second. With three openings, games 6 and 7 start over with the first.
    const TOpening opening = c_.Openings.empty() ? TOpening{} : c_.Openings[(number / 2) % c_.Openings.size()];
    slot.Game = std::make_unique<TRefereeGame>(opening.Fen);
    // Opening moves go through the referee like the engines' own moves but add no entry to
    // WhiteScores.
    for (const std::string& move : opening.Moves) slot.Game->Play(move);
    slot.ClockMs[0] = slot.ClockMs[1] = c_.BaseMs;
    slot.WhiteScores.clear();
    for (int side = 0; side < 2; ++side) BeginHandshake(slot, side);
  }

  // Starts a missing process with "uci". One still running from the slot's last game has its
  // options already and only needs the new-game exchange.
  void BeginHandshake(TSlot& slot, int side) {
    TSlotEngine& engine = slot.Engines[side];
    if (!engine.Process.Running()) {
      engine.Started = false;
      if (const std::string error = engine.Process.Start(c_.Engine, slot.Folders[side]); !error.empty()) {
        result_.Error = error;
        return;
      }
      engine.Process.Send("uci");
      Await(engine, TSlotEngine::TWait::UciOk, HandshakeMs);
      return;
    }
    AskReady(engine);
  }

  void Await(TSlotEngine& engine, TSlotEngine::TWait wait, int64_t ms) {
    engine.Wait = wait;
    engine.Deadline = NowMs() + ms;
  }

  void SendOptions(TSlotEngine& engine, int side) {
    // With given openings the engines' own books are switched off, so that they do their own
    // thinking from the opening's end.
    if (!c_.Openings.empty()) engine.Process.Send("setoption name OwnBook value false");
    if (!c_.Sides[side].SettingsFile.empty())
      engine.Process.Send("setoption name SettingsFile value " + c_.Sides[side].SettingsFile);
    engine.Started = true;
  }

  // "readyok" comes only after the engine has worked through the commands before it. Until then
  // Handle drops every other line, which also clears output left from the last game.
  void AskReady(TSlotEngine& engine) {
    engine.Process.Send("ucinewgame");
    engine.Process.Send("isready");
    Await(engine, TSlotEngine::TWait::ReadyOk, HandshakeMs);
  }

  // Waits for the engines' output or the nearest deadline, then handles what came.
  void Step() {
    std::vector<pollfd> fds;
    // Waiting no longer than a second keeps the loop coming back even when all deadlines are far
    // off.
    int64_t wake = NowMs() + 1000;
    for (TSlot& slot : slots_)
      for (TSlotEngine& engine : slot.Engines) {
        if (!slot.Busy || engine.Wait == TSlotEngine::TWait::Nothing) continue;
        fds.push_back({engine.Process.OutputDescriptor(), POLLIN, 0});
        wake = std::min(wake, engine.Deadline);
      }
    // A deadline 250 ms ahead gives a timeout of 250, one already passed gives 0. Without the
    // lower bound a negative value would make poll wait forever. Its result is not needed, as
    // Service reads and checks deadlines itself.
    poll(fds.data(), fds.size(), static_cast<int>(std::clamp<int64_t>(wake - NowMs(), 0, 1000)));
    // Games under way are then left without a verdict or a record, so a resumed match plays them
    // again.
    if (MatchInterrupted) return;
    for (TSlot& slot : slots_)
      for (int side = 0; side < 2 && slot.Busy; ++side) Service(slot, side);
  }

  // The order matters: waiting lines come first, then the closed pipe, then the deadline. So an
  // engine that answers and exits at once still has its answer taken, and an answer already there
  // is judged by OnMove, not as a missing one.
  void Service(TSlot& slot, int side) {
    TSlotEngine& engine = slot.Engines[side];
    if (engine.Wait == TSlotEngine::TWait::Nothing) return;
    const bool open = engine.Process.ReadAvailable();
    std::string line;
    while (slot.Busy && engine.Wait != TSlotEngine::TWait::Nothing && engine.Process.NextLine(line))
      Handle(slot, side, line);
    if (!slot.Busy || engine.Wait == TSlotEngine::TWait::Nothing) return;
    if (!open) return EngineGone(slot, side, "stopped");
    if (NowMs() > engine.Deadline) Overdue(slot, side);
  }

  void Handle(TSlot& slot, int side, const std::string& line) {
    TSlotEngine& engine = slot.Engines[side];
    switch (engine.Wait) {
      case TSlotEngine::TWait::UciOk:
        if (line != "uciok") return;
        SendOptions(engine, side);
        return AskReady(engine);
      case TSlotEngine::TWait::ReadyOk:
        if (line != "readyok") return;
        engine.Wait = TSlotEngine::TWait::Nothing;
        // Whichever engine is ready second starts the game. This works because StartGame sets both
        // waits before any output is handled.
        if (slot.Engines[1 - side].Wait == TSlotEngine::TWait::Nothing) return NextTurn(slot);
        return;
      case TSlotEngine::TWait::BestMove:
        if (line.rfind("info", 0) == 0) {
          // Info lines without a score leave the last known one in place.
          if (const std::optional<int> score = InfoScore(line)) engine.LastScore = score;
        } else if (line.rfind("bestmove", 0) == 0) {
          // Cleared before OnMove, since Finish stops any engine that is still awaited, and this
          // one has answered.
          engine.Wait = TSlotEngine::TWait::Nothing;
          std::istringstream words(line);
          std::string bestmove, move;
          // A bare "bestmove" leaves the move empty; OnMove then reports it as "none".
          words >> bestmove >> move;
          return OnMove(slot, side, move);
        }
        return;
      case TSlotEngine::TWait::Nothing: return;
    }
  }

  // Before its first move is due, a failing engine points to a broken set-up and ends the whole
  // match; while thinking, it only loses this game.
  void EngineGone(TSlot& slot, int side, const std::string& what) {
    if (slot.Engines[side].Wait != TSlotEngine::TWait::BestMove) {
      result_.Error = "the engine for " + c_.Sides[side].Name + " " + what + " before it was ready";
      return;
    }
    const bool white = slot.FirstIsWhite == (side == 0);
    Finish(slot, Loss(white, Colour(white) + "'s engine " + what, "rules infraction"));
  }

  void Overdue(TSlot& slot, int side) {
    if (slot.Engines[side].Wait != TSlotEngine::TWait::BestMove)
      return EngineGone(slot, side, "did not answer in " + std::to_string(HandshakeMs / 1000) + " s");
    const bool white = slot.FirstIsWhite == (side == 0);
    Finish(slot, Loss(white, Colour(white) + " loses on time", "time forfeit"));
  }

  // `white` is the colour of the loser, so the other colour wins.
  static TGameVerdict Loss(bool white, const std::string& reason, const std::string& termination) {
    return {white ? TGameOutcome::BlackWins : TGameOutcome::WhiteWins, reason, termination};
  }

  // The position command for the game so far.
  static std::string PositionCommand(const TRefereeGame& game) {
    // The whole game is sent before each move, so an engine needs no memory of it and can see
    // repetitions.
    std::string command = game.Fen().empty() ? "position startpos" : "position fen " + game.Fen();
    if (!game.Moves().empty()) command += " moves";
    for (const std::string& move : game.Moves()) command += " " + move;
    return command;
  }

  std::string GoCommand(const TSlot& slot) const {
    if (c_.Nodes > 0) return "go nodes " + std::to_string(c_.Nodes);
    const std::string inc = std::to_string(c_.IncrementMs);
    return "go wtime " + std::to_string(slot.ClockMs[0]) + " btime " + std::to_string(slot.ClockMs[1]) + " winc " +
           inc + " binc " + inc;
  }

  void NextTurn(TSlot& slot) {
    // The rules come before adjudication, so that a game really over on the board keeps its true
    // result.
    if (const std::optional<TGameVerdict> end = slot.Game->EndByRules()) return Finish(slot, *end);
    if (const std::optional<TGameVerdict> adjudicated = Adjudicate(slot)) return Finish(slot, *adjudicated);
    const bool white = slot.Game->WhiteToMove();
    TSlotEngine& engine = slot.Engines[slot.EngineOf(white)];
    // Otherwise a move played without any reported score would be recorded with that of the
    // engine's previous move.
    engine.LastScore.reset();
    engine.Process.Send(PositionCommand(*slot.Game));
    engine.Process.Send(GoCommand(slot));
    slot.GoSentMs = NowMs();
    const int64_t allowed = c_.Nodes > 0 ? NodeMoveLimitMs : slot.ClockMs[white ? 0 : 1] + c_.TimeMarginMs;
    Await(engine, TSlotEngine::TWait::BestMove, allowed);
  }

  void OnMove(TSlot& slot, int side, const std::string& move) {
    const bool white = slot.FirstIsWhite == (side == 0);
    const int64_t used = NowMs() - slot.GoSentMs;
    int64_t& clock = slot.ClockMs[white ? 0 : 1];
    if (c_.Nodes == 0) {
      // Time is judged before legality, so a late move loses on time whatever it is. With 1000 ms
      // left, a margin of 50 and an increment of 100, an answer after 1020 ms still counts and
      // leaves 1000 + 100 - 1020 = 80 ms.
      if (used > clock + c_.TimeMarginMs)
        return Finish(slot, Loss(white, Colour(white) + " loses on time", "time forfeit"));
      clock += c_.IncrementMs - used;
    }
    if (!slot.Game->Play(move))
      return Finish(slot, Loss(white, Colour(white) + " plays an illegal move (" + (move.empty() ? "none" : move) + ")",
                               "rules infraction"));
    const std::optional<int> score = slot.Engines[side].LastScore;
    // A score of -150 from Black is stored as +150. A missing score is stored too, so that each
    // move keeps its place and a gap breaks a run of agreeing scores.
    slot.WhiteScores.push_back(score ? std::optional<int>(white ? *score : -*score) : std::nullopt);
    NextTurn(slot);
  }

  // The last `plies` engine scores, from White's view, all known and all passing `test`.
  bool LastScoresAll(const TSlot& slot, int plies, const auto& test) const {
    // A count of 0 is refused because all_of is true for an empty range.
    if (plies <= 0 || static_cast<int>(slot.WhiteScores.size()) < plies) return false;
    return std::all_of(slot.WhiteScores.end() - plies, slot.WhiteScores.end(),
                       [&](const std::optional<int>& s) { return s && test(*s); });
  }

  std::optional<TGameVerdict> Adjudicate(const TSlot& slot) const {
    const TAdjudication& a = c_.Adjudication;
    if (a.ResignMoves > 0) {
      // Two entries per move, one from each engine: with ResignMoves 3 and ResignScore 600 the
      // last six scores must all be 600 or more. A mate score passes too.
      if (LastScoresAll(slot, 2 * a.ResignMoves, [&](int s) { return s >= a.ResignScore; }))
        return TGameVerdict{TGameOutcome::WhiteWins, "Black resigns (adjudicated)", "adjudication"};
      if (LastScoresAll(slot, 2 * a.ResignMoves, [&](int s) { return s <= -a.ResignScore; }))
        return TGameVerdict{TGameOutcome::BlackWins, "White resigns (adjudicated)", "adjudication"};
    }
    const int fullMoves = static_cast<int>(slot.Game->Moves().size()) / 2;
    // The move count includes the opening: 81 half-moves make 40 full moves. With DrawMoves 4 and
    // DrawScore 10, the last eight scores must then lie from -10 to 10.
    if (a.DrawMoves > 0 && fullMoves >= a.DrawFromMove &&
        LastScoresAll(slot, 2 * a.DrawMoves, [&](int s) { return std::abs(s) <= a.DrawScore; }))
      return TGameVerdict{TGameOutcome::Draw, "draw (adjudicated)", "adjudication"};
    return std::nullopt;
  }

  // Ends the game for both engines: those not stopped keep running for the slot's next game.
  // Clearing Busy makes the loops in Step and Service leave the slot, while its Game stays
  // readable for Record.
  void Finish(TSlot& slot, const TGameVerdict& verdict) {
    for (TSlotEngine& engine : slot.Engines) {
      // An engine that still thinks, broke a rule or hung is started afresh for the next game.
      if (engine.Wait != TSlotEngine::TWait::Nothing || verdict.Termination == "rules infraction" ||
          verdict.Termination == "time forfeit")
        engine.Process.Stop();
      engine.Wait = TSlotEngine::TWait::Nothing;
    }
    slot.Busy = false;
    playing_.erase(slot.Number);
    done_.insert(slot.Number);
    Record(slot, verdict);
  }

  void Record(const TSlot& slot, const TGameVerdict& verdict) {
    const std::string& white = c_.Sides[slot.FirstIsWhite ? 0 : 1].Name;
    const std::string& black = c_.Sides[slot.FirstIsWhite ? 1 : 0].Name;
    TMatchGame game{slot.Number,        white,  black, slot.Game->Fen(), slot.Game->SanMoves(), verdict,
                    TimeControlTag(c_), Today()};
    // Opened to append for each game and flushed at once, so finished games are in the file even
    // if the match is cut short.
    std::ofstream out(c_.PgnFile, std::ios::app | std::ios::binary);
    out << MatchGamePgn(game);
    if (!out.flush()) result_.Error = "cannot write " + c_.PgnFile;
    int loser = -1;
    if (verdict.Outcome != TGameOutcome::Draw)
      loser = (verdict.Outcome == TGameOutcome::WhiteWins) == slot.FirstIsWhite ? 1 : 0;
    CountOutcome(loser, verdict.Outcome == TGameOutcome::Draw, verdict.Termination);
    // Only new games are held back; those already running are played out and still counted.
    if (SprtDecided()) stopping_ = true;
    if (c_.Progress) PrintProgress(game);
  }

  bool SprtDecided() const {
    return c_.Sprt && Verdict(*c_.Sprt, c_.Sprt->LogLikelihoodRatio(result_.Score)) != TSprtVerdict::Continue;
  }

  void PrintProgress(const TMatchGame& game) {
    const TScore& s = result_.Score;
    const TEloEstimate elo = EstimateElo(s);
    std::ostream& out = *c_.Progress;
    out << "Game " << game.Number + 1 << "/" << c_.Games << ": " << game.White << " - " << game.Black << " "
        << ResultText(game.Verdict.Outcome) << " (" << game.Verdict.Reason << ") | " << c_.Sides[0].Name << " +"
        << s.Wins << " =" << s.Draws << " -" << s.Losses << " | Elo " << Fixed(elo.Elo, 1) << " +/- "
        << Fixed(elo.Margin, 1);
    if (c_.Sprt)
      out << " | LLR " << Fixed(c_.Sprt->LogLikelihoodRatio(s), 2) << " [" << Fixed(c_.Sprt->LowerBound(), 2) << ", "
          << Fixed(c_.Sprt->UpperBound(), 2) << "]";
    out << std::endl;
  }

  // A reference, so the configuration must outlive the runner; RunMatch keeps the runner within a
  // single expression.
  const TMatchConfig& c_;
  TMatchResult result_;
  fs::path workRoot_;
  std::vector<TSlot> slots_;
  // A number moves from playing_ to done_ in Finish; done_ also holds the games read from the
  // file.
  std::set<int> done_, playing_;
  int next_ = 0;
  bool stopping_ = false;
};

}  // namespace

TMatchResult RunMatch(const TMatchConfig& config) { return TMatchRunner(config).Run(); }

// The score line gives wins, losses and draws in this order, then the share of points: 12.5 points
// from 20 games print 0.625, and no games print "-" instead of dividing by zero.
void PrintMatchSummary(const TMatchConfig& config, const TMatchResult& result, std::ostream& out) {
  const TScore& s = result.Score;
  const TEloEstimate elo = EstimateElo(s);
  const double points = s.Wins + 0.5 * s.Draws;
  out << "Score of " << config.Sides[0].Name << " vs " << config.Sides[1].Name << ": " << s.Wins << " - " << s.Losses
      << " - " << s.Draws << " [" << (s.Games() ? Fixed(points / s.Games(), 3) : "-") << "] " << s.Games()
      << (result.Interrupted ? " (interrupted)" : "") << "\n";
  out << "Elo difference: " << Fixed(elo.Elo, 1) << " +/- " << Fixed(elo.Margin, 1) << " (95 %)\n";
  out << "LOS: " << Fixed(100 * LikelihoodOfSuperiority(s), 1) << " %\n";
  if (config.Sprt) {
    const double llr = config.Sprt->LogLikelihoodRatio(s);
    out << "SPRT (elo0=" << Fixed(config.Sprt->Elo0, 1) << ", elo1=" << Fixed(config.Sprt->Elo1, 1) << "): LLR "
        << Fixed(llr, 2) << " [" << Fixed(config.Sprt->LowerBound(), 2) << ", " << Fixed(config.Sprt->UpperBound(), 2)
        << "] " << VerdictText(Verdict(*config.Sprt, llr)) << "\n";
  }
  for (int side = 0; side < 2; ++side)
    out << config.Sides[side].Name << ": " << result.TimeLosses[side] << " lost on time, " << result.IllegalMoves[side]
        << " by an illegal move or a stopped engine\n";
  if (!result.Error.empty()) out << "error: " << result.Error << "\n";
  out.flush();
}

}  // namespace morvanth
