// rand.dat: any length and values. The table is read (or renewed when unusable), and the keys it
// gives drive the transposition table and the evaluation caches through a short search.
#include "fuzz/fuzz_support.h"
#include "position/hashkeys.h"
#include "search/search.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  fuzz::WriteInputFile("fuzz-rand.dat", data, size);
  InitRandomTable("fuzz-rand.dat");
  (void)Searcher->Think(3);
  InitRandomTable(RandomTableFile);
  return 0;
}
