// The engine protocols: the search-line texts in the core, then whole UCI
// and xboard sessions with morvanth-cli, driven through its standard input and output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/gameflow.h"
#include "game/search_line.h"
#include "position/fen.h"
#include "position/makemove.h"
#include "position/movetext.h"
#include "search/move_deadline.h"
#include "search/search.h"
#include "search/strength.h"
#include "test_support.h"

namespace morvanth {
namespace {

// ---------------------------------------------------------------------------
// Search-line texts
// ---------------------------------------------------------------------------

TEST(MateInMovesTest, CountsFullMovesFromTheRootScore) {
  // In the mate rows the distance in plies is 9999 plus the depth minus the size of the score:
  // 10002 gives 1 ply at depth 4, 2 at depth 5 and 3 at depth 6, and 9997 at depth 3 gives 5. Full
  // moves are half of that, rounded up, with the sign of the score, hence 1, -1, 2 and 3.
  struct {
    int Score, Depth, Moves;
  } cases[] = {
      {9998 + 4, 4, 1},                        // the mated side moves at ply 1
      {-(9997 + 5), 5, -1},                    // mated at ply 2
      {9999 + 6 - 3, 6, 2},                    // mated at ply 3
      {9900, 6, 0},                            // the quiescence's king capture is no mate score
      {-120, 6, 0},         {9999 - 2, 3, 3},  // found below the horizon (extensions): no fewer plies than the depth
  };
  for (const auto& c : cases) EXPECT_EQ(MateInMoves(c.Score, c.Depth), c.Moves) << c.Score << " at depth " << c.Depth;
}

class PvMoveTextsTest : public EngineTest {};

TEST_F(PvMoveTextsTest, EndsAtTheSearchMarksAndKeepsThePosition) {
  // A copy for the memcmp below: checking the moves of a line against the position must leave
  // neither Ply nor a byte of Position changed.
  const TPosition before = Position;
  EXPECT_EQ(PvMoveTexts("e2e4 e7e5 g1f3 [hash] "), (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
  EXPECT_EQ(PvMoveTexts("e2e4 e7e5 [rep] "), (std::vector<std::string>{"e2e4", "e7e5"}));
  EXPECT_EQ(PvMoveTexts("e2e4 e2e4 "), (std::vector<std::string>{"e2e4"})) << "not legal in the line's position";
  EXPECT_EQ(Ply, 0);
  EXPECT_EQ(std::memcmp(&before, &Position, sizeof Position), 0);
}

TEST_F(PvMoveTextsTest, PromotionsAndCastlingAsProtocolTexts) {
  // White can take on a8 with promotion and still castle on the king's side. The line's text names
  // no promotion piece, so "b7a8" has to come out with the queen's letter, while castling stays
  // the king's two-square step.
  SetFen("r3k3/1P6/8/8/8/8/8/4K2R w Kq - 0 1");
  EXPECT_EQ(PvMoveTexts("b7a8 e8d7 e1g1 "), (std::vector<std::string>{"b7a8q", "e8d7", "e1g1"}));
  TMove move;
  TextToMove("b7b8", move);
  // The piece is set by hand after the text is read, because "b7b8" does not name one; the
  // protocol text must then follow the move's own piece, not the queen.
  move.Promo = Knight;
  EXPECT_EQ(ProtocolMoveText(move), "b7b8n");
}

// ---------------------------------------------------------------------------
// Sessions with the program
// ---------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// morvanth-cli in a fresh copy of data/, talked to through pipes. Every line it writes is kept;
// WaitFor reads on until a line starts with the prefix or the time runs out.
class TEngineProcess {
 public:
  // Starts the program in `folder` with its standard input and output tied to two pipes. The
  // parent keeps one end of each: in_ to write commands, out_ to read answers.
  explicit TEngineProcess(const std::filesystem::path& folder) {
    // Writing to a program that has already ended would otherwise kill the test process by signal;
    // ignored, it makes write fail, and Send reports that.
    signal(SIGPIPE, SIG_IGN);
    std::filesystem::copy(std::filesystem::path(MORVANTH_SOURCE_DIR) / "data", folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    int toChild[2], fromChild[2];
    // On failure pid_, in_ and out_ keep their -1, which the destructor takes as nothing to close
    // or wait for.
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      // The child must give up the writing end of its own input; holding it, it would not see the
      // end of the input when the parent closes its copy.
      close(toChild[1]);
      close(fromChild[0]);
      if (chdir(folder.c_str()) == 0) execl(MORVANTH_CLI, MORVANTH_CLI, static_cast<char*>(nullptr));
      // Reached only when chdir or execl failed. _exit leaves the child without running the exit
      // handlers or flushing the stream buffers it copied from the test process.
      _exit(127);
    }
    // The parent drops the ends that belong to the child. With fromChild[1] still open here, read
    // would not report the end of the output after the program had gone.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
  }

  ~TEngineProcess() {
    // Closing the input is the request to end, so it must come before the wait. After CloseInput
    // in_ is -1 and is not closed a second time.
    if (in_ >= 0) close(in_);
    if (pid_ > 0) {
      // The end of the input ends the program; a hung one is killed.
      const auto deadline = Clock::now() + std::chrono::seconds(10);
      int status;
      // WNOHANG makes waitpid return 0 while the program still runs, so the loop can look at the
      // deadline between pauses of 10 ms.
      while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
          kill(pid_, SIGKILL);
          // The killed child has to be collected as well, or it would stay behind as a zombie for
          // the rest of the test run.
          waitpid(pid_, &status, 0);
          break;
        }
        usleep(10000);
      }
    }
    if (out_ >= 0) close(out_);
  }

  // The interface goes away: the program's input ends.
  void CloseInput() {
    close(in_);
    in_ = -1;
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    // A fatal assertion here leaves only Send, not the test that called it: the failure is
    // recorded and the test goes on to its next wait.
    ASSERT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size())) << line;
  }

  // The next line that starts with `prefix` (lines before it are passed over but kept), or the
  // empty text when none came within `seconds`.
  std::string WaitFor(const std::string& prefix, int seconds = 30) {
    // One deadline covers the whole call, however many other lines arrive in the meantime.
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      // Everything before next_ counts as consumed, including the line returned. Successive calls
      // therefore move forward only: a line passed over by one wait cannot be found by a later
      // one, so tests must wait for lines in the order they come.
      for (; next_ < lines_.size(); ++next_) {
        if (lines_[next_].rfind(prefix, 0) == 0) return lines_[next_++];
      }
      // ReadMore also fails when the output has ended, so after the program's exit the empty text
      // comes back at once instead of at the deadline.
      if (!ReadMore(deadline)) return "";
    }
  }

  // Every line written so far, and those that come within `ms` milliseconds.
  const std::vector<std::string>& LinesAfter(int ms) {
    // Leaves next_ alone, so lines gathered here can still be found by a later WaitFor. It takes
    // the full time unless the output ends first.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (ReadMore(deadline)) {
    }
    return lines_;
  }

  // The lines passed over or returned by the WaitFor calls so far.
  std::vector<std::string> LinesRead() const { return {lines_.begin(), lines_.begin() + next_}; }

 private:
  // Waits for output until the deadline, takes one chunk of up to 4096 bytes and cuts it into
  // lines. True means that bytes arrived, not that a line was completed; callers look at lines_
  // again and call once more.
  bool ReadMore(Clock::time_point deadline) {
    // The cast drops fractions, so less than one millisecond left counts as time up.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{out_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
    char chunk[4096];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    // Zero is the end of the output and a negative value an error; both stop the caller's loop.
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(n));
    // Only text up to a newline becomes a line. What follows the last newline stays in buffer_
    // until a later chunk completes it, so a line split between two reads is put together again.
    for (size_t end; (end = buffer_.find('\n')) != std::string::npos; buffer_.erase(0, end + 1))
      lines_.push_back(buffer_.substr(0, end));
    return true;
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
  std::vector<std::string> lines_;
  // Index into lines_ of the first line WaitFor has not yet consumed; LinesRead returns what lies
  // before it.
  size_t next_ = 0;
};

// The word after "bestmove" or "move".
std::string MoveOf(const std::string& line) {
  std::istringstream words(line);
  std::string command, move;
  // A line with fewer than two words, such as the empty text of a wait that ran out, gives an
  // empty move, which IsLegal then reports.
  words >> command >> move;
  return move;
}

