// A position and its colour-mirrored twin must get the same score from the side to move's view.
// This is the net for mirroring slips in the colour-generic terms.
#include <cctype>
#include <sstream>
#include <vector>

#include "eval/side.h"
#include "eval/square_sets.h"
#include "eval_fixture.h"
#include "platform/random.h"
#include "position/fen.h"
#include "position/makemove.h"
#include "position/movegen.h"

namespace morvanth {
namespace {

// The FEN of the twin: ranks reversed, colours exchanged, side to move, castling and en passant
// mirrored. Setting it up renumbers the bishops by square colour, so White's 5 pairs with
// Black's -6 and 6 with -5, as the evaluation's rules pair them.
std::string MirrorFen(const std::string& fen) {
  std::istringstream in(fen);
  std::string placement, side, castling, ep, halfmove, fullmove;
  in >> placement >> side >> castling >> ep >> halfmove >> fullmove;
  std::vector<std::string> ranks;
  std::istringstream rows(placement);
  for (std::string row; std::getline(rows, row, '/');) ranks.insert(ranks.begin(), row);
  std::string mirrored;
  for (const std::string& row : ranks) {
    if (!mirrored.empty()) mirrored += '/';
    for (char c : row) mirrored += std::isalpha(static_cast<unsigned char>(c)) ? static_cast<char>(c ^ 0x20) : c;
  }
  std::string rights;
  for (char c : std::string("KQkq"))
    if (castling.find(static_cast<char>(c ^ 0x20)) != std::string::npos) rights += c;
  if (ep != "-") ep[1] = ep[1] == '3' ? '6' : '3';
  return mirrored + (side == "w" ? " b " : " w ") + (rights.empty() ? "-" : rights) + " " + ep + " " + halfmove + " " +
         fullmove;
}

// Plays `plies` random legal moves from the start position (fewer if the game ends).
void RandomPlayout(int plies) {
  SetStartPosition();
  for (int i = 0; i < plies; ++i) {
    GenerateMoves();
    const TMoveList moves = MoveList;
    std::vector<TMove> legal;
    for (int m = 1; m <= moves.Count; ++m)
      if (IsLegalMove(moves.Moves[m])) legal.push_back(moves.Moves[m]);
    if (legal.empty()) return;
    MakeMove(legal[Random(static_cast<int32_t>(legal.size()))]);
  }
}

// Where the evaluation is deliberately not colour-symmetric.
template <int C>
bool HasDeliberateAsymmetry() {
  using S = TSide<C>;
  // Pattern 17 is worth 400 with Black to move, its mirror (19) 200 with White to move.
  if (S::OwnAt(Queen, H6) && S::EnemyKingAt(G8) && !S::ToMove()) return true;
  // The rook-contact bonus: White's rook takes it on a file with its own pawns, Black's does not;
  // and with three or more rooks the bonus depends on the piece-list order, which runs the other
  // way for Black.
  if (S::Count(Rook) > 2) return true;
  for (const TPieceEntry& p : Position.Pieces) {
    if (p.Colour != C || p.PieceType != Rook || p.Square == NoSquare) continue;
    const bool ownPawnOnFile = Eval->PawnsOn(C, FileOf(p.Square)) > 0;
    if (ownPawnOnFile && S::Material() >= AttackingMaterial && S::Count(Rook) == 2) {
      for (int step : {16, -16, 1, -1}) {
        int32_t empty = 0;
        if (S::IsOwn(Rook, FirstOccupied(p.Square, step, Eval->PieceSquares[White] | Eval->PieceSquares[Black], empty)))
          return true;
      }
    }
  }
  return false;
}

bool HasDeliberateAsymmetry() {
  Eval->CountPawnsOnFile();
  return HasDeliberateAsymmetry<White>() || HasDeliberateAsymmetry<Black>();
}

using EvalMirrorTest = EvalTest;

// The program plays the side to move, so the per-colour weights are unequal and change places
// with the colours: a colour slip in the weighting shows as well.
int32_t ScoreWithProgramToMove() {
  AssignSideWeights(Position.SideToMove);
  const uint32_t key = PawnHashKey();
  Eval->PawnCache[HashIndex(key)].Key = ~key;
  return Eval->Evaluate(false);
}

TEST_F(EvalMirrorTest, TwinsScoreAlikeOverRandomPlayouts) {
  SetRandomSeed(77);
  Eval->OUTPOSTS = 1;
  Eval->SCALE_MATERIAL = 1;
  int compared = 0;
  for (int game = 0; game < 400; ++game) {
    RandomPlayout(Random(180));
    const std::string fen = PositionToFen();
    SetFen(fen);
    if (HasDeliberateAsymmetry()) continue;
    const int32_t score = ScoreWithProgramToMove();
    const std::string twin = MirrorFen(fen);
    SetFen(twin);
    EXPECT_EQ(ScoreWithProgramToMove(), score) << fen << "\n" << twin;
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

// Set-ups that random play seldom reaches: castled kings, pins, fianchettoes, outposts, attack
// patterns, mating nets and the endings with their own rules.
TEST_F(EvalMirrorTest, TwinsScoreAlikeInSelectedPositions) {
  Eval->OUTPOSTS = 1;
  const char* fens[] = {
      "r1bq1rk1/pp2bppp/2n1pn2/3p2B1/2PP4/2N2N2/PP2BPPP/R2QK2R w KQ - 0 8",
      "rnbqkb1r/pppp1ppp/5n2/4p1B1/4P3/8/PPPP1PPP/RN1QKBNR b KQkq - 0 3",
      "r1bqk1nr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
      "rnbqk2r/ppppppbp/5np1/8/8/5NP1/PPPPPPBP/RNBQK2R w KQkq - 0 4",
      "rnbqkbnr/pppppp1p/6p1/8/8/1P4P1/P1PPPP1P/RNBQKBNR w KQkq - 0 3",
      "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P1P1/2NP4/PPPBQP1P/2KR1N1R w - - 0 8",
      "6k1/5ppp/5P1Q/8/8/8/5PPP/6K1 w - - 0 1",
      "6k1/5p2/7Q/8/8/3B4/5PPP/6K1 w - - 0 1",
      "6k1/5pp1/8/6NQ/8/8/5PPP/6K1 b - - 0 1",
      "rn1qkbnr/Bpp2ppp/1p6/8/8/8/PPPP1PPP/RN1QKBNR w KQkq - 0 1",
      "rn1qkbnr/p4ppp/Bpp5/1p6/8/8/PPPP1PPP/RN1QK1NR b KQkq - 0 1",
      "r1bqkb1r/pp3ppp/2n1pn2/3N4/2P1P3/8/PP3PPP/R1BQKBNR w KQkq - 0 1",
      "6k1/5ppp/8/8/8/5b2/6q1/6K1 w - - 0 1",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1KNR w kq - 0 1",
      "rnb1kbnr/pppp1ppp/8/4p3/3qP3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3",
      "rnbq1bnr/ppppkppp/8/4p3/4P3/8/PPPPKPPP/RNBQ1BNR w - - 2 3",
      "rnbqkbnr/ppp2ppp/4p3/3p4/2PP4/4P3/PP3PPP/RNBQKBNR b KQkq - 0 3",
      "rnbqkbnr/pp3ppp/2p5/2Pp4/3P4/8/PP2PPPP/RNBQKBNR w KQkq - 0 1",
      "rnbqkbnr/ppp1pppp/8/3p4/3P4/2N5/PPP1PPPP/R1BQKBNR b KQkq - 1 2",
      "3q2k1/5pp1/8/6P1/8/8/5P2/3Q2KR w - - 0 1",
      "7k/8/8/P7/8/8/8/K7 b - - 0 1",
      "8/8/8/P6k/8/8/7p/K7 w - - 0 1",
      "R7/P5k1/8/8/8/8/r7/6K1 w - - 0 1",
      "8/8/4k3/8/4P3/8/r7/4K2R b - - 0 1",
      "1k6/8/P7/8/8/8/8/2B1K3 w - - 0 1",
      "8/5k2/3b4/8/2P5/3B4/5K2/8 w - - 0 1",
      "8/8/4k3/8/8/3N4/4K3/8 w - - 0 1",
      "8/8/4k3/8/8/3N4/4K1N1/8 b - - 0 1",
      "8/1k6/8/8/8/8/P7/K1b5 w - - 0 1",
      "8/8/2k5/8/1p6/8/2KN4/8 w - - 0 1",
      "6k1/pp3ppp/8/8/8/8/PP3PPP/6K1 w - - 0 1",
  };
  for (const char* fen : fens) {
    SetFen(fen);
    ASSERT_FALSE(HasDeliberateAsymmetry()) << fen;
    const int32_t score = ScoreWithProgramToMove();
    SetFen(MirrorFen(fen));
    EXPECT_EQ(ScoreWithProgramToMove(), score) << fen << "\n" << MirrorFen(fen);
  }
}

}  // namespace
}  // namespace morvanth
