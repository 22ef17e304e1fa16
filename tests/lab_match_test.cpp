// The match runner against fake engines that play scripted games, misbehave or hang.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "game/pgn_reader.h"
#include "lab/match.h"
#include "lab/match_pgn.h"
#include "test_support.h"

namespace morvanth {
namespace {

const std::string FakeEngine = std::string(MORVANTH_SOURCE_DIR) + "/tests/lab/fake_engine";

class MatchTest : public EngineTest {
 protected:
  // A match of the fake engine against itself, both sides scripted by `script`.
  TMatchConfig Config(const std::string& script, int games) {
    std::ofstream(folder.File("first.ini")) << script;
    std::ofstream(folder.File("second.ini")) << script;
    TMatchConfig config;
    config.Sides[0] = {"first", folder.File("first.ini")};
    config.Sides[1] = {"second", folder.File("second.ini")};
    config.Engine = FakeEngine;
    config.DataFolder = folder.Path();
    config.Games = games;
    config.Concurrency = 2;
    config.PgnFile = folder.File("match.pgn");
    return config;
  }

  static void SetOpening(TMatchConfig& config, const std::string& fen) { config.Openings = {{fen, {}}}; }

  std::vector<TPgnGame> Games() {
    std::vector<TPgnGame> games;
    EXPECT_EQ(ReadPgnFile(folder.File("match.pgn"), games), "");
    return games;
  }