// The number after `field` in a line ("info ... time 120 ..."), or -1.
int64_t FieldOf(const std::string& line, const std::string& field) {
  std::istringstream words(line);
  for (std::string w; words >> w;) {
    int64_t value;
    // Whole words are compared, so "depth" is not found in "seldepth". When no number follows the
    // field, the failed read also ends the loop and the result is -1.
    if (w == field && words >> value) return value;
  }
  return -1;
}

// The last line starting with `prefix` before the first one starting with `end`.
std::string LastBefore(const std::vector<std::string>& lines, const std::string& prefix, const std::string& end) {
  // Stays empty when no line matches before `end`. If no line starts with `end`, the whole list is
  // looked through.
  std::string found;
  for (const std::string& l : lines) {
    if (l.rfind(end, 0) == 0) break;
    // Each later match replaces the one before. An empty prefix matches every line, which gives
    // the line directly before `end`.
    if (l.rfind(prefix, 0) == 0) found = l;
  }
  return found;
}

// The words of an xboard thinking line after its four numbers: the line's moves.
std::vector<std::string> ThinkingLine(const std::string& line) {
  std::istringstream words(line);
  std::string w;
  // Passes over depth, score, time in centiseconds and nodes. A line with no more than these words
  // gives an empty list.
  for (int i = 0; i < 4; ++i) words >> w;
  std::vector<std::string> moves;
  while (words >> w) moves.push_back(w);
  return moves;
}

// A test that also keeps the program's position in this process, to judge the moves it answers.
class SessionTest : public EngineTest {
 protected:
  // The move text names a legal move of the position set here; when `play` is set it is made.
  ::testing::AssertionResult IsLegal(const std::string& text, bool play = false) {
    // Judged against this process's own Position, which the tests must keep in step with the
    // engine's: SetFen here for each board sent there, and `play` for each move. The result can be
    // chained with &&, which makes moves in order and stops at the first that is not legal.
    TMove move;
    TextToMove(text, move);
    if (move.IsEmpty() || !IsLegalMove(move)) return ::testing::AssertionFailure() << "'" << text << "' is not legal";
    // Made only once it is known to be legal, so a refused text leaves the position as it was.
    if (play) MakeMove(move);
    return ::testing::AssertionSuccess();
  }

  // Must be declared before the engine: the folder then exists when the process starts in it, and
  // it is removed only after the engine's destructor has seen the process end.
  TempDir folder;
  TEngineProcess engine{folder.Path()};
};

// More than one queen move mates here, f7g7 and f7f8 among them, so the tests make the answer and
// ask IsMate instead of expecting one text.
constexpr const char* MateInOne = "7k/5Q2/6K1/8/8/8/8/8 w - - 0 1";
// Queens stand in place of the pawns, nine on each side, which makes even the first iteration very
// long and tests whether a time limit can interrupt it.
constexpr const char* QueenFilled = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1";
// The engine's own measure of a move's time may pass the hard limit by the time between two looks
// at the clock and by what the machine's load delays; both are far below this.
constexpr int64_t HardLimitMarginMs = 300;

class UciSessionTest : public SessionTest {
 protected:
  // Waiting for "uciok" leaves the complete handshake in LinesRead. The books are then turned off
  // so that each "go" searches; tests about books turn them on again.
  void SetUp() override {
    SessionTest::SetUp();
    engine.Send("uci");
    ASSERT_NE(engine.WaitFor("uciok"), "");
    engine.Send("setoption name OwnBook value false");
  }
  // The lines of one "go": sent, answered with "bestmove" (the last line), and all between.
  std::vector<std::string> Search(const std::string& go, int seconds = 30) {
    // Marks the lines consumed before the command. Output that had arrived earlier but was not yet
    // read lies after this mark and would be returned too.
    const size_t before = engine.LinesRead().size();
    engine.Send(go);
    // An empty result means that no answer came in time, so callers check for that before they use
    // back().
    if (engine.WaitFor("bestmove ", seconds).empty()) return {};
    const std::vector<std::string> lines = engine.LinesRead();
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
  }
  // The counts the engine sends just before the "bestmove" read last.
  std::string CountsWithTheMove() const {
    // Valid only straight after a wait for "bestmove", when that is the last line consumed and the
    // counts are the line before it. A further wait would shift both.
    const std::vector<std::string> lines = engine.LinesRead();
    return lines.size() >= 2 ? lines[lines.size() - 2] : "";
  }
};

TEST_F(UciSessionTest, HandshakeNamesTheEngineAndItsOptions) {
  // The lines that SetUp passed over while it waited for "uciok" are still kept here.
  const std::vector<std::string> lines = engine.LinesRead();
  auto has = [&](const std::string& start) {
    for (const std::string& l : lines)
      if (l.rfind(start, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(has("id name Morvanth 1.03"));
  EXPECT_TRUE(has("id author the Morvanth team"));
  EXPECT_TRUE(has("option name OwnBook type check default true"));
  // The check ends at "default ", leaving the values open: only the name and the kind of each of
  // these options is fixed.
  for (const char* name : {"Aggression", "Caution", "Freedom", "Restraint", "MyPawnShield", "OppoPawnShield"})
    EXPECT_TRUE(has(std::string("option name ") + name + " type spin default ")) << name;
  EXPECT_TRUE(has("option name PlayingStyle type combo"));
  EXPECT_TRUE(has("option name BookStyle type combo default Normal var Book off var Normal"));
  EXPECT_TRUE(has("option name Hash type spin default 24 min 1 max 65536"));
  EXPECT_TRUE(has("option name Clear Hash type button"));
  EXPECT_TRUE(has("option name Ponder type check default false"));
  EXPECT_TRUE(has("option name Move Overhead type spin default 30 min 0 max 5000"));
  engine.Send("isready");
  EXPECT_EQ(engine.WaitFor("readyok"), "readyok");
}

TEST_F(UciSessionTest, PositionWithMovesAndGoDepth) {
  engine.Send("ucinewgame");
  engine.Send("position startpos moves e2e4 e7e5 g1f3");
  engine.Send("go depth 4");
  // Asking for "seldepth" as well passes over the bare "info depth 4" that announces the iteration
  // and finds a line with results.
  const std::string info = engine.WaitFor("info depth 4 seldepth ");
  EXPECT_NE(info.find(" score cp "), std::string::npos) << info;
  EXPECT_GE(FieldOf(info, "seldepth"), 4) << info;
  EXPECT_NE(info.find(" nodes "), std::string::npos) << info;
  EXPECT_NE(info.find(" time "), std::string::npos) << info;
  EXPECT_NE(info.find(" pv "), std::string::npos) << info;
  const std::string best = engine.WaitFor("bestmove ");
  // The operands run from left to right, so the three moves are made here in the order the engine
  // received them.
  ASSERT_TRUE(IsLegal("e2e4", true) && IsLegal("e7e5", true) && IsLegal("g1f3", true));
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
  // "go" leaves the position as it was: the same answer again.
  engine.Send("go depth 4");
  // The whole line is compared, so whatever follows the move must be the same too.
  EXPECT_EQ(engine.WaitFor("bestmove "), best);
}

TEST_F(UciSessionTest, IsReadyAndStopDuringAnInfiniteSearch) {
  engine.Send("position startpos moves d2d4");
  engine.Send("go infinite");
  // The space after the 5 keeps the bare announcement "info depth 5" from matching. Once this line
  // is there the search is well under way, and "isready" arrives in the middle of it.
  ASSERT_NE(engine.WaitFor("info depth 5 "), "");
  engine.Send("isready");
  ASSERT_EQ(engine.WaitFor("readyok"), "readyok");
  // No answer among the lines up to "readyok" shows that the search was still running when the
  // engine replied.
  for (const std::string& line : engine.LinesRead()) EXPECT_NE(line.rfind("bestmove", 0), 0u) << "before stop";
  engine.Send("stop");
  const std::string best = engine.WaitFor("bestmove ", 10);
  ASSERT_TRUE(IsLegal("d2d4", true));
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
  engine.Send("isready");
  EXPECT_EQ(engine.WaitFor("readyok"), "readyok");
}

TEST_F(UciSessionTest, TheEndOfTheInputEndsAnInfiniteSearch) {
  engine.Send("position startpos moves d2d4");
  engine.Send("go infinite");
  ASSERT_NE(engine.WaitFor("info depth 5 "), "");
  // Only the engine's input ends; its output pipe stays open, so the last "bestmove" can still be
  // read.
  engine.CloseInput();
  const std::string best = engine.WaitFor("bestmove ", 10);
  ASSERT_TRUE(IsLegal("d2d4", true));
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
}

TEST_F(UciSessionTest, FindsTheMateInOne) {
  engine.Send(std::string("position fen ") + MateInOne);
  engine.Send("go depth 3");
  EXPECT_NE(engine.WaitFor("info depth 3 seldepth ").find(" score mate 1 "), std::string::npos);
  const std::string best = engine.WaitFor("bestmove ");
  SetFen(MateInOne);
  ASSERT_TRUE(IsLegal(MoveOf(best), true)) << best;
  // IsMate looks at the position after the move, which the assertion above has just made here.
  EXPECT_TRUE(IsMate()) << best;
}

// Stalemate and mate, each analysed after a deeper search of another position: the one line says
// which it is and nothing of the search before shows (an analysis window would keep its line).
TEST_F(UciSessionTest, NoLegalMoveGivesTheNullMoveAndSaysWhy) {
  // The first position is stalemate and gets score cp 0; the second is mate and gets score mate 0.
  // The third repeats the mate under "go infinite", a search that would otherwise go on until
  // "stop".
  const struct {
    const char* Fen;
    const char* Go;
    const char* Line;
  } cases[] = {
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go wtime 1000 btime 1000",
       "info depth 0 seldepth 0 score cp 0 nodes 0 time "},
      {"5Q1k/8/6K1/8/8/8/8/8 b - - 1 1", "go wtime 1000 btime 1000",
       "info depth 0 seldepth 0 score mate 0 nodes 0 time "},
      {"5Q1k/8/6K1/8/8/8/8/8 b - - 1 1", "go infinite", "info depth 0 seldepth 0 score mate 0 nodes 0 time "},
  };
  for (const auto& c : cases) {
    engine.Send("position startpos moves e2e4");
    // Leaves lines and counts of another position behind, so that anything carried over would show
    // in the next answer.
    ASSERT_FALSE(Search("go depth 6").empty());
    engine.Send(std::string("position fen ") + c.Fen);
    const size_t before = engine.LinesRead().size();
    engine.Send(c.Go);
    // The line must come before "stop" is sent, under "go infinite" as well.
    ASSERT_NE(engine.WaitFor("info "), "") << c.Fen;
    engine.Send("stop");
    EXPECT_EQ(engine.WaitFor("bestmove "), "bestmove 0000") << c.Fen;
    const std::vector<std::string> lines = engine.LinesRead();
    // The exact count matters: one info line and one bestmove, so any line left from the depth 6
    // search fails the test.
    ASSERT_EQ(lines.size(), before + 2) << c.Fen << " " << c.Go << ": only the one line and the move";
    EXPECT_EQ(lines[before].rfind(c.Line, 0), 0u) << lines[before];
  }
}

TEST_F(UciSessionTest, ClockedSearchAnswersInTime) {
  engine.Send("position startpos");
  // Taken before the command is sent, so the time measured includes the way through both pipes and
  // is a little longer than the engine's own.
  const auto start = Clock::now();
  engine.Send("go wtime 3000 btime 3000 winc 0 binc 0");
  const std::string best = engine.WaitFor("bestmove ", 10);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3000)) << "within the clock's three seconds";
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
}

