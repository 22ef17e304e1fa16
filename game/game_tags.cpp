/*
 * Settles the two players' names: a name tag of the game wins, otherwise the engine's colour
 * decides between EngineName and PlayerName.
 */
#include "game/game_tags.h"

#include "game/gameflow.h"
#include "position/position.h"

namespace morvanth {

TGameTags GameTags;

namespace {

constexpr const char* EngineName = "Morvanth 1.03";

std::string PlayerOf(const std::string& tag, int colour) {
  if (!tag.empty()) return tag;
  return ProgramColour == colour ? EngineName : PlayerName;
}

// PGN writes an unknown name as "?", so it counts as unnamed here, though PlayerOf still returns
// it.
bool Named(const std::string& tag) { return !tag.empty() && tag != "?"; }

}  // namespace

std::string WhitePlayerName() { return PlayerOf(GameTags.White, White); }
std::string BlackPlayerName() { return PlayerOf(GameTags.Black, Black); }

bool PlayerNamesGiven() {
  return Named(GameTags.White) || Named(GameTags.Black) || (Named(PlayerName) && PlayerName != DefaultPlayerName);
}

}  // namespace morvanth