  TempDir folder;
};

struct TEndCase {
  const char* Name;
  const char* Fen;  // empty: the initial position
  const char* Script;
  const char* Result;
  const char* Reason;
  const char* Termination;
};

// Each game of the first side as White; its moves come from the script, ply by ply.
const TEndCase EndCases[] = {
    {"mate", "", "MOVES f2f3 e7e5 g2g4 d8h4\n", "0-1", "Black mates", "normal"},
    {"stalemate", "7k/8/8/6Q1/8/8/8/K7 w - - 0 1", "MOVES g5g6\n", "1/2-1/2", "draw by stalemate", "normal"},
    // The initial position stands for the fifth time after 20 plies.
    {"repetition", "",
     "MOVES g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8\n",
     "1/2-1/2", "draw by repetition", "normal"},
    {"fifty moves", "8/8/8/8/8/4k3/8/R3K3 w - - 100 80", "MOVES a1a2\n", "1/2-1/2", "draw by the 50-move rule",
     "normal"},
    {"insufficient material", "8/8/8/8/8/5k2/3n4/4K3 w - - 0 1", "MOVES e1d2\n", "1/2-1/2",
     "draw by insufficient material", "normal"},
    {"illegal move", "", "MOVES e2e5\n", "0-1", "White plays an illegal move (e2e5)", "rules infraction"},
    {"no move", "", "MOVES\n", "0-1", "White plays an illegal move (0000)", "rules infraction"},
    {"engine ends", "", "MOVES e2e4 exit\n", "1-0", "Black's engine stopped", "rules infraction"},
};

TEST_F(MatchTest, GamesEndByTheRulesAndByFaultsAndAreScoredAndWritten) {
  for (const TEndCase& c : EndCases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(folder.File("match.pgn"));
    TMatchConfig config = Config(c.Script, 1);
    if (*c.Fen) SetOpening(config, c.Fen);
    const TMatchResult result = RunMatch(config);
    ASSERT_EQ(result.Error, "");
    const std::vector<TPgnGame> games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Tag("Result"), c.Result);
    EXPECT_EQ(games[0].Result, c.Result);
    EXPECT_EQ(games[0].Tag("Termination"), c.Termination);
    EXPECT_EQ(games[0].Tag("White"), "first");
    EXPECT_EQ(games[0].Tag("FEN"), c.Fen);
    std::ifstream in(folder.File("match.pgn"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(std::string("{") + c.Reason + "}"), std::string::npos) << text.str();
    const TScore& s = result.Score;
    const std::string result_ = c.Result;
    EXPECT_EQ(s.Wins, result_ == "1-0" ? 1 : 0);
    EXPECT_EQ(s.Losses, result_ == "0-1" ? 1 : 0);
    EXPECT_EQ(s.Draws, result_ == "1/2-1/2" ? 1 : 0);
    const bool fault = std::string(c.Termination) == "rules infraction";
    const int faulty = result_ == "0-1" ? 0 : 1;  // the side that broke the rule
    EXPECT_EQ(result.IllegalMoves[faulty], fault ? 1 : 0);
    EXPECT_EQ(result.IllegalMoves[1 - faulty], 0);
  }
}

TEST_F(MatchTest, TheMovesAreWrittenInAlgebraicNotationFromTheOpening) {
  TMatchConfig config = Config("MOVES f2f3 e7e5 g2g4 d8h4\n", 1);
  const TMatchResult result = RunMatch(config);
  ASSERT_EQ(result.Error, "");
  const std::vector<TPgnGame> games = Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Moves, (std::vector<std::string>{"f3", "e5", "g4", "Qh4#"}));
}

TEST_F(MatchTest, ColoursAlternateAndTheScoreIsTheFirstSides) {
  // Fool's mate in every game: the side with White loses, so the first side wins one game of two.
  const TMatchResult result = RunMatch(Config("MOVES f2f3 e7e5 g2g4 d8h4\n", 4));
  ASSERT_EQ(result.Error, "");
  EXPECT_EQ(result.Score.Wins, 2);
  EXPECT_EQ(result.Score.Losses, 2);
  const std::vector<TPgnGame> games = Games();
  ASSERT_EQ(games.size(), 4u);
  for (const TPgnGame& game : games) {
    const bool firstIsWhite = std::stoi(game.Tag("Round")) % 2 == 1;
    EXPECT_EQ(game.Tag("White"), firstIsWhite ? "first" : "second");
  }
}

TEST_F(MatchTest, AnEngineThatThinksPastItsClockLosesOnTime) {
  TMatchConfig config = Config("DELAY 1\nMOVES e2e4 e7e5\n", 1);
  config.BaseMs = 300;
  config.IncrementMs = 0;
  const TMatchResult result = RunMatch(config);
  ASSERT_EQ(result.Error, "");
  EXPECT_EQ(result.Score.Losses, 1);
  EXPECT_EQ(result.TimeLosses[0], 1);
  EXPECT_EQ(result.TimeLosses[1], 0);
  const std::vector<TPgnGame> games = Games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Tag("Result"), "0-1");
  EXPECT_EQ(games[0].Tag("Termination"), "time forfeit");
  EXPECT_TRUE(games[0].Moves.empty());
}

TEST_F(MatchTest, AnswersWithinTheClockAndItsIncrementAreInTime) {
  // Each answer takes 0.6 s of a 1 s clock with 1 s increment: two answers outlast the clock
  // alone, so the side keeps its time only if the increment is added, with room for a loaded machine.
  TMatchConfig config = Config("DELAY 0.6\nMOVES f2f3 e7e5 g2g4 d8h4\n", 1);
  config.BaseMs = 1000;
  config.IncrementMs = 1000;
  config.TimeMarginMs = 50;
  const TMatchResult result = RunMatch(config);
  ASSERT_EQ(result.Error, "");
  EXPECT_EQ(result.TimeLosses[0] + result.TimeLosses[1], 0);
  EXPECT_EQ(result.Score.Losses, 1);
}