TEST_F(UciSessionTest, ClockedSearchesKeepWithinTheirHardLimit) {
  // The fields are time left, increment and moves to go, with times in milliseconds. The last
  // clock has a single move left before the time control.
  const TProtocolClock clocks[] = {{3000, 0, 0}, {15000, 500, 0}, {1500, 100, 0}, {4000, 0, 1}};
  engine.Send("position startpos moves e2e4 e7e5");
  for (const TProtocolClock& c : clocks) {
    std::string go =
        "go wtime " + std::to_string(c.TimeLeftMs) + " btime 60000 winc " + std::to_string(c.IncrementMs) + " binc 0";
    // White is to move after e2e4 e7e5, so wtime and winc are the values that count. "movestogo"
    // is left out when it is 0 rather than sent as zero.
    if (c.MovesToGo > 0) go += " movestogo " + std::to_string(c.MovesToGo);
    engine.Send(go);
    ASSERT_NE(engine.WaitFor("bestmove ", 30), "") << go;
    // Uses the time the engine reports with its move, not the time seen from here, so delays in
    // the pipes do not count against the limit.
    const int64_t ms = FieldOf(CountsWithTheMove(), "time");
    ASSERT_GE(ms, 0) << CountsWithTheMove();
    // The 30 is the default Move Overhead that the handshake test expects; the budget worked out
    // here must use the same overhead as the engine's.
    EXPECT_LE(ms, BudgetForClock(c, 30).HardMs + HardLimitMarginMs) << go;
  }
}

TEST_F(UciSessionTest, QueenFilledPositionAnswersWithinItsMoveTime) {
  engine.Send(std::string("position fen ") + QueenFilled);
  engine.Send("go movetime 500");
  // Without a bound the first iteration alone takes most of a minute.
  const std::string best = engine.WaitFor("bestmove ", 20);
  ASSERT_NE(best, "");
  const int64_t ms = FieldOf(CountsWithTheMove(), "time");
  EXPECT_GE(ms, 0) << CountsWithTheMove();
  // At most 800 ms: the 500 asked for and the margin of 300.
  EXPECT_LE(ms, 500 + HardLimitMarginMs);
  SetFen(QueenFilled);
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
}

TEST_F(UciSessionTest, PeriodicInfoAndIterationStarts) {
  engine.Send("position startpos moves d2d4");
  engine.Send("go movetime 2500");
  const std::string best = engine.WaitFor("bestmove ", 30);
  ASSERT_NE(best, "");
  const std::vector<std::string> lines = engine.LinesRead();
  int starts = 0, counts = 0;
  for (const std::string& l : lines) {
    // Counts only the exact announcement that is next in turn: with starts at 3 nothing but "info
    // depth 4" raises it. A skipped or repeated number therefore does not add to the count.
    starts += l == "info depth " + std::to_string(starts + 1);
    if (l.rfind("info nodes ", 0) == 0) {
      ++counts;
      EXPECT_GE(FieldOf(l, "nps"), 0) << l;
      EXPECT_GE(FieldOf(l, "hashfull"), 0) << l;
    }
  }
  EXPECT_GE(starts, 4) << "each iteration announced before its lines";
  EXPECT_GE(counts, 2) << "at least one a second and one with the move";
}

TEST_F(UciSessionTest, PonderHitAnswersOnTheEnginesClock) {
  // With pondering on, "bestmove" also names the reply the engine expects, as "bestmove X ponder
  // Y". The four words are read below.
  engine.Send("setoption name Ponder value true");
  engine.Send("position startpos moves d2d4 d7d5");
  engine.Send("go depth 5");
  const std::string first = engine.WaitFor("bestmove ");
  std::istringstream words(first);
  std::string bestmove, move, ponder, reply;
  words >> bestmove >> move >> ponder >> reply;
  ASSERT_EQ(ponder, "ponder") << first;
  ASSERT_TRUE(IsLegal("d2d4", true) && IsLegal("d7d5", true) && IsLegal(move, true)) << first;
  EXPECT_TRUE(IsLegal(reply, true)) << first;
  // The ponder goes on past the budget of a one-second clock until the opponent's move comes.
  engine.Send("position startpos moves d2d4 d7d5 " + move + " " + reply);
  engine.Send("go ponder wtime 1000 btime 1000");
  ASSERT_NE(engine.WaitFor("info nodes ", 10), "") << "a second has passed";
  int moves = 0;
  // Counts the first search's answer, which is also among the lines read; a total of 1 therefore
  // means that the ponder has sent none.
  for (const std::string& line : engine.LinesRead()) moves += line.rfind("bestmove", 0) == 0;
  ASSERT_EQ(moves, 1) << "none from the ponder before ponderhit";
  engine.Send("ponderhit");
  const std::string best = engine.WaitFor("bestmove ", 10);
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
}

