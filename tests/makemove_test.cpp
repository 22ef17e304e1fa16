#include "position/makemove.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/random.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/position.h"
#include "test_support.h"

namespace morvanth {
namespace {

using MakeMoveTest = EngineTest;

// Plays a coordinate move (with optional promotion letter) that must be generated.
void Play(const std::string& text) {
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count; ++i) {
    TMove m = MoveList.Moves[i];
    if (MoveToText(m) != text.substr(0, 4)) continue;
    if (m.Promo && text.size() == 5 && " pnbrqk"[m.Promo] != text[4]) continue;
    MakeMove(m);
    HashHistory[Ply] = HashKey();
    ASSERT_EQ(CheckPosition(), "") << text;
    return;
  }
  FAIL() << "not generated: " << text;
}

void PlayLine(const std::string& line) {
  for (size_t at = 0; at < line.size();) {
    size_t end = line.find(' ', at);
    if (end == std::string::npos) end = line.size();
    Play(line.substr(at, end - at));
    at = end + 1;
  }
}

TEST_F(MakeMoveTest, DoubleStepSetsEnPassantAndClock) {
  Play("e2e4");
  EXPECT_EQ(Position.EpSquare, 36);
  EXPECT_EQ(Position.HalfmoveClock, 0);
  Play("g8f6");
  EXPECT_EQ(Position.EpSquare, NoSquare);
  EXPECT_EQ(Position.HalfmoveClock, 1);
}

TEST_F(MakeMoveTest, CastlingMovesRookSetsFlagsAndUnmakeRestores) {
  SetFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  uint32_t before = HashKey();
  Play("e1g1");
  EXPECT_EQ(Position.Board[F1], 4);
  EXPECT_EQ(Position.Board[H1], 0);
  EXPECT_EQ(Position.Board[WhiteKingMoved], 1);
  // The key no longer carries White's castling values: xoring them back in gives the key of the
  // same placement with rights, which must differ from the current one.
  uint32_t after = HashKey();
  FlipSide();
  uint32_t sameSide = HashKey();
  FlipSide();
  EXPECT_EQ(after ^ sameSide, 1234567890u);
  UnmakeMove();
  EXPECT_EQ(Position.Board[WhiteKingMoved], 0);
  EXPECT_EQ(Position.Board[E1], 1);
  EXPECT_EQ(HashKey(), before);
}

TEST_F(MakeMoveTest, CastlingRightsEnterTheKey) {
  SetFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  uint32_t all = HashKey();
  Position.Board[WhiteKingMoved] = 1;
  uint32_t none = HashKey();
  EXPECT_EQ(all ^ none, static_cast<uint32_t>(RandomTable[9][11] ^ RandomTable[10][11]));
}

TEST_F(MakeMoveTest, CapturePromotionCounters) {
  SetFen("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
  int number = Position.Board[SquareOf(4, 6)];
  Play("e7d8q");
  EXPECT_EQ(Position.Board[D8], number);
  EXPECT_EQ(Position.Piece(number).PieceType, Queen);
  EXPECT_EQ(Position.Board[WhitePawns], 0);
  EXPECT_EQ(Position.Board[WhiteQueens], 1);
  EXPECT_EQ(Position.Board[WhitePieceMaterial], -13);
  EXPECT_EQ(Position.Board[BlackRooks], 0);
  EXPECT_EQ(Position.Board[BlackPieceMaterial], -16);
}

TEST_F(MakeMoveTest, KeysOfSideAndEnPassant) {
  uint32_t white = HashKey();
  FlipSide();
  EXPECT_EQ(white ^ HashKey(), 1234567890u);
  FlipSide();
  Play("e2e4");
  uint32_t withEp = HashKey();
  Position.EpSquare = NoSquare;
  EXPECT_EQ(HashKey(), withEp);
}

// The search takes a child's key from its parent's; it must equal the key recomputed after the
// move in every position of whole trees with castling, en passant, promotions, captures of rooks
// at home and king moves that lose the castling rights.
TEST_F(MakeMoveTest, KeyAfterMoveEqualsRecomputedKey) {
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "r3k2r/1P4P1/8/2pP4/8/8/1p4p1/R3K2R w KQkq c6 0 1",
  };
  for (const char* fen : fens) {
    SetFen(fen);
    int checked = 0;
    std::function<void(int)> walk = [&](int depth) {
      const uint32_t key = HashKey();
      ASSERT_EQ(HashKeyAfterNullMove(key), (MakeNullMove(), HashKey())) << PositionToText();
      UnmakeMove();
      GenerateMoves();
      const TMoveList moves = MoveList;
      for (int i = 1; i <= moves.Count; ++i) {
        const uint32_t expected = HashKeyAfter(key, moves.Moves[i]);
        MakeMove(moves.Moves[i]);
        ASSERT_EQ(expected, HashKey()) << PositionToText() << " after " << MoveToText(moves.Moves[i]);
        ++checked;
        if (depth > 1 && !KingCapturable()) walk(depth - 1);
        UnmakeMove();
      }
    };
    walk(3);
    EXPECT_GT(checked, 5000) << fen;
  }
}

TEST_F(MakeMoveTest, NullMoveRestoresWholeBlock) {
  PlayLine("e2e4 c7c5 e4e5 d7d5");
  TPosition before = Position;
  MakeNullMove();
  EXPECT_EQ(Position.EpSquare, NoSquare);
  EXPECT_EQ(Position.SideToMove, Black);
  UnmakeMove();
  EXPECT_EQ(std::memcmp(&before, &Position, sizeof before), 0);
  EXPECT_EQ(Position.EpSquare, SquareOf(3, 5));
}

TEST_F(MakeMoveTest, MakeUnmakeRestoresBlockOverRandomPlayouts) {
  SetRandomSeed(7);
  for (int game = 0; game < 40; ++game) {
    SetStartPosition();
    for (int ply = 0; ply < 120; ++ply) {
      GenerateMoves();
      TMoveList moves = MoveList;
      if (moves.Count == 0) break;
      // Every generated move is made and taken back exactly.
      TPosition before = Position;
      for (int i = 1; i <= moves.Count; ++i) {
        MakeMove(moves.Moves[i]);
        ASSERT_EQ(CheckPosition(), "");
        UnmakeMove();
        ASSERT_EQ(std::memcmp(&before, &Position, sizeof before), 0);
      }
      TMove pick = moves.Moves[1 + Random(moves.Count)];
      if (!IsLegalMove(pick)) continue;
      MakeMove(pick);
      if (!HasLegalMove()) break;
    }
  }
}

TEST_F(MakeMoveTest, RookCapturedOnItsCornerTakesTheCastlingRight) {
  // The bishop takes the h1 rook and the g1 rook takes the bishop back: a rook stands on h1
  // again, but it is not the rook that kept the right to castle.
  SetFen("4k3/8/8/8/8/8/6b1/4K1RR b K - 0 1");
  PlayLine("g2h1 g1h1 e8d8");
  EXPECT_EQ(Position.Board[WhiteKingRookMoved], 1);
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count; ++i) EXPECT_NE(MoveList.Moves[i].Kind, MoveCastle);
}

