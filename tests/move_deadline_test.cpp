// The millisecond time of the protocol searches: the budget from the interface's clock, the
// limits the search keeps to, and the bound that ends even a search whose first iteration is slow.
#include "search/move_deadline.h"

#include <gtest/gtest.h>

#include "game/timecontrol.h"
#include "platform/platform.h"
#include "position/history.h"
#include "position/makemove.h"
#include "position/movetext.h"
#include "search/search.h"
#include "search/stat.h"
#include "search/transtable.h"
#include "test_support.h"

namespace morvanth {
namespace {

// Checks how a protocol search is timed, first as arithmetic and then in real searches.
// BudgetForClock and BudgetForMoveTime turn the interface's time into a soft and a hard limit,
// less this overhead in milliseconds. BeginProtocolSearch puts the budget into the global
// MoveDeadline, which DeadlineTimeUp and IterationAffordable consult until EndProtocolSearch. The
// fixtures reset this shared state around each test, and the search tests replace the system clock
// by one driven by node counts.
constexpr int64_t Overhead = 30;

TEST(BudgetTest, FromTheClockKeepingTheOverhead) {
  // The usual soft limit is the time less the overhead, divided by 30 or by fewer moves to go,
  // plus three quarters of the increment; the hard limit is four times that. One minute plus 0.6 s
  // gives 59970 / 30 + 450 = 2449 and 9796. With 1000 ms left, both are capped at 970 / 3 = 323.
  struct {
    const char* Name;
    TProtocolClock Clock;
    TMoveBudget Expected;
  } cases[] = {
      {"five minutes", {300000, 0, 0}, {9999, 39996}},
      {"one minute plus 0.6 s", {60000, 600, 0}, {1999 + 450, 9796}},
      {"15 s plus 0.5 s", {15000, 500, 0}, {499 + 375, 3496}},
      {"one second left: a third of it at most", {1000, 600, 0}, {323, 323}},
      {"forty moves to go count as thirty", {300000, 0, 40}, {9999, 39996}},
      {"ten moves to go", {100000, 0, 10}, {9997, 33323}},
      {"the last move before the control", {10000, 0, 1}, {7477, 7477}},
      {"no time left", {0, 1000, 0}, {0, 0}},
      {"less time than the overhead: still a short search", {20, 0, 0}, {2, 5}},
      {"50 ms: a depth-two search fits", {50, 0, 0}, {6, 12}},
      {"200 ms: the usual budget", {200, 0, 0}, {5, 20}},
  };
  for (const auto& c : cases) {
    const TMoveBudget b = BudgetForClock(c.Clock, Overhead);
    EXPECT_EQ(b.SoftMs, c.Expected.SoftMs) << c.Name;
    EXPECT_EQ(b.HardMs, c.Expected.HardMs) << c.Name;
    // With 20 ms left, subtracting the overhead gives -10, so the quarter of the clock, 5 ms, is
    // the bound that counts.
    EXPECT_LE(b.HardMs, std::max<int64_t>(c.Clock.TimeLeftMs - Overhead, c.Clock.TimeLeftMs / 4))
        << c.Name << ": never more than the clock";
  }
}

TEST(BudgetTest, FixedTimePerMove) {
  EXPECT_EQ(BudgetForMoveTime(1000, Overhead).SoftMs, 970);
  EXPECT_EQ(BudgetForMoveTime(1000, Overhead).HardMs, 970);
  // 10 - 30 is negative, so the limit is held at 1 ms.
  EXPECT_EQ(BudgetForMoveTime(10, Overhead).HardMs, 1) << "the quickest move, never an unlimited one";
  EXPECT_TRUE(BudgetForMoveTime(1000, Overhead).Fixed);
  EXPECT_FALSE(BudgetForClock({1000, 0, 0}, Overhead).Fixed);
}

class DeadlineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    *Searcher = TSearch();
    SearchAborted = false;
  }
  // The deadline is global; ending it here keeps a test's limits from reaching the next test.
  void TearDown() override {
    EndProtocolSearch();
    SearchAborted = false;
  }
  // Clears the abort flag before asking, so that a flag seen afterwards was raised by this very
  // call.
  bool TimeUpAt(int64_t ms, int depth, bool failLow = false) {
    SearchAborted = false;
    return DeadlineTimeUp(ms, depth, failLow);
  }
};

