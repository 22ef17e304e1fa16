// Playing strength levels: the table as settings and commands, the level's move choice, and full
// strength left exactly as it was.
#include "search/strength.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "game/engine.h"
#include "game_fixture.h"
#include "platform/random.h"
#include "position/fen.h"
#include "position/history.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "search/search.h"
#include "search/stat.h"
#include "search/transtable.h"
#include "settings/settings_file.h"

namespace morvanth {

namespace {

class StrengthTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Strength = FullStrength;
  }
  void TearDown() override {
    Strength = FullStrength;
    GameTest::TearDown();
  }

  // The engine's choice at a level, on a fresh engine, as the game's turn makes it.
  TMove LevelMove(int32_t elo, uint32_t seed) {
    FreshEngine();
    Strength = elo;
    SetRandomSeed(seed);
    ThinkAtStrength(MaxSearchDepth);
    return RootBestMove;
  }

  // The searcher, its tables and its previous move as at start-up.
  static void FreshEngine() {
    FreeSingletons();
    CreateSingletons();
    ClearTransTable();
    RootBestMove = TMove{};
  }

  // The square of the side's queen, or -1.
  static int QueenSquare(int side) {
    for (int sq = 0; sq < 128; ++sq)
      if (IsOnBoard(sq) && Position.Board[sq] != 0 && Position.PieceOn(sq).PieceType == Queen &&
          Position.PieceOn(sq).Colour == side)
        return sq;
    return -1;
  }
};

// The levels that promise to recapture and to keep their queen: all but the lowest two.
std::vector<int32_t> PromisingLevels() {
  std::vector<int32_t> levels;
  for (const TStrengthLevel& level : StrengthLevels().subspan(2)) levels.push_back(level.Elo);
  return levels;
}

constexpr uint32_t Seeds[] = {1, 2, 3, 4, 5, 6};

}  // namespace

TEST_F(StrengthTest, EveryLevelIsWrittenAndReadBackAndFullStrengthWritesNothing) {
  const std::vector<std::string> specified = SettingsFileLines();
  for (const TStrengthLevel& level : StrengthLevels()) {
    Strength = level.Elo;
    std::vector<std::string> lines = SettingsFileLines();
    ASSERT_EQ(lines.size(), specified.size() + 1);
    EXPECT_EQ(lines[specified.size()], " STRENGTH " + std::to_string(level.Elo));
    Strength = FullStrength;
    ApplySettingsLine(lines[specified.size()]);
    EXPECT_EQ(Strength, level.Elo);
  }
  Strength = FullStrength;
  EXPECT_EQ(SettingsFileLines(), specified);
}

TEST_F(StrengthTest, FilesWithoutTheKeyOrWithAnUnknownLevelChangeNothing) {
  Strength = 1400;
  for (const char* line : {" STRENGTH 1300", " STRENGTH", " STRENGTH full", " STRENGTH 99999999999", " PVS ON"}) {
    ApplySettingsLine(line);
    EXPECT_EQ(Strength, 1400) << line;
  }
  TempDir dir;
  Strength = FullStrength;
  ASSERT_EQ(WriteSettingsFile(dir.File("old.ini")), "");
  Strength = 1400;
  ASSERT_EQ(ReadSettingsFile(dir.File("old.ini")), "");
  EXPECT_EQ(Strength, 1400) << "a file without the key keeps the strength it found";
}

TEST_F(StrengthTest, TextsAndNearestLevels) {
  EXPECT_TRUE(SetStrengthText("1600"));
  EXPECT_EQ(StrengthText(Strength), "1600");
  EXPECT_FALSE(SetStrengthText("1650"));
  EXPECT_FALSE(SetStrengthText("Full"));
  EXPECT_EQ(Strength, 1600);
  EXPECT_TRUE(SetStrengthText("full"));
  EXPECT_EQ(StrengthText(Strength), "full");
  struct {
    int32_t Asked;
    int32_t Level;  // FullStrength for none
  } cases[] = {{0, 800},
               {899, 800},
               {900, 800},
               {901, 1000},
               {1350, 1400},
               {StrongestElo(), StrongestElo()},
               {StrongestElo() + 1, FullStrength}};
  for (const auto& c : cases) {
    const TStrengthLevel* level = NearestStrengthLevel(c.Asked);
    EXPECT_EQ(level ? level->Elo : FullStrength, c.Level) << c.Asked;
  }
  for (size_t i = 1; i < StrengthLevels().size(); ++i) {
    EXPECT_GT(StrengthLevels()[i].Elo, StrengthLevels()[i - 1].Elo);
    EXPECT_GE(StrengthLevels()[i].Depth, StrengthLevels()[i - 1].Depth);
  }
}

