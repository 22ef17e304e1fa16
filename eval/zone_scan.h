#pragma once

// Where a ray or a knight's jumps meet the enemy king's zone. Most rays of a bishop, rook or queen
// never come near the enemy king, and the king-zone ray scan of such a ray finds nothing; one table
// lookup tells so before the scan is called. A knight's zone squares are counted the same way.

#include <cstdint>

#include "eval/eval.h"
#include "eval/side.h"

namespace morvanth {

// The squares of every ray from a square to the board's edge, by step.
struct TRaySquares {
  static constexpr int Steps[8] = {16, -16, 1, -1, 17, -17, 15, -15};
  uint64_t Squares[8][128] = {};

  constexpr TRaySquares() {
    for (int d = 0; d < 8; ++d)
      for (int sq = 0; sq < 128; ++sq)
        if (IsOnBoard(sq))
          for (int t = sq + Steps[d]; IsOnBoard(t); t += Steps[d]) Squares[d][sq] |= SquareBit(t);
  }
  static constexpr int Direction(int step) {
    switch (step) {
      case 16: return 0;
      case -16: return 1;
      case 1: return 2;
      case -1: return 3;
      case 17: return 4;
      case -17: return 5;
      case 15: return 6;
      default: return 7;
    }
  }
  constexpr uint64_t Ray(int sq, int step) const { return Squares[Direction(step)][sq]; }
};
inline constexpr TRaySquares RaySquares;

// The squares a knight on a square reaches.
struct TKnightSquares {
  uint64_t Squares[128] = {};
  constexpr TKnightSquares() {
    constexpr int steps[8] = {18, -18, 33, -33, 31, -31, 14, -14};
    for (int sq = 0; sq < 128; ++sq)
      if (IsOnBoard(sq))
        for (int step : steps)
          if (IsOnBoard(sq + step)) Squares[sq] |= SquareBit(sq + step);
  }
};
inline constexpr TKnightSquares KnightSquares;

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
