#include "game/review.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "eval/weights.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "game/pgn_reader.h"
#include "game_fixture.h"
#include "platform/replace_file.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

// Reviews at a fixed depth, so that the verdicts do not depend on the machine's speed.
constexpr TReviewSettings ShallowReview = {0, 5};

class ReviewTest : public GameTest {
 protected:
  void TearDown() override {
    GameReview = TGameReview();
    GameTest::TearDown();
  }
  const TMoveReview& Reviewed(int ply) {
    const TMoveReview* review = GameReview.ForGamePly(ply);
    EXPECT_NE(review, nullptr) << "ply " << ply;
    static const TMoveReview none;
    return review ? *review : none;
  }
};

TReviewScore Pawns(double pawns) { return TReviewScore::Pawns(static_cast<int>(pawns * 100)); }

TEST(ReviewVerdict, LossOfWinningChances) {
  struct Case {
    TReviewScore before, after;
    int mover;
    TVerdict verdict;
  } cases[] = {
      // An even position thrown away by one pawn, then two.
      {Pawns(1), Pawns(-1), White, TVerdict::Blunder},
      {Pawns(-1), Pawns(1), Black, TVerdict::Blunder},
      {Pawns(0), Pawns(-0.3), White, TVerdict::None},
      {Pawns(0), Pawns(-0.6), White, TVerdict::Inaccuracy},
      {Pawns(0), Pawns(-1.2), White, TVerdict::Mistake},
      {Pawns(0), Pawns(0.6), Black, TVerdict::Inaccuracy},
      // A large advantage that shrinks is no blunder, nor is a lost position that gets worse.
      {Pawns(9), Pawns(6), White, TVerdict::Inaccuracy},
      {Pawns(15), Pawns(9), White, TVerdict::None},
      {Pawns(-8), Pawns(-12), White, TVerdict::None},
      // The mover's own improvement.
      {Pawns(-2), Pawns(1), White, TVerdict::None},
      {Pawns(0.5), Pawns(-3), Black, TVerdict::None},
      // Mates: a missed mate that keeps a won game, a missed mate that lets the game go, a mate
      // allowed, a mate delivered, a mate coming closer.
      {TReviewScore::MateIn(3, true), Pawns(15), White, TVerdict::None},
      {TReviewScore::MateIn(3, true), Pawns(0.5), White, TVerdict::Blunder},
      {Pawns(0.2), TReviewScore::MateIn(2, false), White, TVerdict::Blunder},
      {Pawns(-0.2), TReviewScore::MateIn(2, true), Black, TVerdict::Blunder},
      {TReviewScore::MateIn(1, true), TReviewScore::MateIn(0, true), White, TVerdict::None},
      {TReviewScore::MateIn(5, false), TReviewScore::MateIn(3, false), Black, TVerdict::None},
      // Escaping a mate is never a fault of the one escaping.
      {TReviewScore::MateIn(2, true), Pawns(0), Black, TVerdict::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VerdictFor(c.before, c.after, c.mover), c.verdict)
        << ReviewScoreText(c.before) << " -> " << ReviewScoreText(c.after) << " by "
        << (c.mover == White ? "White" : "Black");
}

TEST(ReviewVerdict, CentipawnLossIsTheMoversAndCapped) {
  EXPECT_EQ(CentipawnLoss(Pawns(0.5), Pawns(0.2), White), 30);
  EXPECT_EQ(CentipawnLoss(Pawns(0.5), Pawns(0.2), Black), 0);
  EXPECT_EQ(CentipawnLoss(Pawns(-0.5), Pawns(0.2), Black), 70);
  EXPECT_EQ(CentipawnLoss(Pawns(30), Pawns(-30), White), 2 * CentipawnLossCap);
  EXPECT_EQ(CentipawnLoss(TReviewScore::MateIn(2, true), Pawns(0), White), CentipawnLossCap);
}

TEST(ReviewVerdict, ScoreTexts) {
  struct Case {
    TReviewScore score;
    const char* text;
  } cases[] = {
      {TReviewScore::Pawns(35), "+0.35"},      {TReviewScore::Pawns(-120), "-1.20"},
      {TReviewScore::Pawns(0), "0.00"},        {TReviewScore::Pawns(-5), "-0.05"},
      {TReviewScore::Pawns(1205), "+12.05"},   {TReviewScore::MateIn(3, true), "#3"},
      {TReviewScore::MateIn(2, false), "#-2"}, {TReviewScore::MateIn(0, false), "#-0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReviewScoreText(c.score), c.text);
}

// A queen left en prise is the blunder, and not taking it is one too, with the capture named as
// the better move.
TEST_F(ReviewTest, HungQueenIsABlunderAndTheCaptureTheBetterMove) {
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d8h4", "d2d3"});
  ReviewGame(ShallowReview);
  ASSERT_EQ(GameReview.Moves.size(), 7u);
  const TMoveReview& hang = Reviewed(6);
  EXPECT_EQ(hang.San, "Qh4");
  EXPECT_EQ(hang.Verdict, TVerdict::Blunder);
  EXPECT_NE(hang.BestSan, "Qh4");
  EXPECT_GT(hang.After.Centipawns, 500);
  const TMoveReview& ignored = Reviewed(7);
  EXPECT_EQ(ignored.Verdict, TVerdict::Blunder);
  EXPECT_EQ(ignored.BestSan, "Nxh4");
  EXPECT_EQ(ignored.BestLine.rfind("Nxh4", 0), 0u) << ignored.BestLine;
  EXPECT_EQ(ReviewMoveLabel(ignored), "4. d3??");
  EXPECT_EQ(GameReview.Summary(White).Blunders, 1);
  EXPECT_EQ(GameReview.Summary(Black).Blunders, 1);
  EXPECT_GT(GameReview.Summary(Black).AverageLoss(), 100);
}

TEST_F(ReviewTest, MainLineOfAnOpeningHasNoBlunder) {
  // The closed Ruy Lopez.
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6", "e1g1", "f8e7", "f1e1", "b7b5", "a4b3", "d7d6",
        "c2c3", "e8g8", "h2h3"});
  ReviewGame(ShallowReview);
  ASSERT_EQ(GameReview.Moves.size(), 17u);
  for (const TMoveReview& move : GameReview.Moves) EXPECT_NE(move.Verdict, TVerdict::Blunder) << ReviewMoveLabel(move);
  EXPECT_EQ(GameReview.Summary(White).Blunders + GameReview.Summary(Black).Blunders, 0);
  EXPECT_EQ(GameReview.Summary(White).Moves, 9);
  EXPECT_EQ(GameReview.Summary(Black).Moves, 8);
}

// Fool's mate: the move that allows the mate is the blunder; the mating move is judged by the
// rules (the side to move is mated), not by a search.
TEST_F(ReviewTest, MateOnTheBoard) {
  Play({"f2f3", "e7e5", "g2g4", "d8h4"});
  ReviewGame(ShallowReview);
  ASSERT_EQ(GameReview.Moves.size(), 4u);
  EXPECT_EQ(Reviewed(3).Verdict, TVerdict::Blunder);
  EXPECT_EQ(ReviewScoreText(Reviewed(3).After), "#-1");
  EXPECT_EQ(ReviewScoreText(Reviewed(4).After), "#-0");
  EXPECT_EQ(Reviewed(4).Verdict, TVerdict::None);
}

// The review covers the whole record up to the redo limit and leaves the game as it found it.
TEST_F(ReviewTest, LeavesTheGameAsItWas) {
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5"});
  StepBack();
  StepBack();
  const std::string game = GameMemo;
  const TPosition position = Position;
  std::vector<TPosition> stack(PositionStack, PositionStack + RedoLimit + 1);
  std::vector<uint32_t> keys(HashHistory, HashHistory + RedoLimit + 1);
  const TTimeControl timeControl = TimeControl;
  const int32_t whiteAttack = WhiteAttackWeight, blackAttack = BlackAttackWeight;
  AGGRESSION = 300;  // a personality that favours the engine's side
  CAUTION = 50;
  bool weightsAlike = true;
  ReviewGame(ShallowReview, [&](const TReviewProgress&) {
    platform.DuringSearch = [&] { weightsAlike &= WhiteAttackWeight == BlackAttackWeight; };
  });
  platform.DuringSearch = nullptr;
  RestorePersonalityDefaults();
  EXPECT_TRUE(weightsAlike);
  EXPECT_EQ(GameReview.Moves.size(), 6u);
  EXPECT_EQ(Ply, 4);
  EXPECT_EQ(RedoLimit, 6);
  EXPECT_EQ(std::memcmp(&Position, &position, sizeof Position), 0);
  for (int i = 0; i <= RedoLimit; ++i) {
    EXPECT_EQ(std::memcmp(&PositionStack[i], &stack[i], sizeof(TPosition)), 0) << i;
    EXPECT_EQ(HashHistory[i], keys[i]) << i;
  }
  EXPECT_EQ(GameMemo, game);
  EXPECT_EQ(TimeControl.Mode, timeControl.Mode);
  EXPECT_EQ(TimeControl.DepthLimit, timeControl.DepthLimit);
  EXPECT_EQ(WhiteAttackWeight, whiteAttack);
  EXPECT_EQ(BlackAttackWeight, blackAttack);
  EXPECT_FALSE(Thinking);
  StepForwardAll();
  EXPECT_EQ(Ply, 6);
  EXPECT_EQ(FullRecordText(), "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 ");
}

TEST_F(ReviewTest, CancelKeepsTheReviewedMoves) {
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "c2c3"});
  int shown = 0;
  // Cancelled in the middle of the search of the fourth position.
  ReviewGame(ShallowReview, [&](const TReviewProgress& progress) {
    ++shown;
    EXPECT_EQ(progress.Plies, 7);
    if (progress.Position == 4) platform.DuringSearch = [] { CancelReview(); };
  });
  platform.DuringSearch = nullptr;
  EXPECT_TRUE(GameReview.Cancelled);
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(GameReview.Moves.size(), 3u);
  EXPECT_EQ(GameReview.Scores.size(), 4u);
  EXPECT_FALSE(Thinking);
  EXPECT_FALSE(ReviewRunning());
  EXPECT_EQ(Ply, 7);
}

