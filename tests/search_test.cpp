#include "search/search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eval/eval.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "platform/platform.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/history.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "search/movepick.h"
#include "search/stat.h"
#include "search/transtable.h"
#include "test_support.h"

namespace morvanth {
namespace {

// A host with a clock the test controls; it records message boxes and analysis lines.
class FakePlatform : public TPlatform {
 public:
  std::function<int64_t()> Clock = [] { return int64_t{0}; };
  std::vector<std::string> Messages;
  std::vector<std::string> AnalysisLines;  // each added line, oldest first
  int MessageSteps = 0;

  int64_t NowMs() override { return Clock(); }
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void ProcessMessages() override { ++MessageSteps; }
  void PaneChanged(Pane pane) override {
    if (pane != Pane::Analysis || AnMemo.empty()) return;
    AnalysisLines.push_back(AnMemo.substr(0, AnMemo.find("\r\n")));
  }
  int CountLines(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : AnalysisLines) n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

class SearchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetPlatform(&platform);
    ClearTransTable();
    History->Clear();
    *Searcher = TSearch();
    Stat->Init();
    TimeControl = TTimeControl();
    EXPECT_EQ(SdCommand("sd 7"), "");
    SearchAborted = false;
    RootBestMove = TMove();
    RedoLimit = 0;
    SetAnMemo("");
  }
  void TearDown() override { SetPlatform(nullptr); }

  // Plays moves given as texts, keeping the game's key history as the game flow does.
  void Play(std::initializer_list<const char*> moves) {
    for (const char* text : moves) {
      TMove move;
      TextToMove(text, move);
      ASSERT_FALSE(move.IsEmpty()) << text;
      MakeMove(move);
      HashHistory[Ply] = HashKey();
    }
  }
  // The moves in the order a main-search node takes them.
  std::vector<std::string> PickOrder(int depth) {
    GenerateMoves();
    TMovePicker picker;
    uint32_t key = HashKey();
    Searcher->OrderMoves(picker, depth, key, HashIndex(key));
    std::vector<std::string> order;
    for (TMove m; picker.Next(m);) order.push_back(MoveToText(m));
    return order;
  }

  FakePlatform platform;
  TSearch& S() { return *Searcher; }
};

// ---------------------------------------------------------------------------
// Small rules
// ---------------------------------------------------------------------------

TEST_F(SearchTest, KillersShiftUnlessTheMoveIsAlreadyFirst) {
  S().UpdateKillers(3, 6, 21);
  S().UpdateKillers(3, 6, 21);
  EXPECT_EQ(S().KillersAt(3)[0].From, 6);
  EXPECT_EQ(S().KillersAt(3)[1].From, 0) << "a repeated first killer does not fill the second";
  S().UpdateKillers(3, 1, 18);
  EXPECT_EQ(S().KillersAt(3)[0].From, 1);
  EXPECT_EQ(S().KillersAt(3)[1].From, 6);
  EXPECT_EQ(S().KillersAt(-36)[0].From, 0);
  EXPECT_EQ(S().KillersAt(36)[0].From, 0);
}

TEST_F(SearchTest, OrderingHashMoveThenGoodCapturesThenKillers) {
  // White: pawn d4 takes the knight on e5 (key 10000310), queen d1 takes the pawn on a4 (10000008).
  SetFen("4k3/8/8/4n3/p2P4/8/8/3QK1N1 w - - 0 1");
  S().UpdateKillers(2, SquareOf(6, 0), SquareOf(7, 2));  // g1h3, becomes the second killer
  S().UpdateKillers(2, SquareOf(6, 0), SquareOf(5, 2));  // g1f3, the first killer
  uint32_t key = HashKey();
  TransTable[HashIndex(key)] =
      TTEntry{key, 0, static_cast<uint8_t>(SquareOf(4, 0)), static_cast<uint8_t>(SquareOf(5, 1)), 0, BoundExact};
  std::vector<std::string> order = PickOrder(2);
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order[0], "e1f2") << "the table's move";
  EXPECT_EQ(order[1], "d4e5") << "a capture whose victim outweighs the attacker by over 101";
  EXPECT_EQ(order[2], "g1f3");
  EXPECT_EQ(order[3], "g1h3");
  EXPECT_EQ(order[4], "d1a4");
  // Another key in the slot: its move is no longer first.
  TransTable[HashIndex(key)].Key = key ^ (1u << 30);
  EXPECT_EQ(PickOrder(2)[0], "d4e5");
}