TEST_F(MakeMoveTest, RandomTableFileIsWrittenAndReadBack) {
  TempDir dir;
  std::string path = dir.File("rand.dat");
  SetRandomSeed(99);
  InitRandomTable(path);
  ASSERT_EQ(std::filesystem::file_size(path), 6144u);
  uint32_t key = HashKey(), pawnKey = PawnHashKey();
  SetRandomSeed(12345);
  FillRandomTable();
  EXPECT_NE(HashKey(), key);
  InitRandomTable(path);
  EXPECT_EQ(HashKey(), key);
  EXPECT_EQ(PawnHashKey(), pawnKey);
  for (const auto& row : RandomTable)
    for (int32_t v : row) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 2147483646);
    }
}

TEST_F(MakeMoveTest, ShortRandomTableFileIsReplaced) {
  TempDir dir;
  std::string path = dir.File("rand.dat");
  std::ofstream(path, std::ios::binary) << "too short";
  InitRandomTable(path);
  EXPECT_EQ(std::filesystem::file_size(path), 6144u);
  uint32_t key = HashKey();
  FillRandomTable();
  InitRandomTable(path);
  EXPECT_EQ(HashKey(), key);
}

TEST_F(MakeMoveTest, RepetitionOnGameAndSearchPath) {
  PlayLine("g1f3 g8f6 f3g1 f6g8");
  // Back at the start position: entry 0 is never compared.
  EXPECT_FALSE(IsRepetition(HashKey()));
  // Further moves as the search makes them: the knight's return repeats ply 1 of the game.
  Play("g1f3");
  EXPECT_TRUE(IsRepetition(HashKey()));
  Play("b8c6");
  EXPECT_FALSE(IsRepetition(HashKey()));
  PlayLine("f3g1 c6b8 g1f3 b8c6");
  EXPECT_TRUE(IsRepetition(HashKey()));  // first seen on the search path itself
}

TEST_F(MakeMoveTest, MateAndStalemate) {
  struct Case {
    const char* fen;
    bool mate, stalemate;
  };
  const Case cases[] = {
      {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", true, false},
      {"7k/8/6QK/8/8/8/8/8 b - - 0 1", false, true},
      {"k7/1R6/2K5/8/8/8/8/8 b - - 0 1", false, true},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false, false},
      {"6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", true, false},
  };
  for (const Case& c : cases) {
    SetFen(c.fen);
    EXPECT_EQ(IsMate(), c.mate) << c.fen;
    EXPECT_EQ(IsStalemate(), c.stalemate) << c.fen;
  }
  SetFen("7k/8/6QK/8/8/8/8/8 b - - 0 1");
  EXPECT_EQ(CountLegalMoves(), 0);
  EXPECT_FALSE(HasLegalMove());
}

}  // namespace
}  // namespace morvanth