TEST_F(DeadlineTest, SoftLimitEndsIterationsAfterTheFirstAndHardLimitEndsAll) {
  // Counted from the start at 1000, the limits fall at 1100 and 1400.
  const TMoveBudget budget{100, 400};
  BeginProtocolSearch(&budget, 1000);
  EXPECT_FALSE(TimeUpAt(1099, 5));
  EXPECT_TRUE(TimeUpAt(1100, 5));
  EXPECT_FALSE(MoveDeadline.Stopped) << "the soft limit only ends the iteration";
  EXPECT_FALSE(TimeUpAt(1399, 1)) << "the first iteration runs to the hard limit";
  EXPECT_TRUE(TimeUpAt(1400, 1));
  EXPECT_TRUE(MoveDeadline.Stopped);
  EXPECT_TRUE(SearchAborted) << "nothing found after the hard limit is stored";
}

TEST_F(DeadlineTest, FailLowDoublesTheSoftLimitOnceWithinTheHardLimit) {
  // Twice 150 would be 300, so the extension stops at the hard limit of 250.
  const TMoveBudget budget{150, 250};
  BeginProtocolSearch(&budget, 0);
  EXPECT_FALSE(TimeUpAt(150, 6, true));
  EXPECT_EQ(MoveDeadline.Budget.SoftMs, 250) << "doubled, but not past the hard limit";
  EXPECT_TRUE(TimeUpAt(250, 6, true)) << "granted once";
}

TEST_F(DeadlineTest, NoIterationStartsThatIsUnlikelyToFinish) {
  const TMoveBudget budget{100, 400};
  BeginProtocolSearch(&budget, 0);
  // Past the first depth, an iteration may start only while at most half of the soft limit is
  // used, here 50 of 100 ms. Depth 1 is held only to the hard limit.
  EXPECT_TRUE(IterationAffordable(50, 7));
  EXPECT_FALSE(IterationAffordable(51, 7));
  EXPECT_TRUE(IterationAffordable(399, 1));
  EXPECT_FALSE(IterationAffordable(400, 1));
}

TEST_F(DeadlineTest, AFixedTimePerMoveStartsIterationsUntilItsEnd) {
  // 1030 less the overhead is 1000 ms. The half-time rule does not apply to a fixed budget, so an
  // iteration may still start at 999.
  const TMoveBudget budget = BudgetForMoveTime(1030, Overhead);
  BeginProtocolSearch(&budget, 0);
  EXPECT_TRUE(IterationAffordable(999, 7));
  EXPECT_FALSE(IterationAffordable(1000, 7));
}

TEST_F(DeadlineTest, PonderRunsUntimedUntilTheBudgetStarts) {
  BeginProtocolSearch(nullptr, 0);
  EXPECT_FALSE(TimeUpAt(1000000, 9));
  EXPECT_TRUE(IterationAffordable(1000000, 9));
  // The limits count from the moment given here, not from the start of the untimed search, so the
  // soft limit falls at 1000100.
  StartBudget({100, 400}, 1000000);
  EXPECT_FALSE(TimeUpAt(1000099, 9));
  EXPECT_TRUE(TimeUpAt(1000100, 9));
}

TEST_F(DeadlineTest, StopEndsAnUntimedSearchAtOnce) {
  BeginProtocolSearch(nullptr, 0);
  StopProtocolSearch();
  EXPECT_TRUE(DeadlineTimeUp(1, 9, false));
  EXPECT_TRUE(SearchAborted);
  EndProtocolSearch();
  EXPECT_FALSE(MoveDeadline.Active);
}

// A clock that runs with the search's nodes, so that a search's time is the same on every machine.
class NodeClock : public TPlatform {
 public:
  // At this rate 1024 nodes take about 10 ms.
  static constexpr int64_t NodesPerMs = 100;
  int64_t NowMs() override { return Stat->Nodes / NodesPerMs; }
};