TEST_F(ReviewTest, NothingWhileTheEngineThinks) {
  Play({"e2e4", "e7e5"});
  Thinking = true;
  ReviewGame(ShallowReview);
  Thinking = false;
  EXPECT_TRUE(GameReview.Empty());
}

TEST_F(ReviewTest, ATimedReviewKeepsToItsTime) {
  Play({"e2e4", "e7e5", "g1f3"});
  int64_t lastEstimate = -1;
  ReviewGame({200, 0}, [&](const TReviewProgress& progress) { lastEstimate = progress.MsLeft; });
  EXPECT_EQ(GameReview.Moves.size(), 3u);
  EXPECT_EQ(lastEstimate, 200);
}

// A review belongs to the moves it judged: a different move at a ply drops its annotations.
TEST_F(ReviewTest, ReviewFollowsTheGameRecord) {
  Play({"e2e4", "e7e5", "g1f3"});
  ReviewGame(ShallowReview);
  ASSERT_NE(GameReview.ForGamePly(3), nullptr);
  StepBack();
  Play({"b1c3"});
  EXPECT_NE(GameReview.ForGamePly(2), nullptr);
  EXPECT_EQ(GameReview.ForGamePly(3), nullptr);
  EXPECT_EQ(GamePgn().find("Nc3 {"), std::string::npos);
  EXPECT_NE(GamePgn().find("e5 {[%eval"), std::string::npos);
}

