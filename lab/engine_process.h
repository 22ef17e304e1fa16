#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace morvanth {

// A chess engine in a child process, spoken to through its standard input and output. The
// engine runs with `folder` as its current folder and XDG_DATA_HOME pointing above it, so an
// installed Morvanth works there too.
class TEngineChild {
 public:
  TEngineChild() = default;
  ~TEngineChild() { Stop(); }
  TEngineChild(const TEngineChild&) = delete;
  TEngineChild& operator=(const TEngineChild&) = delete;

  // Starts the program; the empty text, or why it could not be started.
  std::string Start(const std::string& program, const std::filesystem::path& folder);
  // Ends the child at once (no quit handshake) and forgets its output.
  void Stop();
  bool Running() const { return pid_ > 0; }

  void Send(const std::string& line);
  // Reads what the child has written so far without waiting; false when it closed its output.
  bool ReadAvailable();
  // The next complete line the child wrote, without its line end; false when none is complete.
  bool NextLine(std::string& line);
  // The descriptor to poll for the child's output, -1 while it does not run.
  int OutputDescriptor() const { return fromChild_; }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
};

}  // namespace morvanth