class DeadlineSearchTest : public DeadlineTest {
 protected:
  // Table, history and counters start afresh, because the tests compare node counts and read the
  // time from them.
  void SetUp() override {
    DeadlineTest::SetUp();
    SetPlatform(&clock);
    ClearTransTable();
    History->Clear();
    TimeControl = TTimeControl();
    EXPECT_EQ(SdCommand("sd " + std::to_string(TimedDepthLimit)), "");
    RootBestMove = TMove();
    Stat->Init();
  }
  void TearDown() override {
    // The clock is a member of this fixture, so the platform must let go of it before it is
    // destroyed.
    SetPlatform(nullptr);
    DeadlineTest::TearDown();
  }
  NodeClock clock;
};

TEST_F(DeadlineSearchTest, QueenFilledPositionAnswersWithinTheHardLimit) {
  // Its first iteration alone takes tens of millions of nodes.
  SetFen("rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1");
  // The hard limit of 1000 ms equals 100000 nodes, far fewer than the first iteration needs, so
  // the stop must come from inside it.
  const TMoveBudget budget{250, 1000};
  BeginProtocolSearch(&budget, clock.NowMs());
  Searcher->Think(TimedDepthLimit);
  EXPECT_TRUE(MoveDeadline.Stopped);
  // The quiescence search looks at the clock every 1024 of its nodes, about 10 ms here.
  EXPECT_LE(clock.NowMs(), budget.HardMs + 50) << Stat->Nodes << " nodes";
}

TEST_F(DeadlineSearchTest, AnUntimedProtocolSearchVisitsTheSameNodes) {
  Searcher->Think(5);
  const int64_t plain = Stat->Nodes;
  const TMove plainMove = RootBestMove;
  // Whatever the first search learned would change the second one's node count, so table, history
  // and searcher are reset before the comparison.
  ClearTransTable();
  History->Clear();
  *Searcher = TSearch();
  RootBestMove = TMove();
  BeginProtocolSearch(nullptr, 0);
  Searcher->Think(5);
  EXPECT_EQ(Stat->Nodes, plain);
  EXPECT_EQ(RootBestMove.From, plainMove.From);
  EXPECT_EQ(RootBestMove.To, plainMove.To);
}

TEST_F(DeadlineSearchTest, NodeLimitEndsTheSearchAfterItsFirstIteration) {
  BeginProtocolSearch(nullptr, 0);
  MoveDeadline.NodeLimit = 20000;
  Searcher->Think(TimedDepthLimit);
  EXPECT_TRUE(MoveDeadline.Stopped);
  // The search looks at its counts before each root move and every 1024 quiescence nodes.
  EXPECT_LE(Stat->Nodes, 20000 + 5000);
  // The limit must leave room for more than the first iteration, so that a legal best move is
  // there to play.
  EXPECT_GT(Searcher->Depth, 1);
  EXPECT_TRUE(IsLegalMove(RootBestMove));
}

TEST_F(DeadlineSearchTest, RootMovesChosenAreTheOnlyOnesSearched) {
  TMove a3, h3;
  TextToMove("a2a3", a3);
  TextToMove("h2h3", h3);
  BeginProtocolSearch(nullptr, 0);
  MoveDeadline.RootMoves = {a3, h3};
  Searcher->Think(5);
  EXPECT_TRUE(RootBestMove.From == a3.From || RootBestMove.From == h3.From) << MoveToText(RootBestMove);
  EXPECT_TRUE(RootMoveAllowed(RootBestMove));
  // Leaving out lines already found lets a further search of the same position look for the next
  // best move.
  MoveDeadline.LinesFound = {RootBestMove};
  EXPECT_FALSE(RootMoveAllowed(RootBestMove)) << "a line already found is left out";
  EndProtocolSearch();
  EXPECT_TRUE(RootMoveAllowed(RootBestMove)) << "outside a protocol search every move";
}

}  // namespace
}  // namespace morvanth
