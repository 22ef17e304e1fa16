/*
 * Cross-checks the redundant parts of the global Position: the piece entries, the Board cells that
 * name them and the counters, which are also kept in Board. Piece entries are compared with cells
 * first and tallied on the way, then cells with entries, and last the tallies with the counters.
 * Nothing is changed, so the check can run between any two moves.
 */
#include "position/consistency.h"

#include <cstdio>
#include <cstdlib>

#include "position/position.h"

namespace morvanth {

#ifdef NDEBUG
bool CheckPositionAfterMoves = false;
#else
bool CheckPositionAfterMoves = true;
#endif

void VerifyPosition() {
  if (const char* fault = PositionInconsistency()) {
    std::fprintf(stderr, "position check: %s\n", fault);
    std::abort();
  }
}

const char* PositionInconsistency() {
  const TPosition& p = Position;
  int counts[2][7] = {};
  for (int n = -16; n <= 16; ++n) {
    if (n == 0) continue;
    const TPieceEntry& e = p.Piece(n);
    if (e.Square == NoSquare) continue;
    // This comes before the square is used to index Board, just as the type is tested before it
    // indexes counts.
    if (!IsOnBoard(e.Square)) return "a piece stands on an off-board square";
    if (p.Board[e.Square] != n) return "a piece's Board cell holds another number";
    if (e.Colour != (n > 0 ? White : Black)) return "a piece has the wrong colour";
    if (e.PieceType < Pawn || e.PieceType > King) return "a piece on the board has no type";
    ++counts[e.Colour][e.PieceType];
  }
  // The opposite direction: a cell still filled after its piece has left passes the first loop and
  // is caught here.
  for (int sq = 0; sq < 128; ++sq) {
    if (!IsOnBoard(sq) || p.Board[sq] == 0) continue;
    if (p.Piece(p.Board[sq]).Square != sq) return "a Board cell names a piece standing elsewhere";
  }
  if (p.Piece(1).PieceType != King || p.Piece(-1).PieceType != King) return "pieces 1 and -1 are not kings";
  struct CounterCells {
    int pawns, knights, bishops, rooks, queens, material;
  };
  // Indexed by colour, so Black's row must stay first.
  constexpr CounterCells cells[2] = {
      {BlackPawns, BlackKnights, BlackBishops, BlackRooks, BlackQueens, BlackPieceMaterial},
      {WhitePawns, WhiteKnights, WhiteBishops, WhiteRooks, WhiteQueens, WhitePieceMaterial}};
  for (int c = Black; c <= White; ++c) {
    const int* k = counts[c];
    const CounterCells& cc = cells[c];
    if (p.Board[cc.pawns] != k[Pawn] || p.Board[cc.knights] != k[Knight] || p.Board[cc.bishops] != k[Bishop] ||
        p.Board[cc.rooks] != k[Rook] || p.Board[cc.queens] != k[Queen])
      return "a piece counter disagrees with the pieces";
    // The cell holds the material less MaterialCellBias, so the bias is added back before
    // comparing.
    if (p.Board[cc.material] + MaterialCellBias != MaterialUnits(k))
      return "a piece-material counter disagrees with the pieces";
  }
  if (p.SideToMove != White && p.SideToMove != Black) return "the side to move is neither colour";
  return nullptr;
}

}  // namespace morvanth
