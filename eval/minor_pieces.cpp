// Knights and bishops, and the machinery all pieces share: the king-zone ray scan and the test
// whether one enemy pawn move can attack a square.
#include <bit>

#include "eval/eval.h"
#include "eval/side.h"
#include "eval/zone_scan.h"

namespace morvanth {

namespace {

// Threats by piece type of the attacked enemy piece (index 0 unused).
constexpr int32_t KnightThreatValues[7] = {0, 0, 0, 5, 15, 25, 0};
constexpr int32_t BishopThreatValues[7] = {0, 0, 5, 0, 15, 25, 0};

}  // namespace

// The scan looks through empty squares, through pieces that move along the ray (a battery) and
// through one other piece, but its own pawn or a second blocker ends it. Only the zone squares on
// the ray add pressure, so the walk ends after the last of them (or at once when there is none).
template <int C>
bool TEval::ZoneRayScan(int sq, int step, int32_t weight) {
  uint64_t zoneAhead = ZoneAhead<C>(sq, step);
  int blockers = 0;
  bool hit = false;
  for (int t = sq + step; zoneAhead != 0; t += step) {
    if (zoneAhead & SquareBit(t)) {
      Pressure<C>() += weight;
      hit = true;
      zoneAhead &= ~SquareBit(t);
    }
    const TPieceEntry& p = Position.PieceOn(t);
    if (p.PieceType == NoPiece) continue;
    ++blockers;
    if (p.PieceType == Pawn && p.Colour == C) ++blockers;
    if (MovesAlong(p.PieceType, step)) --blockers;
    if (blockers > 1) break;
  }
  return hit;
}

// Only pawns are looked at: an enemy pawn that can step (or double-step from its first rank) to
// a square attacking sq, where no own pawn stops it or guards the square it steps to.
template <int C>
bool TEval::IsPawnAttackable(int sq) const {
  using S = TSide<C>;
  if ((PawnApproachSquares.Squares[C][sq] & PawnSquares[S::Them]) == 0) return false;
  const int u = S::Up;
  for (int side : {1, -1}) {
    if (S::IsFoe(Pawn, sq + 2 * u + side) && !S::IsOwn(Pawn, sq + u + side) && !S::IsOwn(Pawn, sq + 2 * side))
      return true;
    if (S::RelativeRank(sq) == 3 && S::IsFoe(Pawn, sq + 3 * u + side) && !S::IsOwn(Pawn, sq + u + side) &&
        !S::IsOwn(Pawn, sq + 2 * side) && !S::IsOwn(Pawn, sq + 2 * u + side))
      return true;
  }
  return false;
}

// Threats, mobility on squares no enemy pawn guards, and the enemy king's zone.
template <int C>
bool TEval::KnightScan(int sq) {
  using S = TSide<C>;
  const uint64_t reach = KnightSquares.Squares[sq];
  for (uint64_t foes = reach & PieceSquares[S::Them]; foes != 0; foes &= foes - 1)
    Threats<C>() += KnightThreatValues[Position.PieceOn(BitSquare(std::countr_zero(foes))).PieceType];
  const int count = CountSquares(reach & ~PieceSquares[S::Us] & ~PawnAttacks[S::Them]);
  Mobility<C>() += count * KNIGHT_MOB_UNIT;
  if (count == 0) Mobility<C>() -= 6;
  else if (count == 1) Mobility<C>() -= 2;
  // A knight approaches the king from the side it faces: the zone row behind the enemy king.
  const uint64_t zone = (C == White ? ZoneUpSet : ZoneDownSet)[S::EnemyKingSquare()];
  const int zoneSquares = CountSquares(reach & zone);
  Pressure<C>() += zoneSquares * N_ATTACKS_K;
  return zoneSquares > 0;
}

template <int C>
int32_t TEval::KnightOutpostBonus(int sq) const {
  if (!OUTPOSTS) return 0;
  const int32_t value = KnightOutpostTable.At(C, sq);
  return value > 0 ? value * TSide<C>::PawnSupport(sq) : 0;
}

template <int C>
int32_t TEval::KnightTerm(int sq) {
  using S = TSide<C>;
  int32_t v = KnightTable.At(C, sq) + N_VALUE;
  if (KnightScan<C>(sq)) Attackers<C>() += 1;
  v += KnightOutpostBonus<C>(sq);
  // A knight in the enemy corner whose way out is covered by pawns.
  bool trapped = false;
  switch (S::Sq(sq)) {
    case A7: trapped = S::FoeAt(Pawn, B7) && S::FoeAt(Pawn, C6); break;
    case H7: trapped = S::FoeAt(Pawn, G7) && S::FoeAt(Pawn, F6); break;
    case A8: trapped = S::FoeAt(Pawn, A7) || S::FoeAt(Pawn, C7); break;
    case H8: trapped = S::FoeAt(Pawn, H7) || S::FoeAt(Pawn, F7); break;
    default: break;
  }
  if (trapped) v += KNIGHT_TRAPPED;
  if (IsPawnAttackable<C>(sq)) v += KNIGHT_UNSAFE;
  return v;
}

// Free squares of one diagonal; the first piece met may be a threatened enemy piece or an own
// pawn that blocks a forward diagonal.
template <int C>
int32_t TEval::BishopRay(int sq, int step) {
  using S = TSide<C>;
  int32_t count = 0;
  const int t = FirstOccupied(sq, step, PieceSquares[White] | PieceSquares[Black], count);
  if (!IsOnBoard(t)) return count;
  const TPieceEntry& p = Position.PieceOn(t);
  if (p.Colour == S::Them) Threats<C>() += BishopThreatValues[p.PieceType];
  else if (p.PieceType == Pawn && (step == S::Up + 1 || step == S::Up - 1)) Blockages<C>() += BishopBlockTable.At(C, t);
  return count;
}

template <int C>
int32_t TEval::BishopTerm(int sq) {
  using S = TSide<C>;
  constexpr int steps[4] = {S::Up + 1, S::Up - 1, -S::Up + 1, -S::Up - 1};
  int32_t v = BishopTable.At(C, sq) + B_VALUE;
  int32_t free = 0;
  for (int step : steps) free += BishopRay<C>(sq, step);
  Mobility<C>() += BishopMobilityTable[free];
  for (int step : steps) {
    if (ZoneRayHit<C>(sq, step, B_ATTACKS_K)) {
      Attackers<C>() += 1;
      break;
    }
  }
  if (IsPawnAttackable<C>(sq)) v += B_UNSAFE;
  return BishopSquareValue<C>(sq, v);
}

// Square-specific bishop terms: the home square beside a castled king, pins, trapped bishops.
template <int C>
int32_t TEval::BishopSquareValue(int sq, int32_t v) {
  using S = TSide<C>;
  const auto queenOrKingAt = [](int whiteSq) { return S::FoeAt(Queen, whiteSq) || S::FoeAt(King, whiteSq); };
  // The bishop pins a knight against the queen or king behind it.
  const auto pinsAgainst = [&](int nearSq, int farSq) {
    return queenOrKingAt(nearSq) || (S::EmptyAt(nearSq) && queenOrKingAt(farSq));
  };
  switch (S::Sq(sq)) {
    // Left at home beside the castled king it defends; its square counts a flat 5.
    case C1:
      if (S::KingAt(B1) || S::KingAt(A1) || S::KingAt(A2)) v = v - BishopTable.At(C, sq) + 5;
      break;
    case F1:
      if (S::KingAt(G1) || S::KingAt(H1) || S::KingAt(H2)) v = v - BishopTable.At(C, sq) + 5;
      break;
    case G5:
      if (S::FoeAt(Knight, F6) && pinsAgainst(E7, D8)) v += B_PINS;
      break;
    case H4:
      if (S::FoeAt(Knight, F6) && S::EmptyAt(G5) && pinsAgainst(E7, D8)) v += B_PINS;
      break;
    case B5:
      if (S::FoeAt(Knight, C6) && pinsAgainst(D7, E8)) v += B_PINS;
      break;
    case A4:
      if (S::FoeAt(Knight, C6) && S::EmptyAt(B5) && pinsAgainst(D7, E8)) v += B_PINS;
      break;
    // A bishop that took a rook's pawn and is shut in by the pawns around it.
    case A7:
      if (S::FoeAt(Pawn, B6) && S::FoeAt(Pawn, C7)) Blockages<C>() += B_TRAP_A7;
      break;
    case H7:
      if (S::FoeAt(Pawn, G6) && S::FoeAt(Pawn, F7)) Blockages<C>() += B_TRAP_A7;
      break;
    case A6:
      if (S::FoeAt(Pawn, B5) && S::FoeAt(Pawn, C6)) Blockages<C>() += B_TRAP_A6;
      break;
    case H6:
      if (S::FoeAt(Pawn, G5) && S::FoeAt(Pawn, F6)) Blockages<C>() += B_TRAP_A6;
      break;
    default: break;
  }
  return v;
}

template bool TEval::ZoneRayScan<White>(int, int, int32_t);
template bool TEval::ZoneRayScan<Black>(int, int, int32_t);
template bool TEval::IsPawnAttackable<White>(int) const;
template bool TEval::IsPawnAttackable<Black>(int) const;
template int32_t TEval::KnightOutpostBonus<White>(int) const;
template int32_t TEval::KnightOutpostBonus<Black>(int) const;
template int32_t TEval::KnightTerm<White>(int);
template int32_t TEval::KnightTerm<Black>(int);
template int32_t TEval::BishopTerm<White>(int);
template int32_t TEval::BishopTerm<Black>(int);

}  // namespace morvanth