std::vector<std::string> MovesOf(const std::string& pgn) {
  const std::vector<TPgnGame> games = ReadPgnGames(pgn);
  return games.size() == 1 ? games[0].Moves : std::vector<std::string>{};
}

TEST_F(ReviewTest, AnnotatedPgnReadsBackWithTheSameMoves) {
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d8h4", "d2d3", "h4h5", "d1e2", "h5f3", "e2f3", "g8f6"});
  const std::string plain = GamePgn();
  ReviewGame(ShallowReview);
  const std::string annotated = GamePgn();
  EXPECT_NE(annotated.find("Qh4 $4 {[%eval +"), std::string::npos) << annotated;
  EXPECT_NE(annotated.find("(4. Nxh4 {[%eval +"), std::string::npos) << annotated;
  EXPECT_NE(annotated.find("Qxf3 $4 {[%eval +"), std::string::npos) << annotated;
  EXPECT_EQ(MovesOf(annotated), MovesOf(plain));
  EXPECT_EQ(MovesOf(annotated).size(), 12u);
  const std::vector<TPgnGame> games = ReadPgnGames(annotated);
  const TPgnLoad load = LoadPgnGame(games.at(0));
  EXPECT_TRUE(load.Complete);
  EXPECT_EQ(load.MovesPlayed, 12);
}

std::string FileText(const std::string& name) {
  std::ifstream file(name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// pgn-extract, a strict PGN reader, takes the annotated game without a diagnostic and writes back
// the same moves.
TEST_F(ReviewTest, AnnotatedPgnPassesPgnExtract) {
  const char* tool = "/usr/games/pgn-extract";
  ASSERT_TRUE(std::ifstream(tool).good()) << "pgn-extract is missing: run scripts/setup";
  Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "d8h4", "d2d3", "h4h5", "d1e2", "h5f3", "e2f3", "g8f6"});
  ReviewGame(ShallowReview);
  TempDir dir;
  const std::string annotated = GamePgn();
  ASSERT_EQ(ReplaceFile(dir.File("game.pgn"), annotated), "");
  const std::string command =
      std::string(tool) + " -o" + dir.File("out.pgn") + " " + dir.File("game.pgn") + " 2>" + dir.File("log.txt");
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string log = FileText(dir.File("log.txt"));
  EXPECT_EQ(log.find("Line number"), std::string::npos) << log;
  EXPECT_NE(log.find("1 game matched out of 1"), std::string::npos) << log;
  EXPECT_EQ(MovesOf(FileText(dir.File("out.pgn"))), MovesOf(annotated));
}

}  // namespace
}  // namespace morvanth
