#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "cli/input.h"

namespace morvanth::fuzz {

// The input as the protocol's standard input: a pipe holding the bytes, its writing end closed,
// so that the session ends at the end of the input.
class TPipedInput {
 public:
  TPipedInput(const uint8_t* data, size_t size);
  ~TPipedInput();
  TPipedInput(const TPipedInput&) = delete;
  TPipedInput& operator=(const TPipedInput&) = delete;
  TInputLines& Lines() { return *lines_; }

 private:
  int readEnd_ = -1;
  TInputLines* lines_ = nullptr;
};

// The longest input a pipe takes without a reader.
constexpr size_t MaxPipedInput = 60000;

// One fuzz input as a whole protocol session (`run` is RunUci or RunXboard) on a fresh game.
int RunProtocolSession(const uint8_t* data, size_t size, void (*run)(TInputLines& input, std::ostream& out));

}  // namespace morvanth::fuzz