TEST_F(SearchTest, PawnToSeventhAndQuietKinds) {
  SetFen("4k3/4P3/8/8/8/8/3p4/4K3 w - - 0 1");
  EXPECT_TRUE(TSearch::PawnToSeventh(SquareOf(4, 6)));
  EXPECT_TRUE(TSearch::PawnToSeventh(SquareOf(3, 1)));
  EXPECT_FALSE(TSearch::PawnToSeventh(SquareOf(4, 0))) << "a king";
  SetFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  EXPECT_FALSE(TSearch::PawnToSeventh(SquareOf(4, 1))) << "a white pawn on its second rank";
  for (int kind : {MoveQuiet, MoveDoublePush, MoveCastle}) EXPECT_TRUE(TSearch::IsQuiet(kind));
  for (int kind : {MoveCapture, MovePromotion, MoveCapturePromotion, MoveEnPassant})
    EXPECT_FALSE(TSearch::IsQuiet(kind));
}

TEST_F(SearchTest, CaptureGainOfADefendedVictimBelowTheFirstQuiescencePly) {
  SetFen("4k3/8/5p2/4n3/3P4/8/8/4K3 w - - 0 1");
  const int d4 = SquareOf(3, 3), e5 = SquareOf(4, 4);
  EXPECT_EQ(S().CaptureGain(d4, e5, false), 320) << "static pruning is off by default";
  S().StaticPruning = true;
  EXPECT_EQ(S().CaptureGain(d4, e5, false), 420);
  EXPECT_EQ(S().CaptureGain(d4, e5, true), 320);
}

TEST_F(SearchTest, NullMoveAllowedNeedsMaterialAndNoCheck) {
  EXPECT_TRUE(TSearch::NullMoveAllowed());
  SetFen("r3k3/8/8/8/8/8/8/R3K3 w - - 0 1");  // -14 + -14
  EXPECT_FALSE(TSearch::NullMoveAllowed());
  SetFen("r2qk3/8/8/8/8/8/8/R3K3 w - - 0 1");  // -14 + -11 = -25
  EXPECT_FALSE(TSearch::NullMoveAllowed());
  SetFen("r2qk3/8/8/8/8/8/8/R2QK3 w - - 0 1");  // -11 + -11 = -22
  EXPECT_FALSE(TSearch::NullMoveAllowed());
  SetFen("r2qk3/8/8/8/8/8/8/RN1QK3 w - - 0 1");  // -10 + -11 = -21
  EXPECT_TRUE(TSearch::NullMoveAllowed());
  SetFen("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2");
  Play({"d8h4"});
  EXPECT_FALSE(TSearch::NullMoveAllowed()) << "a king in check";
}

TEST_F(SearchTest, RecognizedDraws) {
  struct Case {
    const char* fen;
    bool draw;
  } cases[] = {
      {"8/8/8/8/3k4/8/8/4K3 w - - 0 1", true},
      {"8/8/8/8/8/5k2/4p3/4K3 b - - 0 1", true},  // pawn on wk + 16, black king on wk + 33
      {"8/8/8/8/8/3k4/4p3/4K3 b - - 0 1", true},  // black king on wk + 31
      {"8/8/8/8/8/4k3/4p3/4K3 w - - 0 1", true},  // White to move: black king on wk + 32
      {"8/8/8/8/8/5k2/4p3/4K3 w - - 0 1", false},
      {"4k3/4P3/5K2/8/8/8/8/8 w - - 0 1", true},  // white king on bk - 31
      {"4k3/4P3/4K3/8/8/8/8/8 b - - 0 1", true},  // Black to move: white king on bk - 32
      {"4k3/4P3/4K3/8/8/8/8/8 w - - 0 1", false},
      {"n7/8/3k4/8/3B4/3K4/8/8 w - - 0 1", true},  // a minor piece each, kings inside
      {"n7/8/8/8/4B3/3K4/8/k7 w - - 0 1", false},  // a king on the edge
      {"8/8/3k4/8/8/3K4/8/R7 w - - 0 1", false},   // a rook
      {"8/8/3k4/8/8/3K4/3P4/8 w - - 0 1", false},  // a pawn that is not blocked
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    EXPECT_EQ(TSearch::IsRecognizedDraw(), c.draw) << c.fen;
  }
}

// ---------------------------------------------------------------------------
// Node scores
// ---------------------------------------------------------------------------

