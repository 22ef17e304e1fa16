// The console program's input and start, run as a process in a copy of data/: every line end
// separates lines, a last line without one is read, an endless line is refused, and files that
// are named pipes do not hold up the start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace morvanth {
namespace {

namespace fs = std::filesystem;

struct TRun {
  bool Ended = false;  // ended by itself within the time given
  std::string Out, Err;
};

class ConsoleInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(std::string(MORVANTH_SOURCE_DIR) + "/data", dir.Path() / "work", fs::copy_options::recursive);
  }
  fs::path Work() const { return dir.Path() / "work"; }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir.Path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // morvanth-cli with `input` as its standard input, killed after `seconds`.
  TRun Run(const std::string& input, unsigned seconds = 20) {
    std::ofstream(dir.Path() / "in", std::ios::binary) << input;
    const pid_t pid = fork();
    if (pid == 0) {
      const int in = open((dir.Path() / "in").c_str(), O_RDONLY);
      const int out = open((dir.Path() / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open((dir.Path() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
      alarm(seconds);  // survives the exec: a hung program is killed
      if (chdir(Work().c_str()) == 0) execl(MORVANTH_CLI, MORVANTH_CLI, static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, Read("out"), Read("err")};
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  TempDir dir;
};

constexpr const char* Black = "8/8/4k3/8/8/3NK3/8/8 b - - 0 1";
constexpr const char* White = "8/8/4k3/8/8/3NK3/8/8 w - - 0 1";

// The commands register themselves from their own files, in the order the program's static
// initialisation happens to run them; "help" lists them by name all the same, each once, and
// ends with its own two.
TEST_F(ConsoleInputTest, HelpListsTheCommandsOnceInNameOrder) {
  const TRun run = Run("help\nquit\n");
  ASSERT_TRUE(run.Ended);
  std::vector<std::string> names;
  std::istringstream lines(run.Out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != ' ') names.push_back(line.substr(0, line.find(' ')));
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[names.size() - 2], "help");
  EXPECT_EQ(names.back(), "quit");
  const std::vector<std::string> commands(names.begin(), names.end() - 2);
  EXPECT_TRUE(std::is_sorted(commands.begin(), commands.end())) << run.Out;
  EXPECT_EQ(std::adjacent_find(commands.begin(), commands.end()), commands.end()) << run.Out;
  for (const char* known : {"bench", "d", "perft", "position", "settings", "think"})
    EXPECT_NE(std::find(commands.begin(), commands.end(), known), commands.end()) << known;
}

TEST_F(ConsoleInputTest, EveryLineEndEndsALineAndTheLastNeedsNone) {
  const std::string b = std::string("setboard ") + Black, w = std::string("setboard ") + White;
  const TRun run = Run(b + "\rd\r\n" + w + "\nd\r" + b + "\r\nd");
  EXPECT_TRUE(run.Ended);
  EXPECT_EQ(Count(run.Out, std::string("Fen: ") + Black), 2u) << run.Out;
  EXPECT_EQ(Count(run.Out, std::string("Fen: ") + White), 1u) << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST_F(ConsoleInputTest, AnEndlessLineIsRefusedAndTheNextLineRead) {
  const TRun run = Run(std::string(3 << 20, 'x') + "\nsetboard " + White + "\nd\n" + std::string(5 << 20, 'y'));
  EXPECT_TRUE(run.Ended);
  EXPECT_EQ(Count(run.Out, std::string("Fen: ") + White), 1u) << run.Out.substr(0, 2000);
  EXPECT_EQ(Count(run.Err, "error: an input line longer than 1048576 bytes was ignored"), 2u) << run.Err;
}

TEST_F(ConsoleInputTest, NamedPipesInPlaceOfItsFilesDoNotHoldUpTheStart) {
  for (const char* name : {"rand.dat", "books/MainBook.qvb", "books/Comments.eng", "morvanth.ini"}) {
    fs::remove(Work() / name);
    ASSERT_EQ(mkfifo((Work() / name).c_str(), 0600), 0) << name;
  }
  const TRun run = Run(std::string("setboard ") + White + "\nd\nquit\n", 10);
  EXPECT_TRUE(run.Ended);
  EXPECT_EQ(Count(run.Out, std::string("Fen: ") + White), 1u) << run.Out;
  EXPECT_TRUE(fs::is_fifo(Work() / "rand.dat"));
}

}  // namespace
}  // namespace morvanth
