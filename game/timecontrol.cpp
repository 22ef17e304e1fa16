#include "game/timecontrol.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/textnumbers.h"
#include "position/position.h"

namespace morvanth {

int ClockSide = White;
int32_t WhiteMoveClock = 0, BlackMoveClock = 0, WhiteGameClock = 0, BlackGameClock = 0;

namespace {

// The character at a 1-based position, or 0 beyond the end of the text.
char CharAt(const std::string& text, size_t position) {
  return position >= 1 && position <= text.size() ? text[position - 1] : '\0';
}

// A field of at most maxLength characters starting at `first`: the first character, then the
// following ones up to the first blank. Sets next to the position after that blank, or 0 when no
// blank ended the field.
std::string FixedField(const std::string& text, size_t first, size_t maxLength, size_t& next) {
  std::string field;
  if (char c = CharAt(text, first)) field += c;
  next = 0;
  for (size_t p = first + 1; p < first + maxLength; ++p) {
    char c = CharAt(text, p);
    if (c == ' ') {
      next = p + 1;
      break;
    }
    if (c) field += c;
  }
  return field;
}

// The run of digits and minus signs starting at a 1-based position (0: no field, empty run).
std::string NumberRunAt(const std::string& text, size_t position) {
  std::string run;
  if (position == 0) return run;
  for (char c = CharAt(text, position); (c >= '0' && c <= '9') || c == '-'; c = CharAt(text, ++position)) run += c;
  return run;
}

// Minutes as seconds; a field of many digits saturates instead of wrapping.
int32_t MinutesToSeconds(int32_t minutes) {
  int32_t seconds = 0;
  AddSeconds(seconds, int64_t{minutes} * 60);
  return seconds;
}

// Converts a field into `value`; on failure returns the conversion's message.
bool Convert(const std::string& field, int32_t& value, std::string& error) {
  if (TextToInt(field, value)) return true;
  error = NotAnIntegerMessage(field);
  return false;
}

// Applies the first number of a command text; nothing happens when there is none, and an
// unreadable one gives the conversion's message.
std::string ApplyCommandNumber(const std::string& text, void (*apply)(int32_t)) {
  std::string number = FirstNumber(text), error;
  int32_t n;
  if (number.empty()) return "";
  if (!Convert(number, n, error)) return error;
  apply(n);
  return "";
}

std::string ParseGameTime(const std::string& text) {
  std::string error;
  size_t incrementAt;
  std::string minutes = FixedField(text, 9, 6, incrementAt);
  std::string increment = NumberRunAt(text, incrementAt);
  TimeControl.Mode = GameTime;
  int32_t t, i;
  if (!Convert(minutes, t, error)) return error;
  TimeControl.TimeLeft = MinutesToSeconds(t);
  TimeControl.MoveTime = TimeControl.TimeLeft / TimeControl.MovesDivisor;
  if (!Convert(increment, i, error)) return error;
  TimeControl.Increment = i;
  return "";
}

std::string ParseMovesPerPeriod(const std::string& text) {
  std::string error;
  size_t timeAt;
  std::string moves = FixedField(text, 7, 4, timeAt);
  std::string minutes = NumberRunAt(text, timeAt);
  TimeControl.Mode = MovesPerPeriod;
  int32_t m, t;
  if (!Convert(moves, m, error)) return error;
  TimeControl.MovesLeft = TimeControl.PeriodMoves = m;
  if (!Convert(minutes, t, error)) return error;
  TimeControl.TimeLeft = TimeControl.PeriodTime = MinutesToSeconds(t);
  TimeControl.MoveTime = TimeControl.TimeLeft / TimeControl.MovesDivisor;
  TimeControl.Increment = 0;
  return "";
}

}  // namespace

std::string SdCommand(const std::string& text) { return ApplyCommandNumber(text, SetFixedDepth); }

std::string StCommand(const std::string& text) {
  return ApplyCommandNumber(text, [](int32_t n) {
    TimeControl.MoveTime = n;
    TimeControl.DepthLimit = TimedDepthLimit;
    TimeControl.Mode = TimePerMove;
  });
}

std::string ParseLevel(const std::string& text) {
  TimeControl.DepthLimit = TimedDepthLimit;
  return CharAt(text, 7) == '0' ? ParseGameTime(text) : ParseMovesPerPeriod(text);
}

void UpdateMoveTime() {
  TTimeControl& tc = TimeControl;
  if (tc.Mode == GameTime) {
    AddSeconds(tc.TimeLeft, -int64_t{tc.LastSearchTime});
    tc.MoveTime = tc.TimeLeft / tc.MovesDivisor;
    if (tc.Increment > 0) {
      AddSeconds(tc.MoveTime, tc.Increment);
      AddSeconds(tc.TimeLeft, tc.Increment);
    }
  } else if (tc.Mode == MovesPerPeriod) {
    tc.MovesLeft -= 1;
    AddSeconds(tc.TimeLeft, -SecondsBetween(tc.SearchStart, tc.LastReading));
    if (tc.MovesLeft == 0) {
      tc.MovesLeft = tc.PeriodMoves;
      tc.TimeLeft = tc.PeriodTime;
    }
    int32_t half = tc.TimeLeft / 2;
    tc.MoveTime = half / tc.MovesLeft + half / tc.MovesDivisor;
  }
}

void ClockTick() {
  if (ClockSide == White) {
    ++WhiteMoveClock;
    ++WhiteGameClock;
  } else {
    ++BlackMoveClock;
    ++BlackGameClock;
  }
  Platform().RefreshClocks();
}

void ToggleClockSide() {
  int old = ClockSide;
  ClockSide = old == White ? Black : White;
  if (old == White) BlackMoveClock = 0;
  else WhiteMoveClock = 0;
}

void ResetClocks() {
  WhiteMoveClock = BlackMoveClock = WhiteGameClock = BlackGameClock = 0;
  ClockSide = White;
}

}  // namespace morvanth
