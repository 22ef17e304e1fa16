// A position as the board editor sets it up: 64 squares, the side to move, four castling boxes
// and an en-passant square from its list, written as the editor writes its FEN and started as a
// game. A refused position leaves the game in play as it was; an accepted one starts a game at
// ply 0 whose position is consistent, whose FEN is the editor's FEN, and whose moves can be made
// and taken back.
//
// Input: one byte per square from a8 to h1 (the byte modulo 13: empty or one of PNBRQKpnbrqk),
// then a byte of flags (bit 0 Black to move, bits 1..4 the rights K, Q, k, q), then a byte
// choosing the en-passant square (modulo 17: none, a6..h6, a3..h3). Missing bytes are 0.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "position/consistency.h"
#include "position/fen.h"
#include "position/position.h"

using namespace morvanth;

namespace {

constexpr char PieceLetters[] = " PNBRQKpnbrqk";
constexpr char CastlingLetters[] = "KQkq";
constexpr size_t FlagsByte = 64;
constexpr size_t EnPassantByte = 65;

uint8_t ByteAt(const uint8_t* data, size_t size, size_t i) { return i < size ? data[i] : 0; }

std::string Placement(const uint8_t* data, size_t size) {
  std::string placement;
  for (int rank = 0; rank < 8; ++rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const char piece = PieceLetters[ByteAt(data, size, rank * 8 + file) % 13];
      if (piece == ' ') {
        ++empty;
        continue;
      }
      if (empty > 0) placement += std::to_string(empty);
      empty = 0;
      placement += piece;
    }
    if (empty > 0) placement += std::to_string(empty);
    if (rank < 7) placement += '/';
  }
  return placement;
}

std::string EditorFen(const uint8_t* data, size_t size) {
  const uint8_t flags = ByteAt(data, size, FlagsByte);
  std::string castling;
  for (int i = 0; i < 4; ++i)
    if (flags & (2 << i)) castling += CastlingLetters[i];
  const int choice = ByteAt(data, size, EnPassantByte) % 17;
  std::string enPassant = "-";
  if (choice > 0) enPassant = std::string(1, FileLetters[(choice - 1) % 8]) + (choice <= 8 ? '6' : '3');
  return Placement(data, size) + ((flags & 1) ? " b " : " w ") + (castling.empty() ? "-" : castling) + ' ' + enPassant +
         " 0 1";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  const std::string fen = EditorFen(data, size);
  const std::string before = GamePgn();
  if (!SetUpGame(fen).empty()) {
    fuzz::Check(GamePgn() == before);
    return 0;
  }
  fuzz::Check(PositionInconsistency() == nullptr);
  fuzz::Check(Ply == 0 && RedoLimit == 0);
  fuzz::Check(PositionToFen() == fen);
  fuzz::PlayEveryMove();
  fuzz::Check(PositionToFen() == fen);
  return 0;
}
