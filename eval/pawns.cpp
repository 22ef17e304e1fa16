// Pawn structure: the cached pass over pawns and king shelter, and the uncached placement patterns.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "eval/eval.h"
#include "eval/side.h"
#include "eval/square_sets.h"
#include "eval/weights.h"

namespace morvanth {

int32_t TEval::EvaluatePawnStructure() { return EvaluatePawnStructure(PawnHashKey()); }

int32_t TEval::EvaluatePawnStructure(uint32_t key) {
  TCacheEntry& slot = PawnCache[HashIndex(key)];
  if (slot.Key == key) return slot.Score;

  WhiteRunner = BlackRunner = 9;
  int32_t sum = 0;
  for (int n = 1; n <= 16; ++n)
    if (const TPieceEntry& p = Position.Piece(n); p.PieceType == Pawn && p.Square != NoSquare)
      sum += PawnTerm<White>(p.Square);
  for (int n = -16; n <= -1; ++n)
    if (const TPieceEntry& p = Position.Piece(n); p.PieceType == Pawn && p.Square != NoSquare)
      sum -= PawnTerm<Black>(p.Square);
  sum += DoubledPawns();

  // King shelter and placement count only while the opponent keeps attacking material.
  if (PieceMaterial(Black) >= ShelterMaterial) {
    const int k = WhiteKingSquare();
    sum += Shelter<White>(k) + KingMiddleTable.At(White, k);
  }
  if (PieceMaterial(White) >= ShelterMaterial) {
    const int k = BlackKingSquare();
    sum -= Shelter<Black>(k) + KingMiddleTable.At(Black, k);
  }
  if (NoPiecesLeft()) sum += PawnRace();

  // Huge parameters can take the sum beyond the cache's 16 bits: a cached answer must not differ.
  sum = std::clamp<int32_t>(sum, INT16_MIN, INT16_MAX);
  slot = {key, static_cast<int16_t>(sum)};
  return sum;
}

int32_t TEval::PawnBaseValue(int sq) const {
  switch (FileOf(sq)) {
    case 0:
    case 7: return P_VALUE_AH;
    case 3:
    case 4: return P_VALUE_DE;
    default: return P_VALUE_N;
  }
}

template <int C>
int32_t TEval::PawnTerm(int sq) {
  return PassedPawnValue<C>(sq) + PawnTable.At(C, sq) + WeakPawnValue<C>(sq) + PawnBaseValue(sq) + PawnStorm<C>(sq) +
         CentrePattern<C>(sq);
}

// Pawns advance against the enemy king when the kings stand on opposite wings.
template <int C>
int32_t TEval::PawnStorm(int sq) const {
  using S = TSide<C>;
  if (S::Material() < AttackingMaterial) return 0;
  const int own = FileOf(S::KingSquare()), enemy = FileOf(S::EnemyKingSquare());
  if (own >= 5 && enemy <= 2) return StormQueensideTable.At(C, sq);
  if (own <= 2 && enemy >= 5) return StormKingsideTable.At(C, sq);
  return 0;
}

// A few fixed centre formations: a pawn chain through d4 is strong, e2 behind d2 is passive.
template <int C>
int32_t TEval::CentrePattern(int sq) const {
  using S = TSide<C>;
  switch (S::Sq(sq)) {
    case E2: return S::OwnAt(Pawn, D2) ? -10 : 0;
    case D4:
      return (S::OwnAt(Pawn, C4) ? 10 : 0) + (S::OwnAt(Pawn, E4) ? 15 : 0) + (S::OwnAt(Pawn, E3) ? 5 : 0) +
             (S::OwnAt(Pawn, C3) ? 5 : 0);
    case E4: return S::OwnAt(Pawn, D2) ? -5 : 0;
    default: return 0;
  }
}

// Passed: no pawn ahead on the file and no enemy pawn on the neighbouring files ahead.
template <int C>
bool TEval::IsPassedPawn(int sq) const {
  using S = TSide<C>;
  return (PawnFileSquares.FileAhead[C][sq] & (PawnSquares[White] | PawnSquares[Black])) == 0 &&
         (PawnFileSquares.SidesAhead[C][sq] & PawnSquares[S::Them]) == 0;
}

template <int C>
int32_t TEval::PassedPawnValue(int sq) {
  using S = TSide<C>;
  if (!IsPassedPawn<C>(sq)) return 0;
  int32_t v = PassedPawnTable.At(C, sq);
  if (S::IsOwn(Pawn, sq - 1) || S::IsOwn(Pawn, sq + 1) || S::PawnSupport(sq) > 0) v = v * 5 / 4;
  if (BothSidesLow()) {
    // In the ending the enemy king's distance matters, and with no pieces a passer that the king
    // cannot catch (the rule of the square) is a runner.
    const int ek = S::EnemyKingSquare();
    v -= Closeness[sq][ek];
    if (NoPiecesLeft()) {
      const int toGo = 7 - S::RelativeRank(sq);
      int reach = std::max(std::abs(FileOf(sq) - FileOf(ek)), 7 - S::RelativeRank(ek));
      if (!S::ToMove()) reach -= 1;
      if (reach > toGo && toGo < Runner<C>()) Runner<C>() = toGo;
    }
  }
  return v;
}

// Weak: isolated, or with no own pawn beside it or behind it on a neighbouring file (an isolated
// pawn has none there either).
template <int C>
bool TEval::IsWeakPawn(int sq) const {
  return (PawnFileSquares.SidesBehind[C][sq] & PawnSquares[C]) == 0;
}

template <int C>
int32_t TEval::WeakPawnValue(int sq) const {
  using S = TSide<C>;
  if (!IsWeakPawn<C>(sq)) return 0;
  int32_t v = WeakPawnTable.At(C, sq) + P_WEAK;
  if (PawnsOn(S::Them, FileOf(sq)) == 0) v -= 5;  // exposed on a half-open file
  if (S::IsFoe(Pawn, sq + S::Up)) v += 5;         // blocked, so hard to attack from the front
  if (BothSidesLow()) v -= Closeness[sq][S::EnemyKingSquare()];
  return v;
}

// Own pawns in front of the king and on the files beside it; a file without own pawns is a hole.
template <int C>
int32_t TEval::Shelter(int k) const {
  using S = TSide<C>;
  int32_t sum = 0;
  if (S::IsOwn(Pawn, k + S::Up) || S::IsOwn(Pawn, k + 2 * S::Up)) sum += P_PROTECTS_K;
  else if (PawnsOn(C, FileOf(k)) == 0) sum += P_DESERTED_K;
  for (int side : {1, -1}) {
    if (S::IsOwn(Pawn, k + S::Up + side) || S::IsOwn(Pawn, k + 2 * S::Up + side) || S::IsOwn(Pawn, k + side))
      sum += P_PROTECTS_K;
    else if (IsOnBoard(k + side) && PawnsOn(C, FileOf(k + side)) == 0) sum += P_DESERTED_K;
  }
  return sum * ShieldWeight<C>() / 100;
}

// Two pawns on a file cost P_DOUBLE once, three or more three times.
int32_t TEval::DoubledPawns() const {
  int32_t sum = 0;
  for (int file = 0; file < 8; ++file) {
    const int w = PawnsOn(White, file), b = PawnsOn(Black, file);
    if (w > 1) sum += P_DOUBLE;
    if (b > 1) sum -= P_DOUBLE;
    if (w > 2) sum += 2 * P_DOUBLE;
    if (b > 2) sum -= 2 * P_DOUBLE;
  }
  return sum;
}

// In a pawn ending a runner wins unless the other side's runner is at most one move slower.
int32_t TEval::PawnRace() const {
  int32_t sum = 0;
  if (WhiteRunner != 9 && (BlackRunner == 9 || WhiteRunner + 1 < BlackRunner)) sum += P_RUNNING;
  if (BlackRunner != 9 && (WhiteRunner == 9 || BlackRunner + 1 < WhiteRunner)) sum -= P_RUNNING;
  return sum;
}

namespace {

// The squares (White's view) of the pawns that PlacementPattern looks at; the pawns elsewhere have none.
constexpr int PlacementSquares[] = {C2, D2, E2, C3, F3, C5, B3, G3};
template <int C>
constexpr uint64_t PlacementSet() {
  uint64_t set = 0;
  for (int sq : PlacementSquares) set |= SquareBit(TSide<C>::Sq(sq));
  return set;
}

}  // namespace

template <int C>
void TEval::AddPawnThreats(uint64_t attacked) {
  // A pawn attacking a piece wins material or time.
  static constexpr int32_t threatValues[7] = {0, 0, 30, 30, 50, 90, 0};
  for (uint64_t foes = attacked & PieceSquares[TSide<C>::Them]; foes != 0; foes &= foes - 1)
    Threats<C>() += threatValues[Position.PieceOn(BitSquare(std::countr_zero(foes))).PieceType];
}

template <int C>
int32_t TEval::PawnPlacement(int sq) {
  AddPawnThreats<C>(PawnAttacksOf<C>(SquareBit(sq)));
  return (PlacementSet<C>() & SquareBit(sq)) != 0 ? PlacementPattern<C>(sq) : 0;
}

template <int C>
int32_t TEval::PawnPlacements() {
  // A piece attacked by two pawns counts twice, once in each direction's set.
  AddPawnThreats<C>(PawnAttacksWest<C>(PawnSquares[C]));
  AddPawnThreats<C>(PawnAttacksEast<C>(PawnSquares[C]));
  int32_t v = 0;
  for (uint64_t set = PawnSquares[C] & PlacementSet<C>(); set != 0; set &= set - 1)
    v += PlacementPattern<C>(BitSquare(std::countr_zero(set)));
  return v;
}

template <int C>
int32_t TEval::PlacementPattern(int sq) const {
  using S = TSide<C>;
  switch (S::Sq(sq)) {
    // A knight on c3 in front of the c-pawn keeps it from supporting d4.
    case C2: return S::OwnAt(Pawn, D4) && S::OwnAt(Knight, C3) && !S::OwnAt(Pawn, E4) ? KNIGHT_HINDERS_C : 0;
    // An unmoved centre pawn whose square in front is taken blocks the bishop's development.
    case D2: return !S::EmptyAt(D3) ? P_BLOCKED_DE : 0;
    case E2: return !S::EmptyAt(E3) ? P_BLOCKED_DE : 0;
    // Centre pawns fixed on one colour without the own bishop of the other colour.
    case C3: return S::OwnAt(Pawn, D4) && !S::OwnAt(Pawn, E2) && !S::Present(6) && S::Present(-6) ? B_CENT_MISS : 0;
    case F3: return S::OwnAt(Pawn, E4) && !S::OwnAt(Pawn, D2) && !S::Present(5) && S::Present(-5) ? B_CENT_MISS : 0;
    // A pawn on c5 against a c6-d5 chain is a target once the b-file opens.
    case C5:
      return S::FoeAt(Pawn, C6) && S::FoeAt(Pawn, D5) && S::OwnAt(Pawn, D4) && PawnsOn(S::Them, 1) >= PawnsOn(C, 1)
                 ? -10
                 : 0;
    case B3:
    case G3: return S::EnemyMaterial() >= AttackingMaterial ? SpoiledFianchetto<C>(sq) : 0;
    default: return 0;
  }
}

// A knight's pawn pushed without its bishop behind it leaves holes of that bishop's colour.
template <int C>
int32_t TEval::SpoiledFianchetto(int sq) const {
  using S = TSide<C>;
  if (S::Sq(sq) == B3) {
    if (S::OwnAt(Bishop, B2) || S::OwnAt(Bishop, A3)) return 0;
    const bool colourWeak = !S::Present(5) && S::Present(-5) && FileOf(S::KingSquare()) <= 2;
    return B_NO_FIANCH + (colourWeak ? K_COLOR_WEAK : 0);
  }
  if (S::OwnAt(Bishop, G2) || S::OwnAt(Bishop, H1) || S::OwnAt(Bishop, F3) || S::OwnAt(Bishop, H3)) return 0;
  int32_t v = B_NO_FIANCH;
  if (FileOf(S::KingSquare()) >= 5 || S::KingAt(E1)) v += S::Present(6) || !S::Present(-6) ? B_NO_FIANCH : K_COLOR_WEAK;
  return v;
}

template int32_t TEval::PawnTerm<White>(int);
template int32_t TEval::PawnTerm<Black>(int);
template bool TEval::IsPassedPawn<White>(int) const;
template bool TEval::IsPassedPawn<Black>(int) const;
template int32_t TEval::PassedPawnValue<White>(int);
template int32_t TEval::PassedPawnValue<Black>(int);
template bool TEval::IsWeakPawn<White>(int) const;
template bool TEval::IsWeakPawn<Black>(int) const;
template int32_t TEval::WeakPawnValue<White>(int) const;
template int32_t TEval::WeakPawnValue<Black>(int) const;
template int32_t TEval::Shelter<White>(int) const;
template int32_t TEval::Shelter<Black>(int) const;
template int32_t TEval::PawnPlacement<White>(int);
template int32_t TEval::PawnPlacement<Black>(int);
template int32_t TEval::PawnPlacements<White>();
template int32_t TEval::PawnPlacements<Black>();

}  // namespace morvanth
