#pragma once

// Colour-generic helpers of the evaluation. Every term is written once, in White's terms, and
// TSide<C> turns it into the term of either colour: ranks are mirrored for Black (square
// XOR 0x70, "up" is -16), files stay, and the initial bishops pair up by square colour.

#include <cstdint>

#include "eval/square_tables.h"
#include "position/position.h"

namespace morvanth {

// The squares of ranks 2 to 7 (ranks 1 and 8 are in position.h).
// clang-format off
enum EvalSquare : int {
  A2 = 16, B2, C2, D2, E2, F2, G2, H2,
  A3 = 32, B3, C3, D3, E3, F3, G3, H3,
  A4 = 48, B4, C4, D4, E4, F4, G4, H4,
  A5 = 64, B5, C5, D5, E5, F5, G5, H5,
  A6 = 80, B6, C6, D6, E6, F6, G6, H6,
  A7 = 96, B7, C7, D7, E7, F7, G7, H7,
};
// clang-format on

// The piece number that plays White's piece n for Black. Mirroring flips every square's colour,
// so White's dark-squared bishop 5 pairs with Black's light-squared -6, and 6 with -5.
constexpr int MirrorNumber(int n) {
  switch (n) {
    case 5: return -6;
    case 6: return -5;
    case -5: return 6;
    case -6: return 5;
    default: return -n;
  }
}

// A counter cell of Board for a piece type and colour (White's cells are even, Black's follow).
constexpr int CountCell(int colour, int type) {
  constexpr int whiteCells[7] = {0, WhitePawns, WhiteKnights, WhiteBishops, WhiteRooks, WhiteQueens, 0};
  return whiteCells[type] + (colour == White ? 0 : 1);
}

// The bit of an on-board square in a 64-square set: 8 * rank + file (16 * rank + 2 * file halved).
constexpr uint64_t SquareBit(int sq) { return uint64_t{1} << ((sq + (sq & 7)) >> 1); }
// The 0x88 square of a bit of such a set (8 * rank + file back to 16 * rank + file).
constexpr int BitSquare(int bit) { return bit + (bit & 0x38); }
// The number of squares in a set. The sets counted hold a few squares, and a portable build has no
// population-count instruction: one step per square beats the library's general routine.
constexpr int CountSquares(uint64_t set) {
  int n = 0;
  for (; set != 0; set &= set - 1) ++n;
  return n;
}

template <int C>
struct TSide {
  static constexpr int Us = C;
  static constexpr int Them = 1 - C;
  static constexpr int Sign = C == White ? 1 : -1;
  static constexpr int Up = 16 * Sign;

  // The square that plays the role of White's square `whiteSq` for this side.
  static constexpr int Sq(int whiteSq) { return C == White ? whiteSq : MirrorSquare(whiteSq); }
  // Rank counted from this side's first rank (0) to its last (7).
  static constexpr int RelativeRank(int sq) { return C == White ? RankOf(sq) : 7 - RankOf(sq); }
  static constexpr int Number(int whiteNumber) { return C == White ? whiteNumber : MirrorNumber(whiteNumber); }

  static int KingSquare() { return Position.Piece(Sign).Square; }
  static int EnemyKingSquare() { return Position.Piece(-Sign).Square; }
  // Piece material in units (position.h).
  static int Material() { return PieceMaterial(Us); }
  static int EnemyMaterial() { return PieceMaterial(Them); }
  static int Count(int type) { return Position.Board[CountCell(Us, type)]; }
  static int EnemyCount(int type) { return Position.Board[CountCell(Them, type)]; }
  static bool ToMove() { return Position.SideToMove == Us; }
  // Piece `whiteNumber` of the initial position, in this side's role, is on the board.
  static bool Present(int whiteNumber) { return Position.Piece(Number(whiteNumber)).Square != NoSquare; }

  // Absolute squares.
  static bool IsOwn(int type, int sq) { return IsPiece(Us, type, sq); }
  static bool IsFoe(int type, int sq) { return IsPiece(Them, type, sq); }
  // Squares named from White's view.
  static bool OwnAt(int type, int whiteSq) { return IsOwn(type, Sq(whiteSq)); }
  static bool FoeAt(int type, int whiteSq) { return IsFoe(type, Sq(whiteSq)); }
  static bool EmptyAt(int whiteSq) { return IsEmpty(Sq(whiteSq)); }
  static bool KingAt(int whiteSq) { return KingSquare() == Sq(whiteSq); }
  static bool EnemyKingAt(int whiteSq) { return EnemyKingSquare() == Sq(whiteSq); }

  // Own pawns diagonally behind a square (0, 1 or 2): the support of an outpost.
  static int PawnSupport(int sq) { return IsOwn(Pawn, sq - Up + 1) + IsOwn(Pawn, sq - Up - 1); }
};

}  // namespace morvanth
