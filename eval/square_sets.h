#pragma once

// Fixed sets of squares (bit 8 * rank + file, see SquareBit) that let a term look at all the
// squares a piece reaches at once instead of visiting them one by one.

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

// The squares a pawn of a colour on a square attacks, [colour][square].
struct TPawnAttackSquares {
  uint64_t Squares[2][128] = {};
  constexpr TPawnAttackSquares() {
    for (int sq = 0; sq < 128; ++sq) {
      if (!IsOnBoard(sq)) continue;
      for (int side : {15, 17}) {
        if (IsOnBoard(sq + side)) Squares[White][sq] |= SquareBit(sq + side);
        if (IsOnBoard(sq - side)) Squares[Black][sq] |= SquareBit(sq - side);
      }
    }
  }
};
inline constexpr TPawnAttackSquares PawnAttackSquares;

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
