/*
 * Writes single moves in SAN and the whole game as PGN text. GamePgn replays the record from slot
 * 0, passes each move through MoveToSan, wraps the resulting tokens into lines, then puts the tags
 * in front. The helpers read the global Position, so each must run while it holds the right moment
 * of the game: the move's body before the move is made, its check sign after.
 */
#include "game/pgn.h"

#include <vector>

#include "game/game_result.h"
#include "game/game_tags.h"
#include "game/gameend.h"
#include "game/gameflow.h"
#include "game/record.h"
#include "game/review.h"
#include "game/san_move.h"
#include "position/fen.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/stack_guard.h"

namespace morvanth {

namespace {

// Indexed by piece type, so the order must match the type constants.
constexpr char SanLetters[] = "?PNBRQK";
constexpr size_t LineLimit = 79;

// The least of file, rank or both that tells the mover apart from same-type pieces that can
// also reach the target.
std::string SanDisambiguation(const TMove& move, int type) {
  bool rival = false, sameFile = false, sameRank = false;
  for (const TMove& other : LegalMoves()) {
    if (other.To != move.To || other.From == move.From || Position.PieceOn(other.From).PieceType != type) continue;
    rival = true;
    sameFile |= FileOf(other.From) == FileOf(move.From);
    sameRank |= RankOf(other.From) == RankOf(move.From);
  }
  std::string part;
  if (!rival) return part;
  // With rooks on a1 and a5 both able to reach a3, the file is shared and the rank is not, so the
  // a1 rook gives "1" and the move reads "R1a3". Knights on b1 and f3 going to d2 share neither,
  // and the file alone is given.
  if (!sameFile || sameRank) part += FileLetters[FileOf(move.From)];
  if (sameFile) part += std::to_string(RankOf(move.From) + 1);
  return part;
}

std::string SanBody(const TMove& move) {
  if (move.Kind == MoveCastle) return FileOf(move.To) == FileOf(G1) ? "O-O" : "O-O-O";
  const int type = Position.PieceOn(move.From).PieceType;
  // In an en passant capture the target square is empty, so the board test alone would miss it.
  const bool capture = Position.Board[move.To] != 0 || move.Kind == MoveEnPassant;
  std::string san;
  if (type == Pawn) {
    if (capture) san += FileLetters[FileOf(move.From)];
  } else {
    san += SanLetters[type] + SanDisambiguation(move, type);
  }
  if (capture) san += 'x';
  san += SquareNames[move.To];
  if (move.Kind == MovePromotion || move.Kind == MoveCapturePromotion) san += std::string("=") + SanLetters[move.Promo];
  return san;
}

std::string CheckSign() {
  if (!InCheck()) return "";
  return IsMate() ? "#" : "+";
}

std::string ResultText() {
  std::vector<TGameEnd> ends = GameEndsHolding();
  if (ends.empty()) return DeclaredResultText().empty() ? "*" : DeclaredResultText();
  // Several endings can hold at once, so the whole list is searched for mate before a draw is
  // given. The side to move is the one mated.
  for (TGameEnd end : ends)
    if (end == TGameEnd::Checkmate) return Position.SideToMove == White ? "0-1" : "1-0";
  return "1/2-1/2";
}

// The FEN of slot 0 of the game stacks.
std::string StartPositionFen() {
  // PositionToFen works on the globals, so they are set to slot 0 for the call and put back.
  const TPosition current = Position;
  const int ply = Ply;
  Position = PositionStack[0];
  Ply = 0;
  std::string fen = PositionToFen();
  Position = current;
  Ply = ply;
  return fen;
}

// Appends a token to the movetext, breaking the line before it would pass the limit.
void AppendToken(std::string& text, size_t& lineLength, const std::string& token) {
  // At length 75 a token of 3 fits exactly (75 + 1 + 3 = 79), one of 4 starts a new line. A token
  // longer than the limit is not split.
  if (lineLength > 0 && lineLength + 1 + token.size() > LineLimit) {
    text += '\n';
    lineLength = 0;
  } else if (lineLength > 0) {
    text += ' ';
    ++lineLength;
  }
  text += token;
  lineLength += token.size();
}

}  // namespace

std::string PgnTag(const std::string& name, const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return "[" + name + " \"" + escaped + "\"]\n";
}

std::string MoveToSan(const TMove& move) {
  // Making the move writes above Ply, where the moves that can still be redone are kept.
  TSlotAboveGuard keepRedoSlots(2);
  std::string san = SanBody(move);
  MakeMove(move);
  san += CheckSign();
  UnmakeMove();
  return san;
}

std::string GamePgn() {
  TSlotAboveGuard keepRedoSlots(2);
  const std::string startFen = StartPositionFen();
  const bool blackStarts = PositionStack[0].SideToMove == Black;
  std::string moves;
  size_t lineLength = 0;
  ReplayGame([&](int i, const TMove& move) {
    // The index i counts from 1. If Black starts at move 5, i = 1 gives 5 + 1/2 = 5 and i = 2
    // gives 5 + 2/2 = 6.
    const int number = StartMoveNumber + (i - 1 + (blackStarts ? 1 : 0)) / 2;
    if (Position.SideToMove == White) AppendToken(moves, lineLength, std::to_string(number) + ".");
    else if (i == 1) AppendToken(moves, lineLength, std::to_string(number) + "...");
    AppendToken(moves, lineLength, MoveToSan(move));
    for (const std::string& token : ReviewPgnTokens(i, number)) AppendToken(moves, lineLength, token);
  });
  const std::string result = ResultText();
  // Without a declared result "*" is compared with an empty text, and no comment is written; nor
  // is one when mate gives a different result.
  if (result == DeclaredResultText()) AppendToken(moves, lineLength, "{" + DeclaredCommentText() + "}");
  AppendToken(moves, lineLength, result);

  std::string text = PgnTag("Event", GameTags.Event) + PgnTag("Site", GameTags.Site) + PgnTag("Date", GameDate) +
                     PgnTag("Round", GameTags.Round) + PgnTag("White", WhitePlayerName()) +
                     PgnTag("Black", BlackPlayerName()) + PgnTag("Result", result);
  if (startFen != StartFen) text += PgnTag("SetUp", "1") + PgnTag("FEN", startFen);
  return text + "\n" + moves + "\n";
}

}  // namespace morvanth