TEST_F(UciSessionTest, PonderMissStartsAFreshSearch) {
  engine.Send("position startpos moves e2e4 c7c5 g1f3");
  engine.Send("go ponder wtime 60000 btime 60000");
  // Without a space after the 4 the bare announcement of the iteration is enough; the test needs
  // only a ponder that is running.
  ASSERT_NE(engine.WaitFor("info depth 4", 10), "");
  engine.Send("stop");
  // The stopped ponder sends a move of its own. It has to be consumed here, or the wait below
  // would take it for the answer to the new search.
  ASSERT_NE(engine.WaitFor("bestmove ", 10), "");
  engine.Send("position startpos moves e2e4 c7c5 b1c3");
  engine.Send("go wtime 3000 btime 3000");
  const std::string best = engine.WaitFor("bestmove ", 10);
  ASSERT_TRUE(IsLegal("e2e4", true) && IsLegal("c7c5", true) && IsLegal("b1c3", true));
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
}

TEST_F(UciSessionTest, HashResizeAndClear) {
  // With the smallest table the option allows, a search of depth 6 fills a share large enough to
  // show in hashfull.
  engine.Send("setoption name Hash value 1");
  engine.Send("position startpos moves g1f3");
  engine.Send("go depth 6");
  const std::string best = engine.WaitFor("bestmove ");
  ASSERT_TRUE(IsLegal("g1f3", true));
  EXPECT_TRUE(IsLegal(MoveOf(best))) << best;
  EXPECT_GT(FieldOf(CountsWithTheMove(), "hashfull"), 0) << CountsWithTheMove();
  // A one-ply search stores nothing: the emptied table stays empty.
  engine.Send("setoption name Clear Hash");
  engine.Send("go depth 1");
  ASSERT_NE(engine.WaitFor("bestmove "), "");
  EXPECT_EQ(FieldOf(CountsWithTheMove(), "hashfull"), 0) << CountsWithTheMove();
  engine.Send("setoption name Hash value 256");
  // A value that is no number is answered with an info string, and the search after it must still
  // give a legal move.
  engine.Send("setoption name Hash value lots");
  EXPECT_EQ(engine.WaitFor("info string "), "info string the hash size lots is no number");
  engine.Send("go depth 4");
  EXPECT_TRUE(IsLegal(MoveOf(engine.WaitFor("bestmove "))));
}

TEST_F(UciSessionTest, SettingsFileOptionAppliesAFileOnTopOfTheSettings) {
  // Written into the folder the engine runs in, so the bare name in the option finds it. Its lines
  // end in CR LF.
  std::ofstream(folder.File("side.ini")) << " AGGRESSION 77\r\n CAUTION 66\r\n";
  engine.Send("setoption name SettingsFile value side.ini");
  engine.Send("setoption name SettingsFile value missing.ini");
  // This wait takes the report on the missing file; that side.ini was applied is shown by the
  // values checked below.
  EXPECT_NE(engine.WaitFor("info string "), "");
  // A second "uci" lists the options again, with the values now in force given as their defaults.
  engine.Send("uci");
  ASSERT_NE(engine.WaitFor("uciok"), "");
  auto has = [&](const std::string& text) {
    // Whole lines are compared, but those of the first handshake are looked through as well: 77
    // and 66 prove something only as long as they differ from the values in the shipped data.
    for (const std::string& l : engine.LinesRead())
      if (l == text) return true;
    return false;
  };
  EXPECT_TRUE(has("option name SettingsFile type string default <empty>"));
  EXPECT_TRUE(has("option name Aggression type spin default 77 min 50 max 250"));
  EXPECT_TRUE(has("option name Caution type spin default 66 min 50 max 250"));
}

// The moves of the "pv" of an info line.
std::vector<std::string> PvOf(const std::string& line) {
  std::istringstream words(line);
  std::vector<std::string> moves;
  bool inPv = false;
  for (std::string w; words >> w;) {
    if (inPv) moves.push_back(w);
    // Updated after the push, so the word "pv" itself is not taken for a move.
    inPv = inPv || w == "pv";
  }
  return moves;
}

// The info lines with counts read so far: none may claim more nodes than its time allows, nor a
// speed within its first millisecond (counts left from an earlier search, a rate from 0 ms).
void ExpectPlausibleCounts(const std::vector<std::string>& lines) {
  constexpr int64_t MostNodesPerMs = 50000;
  for (const std::string& l : lines) {
    // Lines without a node count, such as iteration announcements and info strings, have nothing
    // to judge.
    if (l.rfind("info ", 0) != 0 || FieldOf(l, "nodes") < 0) continue;
    // The added millisecond makes room for times rounded down to 0: a line at 0 ms may claim up to
    // 50000 nodes, one at 3 ms up to 200000.
    EXPECT_LE(FieldOf(l, "nodes"), (FieldOf(l, "time") + 1) * MostNodesPerMs) << l;
    if (FieldOf(l, "time") == 0) {
      // FieldOf gives -1 for an absent field, so this asks that no speed is given at all.
      EXPECT_EQ(FieldOf(l, "nps"), -1) << l;
    }
  }
}

TEST_F(UciSessionTest, NodeAndMateLimitsEndTheSearchByThemselves) {
  struct {
    const char* Fen;
    const char* Go;
    // The bounds lie above the limits asked for, 25000 for 20000 and 5000 for 1, because the
    // search may go somewhat past a node limit before it ends.
    int64_t MostNodes;  // 0: no bound
    bool Mates;         // the answer mates
  } cases[] = {
      {StartFen, "go nodes 20000", 25000, false},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "go nodes 1", 5000, false},
      {MateInOne, "go mate 1", 0, true},
      {"7k/8/5K2/8/8/8/8/6Q1 w - - 0 1", "go mate 3", 0, true},
      {"rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1", "go mate 2", 0, false},
  };
  for (const auto& c : cases) {
    engine.Send(std::string("position fen ") + c.Fen);
    // No "stop" is sent, so an answer within the 20 seconds shows that the limit ended the search
    // by itself.
    const std::vector<std::string> lines = Search(c.Go, 20);
    ASSERT_FALSE(lines.empty()) << c.Go << ": no answer without stop";
    if (c.MostNodes > 0) {
      EXPECT_LE(FieldOf(lines[lines.size() - 2], "nodes"), c.MostNodes) << c.Go;
    }
    SetFen(c.Fen);
    ASSERT_TRUE(IsLegal(MoveOf(lines.back()), true)) << c.Go << ": " << lines.back();
    // Only a mate by the very first move counts. "go mate 3" is asked where g1g7 already mates,
    // and "go mate 2" where the answer does not mate but the search must still end.
    EXPECT_EQ(IsMate(), c.Mates) << c.Go << ": " << lines.back();
  }
}

TEST_F(UciSessionTest, SearchMovesChoosesAmongTheMovesGiven) {
  engine.Send("position startpos");
  engine.Send("go depth 7 searchmoves a2a3 h2h3");
  const std::string best = engine.WaitFor("bestmove ");
  EXPECT_TRUE(MoveOf(best) == "a2a3" || MoveOf(best) == "h2h3") << best;
  for (const std::string& l : engine.LinesRead()) {
    // Empty for lines without a "pv"; in the others the first move is the one being searched and
    // must be among those allowed.
    const std::vector<std::string> pv = PvOf(l);
    if (!pv.empty()) {
      EXPECT_TRUE(pv[0] == "a2a3" || pv[0] == "h2h3") << l;
    }
  }
  // Moves that are not legal are passed over; the next search chooses among all moves again.
  engine.Send("go depth 3 searchmoves e2e5 g1f3");
  // With e2e5 passed over, g1f3 is the only move left, so the answer is known.
  EXPECT_EQ(MoveOf(engine.WaitFor("bestmove ")), "g1f3");
  engine.Send("go depth 3");
  EXPECT_TRUE(IsLegal(MoveOf(engine.WaitFor("bestmove "))));
}

