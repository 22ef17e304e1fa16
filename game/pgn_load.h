#pragma once

#include <string>

#include "game/pgn_index.h"
#include "game/pgn_reader.h"
#include "game/san_move.h"

namespace morvanth {

// Starts a new game from a FEN, as "new" does from the initial position: clocks reset, the
// history table cleared, the game's tags back to their defaults, no moves to redo. A text that
// is no position (as "setboard" checks it) changes nothing; its reason is returned, "" on success.
[[nodiscard]] std::string SetUpGame(const std::string& fen);

// Where reading a game's moves stopped: the move text that could not be played and its place.
struct TPgnStop {
  std::string Move;
  int MoveNumber = 0;
  bool BlackMove = false;
  TSanFault Fault = TSanFault::None;  // TSanFault::None with a move: the game has no room left
};

// What LoadPgnGame did.
struct TPgnLoad {
  // Why the game was not read, the game in play left untouched: its FEN tag is no position, or
  // not even its first move can be read (then Stop names it).
  std::string SetupError;
  int MovesPlayed = 0;
  bool Complete = false;  // every move was played
  TPgnStop Stop;          // when not complete: the move that stopped the reading
};

// Replaces the game in play by a PGN game: SetUpGame with its FEN tag (when it has one), its
// moves played into the record up to the first one that is illegal, unreadable, ambiguous or
// beyond the game's room, and its Event, Site, Round, White and Black tags. The record pane is
// rewritten and the side to move's clock runs. Nothing changes when the FEN tag is bad or the
// first move cannot be played.
[[nodiscard]] TPgnLoad LoadPgnGame(const TPgnGame& game);

// "Move 12... Nf3 is illegal" in the current message texts, and with "; the moves before it
// were read." after it.
std::string PgnMoveFault(const TPgnStop& stop);
std::string PgnStopText(const TPgnStop& stop);

// "White – Black, result, event, date" of a game for a chooser; "?" for a missing name.
std::string PgnGameTitle(const TPgnSummary& game);
std::string PgnGameTitle(const TPgnGame& game);

}  // namespace morvanth
