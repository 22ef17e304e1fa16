#include "position/movegen.h"

#include <initializer_list>

#include "position/position.h"
#include "search/history.h"

namespace morvanth {

const int VictimValues[7] = {0, 100, 320, 330, 500, 925, 20000};
const int AttackerValues[7] = {0, 10, 32, 33, 47, 92, 97};

namespace {

constexpr int RookRays[4] = {16, -16, 1, -1};
constexpr int BishopRays[4] = {17, 15, -15, -17};

inline TMove& Append(int from, int to, int kind, int score) {
  TMove& m = MoveList.Moves[++MoveList.Count];
  m.From = static_cast<uint8_t>(from);
  m.To = static_cast<uint8_t>(to);
  m.Promo = 0;
  m.Kind = static_cast<uint8_t>(kind);
  m.Score = score;
  return m;
}

// A piece of the other colour than `colour` stands on `sq` (which must be on the board): White's
// pieces carry positive numbers, Black's negative ones.
template <int colour>
inline bool HoldsEnemy(int sq) {
  int occupant = Position.Board[sq];
  return colour == White ? occupant < 0 : occupant > 0;
}

// Steps (knight, king) and rays (sliders) of one piece; captures only when capturesOnly is set.
template <bool capturesOnly, int colour>
inline void GenerateSteps(int from, const int* offsets) {
  for (int k = 0; k < 8; ++k) {
    int to = from + offsets[k];
    if (!IsOnBoard(to)) continue;
    int occupant = Position.Board[to];
    if (occupant == 0) {
      if (!capturesOnly) AddQuiet(from, to, MoveQuiet);
    } else if (HoldsEnemy<colour>(to)) {
      AddCapture(from, to);
    }
  }
}

template <bool capturesOnly, int colour>
inline void GenerateRays(int from, const int* rays) {
  for (int k = 0; k < 4; ++k) {
    int step = rays[k];
    for (int to = from + step; IsOnBoard(to); to += step) {
      if (Position.Board[to] == 0) {
        if (!capturesOnly) AddQuiet(from, to, MoveQuiet);
        continue;
      }
      if (HoldsEnemy<colour>(to)) AddCapture(from, to);
      break;
    }
  }
}

template <bool capturesOnly>
inline void GenerateWhitePawn(int from) {
  if (from < 96) {
    if (!capturesOnly && Position.Board[from + 16] == 0) {
      AddQuiet(from, from + 16, MoveQuiet);
      if (from < 24 && Position.Board[from + 32] == 0) AddQuiet(from, from + 32, MoveDoublePush);
    }
    if (IsOnBoard(from + 17) && HoldsEnemy<White>(from + 17)) AddCapture(from, from + 17);
    if (IsOnBoard(from + 15) && HoldsEnemy<White>(from + 15)) AddCapture(from, from + 15);
    return;
  }
  auto promote = [from](int to, int kind) {
    if (capturesOnly) AddPromotion(from, to, Queen, kind);
    else AddPromotions(from, to, kind);
  };
  if (Position.Board[from + 16] == 0) promote(from + 16, MovePromotion);
  if (IsOnBoard(from + 17) && HoldsEnemy<White>(from + 17)) promote(from + 17, MoveCapturePromotion);
  if (IsOnBoard(from + 15) && HoldsEnemy<White>(from + 15)) promote(from + 15, MoveCapturePromotion);
}

template <bool capturesOnly>
inline void GenerateBlackPawn(int from) {
  if (from >= 24) {
    if (!capturesOnly && Position.Board[from - 16] == 0) {
      AddQuiet(from, from - 16, MoveQuiet);
      if (from > 95 && Position.Board[from - 32] == 0) AddQuiet(from, from - 32, MoveDoublePush);
    }
    if (IsOnBoard(from - 15) && HoldsEnemy<Black>(from - 15)) AddCapture(from, from - 15);
    if (IsOnBoard(from - 17) && HoldsEnemy<Black>(from - 17)) AddCapture(from, from - 17);
    return;
  }
  auto promote = [from](int to, int kind) {
    if (capturesOnly) AddPromotion(from, to, Queen, kind);
    else AddPromotions(from, to, kind);
  };
  if (Position.Board[from - 16] == 0) promote(from - 16, MovePromotion);
  if (IsOnBoard(from - 15) && HoldsEnemy<Black>(from - 15)) promote(from - 15, MoveCapturePromotion);
  if (IsOnBoard(from - 17) && HoldsEnemy<Black>(from - 17)) promote(from - 17, MoveCapturePromotion);
}

template <bool capturesOnly, int colour>
inline void GeneratePiece(int number) {
  const TPieceEntry& p = Position.Piece(number);
  int from = p.Square;
  if (from == NoSquare) return;
  switch (p.PieceType) {
    case Pawn:
      if (colour == White) GenerateWhitePawn<capturesOnly>(from);
      else GenerateBlackPawn<capturesOnly>(from);
      break;
    case Knight: GenerateSteps<capturesOnly, colour>(from, KnightOffsets); break;
    case King: GenerateSteps<capturesOnly, colour>(from, KingOffsets); break;
    case Bishop: GenerateRays<capturesOnly, colour>(from, BishopRays); break;
    case Rook: GenerateRays<capturesOnly, colour>(from, RookRays); break;
    case Queen:
      GenerateRays<capturesOnly, colour>(from, RookRays);
      GenerateRays<capturesOnly, colour>(from, BishopRays);
      break;
    default: break;
  }
}

template <bool capturesOnly>
void GeneratePieces() {
  if (Position.SideToMove == White) {
    for (int n = 1; n <= 16; ++n) GeneratePiece<capturesOnly, White>(n);
  } else {
    for (int n = -16; n <= -1; ++n) GeneratePiece<capturesOnly, Black>(n);
  }
}

// Castling: king and rook unmoved and at home, the squares between empty, and neither the king's
// square nor the square it passes attacked. The target square is left to the legality test. The
// king's square is tested for attacks at most once for both wings.
void GenerateCastling() {
  int homeAttacked = -1;  // not yet known
  const auto attacked = [&homeAttacked](int by, int home, int passed) {
    if (homeAttacked < 0) homeAttacked = IsSquareAttacked(by, home, true);
    return homeAttacked == 1 || IsSquareAttacked(by, passed, true);
  };
  if (Position.SideToMove == White) {
    if (WhiteKingSquare() != E1 || Position.Board[WhiteKingMoved] != 0) return;
    if (IsEmpty(F1) && IsEmpty(G1) && Position.Board[WhiteKingRookMoved] == 0 && IsPiece(White, Rook, H1) &&
        !attacked(Black, E1, F1))
      AddQuiet(E1, G1, MoveCastle);
    if (IsEmpty(D1) && IsEmpty(C1) && IsEmpty(B1) && Position.Board[WhiteQueenRookMoved] == 0 &&
        IsPiece(White, Rook, A1) && !attacked(Black, E1, D1))
      AddQuiet(E1, C1, MoveCastle);
  } else {
    if (BlackKingSquare() != E8 || Position.Board[BlackKingMoved] != 0) return;
    if (IsEmpty(F8) && IsEmpty(G8) && Position.Board[BlackKingRookMoved] == 0 && IsPiece(Black, Rook, H8) &&
        !attacked(White, E8, F8))
      AddQuiet(E8, G8, MoveCastle);
    if (IsEmpty(D8) && IsEmpty(C8) && IsEmpty(B8) && Position.Board[BlackQueenRookMoved] == 0 &&
        IsPiece(Black, Rook, A8) && !attacked(White, E8, D8))
      AddQuiet(E8, C8, MoveCastle);
  }
}

void GenerateEnPassant() {
  int ep = Position.EpSquare;
  if (ep == NoSquare) return;
  if (Position.SideToMove == White) {
    if (IsPiece(White, Pawn, ep - 17)) AddQuiet(ep - 17, ep, MoveEnPassant);
    if (IsPiece(White, Pawn, ep - 15)) AddQuiet(ep - 15, ep, MoveEnPassant);
  } else {
    if (IsPiece(Black, Pawn, ep + 15)) AddQuiet(ep + 15, ep, MoveEnPassant);
    if (IsPiece(Black, Pawn, ep + 17)) AddQuiet(ep + 17, ep, MoveEnPassant);
  }
}

}  // namespace

void AddQuiet(int from, int to, int kind) { Append(from, to, kind, History->Get(from, to)); }

void AddCapture(int from, int to) {
  int victim = Position.PieceOn(to).PieceType;
  if (victim == King) KingCaptured = true;
  Append(from, to, MoveCapture,
         CaptureKeyBase + VictimValues[victim] - AttackerValues[Position.PieceOn(from).PieceType]);
}

void AddPromotion(int from, int to, int promo, int kind) {
  if (Position.PieceOn(to).PieceType == King) KingCaptured = true;
  Append(from, to, kind, PromotionKey).Promo = static_cast<uint8_t>(promo);
}

void AddPromotions(int from, int to, int kind) {
  AddPromotion(from, to, Queen, kind);
  AddPromotion(from, to, Knight, kind);
  AddPromotion(from, to, Rook, kind);
  AddPromotion(from, to, Bishop, kind);
}

void GenerateMoves() {
  KingCaptured = false;
  MoveList.Count = 0;
  GenerateCastling();
  GenerateEnPassant();
  GeneratePieces<false>();
}

void GenerateCaptures() {
  KingCaptured = false;
  MoveList.Count = 0;
  GeneratePieces<true>();
}

namespace {

// What a piece can attack across a given 0x88 difference (target - origin, both on the board):
// one bit per kind of attacker, and the step a sliding piece takes along that line. 0x88
// differences name the geometric relation of two squares uniquely.
enum AttackerBit : uint8_t {
  WhitePawnBit = 1, BlackPawnBit = 2, KnightBit = 4, KingBit = 8, DiagonalBit = 16, LineBit = 32
};
constexpr int DiffOffset = 119;
struct TAttackTable {
  uint8_t Attackers[2 * DiffOffset + 1] = {};
  int8_t Steps[2 * DiffOffset + 1] = {};

