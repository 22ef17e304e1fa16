#include "position/movegen.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "position/history.h"
#include "position/position.h"

namespace morvanth {

constexpr int VictimValues[7] = {0, 100, 320, 330, 500, 925, 20000};
constexpr int AttackerValues[7] = {0, 10, 32, 33, 47, 92, 97};

static_assert(std::endian::native == std::endian::little, "a move's byte fields are stored as one little-endian value");

namespace {

constexpr int RookRays[4] = {16, -16, 1, -1};
constexpr int BishopRays[4] = {17, 15, -15, -17};

// Appends moves through a pointer kept in a register; Finish stores the count back. A move's four
// byte fields are stored as one value: separate byte stores may alias any global, and made the
// compiler reload the count, the history table and board cells after every field.
class TMoveWriter {
 public:
  TMoveWriter() : Next(&MoveList.Moves[MoveList.Count + 1]), HistoryTable(*History) {}

  void Quiet(int from, int to, int kind) { Put(from, to, 0, kind, HistoryTable.Get(from, to)); }
  // captureBase: the key of a capture by this piece before the victim's value is added.
  void Capture(int from, int to, int captureBase) {
    const int victim = Position.PieceOn(to).PieceType;
    if (victim == King) KingCaptured = true;
    Put(from, to, 0, MoveCapture, captureBase + VictimValues[victim]);
  }
  void Promotion(int from, int to, int promo, int kind) {
    if (Position.PieceOn(to).PieceType == King) KingCaptured = true;
    Put(from, to, promo, kind, PromotionKey);
  }
  void Promotions(int from, int to, int kind) {
    for (int promo : {Queen, Knight, Rook, Bishop}) Promotion(from, to, promo, kind);
  }
  void Finish() { MoveList.Count = static_cast<int32_t>(Next - &MoveList.Moves[1]); }

 private:
  // The four byte fields in their TMove order as one little-endian 4-byte value, then the score.
  void Put(int from, int to, int promo, int kind, int score) {
    const uint32_t head = static_cast<uint32_t>(from) | static_cast<uint32_t>(to) << 8 |
                          static_cast<uint32_t>(promo) << 16 | static_cast<uint32_t>(kind) << 24;
    std::memcpy(static_cast<void*>(Next), &head, sizeof head);
    Next->Score = score;
    ++Next;
  }

