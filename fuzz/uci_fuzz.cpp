// The uci protocol: the lines an interface sends after "uci", read through the same input
// and message step as from a real interface (the search polls them), to the end of the input.
#include "cli/protocols.h"
#include "fuzz/protocol_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return morvanth::fuzz::RunProtocolSession(data, size, morvanth::RunUci);
}
