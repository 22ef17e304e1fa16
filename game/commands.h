#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace morvanth {

// The one entry for requests given as a line of text, from the window's commands, the book tools
// and the console. Every keyword found anywhere in the text (case-sensitive) runs its command, in
// this order: "go", "new", "level ", "list", "sd ", "st ", "stest", "stop", "undo", "quit"; then a
// text of at least four characters naming a legal move plays it, and the engine answers unless
// stopped. Texts that match nothing are ignored. While the engine thinks, the commands that would
// change the game ("go", "new", "undo" and moves) are refused. "list" and "stest" write to `out`;
// a bad "level", "sd" or "st" number shows the conversion error through the platform's message box.
void ExecuteCommand(const std::string& text, std::ostream& out);
void ExecuteCommand(const std::string& text);
// How many of ExecuteCommand's keywords the text holds.
int CommandKeywordCount(const std::string& text);

// Set by "quit": the host ends once the current command text has been worked through.
extern bool QuitRequested;

// "list": " List of generated moves: ", then each generated move and a blank, then a line end.
void ListMoves(std::ostream& out);

// How many move generations the speed tests time (a smaller count keeps tests short).
extern int32_t SpeedTestGenerations;
// Times SpeedTestGenerations move generations on the current position, recording the start and
// the end in TimeControl.SearchStart and LastReading; returns the whole seconds between them.
int64_t TimeMoveGeneration();
// "stest": the heading, the timing, then the seconds as a clock text.
void SpeedTest(std::ostream& out);
// The "Gen speed" item of the "Test" menu: the timing, then a message box with the result.
void Genspeed();

}  // namespace morvanth
