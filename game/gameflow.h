#pragma once

#include <functional>
#include <string>

#include "position/position.h"

namespace morvanth {

// The course of one game between the user and the engine, played on the global Position and its
// stacks (PositionStack doubles as the undo stack). The engine moves for whichever side is to
// move: after the user's moves while it is active, on Think and on "go".

extern bool StopFlag;      // the engine is inactive: it does not answer the user's moves
extern bool Thinking;      // the engine's turn is running; commands that change the game wait
extern int ProgramColour;  // the side to move at the engine's latest turn (1 White, 0 Black)
extern std::string PlayerName;
constexpr const char* DefaultPlayerName = "Player";
// The book that the book editor's "Feed from board" adds the user's moves to, or -1 while the
// editor is closed or the item is unchecked.
extern int FeedFromBoardBook;

// The highest ply a game may reach: above it the search's line (its deepest iteration with
// extensions, then a run of captures) would no longer fit on the game stacks.
int MaxGamePly();

// InfoMemo in large type with the text (end-of-game and book-saving messages).
void ShowGameMessage(const std::string& text);
// InfoMemo back to the small type, keeping its text.
void SmallInfoFont();

// Gives the personality weights to the side to move and sets ProgramColour to it.
void AssignSideWeights();

// Makes the engine active (clears StopFlag) and runs its turn for the side to move.
void EngineGo();
// The engine's turn: a book move or a searched one, played on the game. Does not redraw the
// board. Plays nothing in a position without a legal move (the end message is shown again) or
// when the game has no room left.
void EngineMove();

// The legal move of Position named by the first four characters of a move text ("e2e4"), or the
// empty move.
TMove LegalMoveFromText(const std::string& text);

// The user's move from the board (four-character text). Refused while the engine thinks or a
// promotion choice is open. Returns true when the move was played (the engine answers unless
// stopped).
bool UserMove(const std::string& text);
// Plays the legal move named by the first four characters. Interactive: the platform's chooser
// decides a promotion piece (closing it without a choice plays nothing); otherwise a fifth
// character "b", "n" or "r" does, anything else gives a queen. False when nothing was played.
bool PlayMoveText(const std::string& text, bool interactive);
// The steps before and after a game move (position before the move, then after it).
void PrintMove(const TMove& move);
void FinishMove(const TMove& move);

// One ply back or forward through the game record; the moves beyond Ply stay until a new move.
void TakeBack();
void Replay();

// The tool buttons "Undo move", "Undo all moves", "Redo move", "Redo all moves": each does nothing
// while the engine thinks, shows its message, sets the running clock and rewrites the game pane.
void StepBack();
void StepBackAll();
void StepForward();
void StepForwardAll();

// Runs `read` on the game as it stands: while the engine's turn searches, Position and Ply are
// the search's, so they are set back to the game's for `read` and the search's are restored after.
void ReadGameAsPlayed(const std::function<void()>& read);

// The per-game reset of "new": White's clock runs, all clocks 0, the piece colours renewed.
void NewGameReset();
// "New", "Think" and "Deactivate" of the main window.
void NewGame();
void ThinkNow();
void Deactivate();

}  // namespace morvanth
