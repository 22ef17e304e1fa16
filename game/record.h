#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "position/position.h"
#include "settings/interface_choices.h"

namespace morvanth {

// The local date the game started, "YYYY.MM.DD" as PGN writes it: today's date when the program
// starts, stamped again by every new game.
extern std::string GameDate;
void StampGameDate();

// The letter of the piece on a square (".PNBRQK" by piece type), the empty text for a pawn or an
// empty square.
std::string PieceLetter(int sq);

// The game pane's short algebraic text of a generated move in the current position: "Nbd2",
// "exd5", "0-0-0". Disambiguation looks at every generated move (the last qualifying one
// decides); promotions get no piece and checks no sign.
std::string MoveToAlgebraic(const TMove& move);

// Rewinds Position to the start of the game and replays plies 1..Ply, calling visit(i, move) in
// the position before each move i. Position, Ply and the game's moves end as they were.
void ReplayGame(const std::function<void(int ply, const TMove& move)>& visit);

// The whole game as "1.e4 e5 2.Nf3 ", each move followed by one blank; empty at the start.
std::string FullRecordText();
// The whole game as coordinate moves, each after a blank, "\r\n" after every second ply.
std::string CoordRecordText();
// Rewrites GameMemo from the game record in the current notation.
void RefreshRecordPane();

}  // namespace morvanth
