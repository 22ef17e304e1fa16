#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "lab/match_stats.h"
#include "lab/openings.h"

namespace morvanth {

// One player of a match: a name for the PGN and the settings-format file its engine applies on
// top of the built-in defaults (none: the defaults themselves).
struct TMatchSide {
  std::string Name;
  std::string SettingsFile;
};

// Ending a game early on the engines' own scores (centipawns, each from its side's view); a
// count of 0 switches the rule off.
struct TAdjudication {
  // Both engines agree for this many moves each that one side is at least ResignScore ahead.
  int ResignMoves = 0;
  int ResignScore = 0;
  // From this full move on, both engines see the score within DrawScore for DrawMoves moves each.
  int DrawFromMove = 0;
  int DrawMoves = 0;
  int DrawScore = 0;
};

struct TMatchConfig {
  TMatchSide Sides[2];
  std::string Engine;                // the program both sides run
  std::filesystem::path DataFolder;  // copied for every engine as its working folder
  // The clock: base time and increment per move in milliseconds; with Nodes above 0 each move is
  // searched to that many nodes instead, and the clock only catches an engine that hangs.
  int64_t BaseMs = 10000;
  int64_t IncrementMs = 100;
  int64_t Nodes = 0;
  int64_t TimeMarginMs = 0;  // how far past its clock an engine may answer before it loses
  // Every opening is played twice, the first side once with each colour. Without openings the
  // games start from the initial position and the engines may use their opening books.
  std::vector<TOpening> Openings;
  int Games = 0;
  int Concurrency = 1;
  std::string PgnFile;
  bool Resume = false;  // continue (or extend to Games) the match that PgnFile holds
  std::optional<TSprt> Sprt;
  TAdjudication Adjudication;
  std::ostream* Progress = nullptr;  // the line per game and the summary; null: quiet
};

struct TMatchResult {
  TScore Score;  // from the first side's view
  int TimeLosses[2] = {0, 0};
  int IllegalMoves[2] = {0, 0};  // also an engine that stopped or answered no move
  bool Interrupted = false;
  std::string Error;  // why the match could not be played; the score holds what was played
};

// Set from a signal handler: the match ends after the current step with the result so far.
extern volatile std::sig_atomic_t MatchInterrupted;

// Plays the match; games that finish are appended to the PGN file at once.
TMatchResult RunMatch(const TMatchConfig& config);

// The summary lines: W/D/L, Elo with its margin, LOS, the SPRT state, losses on time and by
// illegal moves.
void PrintMatchSummary(const TMatchConfig& config, const TMatchResult& result, std::ostream& out);

}  // namespace morvanth
