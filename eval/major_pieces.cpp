// Rooks, queens and kings.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "eval/eval.h"
#include "eval/side.h"
#include "eval/zone_scan.h"
#include "position/movegen.h"

namespace morvanth {

namespace {

constexpr int32_t RookThreatValues[7] = {0, 0, 5, 5, 0, 25, 0};

// A rook shut in by its own king, in White's squares: the rook's square, the king squares that
// shut it in and, when the rook stands on the second rank, the own pawns one of which must be there.
struct TShutInRook {
  int Rook;
  int Kings[4];
  int Pawns[2];
};
constexpr TShutInRook ShutInRooks[] = {
    {H1, {F1, G1, NoSquare, NoSquare}, {NoSquare, NoSquare}},
    {G1, {F1, NoSquare, NoSquare, NoSquare}, {NoSquare, NoSquare}},
    {H2, {F1, G1, G2, H1}, {G2, F2}},
    {G2, {F1, G1, NoSquare, NoSquare}, {F2, NoSquare}},
    {A1, {C1, B1, NoSquare, NoSquare}, {NoSquare, NoSquare}},
    {B1, {C1, NoSquare, NoSquare, NoSquare}, {NoSquare, NoSquare}},
    {A2, {C1, B1, B2, A1}, {B2, C2}},
    {B2, {C1, B1, NoSquare, NoSquare}, {C2, NoSquare}},
};

// The entry of ShutInRooks for each of White's squares, -1 for none, and each entry's king and
// pawn squares as sets, [colour][entry], on the colour's own squares.
struct TShutInIndex {
  int8_t Entry[128] = {};
  uint64_t Kings[2][std::size(ShutInRooks)] = {};
  uint64_t Pawns[2][std::size(ShutInRooks)] = {};
  constexpr TShutInIndex() {
    for (int8_t& e : Entry) e = -1;
    for (int i = 0; i < static_cast<int>(std::size(ShutInRooks)); ++i) {
      const TShutInRook& r = ShutInRooks[i];
      Entry[r.Rook] = static_cast<int8_t>(i);
      for (int colour : {Black, White}) {
        const auto own = [colour](int sq) { return SquareBit(colour == White ? sq : MirrorSquare(sq)); };
        for (int k : r.Kings)
          if (k != NoSquare) Kings[colour][i] |= own(k);
        for (int p : r.Pawns)
          if (p != NoSquare) Pawns[colour][i] |= own(p);
      }
    }
  }
};
constexpr TShutInIndex ShutInIndex;

bool IsFileClose(int sq, int kingSq) { return std::abs(FileOf(sq) - FileOf(kingSq)) <= 1; }
bool IsRankClose(int sq, int kingSq) { return std::abs(RankOf(sq) - RankOf(kingSq)) <= 1; }

}  // namespace

// Free squares of one line; the first piece met may be a threatened enemy piece or an own rook,
// which makes the rooks connected.
template <int C>
int32_t TEval::RookRay(int sq, int step) {
  using S = TSide<C>;
  int32_t count = 0;
  const int t = FirstOccupied(sq, step, PieceSquares[White] | PieceSquares[Black], count);
  if (!IsOnBoard(t)) return count;
  const TPieceEntry& p = Position.PieceOn(t);
  if (p.Colour == S::Them) Threats<C>() += RookThreatValues[p.PieceType];
  else if (p.PieceType == Rook) RookContact<C>() = true;
  return count;
}

template <int C>
bool TEval::IsRookShutIn(int sq) const {
  using S = TSide<C>;
  if (const int entry = ShutInIndex.Entry[S::Sq(sq)]; entry >= 0) {
    const bool king = (ShutInIndex.Kings[C][entry] & SquareBit(S::KingSquare())) != 0;
    const uint64_t pawns = ShutInIndex.Pawns[C][entry];
    return king && (pawns == 0 || (pawns & PawnSquares[C]) != 0);
  }
  return false;
}

template <int C>
int32_t TEval::RookTerm(int sq) {
  using S = TSide<C>;
  int32_t v = RookTable.At(C, sq) + R_VALUE;
  int32_t free = 0;
  for (int step : {16, -16, 1, -1}) free += RookRay<C>(sq, step);
  Mobility<C>() += RookMobilityTable[free];

  // The king zone along the file when near the king's file, else along the rank when near its rank.
  const int k = S::EnemyKingSquare();
  const bool fileClose = IsFileClose(sq, k);
  bool hit = fileClose && (ZoneRayHit<C>(sq, S::Up, R_ATTACKS_K) || ZoneRayHit<C>(sq, -S::Up, R_ATTACKS_K));
  if (!hit && IsRankClose(sq, k)) hit = ZoneRayHit<C>(sq, 1, R_ATTACKS_K) || ZoneRayHit<C>(sq, -1, R_ATTACKS_K);
  if (hit) Attackers<C>() += 1;

  const int file = FileOf(sq);
  const bool ownPawnOnFile = PawnsOn(C, file) > 0;
  // Connected rooks while pieces remain. Black's rook takes the bonus only on a file without its
  // own pawns, White's on any file: the rule is deliberately not mirrored.
  if (RookContact<C>() && S::Material() >= AttackingMaterial && (C == White || !ownPawnOnFile))
    v += RookContactTable.At(C, sq);

  if (!ownPawnOnFile) {
    v += PawnsOn(S::Them, file) == 0 ? R_OPEN : R_HALF;
    if (fileClose) v += R_PRESS_K;
    if (OUTPOSTS && RookOutpostTable.At(C, sq) > 0) v += RookOutpostTable.At(C, sq) * S::PawnSupport(sq);
  } else if (IsRookShutIn<C>(sq)) {
    Blockages<C>() += K_BLOCK_R;
  }
  return v;
}

template <int C>
int32_t TEval::QueenTerm(int sq) {
  using S = TSide<C>;
  const int k = S::EnemyKingSquare();
  int32_t v = Closeness[sq][k] * Q_DIST_K + Q_VALUE;

  bool hit = IsFileClose(sq, k) && (ZoneRayHit<C>(sq, S::Up, Q_ATTACKS_K) || ZoneRayHit<C>(sq, -S::Up, Q_ATTACKS_K));
  if (!hit && IsRankClose(sq, k)) hit = ZoneRayHit<C>(sq, 1, Q_ATTACKS_K) || ZoneRayHit<C>(sq, -1, Q_ATTACKS_K);
  for (int step : {S::Up + 1, S::Up - 1, -S::Up + 1, -S::Up - 1}) {
    if (hit) break;
    hit = ZoneRayHit<C>(sq, step, Q_ATTACKS_K);
  }
  if (hit) Attackers<C>() += 1;

  // The opponent's minor pieces decide between the opening and the endgame table.
  const int m = std::min(S::EnemyCount(Knight) + S::EnemyCount(Bishop), 4);
  v += m * QueenOpeningTable.At(C, sq) + (4 - m) * QueenEndgameTable.At(C, sq);

  // An early queen sortie while the own minor pieces are still at home.
  if (m >= 3 && S::RelativeRank(sq) >= 3)
    v += Q_EARLY * (S::OwnAt(Knight, B1) + S::OwnAt(Knight, G1) + S::OwnAt(Bishop, C1) + S::OwnAt(Bishop, F1));
  return v;
}

template <int C>
int32_t TEval::KingTerm(int k) {
  using S = TSide<C>;
  int32_t v = 0;
  if (S::EnemyMaterial() >= AttackingMaterial) {
    // The opponent can still attack: no endgame rules, and a king that left e1 without castling
    // and stayed in the centre is exposed.
    EndgameRulesOn = false;
    const int movedCell = C == White ? WhiteKingMoved : BlackKingMoved;
    if (Position.Board[movedCell] != 0 && (FileOf(k) == 3 || FileOf(k) == 4)) v += K_UNCASTLED;
  } else {
    // Endgame: centralise, and stay near the wing where the pawns are.
    v += KingEndgameTable[k];
    if (Position.Board[WhitePawns] + Position.Board[BlackPawns] > 0) {
      const auto noPawnsOnFiles = [this](int from, int to) {
        for (int f = from; f <= to; ++f)
          if (PawnsOn(White, f) + PawnsOn(Black, f) > 0) return false;
        return true;
      };
      if (noPawnsOnFiles(4, 7)) v += KingFileTableH[k];
      if (noPawnsOnFiles(0, 3)) v += KingFileTableA[k];
    }
  }
  // Mating net: a defended enemy queen next to the king on its back rank that nothing but the
  // king can take.
  const auto netted = [](int q) {
    return S::IsFoe(Queen, q) && IsSquareAttacked(S::Them, q, true) && !IsSquareAttacked(S::Us, q, false);
  };
  if ((S::RelativeRank(k) == 0 && netted(k + S::Up)) || (S::KingAt(H1) && netted(S::Sq(G2))) ||
      (S::KingAt(A1) && netted(S::Sq(B2))))
    v = -1000;
  return v;
}

template int32_t TEval::RookTerm<White>(int);
template int32_t TEval::RookTerm<Black>(int);
template int32_t TEval::QueenTerm<White>(int);
template int32_t TEval::QueenTerm<Black>(int);
template int32_t TEval::KingTerm<White>(int);
template int32_t TEval::KingTerm<Black>(int);

}  // namespace morvanth