  TMove* Next;
  const THistory& HistoryTable;
};

// The key of a capture by a piece of `type` before the victim's value is added.
constexpr int CaptureBase(int type) { return CaptureKeyBase - AttackerValues[type]; }

// A piece of the other colour than `colour` stands on `sq` (which must be on the board): White's
// pieces carry positive numbers, Black's negative ones.
template <int colour>
inline bool HoldsEnemy(int sq) {
  int occupant = Position.Board[sq];
  return colour == White ? occupant < 0 : occupant > 0;
}

// Steps (knight, king) and rays (sliders) of one piece; captures only when capturesOnly is set.
template <bool capturesOnly, int colour>
inline void GenerateSteps(TMoveWriter& out, int from, const int* offsets, int captureBase) {
  for (int k = 0; k < 8; ++k) {
    int to = from + offsets[k];
    if (!IsOnBoard(to)) continue;
    int occupant = Position.Board[to];
    if (occupant == 0) {
      if (!capturesOnly) out.Quiet(from, to, MoveQuiet);
    } else if (HoldsEnemy<colour>(to)) {
      out.Capture(from, to, captureBase);
    }
  }
}

template <bool capturesOnly, int colour>
inline void GenerateRays(TMoveWriter& out, int from, const int* rays, int captureBase) {
  for (int k = 0; k < 4; ++k) {
    // Pointer-wide, so that one register serves as the square and as the board index.
    const std::ptrdiff_t step = rays[k];
    for (std::ptrdiff_t to = from + step; IsOnBoard(static_cast<int>(to)); to += step) {
      if (Position.Board[to] == 0) {
        if (!capturesOnly) out.Quiet(from, to, MoveQuiet);
        continue;
      }
      if (HoldsEnemy<colour>(to)) out.Capture(from, to, captureBase);
      break;
    }
  }
}

// One pawn; `ahead` is the step forward of its colour. Captures towards the h-file side come
// first for White and towards the a-file side for Black.
template <bool capturesOnly, int colour>
inline void GeneratePawn(TMoveWriter& out, int from) {
  constexpr int ahead = colour == White ? 16 : -16;
  constexpr int firstSide = colour == White ? 17 : -15, secondSide = colour == White ? 15 : -17;
  const bool promotes = colour == White ? from >= 96 : from < 24;
  constexpr int captureBase = CaptureBase(Pawn);
  if (!promotes) {
    if (!capturesOnly && Position.Board[from + ahead] == 0) {
      out.Quiet(from, from + ahead, MoveQuiet);
      const bool home = colour == White ? from < 24 : from > 95;
      if (home && Position.Board[from + 2 * ahead] == 0) out.Quiet(from, from + 2 * ahead, MoveDoublePush);
    }
    for (int side : {firstSide, secondSide})
      if (IsOnBoard(from + side) && HoldsEnemy<colour>(from + side)) out.Capture(from, from + side, captureBase);
    return;
  }
  auto promote = [&out, from](int to, int kind) {
    if (capturesOnly) out.Promotion(from, to, Queen, kind);
    else out.Promotions(from, to, kind);
  };
  if (Position.Board[from + ahead] == 0) promote(from + ahead, MovePromotion);
  for (int side : {firstSide, secondSide})
    if (IsOnBoard(from + side) && HoldsEnemy<colour>(from + side)) promote(from + side, MoveCapturePromotion);
}

template <bool capturesOnly, int colour>
inline void GeneratePiece(TMoveWriter& out, int number) {
  const TPieceEntry& p = Position.Piece(number);
  int from = p.Square;
  if (from == NoSquare) return;
  // Each case names its type, so the capture key base is a constant there.
  switch (p.PieceType) {
    case Pawn: GeneratePawn<capturesOnly, colour>(out, from); break;
    case Knight: GenerateSteps<capturesOnly, colour>(out, from, KnightOffsets, CaptureBase(Knight)); break;
    case King: GenerateSteps<capturesOnly, colour>(out, from, KingOffsets, CaptureBase(King)); break;
    case Bishop: GenerateRays<capturesOnly, colour>(out, from, BishopRays, CaptureBase(Bishop)); break;
    case Rook: GenerateRays<capturesOnly, colour>(out, from, RookRays, CaptureBase(Rook)); break;
    case Queen:
      GenerateRays<capturesOnly, colour>(out, from, RookRays, CaptureBase(Queen));
      GenerateRays<capturesOnly, colour>(out, from, BishopRays, CaptureBase(Queen));
      break;
    default: break;
  }
}

template <bool capturesOnly>
void GeneratePieces(TMoveWriter& out) {
  if (Position.SideToMove == White) {
    for (int n = 1; n <= 16; ++n) GeneratePiece<capturesOnly, White>(out, n);
  } else {
    for (int n = -16; n <= -1; ++n) GeneratePiece<capturesOnly, Black>(out, n);
  }
}

// Castling: king and rook unmoved and at home, the squares between empty, and neither the king's
// square nor the square it passes attacked. The target square is left to the legality test. The
// king's square is tested for attacks at most once for both wings.
void GenerateCastling(TMoveWriter& out) {
  int homeAttacked = -1;  // not yet known
  const auto attacked = [&homeAttacked](int by, int home, int passed) {
    if (homeAttacked < 0) homeAttacked = IsSquareAttacked(by, home, true);
    return homeAttacked == 1 || IsSquareAttacked(by, passed, true);
  };
  if (Position.SideToMove == White) {
    if (WhiteKingSquare() != E1 || Position.Board[WhiteKingMoved] != 0) return;
    if (IsEmpty(F1) && IsEmpty(G1) && Position.Board[WhiteKingRookMoved] == 0 && IsPiece(White, Rook, H1) &&
        !attacked(Black, E1, F1))
      out.Quiet(E1, G1, MoveCastle);
    if (IsEmpty(D1) && IsEmpty(C1) && IsEmpty(B1) && Position.Board[WhiteQueenRookMoved] == 0 &&
        IsPiece(White, Rook, A1) && !attacked(Black, E1, D1))
      out.Quiet(E1, C1, MoveCastle);
  } else {
    if (BlackKingSquare() != E8 || Position.Board[BlackKingMoved] != 0) return;
    if (IsEmpty(F8) && IsEmpty(G8) && Position.Board[BlackKingRookMoved] == 0 && IsPiece(Black, Rook, H8) &&
        !attacked(White, E8, F8))
      out.Quiet(E8, G8, MoveCastle);
    if (IsEmpty(D8) && IsEmpty(C8) && IsEmpty(B8) && Position.Board[BlackQueenRookMoved] == 0 &&
        IsPiece(Black, Rook, A8) && !attacked(White, E8, D8))
      out.Quiet(E8, C8, MoveCastle);
  }
}

void GenerateEnPassant(TMoveWriter& out) {
  int ep = Position.EpSquare;
  if (ep == NoSquare) return;
  if (Position.SideToMove == White) {
    if (IsPiece(White, Pawn, ep - 17)) out.Quiet(ep - 17, ep, MoveEnPassant);
    if (IsPiece(White, Pawn, ep - 15)) out.Quiet(ep - 15, ep, MoveEnPassant);
  } else {
    if (IsPiece(Black, Pawn, ep + 15)) out.Quiet(ep + 15, ep, MoveEnPassant);
    if (IsPiece(Black, Pawn, ep + 17)) out.Quiet(ep + 17, ep, MoveEnPassant);
  }
}

}  // namespace

void GenerateMoves() {
  KingCaptured = false;
  MoveList.Count = 0;
  TMoveWriter out;
  GenerateCastling(out);
  GenerateEnPassant(out);
  GeneratePieces<false>(out);
  out.Finish();
}

void GenerateCaptures() {
  KingCaptured = false;
  MoveList.Count = 0;
  TMoveWriter out;
  GeneratePieces<true>(out);
  out.Finish();
}

namespace {

// What a piece can attack across a given 0x88 difference (origin - target, both on the board):
// one bit per kind of attacker, and the step a sliding piece takes along that line. 0x88
// differences name the geometric relation of two squares uniquely. Indexed by origin - target so
// that, for one target, a piece's entry is its square added to one base address.
enum AttackerBit : uint8_t {
  WhitePawnBit = 1,
  BlackPawnBit = 2,
  KnightBit = 4,
  KingBit = 8,
  DiagonalBit = 16,
  LineBit = 32
};
constexpr int DiffOffset = 119;
constexpr int Relation(int origin, int target) { return DiffOffset + origin - target; }
struct TAttackTable {
  uint8_t Attackers[2 * DiffOffset + 1] = {};
  int8_t Steps[2 * DiffOffset + 1] = {};