TEST_F(SearchTest, KingCaptureScores) {
  // Black leaves its king in check: White to move can take it.
  SetFen("4k3/8/8/8/8/8/8/4RK2 b - - 0 1");
  Play({"e8e7"});
  S().Depth = 3;
  EXPECT_EQ(S().Search(2, -30001, 30001, 0, false, false), 10002);
  EXPECT_EQ(S().SearchPV(2, -30001, 30001, 0, false), 10002);
  EXPECT_EQ(S().Search(0, -30001, 30001, 0, false, false), 10000) << "at the horizon the floor is lowered";
  EXPECT_EQ(S().Quiesce(-30001, 30001, true), 9900);
}

TEST_F(SearchTest, MateAndStalemateScores) {
  S().Depth = 3;
  SetFen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
  EXPECT_EQ(S().Search(2, -30001, 30001, 0, false, false), -10001) << "mated at depth d: -(9999 + d)";
  SetFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  EXPECT_EQ(S().Search(2, -30001, 30001, 0, false, false), 0) << "stalemate";
  EXPECT_EQ(S().SearchPV(2, -30001, 30001, 0, false), 0);
}

TEST_F(SearchTest, RepetitionScoresZeroWithItsMark) {
  Play({"e2e4", "e7e5", "g1f3", "g8f6", "f3g1", "f6g8"});
  S().Depth = 3;
  EXPECT_EQ(S().Search(3, -100, 100, 0, false, false), 0);
  EXPECT_EQ(PVText(3), "[rep] ");
  PVText(2) = "";
  EXPECT_EQ(S().SearchPV(2, -100, 100, 0, false), 0);
  EXPECT_EQ(PVText(2), "[rep] ");
  EXPECT_EQ(Stat->Nodes, 2) << "nothing below a repeated position is searched";
}

