#include "fuzz/protocol_input.h"

#include <unistd.h>

#include <cstdlib>

namespace morvanth::fuzz {

TPipedInput::TPipedInput(const uint8_t* data, size_t size) {
  int ends[2];
  if (size > MaxPipedInput || pipe(ends) != 0) std::abort();
  if (size > 0 && write(ends[1], data, size) != static_cast<ssize_t>(size)) std::abort();
  close(ends[1]);
  readEnd_ = ends[0];
  lines_ = new TInputLines(readEnd_);
}

TPipedInput::~TPipedInput() {
  delete lines_;
  close(readEnd_);
}

}  // namespace morvanth::fuzz