TEST_F(UciSessionTest, AnalysisSearchesABookPositionAndShowsNoStaleCounts) {
  // Counts of a search, then a book move: the book move's turn shows none of them.
  engine.Send("position startpos moves h2h4 h7h5");
  // Leaves large node counts behind, which a book move's answer must not repeat as its own.
  engine.Send("go depth 7");
  ASSERT_NE(engine.WaitFor("bestmove "), "");
  engine.Send("setoption name OwnBook value true");
  engine.Send("ucinewgame");
  engine.Send("position startpos");
  engine.Send("go wtime 60000 btime 60000");
  // Answered with the books on, in the start position.
  ASSERT_TRUE(IsLegal(MoveOf(engine.WaitFor("bestmove "))));
  // Both requests must search although the books are on: the first asks for analysis, the second
  // limits the choice of moves.
  for (const char* request : {"go infinite", "go wtime 60000 btime 60000 searchmoves e2e4 d2d4"}) {
    engine.Send(request);
    const std::string info = engine.WaitFor("info depth 5 seldepth ", 20);
    EXPECT_NE(info.find(" pv "), std::string::npos) << request << ": " << info;
    engine.Send("stop");
    ASSERT_TRUE(IsLegal(MoveOf(engine.WaitFor("bestmove ", 10)))) << request;
  }
  engine.Send("setoption name UCI_AnalyseMode value true");
  // No position is sent since the start position, so this search too has a book move at hand.
  engine.Send("go depth 4");
  EXPECT_NE(engine.WaitFor("info depth 4 seldepth ", 20), "") << "UCI_AnalyseMode searches too";
  ASSERT_NE(engine.WaitFor("bestmove "), "");
  // Looks through the lines of the whole session, so counts carried over by any of the searches
  // above would show.
  ExpectPlausibleCounts(engine.LinesRead());
}

TEST_F(UciSessionTest, AFewMillisecondsStillGiveASearchedMove) {
  engine.Send("position startpos moves e2e4 e7e5");
  // Leaves 50 ms, little more than the default Move Overhead of 30.
  const std::vector<std::string> lines = Search("go wtime 50 btime 50", 10);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(LastBefore(lines, "info depth 1 seldepth ", "bestmove"), "") << "a searched move";
  for (const std::string& l : lines) EXPECT_EQ(l.find(" instead"), std::string::npos) << l;
  EXPECT_NE(MoveOf(lines.back()), "e1e2") << "the first move generated, unsearched";
  ASSERT_TRUE(IsLegal("e2e4", true) && IsLegal("e7e5", true));
  EXPECT_TRUE(IsLegal(MoveOf(lines.back())));
}

TEST_F(UciSessionTest, ANewGameAsksTheBooksAgain) {
  engine.Send("setoption name OwnBook value true");
  // Turns in a position no book knows, until the books are no longer asked.
  engine.Send("position startpos moves h2h4 h7h5");
  // Seven turns at depth 1 without a book move; after them the start position must be searched
  // even with the books on.
  for (int turn = 0; turn < 7; ++turn) {
    engine.Send("go depth 1");
    ASSERT_NE(engine.WaitFor("bestmove "), "");
  }
  auto searched = [&] {
    engine.Send("position startpos");
    const std::vector<std::string> lines = Search("go depth 3");
    EXPECT_FALSE(lines.empty());
    EXPECT_TRUE(!lines.empty() && IsLegal(MoveOf(lines.back())));
    // A book move brings no line for depth 3, so a non-empty result means that the engine
    // searched.
    return LastBefore(lines, "info depth 3 seldepth", "bestmove") != "";
  };
  EXPECT_TRUE(searched()) << "within the game the books stay unasked";
  // The same position is asked about before and after this command, so the changed answer comes
  // from the new game alone.
  engine.Send("ucinewgame");
  EXPECT_FALSE(searched()) << "the new game's first move comes from the book";
}

TEST_F(UciSessionTest, ABadPositionIsAnsweredWithTheNullMove) {
  // In turn: text that is no FEN, an illegal second move, an illegal king move after legal ones, a
  // board without kings, and an unknown kind of position.
  const char* bad[] = {
      "position fen this is not a fen",
      "position startpos moves e2e4 e2e4",
      "position startpos moves e2e4 e7e5 e1e3",
      "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
      "position somewhere",
  };
  for (const char* command : bad) {
    // A good position comes first, so "bestmove 0000" shows that the bad command took its place;
    // an engine that merely ignored the bad one would answer for this board.
    engine.Send("position startpos moves e2e4");
    engine.Send(command);
    EXPECT_NE(engine.WaitFor("info string "), "") << command << ": the reason";
    engine.Send("go wtime 1000 btime 1000");
    EXPECT_EQ(engine.WaitFor("bestmove "), "bestmove 0000") << command;
  }
  engine.Send("position startpos moves g1f3");
  engine.Send("go depth 3");
  const std::string best = engine.WaitFor("bestmove ");
  ASSERT_TRUE(IsLegal("g1f3", true));
  EXPECT_TRUE(IsLegal(MoveOf(best))) << "a good position is answered again: " << best;
}

TEST_F(UciSessionTest, AMoveListLongerThanTheGameStacksIsAnsweredForItsEnd) {
  // 701 plies: the knights go back and forth, then the queen gives a check that only g7g6 meets.
  std::string moves = "e2e4 f7f6 g2g3 a7a6";
  // Four opening plies, 174 rounds of 4 and the queen's move make the 701. Each round brings the
  // knights home, so the board is the same however many are played.
  for (int i = 0; i < 174; ++i) moves += " g1f3 g8h6 f3g1 h6g8";
  moves += " d1h5";
  engine.Send("position startpos moves " + moves);
  engine.Send("go depth 5");
  EXPECT_EQ(MoveOf(engine.WaitFor("bestmove ")), "g7g6");
  // Two plies more: g7g6 meets the check, h5g6 takes the pawn and checks again, and h7g6 takes the
  // queen. An engine that lost the end of the list would answer for another board.
  engine.Send("position startpos moves " + moves + " g7g6 h5g6");
  engine.Send("go depth 5");
  EXPECT_EQ(MoveOf(engine.WaitFor("bestmove ")), "h7g6") << "the queen is taken";
}

TEST_F(UciSessionTest, AGameThatFillsTheStacksStaysWherePositionSetIt) {
  // Exactly as many plies as the game may hold: the turn itself must make room.
  const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  std::string moves;
  // The limit is taken from the engine's own function, so the list keeps filling the game exactly
  // when that limit changes.
  for (int ply = 0; ply < MaxGamePly(); ++ply) {
    moves += std::string(" ") + shuffle[ply % 4];
    // Each move is made here too, so this process ends on the same board with the same side to
    // move.
    ASSERT_TRUE(IsLegal(shuffle[ply % 4], true));
  }
  engine.Send("position startpos moves" + moves);
  // The second turn shows that the room made for the first did not move the game to another
  // position.
  for (int turn = 0; turn < 2; ++turn) {
    engine.Send("go depth 3");
    const std::string best = engine.WaitFor("bestmove ");
    EXPECT_TRUE(IsLegal(MoveOf(best))) << "turn " << turn << ": " << best;
  }
}

TEST_F(UciSessionTest, MultiPvShowsThatManyDistinctLines) {
  engine.Send("setoption name MultiPV value 3");
  engine.Send("position startpos moves d2d4 g8f6");
  const std::vector<std::string> search = Search("go depth 6");
  ASSERT_FALSE(search.empty());
  const std::string best = search.back();
  // Indexed by the line number 1 to 3; slot 0 stays unused. Later lines of the same number replace
  // earlier ones, so the last of depth 6 are kept.
  std::string lines[4];
  for (const std::string& l : search)
    if (l.rfind("info depth 6 ", 0) == 0 && FieldOf(l, "multipv") >= 1 && FieldOf(l, "multipv") <= 3)
      lines[FieldOf(l, "multipv")] = l;
  std::vector<std::string> firstMoves;
  for (int i = 1; i <= 3; ++i) {
    ASSERT_FALSE(PvOf(lines[i]).empty()) << "line " << i;
    firstMoves.push_back(PvOf(lines[i])[0]);
  }
  EXPECT_EQ(firstMoves[0], MoveOf(best)) << "the first line's move is played";
  EXPECT_NE(firstMoves[0], firstMoves[1]);
  EXPECT_NE(firstMoves[0], firstMoves[2]);
  EXPECT_NE(firstMoves[1], firstMoves[2]);
  ASSERT_TRUE(IsLegal("d2d4", true) && IsLegal("g8f6", true));
  for (const std::string& m : firstMoves) EXPECT_TRUE(IsLegal(m)) << m;
  // Back to one line: no line numbers.
  engine.Send("setoption name MultiPV value 1");
  const std::vector<std::string> single = Search("go depth 3");
  ASSERT_FALSE(single.empty());
  // Here -1 means that the field is absent.
  EXPECT_EQ(FieldOf(LastBefore(single, "info depth 3 ", "bestmove"), "multipv"), -1);
}

