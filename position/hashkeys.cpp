#include "position/hashkeys.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/random.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "position/position.h"

namespace morvanth {

int32_t RandomTable[128][12];

namespace {

// What reading the table's file found.
enum class TTableFile { Missing, Unusable, Used };

TTableFile ReadRandomTable(const std::string& path) {
  std::string error;
  FILE* f = OpenRegularFile(path, error);
  if (!f) return TTableFile::Missing;  // nothing there to keep, or nothing that is a file
  unsigned char bytes[RandomTableBytes];
  size_t got = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  if (got != sizeof bytes) return TTableFile::Unusable;
  int32_t read[128][12];
  for (int i = 0; i < 128 * 12; ++i) {
    const unsigned char* b = bytes + 4 * i;
    uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    read[i / 12][i % 12] = static_cast<int32_t>(v);
  }
  if (!IsUsableRandomTable(read)) return TTableFile::Unusable;
  std::copy(&read[0][0], &read[0][0] + 128 * 12, &RandomTable[0][0]);
  return TTableFile::Used;
}

void WriteRandomTable(const std::string& path) {
  unsigned char bytes[RandomTableBytes];
  for (int i = 0; i < 128 * 12; ++i) {
    uint32_t v = static_cast<uint32_t>(RandomTable[i / 12][i % 12]);
    for (int k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<unsigned char>(v >> (8 * k));
  }
  // A table that cannot be written is still used for this run; the next start makes a new one.
  (void)ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// RandomTable as one row after another, so that a captured piece's entry (NoSquare, and no piece
// type for an entry never used) still names a cell inside the table.
inline uint32_t TableCell(int square, int slot) {
  return reinterpret_cast<const uint32_t*>(RandomTable)[square * 12 + slot];
}

// The keys of the pieces numbered first..last, all of one colour whose slots start at
// `firstSlot` (Black pawn..king 0..5, White 6..11); a captured piece adds nothing. Branch-free,
// because the search computes keys at every node and captures come and go unpredictably: the cell
// is read for a captured piece too and its value dropped.
inline uint32_t PieceKeys(const TPosition& p, int first, int last, int firstSlot) {
  uint32_t k = 0;
  for (int n = first; n <= last; ++n) {
    const TPieceEntry& e = p.Piece(n);
    const uint32_t cell = TableCell(e.Square, e.PieceType - 1 + firstSlot);
    k ^= e.Square != NoSquare ? cell : 0;
  }
  return k;
}

// The same for the pawns among them, in the colour's pawn slot.
inline uint32_t PawnKeys(const TPosition& p, int first, int last, int pawnSlot) {
  uint32_t k = 0;
  for (int n = first; n <= last; ++n) {
    const TPieceEntry& e = p.Piece(n);
    const uint32_t cell = TableCell(e.Square, pawnSlot);
    k ^= e.PieceType == Pawn && e.Square != NoSquare ? cell : 0;
  }
  return k;
}

}  // namespace

uint32_t HashKey() {
  const TPosition& p = Position;
  uint32_t k = p.SideToMove == White ? 0 : BlackToMoveKey;
  k ^= PieceKeys(p, -16, -1, 0) ^ PieceKeys(p, 1, 16, 6);
  return k ^ CastlingRightsKey(p.Board);
}

uint32_t CastlingRightsKey(const int8_t* board) {
  uint32_t k = 0;
  if (board[WhiteKingMoved] == 0) {
    if (board[WhiteKingRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[9][11]);
    if (board[WhiteQueenRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[10][11]);
  }
  if (board[BlackKingMoved] == 0) {
    if (board[BlackKingRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[9][5]);
    if (board[BlackQueenRookMoved] == 0) k ^= static_cast<uint32_t>(RandomTable[10][5]);
  }
  return k;
}

uint32_t PawnHashKey() {
  const TPosition& p = Position;
  const bool whiteLow = PieceMaterial(White) < ShelterMaterial;
  const bool blackLow = PieceMaterial(Black) < ShelterMaterial;
  uint32_t k = p.SideToMove == White ? 0 : BlackToMoveKey;
  if (whiteLow) k ^= 0xBADC0DEu;
  if (blackLow) k ^= 0xA1EB1DAu;
  if (NoPiecesLeft()) k ^= 0xDEADBEEu;
  k ^= PawnKeys(p, -16, -8, 0) ^ PawnKeys(p, 8, 16, 6);
  k ^= static_cast<uint32_t>(RandomTable[WhiteKingSquare()][11]) ^
       static_cast<uint32_t>(RandomTable[BlackKingSquare()][5]);
  if (whiteLow) k ^= static_cast<uint32_t>(RandomTable[8][11]);
  if (blackLow) k ^= static_cast<uint32_t>(RandomTable[8][5]);
  return k;
}

bool IsUsableRandomTable(const int32_t (&table)[128][12]) {
  std::vector<int32_t> values(&table[0][0], &table[0][0] + 128 * 12);
  std::sort(values.begin(), values.end());
  return std::adjacent_find(values.begin(), values.end()) == values.end() &&
         !std::binary_search(values.begin(), values.end(), 0);
}

void FillRandomTable() {
  do {
    for (auto& row : RandomTable)
      for (int32_t& v : row) v = Random(2147483647);
  } while (!IsUsableRandomTable(RandomTable));
}

void InitRandomTable(const std::string& path) {
  const TTableFile found = ReadRandomTable(path);
  if (found == TTableFile::Used) return;
  // An unusable table is kept beside the new one for whoever wants to know what happened to it.
  if (found == TTableFile::Unusable) {
    std::error_code ec;
    std::filesystem::rename(path, path + UnusableTableSuffix, ec);
  }
  FillRandomTable();
  WriteRandomTable(path);
}

bool IsRepetition(uint32_t key) {
  for (int n = Ply - 1; n >= 1; --n)
    if (HashHistory[n] == key) return true;
  return false;
}

}  // namespace morvanth
