#pragma once

#include <cstddef>
#include <cstdint>

namespace morvanth {

// ---------------------------------------------------------------------------
// Squares, colours, pieces
// ---------------------------------------------------------------------------

// 0x88 squares: 16 * rank + file, a1 = 0, h8 = 119.
constexpr int NoSquare = 120;

constexpr int White = 1;
constexpr int Black = 0;

enum PieceTypeCode : int { NoPiece = 0, Pawn = 1, Knight = 2, Bishop = 3, Rook = 4, Queen = 5, King = 6 };

constexpr int SquareOf(int file, int rank) { return 16 * rank + file; }
constexpr int FileOf(int sq) { return sq % 16; }
constexpr int RankOf(int sq) { return sq / 16; }
// The test looks at the low eight bits, so negative results of square arithmetic are off the board.
constexpr bool IsOnBoard(int sq) { return (sq & 0x88) == 0; }

// Named squares used by castling and the corner flags.
enum NamedSquare : int {
  A1 = 0,
  B1 = 1,
  C1 = 2,
  D1 = 3,
  E1 = 4,
  F1 = 5,
  G1 = 6,
  H1 = 7,
  A8 = 112,
  B8 = 113,
  C8 = 114,
  D8 = 115,
  E8 = 116,
  F8 = 117,
  G8 = 118,
  H8 = 119
};

// Spare Board cells that hold state instead of pieces.
enum BoardCell : int {
  WhiteKingMoved = 8,
  BlackKingMoved = 9,
  WhiteKingRookMoved = 10,
  WhiteQueenRookMoved = 11,
  BlackKingRookMoved = 12,
  BlackQueenRookMoved = 13,
  WhitePawns = 14,
  BlackPawns = 15,
  WhiteKnights = 24,
  BlackKnights = 25,
  WhiteBishops = 26,
  BlackBishops = 27,
  WhiteRooks = 28,
  BlackRooks = 29,
  WhiteQueens = 30,
  BlackQueens = 31,
  WhitePieceMaterial = 40,
  BlackPieceMaterial = 41,
};

// Piece material counts a knight or bishop as one unit, a rook as two and a queen as three; kings
// and pawns count nothing (11 units a side at the start). The two material cells hold a side's
// units less MaterialCellBias, so that a side down to its king and pawns reads -16.
constexpr int MinorUnits = 1;
constexpr int RookUnits = 2;
constexpr int QueenUnits = 3;
constexpr int MaterialCellBias = 16;
constexpr int MaterialCell(int colour) { return colour == White ? WhitePieceMaterial : BlackPieceMaterial; }
// The units of a side's pieces counted by type (indexed Pawn .. King).
constexpr int MaterialUnits(const int* countByType) {
  return MinorUnits * (countByType[Knight] + countByType[Bishop]) + RookUnits * countByType[Rook] +
         QueenUnits * countByType[Queen];
}

// One entry of the piece list: what the piece is, where it stands, whose it is.
struct TPieceEntry {
  uint8_t PieceType;
  int8_t Square;  // NoSquare once captured
  int8_t Colour;  // 1 White, 0 Black, -1 for the empty entry of number 0
};

// The whole position as one flat 230-byte block, so that make and unmake are block copies.
// Board holds piece numbers (White 1..16, Black -1..-16) on the board and state in spare cells;
// Pieces holds the entries of numbers -16..16 in ascending order (entry of n at index n + 16).
struct TPosition {
  int8_t Board[128];
  TPieceEntry Pieces[33];
  uint8_t SideToMove;
  uint8_t EpSquare;
  int8_t HalfmoveClock;

