/*
 * Runs the "match" and "tune" commands: turns their words into a TMatchConfig, starts the run and
 * reports its outcome as text and an exit status. Both commands start from SetMachineDefaults and
 * offer each word to ReadMatchOption before trying their own options. Bad arguments end in Usage
 * before a run starts. The signal handlers are installed just before the run and share the flag
 * MatchInterrupted with it, so a run can be asked to stop and still have its results written.
 */
#include "lab/lab_command.h"

#include <csignal>
#include <fstream>
#include <ostream>
#include <sstream>

#include "lab/match.h"
#include "lab/match_options.h"
#include "lab/spsa.h"
#include "platform/textnumbers.h"
#include "settings/settings_file.h"

namespace morvanth {

namespace {

namespace fs = std::filesystem;

constexpr const char* MatchUsage =
    "usage: morvanth-cli match [options] FIRST [SECOND]\n"
    "  FIRST, SECOND         settings-format files, or \"defaults\" (SECOND's default)\n"
    "  --games N             games in all (default: two per opening, else 20)\n"
    "  --pgn FILE            the games (default match.pgn)\n"
    "  --resume              continue, or extend to --games, the match of the PGN file\n"
    "  --sprt elo0=E0 elo1=E1 [alpha=A] [beta=B]  stop when the test decides\n";

constexpr const char* TuneUsage =
    "usage: morvanth-cli tune [options] TUNINGFILE\n"
    "  --checkpoint FILE     where the run stands (default TUNINGFILE.checkpoint)\n"
    "  --output FILE         the tuned values (default: TUNINGFILE's name with -tuned.ini)\n";

// Only a flag is set, because very little else is allowed inside a signal handler.
extern "C" void OnInterrupt(int) { MatchInterrupted = 1; }

void CatchInterrupt() {
  // Cleared before the handlers are installed, so an interrupt from an earlier run does not count
  // against this one.
  MatchInterrupted = 0;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
}

// The side of a match named by a command-line word: a settings file or the defaults.
TMatchSide SideOf(const std::string& word, const fs::path& startFolder) {
  // The empty file name stands for the defaults, and RunMatchCommand skips its file check for it.
  if (word == "defaults") return {"defaults", ""};
  // The side is named after the file without folder or extension: "sets/fast.ini" plays as "fast".
  return {fs::path(word).stem().string(), FromStartFolder(word, startFolder)};
}

// "elo0=0 elo1=5 alpha=0.05 beta=0.05", the words after --sprt that hold a "=".
bool ReadSprt(const std::vector<std::string>& args, size_t& at, TSprt& sprt) {
  // On return `at` is on the last word consumed, so the caller's own ++i goes on to the next one.
  // Reading stops at the first word without "=", which may be a side's file name.
  int seen = 0;
  while (at + 1 < args.size() && args[at + 1].find('=') != std::string::npos) {
    const std::string& word = args[++at];
    const std::string name = word.substr(0, word.find('='));
    double value;
    std::istringstream in(word.substr(word.find('=') + 1));
    if (!(in >> value)) return false;
    if (name == "elo0") sprt.Elo0 = value;
    else if (name == "elo1") sprt.Elo1 = value;
    else if (name == "alpha") sprt.Alpha = value;
    else if (name == "beta") sprt.Beta = value;
    else return false;
    ++seen;
  }
  // At least one value must be given; the others keep what TSprt starts with. The limits are
  // checked on the combined result, so a lone elo1 is still compared with the elo0 already there.
  return seen > 0 && sprt.Elo0 < sprt.Elo1 && sprt.Alpha > 0 && sprt.Alpha < 1 && sprt.Beta > 0 && sprt.Beta < 1;
}

// An empty error prints the usage alone, for a command line that lacks its file names or has too
// many.
int Usage(std::ostream& err, const std::string& error, const char* usage) {
  if (!error.empty()) err << "morvanth-cli: " << error << "\n";
  err << usage << MatchOptionsUsage;
  return 2;
}

int RunMatchCommand(const std::vector<std::string>& args, const fs::path& startFolder, std::ostream& out,
                    std::ostream& err) {
  TMatchConfig config;
  SetMachineDefaults(config);
  config.PgnFile = FromStartFolder("match.pgn", startFolder);
  std::vector<std::string> sides;
  int64_t games = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    std::string error;
    // True means the word was a shared option, even if its value was bad; the error text tells the
    // two apart.
    if (ReadMatchOption(args, &i, startFolder, config, error)) {
      if (!error.empty()) return Usage(err, error, MatchUsage);
    } else if (args[i] == "--games" && i + 1 < args.size()) {
      int32_t n;
      if (!TextToInt(args[++i], n) || n <= 0) return Usage(err, "--games needs a positive number", MatchUsage);
      games = n;
    } else if (args[i] == "--pgn" && i + 1 < args.size()) {
      config.PgnFile = FromStartFolder(args[++i], startFolder);
    } else if (args[i] == "--resume") {
      config.Resume = true;
    } else if (args[i] == "--sprt") {
      TSprt sprt;
      if (!ReadSprt(args, i, sprt)) return Usage(err, "--sprt needs elo0=E0 elo1=E1 with E0 < E1", MatchUsage);
      config.Sprt = sprt;
    } else if (args[i].rfind("--", 0) == 0) {
      // An option that needs a value but stands last on the line also ends here, since its branch
      // asks for a following word.
      return Usage(err, "unknown option " + args[i], MatchUsage);
    } else {
      sides.push_back(args[i]);
    }
  }
  if (sides.empty() || sides.size() > 2) return Usage(err, "", MatchUsage);
  if (sides.size() == 1) sides.push_back("defaults");
  for (int s = 0; s < 2; ++s) config.Sides[s] = SideOf(sides[s], startFolder);
  // Equal names would make the sides indistinguishable: "a/x.ini" against "b/x.ini" plays as "x"
  // and "x-2".
  if (config.Sides[0].Name == config.Sides[1].Name) config.Sides[1].Name += "-2";
  for (const TMatchSide& side : config.Sides)
    if (!side.SettingsFile.empty() && !fs::is_regular_file(side.SettingsFile))
      return Usage(err, "no settings file " + side.SettingsFile, MatchUsage);
  // An explicit --games wins; otherwise 50 openings give 100 games, and no openings give 20.
  config.Games = static_cast<int>(games > 0 ? games : config.Openings.empty() ? 20 : 2 * config.Openings.size());
  config.Progress = &out;
  CatchInterrupt();
  const TMatchResult result = RunMatch(config);
  // The summary is printed even when the match ended with an error; the error only changes the
  // exit status.
  PrintMatchSummary(config, result, out);
  return result.Error.empty() ? 0 : 1;
}

// A key the settings file writes with a number: the keys the tuner can vary.
bool IsNumericSettingsKey(const std::string& key) {
  // The check reads the lines the settings writer produces, so a key counts only if its second
  // word there is an integer. A key with a text value is refused.
  for (const std::string& line : SettingsFileLines()) {
    std::istringstream words(line);
    std::string first, second;
    int32_t value;
    if (words >> first >> second && first == key && TextToInt(second, value)) return true;
  }
  return false;
}

std::string TunedHeader(const TTuning& tuning, const TTuningState& state) {
  return "; Morvanth settings tuned by SPSA: " + std::to_string(state.Iteration) + " iterations, " +
         std::to_string(state.Games) + " games of " + std::to_string(tuning.GamesPerIteration) + " per iteration\r\n";
}

int RunTuneCommand(const std::vector<std::string>& args, const fs::path& startFolder, std::ostream& out,
                   std::ostream& err) {
  TMatchConfig config;
  SetMachineDefaults(config);
  std::string tuningFile, checkpoint, output;
  for (size_t i = 1; i < args.size(); ++i) {
    std::string error;
    if (ReadMatchOption(args, &i, startFolder, config, error)) {
      if (!error.empty()) return Usage(err, error, TuneUsage);
    } else if (args[i] == "--checkpoint" && i + 1 < args.size()) {
      checkpoint = FromStartFolder(args[++i], startFolder);
    } else if (args[i] == "--output" && i + 1 < args.size()) {
      output = FromStartFolder(args[++i], startFolder);
    } else if (args[i].rfind("--", 0) == 0 || !tuningFile.empty()) {
      return Usage(err, "unknown argument " + args[i], TuneUsage);
    } else {
      tuningFile = FromStartFolder(args[i], startFolder);
    }
  }
  if (tuningFile.empty()) return Usage(err, "", TuneUsage);
  TTuning tuning;
  if (const std::string error = ReadTuningFile(tuningFile, IsNumericSettingsKey, tuning); !error.empty())
    return Usage(err, error, TuneUsage);
  if (checkpoint.empty()) checkpoint = tuningFile + ".checkpoint";
  // The output loses the tuning file's extension but the checkpoint keeps it: "t/a.txt" leads to
  // "t/a-tuned.ini" and "t/a.txt.checkpoint".
  if (output.empty())
    output = (fs::path(tuningFile).parent_path() / fs::path(tuningFile).stem()).string() + "-tuned.ini";
  TTuningState state;
  // A fresh run begins at the start values, in the order of tuning.Keys.
  for (const TTunedKey& key : tuning.Keys) state.Values.push_back(key.Start);
  std::string error;
  // There are three outcomes: true resumes, false without an error starts afresh, and false with
  // an error stops here rather than running on from a checkpoint that could not be used.
  if (ReadCheckpoint(checkpoint, tuning, state, error))
    out << "Resuming " << checkpoint << " after iteration " << state.Iteration << std::endl;
  else if (!error.empty()) return Usage(err, error, TuneUsage);
  CatchInterrupt();
  error = RunTuning(tuning, config, checkpoint, state, out);
  // The values reached so far are written even after an interrupt or an error, replacing an
  // earlier output file. Binary mode keeps the header's "\r\n" as it stands on every platform.
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file << SettingsText(tuning, state.Values, TunedHeader(tuning, state));
  // Flushing brings out a failure of buffered writing while it can still be reported; a file that
  // did not open fails this test too.
  if (!file.flush()) error = "cannot write " + output;
  out << "Tuned values after " << state.Iteration << " iterations written to " << output << std::endl;
  if (!error.empty()) err << "morvanth-cli: " << error << "\n";
  // Ctrl-C is a way to stop a run, not a failure: the checkpoint resumes it.
  return error.empty() || MatchInterrupted ? 0 : 1;
}

}  // namespace

bool IsLabCommand(const std::string& name) { return name == "match" || name == "tune"; }

int RunLabCommand(const std::vector<std::string>& args, const fs::path& startFolder, std::ostream& out,
                  std::ostream& err) {
  // Guards the access to args[0] below and gives the same status as a usage error. Names other
  // than "match" are run as "tune", so callers ask IsLabCommand first.
  if (args.empty()) return 2;
  return args[0] == "match" ? RunMatchCommand(args, startFolder, out, err)
                            : RunTuneCommand(args, startFolder, out, err);
}

}  // namespace morvanth
