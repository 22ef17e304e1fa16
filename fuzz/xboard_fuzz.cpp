// The xboard protocol: the lines an interface sends after "xboard", read through the same input
// and message step as from a real interface (the search polls them), to the end of the input.
#include <sstream>

#include "cli/protocols.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/protocol_input.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > fuzz::MaxPipedInput) return -1;
  fuzz::StartOnce();
  fuzz::ResetGame();
  fuzz::TPipedInput input(data, size);
  std::ostringstream out;
  RunXboard(input.Lines(), out);
  return 0;
}
