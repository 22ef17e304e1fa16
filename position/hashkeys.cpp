#include "position/hashkeys.h"

#include <cstdio>

#include "platform/random.h"
#include "position/position.h"

namespace morvanth {

int32_t RandomTable[128][12];

namespace {

constexpr uint32_t BlackToMoveKey = 1234567890u;

bool ReadRandomTable(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char bytes[RandomTableBytes];
  size_t got = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  if (got != sizeof bytes) return false;
  for (int i = 0; i < 128 * 12; ++i) {
    const unsigned char* b = bytes + 4 * i;
    uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    RandomTable[i / 12][i % 12] = static_cast<int32_t>(v);
  }
  return true;
}

void WriteRandomTable(const std::string& path) {
  unsigned char bytes[RandomTableBytes];
  for (int i = 0; i < 128 * 12; ++i) {
    uint32_t v = static_cast<uint32_t>(RandomTable[i / 12][i % 12]);
    for (int k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<unsigned char>(v >> (8 * k));
  }
  // A table that cannot be written is still used for this run; the next start makes a new one.
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
}

// RandomTable as one row after another, so that a captured piece's entry (NoSquare, and no piece
// type for an entry never used) still names a cell inside the table.
inline uint32_t TableCell(int square, int slot) {
  return reinterpret_cast<const uint32_t*>(RandomTable)[square * 12 + slot];
}

// The key of one piece-list entry, 0 for a captured piece. Branch-free, because the search computes
// keys at every node and captured pieces come and go unpredictably: the cell is read for a captured
// piece too and its value masked away. The slot is Black pawn..king 0..5, White pawn..king 6..11.
inline uint32_t PieceKey(const TPieceEntry& e) {
  const uint32_t onBoard = 0u - static_cast<uint32_t>(e.Square != NoSquare);
  return TableCell(e.Square, e.PieceType - 1 + 6 * e.Colour) & onBoard;
}

// A pawn's key in its colour's pawn slot, 0 for any other piece or a captured pawn.
inline uint32_t PawnKey(const TPieceEntry& e, int slot) {
  const uint32_t isPawn = 0u - static_cast<uint32_t>(e.PieceType == Pawn && e.Square != NoSquare);
  return TableCell(e.Square, slot) & isPawn;
}

}  // namespace

uint32_t HashKey() {
  const TPosition& p = Position;
  uint32_t k = p.SideToMove == White ? 0 : BlackToMoveKey;
  for (int n = -16; n <= -1; ++n) k ^= PieceKey(p.Piece(n));
  for (int n = 1; n <= 16; ++n) k ^= PieceKey(p.Piece(n));
  if (p.Board[WhiteKingMoved] == 0) {
    if (p.Board[WhiteKingRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[9][11]);
    if (p.Board[WhiteQueenRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[10][11]);
  }
  if (p.Board[BlackKingMoved] == 0) {
    if (p.Board[BlackKingRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[9][5]);
    if (p.Board[BlackQueenRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[10][5]);
  }
  return k;
}

uint32_t PawnHashKey() {
  const TPosition& p = Position;
  const bool whiteLow = p.Board[WhitePieceMaterial] < -12;
  const bool blackLow = p.Board[BlackPieceMaterial] < -12;
  uint32_t k = p.SideToMove == White ? 0 : BlackToMoveKey;
  if (whiteLow) k ^= 0xBADC0DEu;
  if (blackLow) k ^= 0xA1EB1DAu;
  if (p.Board[WhitePieceMaterial] == -16 && p.Board[BlackPieceMaterial] == -16) k ^= 0xDEADBEEu;
  for (int n = -16; n <= -8; ++n) k ^= PawnKey(p.Piece(n), 0);
  for (int n = 8; n <= 16; ++n) k ^= PawnKey(p.Piece(n), 6);
  k ^= static_cast<uint32_t>(RandomTable[WhiteKingSquare()][11]) ^ static_cast<uint32_t>(RandomTable[BlackKingSquare()][5]);
  if (whiteLow) k ^= static_cast<uint32_t>(RandomTable[8][11]);
  if (blackLow) k ^= static_cast<uint32_t>(RandomTable[8][5]);
  return k;
}

void FillRandomTable() {
  for (auto& row : RandomTable)
    for (int32_t& v : row) v = Random(2147483647);
}

void InitRandomTable(const std::string& path) {
  if (ReadRandomTable(path)) return;
  FillRandomTable();
  WriteRandomTable(path);
}

bool IsRepetition(uint32_t key) {
  for (int n = Ply - 1; n >= 1; --n)
    if (HashHistory[n] == key) return true;
  return false;
}

}  // namespace morvanth