TEST_F(UciSessionTest, ClocksBeyondThirtyTwoBitsAreReadWhole) {
  engine.Send("position startpos moves e2e4");
  // This is 1000 times 2 to the power of 32, so its lower 32 bits are all zero. A reading cut to
  // 32 bits would leave no time and bring a move at once, while the whole value keeps the search
  // running past depth 6.
  engine.Send("go wtime 4294967296000 btime 4294967296000");
  ASSERT_NE(engine.WaitFor("info depth 6", 20), "");
  for (const std::string& l : engine.LinesRead()) EXPECT_NE(l.rfind("bestmove", 0), 0u) << "no move before stop";
  engine.Send("stop");
  ASSERT_TRUE(IsLegal("e2e4", true));
  EXPECT_TRUE(IsLegal(MoveOf(engine.WaitFor("bestmove ", 10))));
}

class XboardSessionTest : public SessionTest {
 protected:
  // Keeps the first feature line and leaves the others unread, so tests can still wait for them.
  // "new" then starts a game.
  void SetUp() override {
    SessionTest::SetUp();
    engine.Send("xboard");
    engine.Send("protover 2");
    features = engine.WaitFor("feature ");
    engine.Send("new");
  }
  // A position no shipped book knows (1.h4 h5), so that the engine searches instead of playing
  // a book move; set in the engine and here alike.
  void LeaveTheBooks() {
    constexpr const char* fen = "rnbqkbnr/ppppppp1/8/7p/7P/8/PPPPPPP1/RNBQKBNR w KQkq - 0 2";
    engine.Send(std::string("setboard ") + fen);
    // The same board is set here so that IsLegal judges the engine's moves correctly.
    SetFen(fen);
  }
  std::string features;
};

TEST_F(XboardSessionTest, FeaturesAndPing) {
  for (const char* f : {"setboard=1", "usermove=1", "ping=1", "time=1", "colors=0", "sigint=0", "sigterm=0",
                        "myname=\"Morvanth 1.03\"", "analyze=1", "memory=1"})
    EXPECT_NE(features.find(f), std::string::npos) << f << " in " << features;
  // Closes the list of features, so the wait also passes over the option lines in between.
  EXPECT_EQ(engine.WaitFor("feature done="), "feature done=1");
  engine.Send("ping 5");
  EXPECT_EQ(engine.WaitFor("pong"), "pong 5");
}

TEST_F(XboardSessionTest, AnswersTheOpponentsMoveWithThinkingOutput) {
  LeaveTheBooks();
  engine.Send("sd 4");
  engine.Send("post");
  // e2e5 is refused and must leave the game unchanged, so that e2e4 is still legal right after it.
  engine.Send("usermove e2e5");
  EXPECT_EQ(engine.WaitFor("Illegal move"), "Illegal move: e2e5");
  engine.Send("usermove e2e4");
  // Thinking lines begin with the depth; the space keeps 40 and the like from matching.
  const std::string thinking = engine.WaitFor("4 ");
  std::istringstream fields(thinking);
  int depth, score, centiseconds, nodes;
  std::string firstMove;
  EXPECT_TRUE(fields >> depth >> score >> centiseconds >> nodes >> firstMove) << thinking;
  const std::string move = engine.WaitFor("move ");
  ASSERT_TRUE(IsLegal("e2e4", true));
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
}

TEST_F(XboardSessionTest, GameClockFromLevelAndTime) {
  engine.Send("level 0 0:30 0.5");
  // The clock counts in centiseconds: 200 are two seconds, far less than the 30 that "level" gave,
  // and the engine must go by the smaller value.
  engine.Send("time 200");
  engine.Send("otim 3000");
  const auto start = Clock::now();
  engine.Send("usermove e2e4");
  const std::string move = engine.WaitFor("move ", 10);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << "within the two seconds left";
  ASSERT_TRUE(IsLegal("e2e4", true));
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
}

TEST_F(XboardSessionTest, MoveNowEndsTheSearch) {
  LeaveTheBooks();
  // Two minutes for a move, so an answer within five seconds of the "?" can only have come from
  // that command.
  engine.Send("st 120");
  engine.Send("post");
  engine.Send("go");
  ASSERT_NE(engine.WaitFor("5 "), "");
  const auto asked = Clock::now();
  engine.Send("?");
  const std::string move = engine.WaitFor("move ", 10);
  EXPECT_LT(Clock::now() - asked, std::chrono::seconds(5));
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
}

TEST_F(XboardSessionTest, MateIsPlayedAndAnnounced) {
  // Keeps the engine from moving by itself while the board and depth are set; "go" then gives it
  // the side to move.
  engine.Send("force");
  engine.Send(std::string("setboard ") + MateInOne);
  engine.Send("sd 3");
  engine.Send("go");
  const std::string move = engine.WaitFor("move ");
  // The result comes after the move, and waits run forward only, so the move has to be read first.
  EXPECT_EQ(engine.WaitFor("1-0"), "1-0 {White mates}");
  SetFen(MateInOne);
  ASSERT_TRUE(IsLegal(MoveOf(move), true)) << move;
  EXPECT_TRUE(IsMate());
}

TEST_F(XboardSessionTest, ForceDuringTheSearchDropsTheMove) {
  LeaveTheBooks();
  engine.Send("st 120");
  engine.Send("post");
  engine.Send("go");
  ASSERT_NE(engine.WaitFor("5 "), "");
  engine.Send("force");
  // The reply marks the point at which "force" has been dealt with, so a move from the broken-off
  // search would have to stand among the lines read before it.
  engine.Send("ping 9");
  ASSERT_EQ(engine.WaitFor("pong", 10), "pong 9");
  for (const std::string& line : engine.LinesRead()) EXPECT_NE(line.rfind("move", 0), 0u) << line;
  // The game is still where it was: White's move is legal for the opponent.
  engine.Send("usermove e2e4");
  engine.Send("ping 10");
  EXPECT_EQ(engine.WaitFor("pong", 10), "pong 10");
  // "pong 10" comes after the engine has handled e2e4, so a refusal would already be among these
  // lines.
  for (const std::string& line : engine.LinesRead()) EXPECT_NE(line.rfind("Illegal", 0), 0u) << line;
}

// Commands sent while the engine thinks wait for its move; with pondering on, those still waiting
// after the next move are answered rather than lost behind an untimed ponder.
TEST_F(XboardSessionTest, CommandsSentDuringASearchAreAnsweredBeforeAPonder) {
  LeaveTheBooks();
  // "hard" turns pondering on; 120 seconds for each move keep the first search running while the
  // next commands arrive.
  for (const char* line : {"hard", "post", "st 120", "go"}) engine.Send(line);
  ASSERT_NE(engine.WaitFor("5 "), "");
  for (const char* line : {"result 1-0 {White resigns}", "st 1", "go", "ping 7"}) engine.Send(line);
  // The wait is a quarter of the time set, so the test also fails if the first search uses its
  // full two minutes.
  EXPECT_NE(engine.WaitFor("move ", 30), "");
  EXPECT_EQ(engine.WaitFor("pong", 10), "pong 7");
}

// The engine's move at a fixed depth, so that it is the same in every run, with pondering on; the
// expected reply comes from its last thinking line.
class XboardPonderTest : public XboardSessionTest {
 protected:
  void SetUp() override {
    XboardSessionTest::SetUp();
    LeaveTheBooks();
    for (const char* line : {"hard", "post", "sd 5", "usermove e2e4"}) engine.Send(line);
    const std::string move = engine.WaitFor("move ", 30);
    // The empty prefix matches every line, which gives the one directly before the move: the last
    // thinking line, with the engine's move first and the expected reply second.
    const std::vector<std::string> line = ThinkingLine(LastBefore(engine.LinesRead(), "", "move "));
    ASSERT_GE(line.size(), 2u);
    ASSERT_EQ(line[0], MoveOf(move));
    reply = line[1];
    // Both moves are made here as well, leaving the opponent to move, as in the engine while it
    // ponders.
    ASSERT_TRUE(IsLegal("e2e4", true) && IsLegal(MoveOf(move), true));
  }
  std::string reply;
};

