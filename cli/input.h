#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace morvanth {

// The longest input line taken; a longer one is refused whole, with a message, and reading goes
// on with the next line.
constexpr size_t MaxInputLine = 1 << 20;

// The program's standard input as lines, read straight from the file descriptor so that a search
// can look for waiting input without blocking (the platform's message step) and the main loop can
// wait for the next line, both through one buffer. Line ends may be "\n", "\r\n" or "\r". Each
// byte is looked at once, however long the line.
class TInputLines {
 public:
  // Refused lines are reported on `problems` (standard error when null).
  explicit TInputLines(int fd = 0, std::ostream* problems = nullptr) : fd_(fd), problems_(problems) {}

  // Waits for the next line; false at the end of the input.
  bool ReadLine(std::string& line);
  // The next line if one has arrived completely; never waits.
  bool PollLine(std::string& line);
  // The input has ended (no further line will come).
  bool Ended() const { return ended_ && begin_ == buffer_.size(); }

 private:
  bool TakeLine(std::string& line);
  // Reads what is there; waits first when `wait` is set. False when nothing more can come.
  bool Fill(bool wait);
  void Refuse();

  int fd_;
  std::ostream* problems_;
  std::string buffer_;
  size_t begin_ = 0;         // where the next line starts in buffer_
  size_t scanned_ = 0;       // how far buffer_ is known to hold no line end
  bool skipLf_ = false;      // the last line ended in CR: a LF right after it belongs to it
  bool discarding_ = false;  // inside a refused line, up to its line end
  bool ended_ = false;
};

}  // namespace morvanth
