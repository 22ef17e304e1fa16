#include "game/commands.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>

#include "game/game_tags.h"
#include "game/gameflow.h"
#include "game/timecontrol.h"
#include "platform/platform.h"
#include "position/history.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/position.h"

namespace morvanth {

bool QuitRequested = false;
int32_t SpeedTestGenerations = 10000000;

namespace {

// Shows a conversion error of a time-control command; the empty text means success.
void ShowError(const std::string& error) {
  if (!error.empty()) Platform().ShowMessage(error);
}

void Go(const std::string&, std::ostream&) {
  // Exactly two plies played: "go" is ignored.
  if (Ply != 2) EngineGo();
}

void New(const std::string&, std::ostream&) {
  const TPosition previousStart = PositionStack[0];
  NewGameReset();
  History->Clear();
  SetStartPosition();
  GameTags = TGameTags();
  // The previous game's moves stay replayable only from the position they were played from: a
  // game set up from a FEN cannot be redone from the start position.
  if (std::memcmp(&previousStart, &PositionStack[0], sizeof previousStart) != 0) RedoLimit = 0;
}

// One keyword of ExecuteCommand: what it runs and whether that changes the game (refused while
// the engine thinks, so that nothing changes Position under a running search).
struct TCommand {
  const char* Keyword;
  bool ChangesGame;
  void (*Run)(const std::string& text, std::ostream& out);
};

constexpr TCommand Commands[] = {
    {"go", true, Go},
    {"new", true, New},
    {"level ", false, [](const std::string& text, std::ostream&) { ShowError(ParseLevel(text)); }},
    {"list", false, [](const std::string&, std::ostream& out) { ListMoves(out); }},
    {"sd ", false, [](const std::string& text, std::ostream&) { ShowError(SdCommand(text)); }},
    {"st ", false, [](const std::string& text, std::ostream&) { ShowError(StCommand(text)); }},
    {"stest", false, [](const std::string&, std::ostream& out) { SpeedTest(out); }},
    {"stop", false, [](const std::string&, std::ostream&) { StopFlag = true; }},
    {"undo", true, [](const std::string&, std::ostream&) { TakeBack(); }},
    {"quit", false, [](const std::string&, std::ostream&) { QuitRequested = true; }},
};

constexpr int MoveTextLength = 4;

bool Holds(const std::string& text, const TCommand& command) { return text.find(command.Keyword) != std::string::npos; }

}  // namespace

void ExecuteCommand(const std::string& text, std::ostream& out) {
  for (const TCommand& command : Commands) {
    if (!Holds(text, command)) continue;
    if (command.ChangesGame && Thinking) continue;
    command.Run(text, out);
  }
  if (Thinking || text.size() < MoveTextLength) return;
  if (PlayMoveText(text, false) && !StopFlag) EngineMove();
}

void ExecuteCommand(const std::string& text) { ExecuteCommand(text, std::cout); }

int CommandKeywordCount(const std::string& text) {
  return static_cast<int>(std::count_if(std::begin(Commands), std::end(Commands),
                                        [&text](const TCommand& command) { return Holds(text, command); }));
}

void ListMoves(std::ostream& out) {
  out << " List of generated moves: " << std::endl;
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count; ++i) out << MoveToText(MoveList.Moves[i]) << ' ' << std::flush;
  out << std::endl;
}

int64_t TimeMoveGeneration() {
  TimeControl.SearchStart = Platform().NowMs();
  for (int32_t i = 0; i < SpeedTestGenerations; ++i) GenerateMoves();
  TimeControl.LastReading = Platform().NowMs();
  return SecondsBetween(TimeControl.SearchStart, TimeControl.LastReading);
}

void SpeedTest(std::ostream& out) {
  out << " Testing move generation speed, please wait... " << std::endl;
  out << FormatClock(TimeMoveGeneration()) << std::endl;
}

void Genspeed() { Platform().ShowMessage("10.000.000 move generations in " + FormatClock(TimeMoveGeneration())); }

}  // namespace morvanth
