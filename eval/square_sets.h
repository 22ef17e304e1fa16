#pragma once

// Fixed sets of squares (bit 8 * rank + file, see SquareBit) that let a term look at all the
// squares a piece reaches at once instead of visiting them one by one.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "eval/side.h"
#include "position/position.h"

namespace morvanth {

// SquareBit of every 0x88 cell, 0 for cells off the board: one lookup where a loop needs many.
struct TSquareBits {
  uint64_t Bits[128] = {};
  constexpr TSquareBits() {
    for (int sq = 0; sq < 128; ++sq)
      if (IsOnBoard(sq)) Bits[sq] = SquareBit(sq);
  }
};
inline constexpr TSquareBits SquareBits;

// The squares of every ray from a square to the board's edge, and their number, by step.
struct TRaySquares {
  static constexpr int Steps[8] = {16, -16, 1, -1, 17, -17, 15, -15};
  uint64_t Squares[8][128] = {};
  int8_t Length[8][128] = {};
  // The direction number of each step, at step + 17.
  int8_t Directions[35] = {};

  constexpr TRaySquares() {
    for (int d = 0; d < 8; ++d) {
      Directions[Steps[d] + 17] = static_cast<int8_t>(d);
      for (int sq = 0; sq < 128; ++sq)
        if (IsOnBoard(sq))
          for (int t = sq + Steps[d]; IsOnBoard(t); t += Steps[d]) {
            Squares[d][sq] |= SquareBit(t);
            ++Length[d][sq];
          }
    }
  }
  constexpr uint64_t Ray(int sq, int step) const { return Squares[Directions[step + 17]][sq]; }
  constexpr int RayLength(int sq, int step) const { return Length[Directions[step + 17]][sq]; }
};
inline constexpr TRaySquares RaySquares;

// The number of king steps between two squares, by their 0x88 difference + 119 (which names their
// geometric relation uniquely).
struct TSquareDistance {
  int8_t Steps[239] = {};
  constexpr TSquareDistance() {
    for (int a = 0; a < 128; ++a)
      for (int b = 0; b < 128; ++b)
        if (IsOnBoard(a) && IsOnBoard(b)) {
          const int df = FileOf(a) - FileOf(b), dr = RankOf(a) - RankOf(b);
          Steps[a - b + 119] = static_cast<int8_t>(std::max(df < 0 ? -df : df, dr < 0 ? -dr : dr));
        }
  }
  constexpr int Between(int a, int b) const { return Steps[a - b + 119]; }
};
inline constexpr TSquareDistance SquareDistance;

// From sq along step: the first square that holds a piece of `occupied` (all pieces), or NoSquare
// when the ray reaches the edge; adds the empty squares passed to `empty`. The nearest piece is the
// lowest square of the set on a rising ray, the highest on a falling one.
inline int FirstOccupied(int sq, int step, uint64_t occupied, int32_t& empty) {
  const uint64_t ray = RaySquares.Ray(sq, step);
  const uint64_t blockers = ray & occupied;
  if (blockers == 0) {
    empty += RaySquares.RayLength(sq, step);
    return NoSquare;
  }
  const int t = BitSquare(step > 0 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers));
  empty += SquareDistance.Between(t, sq) - 1;
  return t;
}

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

// The squares the pawns of a set of colour C attack toward the a-file (West) and toward the h-file
// (East); a pawn on the edge file attacks only one way.
inline constexpr uint64_t FileASquares = 0x0101010101010101;
inline constexpr uint64_t FileHSquares = 0x8080808080808080;
template <int C>
constexpr uint64_t PawnAttacksWest(uint64_t pawns) {
  const uint64_t p = pawns & ~FileASquares;
  return C == White ? p << 7 : p >> 9;
}
template <int C>
constexpr uint64_t PawnAttacksEast(uint64_t pawns) {
  const uint64_t p = pawns & ~FileHSquares;
  return C == White ? p << 9 : p >> 7;
}
// Both ways at once (a square attacked from both sides counts once).
template <int C>
constexpr uint64_t PawnAttacksOf(uint64_t pawns) {
  return PawnAttacksWest<C>(pawns) | PawnAttacksEast<C>(pawns);
}

// The squares from which one move of an enemy pawn (a step, or a double step from its first
// rank) attacks a piece of a colour on a square, [colour][square].
struct TPawnApproachSquares {
  uint64_t Squares[2][128] = {};
  constexpr TPawnApproachSquares() {
    for (int sq = 0; sq < 128; ++sq) {
      if (!IsOnBoard(sq)) continue;
      for (int colour : {Black, White}) {
        const int up = colour == White ? 16 : -16;
        const bool doubleStep = RankOf(sq) == (colour == White ? 3 : 4);
        for (int side : {1, -1}) {
          if (IsOnBoard(sq + 2 * up + side)) Squares[colour][sq] |= SquareBit(sq + 2 * up + side);
          if (doubleStep && IsOnBoard(sq + 3 * up + side)) Squares[colour][sq] |= SquareBit(sq + 3 * up + side);
        }
      }
    }
  }
};
inline constexpr TPawnApproachSquares PawnApproachSquares;

// Where the pawns that decide whether a pawn of a colour on a square is passed or weak stand,
// [colour][square]: its file ahead of it, the neighbouring files ahead of it, and the neighbouring
// files from its rank back to the colour's first rank.
struct TPawnFileSquares {
  uint64_t FileAhead[2][128] = {};
  uint64_t SidesAhead[2][128] = {};
  uint64_t SidesBehind[2][128] = {};
  constexpr TPawnFileSquares() {
    for (int sq = 0; sq < 128; ++sq) {
      if (!IsOnBoard(sq)) continue;
      for (int colour : {Black, White}) {
        const int up = colour == White ? 16 : -16;
        for (int t = sq; IsOnBoard(t); t -= up) AddSides(SidesBehind[colour][sq], t);
        for (int t = sq + up; IsOnBoard(t); t += up) {
          FileAhead[colour][sq] |= SquareBit(t);
          AddSides(SidesAhead[colour][sq], t);
        }
      }
    }
  }

 private:
  static constexpr void AddSides(uint64_t& set, int sq) {
    if (IsOnBoard(sq - 1)) set |= SquareBit(sq - 1);
    if (IsOnBoard(sq + 1)) set |= SquareBit(sq + 1);
  }
};
inline constexpr TPawnFileSquares PawnFileSquares;

}  // namespace morvanth
