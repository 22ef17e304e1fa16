/*
 * Feeds FEN texts to the parser and checks the position block they produce, then walks the move
 * tree from set positions and compares the node counts. The tests work on the global Position,
 * which each FEN accepted overwrites and each FEN refused must leave alone; byte comparisons of
 * the whole block check this. Accepted positions are also written back as text, and refusals are
 * checked in English and in Polish. The perft cases set up their boards with the same parser, so a
 * fault there can show up as a wrong count too.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "position/fen.h"
#include "position/fen_reasons.h"
#include "position/makemove.h"
#include "position/perft.h"
#include "position/position.h"
#include "test_support.h"

namespace morvanth {
namespace {

using FenTest = EngineTest;

TEST_F(FenTest, StartFenGivesTheStartPositionBlock) {
  // The fixture has already set up the start position, so this copy is the reference. Comparing
  // raw bytes covers every field of the block, derived ones included, and not only the board.
  TPosition start = Position;
  SetFen(StartFen);
  EXPECT_EQ(std::memcmp(&start, &Position, sizeof start), 0);
  EXPECT_EQ(PositionToFen(), StartFen);
}

TEST_F(FenTest, RoundTrips) {
  // These must be in exactly the form the writer produces, with all six fields, since the text is
  // compared character by character. The last one has three queens and no pawns: two of them hold
  // pawn numbers and must still be written as Q.
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
      "4k3/8/8/8/8/8/8/4K2R w K - 12 40",
      "4k3/8/8/8/8/8/8/QQQ1K3 w - - 0 1",
  };
  for (const char* fen : fens) {
    SetFen(fen);
    EXPECT_EQ(PositionToFen(), fen);
    EXPECT_EQ(CheckPosition(), "") << fen;
    // The bottom entry of the stack has to be a copy of the new position, not of the one before
    // it.
    EXPECT_EQ(std::memcmp(&PositionStack[0], &Position, sizeof Position), 0);
  }
}

TEST_F(FenTest, NumbersFollowTheStartNumbering) {
  // Bishops by square colour, rooks and knights a-side first, pawns by file.
  SetFen("r1b1k1nr/8/8/8/8/8/1P5P/2B1KB1R w K - 0 1");
  // A bishop's number depends on the colour of its square, not on its side of the board: f1 and c8
  // are both light, so they get 6 and -6. Black's numbers are negative.
  EXPECT_EQ(Position.Board[C1], 5);  // dark-squared
  EXPECT_EQ(Position.Board[F1], 6);  // light-squared
  EXPECT_EQ(Position.Board[H1], 3);  // the only rook takes the first rook number
  // A pawn's number is 9 plus its file counted from 0, however many pawns are missing: b2 gives 9
  // + 1 = 10 and h2 gives 9 + 7 = 16.
  EXPECT_EQ(Position.Board[SquareOf(1, 1)], 10);
  EXPECT_EQ(Position.Board[SquareOf(7, 1)], 16);
  EXPECT_EQ(Position.Board[C8], -6);  // Black's light-squared bishop
  // The lone knight takes the first knight number although it stands on the king's side.
  EXPECT_EQ(Position.Board[G8], -7);
  // A second queen is a promoted pawn: it takes a free pawn number and keeps its type.
  SetFen("4k3/8/8/8/8/8/PPPPPPP1/QQ2K3 w - - 0 1");
  // The queen on a1 comes first and takes the queen's own number. The pawns on a2 to g2 use 9 to
  // 15, so 16 is the one left for the queen on b1.
  EXPECT_EQ(Position.Board[A1], 2);
  EXPECT_EQ(Position.Board[B1], 16);
  EXPECT_EQ(Position.Piece(16).PieceType, Queen);
  // Counted by type, not by number: the queen numbered as a pawn is included.
  EXPECT_EQ(Position.Board[WhiteQueens], 2);
  EXPECT_EQ(Position.Board[WhitePieceMaterial], -10);
}

// Each refusal with its reason as the console gives it and as the Polish window shows it.
TEST_F(FenTest, RefusalsLeaveThePositionUnchanged) {
  struct Case {
    const char* fen;
    // Empty for a FEN that is accepted. Such rows stand beside refused ones to mark the limit of a
    // rule: with a Black pawn on e5 and White to move, e6 is accepted and e3 refused.
    const char* reason;
    const char* polish;
  };
  // Some rows break more than one rule, so they also fix which reason is given. Sixteen knights
  // and a king are 17 pieces, but also 14 promoted knights for 8 missing pawns; the piece count is
  // the reason expected.
  const Case cases[] = {
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", "Black must have exactly one king", "Czarne muszą mieć dokładnie jednego króla"},
      {"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", "White must have exactly one king",
       "Białe muszą mieć dokładnie jednego króla"},
      {"4k3/8/8/8/8/8/8/4K2P w - - 0 1", "a pawn stands on h1", "pion stoi na polu h1"},
      {"p3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn stands on a8", "pion stoi na polu a8"},
      {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "castling right K without its king and rook at home",
       "prawo do roszady K bez króla i wieży na ich polach wyjściowych"},
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "", ""},
      {"4k3/8/8/4p3/8/8/8/4K3 w - e6 0 1", "", ""},
      {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "en-passant square e6 cannot follow a double step",
       "pole bicia w przelocie e6 nie może wynikać z ruchu piona o dwa pola"},
      {"4k3/8/8/4p3/8/8/8/4K3 w - e3 0 1", "en-passant square e3 cannot follow a double step",
       "pole bicia w przelocie e3 nie może wynikać z ruchu piona o dwa pola"},
      // A pawn just beyond the square and both squares empty, but on ranks no double step reaches.
      {"4k3/8/8/8/8/4p3/8/4K3 w - e4 0 1", "en-passant square e4 cannot follow a double step",
       "pole bicia w przelocie e4 nie może wynikać z ruchu piona o dwa pola"},
      {"4k3/8/4P3/8/8/8/8/4K3 b - e5 0 1", "en-passant square e5 cannot follow a double step",
       "pole bicia w przelocie e5 nie może wynikać z ruchu piona o dwa pola"},
      {"4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", "", ""},
      {"4k3/8/8/8/8/8/8/4K2R b - - 0 1", "", ""},
      {"4k2R/8/8/8/8/8/8/4K3 w - - 0 1", "the side not to move is in check",
       "strona, która nie ma ruchu, jest szachowana"},
      {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "the side to move must be w or b, not 'x'",
       "strona na ruchu musi być w lub b, a nie 'x'"},
      {"4k3/8/8/8/8/8/8/4K3", "a FEN has 4 to 6 fields, this one has 1", "FEN ma od 4 do 6 pól, ten ma 1"},
      {"4k3/8/8/8/8/8/8/4K4 w - - 0 1", "rank 1 has more than 8 squares", "rząd 1 ma więcej niż 8 pól"},
      {"4k3/8/8/8/8/8/8/4K2NN w - - 0 1", "rank 1 has more than 8 squares", "rząd 1 ma więcej niż 8 pól"},
      {"4k3/7/8/8/8/8/8/4K3 w - - 0 1", "rank 7 does not have 8 squares", "rząd 7 nie ma 8 pól"},
      {"4k3/8/8/8/8/8/8/4K3/8 w - - 0 1", "more than 8 ranks", "więcej niż 8 rzędów"},
      {"4k3/8/8/8/8/8/8 w - - 0 1", "the placement does not describe 8 ranks of 8 squares",
       "układ bierek nie opisuje 8 rzędów po 8 pól"},
      {"4k3/8/8/8/8/8/8/4X3 w - - 0 1", "unknown character 'X' in the placement",
       "nieznany znak 'X' w układzie bierek"},
      {"4k3/8/8/8/8/8/8/4K3 w X - 0 1", "unknown castling letter 'X'", "nieznana litera roszady 'X'"},
      {"4k3/8/8/8/8/8/8/4K3 w - e9 0 1", "malformed en-passant square 'e9'", "błędne pole bicia w przelocie 'e9'"},
      {"4k3/8/8/8/8/8/8/4K3 w - - x 1", "the halfmove clock must be a number from 0 to 127",
       "licznik półruchów musi być liczbą od 0 do 127"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "the move number must be a number from 1 to 9999",
       "numer ruchu musi być liczbą od 1 do 9999"},
      {"4k3/8/8/8/8/NNNNNNNN/NNNNNNNN/K7 w - - 0 1", "White has more than 16 pieces",
       "Białe mają więcej niż 16 bierek"},
      {"k7/nnnnnnnn/nnnnnnnn/8/8/8/8/4K3 w - - 0 1", "Black has more than 16 pieces",
       "Czarne mają więcej niż 16 bierek"},
      {"4k3/8/8/8/8/8/PPPPPPPP/QQQ1K3 w - - 0 1", "White has more promoted pieces than missing pawns",
       "Białe mają więcej figur z promocji niż brakujących pionów"},
      {"qqq1k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1", "Black has more promoted pieces than missing pawns",
       "Czarne mają więcej figur z promocji niż brakujących pionów"},
  };
  for (const Case& c : cases) {
    // Needed in every round, because an accepted FEN in an earlier row has replaced the position.
    SetStartPosition();
    TPosition before = Position;
    std::string reason = SetPositionFromFen(c.fen);
    EXPECT_EQ(reason, c.reason) << c.fen;
    EXPECT_EQ(PolishFenReason(reason), c.polish) << c.fen;
    // An accepted FEN is meant to change the position, so only refusals are compared with the
    // copy.
    if (!reason.empty()) {
      EXPECT_EQ(std::memcmp(&before, &Position, sizeof before), 0) << c.fen;
    }
  }
}

// A text that is no refusal of a FEN (a move fault, say) is not touched.
TEST_F(FenTest, OtherTextsStayAsTheyAre) {
  // Two of these have the fixed words of a real reason but lack the rank or the square, so
  // matching the words alone is not enough to translate a text.
  for (const char* text : {"Move 12... Nf3 is illegal", "rank  does not have 8 squares", "a pawn stands on ", ""})
    EXPECT_EQ(PolishFenReason(text), text);
}

// The nodes are the move sequences of exactly this depth, not the sum over the shallower ones:
// from the start position depth 3 gives 8902 and depth 4 gives 197281.
struct PerftCase {
  const char* fen;
  int depth;
  uint64_t nodes;
};

class PerftTest : public EngineTest, public ::testing::WithParamInterface<PerftCase> {};

TEST_P(PerftTest, MatchesPublishedCounts) {
  // Two of the cases have four fields only; the parser accepts a FEN without its two counters.
  SetFen(GetParam().fen);
  EXPECT_EQ(Perft(GetParam().depth), GetParam().nodes);
  // The walk makes and takes back moves on the shared position, so a ply other than 0 means that a
  // move was not taken back.
  EXPECT_EQ(Ply, 0);
}

// Depths that take seconds; the full depths are in the perft benchmark.
INSTANTIATE_TEST_SUITE_P(
    StandardPositions, PerftTest,
    ::testing::Values(PerftCase{StartFen, 4, 197281},
                      PerftCase{"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
                      PerftCase{"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674624},
                      PerftCase{"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
                      PerftCase{"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
                      // Counted independently with another move generator (chess.js): 47, 1845, 81467.
                      PerftCase{"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P3/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 81467}));

TEST_F(FenTest, DivideSumsToPerft) {
  uint64_t total = 0;
  // No FEN is set here: the rows come from the start position the fixture leaves, one for each
  // first move with the count below it.
  auto rows = Divide(3);
  for (const auto& row : rows) total += row.second;
  // 16 pawn moves and 4 knight moves. Checking the number of rows as well as the sum catches a
  // root move that is split or listed with a count of zero.
  EXPECT_EQ(rows.size(), 20u);
  EXPECT_EQ(total, 8902u);
}

}  // namespace
}  // namespace morvanth
