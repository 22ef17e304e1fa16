// The parameter descriptor table and the personality.
#include <set>
#include <string>

#include "eval/parameters.h"
#include "eval_fixture.h"

namespace morvanth {
namespace {

using EvalParametersTest = EvalTest;

// Walks the whole table against the fixture's new evaluation object, so a default changed in the
// table but not in the field it points to, or the reverse, fails under that entry's name.
TEST_F(EvalParametersTest, EveryEntryHasOneFieldAndAFreshObjectHoldsItsDefault) {
  std::set<std::string> names;
  for (const TEvalParameter& p : EvalParameters()) {
    EXPECT_EQ((p.Integer != nullptr) + (p.Switch != nullptr) + (p.Personality != nullptr), 1) << p.Name;
    // insert() reports false in second when the name is already in the set, which catches
    // duplicates.
    EXPECT_TRUE(names.insert(p.Name).second) << p.Name;
    EXPECT_EQ(GetParameter(p, *Eval), p.Default) << p.Name;
    if (p.Bounded) {
      EXPECT_TRUE(p.Min <= p.Default && p.Default <= p.Max) << p.Name;
    }
  }
  // Adding or removing a table entry means changing this sum.
  EXPECT_EQ(names.size(), 40u + 4u + 6u);
}

TEST_F(EvalParametersTest, LookupByKey) {
  struct Case {
    const char* key;
    const char* name;
  } cases[] = {
      {"N_VALUE", "N_VALUE"},
      {"KNIGHT_HINDERS_C", "KNIGHT_HINDERS_C"},
      {"KNIGHT HINDERS", "KNIGHT_HINDERS_C"},
      {"SCALE MATERIAL", "SCALE MATERIAL"},
      {"ADVANCED PAWN STRUCT", "ADVANCED PAWN STRUCT"},
      {"OPPO_PAWN_SHIELD", "OPPO_PAWN_SHIELD"},
  };
  for (const Case& c : cases) {
    const TEvalParameter* p = FindEvalParameter(c.key);
    // Stops the test here on a failed lookup, since the next line dereferences p.
    ASSERT_NE(p, nullptr) << c.key;
    EXPECT_STREQ(p->Name, c.name);
  }
  // KNIGHT_UNSAFE is editable but has no settings key.
  EXPECT_EQ(FindEvalParameter("KNIGHT_UNSAFE"), nullptr);
  ASSERT_NE(FindEvalParameterByName("KNIGHT_UNSAFE"), nullptr);
  EXPECT_STREQ(FindEvalParameterByName("KNIGHT_UNSAFE")->ControlName, "NUnstableEd");
  EXPECT_EQ(FindEvalParameter("NO_SUCH_KEY"), nullptr);
}

TEST_F(EvalParametersTest, SetAndGetReachTheFields) {
  SetParameter(*FindEvalParameter("KNIGHT HINDERS"), *Eval, -9);
  EXPECT_EQ(Eval->KNIGHT_HINDERS_C, -9);
  SetParameter(*FindEvalParameter("OUTPOSTS"), *Eval, 5);
  // A switch stores any nonzero value as 1, so the 5 does not come back.
  EXPECT_EQ(Eval->OUTPOSTS, 1);
  SetParameter(*FindEvalParameter("COMBINATIONS"), *Eval, 0);
  EXPECT_EQ(GetParameter(*FindEvalParameter("COMBINATIONS"), *Eval), 0);
  SetParameter(*FindEvalParameter("CAUTION"), *Eval, 120);
  // CAUTION lives outside the evaluation object, so replacing Eval would not reset it;
  // RestorePersonalityDefaults does.
  EXPECT_EQ(CAUTION, 120);
  RestorePersonalityDefaults();
  EXPECT_EQ(CAUTION, 200);
}

TEST_F(EvalParametersTest, SideWeightsFollowTheSideToMove) {
  AssignSideWeights(White);
  EXPECT_EQ(WhiteAttackWeight, 200);
  EXPECT_EQ(WhiteMobilityWeight, 100);
  // The side passed in keeps mobility at 100 and its opponent gets 150; passing Black swaps the
  // two.
  EXPECT_EQ(BlackMobilityWeight, 150);
  AssignSideWeights(Black);
  EXPECT_EQ(BlackMobilityWeight, 100);
  EXPECT_EQ(WhiteMobilityWeight, 150);
  EXPECT_EQ(BlackShieldWeight, 100);
}

TEST_F(EvalParametersTest, RestoreOriginalGivesFreshScores) {
  SetFen("r1bq1rk1/pp2bppp/2n1pn2/3p2B1/2PP4/2N2N2/PP2BPPP/R2QK2R w KQ - 0 8");
  const int32_t fresh = Eval->Evaluate(true);
  Eval->TEMPO = 30;
  EXPECT_EQ(Eval->Evaluate(true), fresh);  // the cache keeps the old score
  // Bypassing the cache also overwrites the slot with the TEMPO 30 score.
  EXPECT_NE(Eval->Evaluate(false), fresh);
  // The caches belong to the object, so a new one drops that score along with the changed TEMPO.
  delete Eval;
  Eval = new TEval;
  EXPECT_EQ(Eval->Evaluate(true), fresh);
}

}  // namespace
}  // namespace morvanth
