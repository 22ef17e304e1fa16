#pragma once

#include "eval/eval.h"
#include "eval/weights.h"
#include "position/hashkeys.h"
#include "test_support.h"

namespace morvanth {

// An engine with a fresh evaluation object (default parameters, empty caches), the default
// personality and all six per-colour weights at 100, as before the first engine turn. Leaves the
// same state behind for the tests that follow.
class EvalTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetEvaluation();
  }
  void TearDown() override { ResetEvaluation(); }

  // Evaluate with both caches out of the way (the position's pawn-cache slot is spoiled first).
  static int32_t Fresh() {
    const uint32_t key = PawnHashKey();
    Eval->PawnCache[HashIndex(key)].Key = ~key;
    return Eval->Evaluate(false);
  }
  // The same from White's view.
  static int32_t FreshWhite() { return Position.SideToMove == White ? Fresh() : -Fresh(); }

 private:
  static void ResetEvaluation() {
    delete Eval;
    Eval = new TEval;
    RestorePersonalityDefaults();
    WhiteAttackWeight = BlackAttackWeight = WhiteMobilityWeight = BlackMobilityWeight = 100;
    WhiteShieldWeight = BlackShieldWeight = 100;
  }
};

}  // namespace morvanth
