#pragma once

#include <cstdint>

#include "position/position.h"

namespace morvanth {

// The six per-colour weights, percentages that multiply the king-attack values, the king shelter
// and the mobility totals (product divided by 100, cut toward zero). 100 until first assigned.
extern int32_t WhiteAttackWeight, BlackAttackWeight;
extern int32_t WhiteMobilityWeight, BlackMobilityWeight;
extern int32_t WhiteShieldWeight, BlackShieldWeight;

// The personality, stated from the program's point of view (percent; defaults and editor range
// in eval/parameters.h).
extern int32_t AGGRESSION;        // the program's king attack
extern int32_t CAUTION;           // the opponent's king attack
extern int32_t FREEDOM;           // the program's mobility
extern int32_t RESTRAINT;         // the opponent's mobility
extern int32_t MY_PAWN_SHIELD;    // the program's king shelter
extern int32_t OPPO_PAWN_SHIELD;  // the opponent's king shelter

// The six per-colour weights as one value, for those who borrow the evaluation and put it back.
struct TColourWeights {
  int32_t WhiteAttack, BlackAttack, WhiteMobility, BlackMobility, WhiteShield, BlackShield;

  static TColourWeights Current();
  void Apply() const;
};

// Gives the program's personality weights to `side` (White or Black) and the opponent's to the
// other colour.
void AssignSideWeights(int side);

// Sets the six personality percentages back to their start-up values.
void RestorePersonalityDefaults();

// The shelter weight of a colour, for the colour-generic shelter term.
template <int C>
int32_t ShieldWeight() {
  return C == White ? WhiteShieldWeight : BlackShieldWeight;
}

}  // namespace morvanth
