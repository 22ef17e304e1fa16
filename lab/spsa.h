#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "lab/match.h"

namespace morvanth {

// A numeric settings key the tuner varies, with its start value, its range and its step: the
// size of the perturbation, in the key's units, at the first iteration.
struct TTunedKey {
  std::string Key;
  double Start = 0;
  double Min = 0;
  double Max = 0;
  double Step = 1;
};

// What a tuning file holds: the keys, and how long and how hard to tune.
struct TTuning {
  std::vector<TTunedKey> Keys;
  int Iterations = 200;
  int GamesPerIteration = 8;  // even: every opening with both colours
  // How far a clear result moves a value: an iteration whose plus side wins every game moves
  // each value by Rate steps (at the first iteration; the gain then decays).
  double Rate = 1.0;
  uint64_t Seed = 1;
};

// Reads a tuning file: one key per line as "KEY START MIN MAX STEP", and optional lines
// "iterations N", "games N", "rate R", "seed S"; ";" or "#" begins a comment. `isKnownKey`
// tells whether a key is a numeric settings key. Returns the empty text or the first fault.
std::string ReadTuningText(const std::string& text, bool (*isKnownKey)(const std::string&), TTuning& tuning);
std::string ReadTuningFile(const std::string& fileName, bool (*isKnownKey)(const std::string&), TTuning& tuning);

// Where a run stands; written after every iteration so that a run can be stopped and resumed.
struct TTuningState {
  int Iteration = 0;  // iterations done
  int64_t Games = 0;
  std::vector<double> Values;
};

std::string WriteCheckpoint(const std::string& fileName, const TTuning& tuning, const TTuningState& state);
// Reads a checkpoint for the same keys; false (state untouched) when there is none or it was
// written for other keys, `error` set when it exists but cannot be used.
bool ReadCheckpoint(const std::string& fileName, const TTuning& tuning, TTuningState& state, std::string& error);

// The settings-format lines of values, rounded to whole numbers within their ranges.
std::string SettingsText(const TTuning& tuning, const std::vector<double>& values, const std::string& header);

// Runs the tuning from `state` on with matches configured by `match` (its sides, openings
// and PGN file are set per iteration; its openings are the pool the iterations take turns
// through). Each iteration plays the values moved by +step and by -step along a random sign
// per key against each other and moves the values along the signs by the result. Returns the
// empty text, or why it stopped early (interrupted, a match failed); the state is the last
// checkpointed one either way.
std::string RunTuning(const TTuning& tuning, const TMatchConfig& match, const std::string& checkpointFile,
                      TTuningState& state, std::ostream& out);

}  // namespace morvanth
