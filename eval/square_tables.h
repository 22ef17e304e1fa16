/*
 * Turns square values typed as chess diagrams into lookup tables indexed by 0x88 square, all built
 * at compile time. A diagram passes through ToBoardTable into White's half of a TSquareTable, and
 * MakeSquareTable then fills Black's half from it by flipping the ranks, so a reader gives At the
 * colour and the real square and does no mirroring of its own. Black's entries are not negated: a
 * bonus is positive for either colour. Change values in the printed diagrams alone, since Black's
 * copies follow from them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "position/position.h"

namespace morvanth {

// The square of the other colour's point of view: same file, rank 9 minus the rank.
constexpr int MirrorSquare(int sq) { return sq ^ 0x70; }

// 64 values as a chess diagram prints them: rank 8 first, files a to h in each rank.
using TPrintedTable = std::array<int32_t, 64>;
// A table indexed by 0x88 square; off-board cells are 0.
using TBoardTable = std::array<int32_t, 128>;

constexpr TBoardTable ToBoardTable(const TPrintedTable& printed) {
  // Zeroing comes first because the loop writes only 64 of the 128 cells; the others must read 0.
  TBoardTable t{};
  // The first printed value is a8 and the last h1, so rows count ranks downward. In PawnTable, i =
  // 35 gives file 3 and rank 7 - 4 = 3, which is d4 (square 51), worth 20.
  for (int i = 0; i < 64; ++i) t[SquareOf(i % 8, 7 - i / 8)] = printed[i];
  return t;
}

// A square table as White reads it and Black's mirrored copy, both indexed [colour][square];
// Black's entry of a square is White's entry of the mirrored square.
struct TSquareTable {
  // The colour constants index this array directly, so White and Black have to be 0 and 1.
  TBoardTable Values[2];
  constexpr int32_t At(int colour, int sq) const { return Values[colour][sq]; }
};

constexpr TSquareTable MakeSquareTable(const TPrintedTable& printed) {
  TSquareTable t{};
  t.Values[White] = ToBoardTable(printed);
  // White's half must be filled before this loop reads it. XOR 0x70 flips just the three rank
  // bits, so an on-board square stays on the board: Black's d5 (67) takes White's d4 (51), which
  // is 20 in PawnTable.
  for (int sq = 0; sq < 128; ++sq)
    if (IsOnBoard(sq)) t.Values[Black][sq] = t.Values[White][MirrorSquare(sq)];
  return t;
}

// clang-format off
inline constexpr TSquareTable PawnTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,  20,  20,   0,   0,   0,
    0,   0,  10,  20,  20,  10,   0,   0,
    0,   0,   5,  10,  10,   5,   0,   0,
    0,   0,   0, -12, -12,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

// On ranks 2 to 7 the penalty depends on the file alone, so both colours' halves come out equal.
inline constexpr TSquareTable WeakPawnTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    0,  -2,  -4,  -6,  -6,  -4,  -2,   0,
    0,  -2,  -4,  -6,  -6,  -4,  -2,   0,
    0,  -2,  -4,  -6,  -6,  -4,  -2,   0,
    0,  -2,  -4,  -6,  -6,  -4,  -2,   0,
    0,  -2,  -4,  -6,  -6,  -4,  -2,   0,
    0,  -2,  -4,  -6,  -6,  -4,  -2,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

// Values never fall as the pawn advances: 10, 10, 20, 40, 80, 120 on the d-file from rank 2 to
// rank 7. A Black pawn on d2 reads the d7 entry, 120.
inline constexpr TSquareTable PassedPawnTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
  100, 120, 120, 120, 120, 120, 120, 100,
   70,  80,  80,  80,  80,  80,  80,  70,
   40,  40,  40,  40,  40,  40,  40,  40,
   20,  20,  20,  20,  20,  20,  20,  20,
   10,  10,  10,  10,  10,  10,  10,  10,
   10,  10,  10,  10,  10,  10,  10,  10,
    0,   0,   0,   0,   0,   0,   0,   0});

// The -20 entries lie on the knights' starting squares, so going from b1 to c3 raises the value
// from -20 to 10.
inline constexpr TSquareTable KnightTable = MakeSquareTable({
  -10,  -5,  -5,  -5,  -5,  -5,  -5, -10,
   -5,   0,   0,   0,   0,   0,   0,  -5,
   -5,   0,  10,  10,  10,  10,   0,  -5,
   -5,   0,  10,  15,  15,  10,   0,  -5,
   -5,   0,  10,  15,  15,  10,   0,  -5,
   -5,   0,  10,  10,  10,  10,   0,  -5,
   -5,   0,   0,   0,   0,   0,   0,  -5,
  -10, -20, -10,  -5,  -5,  -5, -20, -10});

// The -15 entries lie on the bishops' starting squares; going from f1 to c4 gains 25.
inline constexpr TSquareTable BishopTable = MakeSquareTable({
  -10,  -5,  -5,  -5,  -5,  -5,  -5, -10,
   -5,   0,   0,   0,   0,   0,   0,  -5,
   -5,   0,  10,  10,  10,  10,   0,  -5,
   -5,   0,  10,  15,  15,  10,   0,  -5,
   -5,   0,  10,  15,  15,  10,   0,  -5,
   -5,   0,  10,  10,  10,  10,   0,  -5,
   -5,   0,   0,   0,   0,   0,   0,  -5,
  -10,  -5, -15,  -5,  -5, -15,  -5, -10});

// Only the two farthest ranks count: a Black rook scores 20 on rank 2 and 10 on rank 1.
inline constexpr TSquareTable RookTable = MakeSquareTable({
   10,  10,  10,  10,  10,  10,  10,  10,
   20,  20,  20,  20,  20,  20,  20,  20,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

inline constexpr TSquareTable RookContactTable = MakeSquareTable({
    1,   2,   3,   4,   4,   3,   2,   1,
    4,   6,   6,  10,  10,   8,   6,   4,
    1,   2,   4,   6,   6,   4,   2,   1,
    1,   1,   3,   4,   4,   3,   1,   1,
    1,   1,   3,   4,   4,   3,   1,   1,
    1,   1,   3,   4,   4,   3,   1,   1,
    1,   1,   3,   4,   4,   3,   1,   1,
    1,   1,   3,   4,   4,   3,   1,   1});

// No entry is positive, so this table can only discourage: d1 to d4 goes from -1 to -2, while d2
// costs nothing.
inline constexpr TSquareTable QueenOpeningTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
   -2,  -2,  -2,  -2,  -2,  -2,  -2,  -2,
   -1,  -2,  -2,  -2,  -2,  -2,  -2,  -1,
   -1,  -2,  -2,  -2,  -2,  -2,  -2,  -1,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
   -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1});

// The rows read the same from top and bottom, so mirroring leaves Black's half equal to White's.
inline constexpr TSquareTable QueenEndgameTable = MakeSquareTable({
   -2,  -1,   0,   0,   0,   0,  -1,  -2,
   -1,   0,   1,   2,   2,   1,   0,  -1,
    0,   1,   2,   3,   3,   2,   1,   0,
    0,   2,   3,   4,   4,   3,   2,   0,
    0,   2,   3,   4,   4,   3,   2,   0,
    0,   1,   2,   3,   3,   2,   1,   0,
   -1,   0,   1,   2,   2,   1,   0,  -1,
   -2,  -1,   0,   0,   0,   0,  -1,  -2});

// The back rank rewards a castled king: e1 to g1 goes from -10 to 15, e1 to c1 from -10 to 10.
// From rank 3 on, each further rank is worse.
inline constexpr TSquareTable KingMiddleTable = MakeSquareTable({
  -95, -95, -95, -95, -95, -95, -95, -95,
  -85, -85, -85, -85, -85, -85, -85, -85,
  -65, -65, -65, -65, -65, -65, -65, -65,
  -45, -45, -45, -45, -45, -45, -45, -45,
  -35, -35, -35, -35, -35, -35, -35, -35,
  -25, -25, -25, -25, -25, -25, -25, -25,
    5,   5,  -5, -10, -10,  -5,   5,   5,
   10,  15,  10, -10, -10,  -5,  15,  10});

// Nonzero only on files f to h, ranks 4 to 6 as White counts them. A Black pawn on g4 reads g5 and
// gets 6.
inline constexpr TSquareTable StormKingsideTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   8,   8,   8,
    0,   0,   0,   0,   0,   6,   6,   6,
    0,   0,   0,   0,   0,   4,   4,   4,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

inline constexpr TSquareTable StormQueensideTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    8,   8,   8,   0,   0,   0,   0,   0,
    6,   6,   6,   0,   0,   0,   0,   0,
    4,   4,   4,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

inline constexpr TSquareTable KnightOutpostTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   6,   8,   8,   6,   0,   0,
    0,   0,   4,   6,   6,   4,   0,   0,
    0,   0,   2,   2,   2,   2,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

// Unlike the knight table above, ranks 5 and 6 favour the wings over the centre: a6 gives 6 and d6
// gives 2.
inline constexpr TSquareTable RookOutpostTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
    8,   8,   8,   8,   8,   8,   8,   8,
    6,   6,   4,   2,   2,   4,   6,   6,
    2,   2,   0,   0,   0,   0,   2,   2,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0});

// Indexed by the square of the own pawn that blocks a bishop's forward diagonal.
inline constexpr TSquareTable BishopBlockTable = MakeSquareTable({
    0,   0,   0,   0,   0,   0,   0,   0,
   10,  10,  10,  10,  10,  10,  10,  10,
    1,   1,   2,   3,   3,   2,   1,   1,
    0,   0,   0,   0,   0,   0,   0,   0,
   -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,
   -1,  -2,  -2,  -2,  -2,  -2,  -2,  -1,
   -1,  -2,  -2,  -3,  -5,  -2,  -2,  -1,
    0,   0,   0,   0,   0,   0,   0,   0});

// The three endgame king tables are read unmirrored by both colours.
inline constexpr TBoardTable KingEndgameTable = ToBoardTable({
   -5,   0,   2,   4,   4,   2,   0,  -5,
    0,   3,   6,   8,   8,   6,   3,   0,
    2,   5,  10,  15,  15,  10,   5,   2,
    4,   8,  15,  25,  25,  15,   8,   4,
    4,   8,  15,  25,  25,  15,   8,   4,
    2,   5,  10,  15,  15,  10,   5,   2,
    0,   3,   6,   8,   8,   6,   3,   0,
   -5,   0,   2,   4,   4,   2,   0,  -5});

// Each rank holds the same row, so flipping ranks would change nothing and one copy serves both
// colours. An edit that made ranks differ would break that.
inline constexpr TBoardTable KingFileTableH = ToBoardTable({
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30,
    0,   0,   0,   0,   0, -10, -20, -30});

inline constexpr TBoardTable KingFileTableA = ToBoardTable({
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0,
  -30, -20, -10,   0,   0,   0,   0,   0});
// clang-format on

// By the number of free squares a bishop or rook sees (0 to 14).
inline constexpr std::array<int32_t, 15> BishopMobilityTable = {-6, -2, 0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
// A copy of the bishop values, so editing those changes rooks too. An index above 14 would read
// past the end; 14 is a rook's full reach on an empty board (7 + 7).
inline constexpr std::array<int32_t, 15> RookMobilityTable = BishopMobilityTable;

// 1 on a light square (file + rank odd, both counted from 0), 0 on a dark one.
inline constexpr std::array<uint8_t, 128> SquareIsLight = [] {
  // Off-board cells stay 0 and so look dark; check the square first. For example, e4 is 4 + 3 = 7,
  // odd, hence light.
  std::array<uint8_t, 128> t{};
  for (int sq = 0; sq < 128; ++sq)
    if (IsOnBoard(sq)) t[sq] = static_cast<uint8_t>((FileOf(sq) + RankOf(sq)) % 2);
  return t;
}();

}  // namespace morvanth
