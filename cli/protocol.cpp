#include "cli/protocol.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <ostream>
#include <sstream>

#include "book/book_styles.h"
#include "eval/eval.h"
#include "game/gameflow.h"
#include "game/search_line.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "platform/textnumbers.h"
#include "position/fen.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "search/search.h"
#include "search/stat.h"
#include "search/transtable.h"

namespace morvanth {

namespace {

// The first legal move of the position, or the empty move.
TMove FirstLegalMove() {
  GenerateMoves();
  const TMoveList moves = MoveList;
  for (int i = 1; i <= moves.Count; ++i) {
    TMove move = moves.Moves[i];
    // The piece is set before the legality test, so the move that is tested and returned is a
    // definite queen promotion.
    if (move.Kind == MovePromotion || move.Kind == MoveCapturePromotion) move.Promo = Queen;
    if (IsLegalMove(move)) return move;
  }
  return TMove{};
}

// The moves of `texts` that are legal here, as the root search's list of allowed moves.
std::vector<TMove> LegalMovesOf(const std::vector<std::string>& texts) {
  std::vector<TMove> moves;
  for (const std::string& text : texts)
    if (const TMove move = LegalMoveFromText(text); !move.IsEmpty()) moves.push_back(move);
  return moves;
}

// Plies kept when the game is set up again from an earlier ply: all that the fifty-move rule
// counts, which covers every repetition, and as many for taking moves back.
constexpr int KeptPlies = 100;

}  // namespace

TProtocolPlatform::TProtocolPlatform(TInputLines& input) : input_(input), previous_(Platform()) { SetPlatform(this); }

TProtocolPlatform::~TProtocolPlatform() { SetPlatform(&previous_); }

void TProtocolPlatform::ProcessMessages() {
  if (OnSecond && NowMs() >= nextSecondMs_) {
    // The next call is counted from now and not from the missed mark, so a delay causes no burst:
    // due at 1000 but reached at 3500, the next one is due at 4500.
    nextSecondMs_ = NowMs() + 1000;
    OnSecond();
  }
  // With no handler set the input is not touched, and its lines wait for the next ReadLine.
  if (!OnInputDuringSearch) return;
  std::string line;
  while (input_.PollLine(line)) OnInputDuringSearch(line);
  // The interface has gone: nobody waits for the move.
  if (input_.Ended() && !inputEndReported_) {
    // Set before the call, so that "quit" is handed over once however often the search comes back
    // here.
    inputEndReported_ = true;
    OnInputDuringSearch("quit");
  }
}

void TProtocolPlatform::ShowMessage(const std::string& text) {
  if (OnMessage) OnMessage(text);
}

bool TProtocolPlatform::ShowsNewPrincipalVariation() const {
  // At depth 8 and score 35 this is "8. ", LastPV, then "35", a line end and three blanks. The
  // pane must begin with exactly this text, so other changes to it bring no report.
  const std::string line = std::to_string(Searcher->Depth) + ". " + LastPV + std::to_string(LastScore) + "\r\n   ";
  return AnMemo.compare(0, line.size(), line) == 0;
}

void TProtocolPlatform::PaneChanged(Pane pane) {
  // The search shows its progress before each root move, the first time with a new depth.
  if (pane == Pane::Info && Searcher->Depth != iterationShown_) {
    iterationShown_ = Searcher->Depth;
    if (OnIteration) OnIteration(iterationShown_);
  }
  if (pane != Pane::Analysis || !OnSearchReport || !ShowsNewPrincipalVariation()) return;
  TSearchReport report;
  report.Depth = Searcher->Depth;
  report.SelDepth = Searcher->SelDepth();
  report.Score = LastScore;
  report.MateMoves = MateInMoves(LastScore, Searcher->Depth);
  report.Nodes = Stat->Nodes;
  report.Ms = NowMs() - turnStartMs_;
  report.Pv = PvMoveTexts(LastPV);
  report.Line = MoveDeadline.Line;
  if (report.Line == 1) line_ = report.Pv;
  OnSearchReport(report);
}

void TProtocolPlatform::BeginTurn(const TTurnLimits& limits) {
  turnStartMs_ = NowMs();
  nextSecondMs_ = turnStartMs_ + 1000;
  iterationShown_ = 0;
  // A turn that does not search (a book move, a position without moves) shows no iteration of the
  // search before.
  Searcher->Depth = 0;
  line_.clear();
  // A number the session made itself: always read.
  [[maybe_unused]] const std::string unread = SdCommand("sd " + std::to_string(limits.DepthLimit));
  // A turn answered from a book shows no counts of an earlier search.
  Stat->Init();
  BeginProtocolSearch(limits.Budget && !limits.Ponder ? &*limits.Budget : nullptr, turnStartMs_);
  MoveDeadline.NodeLimit = limits.NodeLimit;
  MoveDeadline.Lines = limits.Lines;
  MoveDeadline.RootMoves = LegalMovesOf(limits.RootMoves);
  // The search starts from a move it may choose, which is also the move played should it be
  // stopped before it has searched one.
  if (!MoveDeadline.RootMoves.empty()) RootBestMove = MoveDeadline.RootMoves.front();
}

std::string TProtocolPlatform::ExpectedReply(const std::string& move) const {
  // After the line "e2e4 e7e5" the move e2e4 gives e7e5. A turn that reported no line, or played
  // another move than the line's first, gives the empty text.
  return line_.size() >= 2 && line_[0] == move ? line_[1] : "";
}

void TProtocolPlatform::ReportPositionWithoutMoves() {
  if (!OnSearchReport) return;
  TSearchReport report;
  report.Mated = InCheck();
  OnSearchReport(report);
}

void TProtocolPlatform::Analyse(int32_t lines) {
  MakeRoomOnTheGameStacks();
  TTurnLimits limits;
  limits.Lines = lines;
  BeginTurn(limits);
  if (HasLegalMove()) {
    AssignSideWeights();
    Searcher->Think(MaxSearchDepth);
  } else {
    ReportPositionWithoutMoves();
  }
  EndProtocolSearch();
}

std::string TProtocolPlatform::EngineTurn(const TTurnLimits& limits) {
  MakeRoomOnTheGameStacks();
  BeginTurn(limits);
  const int before = Ply;
  // Past the last book move the books are no longer asked, which this turn then leaves as it was.
  const int32_t outOfBook = OutOfBookCount;
  if (limits.SkipBooks) OutOfBookCount = MaxOutOfBookCount + 1;
  if (!HasLegalMove()) ReportPositionWithoutMoves();
  EngineMove();
  if (limits.SkipBooks) OutOfBookCount = outOfBook;
  const bool stopped = MoveDeadline.Stopped;
  EndProtocolSearch();
  if (Ply == before + 1) return ProtocolMoveText(MoveHistory[Ply]);
  // The turn played nothing although a legal move exists (the search left no legal move, was
  // stopped before its first move was searched, or the game has no room left): the first legal
  // move is answered, and played while the game has room, so that the interface's game and this
  // one stay the same.
  const TMove fallback = FirstLegalMove();
  if (fallback.IsEmpty()) return "";
  const std::string text = ProtocolMoveText(fallback);
  const std::string reason = stopped
                                 ? "the search was stopped before its first move was searched"
                                 : "the engine's turn gave no legal move (best move " + MoveToText(RootBestMove) + ")";
  if (OnMessage) OnMessage(reason + "; " + text + " instead");
  PlayProtocolMove(text);
  return text;
}

void TProtocolSession::Run(const std::function<void(const std::string& line)>& handle) {
  Run(handle, [] {});
}

void TProtocolSession::Run(const std::function<void(const std::string& line)>& handle,
                           const std::function<void()>& idle) {
  std::string line;
  while (!Quit) {
    if (pending_.empty()) idle();
    // idle may have set Quit, so it is tested again before the wait for input.
    if (Quit || !NextLine(line)) break;
    handle(line);
  }
}

bool TProtocolSession::NextLine(std::string& line) {
  if (pending_.empty()) return Input.ReadLine(line);
  line = pending_.front();
  pending_.pop_front();
  return true;
}

bool PlayProtocolMove(const std::string& text) {
  if (LegalMoveFromText(text).IsEmpty()) return false;
  MakeRoomOnTheGameStacks();
  return PlayMoveText(text, false);
}

void MakeRoomOnTheGameStacks() {
  if (Ply < MaxGamePly()) return;
  const int kept = std::min(Ply, KeptPlies);
  std::vector<std::string> moves;
  for (int n = Ply - kept + 1; n <= Ply; ++n) moves.push_back(ProtocolMoveText(MoveHistory[n]));
  for (int n = 0; n < kept; ++n) TakeBack();
  // The game's own position reads back.
  [[maybe_unused]] const std::string refused = SetPositionFromFen(PositionToFen());
  assert(refused.empty());
  for (const std::string& move : moves) PlayMoveText(move, false);
}

std::string SetHashMegabytes(const std::string& megabytes) {
  int32_t n;
  if (!TextToInt(megabytes, n)) return "the hash size " + megabytes + " is no number";
  const std::string error = ResizeTransTable(TransTableEntriesFor(std::clamp(n, HashMinMegabytes, HashMaxMegabytes)));
  // The new table's pages, taken now rather than during the first search (the old table, kept
  // when the memory could not be had, keeps its entries).
  if (error.empty()) ClearTransTable();
  return error;
}

void TouchSearchTables() {
  // Writing the zeros they hold changes nothing else.
  ClearTransTable();
  std::memset(Eval->EvalCache, 0, sizeof Eval->EvalCache);
  std::memset(Eval->PawnCache, 0, sizeof Eval->PawnCache);
}

void SendLine(std::ostream& out, const std::string& line) { out << line << std::endl; }

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace morvanth
