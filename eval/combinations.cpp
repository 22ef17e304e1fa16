// Attack patterns: fixed piece set-ups against a castled king that the search would find only
// deep down. Each family is written for White attacking on the king side; TPatternSide turns it
// into the queen-side version (files mirrored) and into Black's (ranks mirrored).
#include "eval/eval.h"
#include "eval/side.h"
#include "position/movegen.h"

namespace morvanth {

namespace {

template <int C, bool QueenSide>
struct TPatternSide : TSide<C> {
  using S = TSide<C>;
  static constexpr int At(int whiteKingsideSq) { return S::Sq(QueenSide ? whiteKingsideSq ^ 7 : whiteKingsideSq); }
  static constexpr int File(int kingsideFile) { return QueenSide ? 7 - kingsideFile : kingsideFile; }
  static bool Own(int type, int whiteSq) { return S::IsOwn(type, At(whiteSq)); }
  static bool Foe(int type, int whiteSq) { return S::IsFoe(type, At(whiteSq)); }
  static bool Empty(int whiteSq) { return IsEmpty(At(whiteSq)); }
};

template <int C, bool QueenSide>
int32_t PatternFamilies(const TEval& eval) {
  using P = TPatternSide<C, QueenSide>;
  constexpr int gFile = 6, hFile = 7;
  // Every pattern needs the enemy king on g8 or h8.
  const int enemyKing = P::EnemyKingSquare();
  if (enemyKing != P::At(G8) && enemyKing != P::At(H8)) return 0;
  int32_t v = 0;
  // Patterns 1-4: knight g5 and queen h5 mate on h7.
  if (P::Own(Knight, G5) && P::Own(Queen, H5) && P::Foe(King, G8) && P::Empty(H7) && P::Empty(H6)) v += 200;
  // 5-8: queen h6 and bishop d3 against a king without its g- and h-pawns.
  if (P::Own(Queen, H6) && P::Foe(King, G8) && eval.PawnsOn(P::Them, P::File(gFile)) == 0 &&
      eval.PawnsOn(P::Them, P::File(hFile)) == 0 && P::Own(Bishop, D3) && P::Empty(E4) && P::Empty(F5) &&
      P::Foe(Pawn, F7))
    v += 120;
  // 9-12: the h-file opens for the rook behind an advanced g-pawn while the queen is still there.
  if (P::Own(Pawn, G5) && eval.PawnsOn(White, P::File(hFile)) + eval.PawnsOn(Black, P::File(hFile)) == 0 &&
      P::Own(Rook, H1) && P::Foe(King, G8) && P::Present(2))
    v += 75;
  // 13-16: a pawn on the seventh next to the cornered king.
  if (P::Own(Pawn, H7) && P::Foe(King, H8)) v += 120;
  // 17-20: queen h6 with a pawn or bishop on f6 mates on g7 unless something but the king guards it.
  if (P::Own(Queen, H6) && P::Foe(King, G8) && (P::Own(Pawn, F6) || P::Own(Bishop, F6)) &&
      !IsSquareAttacked(P::Them, P::At(G7), false)) {
    // Deliberately uneven: White's king-side pattern is worth 400 with Black to move, the other
    // three only 200.
    const int32_t notToMove = C == White && !QueenSide ? 400 : 200;
    v += P::ToMove() ? 1200 : notToMove;
  }
  return P::Sign * v;
}

}  // namespace

int32_t TEval::CombinationBonus() const {
  return PatternFamilies<White, false>(*this) + PatternFamilies<White, true>(*this) +
         PatternFamilies<Black, false>(*this) + PatternFamilies<Black, true>(*this);
}

}  // namespace morvanth
