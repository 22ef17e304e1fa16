#include "position/makemove.h"

#include <cstring>

#include "position/consistency.h"
#include "position/movegen.h"

namespace morvanth {

namespace {

// The cells a side's counters live in, by colour (index Black 0, White 1).
constexpr int PawnCell[2] = {BlackPawns, WhitePawns};
constexpr int KnightCell[2] = {BlackKnights, WhiteKnights};
constexpr int BishopCell[2] = {BlackBishops, WhiteBishops};
constexpr int RookCell[2] = {BlackRooks, WhiteRooks};
constexpr int QueenCell[2] = {BlackQueens, WhiteQueens};

// Adds `delta` pieces of `type` to `colour`'s counters (pawn count, piece count, piece material).
void CountPieces(int colour, int type, int delta) {
  int8_t* b = Position.Board;
  switch (type) {
    case Pawn: b[PawnCell[colour]] += delta; break;
    case Knight:
      b[KnightCell[colour]] += delta;
      b[MaterialCell(colour)] += MinorUnits * delta;
      break;
    case Bishop:
      b[BishopCell[colour]] += delta;
      b[MaterialCell(colour)] += MinorUnits * delta;
      break;
    case Rook:
      b[RookCell[colour]] += delta;
      b[MaterialCell(colour)] += RookUnits * delta;
      break;
    case Queen:
      b[QueenCell[colour]] += delta;
      b[MaterialCell(colour)] += QueenUnits * delta;
      break;
    default: break;
  }
}

// The moved-flag cell of each square: a move from a king or rook home square sets its flag, and so
// does a move onto a rook corner (a rook captured at home must take its castling right with it).
// 0 for every other square.
struct MovedFlagTable {
  int8_t from[128] = {}, to[128] = {};
};
constexpr MovedFlagTable MakeMovedFlags() {
  MovedFlagTable t;
  t.from[A1] = t.to[A1] = WhiteQueenRookMoved;
  t.from[H1] = t.to[H1] = WhiteKingRookMoved;
  t.from[A8] = t.to[A8] = BlackQueenRookMoved;
  t.from[H8] = t.to[H8] = BlackKingRookMoved;
  t.from[E1] = WhiteKingMoved;
  t.from[E8] = BlackKingMoved;
  return t;
}
constexpr MovedFlagTable MovedFlags = MakeMovedFlags();

}  // namespace

uint32_t HashKeyAfter(uint32_t key, const TMove& move) {
  const int from = move.From, to = move.To;
  const TPieceEntry& mover = Position.PieceOn(from);
  const bool promotes = move.Kind == MovePromotion || move.Kind == MoveCapturePromotion;
  key ^= BlackToMoveKey;
  key ^= PieceSquareKey(mover.Colour, mover.PieceType, from);
  key ^= PieceSquareKey(mover.Colour, promotes ? move.Promo : mover.PieceType, to);
  int taken = NoSquare;
  if (move.Kind == MoveCapture || move.Kind == MoveCapturePromotion) taken = to;
  else if (move.Kind == MoveEnPassant) taken = Position.SideToMove == White ? to - 16 : to + 16;
  if (taken != NoSquare) {
    const TPieceEntry& victim = Position.PieceOn(taken);
    key ^= PieceSquareKey(victim.Colour, victim.PieceType, taken);
  }
  if (move.Kind == MoveCastle) {
    const bool kingSide = FileOf(to) == 6;  // g1 or g8: the rook comes from h to f, else from a to d
    const int rookFrom = kingSide ? to + 1 : to - 2, rookTo = kingSide ? to - 1 : to + 1;
    const TPieceEntry& rook = Position.PieceOn(rookFrom);
    key ^= PieceSquareKey(rook.Colour, rook.PieceType, rookFrom) ^ PieceSquareKey(rook.Colour, rook.PieceType, rookTo);
  }
  const int fromFlag = MovedFlags.from[from], toFlag = MovedFlags.to[to];
  if (fromFlag != 0 || toFlag != 0) {
    int8_t cells[BlackQueenRookMoved + 1];
    std::memcpy(cells, Position.Board, sizeof cells);
    if (fromFlag != 0) cells[fromFlag] = 1;
    if (toFlag != 0) cells[toFlag] = 1;
    key ^= CastlingRightsKey(Position.Board) ^ CastlingRightsKey(cells);
  }
  return key;
}

void RemovePiece(int sq) {
  Position.HalfmoveClock = 0;
  TPieceEntry& p = Position.Piece(Position.Board[sq]);
  CountPieces(p.Colour, p.PieceType, -1);
  p.Square = NoSquare;
  Position.Board[sq] = 0;
}

void MovePiece(int from, int to) {
  int number = Position.Board[from];
  Position.Board[to] = static_cast<int8_t>(number);
  Position.Board[from] = 0;
  Position.Piece(number).Square = static_cast<int8_t>(to);
}

void MakeMove(const TMove& move) {
  const int from = move.From, to = move.To;
  const bool whiteMoves = Position.SideToMove == White;
  ++Ply;
  Position.EpSquare = NoSquare;
  if (Position.PieceOn(from).PieceType == Pawn) Position.HalfmoveClock = 0;
  // The one-byte counter stops at its maximum instead of wrapping to a negative count.
  else if (Position.HalfmoveClock < INT8_MAX) ++Position.HalfmoveClock;
  if (move.Kind == MoveEnPassant) RemovePiece(whiteMoves ? to - 16 : to + 16);
  if (int flag = MovedFlags.from[from]) Position.Board[flag] = 1;
  if (int flag = MovedFlags.to[to]) Position.Board[flag] = 1;

  if (move.Kind == MoveCapture || move.Kind == MoveCapturePromotion) {
    RemovePiece(to);
  } else if (move.Kind == MoveCastle) {
    switch (to) {
      case C1: MovePiece(A1, D1); break;
      case G1: MovePiece(H1, F1); break;
      case C8: MovePiece(A8, D8); break;
      case G8: MovePiece(H8, F8); break;
      default: break;
    }
  } else if (move.Kind == MoveDoublePush) {
    Position.EpSquare = static_cast<uint8_t>(whiteMoves ? to - 16 : to + 16);
  }
  MovePiece(from, to);
  if (move.Kind == MovePromotion || move.Kind == MoveCapturePromotion) {
    TPieceEntry& p = Position.Piece(Position.Board[to]);
    CountPieces(p.Colour, Pawn, -1);
    CountPieces(p.Colour, move.Promo, +1);
    p.PieceType = move.Promo;
  }
  FlipSide();
  PositionStack[Ply] = Position;
  MoveHistory[Ply] = move;
  if (CheckPositionAfterMoves) VerifyPosition();
}

void MakeNullMove() {
  ++Ply;
  FlipSide();
  Position.EpSquare = NoSquare;
  PositionStack[Ply] = Position;
}

void UnmakeMove() {
  --Ply;
  Position = PositionStack[Ply];
  if (CheckPositionAfterMoves) VerifyPosition();
}

bool IsLegalMove(const TMove& move) {
  MakeMove(move);
  bool legal = !KingCapturable();
  UnmakeMove();
  return legal;
}

namespace {

// Walks the generated moves, counting legal ones; stops at the first when `firstOnly` is set.
int CountLegal(bool firstOnly) {
  GenerateMoves();
  TMoveList moves;
  moves.Count = MoveList.Count;
  for (int i = 1; i <= MoveList.Count; ++i) moves.Moves[i] = MoveList.Moves[i];
  int count = 0;
  for (int i = 1; i <= moves.Count; ++i) {
    if (!IsLegalMove(moves.Moves[i])) continue;
    ++count;
    if (firstOnly) break;
  }
  return count;
}

}  // namespace

int CountLegalMoves() { return CountLegal(false); }
bool HasLegalMove() { return CountLegal(true) > 0; }

bool IsStalemate() {
  OpponentAttacksKing();
  if (KingCaptured) return false;
  return !HasLegalMove();
}

bool IsMate() {
  OpponentAttacksKing();
  if (!KingCaptured) return false;
  return !HasLegalMove();
}

}  // namespace morvanth