TEST_F(MatchTest, ScoresAdjudicateResignationAndDraws) {
  struct TCase {
    const char* Script;
    TAdjudication Rule;
    const char* Result;
  };
  // Both engines claim +500 for themselves: never a resignation; a draw claim needs small scores.
  const TCase cases[] = {
      {"SCORE 0\nMOVES g1f3 g8f6 f3g1 f6g8 b1c3 b8c6\n", {0, 0, 1, 2, 10}, "1/2-1/2"},
      {"SCORE 500\nMOVES g1f3 g8f6 f3g1 f6g8 b1c3 b8c6\n", {2, 400, 0, 0, 0}, "*"},
      {"SCORE 500\nMOVES g1f3 g8f6 f3g1 f6g8 b1c3 b8c6\n", {0, 0, 1, 2, 10}, "*"},
  };
  for (const TCase& c : cases) {
    std::filesystem::remove(folder.File("match.pgn"));
    TMatchConfig config = Config(c.Script, 1);
    config.Adjudication = c.Rule;
    ASSERT_EQ(RunMatch(config).Error, "");
    const std::vector<TPgnGame> games = Games();
    ASSERT_EQ(games.size(), 1u);
    // Without an adjudication the script runs out of moves and White's null move loses.
    EXPECT_EQ(games[0].Tag("Result"), std::string(c.Result) == "*" ? "0-1" : c.Result) << c.Script;
    EXPECT_EQ(games[0].Tag("Termination") == "adjudication", std::string(c.Result) != "*") << c.Script;
  }
}

TEST_F(MatchTest, ResumingPlaysOnlyTheGamesThePgnLacks) {
  TMatchConfig config = Config("MOVES f2f3 e7e5 g2g4 d8h4\n", 2);
  ASSERT_EQ(RunMatch(config).Error, "");
  // A PGN that holds games is not overwritten without --resume.
  EXPECT_NE(RunMatch(config).Error, "");
  config.Games = 5;
  config.Resume = true;
  const TMatchResult result = RunMatch(config);
  ASSERT_EQ(result.Error, "");
  EXPECT_EQ(result.Score.Games(), 5);
  EXPECT_EQ(result.Score.Wins, 2);
  const std::vector<TPgnGame> games = Games();
  ASSERT_EQ(games.size(), 5u);
  std::vector<std::string> rounds;
  for (const TPgnGame& game : games) rounds.push_back(game.Tag("Round"));
  std::sort(rounds.begin(), rounds.end());  // games at once finish in any order
  EXPECT_EQ(rounds, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // Resuming a finished match plays nothing and gives its result.
  const TMatchResult again = RunMatch(config);
  EXPECT_EQ(again.Error, "");
  EXPECT_EQ(again.Score.Games(), 5);
  EXPECT_EQ(Games().size(), 5u);
}

TEST_F(MatchTest, ResumingRefusesAPgnOfOtherSides) {
  TMatchConfig config = Config("MOVES f2f3 e7e5 g2g4 d8h4\n", 2);
  ASSERT_EQ(RunMatch(config).Error, "");
  config.Sides[0].Name = "someone else";
  config.Resume = true;
  config.Games = 4;
  EXPECT_NE(RunMatch(config).Error.find("not by this match's sides"), std::string::npos);
  EXPECT_EQ(Games().size(), 2u);
}

// A settings file's name may hold quotes and backslashes: the PGN escapes them and resuming reads
// the same name back, so the games count for their side.
TEST_F(MatchTest, ResumingReadsBackNamesWithQuotesAndBackslashes) {
  TMatchConfig config = Config("MOVES f2f3 e7e5 g2g4 d8h4\n", 2);
  config.Sides[0].Name = "my \"best\" C:\\tuned\\";
  ASSERT_EQ(RunMatch(config).Error, "");
  std::ifstream file(folder.File("match.pgn"));
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[White \"my \\\"best\\\" C:\\\\tuned\\\\\"]\n"), std::string::npos) << text;
  std::vector<TRecordedGame> recorded;
  ASSERT_EQ(ReadMatchPgn(folder.File("match.pgn"), recorded), "");
  ASSERT_EQ(recorded.size(), 2u);
  for (const TRecordedGame& game : recorded)
    EXPECT_EQ((std::set<std::string>{game.White, game.Black}), (std::set<std::string>{config.Sides[0].Name, "second"}));
  config.Resume = true;
  config.Games = 3;
  const TMatchResult result = RunMatch(config);
  ASSERT_EQ(result.Error, "");
  EXPECT_EQ(result.Score.Games(), 3);
  EXPECT_EQ(Games().size(), 3u);
}

