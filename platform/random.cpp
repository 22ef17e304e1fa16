#include "platform/random.h"

#include <chrono>

namespace morvanth {

uint32_t RandSeed = 0;

void Randomize() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  RandSeed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void SetRandomSeed(uint32_t seed) { RandSeed = seed; }

int32_t Random(int32_t bound) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (bound <= 0) return 0;
  // The high bits of the product scale the state into the range without modulo bias worth noting.
  return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(bound)) >> 32);
}

}  // namespace morvanth
