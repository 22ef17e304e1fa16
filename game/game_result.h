#pragma once

#include <string>

namespace morvanth {

// Ends of a game that no rule of the board decides: the user resigning, a draw the engine agrees
// to, the engine's own "I resign". Each is only recorded and shown: the game may go on.

// The engine agrees to a draw when the score of its latest search in this game is at most this
// many centipawns below equality, or when the position is a dead draw (too little material to
// mate, or a draw the search recognises).
constexpr int DrawAcceptMargin = 50;

// The side to move resigns. Nothing while the engine thinks.
void Resign();
// The user offers a draw to the engine; true when it agrees (the draw is then the result).
// Nothing (false) while the engine thinks.
bool OfferDraw();
// True when the position cannot be won by either side.
bool IsDeadDraw();
// The engine's search has just announced "I resign": the engine's side loses.
void EngineResigned(int engineSide);

// The declared result while the game still holds the move it was declared after, else "".
std::string DeclaredResultText();
std::string DeclaredCommentText();

}  // namespace morvanth