TEST_F(MatchTest, AnInterruptedMatchKeepsTheGamesItFinished) {
  // Every answer takes a second; the interrupt comes before any game can end.
  TMatchConfig config = Config("DELAY 1\nMOVES e2e4 e7e5\n", 2);
  MatchInterrupted = 1;
  const TMatchResult result = RunMatch(config);
  MatchInterrupted = 0;
  EXPECT_TRUE(result.Interrupted);
  EXPECT_EQ(result.Score.Games(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.File("match.pgn")));
}

TEST_F(MatchTest, TheSprtStopsTheMatchOnceItDecides) {
  // The second side answers only illegal moves: the first wins every game, and H1 is accepted
  // long before game 100.
  TMatchConfig config = Config("", 100);
  std::ofstream(folder.File("first.ini")) << "MOVES f2f3 e7e5 g2g4 d8h4\n";
  std::ofstream(folder.File("second.ini")) << "MOVES e2e5\n";
  config.Sprt = TSprt{0, 5, 0.05, 0.05};
  const TMatchResult result = RunMatch(config);
  ASSERT_EQ(result.Error, "");
  EXPECT_EQ(result.Score.Losses, 0);
  EXPECT_LT(result.Score.Games(), 100);
  EXPECT_GE(config.Sprt->LogLikelihoodRatio(result.Score), config.Sprt->UpperBound());
  // Resumed with more games, the decided test plays none of them.
  config.Resume = true;
  const TMatchResult resumed = RunMatch(config);
  EXPECT_EQ(resumed.Error, "");
  EXPECT_EQ(resumed.Score.Games(), result.Score.Games());
}

}  // namespace
}  // namespace morvanth

namespace morvanth {
namespace {

// The command line: morvanth-cli match in a scratch folder, its output and exit status.
struct TCommandRun {
  std::string Output;
  int Status = -1;
};

TCommandRun RunCli(const std::filesystem::path& folder, const std::string& arguments) {
  const std::string command =
      "cd '" + folder.string() + "' && '" + std::string(MORVANTH_CLI) + "' " + arguments + " 2>&1 < /dev/null";
  TCommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.Output.append(chunk, n);
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(MatchCommandTest, PlaysFromTheCommandLineAndRefusesBadArguments) {
  TempDir folder;
  std::ofstream(folder.File("mate.ini")) << "MOVES f2f3 e7e5 g2g4 d8h4\n";
  std::ofstream(folder.File("openings.epd")) << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - c0 \"start\";\n";
  const std::string engine = " --engine " + FakeEngine;
  TCommandRun run = RunCli(folder.Path(),
                           "match --tc 5+0.05 --openings openings.epd --concurrency 2 --sprt elo0=-10 "
                           "elo1=10 alpha=0.1 mate.ini mate.ini" +
                               engine);
  EXPECT_EQ(run.Status, 0) << run.Output;
  EXPECT_NE(run.Output.find("Game 2/2: mate-2 - mate 0-1 (Black mates)"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("Score of mate vs mate-2: 1 - 1 - 0 [0.500] 2"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("SPRT (elo0=-10.0, elo1=10.0): LLR "), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("[-2.89, 2.25]"), std::string::npos) << run.Output;
  EXPECT_TRUE(std::filesystem::exists(folder.File("match.pgn")));

  for (const char* bad : {"match --tc fast mate.ini", "match --sprt elo0=5 elo1=0 mate.ini", "match missing.ini",
                          "match --games 0 mate.ini", "match a.ini b.ini c.ini", "tune missing.tune"}) {
    run = RunCli(folder.Path(), std::string(bad) + engine);
    EXPECT_EQ(run.Status, 2) << bad << "\n" << run.Output;
    EXPECT_NE(run.Output.find("usage: morvanth-cli "), std::string::npos) << bad << "\n" << run.Output;
  }
}

}  // namespace
}  // namespace morvanth
