#include "cli/input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace morvanth {

void TInputLines::Refuse() {
  std::ostream& out = problems_ ? *problems_ : std::cerr;
  out << "error: an input line longer than " << MaxInputLine << " bytes was ignored" << std::endl;
}

bool TInputLines::TakeLine(std::string& line) {
  for (;;) {
    if (skipLf_ && begin_ < buffer_.size()) {
      if (buffer_[begin_] == '\n') scanned_ = ++begin_;
      skipLf_ = false;
    }
    size_t end = buffer_.find_first_of("\r\n", scanned_);
    if (end == std::string::npos) {
      scanned_ = buffer_.size();
      if (scanned_ - begin_ > MaxInputLine) {
        // Only the line end of a refused line is still wanted; its bytes are dropped as they come.
        if (!discarding_) Refuse();
        discarding_ = true;
        buffer_.clear();
        begin_ = scanned_ = 0;
      }
      // The last line of an input that ends without a line end.
      if (!ended_ || begin_ == buffer_.size()) return false;
    }
    end = std::min(end, buffer_.size());
    const bool refused = discarding_ || end - begin_ > MaxInputLine;
    if (refused && !discarding_) Refuse();
    discarding_ = false;
    if (!refused) line.assign(buffer_, begin_, end - begin_);
    skipLf_ = end < buffer_.size() && buffer_[end] == '\r';
    begin_ = scanned_ = std::min(end + 1, buffer_.size());
    if (!refused) return true;
  }
}

bool TInputLines::Fill(bool wait) {
  if (ended_) return false;
  pollfd ready{fd_, POLLIN, 0};
  int polled;
  do polled = poll(&ready, 1, wait ? -1 : 0);
  while (polled < 0 && errno == EINTR);
  if (polled == 0) return true;
  char chunk[1 << 16];
  ssize_t n;
  do n = read(fd_, chunk, sizeof chunk);
  while (n < 0 && errno == EINTR);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  // The lines already taken go, so that the buffer holds at most one line and what arrived after.
  buffer_.erase(0, begin_);
  scanned_ -= begin_;
  begin_ = 0;
  buffer_.append(chunk, static_cast<size_t>(n));
  return true;
}

bool TInputLines::ReadLine(std::string& line) {
  for (;;) {
    if (TakeLine(line)) return true;
    // At the end of the input only a last line without a line end may be left.
    if (!Fill(true)) return TakeLine(line);
  }
}

bool TInputLines::PollLine(std::string& line) {
  if (TakeLine(line)) return true;
  Fill(false);
  return TakeLine(line);
}

}  // namespace morvanth
