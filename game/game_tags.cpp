/*
 * Keeps the game's tags and derives the players' names from them: a name in the tag wins,
 * otherwise the colour decides between the engine's name and PlayerName.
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
  // Until the engine's first move EngineSide is -1, and the engine counts as Black.
  const int engineSide = GameTags.EngineSide >= 0 ? GameTags.EngineSide : Black;
  return engineSide == colour ? EngineName : PlayerName;
}

bool Named(const std::string& tag) { return !tag.empty() && tag != "?"; }

}  // namespace

std::string WhitePlayerName() { return PlayerOf(GameTags.White, White); }
std::string BlackPlayerName() { return PlayerOf(GameTags.Black, Black); }

bool PlayerNamesGiven() {
  return Named(GameTags.White) || Named(GameTags.Black) || (Named(PlayerName) && PlayerName != DefaultPlayerName);
}

// Compares names only, so an opened game whose tag holds exactly this name counts too.
bool EngineIsPlayer() { return WhitePlayerName() == EngineName || BlackPlayerName() == EngineName; }

}  // namespace morvanth
