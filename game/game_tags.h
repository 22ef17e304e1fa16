#pragma once

#include <string>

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
};

extern TGameTags GameTags;

// The names of the two players as PGN writes them.
std::string WhitePlayerName();
std::string BlackPlayerName();
// True when the players have names of their own: PlayerName was changed in the name dialog, or
// the game came from a PGN text that names a player.
bool PlayerNamesGiven();

}  // namespace morvanth
