/*
 * Holds the attack, mobility and shield percentages of both colours and fills them from the
 * personality parameters. The terms read these copies, so a changed personality takes effect only
 * when AssignSideWeights runs again.
 */
#include "eval/weights.h"

#include "eval/parameters.h"
#include "position/position.h"

namespace morvanth {

// At 100 a term keeps its full value; Shelter, for one, multiplies by its weight and divides by
// 100.
int32_t WhiteAttackWeight = 100, BlackAttackWeight = 100;
int32_t WhiteMobilityWeight = 100, BlackMobilityWeight = 100;
int32_t WhiteShieldWeight = 100, BlackShieldWeight = 100;

TColourWeights TColourWeights::Current() {
  return {WhiteAttackWeight,   BlackAttackWeight, WhiteMobilityWeight,
          BlackMobilityWeight, WhiteShieldWeight, BlackShieldWeight};
}

void TColourWeights::Apply() const {
  WhiteAttackWeight = WhiteAttack;
  BlackAttackWeight = BlackAttack;
  WhiteMobilityWeight = WhiteMobility;
  BlackMobilityWeight = BlackMobility;
  WhiteShieldWeight = WhiteShield;
  BlackShieldWeight = BlackShield;
}

// `side` is the program's colour. For Black, BlackAttackWeight gets AGGRESSION and
// WhiteAttackWeight gets CAUTION.
void AssignSideWeights(int side) {
  const bool white = side == White;
  (white ? WhiteAttackWeight : BlackAttackWeight) = AGGRESSION;
  (white ? BlackAttackWeight : WhiteAttackWeight) = CAUTION;
  (white ? WhiteMobilityWeight : BlackMobilityWeight) = FREEDOM;
  (white ? BlackMobilityWeight : WhiteMobilityWeight) = RESTRAINT;
  (white ? WhiteShieldWeight : BlackShieldWeight) = MY_PAWN_SHIELD;
  (white ? BlackShieldWeight : WhiteShieldWeight) = OPPO_PAWN_SHIELD;
}

void RestorePersonalityDefaults() {
  // Parameters stored in TEval have a null Personality and keep their values.
  for (const TEvalParameter& p : EvalParameters())
    if (p.Personality) *p.Personality = p.Default;
}

}  // namespace morvanth
