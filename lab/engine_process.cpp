#include "lab/engine_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace morvanth {

namespace {

void CloseDescriptor(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// In the child: the pipes become the standard streams, then the program replaces the process.
[[noreturn]] void ExecEngine(const std::string& program, const std::filesystem::path& folder, int input[2],
                             int output[2]) {
  // Its own process group: Ctrl-C at the terminal reaches the match, which ends the engines
  // itself, and is not taken for an engine that stopped in the middle of a game.
  setpgid(0, 0);
  dup2(input[0], STDIN_FILENO);
  dup2(output[1], STDOUT_FILENO);
  for (int fd : {input[0], input[1], output[0], output[1]}) close(fd);
  if (chdir(folder.c_str()) != 0) _exit(127);
  setenv("XDG_DATA_HOME", folder.parent_path().c_str(), 1);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

std::string TEngineChild::Start(const std::string& program, const std::filesystem::path& folder) {
  Stop();
  int input[2], output[2];
  if (pipe(input) != 0) return "no pipe for the engine";
  if (pipe(output) != 0) {
    close(input[0]);
    close(input[1]);
    return "no pipe for the engine";
  }
  // A closed engine must not end the match with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {input[0], input[1], output[0], output[1]}) close(fd);
    return "the engine " + program + " could not be started";
  }
  if (pid == 0) ExecEngine(program, folder, input, output);
  close(input[0]);
  close(output[1]);
  pid_ = pid;
  toChild_ = input[1];
  fromChild_ = output[0];
  fcntl(fromChild_, F_SETFL, fcntl(fromChild_, F_GETFL) | O_NONBLOCK);
  fcntl(toChild_, F_SETFD, FD_CLOEXEC);
  fcntl(fromChild_, F_SETFD, FD_CLOEXEC);
  return "";
}

void TEngineChild::Stop() {
  CloseDescriptor(toChild_);
  CloseDescriptor(fromChild_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  buffer_.clear();
}

void TEngineChild::Send(const std::string& line) {
  if (toChild_ < 0) return;
  const std::string text = line + "\n";
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(toChild_, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<size_t>(n);
  }
}

bool TEngineChild::ReadAvailable() {
  if (fromChild_ < 0) return false;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(fromChild_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<size_t>(n));
      continue;
    }
    // 0: the child closed its output; EAGAIN: nothing more for now.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
  }
}

bool TEngineChild::NextLine(std::string& line) {
  const size_t end = buffer_.find('\n');
  if (end == std::string::npos) return false;
  line = buffer_.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  buffer_.erase(0, end + 1);
  return true;
}

}  // namespace morvanth
