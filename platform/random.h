#pragma once

#include <cstdint>

namespace morvanth {

// The program's one pseudo-random generator (a 32-bit linear congruential generator).
// Seeded from the clock at start-up; tests seed it to get fixed sequences.
extern uint32_t RandSeed;

void Randomize();  // seeds from the clock
void SetRandomSeed(uint32_t seed);
// A uniform integer in 0 .. bound - 1 (0 when bound <= 0).
int32_t Random(int32_t bound);

}  // namespace morvanth
