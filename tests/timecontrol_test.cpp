/*
 * Checks how the level, sd and st commands fill the global TimeControl, how UpdateMoveTime shares
 * out the time that is left, and how the two sides' clocks run and print. The command functions
 * return an empty text or a conversion message, so the tests look at that text and then at the
 * fields. Times in these fields are whole seconds, while the search's start and last reading are
 * milliseconds.
 */
#include "game/timecontrol.h"

#include <gtest/gtest.h>

#include "platform/textnumbers.h"
#include "position/position.h"

namespace morvanth {
namespace {

class TimeControlTest : public ::testing::Test {
 protected:
  // The control and the clocks are globals, so each test has to start by putting them back.
  void SetUp() override {
    TimeControl = TTimeControl();
    ResetClocks();
  }
};

// A program never given a time control keeps time as after "level 0 5 0": five minutes a game,
// the first move's share already given out (only its depth limit is its own).
TEST_F(TimeControlTest, StartUpControlIsFiveMinutesAGame) {
  const TTimeControl start;
  EXPECT_EQ(ParseLevel("level 0 5 0"), "");
  EXPECT_EQ(TimeControl.Mode, start.Mode);
  EXPECT_EQ(TimeControl.TimeLeft, start.TimeLeft);
  EXPECT_EQ(TimeControl.MoveTime, start.MoveTime);
  EXPECT_EQ(TimeControl.Increment, start.Increment);
}

// The first move gets a thirtieth of the game time: 120 minutes are 7200 seconds, and 7200 / 30 is
// 240. The increment is stored but not added to that first share, so "level 0 2 12" gives 120 / 30
// = 4 and not 16.
TEST_F(TimeControlTest, LevelGameTime) {
  struct Case {
    const char* text;
    int timeLeft, moveTime, increment;
  } cases[] = {
      {"level 0 5 0", 300, 10, 0},
      {"level 0 120 0", 7200, 240, 0},
      {"level 0 2 12", 120, 4, 12},
      {"level 0 12345 3", 740700, 24690, 3},
  };
  for (const Case& c : cases) {
    // A fresh control for each case, so that no value can be left over from the case before.
    TimeControl = TTimeControl();
    EXPECT_EQ(ParseLevel(c.text), "") << c.text;
    EXPECT_EQ(TimeControl.Mode, GameTime) << c.text;
    EXPECT_EQ(TimeControl.TimeLeft, c.timeLeft) << c.text;
    EXPECT_EQ(TimeControl.MoveTime, c.moveTime) << c.text;
    EXPECT_EQ(TimeControl.Increment, c.increment) << c.text;
    EXPECT_EQ(TimeControl.DepthLimit, 28) << c.text;
  }
}

TEST_F(TimeControlTest, LevelMovesPerPeriod) {
  EXPECT_EQ(ParseLevel("level 40 5 0"), "");
  EXPECT_EQ(TimeControl.Mode, MovesPerPeriod);
  EXPECT_EQ(TimeControl.MovesLeft, 40);
  EXPECT_EQ(TimeControl.PeriodMoves, 40);
  EXPECT_EQ(TimeControl.TimeLeft, 300);
  EXPECT_EQ(TimeControl.PeriodTime, 300);
  // Still a thirtieth of the time, 300 / 30, and not the fortieth that 40 moves would suggest.
  EXPECT_EQ(TimeControl.MoveTime, 10);
  EXPECT_EQ(TimeControl.Increment, 0);
  EXPECT_EQ(TimeControl.DepthLimit, 28);
}

// Fields are assigned as the line is read, with no rollback: a failure keeps what came before it
// and leaves the rest as it was.
TEST_F(TimeControlTest, LevelFailuresKeepTheAssignmentsMadeBeforeThem) {
  // No blank among positions 10 to 14: no increment field.
  EXPECT_EQ(ParseLevel("level 0 5"), "'' is not a valid integer value");
  EXPECT_EQ(TimeControl.Mode, GameTime);
  EXPECT_EQ(TimeControl.TimeLeft, 300);
  EXPECT_EQ(TimeControl.DepthLimit, 28);

  // A six-digit time fills positions 9 to 14, so no blank follows within them either.
  TimeControl = TTimeControl();
  EXPECT_EQ(ParseLevel("level 0 123456 3"), "'' is not a valid integer value");
  // The time was already stored when the increment failed: 123456 * 60 = 7407360.
  EXPECT_EQ(TimeControl.TimeLeft, 7407360);

  TimeControl = TTimeControl();
  EXPECT_EQ(ParseLevel("level 0 x 3"), "'x' is not a valid integer value");
  EXPECT_EQ(TimeControl.Mode, GameTime);
  EXPECT_EQ(TimeControl.TimeLeft, 300) << "unchanged";

  TimeControl = TTimeControl();
  EXPECT_EQ(ParseLevel("level 40 y 0"), "'' is not a valid integer value");
  EXPECT_EQ(TimeControl.Mode, MovesPerPeriod);
  EXPECT_EQ(TimeControl.MovesLeft, 40);
  EXPECT_EQ(TimeControl.TimeLeft, 300) << "unchanged";

  TimeControl = TTimeControl();
  // The mode is chosen before the move count is converted, so a bad count still leaves
  // MovesPerPeriod, with no moves left.
  EXPECT_EQ(ParseLevel("level ab 5 0"), "'ab' is not a valid integer value");
  EXPECT_EQ(TimeControl.Mode, MovesPerPeriod);
  EXPECT_EQ(TimeControl.MovesLeft, 0);
}

// 999999999 minutes are 59999999940 seconds, far beyond 32 bits; the result is held at the largest
// value and does not wrap round.
TEST_F(TimeControlTest, LevelWithAHugeTimeFieldSaturates) {
  EXPECT_EQ(ParseLevel("level 40 999999999 0"), "");
  EXPECT_EQ(TimeControl.TimeLeft, INT32_MAX);
}

TEST_F(TimeControlTest, SdAndSt) {
  EXPECT_EQ(SdCommand("sd 6"), "");
  EXPECT_EQ(TimeControl.Mode, FixedDepth);
  EXPECT_EQ(TimeControl.DepthLimit, 6);
  EXPECT_EQ(TimeControl.MoveTime, 43200);
  EXPECT_EQ(StCommand("st 30"), "");
  EXPECT_EQ(TimeControl.Mode, TimePerMove);
  EXPECT_EQ(TimeControl.MoveTime, 30);
  // st sets the depth limit back to 28, or the 6 from the sd before it would still cut the search
  // short.
  EXPECT_EQ(TimeControl.DepthLimit, 28);
  EXPECT_EQ(TimeControl.TimeLeft, 300) << "other fields unchanged";
}

// Finding no number counts as success with nothing to do. In "sd x7" the 7 follows a letter, so it
// does not start a number.
TEST_F(TimeControlTest, SdAndStWithoutANumberChangeNothing) {
  for (const char* text : {"sd ", "st ", "sd x7", "st abc"}) {
    TTimeControl before = TimeControl;
    EXPECT_EQ(text[1] == 'd' ? SdCommand(text) : StCommand(text), "") << text;
    EXPECT_EQ(TimeControl.Mode, before.Mode) << text;
    EXPECT_EQ(TimeControl.MoveTime, before.MoveTime) << text;
    EXPECT_EQ(TimeControl.DepthLimit, before.DepthLimit) << text;
  }
}

TEST_F(TimeControlTest, SdWithAnUnreadableNumberReportsTheConversion) {
  // The number is taken as the whole run "5-3", which then fails to convert. Unlike level, sd
  // converts before it assigns, so the mode is still GameTime.
  EXPECT_EQ(SdCommand("sd 5-3"), "'5-3' is not a valid integer value");
  EXPECT_EQ(TimeControl.Mode, GameTime);
  EXPECT_EQ(SdCommand("sd -4"), "") << "values are not checked";
  EXPECT_EQ(TimeControl.DepthLimit, -4);
}

// Digits inside a name are passed over: in "FUT_1 300" the 1 follows an underscore, and in "a1-3
// 4" the 1 follows a letter and the minus a digit, so 4 is the first number.
TEST_F(TimeControlTest, FirstNumberStartsOnlyAtTheStartOrAfterABlankOrEquals) {
  struct Case {
    const char* text;
    const char* number;
  } cases[] = {{"FUT_1 300", "300"}, {"KEY=-5", "-5"}, {"KEY = -5", "-5"}, {"12 x", "12"},
               {"B_TRAP_A7", ""},    {"stest 5", "5"}, {"a1-3 4", "4"},    {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(FirstNumber(c.text), c.number) << c.text;
}

TEST_F(TimeControlTest, UpdateMoveTimeGameTimeWithIncrement) {
  ASSERT_EQ(ParseLevel("level 0 2 12"), "");
  TimeControl.LastSearchTime = 3;
  UpdateMoveTime();
  // 120 - 3 leaves 117, whose share is 3, plus the increment of 12 makes 15. The increment joins
  // the time left only afterwards, giving 129; added earlier it would make the share 129 / 30 = 4.
  EXPECT_EQ(TimeControl.MoveTime, 117 / 30 + 12);
  EXPECT_EQ(TimeControl.TimeLeft, 129);
}

TEST_F(TimeControlTest, UpdateMoveTimeMovesPerPeriodStartsANewPeriod) {
  ASSERT_EQ(ParseLevel("level 2 5 0"), "");
  TimeControl.SearchStart = 1000;
  TimeControl.LastReading = 21999;  // 20 whole seconds
  UpdateMoveTime();
  EXPECT_EQ(TimeControl.MovesLeft, 1);
  EXPECT_EQ(TimeControl.TimeLeft, 280);
  // Half of the 280 seconds is split over the moves left and half over thirty: 140 + 4 = 144.
  EXPECT_EQ(TimeControl.MoveTime, 140 / 1 + 140 / 30);
  // The period's last move is now used up, so the count and the time start again at 2 and 300.
  // Unused seconds are not carried over.
  UpdateMoveTime();
  EXPECT_EQ(TimeControl.MovesLeft, 2);
  EXPECT_EQ(TimeControl.TimeLeft, 300);
  EXPECT_EQ(TimeControl.MoveTime, 150 / 2 + 150 / 30);
}

// In these modes the budget is the same for every move, so the five seconds just spent must not be
// taken off.
TEST_F(TimeControlTest, UpdateMoveTimeLeavesFixedModesAlone) {
  for (const char* command : {"st 7", "sd 9"}) {
    EXPECT_EQ(command[1] == 't' ? StCommand(command) : SdCommand(command), "");
    TTimeControl before = TimeControl;
    TimeControl.LastSearchTime = 5;
    UpdateMoveTime();
    EXPECT_EQ(TimeControl.MoveTime, before.MoveTime) << command;
    EXPECT_EQ(TimeControl.TimeLeft, before.TimeLeft) << command;
  }
}

TEST_F(TimeControlTest, FormatClock) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {3600, "60:00"}, {6000, "100:00"}};
  // Minutes are not turned into hours, so 3600 seconds give 60:00, and the minutes widen to three
  // digits from 6000 on.
  for (const Case& c : cases) EXPECT_EQ(FormatClock(c.seconds), c.text);
}

TEST_F(TimeControlTest, ClocksRunForOneSideAndAMoveResetsTheOthersMoveClock) {
  // A tick advances both the move clock and the game clock of the side whose turn it is, White
  // after a reset.
  ClockTick();
  ClockTick();
  EXPECT_EQ(WhiteMoveClock, 2);
  EXPECT_EQ(WhiteGameClock, 2);
  ToggleClockSide();
  EXPECT_EQ(ClockSide, Black);
  EXPECT_EQ(WhiteMoveClock, 2) << "the side that moved keeps its move clock";
  ClockTick();
  EXPECT_EQ(BlackMoveClock, 1);
  // The move clock that is zeroed belongs to the side about to run, so the other side's last move
  // time stays readable. Game clocks only add up across the turns.
  ToggleClockSide();
  EXPECT_EQ(ClockSide, White);
  EXPECT_EQ(WhiteMoveClock, 0);
  EXPECT_EQ(WhiteGameClock, 2);
  EXPECT_EQ(BlackMoveClock, 1);
  ClockTick();
  EXPECT_EQ(WhiteMoveClock, 1);
  EXPECT_EQ(WhiteGameClock, 3);
  EXPECT_EQ(BlackGameClock, 1);
}

}  // namespace
}  // namespace morvanth