  constexpr TAttackTable() {
    Attackers[Relation(0, 15)] |= WhitePawnBit;
    Attackers[Relation(0, 17)] |= WhitePawnBit;
    Attackers[Relation(0, -15)] |= BlackPawnBit;
    Attackers[Relation(0, -17)] |= BlackPawnBit;
    for (int k = 0; k < 8; ++k) {
      Attackers[Relation(0, KnightSteps[k])] |= KnightBit;
      Attackers[Relation(0, KingSteps[k])] |= KingBit;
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
      Attackers[Relation(start, t)] |= bit;
      Steps[Relation(start, t)] = static_cast<int8_t>(step);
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
  // The row of entries for target sq, indexed by the origin: the same for every piece on the list.
  const uint8_t* attackersOfSq = &AttackTable.Attackers[Relation(0, sq)];
  const uint8_t bits = attackersOfSq[p.Square] & typeBits[p.PieceType];
  if (bits == 0) return false;
  if (bits & (DiagonalBit | LineBit)) {
    const int step = AttackTable.Steps[Relation(p.Square, sq)];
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
  const TPieceEntry* first = &Position.Piece(colour == White ? 1 : -16);
  for (const TPieceEntry* p = first; p != first + 16; ++p)
    if (p->Square != NoSquare && PieceAttacks(*p, typeBits, sq)) return true;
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
  const int diff = Relation(king, move.From);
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
