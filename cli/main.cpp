// morvanth-cli: the engine as a text console, working in the current folder like the window (an
// installed program in the user's data folder). When the first input line is "uci" or "xboard" it
// speaks that engine protocol instead. "morvanth-cli match ..." and "morvanth-cli tune ..." play
// matches between settings files and tune settings.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/input.h"
#include "cli/protocols.h"
#include "game/commands.h"
#include "game/engine.h"
#include "game/messages.h"
#include "lab/lab_command.h"
#include "platform/working_folder.h"

namespace {

namespace fs = std::filesystem;

// `folder` is `root` or lies below it.
bool IsWithin(const fs::path& folder, const fs::path& root) {
  std::error_code ignored;
  const fs::path relative =
      fs::weakly_canonical(folder, ignored).lexically_relative(fs::weakly_canonical(root, ignored));
  return !relative.empty() && *relative.begin() != "..";
}

// The program creates rand.dat in its working folder when there is none, so started in the source
// tree it was built from (outside the build folder) it would write into the repository.
bool WorkingFolderInSourceTree() {
  std::error_code ignored;
  const fs::path here = fs::current_path(ignored);
  return IsWithin(here, MORVANTH_SOURCE_DIR) && !IsWithin(here, MORVANTH_BINARY_DIR);
}

// What start-up could not read (a settings file, a book), one line each in the way the mode says
// things: the console's error line, UCI's "info string", an xboard comment.
void ReportStartProblems(const std::vector<std::string>& problems, const std::string& first) {
  for (const std::string& problem : problems) {
    if (first == "uci") std::cout << "info string " << problem << "\n";
    else if (first == "xboard") std::cout << "# " << problem << "\n";
    else morvanth::PrintError(std::cout, problem);
  }
  std::cout.flush();
}

void RunConsole(morvanth::TInputLines& input, std::string line) {
  do {
    // The game's messages speak the language setting, which a settings file may have changed.
    morvanth::SetLanguageMessages();
    if (!morvanth::RunConsoleLine(line, std::cout)) break;
    std::cout.flush();
    // "quit" inside a game command ends the program once that line is done.
    if (morvanth::QuitRequested) break;
  } while (input.ReadLine(line));
  morvanth::ReportUnsavedWork(std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::error_code ignored;
  const fs::path startFolder = fs::current_path(ignored);
  const morvanth::TWorkingFolder folder = morvanth::EnterWorkingFolder();
  if (!folder.Problem.empty()) std::cerr << "morvanth-cli: " << folder.Problem << "\n";
  if (folder.Folder.empty()) return 1;
  if (WorkingFolderInSourceTree()) {
    std::cout << "error: started in the source tree; morvanth-cli creates its files in its working folder, so "
                 "start it in a copy of data/ (scripts/run --console)\n";
    return 1;
  }
  const std::vector<std::string> problems = morvanth::StartEngine();
  if (argc > 1 && morvanth::IsLabCommand(argv[1])) {
    for (const std::string& problem : problems) std::cerr << "morvanth-cli: " << problem << "\n";
    const int status = morvanth::RunLabCommand({argv + 1, argv + argc}, startFolder, std::cout, std::cerr);
    morvanth::StopEngine();
    return status;
  }
  morvanth::TInputLines input;
  std::string first;
  if (input.ReadLine(first)) {
    ReportStartProblems(problems, first);
    if (first == "uci") morvanth::RunUci(input, std::cout);
    else if (first == "xboard") morvanth::RunXboard(input, std::cout);
    else RunConsole(input, first);
  }
  morvanth::StopEngine();
  return 0;
}
