#include "game/pgn_load.h"

#include <cassert>

#include "game/game_tags.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/record.h"
#include "game/timecontrol.h"
#include "platform/platform.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/history.h"
#include "position/makemove.h"
#include "position/stack_guard.h"

namespace morvanth {

namespace {

// The reason after the move's name, by fault.
struct TStopReason {
  TSanFault Fault;
  std::string TMessageTexts::*Text;
};
constexpr TStopReason StopReasons[] = {
    {TSanFault::None, &TMessageTexts::MoveTooLong},
    {TSanFault::Unreadable, &TMessageTexts::MoveUnreadable},
    {TSanFault::Illegal, &TMessageTexts::MoveIllegal},
    {TSanFault::Ambiguous, &TMessageTexts::MoveAmbiguous},
};

std::string StartFenOf(const TPgnGame& game) {
  const std::string fen = game.Tag("FEN");
  return fen.empty() || game.Tag("SetUp") == "0" ? StartFen : fen;
}

void KeepTag(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

void TakeTags(const TPgnGame& game) {
  KeepTag(GameTags.Event, game.Tag("Event"));
  KeepTag(GameTags.Site, game.Tag("Site"));
  KeepTag(GameTags.Round, game.Tag("Round"));
  // An opened game keeps its own date, unknown when the text names none.
  const std::string date = game.Tag("Date");
  GameDate = date.empty() ? "????.??.??" : date;
  GameTags.White = game.Tag("White");
  GameTags.Black = game.Tag("Black");
}

// The full-move number and side of the move about to be played.
TPgnStop StopHere(const std::string& move, TSanFault fault) {
  const bool blackStarted = PositionStack[0].SideToMove == Black;
  return {move, StartMoveNumber + (Ply + (blackStarted ? 1 : 0)) / 2, Position.SideToMove == Black, fault};
}

// A move of the record without the game flow's per-move work: the pane is rewritten once at the end.
void PlayRecordMove(const TMove& move) {
  MakeMove(move);
  HashHistory[Ply] = HashKey();
  RedoLimit = Ply;
}

// Whether the game's start position and first move can be read, tried without a trace on the
// game in play (a text whose first move is already unreadable is not taken for a game).
std::string CheckStart(const TPgnGame& game, TPgnStop& stop) {
  const TPosition position = Position, startSlot = PositionStack[0];
  const int ply = Ply, moveNumber = StartMoveNumber;
  std::string error = SetPositionFromFen(StartFenOf(game));
  if (error.empty() && !game.Moves.empty()) {
    TSlotAboveGuard keepNextSlot;
    TMove move;
    if (const TSanFault fault = SanToMove(game.Moves[0], move); fault != TSanFault::None) {
      stop = StopHere(game.Moves[0], fault);
      error = PgnMoveFault(stop);
    }
  }
  Position = position;
  PositionStack[0] = startSlot;
  Ply = ply;
  StartMoveNumber = moveNumber;
  return error;
}

std::string NameOr(const std::string& name) { return name.empty() ? "?" : name; }

}  // namespace

std::string SetUpGame(const std::string& fen) {
  // Checked first: the reset below clears the piece list, after which nothing can be kept.
  if (std::string error = SetPositionFromFen(fen); !error.empty()) return error;
  NewGameReset();
  History->Clear();
  // Accepted above, so accepted again.
  [[maybe_unused]] const std::string refused = SetPositionFromFen(fen);
  assert(refused.empty());
  RedoLimit = 0;
  GameTags = TGameTags();
  return "";
}

TPgnLoad LoadPgnGame(const TPgnGame& game) {
  TPgnLoad load;
  load.SetupError = CheckStart(game, load.Stop);
  if (!load.SetupError.empty()) return load;
  // CheckStart accepted the start position.
  [[maybe_unused]] const std::string refused = SetUpGame(StartFenOf(game));
  assert(refused.empty());
  TakeTags(game);
  load.Complete = true;
  for (const std::string& text : game.Moves) {
    TMove move;
    const TSanFault fault = Ply < MaxGamePly() ? SanToMove(text, move) : TSanFault::None;
    if (Ply >= MaxGamePly() || fault != TSanFault::None) {
      load.Complete = false;
      load.Stop = StopHere(text, fault);
      break;
    }
    PlayRecordMove(move);
    ++load.MovesPlayed;
  }
  ClockSide = Position.SideToMove;
  Platform().RefreshClocks();
  RefreshRecordPane();
  return load;
}

std::string PgnMoveFault(const TPgnStop& stop) {
  const std::string place = std::to_string(stop.MoveNumber) + (stop.BlackMove ? "... " : ". ") + stop.Move;
  for (const TStopReason& reason : StopReasons)
    if (reason.Fault == stop.Fault) return Messages.MoveWord + " " + place + " " + Messages.*reason.Text;
  return "";
}

std::string PgnStopText(const TPgnStop& stop) { return PgnMoveFault(stop) + "; " + Messages.MovesBeforeRead; }

std::string PgnGameTitle(const TPgnSummary& game) {
  std::string title = NameOr(game.White) + " \u2013 " + NameOr(game.Black) + ", " + NameOr(game.Result);
  for (const std::string* value : {&game.Event, &game.Date})
    if (!value->empty()) title += ", " + *value;
  return title;
}

std::string PgnGameTitle(const TPgnGame& game) { return PgnGameTitle(SummaryOf(game)); }

}  // namespace morvanth
