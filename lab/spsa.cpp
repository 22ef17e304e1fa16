/*
 * Tunes numeric settings by SPSA: each iteration shifts all keys at once along random signs, plays
 * the two shifted settings against each other and moves the values by the result. The tuning text
 * gives the keys and the schedule, while TTuningState carries the progress and goes to a
 * checkpoint after each iteration. Signs, openings and gains depend only on the tuning, the pool
 * and the iteration number, so a resumed run needs no other saved state. Values are matched to
 * keys by index throughout.
 */
#include "lab/spsa.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <sstream>

namespace morvanth {

namespace {

namespace fs = std::filesystem;

// The decay exponents of the gain and of the perturbation that SPSA's convergence proofs use.
constexpr double GainDecay = 0.602;
constexpr double PerturbationDecay = 0.101;
// The gain's stability constant, as a share of the iterations.
constexpr double StabilityShare = 0.1;

// Cuts the comment only; blanks are left to the word-wise reading. The checkpoint's title line
// begins with ";" and so becomes empty and is skipped.
std::string Trimmed(std::string line) {
  if (const size_t comment = line.find_first_of(";#"); comment != std::string::npos) line.erase(comment);
  return line;
}

std::string ReadTuningLine(std::istringstream& words, const std::string& first, bool (*isKnownKey)(const std::string&),
                           TTuning& tuning) {
  if (first == "iterations") return words >> tuning.Iterations && tuning.Iterations > 0 ? "" : "iterations needs N > 0";
  if (first == "games")
    return words >> tuning.GamesPerIteration && tuning.GamesPerIteration > 0 && tuning.GamesPerIteration % 2 == 0
               ? ""
               : "games needs an even N > 0";
  if (first == "rate") return words >> tuning.Rate && tuning.Rate > 0 ? "" : "rate needs R > 0";
  if (first == "seed") return words >> tuning.Seed ? "" : "seed needs a number";
  if (!isKnownKey(first)) return first + " is no numeric settings key";
  // A word that is none of the four options is a key, and its four numbers are all required. The
  // checks below keep Min <= Start <= Max, which std::clamp relies on later, and a step above 0.
  TTunedKey key{first};
  if (!(words >> key.Start >> key.Min >> key.Max >> key.Step)) return first + " needs START MIN MAX STEP";
  if (key.Min > key.Max || key.Start < key.Min || key.Start > key.Max || key.Step <= 0)
    return first + ": START must lie within MIN..MAX and STEP be above 0";
  tuning.Keys.push_back(key);
  return "";
}

double Clamp(const TTunedKey& key, double value) { return std::clamp(value, key.Min, key.Max); }

long Rounded(const TTunedKey& key, double value) { return std::lround(Clamp(key, value)); }

std::string FormatValue(double value) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << value;
  return out.str();
}

// The random signs of an iteration: the same for the same seed and iteration, so a resumed run
// plays what the uninterrupted one would have.
std::vector<int> Signs(const TTuning& tuning, int iteration) {
  // The generator is seeded afresh per iteration: seed 1 gives 1000003 for iteration 0 and 1000004
  // for iteration 1. One draw is taken per key in list order, so reordering the keys changes which
  // sign each one gets.
  std::mt19937_64 random(tuning.Seed * 1000003u + static_cast<uint64_t>(iteration));
  std::vector<int> signs;
  for (size_t i = 0; i < tuning.Keys.size(); ++i) signs.push_back(random() & 1 ? 1 : -1);
  return signs;
}

// Writes beside the target and renames over it, so a failed write leaves the old file as it was.
// The inner block closes the stream before the rename, which Windows may refuse for an open file.
std::string WriteFile(const std::string& fileName, const std::string& text) {
  const std::string temporary = fileName + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return "cannot write " + temporary;
  }
  std::error_code error;
  fs::rename(temporary, fileName, error);
  return error ? "cannot write " + fileName + ": " + error.message() : "";
}