TEST_F(SearchTest, ThinkFindsAShortMate) {
  SetFen("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  int score = S().Think(3);
  EXPECT_EQ(MoveToText(RootBestMove), "d1d8");
  EXPECT_GT(score, 9900);
}

// ---------------------------------------------------------------------------
// Pruning and reductions
// ---------------------------------------------------------------------------

TEST_F(SearchTest, NullMoveConditions) {
  S().Depth = 5;
  const int beta = 30001;
  S().Search(2, -30001, beta, 0, false, false);
  EXPECT_EQ(Stat->NullMoves, 0) << "two plies above the floor";
  S().Search(3, -30001, beta, 0, true, false);
  const int64_t belowOnly = Stat->NullMoves;
  Stat->Init();
  ClearTransTable();
  S().Search(3, -30001, beta, 0, false, false);
  EXPECT_GT(Stat->NullMoves, belowOnly) << "the node itself tries the null move";
  Stat->Init();
  ClearTransTable();
  SetFen("r3k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  S().Search(4, -30001, beta, 0, false, false);
  EXPECT_EQ(Stat->NullMoves, 0) << "little material";
}

TEST_F(SearchTest, FutilityOneAboveTheHorizonSkipsQuietMovesAfterTheThird) {
  const int eval = Eval->Evaluate(true);
  S().Depth = 7;
  S().Search(1, eval + 300, eval + 301, 0, false, false);
  EXPECT_EQ(Stat->FutilityCutoffs, 17) << "20 quiet moves, the first three searched";
  for (auto change : std::vector<std::function<void()>>{[this] { S().Depth = 6; }, [this] { S().Fut1On = false; }}) {
    *Searcher = TSearch();
    S().Depth = 7;
    change();
    Stat->Init();
    ClearTransTable();
    S().Search(1, eval + 300, eval + 301, 0, false, false);
    EXPECT_EQ(Stat->FutilityCutoffs, 0);
  }
}

TEST_F(SearchTest, RazoringThreeAboveTheHorizon) {
  const int eval = Eval->Evaluate(true);
  S().Depth = 8;
  S().LMROn = false;
  S().Search(3, eval + 900, eval + 901, 0, false, false);
  EXPECT_EQ(Stat->Razorings, 17);
  Stat->Init();
  ClearTransTable();
  S().LMROn = true;
  S().Search(3, eval + 900, eval + 901, 0, false, false);
  EXPECT_EQ(Stat->Razorings, 15) << "moves 19 and 20 are reduced by LMR instead";
}

TEST_F(SearchTest, LateMoveReductionsFromTheNineteenthMoveOncePerPath) {
  S().Depth = 6;
  S().Search(3, -30001, 30001, 0, false, true);
  EXPECT_EQ(Stat->LMRReductions, 0) << "a path already reduced";
  ClearTransTable();
  S().Search(3, -30001, 30001, 0, false, false);
  EXPECT_GE(Stat->LMRReductions, 2);
  Stat->Init();
  ClearTransTable();
  S().Depth = 5;
  S().Search(3, -30001, 30001, 0, false, false);
  EXPECT_EQ(Stat->LMRReductions, 0) << "only when the iteration is deeper than 5";
}

TEST_F(SearchTest, WithoutPVSAndNullInPVTheTreeIsPVNodesAndQuiescenceAlone) {
  SetFen("r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9");
  S().PVSOn = false;
  S().NullInPV = false;
  S().Think(6);
  EXPECT_EQ(Stat->NullMoves, 0);
  EXPECT_EQ(Stat->LMRReductions, 0);
  EXPECT_EQ(Stat->IIDSearches, 0);
  EXPECT_EQ(Stat->Nodes, Stat->PVNodes + Stat->QNodes + 6) << "plus one root node per iteration";
}

// ---------------------------------------------------------------------------
// Depth and stack limits
// ---------------------------------------------------------------------------

TEST_F(SearchTest, AMaximumDepthAbove36IsLimited) {
  SetFen("8/8/3k4/8/8/3K4/8/8 w - - 0 1");  // every node below the root is a recognised draw
  EXPECT_EQ(S().Think(99), 0);
  EXPECT_EQ(S().Depth, MaxSearchDepth);
}

TEST_F(SearchTest, PawnAdvanceExtensionStopsAtTheDeepestTableDepth) {
  SetFen("4k3/8/3PP3/8/8/8/8/4K3 w - - 0 1");
  S().Depth = 36;
  S().HalfDepth = 18;
  // d6d7 and e6e7 would put the child's floor at -37; the search stays within the tables (checked by
  // their assertions in checked builds) and returns a real score.
  int score = S().Search(-34, -30001, 30001, -35, false, false);
  EXPECT_GT(score, -9000);
  EXPECT_LT(score, 9000);
}

TEST_F(SearchTest, IIDWithAnyDisableDepthStaysAboveItsFloor) {
  // Without a floor for it, the shallower search of a depth-1 node would never reach its horizon.
  S().DisableIIDFrom = -5;
  S().Depth = 4;
  int score = S().SearchPV(3, -30001, 30001, 0, false);
  EXPECT_TRUE(TSearch::IsReportableScore(score));
  EXPECT_GT(Stat->IIDSearches, 0);
}

TEST_F(SearchTest, SearchNearTheEndOfTheGameStacks) {
  // Fill the game stacks with knight moves back and forth, then search close to their end.
  Ply = 0;
  PositionStack[0] = Position;
  for (int i = 0; Ply < MaxPly - 4; ++i)
    Play({(i % 4 == 0) ? "g1f3" : (i % 4 == 1) ? "g8f6" : (i % 4 == 2) ? "f3g1" : "f6g8"});
  RedoLimit = Ply;
  for (int n = 1; n <= Ply; ++n) HashHistory[n] = static_cast<uint32_t>(n);  // no repetitions
  S().Think(5);
  EXPECT_FALSE(RootBestMove.IsEmpty());
  Play({"g1f3", "g8f6", "f3g1"});
  ASSERT_EQ(Ply, MaxPly - 1);
  RootBestMove = TMove();
  EXPECT_EQ(S().Think(3), 0) << "no room for a move";
  EXPECT_TRUE(RootBestMove.IsEmpty());
}

// ---------------------------------------------------------------------------
// The clock
// ---------------------------------------------------------------------------

TEST_F(SearchTest, TimeUpSteps) {
  TTimeControl& tc = TimeControl;
  tc.MoveTime = 10;
  tc.SearchStart = 0;
  tc.Elapsed = 0;
  int64_t now = 9999;
  platform.Clock = [&now] { return now; };
  S().Depth = 5;
  EXPECT_FALSE(S().TimeUp()) << "9 whole seconds";
  EXPECT_EQ(tc.LastReading, 9999);
  now = 10000;
  S().Depth = 3;
  EXPECT_FALSE(S().TimeUp()) << "the first three iterations";
  S().Depth = 4;
  S().FailLow = true;
  tc.FailLowReserve = 10;
  EXPECT_FALSE(S().TimeUp()) << "the fail-low reserve";
  EXPECT_EQ(tc.MoveTime, 20);
  EXPECT_EQ(tc.FailLowReserve, 0);
  now = 20000;
  EXPECT_TRUE(S().TimeUp()) << "the reserve is granted once";
  EXPECT_TRUE(SearchAborted);
  // A last measured time beyond ten budgets: the clock jumped, so the count starts again.
  SearchAborted = false;
  tc.Elapsed = 201;
  EXPECT_FALSE(S().TimeUp());
  EXPECT_FALSE(SearchAborted);
  EXPECT_EQ(tc.SearchStart, 20000);
  // The jump is used up: once the budget has passed again, the search ends.
  now = 40000;
  EXPECT_TRUE(S().TimeUp());
  EXPECT_TRUE(SearchAborted);
}

// The host's messages come at least every 50 ms of its clock wherever the search is, also in the
// first iterations (on a board full of queens they alone take seconds); this clock moves on 1 ms
// at each reading, and readings come at least every 1024 nodes. The tree searched stays the same.
TEST_F(SearchTest, TheHostsMessagesComeEveryFiftyMillisecondsOfTheSearch) {
  struct TSteps : FakePlatform {
    int64_t Readings = 0;
    int64_t LastNodes = 0, LongestGap = 0;
    int64_t NowMs() override { return ++Readings; }
    void ProcessMessages() override {
      ++MessageSteps;
      LongestGap = std::max(LongestGap, Stat->Nodes - LastNodes);
      LastNodes = Stat->Nodes;
    }
  } steps;
  SetPlatform(&steps);
  SetFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  ASSERT_EQ(SdCommand("sd 4"), "");
  S().Think(4);
  const int64_t nodes = Stat->Nodes;
  const std::string line = LastPV;
  steps.LongestGap = std::max(steps.LongestGap, nodes - steps.LastNodes);
  ASSERT_GT(nodes, 4 * 51 * 1024) << "a search long enough to need the steps";
  EXPECT_LE(steps.LongestGap, 51 * 1024);
  // The same search with a clock that never moves, so with fewer message steps: the same tree.
  SetPlatform(&platform);
  ClearTransTable();
  History->Clear();
  *Searcher = TSearch();
  S().Think(4);
  EXPECT_LT(platform.MessageSteps, steps.MessageSteps);
  EXPECT_EQ(Stat->Nodes, nodes);
  EXPECT_EQ(LastPV, line);
}

TEST_F(SearchTest, TheFirstThreeIterationsAreNeverStopped) {
  EXPECT_EQ(StCommand("st 10"), "");
  bool started = false;
  platform.Clock = [&started] {
    int64_t t = started ? 100000 : 0;
    started = true;
    return t;
  };
  int score = S().Think(8);
  EXPECT_EQ(S().Depth, 4) << "stopped in the fourth iteration";
  EXPECT_TRUE(SearchAborted);
  EXPECT_GT(platform.CountLines("3. "), 0);
  EXPECT_EQ(platform.CountLines("4. "), 0) << "nothing of the aborted iteration is shown";
  EXPECT_TRUE(TSearch::IsReportableScore(score));
  EXPECT_FALSE(RootBestMove.IsEmpty());
}

TEST_F(SearchTest, AZeroOrNegativeMoveTimeEndsTheSearchInTheFourthIteration) {
  // With a budget below zero, ten budgets are below any elapsed time: the search used to take
  // every poll for a clock jump, restart its count and run on to the depth limit.
  for (const char* command : {"st 0", "st -1", "st -2147483648"}) {
    EXPECT_EQ(StCommand(command), "");
    S().Think(8);
    EXPECT_EQ(S().Depth, 4) << command;
    EXPECT_TRUE(SearchAborted) << command;
  }
}

TEST_F(SearchTest, AClockJumpRestartsTheCountOnlyOnce) {
  // The third iteration ends `jump` ms after the start, which passes for a clock jump (more than
  // ten budgets); from the fourth iteration on the clock runs `step` ms per reading.
  struct TCase {
    const char* Command;
    int64_t Jump;
    int64_t Step;
  };
  for (const TCase& c : {TCase{"st 0", 1500, 0}, TCase{"st 0", 1500, 1000}, TCase{"st 10", 3600000, 1000}}) {
    EXPECT_EQ(StCommand(c.Command), "");
    int64_t now = 0;
    platform.Clock = [&now, &c] {
      if (Searcher->Depth < 3) return int64_t{0};
      if (Searcher->Depth == 3) return now = c.Jump;
      return now += c.Step;
    };
    S().Think(8);
    EXPECT_EQ(S().Depth, 4) << c.Command << " after a jump of " << c.Jump << " ms, then " << c.Step << " ms a reading";
    EXPECT_TRUE(SearchAborted) << c.Command;
  }
}

TEST_F(SearchTest, GameTimeStartsNoIterationAfterEightyPercent) {
  for (const char* command : {"level 0 10 0", "level 40 20 0", "st 20"}) {
    EXPECT_EQ(command[1] == 't' ? StCommand(command) : ParseLevel(command), "");
    TimeControl.MoveTime = 20;
    S().Depth = 0;
    // 18 seconds have passed once the fifth iteration runs: 17 > 20 * 8 / 10.
    platform.Clock = [] { return Searcher->Depth >= 5 ? int64_t{18000} : int64_t{0}; };
    S().Think(6);
    EXPECT_EQ(S().Depth, command[1] == 't' ? 6 : 5) << command;
  }
}

TEST_F(SearchTest, AspirationFailuresSearchTheDepthAgain) {
  S().AspirationWindow = 0;  // every iteration after the first falls outside its window
  S().Think(4);
  EXPECT_EQ(platform.CountLines("Fail low"), 3) << "a fail high returns beta, which equals alpha here";
  EXPECT_FALSE(S().FailLow);
}

TEST_F(SearchTest, ASingleLegalMoveStopsAfterDepthThree) {
  SetFen("k7/8/8/8/8/8/1R6/KR6 b - - 0 1");  // Ka8-a7 only
  ASSERT_EQ(CountLegalMoves(), 1);
  S().Think(10);
  EXPECT_EQ(S().Depth, 3);
}

TEST_F(SearchTest, AnIllegalRootMoveNeverBeatsALegalOne) {
  // Lost: Kh1-g1 is the only legal move, and the table already knows a long mate after it, which
  // scores below the king-capture score of the illegal Kh1-h2 searched before it.
  SetFen("8/8/8/8/8/5ppp/4k3/7K w - - 0 1");
  ASSERT_EQ(CountLegalMoves(), 1);
  Play({"h1g1"});
  const uint32_t afterOnlyMove = HashKey();
  UnmakeMove();
  TTStore(HashIndex(afterOnlyMove), afterOnlyMove, 0x25, 0x15, 30, 10020, -30001, 30001);
  for (int depth : {1, 2, 3}) {
    S().Think(depth);
    EXPECT_EQ(MoveToText(RootBestMove), "h1g1") << "depth " << depth;
  }
}

TEST_F(SearchTest, DepthZeroReturnsAtOnce) {
  SetAnMemo("old");
  Stat->Nodes = 5;
  RootBestMove = TMove();
  EXPECT_EQ(S().Think(0), 0);
  EXPECT_EQ(AnMemo, "");
  EXPECT_EQ(Stat->Nodes, 0);
  EXPECT_TRUE(RootBestMove.IsEmpty());
}

TEST_F(SearchTest, ThePreviousBestMoveIsSearchedFirstAndKeepsItsKey) {
  TextToMove("h2h3", RootBestMove);
  S().Think(1);
  ASSERT_FALSE(platform.AnalysisLines.empty());
  EXPECT_EQ(platform.AnalysisLines.front().rfind("1. h2h3 ", 0), 0u) << platform.AnalysisLines.front();
  if (MoveToText(RootBestMove) == "h2h3") EXPECT_EQ(RootBestMove.Score, 2147483647);
  else EXPECT_NE(RootBestMove.Score, 2147483647);
}

TEST_F(SearchTest, ResignationOnTheThirdLostSearchEndedByTheClock) {
  SetFen("k7/8/8/4r3/3q4/8/8/K7 w - - 0 1");
  EXPECT_EQ(StCommand("st 10"), "");
  auto stopInFourthIteration = [] { return Searcher->Depth >= 4 ? int64_t{100000} : int64_t{0}; };
  platform.Clock = stopInFourthIteration;
  for (int search = 1; search <= 4; ++search) {
    ClearTransTable();
    S().Depth = 0;  // the clock reads the start of the search as 0
    S().Think(8);
    EXPECT_EQ(ResignCount, search);
    EXPECT_EQ(platform.Messages.size(), search >= 3 ? 1u : 0u) << "search " << search;
  }
  // A search that reaches its maximum depth does not judge.
  S().Think(2);
  EXPECT_EQ(ResignCount, 4);
  // A search ended by the clock in a balanced position resets the count.
  SetFen(StartFen);
  S().Depth = 0;
  S().Think(8);
  EXPECT_EQ(ResignCount, 0);
}

}  // namespace
}  // namespace morvanth