TEST_F(XboardPonderTest, ExpectedReplyIsAnsweredFromThePonder) {
  // The ponder's thinking lines start from the position the interface shows: the reply first.
  const std::vector<std::string> pondered = ThinkingLine(engine.WaitFor("3 ", 30));
  ASSERT_GE(pondered.size(), 2u);
  EXPECT_EQ(pondered[0], reply);
  engine.Send("usermove " + reply);
  const std::string move = engine.WaitFor("move ", 30);
  ASSERT_TRUE(IsLegal(reply, true));
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
}

TEST_F(XboardPonderTest, OtherReplyIsSearchedAfresh) {
  // Picks a move that differs from the expected one whatever that was: g1f3 if the engine expects
  // d2d4, otherwise d2d4.
  const std::string other = reply == "d2d4" ? "g1f3" : "d2d4";
  ASSERT_TRUE(IsLegal(other));
  engine.Send("usermove " + other);
  const std::string move = engine.WaitFor("move ", 30);
  ASSERT_TRUE(IsLegal(other, true));
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
  engine.Send("ping 3");
  EXPECT_EQ(engine.WaitFor("pong", 10), "pong 3");
  // "Illegal" would mean that the engine still had the pondered reply on its board when the other
  // move came.
  for (const std::string& line : engine.LinesRead()) EXPECT_NE(line.rfind("Illegal", 0), 0u) << line;
}

TEST_F(XboardSessionTest, AnalysisFollowsThePositionUntilExit) {
  LeaveTheBooks();
  engine.Send("post");
  engine.Send("analyze");
  ASSERT_NE(engine.WaitFor("5 ", 30), "");
  // Asks for the state of the running analysis. The answer gives time, nodes, depth, root moves
  // left and their total, in that order.
  engine.Send(".");
  std::istringstream status(engine.WaitFor("stat01: ", 10));
  std::string tag;
  int64_t centiseconds = -1, nodes = -1, depth = -1, left = -1, total = -1;
  status >> tag >> centiseconds >> nodes >> depth >> left >> total;
  EXPECT_GT(nodes, 0);
  EXPECT_GE(depth, 5);
  EXPECT_TRUE(left >= 0 && left < total) << left << " of " << total;
  engine.Send("usermove e2e4");
  // A line of depth 1 shows that the analysis has begun again, so the line of depth 2 after it
  // belongs to the new position and not to the one before the move.
  ASSERT_NE(engine.WaitFor("1 ", 10), "");
  const std::string afterMove = engine.WaitFor("2 ", 10);
  ASSERT_TRUE(IsLegal("e2e4", true));
  // at() throws on an empty line, so missing moves fail the test instead of being read past the
  // end.
  EXPECT_TRUE(IsLegal(ThinkingLine(afterMove).at(0))) << "Black's move: " << afterMove;
  engine.Send("undo");
  ASSERT_NE(engine.WaitFor("1 ", 10), "");
  const std::string afterUndo = engine.WaitFor("2 ", 10);
  // Takes the move back here too, to match the "undo" sent to the engine.
  UnmakeMove();
  EXPECT_TRUE(IsLegal(ThinkingLine(afterUndo).at(0))) << "White's move again: " << afterUndo;
  engine.Send("exit");
  engine.Send("ping 7");
  EXPECT_EQ(engine.WaitFor("pong", 10), "pong 7");
  // Analysis shows lines but plays nothing, neither while it runs nor on "exit".
  for (const std::string& line : engine.LinesRead()) EXPECT_NE(line.rfind("move", 0), 0u) << line;
}

// After an analysis that went deep, a mated and a stalemated position each show one line: a mate
// score or none, at depth 0, without moves.
TEST_F(XboardSessionTest, AnalysisOfAPositionWithoutMovesSaysWhy) {
  LeaveTheBooks();
  engine.Send("post");
  engine.Send("analyze");
  ASSERT_NE(engine.WaitFor("6 ", 30), "");
  const struct {
    const char* Fen;
    const char* Line;
  } cases[] = {
      {"5Q1k/8/6K1/8/8/8/8/8 b - - 1 1", "0 -100000 0 0"},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "0 0 0 0"},
  };
  for (const auto& c : cases) {
    engine.Send(std::string("setboard ") + c.Fen);
    EXPECT_EQ(engine.WaitFor("0 ", 10), c.Line) << c.Fen;
    // The reply to the ping must be the only further line, hence shown + 1; anything else would
    // come from an analysis that kept going.
    const size_t shown = engine.LinesRead().size();
    engine.Send("ping 1");
    ASSERT_EQ(engine.WaitFor("pong", 10), "pong 1");
    EXPECT_EQ(engine.LinesRead().size(), shown + 1) << c.Fen << ": nothing more until the next position";
  }
  engine.Send("exit");
}

TEST_F(XboardSessionTest, OptionsOfferedAndApplied) {
  // Listed in the order the engine sends them. WaitFor does not go back, so an entry out of turn
  // would not be found.
  const char* offered[] = {
      "feature option=\"OwnBook -check 1\"",
      "feature option=\"Aggression -spin ",
      "feature option=\"OppoPawnShield -spin ",
      "feature option=\"PlayingStyle -combo *none /// ",
      "feature option=\"BookStyle -combo Book off /// *Normal /// Broad",
      "feature option=\"Move Overhead -spin 30 0 5000\"",
      "feature option=\"MultiPV -spin 1 1 ",
  };
  for (const char* line : offered) EXPECT_NE(engine.WaitFor(line, 5), "") << line;
  // A playing style sets the personality weights: it comes first.
  for (const char* line : {"option PlayingStyle=smart", "option OwnBook=0", "option BookStyle=Gambit",
                           "option Aggression=120", "option Move Overhead=50", "option MultiPV=2"})
    engine.Send(line);
  engine.Send("option Bogus=3");
  // The error comes after the first list of options, so this wait passes over that list and the
  // checks below can match only the second one.
  EXPECT_EQ(engine.WaitFor("Error"), "Error (unknown option): Bogus");
  // The features again show the values now in force.
  engine.Send("protover 2");
  // These too must stand in the order of the engine's list. The star marks the choice now in
  // force.
  for (const char* line : {"feature option=\"OwnBook -check 0\"", "feature option=\"Aggression -spin 120 ",
                           "feature option=\"PlayingStyle -combo none /// objective /// pessimist /// *smart",
                           "feature option=\"BookStyle -combo Book off /// Normal /// Broad /// Solid /// "
                           "Hypermodern /// Fighter /// *Gambit",
                           "feature option=\"Move Overhead -spin 50 ", "feature option=\"MultiPV -spin 2 "})
    EXPECT_NE(engine.WaitFor(line, 5), "") << line;
}

TEST_F(XboardSessionTest, MovesWithoutAnyClockCommand) {
  // The commands of an interface that never sets a clock: the engine answers each "go".
  for (const char* line :
       {"random", "hard", "force", "e2e4", "go", "force", "b1c3", "go", "force", "f2f4", "go", "force", "f1b5", "go"}) {
    engine.Send(line);
    if (std::string(line) == "go") {
      // Black's answer is made here at once, so that the next fixed White move is judged on the
      // right board.
      const std::string move = engine.WaitFor("move ", 20);
      ASSERT_TRUE(IsLegal(MoveOf(move), true)) << move;
    } else if (std::string(line).size() == 4 && std::string(line) != "hard") {
      // "hard" is the one command of four letters in the list; the other words of that length are
      // White's moves, which have to be legal whatever Black answered.
      ASSERT_TRUE(IsLegal(line, true)) << line;
    }
  }
}

TEST_F(XboardSessionTest, FiveCentisecondsStillGiveASearchedMove) {
  LeaveTheBooks();
  engine.Send("post");
  engine.Send("level 40 5 0");
  // Five centiseconds, or 50 ms, replace the five minutes that "level" gave.
  engine.Send("time 5");
  engine.Send("otim 5");
  engine.Send("usermove e2e4");
  const std::string move = engine.WaitFor("move ", 10);
  EXPECT_NE(LastBefore(engine.LinesRead(), "1 ", "move "), "") << "a searched move";
  for (const std::string& l : engine.LinesRead()) EXPECT_EQ(l.rfind("# ", 0), std::string::npos) << l;
  ASSERT_TRUE(IsLegal("e2e4", true));
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
}

