#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace morvanth {

// A playing strength below the engine's full one. A level sees no deeper than its depth, then
// chooses among the root moves by their scores: the best is the likeliest, a move `Spread`
// centipawns worse is e times less likely, and a move more than `MaxLoss` worse is never chosen.
// Its errors are thus the ones of a short sight: a tactic beyond its depth is missed, a capture
// or threat within it is seen.
struct TStrengthLevel {
  int32_t Elo;  // the level's name, a rating on the scale scripts/calibrate measures
  int32_t Depth;
  int32_t Spread;
  int32_t MaxLoss;
};

// The levels from the weakest up, as data; full strength is none of them.
std::span<const TStrengthLevel> StrengthLevels();

// The chosen strength: FullStrength or the Elo of a level. Kept in the settings file under
// StrengthKey only when it is a level, so files without the key mean full strength.
constexpr int32_t FullStrength = 0;
extern int32_t Strength;
constexpr const char* StrengthKey = "STRENGTH";

// The level of that exact Elo, or null.
const TStrengthLevel* FindStrengthLevel(int32_t elo);
// The level whose Elo is nearest (the weaker of two equally near), for interfaces that offer any
// rating (UCI_Elo); the weakest level below it, and null (full strength) above the strongest.
const TStrengthLevel* NearestStrengthLevel(int32_t elo);
// The range of ratings the interfaces offer: the weakest level's to the strongest level's.
int32_t WeakestElo();
int32_t StrongestElo();

// "full" or a level's Elo as text: FullStrength or the level; false (nothing changed) otherwise.
bool SetStrengthText(const std::string& text);
// A strength as the console and the protocols name it: "full" or the Elo.
std::string StrengthText(int32_t strength);

// The engine's search at the chosen strength: at full strength exactly TSearch::Think (maxDepth);
// at a level, Think to the level's depth and then the level's choice among the root moves, which
// becomes RootBestMove. Returns Think's score.
int ThinkAtStrength(int maxDepth);

}  // namespace morvanth
