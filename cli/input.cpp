/*
 * Cuts the bytes read from a descriptor into lines. Both ReadLine and PollLine try the buffer
 * first and call Fill only when it holds no complete line. Once a read returns nothing or fails,
 * no further read is tried, and what is left in the buffer comes out as the last line.
 */
#include "cli/input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace morvanth {

bool TInputLines::TakeLine(std::string& line) {
  size_t end = buffer_.find('\n');
  if (end == std::string::npos) {
    // The last line of an input that ends without a line end.
    if (!ended_ || buffer_.empty()) return false;
    end = buffer_.size();
  }
  line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool TInputLines::Fill(bool wait) {
  if (ended_) return false;
  pollfd ready{fd_, POLLIN, 0};
  int polled;
  do polled = poll(&ready, 1, wait ? -1 : 0);
  while (polled < 0 && errno == EINTR);
  // Nothing has arrived yet, which is not the end of the input, so ended_ stays false.
  if (polled == 0) return true;
  char chunk[4096];
  ssize_t n;
  do n = read(fd_, chunk, sizeof chunk);
  while (n < 0 && errno == EINTR);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  buffer_.append(chunk, static_cast<size_t>(n));
  return true;
}

bool TInputLines::ReadLine(std::string& line) {
  while (!TakeLine(line)) {
    // Fill sets ended_, and only then can TakeLine hand out a last line that has no line end,
    // hence the second try.
    if (!Fill(true) && !TakeLine(line)) return false;
  }
  return true;
}

bool TInputLines::PollLine(std::string& line) {
  if (TakeLine(line)) return true;
  Fill(false);
  return TakeLine(line);
}

}  // namespace morvanth