TEST_F(XboardSessionTest, AnalysisSearchesABookPosition) {
  engine.Send("post");
  engine.Send("analyze");
  // LeaveTheBooks is not called, so the board is the start position. A line of depth 5 shows that
  // analysis searches there in spite of the books.
  const std::vector<std::string> line = ThinkingLine(engine.WaitFor("5 ", 30));
  ASSERT_FALSE(line.empty());
  EXPECT_TRUE(IsLegal(line[0])) << line[0];
  engine.Send("exit");
}

TEST_F(XboardSessionTest, ABadBoardIsRefusedUntilAGoodOne) {
  engine.Send("setboard this is not a fen");
  EXPECT_NE(engine.WaitFor("tellusererror Illegal position"), "");
  // After the refused board the engine must repeat the error rather than play on from the earlier
  // one.
  engine.Send("go");
  EXPECT_NE(engine.WaitFor("tellusererror Illegal position"), "") << "no move for another board";
  engine.Send("usermove e2e4");
  // The bracket tells this refusal from the plain "Illegal move: " given for a move that does not
  // fit a good board.
  EXPECT_NE(engine.WaitFor("Illegal move ("), "");
  engine.Send("force");
  LeaveTheBooks();
  engine.Send("sd 3");
  engine.Send("go");
  // The board set by LeaveTheBooks ends the refusals, and "go" is answered with a move again.
  EXPECT_TRUE(IsLegal(MoveOf(engine.WaitFor("move ", 20))));
}

TEST_F(XboardSessionTest, AHopelessEngineResigns) {
  // Black has a bare king against two queens; the rule needs three such searches in a row.
  constexpr const char* fen = "4k3/8/8/8/8/8/QQ6/K7 b - - 0 1";
  engine.Send("st 0.3");
  std::string answer;
  // Three searches are needed, so the fourth turn is a spare; the loop ends early once the engine
  // has resigned.
  for (int turn = 0; turn < 4 && answer != "resign"; ++turn) {
    for (const std::string& line :
         {std::string("force"), std::string("setboard ") + fen, std::string("go"), "ping " + std::to_string(turn)})
      engine.Send(line);
    // The ping follows "go", so the answer lies between this mark and the pong.
    const size_t before = engine.LinesRead().size();
    ASSERT_NE(engine.WaitFor("pong", 10), "");
    const std::vector<std::string> lines = engine.LinesRead();
    for (auto l = lines.begin() + static_cast<std::ptrdiff_t>(before); l != lines.end(); ++l) {
      // A turn before the third may still bring a move; a later turn then replaces it with its own
      // answer.
      if (*l == "resign" || l->rfind("move ", 0) == 0) answer = *l;
      EXPECT_EQ(l->find("I resign"), std::string::npos) << *l;
    }
  }
  EXPECT_EQ(answer, "resign");
}

// The deepest iteration a search reported since line `from` of the lines read, by the depth a
// line gives: UCI's "info depth N", xboard's first number.
int DeepestIteration(const std::vector<std::string>& lines, size_t from, bool uci) {
  int deepest = 0;
  for (size_t i = from; i < lines.size(); ++i) {
    int depth = 0;
    // A line that does not begin with a number leaves depth at 0, so moves, pongs and features do
    // not count.
    if (!uci) std::istringstream(lines[i]) >> depth;
    else if (lines[i].rfind("info depth ", 0) == 0) depth = static_cast<int>(FieldOf(lines[i], "depth"));
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

TEST_F(UciSessionTest, LimitStrengthAndEloChooseALevel) {
  const std::vector<std::string> handshake = engine.LinesRead();
  EXPECT_NE(std::find(handshake.begin(), handshake.end(), "option name UCI_LimitStrength type check default false"),
            handshake.end());
  EXPECT_NE(std::find(handshake.begin(), handshake.end(),
                      "option name UCI_Elo type spin default " + std::to_string(StrongestElo()) + " min " +
                          std::to_string(WeakestElo()) + " max " + std::to_string(StrongestElo())),
            handshake.end());
  // The level's depth is the deepest iteration reported: UCI_Elo chooses the nearest level, and
  // only while UCI_LimitStrength is on.
  struct {
    // 1050 must choose the level of 1000, and 99999 the strongest one. In the third row the limit
    // is off, so 1000 has no effect and the depth of 7 is reached.
    const char* Limit;
    int32_t Elo;
    int Deepest;
  } cases[] = {{"true", 1050, FindStrengthLevel(1000)->Depth},
               {"true", 1600, FindStrengthLevel(1600)->Depth},
               {"false", 1000, 7},
               {"true", 99999, FindStrengthLevel(StrongestElo())->Depth}};
  // The board after h2h4 h7h5, which every row sends. IsLegal is called without `play`, so it
  // stays valid for the whole loop.
  SetFen("rnbqkbnr/ppppppp1/8/7p/7P/8/PPPPPPP1/RNBQKBNR w KQkq - 0 2");
  for (const auto& c : cases) {
    engine.Send(std::string("setoption name UCI_LimitStrength value ") + c.Limit);
    engine.Send("setoption name UCI_Elo value " + std::to_string(c.Elo));
    engine.Send("position startpos moves h2h4 h7h5");
    const size_t from = engine.LinesRead().size();
    // Must be at least as deep as the levels in the table, or this limit would end the search
    // first and hide theirs.
    engine.Send("go depth 7");
    EXPECT_TRUE(IsLegal(MoveOf(engine.WaitFor("bestmove "))));
    EXPECT_EQ(DeepestIteration(engine.LinesRead(), from, true), c.Deepest) << c.Limit << " " << c.Elo;
  }
}

TEST_F(XboardSessionTest, StrengthOptionAndHint) {
  // The option lines follow the one SetUp read. Collecting them for 200 ms leaves them unconsumed.
  const std::vector<std::string> lines = engine.LinesAfter(200);
  std::string offered;
  for (const std::string& l : lines)
    if (l.rfind("feature option=\"Strength ", 0) == 0) offered = l;
  EXPECT_EQ(offered.rfind("feature option=\"Strength -combo 800 /// 1000 ///", 0), 0u) << offered;
  EXPECT_NE(offered.find("/// *full\""), std::string::npos) << offered;
  LeaveTheBooks();
  engine.Send("hint");
  const std::string hint = engine.WaitFor("Hint: ");
  // Six characters make up "Hint: "; the move comes after them.
  EXPECT_TRUE(IsLegal(hint.substr(6))) << hint;
  engine.Send("option Strength=1000");
  engine.Send("sd 6");
  engine.Send("post");
  const size_t from = engine.LinesRead().size();
  engine.Send("go");
  const std::string move = engine.WaitFor("move ");
  EXPECT_TRUE(IsLegal(MoveOf(move))) << move;
  // The level's own depth must end the search, not the 6 set by "sd".
  EXPECT_EQ(DeepestIteration(engine.LinesRead(), from, false), FindStrengthLevel(1000)->Depth);
  // Only the offered numbers are levels: unlike UCI_Elo, a value in between is refused, not moved
  // to the nearest.
  engine.Send("option Strength=1234");
  EXPECT_EQ(engine.WaitFor("# "), "# no strength 1234");
}

// Sends neither "uci" nor "xboard", so the program stays with its console commands.
TEST_F(SessionTest, ConsoleSavesTheGameAsPgn) {
  // Keeps the engine from answering e2e4, so the saved game holds that one move.
  engine.Send("stop");
  engine.Send("e2e4");
  engine.Send("savepgn game.pgn");
  // A call without a file name brings a known error. Commands are handled in order, so once the
  // error is read the first call is done and the file can be opened.
  engine.Send("savepgn");
  EXPECT_EQ(engine.WaitFor("error: "), "error: usage: savepgn FILE");
  std::ifstream file(folder.File("game.pgn"));
  std::stringstream text;
  text << file.rdbuf();
  // The star is PGN's mark for a game that has not ended; it stands both in the tag and after the
  // last move.
  EXPECT_NE(text.str().find("[Result \"*\"]"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("1. e4 *"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace morvanth