TEST_F(StrengthTest, FullStrengthSearchesExactlyAsThinkDoes) {
  SetFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
  TimeControl.Mode = FixedDepth;
  TimeControl.MoveTime = 43200;
  FreshEngine();
  const int score = Searcher->Think(5);
  const TMove best = RootBestMove;
  const int64_t nodes = Stat->Nodes;
  FreshEngine();
  EXPECT_EQ(ThinkAtStrength(5), score);
  EXPECT_EQ(MoveToText(RootBestMove), MoveToText(best));
  EXPECT_EQ(Stat->Nodes, nodes);
}

TEST_F(StrengthTest, ALevelIsDeterministicUnderASeedAndVaries) {
  SetFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4");
  const std::string fen = PositionToFen();
  std::vector<std::string> first;
  std::set<std::string> seen;
  for (uint32_t seed : Seeds) {
    SetFen(fen);
    const std::string a = MoveToText(LevelMove(800, seed));
    SetFen(fen);
    const std::string b = MoveToText(LevelMove(800, seed));
    EXPECT_EQ(a, b) << "seed " << seed;
    seen.insert(a);
  }
  EXPECT_GT(seen.size(), 1u) << "the weakest level always plays the same move";
}

TEST_F(StrengthTest, EveryLevelPlaysLegalMovesThroughAGame) {
  for (const TStrengthLevel& level : StrengthLevels()) {
    SetStartPosition();
    RedoLimit = 0;
    Strength = level.Elo;
    SetRandomSeed(level.Elo);
    for (int ply = 0; ply < 16 && HasLegalMove(); ++ply) {
      ThinkAtStrength(3);
      ASSERT_TRUE(IsLegalMove(RootBestMove)) << level.Elo << " at ply " << ply << ": " << MoveToText(RootBestMove);
      MakeMove(RootBestMove);
      RedoLimit = Ply;
      ASSERT_EQ(CheckPosition(), "");
    }
  }
}

TEST_F(StrengthTest, LevelsAboveTheLowestTwoRecaptureAPieceTakenForNothing) {
  struct {
    const char* Fen;
    std::set<std::string> Recaptures;
  } cases[] = {
      // The knight took a pawn on e4 and hangs.
      {"rnbqkb1r/pppp1ppp/8/4p3/4n3/2N5/PPPP1PPP/R1BQKBNR w KQkq - 0 4", {"c3e4"}},
      // The bishop took the knight on f3, attacking the queen.
      {"rn1qkbnr/ppp2ppp/3p4/4p3/4P3/5b2/PPPP1PPP/RNBQKB1R w KQkq - 0 4", {"d1f3", "g2f3"}},
      // White's knight took the knight on c6 and attacks the queen: a pawn takes back.
      {"r1bqkbnr/pppp1ppp/2N5/4p3/4P3/8/PPPP1PPP/RNBQKB1R b KQkq - 0 3", {"d7c6", "b7c6"}},
  };
  for (int32_t elo : PromisingLevels()) {
    for (const auto& c : cases) {
      for (uint32_t seed : Seeds) {
        SetFen(c.Fen);
        const std::string move = MoveToText(LevelMove(elo, seed));
        EXPECT_TRUE(c.Recaptures.count(move)) << elo << " seed " << seed << " played " << move << " in " << c.Fen;
      }
    }
  }
}

TEST_F(StrengthTest, LevelsAboveTheLowestTwoNeverLeaveTheirQueenToAOneMoveCapture) {
  const char* fens[] = {
      // The pawn on e5 attacks the queen on d4.
      "rnbqkbnr/ppp2ppp/8/3pp3/3Q4/8/PPP1PPPP/RNB1KBNR w KQkq - 0 3",
      // The knight on c3 attacks the queen on d5.
      "rnb1kbnr/ppp1pppp/8/3q4/8/2N5/PPPP1PPP/R1BQKBNR b KQkq - 1 3",
      // The bishop on g5 could be taken, but the queen on f6 is attacked by the knight on e4.
      "rnb1kb1r/pppp1ppp/5q2/4p1B1/4N3/8/PPPP1PPP/R2QKBNR b KQkq - 0 5",
  };
  for (int32_t elo : PromisingLevels()) {
    for (const char* fen : fens) {
      for (uint32_t seed : Seeds) {
        SetFen(fen);
        const int side = Position.SideToMove;
        const TMove move = LevelMove(elo, seed);
        MakeMove(move);
        const int queen = QueenSquare(side);
        EXPECT_TRUE(queen >= 0 && !IsSquareAttacked(1 - side, queen, true))
            << elo << " seed " << seed << " played " << MoveToText(move) << " in " << fen;
        UnmakeMove();
      }
    }
  }
}

}  // namespace morvanth