// The openings of an iteration: the next ones of the pool, one per pair of games.
std::vector<TOpening> IterationOpenings(const std::vector<TOpening>& pool, int iteration, int pairs) {
  std::vector<TOpening> openings;
  if (pool.empty()) return openings;
  // With 4 pairs and a pool of 10, iteration 3 takes indexes 12 to 15, which wrap to 2, 3, 4 and
  // 5. The widening to size_t keeps the product from overflowing an int in a long run.
  for (int j = 0; j < pairs; ++j) openings.push_back(pool[(static_cast<size_t>(iteration) * pairs + j) % pool.size()]);
  return openings;
}

}  // namespace

std::string ReadTuningText(const std::string& text, bool (*isKnownKey)(const std::string&), TTuning& tuning) {
  tuning = TTuning{};
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::istringstream words(Trimmed(line));
    std::string first;
    if (!(words >> first)) continue;
    if (const std::string error = ReadTuningLine(words, first, isKnownKey, tuning); !error.empty())
      return "line " + std::to_string(number) + ": " + error;
  }
  return tuning.Keys.empty() ? "no key to tune" : "";
}

std::string ReadTuningFile(const std::string& fileName, bool (*isKnownKey)(const std::string&), TTuning& tuning) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return "cannot open " + fileName;
  std::ostringstream text;
  text << in.rdbuf();
  const std::string error = ReadTuningText(text.str(), isKnownKey, tuning);
  return error.empty() ? "" : fileName + ": " + error;
}

std::string WriteCheckpoint(const std::string& fileName, const TTuning& tuning, const TTuningState& state) {
  std::ostringstream out;
  out << "; Morvanth tuning checkpoint\niteration " << state.Iteration << "\ngames " << state.Games << "\n";
  // Seventeen significant digits bring a double back exactly, so resuming loses no fraction of a
  // value.
  out.precision(17);
  for (size_t i = 0; i < tuning.Keys.size(); ++i)
    out << "value " << tuning.Keys[i].Key << " " << state.Values[i] << "\n";
  return WriteFile(fileName, out.str());
}

bool ReadCheckpoint(const std::string& fileName, const TTuning& tuning, TTuningState& state, std::string& error) {
  std::ifstream in(fileName, std::ios::binary);
  // No checkpoint yet is not a fault: `error` stays as it was, which lets the caller tell this
  // case from an unusable file.
  if (!in) return false;
  TTuningState read;
  std::map<std::string, double> values;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(Trimmed(line));
    std::string word, key;
    double value;
    if (!(words >> word)) continue;
    if (word == "iteration") words >> read.Iteration;
    else if (word == "games") words >> read.Games;
    else if (word == "value" && words >> key >> value) values[key] = value;
  }
  // Values are looked up by name and stored in the tuning's key order, so the order of lines in
  // the file does not matter.
  for (const TTunedKey& key : tuning.Keys) {
    if (!values.count(key.Key)) {
      error = fileName + " was written for other keys";
      return false;
    }
    read.Values.push_back(values[key.Key]);
  }
  // The loop finds keys the file lacks; the count finds extra ones, such as a third value when
  // only two keys are tuned now.
  if (values.size() != tuning.Keys.size()) {
    error = fileName + " was written for other keys";
    return false;
  }
  state = read;
  return true;
}

std::string SettingsText(const TTuning& tuning, const std::vector<double>& values, const std::string& header) {
  std::string text = header;
  for (size_t i = 0; i < tuning.Keys.size(); ++i)
    text += " " + tuning.Keys[i].Key + " " + std::to_string(Rounded(tuning.Keys[i], values[i])) + "\r\n";
  return text;
}

