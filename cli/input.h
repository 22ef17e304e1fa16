#pragma once

#include <string>

namespace morvanth {

// The program's standard input as lines, read straight from the file descriptor so that a search
// can look for waiting input without blocking (the platform's message step) and the main loop can
// wait for the next line, both through one buffer. Line ends may be "\n" or "\r\n".
class TInputLines {
 public:
  explicit TInputLines(int fd = 0) : fd_(fd) {}

  // Waits for the next line; false at the end of the input.
  bool ReadLine(std::string& line);
  // The next line if one has arrived completely; never waits.
  bool PollLine(std::string& line);
  // The input has ended (no further line will come).
  bool Ended() const { return ended_ && buffer_.empty(); }

 private:
  bool TakeLine(std::string& line);
  // Reads what is there; waits first when `wait` is set. False when nothing more can come.
  bool Fill(bool wait);

  int fd_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace morvanth
