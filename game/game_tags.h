#pragma once

#include <string>

#include "position/position.h"

namespace morvanth {

// The PGN tags of the game in the window that the program does not make itself. A game played
// here has the defaults and the players' names from the engine's side and PlayerName; an opened
// or pasted game brings its own, which GamePgn writes back. "new" and a position set up from a
// FEN return them to the defaults.
struct TGameTags {
  std::string Event = "Morvanth game";
  std::string Site = "?";
  std::string Round = "-";
  std::string White;  // empty: taken from the engine's side and PlayerName
  std::string Black;
  // The side the engine took at its first move of this game (-1 before it): the players' names
  // follow it, not the side of the engine's latest turn, so "Deactivate" and "Think" for the
  // user's side or the evaluation report do not swap them.
  int EngineSide = -1;
  // A result no rule of the board gives (a resignation, a draw agreed), with its comment, and the
  // ply it was reached at: it is the game's result while the game holds that ply's move.
  std::string DeclaredResult;
  std::string DeclaredComment;
  int DeclaredPly = 0;
  TMove DeclaredMove;
  // The score of the engine's latest search in this game, from its own side's view.
  bool EngineScored = false;
  int EngineScore = 0;
};

extern TGameTags GameTags;

// The names of the two players as PGN writes them.
std::string WhitePlayerName();
std::string BlackPlayerName();
// True when the players have names of their own: PlayerName was changed in the name dialog, or
// the game came from a PGN text that names a player.
bool PlayerNamesGiven();
// One of the players is the engine itself (its name is the program's).
bool EngineIsPlayer();

}  // namespace morvanth
