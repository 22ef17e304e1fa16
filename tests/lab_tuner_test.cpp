// The tuner: its file, its checkpoint, and a toy objective it must climb.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "lab/spsa.h"
#include "test_support.h"

namespace morvanth {
namespace {

// Checks the tuner from its text file to a resumed run. ReadTuningText turns the text into a
// TTuning, RunTuning plays matches with the fake engine to move the values in a TTuningState, and
// ReadCheckpoint brings that state back from the checkpoint file. ReadTuningText and RunTuning
// return an empty string on success, while ReadCheckpoint returns a bool and gives its reason
// through the error argument.
const std::string FakeEngine = std::string(MORVANTH_SOURCE_DIR) + "/tests/lab/fake_engine";

// Decides for ReadTuningText which keys exist, so one name can be refused without depending on the
// engine's real settings.
bool AnyKeyButNonsense(const std::string& key) { return key != "NONSENSE"; }

TEST(TuningFileTest, ReadsKeysAndRunSettings) {
  TTuning tuning;
  ASSERT_EQ(ReadTuningText("; search margins\nFUT_1 100 50 300 20\nASPIRATION_WINDOW 50 10 150 10  # cp\n"
                           "iterations 40\ngames 4\nrate 0.5\nseed 7\n",
                           AnyKeyButNonsense, tuning),
            "");
  ASSERT_EQ(tuning.Keys.size(), 2u);
  EXPECT_EQ(tuning.Keys[1].Key, "ASPIRATION_WINDOW");
  EXPECT_EQ(tuning.Keys[1].Start, 50);
  EXPECT_EQ(tuning.Keys[1].Min, 10);
  EXPECT_EQ(tuning.Keys[1].Max, 150);
  EXPECT_EQ(tuning.Keys[1].Step, 10);
  EXPECT_EQ(tuning.Iterations, 40);
  EXPECT_EQ(tuning.GamesPerIteration, 4);
  EXPECT_EQ(tuning.Rate, 0.5);
  EXPECT_EQ(tuning.Seed, 7u);
}

TEST(TuningFileTest, RefusesWhatCannotBeTuned) {
  const struct {
    const char* Text;
    const char* Fault;
  } cases[] = {
      {"NONSENSE 1 0 2 1\n", "line 1: NONSENSE is no numeric settings key"},
      {"TEMPO 5 0 10\n", "line 1: TEMPO needs START MIN MAX STEP"},
      {"TEMPO 20 0 10 1\n", "line 1: TEMPO: START must lie within MIN..MAX and STEP be above 0"},
      {"TEMPO 5 0 10 0\n", "line 1: TEMPO: START must lie within MIN..MAX and STEP be above 0"},
      {"TEMPO 5 0 10 1\ngames 3\n", "line 2: games needs an even N > 0"},
      {"; nothing\n", "no key to tune"},
  };
  for (const auto& c : cases) {
    TTuning tuning;
    EXPECT_EQ(ReadTuningText(c.Text, AnyKeyButNonsense, tuning), c.Fault) << c.Text;
  }
}

TEST(TuningFileTest, TunedValuesAreWholeNumbersWithinTheirRanges) {
  TTuning tuning;
  ASSERT_EQ(ReadTuningText("TEMPO 5 0 10 1\nFUT_1 100 50 300 20\n", AnyKeyButNonsense, tuning), "");
  // 12.6 is above TEMPO's maximum and is held to 10; 149.5 is rounded to 150, well inside FUT_1's
  // range. The header goes out as given.
  EXPECT_EQ(SettingsText(tuning, {12.6, 149.5}, "; tuned\r\n"), "; tuned\r\n TEMPO 10\r\n FUT_1 150\r\n");
}

class TunerTest : public EngineTest {
 protected:
  // Only the iteration count varies, so a checkpoint written under Toy(2) has the same key as
  // Toy(4) and can be continued by it.
  TTuning Toy(int iterations) {
    TTuning tuning;
    EXPECT_EQ(ReadTuningText("TEMPO 10 0 80 8\ngames 8\nrate 2\niterations " + std::to_string(iterations) + "\n",
                             AnyKeyButNonsense, tuning),
              "");
    return tuning;
  }

