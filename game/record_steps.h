#pragma once

#include <string>
#include <vector>

namespace morvanth {

// The game record as a way through the game: the moves a record pane names, and going to any of
// them with the stepping commands.

// The texts of the record's moves 1 .. RedoLimit as the game pane writes them in the current
// notation: "Nf3" in "PGN" notation (without the move number), "g1f3" in "SAN" notation.
std::vector<std::string> RecordMoveTexts();

// The plies of a game pane text: the i-th entry is the move the text's i-th word names, from ply
// `firstPly` on, counted while the words agree with the record's moves (a number glued to a move,
// "12.Nf3", is skipped). Each entry holds the move's place in the text.
struct TRecordWord {
  int Ply = 0;
  size_t Start = 0;
  size_t Length = 0;
};
std::vector<TRecordWord> RecordWords(const std::string& paneText, const std::vector<std::string>& moves,
                                     int firstPly = 1);

// Steps to the position after `ply` with "Undo move" or "Redo move", as often as needed, exactly
// as pressing them would (messages, clocks, the game pane); the moves beyond stay for redo.
// Nothing while the engine thinks, and nothing for a ply outside 0 .. RedoLimit.
void GoToPly(int ply);

}  // namespace morvanth
