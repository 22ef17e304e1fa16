/*
 * Feeds a fuzz input through a pipe to a protocol loop, whose replies go to a string stream that
 * is then dropped.
 */
#include "fuzz/protocol_input.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "fuzz/fuzz_support.h"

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

int RunProtocolSession(const uint8_t* data, size_t size, void (*run)(TInputLines& input, std::ostream& out)) {
  // Tested first because the TPipedInput constructor aborts on a longer input; -1 tells libFuzzer
  // to keep it out of the corpus.
  if (size > MaxPipedInput) return -1;
  StartOnce();
  ResetGame();
  TPipedInput input(data, size);
  std::ostringstream out;
  run(input.Lines(), out);
  return 0;
}

}  // namespace morvanth::fuzz
