// Endgame classes, their scaling and the recognition of drawn endings.
#include <initializer_list>

#include "eval/eval.h"
#include "eval/side.h"

namespace morvanth {

namespace {

bool Present(int number) { return Position.Piece(number).Square != NoSquare; }

// All of side C's pawns stand on one file.
template <int C>
bool AllPawnsOnFile(const TEval& eval, int file) {
  return eval.PawnsOn(C, file) == TSide<C>::Count(Pawn);
}

template <int C>
bool EnemyKingOn(std::initializer_list<int> whiteSquares) {
  for (int sq : whiteSquares)
    if (TSide<C>::EnemyKingAt(sq)) return true;
  return false;
}

// An own pawn on the enemy king's file, between the king and the own side of the board.
template <int C>
bool PawnBehindEnemyKing() {
  using S = TSide<C>;
  for (int t = S::EnemyKingSquare() - S::Up; IsOnBoard(t); t -= S::Up)
    if (S::IsOwn(Pawn, t)) return true;
  return false;
}

// Rook pawn or knight's pawn with the bishop that does not control the queening corner, the
// enemy king in front: White's view of the rows of the bishop-and-pawn draw rule.
struct TWrongBishopRow {
  int File;
  int FoePawn, OwnPawn;  // NoSquare when the row asks for no blocked pawns
  int Bishop;            // White's piece number
  int Kings[4];
};
constexpr TWrongBishopRow WrongBishopRows[] = {
    {0, NoSquare, NoSquare, 5, {A8, B8, A7, B7}},
    {7, NoSquare, NoSquare, 6, {H8, G8, H7, G7}},
    {0, A7, A6, 6, {A8, B8, C7, B7}},
    {7, H7, H6, 5, {H8, G8, F7, G7}},
    {1, B7, B6, 5, {A8, B8, C8, D7}},
    {6, G7, G6, 6, {H8, G8, F8, E7}},
};

}  // namespace

int TEval::EndgameClass() const {
  const int8_t* b = Position.Board;
  const int wm = PieceMaterial(White), bm = PieceMaterial(Black);
  int cls = NoPiecesLeft() ? 1 : 0;
  if (wm == MinorUnits && bm == MinorUnits) {
    const int wb = b[WhiteBishops], bb = b[BlackBishops];
    if (wb == 1 && bb == 1 && (Present(5) || Present(-5)) && (Present(6) || Present(-6))) cls = 3;
    else if (wb == 0 && bb == 0) cls = 4;
    else if (wb != bb) cls = 5;
    else cls = 2;
    if ((b[WhitePawns] == 1 && b[BlackPawns] == 0 && wb == 1) || (b[BlackPawns] == 1 && b[WhitePawns] == 0 && bb == 1))
      cls = 7;
  }
  if (wm == RookUnits && bm == RookUnits && b[WhiteRooks] == 1 && b[BlackRooks] == 1)
    cls = b[WhitePawns] + b[BlackPawns] == 1 ? 6 : 8;
  return cls;
}

// Pawn on the seventh in front of its rook on a rook's file, the defending king on the far
// wing and the defending rook behind the pawn: the classic drawn set-up.
template <int C>
bool TEval::RookEndingSetUp() const {
  using S = TSide<C>;
  for (int flip : {0, 7}) {
    const auto at = [flip](int whiteSq) { return S::Sq(whiteSq ^ flip); };
    if (S::IsOwn(Pawn, at(A7)) && S::IsOwn(Rook, at(A8)) &&
        (S::EnemyKingSquare() == at(G7) || S::EnemyKingSquare() == at(H7)) &&
        (S::IsFoe(Rook, at(A1)) || S::IsFoe(Rook, at(A2)) || S::IsFoe(Rook, at(A3))))
      return true;
  }
  return false;
}

// The stronger side's lone bishop and pawn with the enemy king in front of the pawn on a square
// of the colour the bishop cannot attack from the queening side.
template <int C>
bool TEval::BishopPawnSetUp(int32_t total) const {
  using S = TSide<C>;
  if (S::Sign * total <= 0 || !PawnBehindEnemyKing<C>()) return false;
  const bool light = SquareIsLight[S::Sq(S::EnemyKingSquare())];
  return (light && S::Present(5)) || (!light && S::Present(6));
}

template <int C>
int32_t TEval::ScaleRookEnding(int32_t total) const {
  if (TSide<C>::Sign * total <= 0) return total;
  if (PawnBehindEnemyKing<C>()) total = 2 * total / 3;
  return RookEndingSetUp<C>() ? 0 : total;
}

int32_t TEval::ApplyEndgameRules(int32_t total) const {
  switch (EndgameClass()) {
    case 1: total = total * 5 / 4; break;
    case 3: total = total / 2; break;
    case 6:
      total = ScaleRookEnding<White>(total);
      total = ScaleRookEnding<Black>(total);
      break;
    case 7:
      if (BishopPawnSetUp<White>(total) || BishopPawnSetUp<Black>(total)) total = 0;
      break;
    default: break;
  }
  return IsDrawishEnding(total) ? 0 : total;
}

// One minor piece and no pawns cannot win; two knights against it cannot either.
template <int C>
bool TEval::LoneMinorCannotWin(int32_t total) const {
  using S = TSide<C>;
  if (S::Count(Pawn) != 0 || S::Material() != MinorUnits) return false;
  return S::Sign * total > 0 ||
         (S::EnemyCount(Pawn) == 0 && S::EnemyMaterial() == 2 * MinorUnits && S::EnemyCount(Knight) == 2);
}

// King and rook pawns against the king in front of them.
template <int C>
bool TEval::RookPawnsAgainstCorneredKing() const {
  using S = TSide<C>;
  if (!NoPiecesLeft() || S::EnemyCount(Pawn) != 0 || S::Count(Pawn) == 0) return false;
  return (AllPawnsOnFile<C>(*this, 0) && EnemyKingOn<C>({A8, B8, A7, B7})) ||
         (AllPawnsOnFile<C>(*this, 7) && EnemyKingOn<C>({H8, G8, H7, G7}));
}

template <int C>
bool TEval::WrongBishopPawns(int32_t total) const {
  using S = TSide<C>;
  if (S::EnemyMaterial() != 0 || S::Material() != MinorUnits || S::Sign * total <= 0 || S::Count(Pawn) == 0)
    return false;
  for (const TWrongBishopRow& row : WrongBishopRows) {
    if (!AllPawnsOnFile<C>(*this, row.File) || !S::Present(row.Bishop)) continue;
    if (row.FoePawn != NoSquare && !(S::FoeAt(Pawn, row.FoePawn) && S::OwnAt(Pawn, row.OwnPawn))) continue;
    if (EnemyKingOn<C>({row.Kings[0], row.Kings[1], row.Kings[2], row.Kings[3]})) return true;
  }
  return false;
}

bool TEval::IsDrawishEnding(int32_t total) const {
  return LoneMinorCannotWin<White>(total) || LoneMinorCannotWin<Black>(total) ||
         RookPawnsAgainstCorneredKing<Black>() || RookPawnsAgainstCorneredKing<White>() ||
         WrongBishopPawns<Black>(total) || WrongBishopPawns<White>(total);
}

template bool TEval::RookEndingSetUp<White>() const;
template bool TEval::RookEndingSetUp<Black>() const;
template bool TEval::BishopPawnSetUp<White>(int32_t) const;
template bool TEval::BishopPawnSetUp<Black>(int32_t) const;

}  // namespace morvanth
