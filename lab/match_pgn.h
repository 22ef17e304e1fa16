#pragma once

#include <string>
#include <vector>

#include "lab/referee.h"

namespace morvanth {

// A finished match game as the PGN file keeps it. Number counts from 0; the PGN's Round is one
// more.
struct TMatchGame {
  int Number = 0;
  std::string White;
  std::string Black;
  std::string Fen;  // empty: the initial position
  std::vector<std::string> San;
  TGameVerdict Verdict;
  std::string TimeControl;  // the PGN TimeControl value: "10+0.1", or "-" for node-limited games
  std::string Date;         // "2027.01.03"
};

// The game's PGN text: the seven standard tags, FEN and SetUp when it starts elsewhere, the
// time control and Termination, the moves, the reason as a comment, the result, a blank line.
std::string MatchGamePgn(const TMatchGame& game);

// "1-0", "0-1" or "1/2-1/2".
const char* ResultText(TGameOutcome outcome);

// A game of an earlier run, read back to resume a match.
struct TRecordedGame {
  int Number = 0;
  std::string White;
  std::string Black;
  TGameOutcome Outcome = TGameOutcome::Draw;
  std::string Termination;
};

// The finished games of a match PGN (games without a Round or a result are left out). Returns
// the empty text, or why the file could not be read; a missing file holds no games.
std::string ReadMatchPgn(const std::string& fileName, std::vector<TRecordedGame>& games);

}  // namespace morvanth