  TPieceEntry& Piece(int number) { return Pieces[number + 16]; }
  const TPieceEntry& Piece(int number) const { return Pieces[number + 16]; }
  // The entry of the piece on a square; an empty square gives the empty entry (type 0, colour -1).
  const TPieceEntry& PieceOn(int sq) const { return Pieces[Board[sq] + 16]; }
};

static_assert(sizeof(TPieceEntry) == 3);
static_assert(sizeof(TPosition) == 230);
static_assert(offsetof(TPosition, Board) == 0);
static_assert(offsetof(TPosition, Pieces) == 128);
static_assert(offsetof(TPosition, SideToMove) == 227);
static_assert(offsetof(TPosition, EpSquare) == 228);
static_assert(offsetof(TPosition, HalfmoveClock) == 229);

// ---------------------------------------------------------------------------
// Moves
// ---------------------------------------------------------------------------

enum MoveKind : uint8_t {
  MoveQuiet = 1,
  MoveDoublePush = 2,
  MoveCapture = 3,
  MovePromotion = 4,
  MoveCapturePromotion = 5,
  MoveEnPassant = 6,
  MoveCastle = 7,
  MoveUsed = 8,  // marks a move the search's picker has already taken
};

// An 8-byte move with its ordering key. The empty move has From = NoSquare.
struct TMove {
  uint8_t From = NoSquare;
  uint8_t To = NoSquare;
  uint8_t Promo = 0;
  uint8_t Kind = 0;
  int32_t Score = 0;

  bool IsEmpty() const { return From == NoSquare; }
};
static_assert(sizeof(TMove) == 8);
static_assert(offsetof(TMove, Score) == 4);

constexpr int MaxMoves = 250;

// A move list; moves live in Moves[1..Count] (slot 0 is unused).
struct TMoveList {
  int32_t Count = 0;
  TMove Moves[MaxMoves + 1];
};

// ---------------------------------------------------------------------------
// Globals: the position, the move list and the game stacks
// ---------------------------------------------------------------------------

constexpr int MaxPly = 800;

extern TPosition Position;
extern TMoveList MoveList;
extern bool KingCaptured;
extern int Ply;
extern TPosition PositionStack[MaxPly + 1];  // slot n: the position after n plies
extern TMove MoveHistory[MaxPly];            // entry n: the move that led to ply n
extern uint32_t HashHistory[MaxPly + 1];     // entry n: the key after n plies
extern int RedoLimit;
extern int StartMoveNumber;  // full-move number of the position in slot 0 (1 for the start position)
extern TMove RootBestMove;

// ---------------------------------------------------------------------------
// Constant tables
// ---------------------------------------------------------------------------

extern const int KnightOffsets[8];
extern const int KingOffsets[8];
extern const char (&SquareNames)[128][3];  // "a1".."h8", "*" for 8 and 120, "x" elsewhere
extern const char FileLetters[9];          // "abcdefgh"
extern const char RankDigits[9];           // "87654321": row 0 of the board view is rank 8

// ---------------------------------------------------------------------------
// Helpers on Position
// ---------------------------------------------------------------------------

inline void FlipSide() { Position.SideToMove = static_cast<uint8_t>(1 - Position.SideToMove); }
inline int SideSign() { return Position.SideToMove == White ? 1 : -1; }
inline int WhiteKingSquare() { return Position.Piece(1).Square; }
inline int BlackKingSquare() { return Position.Piece(-1).Square; }
inline bool IsEmpty(int sq) { return IsOnBoard(sq) && Position.Board[sq] == 0; }
inline bool IsPiece(int colour, int type, int sq) {
  if (!IsOnBoard(sq)) return false;
  const TPieceEntry& p = Position.PieceOn(sq);
  return p.Colour == colour && p.PieceType == type;
}
// Below this much piece material a side no longer threatens the enemy king: the pawn-structure pass
// drops that king's shelter, so the pawn hash key records the test for each side.
constexpr int ShelterMaterial = 4;

// A side's piece material in units (see MinorUnits).
inline int PieceMaterial(int colour) { return Position.Board[MaterialCell(colour)] + MaterialCellBias; }
inline bool NoPiecesLeft() { return PieceMaterial(White) == 0 && PieceMaterial(Black) == 0; }
bool PawnProtected(int sq);
// A piece of `type` moves along `step` (a bishop or queen on a diagonal, a rook or queen on a line).
constexpr bool MovesAlong(int type, int step) {
  switch (type) {
    case Bishop: return step == 17 || step == 15 || step == -15 || step == -17;
    case Rook: return step == 16 || step == -16 || step == 1 || step == -1;
    case Queen: return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

void InitPieceColours();
void ClearPosition();
void PutPiece(int type, int sq, int number);
// Sets up the start position and copies it into slot 0 of PositionStack.
void SetStartPosition();

// Consecutive searches that judged the game lost (root search); SetStartPosition clears it.
extern int ResignCount;

}  // namespace morvanth
