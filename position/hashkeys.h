#pragma once

#include <cstdint>
#include <string>

#include "position/position.h"

namespace morvanth {

constexpr int HashBits = 21;
constexpr uint32_t HashSize = 1u << HashBits;

// 128 rows (one per 0x88 cell) of 12 values; slots 0-5 Black pawn..king, 6-11 White pawn..king.
extern int32_t RandomTable[128][12];

constexpr const char* RandomTableFile = "rand.dat";
constexpr int RandomTableBytes = 128 * 12 * 4;

uint32_t HashKey();
uint32_t PawnHashKey();

// The parts HashKey is made of, for computing a key from its predecessor's (see HashKeyAfter).
// Black to move adds this value.
constexpr uint32_t BlackToMoveKey = 1234567890u;
// A piece of `colour` and `type` on `sq`.
inline uint32_t PieceSquareKey(int colour, int type, int sq) {
  return static_cast<uint32_t>(RandomTable[sq][colour == White ? type + 5 : type - 1]);
}
// The castling rights still open, read from the moved-flag cells of a Board.
uint32_t CastlingRightsKey(const int8_t* board);
constexpr uint32_t HashIndex(uint32_t key) { return key & (HashSize - 1); }

// Fills the table from the program's random generator (what a new "rand.dat" holds).
void FillRandomTable();

// A table whose entries are all different and none zero; with a zero or a repeated entry, pieces
// on different squares (or none) would give equal keys.
bool IsUsableRandomTable(const int32_t (&table)[128][12]);

// Where an unusable table file is kept ("rand.dat.bad").
constexpr const char* UnusableTableSuffix = ".bad";

// Reads "rand.dat" from the working folder, or fills the table from the random generator and
// writes a new file when it is missing, not a regular file, shorter than 6144 bytes, unusable or
// unreadable. An unusable or short file is first renamed by adding UnusableTableSuffix.
void InitRandomTable(const std::string& path = RandomTableFile);

// True when `key` equals an entry of HashHistory from Ply - 1 down to 1.
bool IsRepetition(uint32_t key);

}  // namespace morvanth