  TMatchConfig Match() {
    TMatchConfig config;
    config.Engine = FakeEngine;
    config.DataFolder = folder.Path();
    config.Concurrency = 4;
    return config;
  }

  TempDir folder;
  std::ostringstream out;
};

// The fake engine answers an illegal move with the chance |TEMPO - 40| / 40 per move, so the
// side nearer 40 wins more often: the value must climb from 10 towards 40.
TEST_F(TunerTest, ClimbsTheToyObjective) {
  const TTuning tuning = Toy(12);
  // No iterations and no games yet, and one value per key: TEMPO at its START of 10.
  TTuningState state{0, 0, {10}};
  ASSERT_EQ(RunTuning(tuning, Match(), folder.File("toy.checkpoint"), state, out), "");
  EXPECT_EQ(state.Iteration, 12);
  EXPECT_EQ(state.Games, 96);
  // At 10 the chance of an illegal move is 30 / 40 = 0.75, at 20 it is 0.5. Games are decided by
  // chance, so the test asks for a clear climb and not for arrival at 40.
  EXPECT_GT(state.Values[0], 20) << out.str();
  EXPECT_NE(out.str().find("Iteration 12/12: TEMPO "), std::string::npos) << out.str();
}

TEST_F(TunerTest, TheCheckpointResumesAndAnInterruptKeepsIt) {
  const std::string checkpoint = folder.File("toy.checkpoint");
  TTuningState state{0, 0, {10}};
  ASSERT_EQ(RunTuning(Toy(2), Match(), checkpoint, state, out), "");
  TTuningState read;
  std::string error;
  ASSERT_TRUE(ReadCheckpoint(checkpoint, Toy(4), read, error)) << error;
  EXPECT_EQ(read.Iteration, 2);
  EXPECT_EQ(read.Games, 16);
  ASSERT_EQ(read.Values.size(), 1u);
  EXPECT_DOUBLE_EQ(read.Values[0], state.Values[0]);

  // Interrupted before the third iteration ends: nothing moves, the checkpoint stays.
  MatchInterrupted = 1;
  // A copy takes the interrupted run, so that read still holds the state after two iterations for
  // the resumed run below.
  TTuningState interrupted = read;
  EXPECT_NE(RunTuning(Toy(4), Match(), checkpoint, interrupted, out).find("interrupted"), std::string::npos);
  // The flag is global and must be lowered here, or it would still be raised for the resumed run.
  MatchInterrupted = 0;
  EXPECT_EQ(interrupted.Iteration, 2);
  TTuningState again;
  ASSERT_TRUE(ReadCheckpoint(checkpoint, Toy(4), again, error));
  EXPECT_EQ(again.Iteration, 2);

  // Resumed, the run goes on from the third iteration to the fourth.
  ASSERT_EQ(RunTuning(Toy(4), Match(), checkpoint, read, out), "");
  EXPECT_EQ(read.Iteration, 4);
  // 16 games from the checkpoint plus two more iterations of 8.
  EXPECT_EQ(read.Games, 32);
  // All runs write to the same stream, but the first one counted to 2, so "1/4" could only come
  // from a run of four that started over.
  EXPECT_EQ(out.str().find("Iteration 1/4"), std::string::npos);
  EXPECT_NE(out.str().find("Iteration 3/4"), std::string::npos);
}

TEST_F(TunerTest, ACheckpointOfOtherKeysIsRefused) {
  // The file is well formed but holds FUT_1, while Toy tunes TEMPO.
  std::ofstream(folder.File("other.checkpoint")) << "iteration 3\ngames 24\nvalue FUT_1 120\n";
  TTuningState state;
  std::string error;
  EXPECT_FALSE(ReadCheckpoint(folder.File("other.checkpoint"), Toy(4), state, error));
  EXPECT_NE(error.find("other keys"), std::string::npos);
  EXPECT_FALSE(ReadCheckpoint(folder.File("missing.checkpoint"), Toy(4), state, error));
}

}  // namespace
}  // namespace morvanth