  constexpr TAttackTable() {
    Attackers[DiffOffset + 15] |= WhitePawnBit;
    Attackers[DiffOffset + 17] |= WhitePawnBit;
    Attackers[DiffOffset - 15] |= BlackPawnBit;
    Attackers[DiffOffset - 17] |= BlackPawnBit;
    for (int k = 0; k < 8; ++k) {
      Attackers[DiffOffset + KnightSteps[k]] |= KnightBit;
      Attackers[DiffOffset + KingSteps[k]] |= KingBit;
    }
    for (int step : BishopRays) Slide(step, DiagonalBit);
    for (int step : RookRays) Slide(step, LineBit);
  }

 private:
  static constexpr int KnightSteps[8] = {18, -18, 33, -33, 31, -31, 14, -14};
  static constexpr int KingSteps[8] = {16, -16, 1, -1, 17, -15, 15, -17};
  constexpr void Slide(int step, uint8_t bit) {
    // From a1 or h1 (or their mirror) every distance along the line appears once.
    const int origin = step == -1 || step == 15 || step == -17 ? 7 : 0;
    const int start = step < 0 ? origin + 112 : origin;
    for (int t = start + step; IsOnBoard(t); t += step) {
      Attackers[DiffOffset + t - start] |= bit;
      Steps[DiffOffset + t - start] = static_cast<int8_t>(step);
    }
  }
};
constexpr TAttackTable AttackTable;

// The attacker bits of a piece type of a colour; kings only when they count.
constexpr uint8_t AttackerBits(int colour, int type, bool withKings) {
  switch (type) {
    case Pawn: return colour == White ? WhitePawnBit : BlackPawnBit;
    case Knight: return KnightBit;
    case Bishop: return DiagonalBit;
    case Rook: return LineBit;
    case Queen: return DiagonalBit | LineBit;
    case King: return withKings ? KingBit : 0;
    default: return 0;
  }
}

struct TAttackerBits {
  uint8_t Bits[2][2][7] = {};  // [colour][withKings][piece type]
  constexpr TAttackerBits() {
    for (int colour : {Black, White})
      for (int withKings : {0, 1})
        for (int type = 0; type < 7; ++type) Bits[colour][withKings][type] = AttackerBits(colour, type, withKings);
  }
};
constexpr TAttackerBits TypeBits;

// One piece on the board attacks sq: one table lookup, and for a sliding piece on a line through
// the square a look at the squares between. typeBits: its colour's row of TypeBits.
inline bool PieceAttacks(const TPieceEntry& p, const uint8_t* typeBits, int sq) {
  const int diff = DiffOffset + sq - p.Square;
  const uint8_t bits = AttackTable.Attackers[diff] & typeBits[p.PieceType];
  if (bits == 0) return false;
  if (bits & (DiagonalBit | LineBit)) {
    const int step = AttackTable.Steps[diff];
    int t = p.Square + step;
    while (t != sq && Position.Board[t] == 0) t += step;
    return t == sq;
  }
  return true;
}

}  // namespace

// Walks the attacking side's piece list.
bool IsSquareAttacked(int colour, int sq, bool withKings) {
  const uint8_t* typeBits = TypeBits.Bits[colour][withKings];
  const int first = colour == White ? 1 : -16;
  for (int n = first; n < first + 16; ++n) {
    const TPieceEntry& p = Position.Piece(n);
    if (p.Square != NoSquare && PieceAttacks(p, typeBits, sq)) return true;
  }
  return false;
}

// Only two pieces can have started an attack on the king: the moved one, and a sliding piece on
// the line through the square it left. Castling and en passant move or remove a second piece and
// take the full test.
bool GivesCheck(const TMove& move) {
  const int side = Position.SideToMove, mover = 1 - side;
  const int king = Position.Piece(side == White ? 1 : -1).Square;
  if (move.Kind == MoveCastle || move.Kind == MoveEnPassant || king == NoSquare) return InCheck();
  const uint8_t* typeBits = TypeBits.Bits[mover][true];
  if (PieceAttacks(Position.PieceOn(move.To), typeBits, king)) return true;
  // The line from the king through the square left, empty up to it.
  const int diff = DiffOffset + move.From - king;
  if ((AttackTable.Attackers[diff] & (DiagonalBit | LineBit)) == 0) return false;
  const int step = AttackTable.Steps[diff];
  int t = king + step;
  while (t != move.From && Position.Board[t] == 0) t += step;
  if (t != move.From) return false;
  // The first piece beyond it.
  do t += step;
  while (IsOnBoard(t) && Position.Board[t] == 0);
  return IsOnBoard(t) && Position.PieceOn(t).Colour == mover && PieceAttacks(Position.PieceOn(t), typeBits, king);
}

bool InCheck() {
  int side = Position.SideToMove;
  return IsSquareAttacked(1 - side, Position.Piece(SideSign()).Square, true);
}

bool KingCapturable() {
  int kingSquare = Position.Piece(-SideSign()).Square;
  return kingSquare != NoSquare && IsSquareAttacked(Position.SideToMove, kingSquare, true);
}

void OpponentAttacksKing() {
  FlipSide();
  GenerateMoves();
  FlipSide();
}

}  // namespace morvanth
