#pragma once

// Where a ray or a knight's jumps meet the enemy king's zone. Most rays of a bishop, rook or queen
// never come near the enemy king, and the king-zone ray scan of such a ray finds nothing; one table
// lookup tells so before the scan is called. A knight's zone squares are counted the same way.

#include <cstdint>

#include "eval/eval.h"
#include "eval/side.h"
#include "eval/square_sets.h"

namespace morvanth {

template <int C>
inline uint64_t TEval::ZoneAhead(int sq, int step) const {
  const uint64_t* zone = C == White ? ZoneDownSet : ZoneUpSet;
  return RaySquares.Ray(sq, step) & zone[TSide<C>::EnemyKingSquare()];
}

template <int C>
inline bool TEval::ZoneRayHit(int sq, int step, int32_t weight) {
  return ZoneAhead<C>(sq, step) != 0 && ZoneRayScan<C>(sq, step, weight);
}

}  // namespace morvanth
