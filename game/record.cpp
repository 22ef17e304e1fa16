/*
 * Writes the game on the move stack as text for the game pane, either as numbered algebraic moves
 * or as coordinate moves. An algebraic text depends on the position before its move, so
 * FullRecordText goes through ReplayGame, which rewinds the shared Position and plays the moves
 * again. CoordRecordText makes no replay and reads MoveHistory directly. RefreshRecordPane picks
 * between the two by the current notation.
 */
#include "game/record.h"

#include <ctime>
#include <vector>

#include "game/gameflow.h"
#include "platform/panes.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"

namespace morvanth {

namespace {

std::string TodaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y.%m.%d", &local);
  return text;
}

constexpr char PieceLetters[] = ".PNBRQK";

// "x" for a capture, with the pawn's file in front; empty for a move to an empty square.
std::string CapturePart(const TMove& move, const TPieceEntry& mover) {
  // An en passant capture lands on an empty square, so the board alone would not show it.
  if (Position.Board[move.To] == 0 && move.Kind != MoveEnPassant) return "";
  if (mover.PieceType == Pawn && mover.Colour == Position.SideToMove)
    return std::string(1, FileLetters[FileOf(move.From)]) + "x";
  return "x";
}

// The file or rank of the last other same-type piece that can also reach the target.
std::string Disambiguation(const TMove& move, const TPieceEntry& mover) {
  std::string part;
  if (mover.PieceType == Pawn) return part;
  // This refills the shared MoveList, so move must not refer to an entry of it.
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count; ++i) {
    const TMove& other = MoveList.Moves[i];
    if (other.To != move.To || other.From == move.From) continue;
    if (Position.PieceOn(other.From).PieceType != mover.PieceType) continue;
    // With rooks on a1 and a5, a1 to a3 shares its file with the other rook and gets the rank,
    // "R1a3"; on different files the file letter is used.
    part = FileOf(other.From) != FileOf(move.From) ? std::string(1, FileLetters[FileOf(move.From)])
                                                   : std::to_string(RankOf(move.From) + 1);
  }
  return part;
}

}  // namespace

std::string GameDate = TodaysDate();

void StampGameDate() { GameDate = TodaysDate(); }

std::string PieceLetter(int sq) {
  int type = Position.PieceOn(sq).PieceType;
  if (type == NoPiece || type == Pawn) return "";
  return std::string(1, PieceLetters[type]);
}

std::string MoveToAlgebraic(const TMove& move) {
  if (move.Kind == MoveCastle) return FileOf(move.To) == FileOf(G1) ? "0-0" : "0-0-0";
  const TPieceEntry mover = Position.PieceOn(move.From);
  return PieceLetter(move.From) + Disambiguation(move, mover) + CapturePart(move, mover) + SquareNames[move.To];
}

void ReplayGame(const std::function<void(int ply, const TMove& move)>& visit) {
  const int n = Ply;
  // Tests inside visit may overwrite the stack entries of later plies; replay from a copy.
  const std::vector<TMove> moves(MoveHistory + 1, MoveHistory + n + 1);
  // Ply is set to 1 so that one TakeBack reaches the start whatever the game's length.
  Ply = 1;
  TakeBack();
  for (int i = 1; i <= n; ++i) {
    visit(i, moves[i - 1]);
    MakeMove(moves[i - 1]);
  }
}

std::string FullRecordText() {
  std::string text;
  ReplayGame([&text](int i, const TMove& move) {
    // Odd plies open a new number: ply 3 gives 3 / 2 + 1 = 2.
    if (i % 2 == 1) text += std::to_string(i / 2 + 1) + ".";
    text += MoveToAlgebraic(move) + " ";
  });
  return text;
}

std::string CoordRecordText() {
  std::string text;
  for (int i = 1; i <= Ply; ++i) {
    text += " " + MoveToText(MoveHistory[i]);
    if (i % 2 == 0) text += "\r\n";
  }
  return text;
}

void RefreshRecordPane() { SetGameMemo(Notation == NotationPgn ? FullRecordText() : CoordRecordText()); }

}  // namespace morvanth