// `state` must come in with one value per key; Start is not applied here.
std::string RunTuning(const TTuning& tuning, const TMatchConfig& match, const std::string& checkpointFile,
                      TTuningState& state, std::ostream& out) {
  const std::string plusFile = checkpointFile + ".plus.ini", minusFile = checkpointFile + ".minus.ini";
  const std::string pgnFile = checkpointFile + ".games.pgn";
  const double stability = StabilityShare * tuning.Iterations;
  while (state.Iteration < tuning.Iterations) {
    const int k = state.Iteration;
    const std::vector<int> signs = Signs(tuning, k);
    // At k = 0 both factors are 1, so the gain is Rate and the perturbation the full Step. With
    // 200 iterations the stability is 20, and at k = 199 the gain has fallen to about 0.24 of Rate
    // and the perturbation to about 0.59 of Step.
    const double gain = tuning.Rate * std::pow((stability + 1) / (stability + k + 1), GainDecay);
    const double shrink = std::pow(1.0 / (k + 1), PerturbationDecay);
    std::vector<double> plus, minus;
    for (size_t i = 0; i < tuning.Keys.size(); ++i) {
      const double c = tuning.Keys[i].Step * shrink;
      // The shifted values may leave the range; SettingsText clamps and rounds them for the files.
      // With value 98, maximum 100 and shift 10, the sides play 100 and 88. The state keeps its
      // fractions, so small moves add up over iterations.
      plus.push_back(state.Values[i] + c * signs[i]);
      minus.push_back(state.Values[i] - c * signs[i]);
    }
    if (std::string e = WriteFile(plusFile, SettingsText(tuning, plus, "")); !e.empty()) return e;
    if (std::string e = WriteFile(minusFile, SettingsText(tuning, minus, "")); !e.empty()) return e;
    TMatchConfig config = match;
    config.Sides[0] = {"plus", plusFile};
    config.Sides[1] = {"minus", minusFile};
    config.Openings = IterationOpenings(match.Openings, k, tuning.GamesPerIteration / 2);
    config.Games = tuning.GamesPerIteration;
    config.PgnFile = pgnFile;
    // Each iteration is a fresh match of fixed length: nothing is resumed and no SPRT may end it
    // early. The games file is removed before and after for the same reason.
    config.Resume = false;
    config.Sprt.reset();
    config.Progress = nullptr;
    std::error_code ignored;
    fs::remove(pgnFile, ignored);
    const TMatchResult result = RunMatch(config);
    fs::remove(pgnFile, ignored);
    // Tested before the state changes, so a broken-off iteration counts for nothing and is played
    // again with the same signs and openings.
    if (result.Interrupted) return "interrupted; the checkpoint keeps iteration " + std::to_string(k);
    if (!result.Error.empty()) return result.Error;
    const TScore& s = result.Score;
    // Runs from -1 to 1, draws counting in the divisor. With 5 wins, 1 draw and 2 losses it is
    // 3/8; at the first iteration with Rate 1 and Step 10 a key moves 3.75 along its sign, which
    // is downwards for sign -1.
    const double balance = static_cast<double>(s.Wins - s.Losses) / s.Games();
    for (size_t i = 0; i < tuning.Keys.size(); ++i) {
      const double c = tuning.Keys[i].Step * shrink;
      state.Values[i] = Clamp(tuning.Keys[i], state.Values[i] + gain * c * balance * signs[i]);
    }
    ++state.Iteration;
    state.Games += s.Games();
    if (std::string e = WriteCheckpoint(checkpointFile, tuning, state); !e.empty()) return e;
    out << "Iteration " << state.Iteration << "/" << tuning.Iterations << ":";
    for (size_t i = 0; i < tuning.Keys.size(); ++i)
      out << " " << tuning.Keys[i].Key << " " << FormatValue(state.Values[i]);
    out << " | plus +" << s.Wins << " =" << s.Draws << " -" << s.Losses << " | games " << state.Games << std::endl;
  }
  // Reached only when all iterations are done; an early return leaves both settings files in
  // place.
  fs::remove(plusFile);
  fs::remove(minusFile);
  return "";
}

}  // namespace morvanth
