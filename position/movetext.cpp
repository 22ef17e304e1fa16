/*
 * Turns moves and positions into text, and coordinate text back into moves. TextToMove and
 * PositionToText don't work out moves themselves but lean on GenerateMoves, which refills the
 * shared MoveList and resets KingCaptured, so a caller still walking that list must copy it first.
 * Squares pass between the helpers as 0x88 numbers, with NoSquare standing for text that names
 * none.
 */
#include "position/movetext.h"

#include "position/movegen.h"

namespace morvanth {

namespace {

// The square whose name is text[at], text[at + 1]; NoSquare when it names none.
int SquareFromText(const std::string& text, size_t at) {
  // Short text is rejected before it is indexed: "e2" read at 2 gives NoSquare, while "e4" read at
  // 0 gives 16 * 3 + 4 = 52.
  if (text.size() < at + 2) return NoSquare;
  char file = text[at], rank = text[at + 1];
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return NoSquare;
  return SquareOf(file - 'a', rank - '1');
}

constexpr char WhiteLetters[7] = {'?', 'P', 'N', 'B', 'R', 'Q', 'K'};
constexpr char BlackLetters[7] = {'?', 'p', 'n', 'b', 'r', 'q', 'k'};

// A flag of 0 grants the right and 1 removes it. Each side writes its own dash: with only the
// White king moved the result is "-kq", with both kings moved "--".
std::string CastlingText() {
  const int8_t* b = Position.Board;
  std::string s;
  if (b[WhiteKingMoved] == 1 || (b[WhiteKingRookMoved] == 1 && b[WhiteQueenRookMoved] == 1)) {
    s += '-';
  } else {
    if (b[WhiteKingRookMoved] == 0) s += 'K';
    if (b[WhiteQueenRookMoved] == 0) s += 'Q';
  }
  // Black's "no rights" test looks at White's a1 flag; the book files were keyed this way.
  if (b[BlackKingMoved] == 1 || (b[BlackKingRookMoved] == 1 && b[WhiteQueenRookMoved] == 1)) {
    s += '-';
  } else {
    if (b[BlackKingRookMoved] == 0) s += 'k';
    if (b[BlackQueenRookMoved] == 0) s += 'q';
  }
  return s;
}

// Pseudo-legal moves count, so an en passant capture that would expose the king still puts the
// square into the text.
bool EnPassantGenerated() {
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count; ++i)
    if (MoveList.Moves[i].Kind == MoveEnPassant) return true;
  return false;
}

}  // namespace

std::string MoveToText(const TMove& move) {
  std::string s = SquareNames[move.From];
  s += SquareNames[move.To];
  return s;
}

std::string ProtocolMoveText(const TMove& move) {
  static constexpr char PromotionLetters[] = " pnbrqk";
  const bool promotion = move.Kind == MovePromotion || move.Kind == MoveCapturePromotion;
  std::string text = MoveToText(move);
  if (promotion && move.Promo >= Knight && move.Promo <= Queen) text += PromotionLetters[move.Promo];
  return text;
}

void TextToMove(const std::string& text, TMove& move) {
  // Text that is unreadable or matches no move leaves this mark, so IsEmpty reports the failure;
  // the other fields keep their old values.
  move.From = NoSquare;
  int from = SquareFromText(text, 0), to = SquareFromText(text, 2);
  if (from == NoSquare || to == NoSquare) return;
  GenerateMoves();
  for (int i = 1; i <= MoveList.Count; ++i) {
    const TMove& m = MoveList.Moves[i];
    if (m.From == from && m.To == to) {
      move = m;
      return;
    }
  }
}

std::string PositionToText() {
  std::string s;
  s.reserve(90);
  for (int rank = 7; rank >= 0; --rank) {
    int run = 0;
    for (int file = 0; file < 8; ++file) {
      int sq = SquareOf(file, rank);
      const TPieceEntry& p = Position.PieceOn(sq);
      if (p.PieceType == NoPiece) {
        ++run;
        continue;
      }
      if (run > 0) s += std::to_string(run);
      run = 0;
      s += p.Colour == White ? WhiteLetters[p.PieceType] : BlackLetters[p.PieceType];
    }
    // Rank 1 drops its closing run: a lone king on e1 is written "4K", not "4K3". Changing this
    // would change the book keys.
    if (rank > 0) {
      if (run > 0) s += std::to_string(run);
      s += '/';
    }
  }
  s += Position.SideToMove == White ? " w " : " b ";
  s += CastlingText();
  // The generator runs whenever EpSquare is not 0, so also for NoSquare; keep that side effect.
  if (Position.EpSquare != 0 && EnPassantGenerated()) {
    s += ' ';
    s += SquareNames[Position.EpSquare];
  } else {
    s += " -";
  }
  return s;
}

}  // namespace morvanth
