/*
 * Holds the global position with the game stacks indexed by ply, and lays out the start position.
 * A board cell stores a piece number and that number's list entry stores the square, so PutPiece
 * writes both halves of the link. InitPieceColours has to run before pieces are tested by colour,
 * because ClearPosition and PutPiece leave the Colour fields as they find them.
 */
#include "position/position.h"

#include <cstring>

namespace morvanth {

TPosition Position;
TMoveList MoveList;
bool KingCaptured = false;
int Ply = 0;
TPosition PositionStack[MaxPly + 1];
TMove MoveHistory[MaxPly];
uint32_t HashHistory[MaxPly + 1];
int RedoLimit = 0;
int StartMoveNumber = 1;
TMove RootBestMove;
int ResignCount = 0;

const int KnightOffsets[8] = {18, -18, 33, -33, 31, -31, 14, -14};
const int KingOffsets[8] = {16, -16, 1, -1, 17, -15, 15, -17};
const char FileLetters[9] = "abcdefgh";
const char RankDigits[9] = "87654321";

namespace {

// Start layout in the order the pieces are put: number, type, square.
struct StartPiece {
  int number, type, square;
};
// The kings must keep numbers 1 and -1, because WhiteKingSquare and BlackKingSquare read exactly
// those entries.
constexpr StartPiece StartPieces[] = {
    {1, King, E1},   {-1, King, E8},   {2, Queen, D1},  {-2, Queen, D8},  {3, Rook, A1},   {-3, Rook, A8},
    {4, Rook, H1},   {-4, Rook, H8},   {5, Bishop, C1}, {-5, Bishop, F8}, {6, Bishop, F1}, {-6, Bishop, C8},
    {7, Knight, B1}, {-7, Knight, B8}, {8, Knight, G1}, {-8, Knight, G8},
};

}  // namespace

namespace {
struct SquareNameTable {
  char names[128][3];
};
constexpr SquareNameTable MakeSquareNames() {
  // Zeroing the table leaves a terminator after the one or two characters written below.
  SquareNameTable t{};
  for (int sq = 0; sq < 128; ++sq) {
    if (IsOnBoard(sq)) {
      t.names[sq][0] = static_cast<char>('a' + FileOf(sq));
      t.names[sq][1] = static_cast<char>('1' + RankOf(sq));
    } else {
      t.names[sq][0] = (sq == 8 || sq == NoSquare) ? '*' : 'x';
    }
  }
  return t;
}
constexpr SquareNameTable squareNames = MakeSquareNames();
}  // namespace

const char (&SquareNames)[128][3] = squareNames.names;

bool PawnProtected(int sq) {
  if (!IsOnBoard(sq)) return false;
  const TPieceEntry& p = Position.PieceOn(sq);
  // Black pawns capture towards rank 1, so a protector stands one rank higher: a black piece on e5
  // (68) is covered from d6 (83) or f6 (85).
  if (p.Colour == Black) return IsPiece(Black, Pawn, sq + 15) || IsPiece(Black, Pawn, sq + 17);
  if (p.Colour == White) return IsPiece(White, Pawn, sq - 15) || IsPiece(White, Pawn, sq - 17);
  return false;
}

void InitPieceColours() {
  for (int n = -16; n <= 16; ++n) {
    TPieceEntry& e = Position.Piece(n);
    e.PieceType = NoPiece;
    e.Square = NoSquare;
    e.Colour = n >= 0 ? 1 : 0;
  }
  // Number 0 means an empty square; -1 undoes the White set by the loop and matches neither side
  // in IsPiece.
  Position.Piece(0).Colour = -1;
}

void ClearPosition() {
  Ply = 0;
  Position.SideToMove = White;
  Position.EpSquare = NoSquare;
  Position.HalfmoveClock = 0;
  // This also zeroes the spare cells, so moved flags, piece counts and material start from 0.
  std::memset(Position.Board, 0, sizeof Position.Board);
  for (TPieceEntry& e : Position.Pieces) {
    e.PieceType = NoPiece;
    e.Square = NoSquare;
  }
}

// The sign of the number decides the owner. Counts and material cells are not updated here, so the
// caller must set them.
void PutPiece(int type, int sq, int number) {
  Position.Board[sq] = static_cast<int8_t>(number);
  TPieceEntry& e = Position.Piece(number);
  e.Square = static_cast<int8_t>(sq);
  e.PieceType = static_cast<uint8_t>(type);
}

void SetStartPosition() {
  ClearPosition();
  ResignCount = 0;
  StartMoveNumber = 1;
  for (const StartPiece& p : StartPieces) PutPiece(p.type, p.square, p.number);
  for (int file = 0; file < 8; ++file) {
    PutPiece(Pawn, SquareOf(file, 1), 9 + file);
    PutPiece(Pawn, SquareOf(file, 6), -9 - file);
  }
  Position.Board[WhitePawns] = Position.Board[BlackPawns] = 8;
  Position.Board[WhiteKnights] = Position.Board[BlackKnights] = 2;
  Position.Board[WhiteBishops] = Position.Board[BlackBishops] = 2;
  Position.Board[WhiteRooks] = Position.Board[BlackRooks] = 2;
  Position.Board[WhiteQueens] = Position.Board[BlackQueens] = 1;
  // Four minor pieces, two rooks and a queen make 4 + 4 + 3 = 11 units, stored as 11 - 16 = -5.
  Position.Board[WhitePieceMaterial] = Position.Board[BlackPieceMaterial] = -5;
  PositionStack[0] = Position;
}

}  // namespace morvanth
