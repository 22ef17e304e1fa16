/*
 * Finds the legal move a chess move text describes by reading the text into a pattern and
 * comparing that pattern with each legal move. ReadPattern fills the TSanPattern from the text
 * alone, and Matches then tests it against the moves that LegalMoves returns. A single match sets
 * the caller's move, while none or several give a fault. The board is the global Position, which
 * must already hold the position the text belongs to.
 */
#include "game/san_move.h"

#include <cctype>

#include "position/makemove.h"
#include "position/movegen.h"

namespace morvanth {

namespace {

constexpr std::string_view PieceLetters = "PNBRQK";  // index + 1 is the piece type
constexpr std::string_view Annotations = "+#!?";

// What a move text asks for; -1 where it leaves a part open.
struct TSanPattern {
  int Type = Pawn;
  int FromFile = -1;
  int FromRank = -1;
  int To = NoSquare;
  int Promo = 0;
  int CastleFile = -1;  // the king's target file of a castling text
};

// Case matters: 'B' gives Bishop, while 'b' gives NoPiece and so can still be read as a file, as
// in "bxc3".
int PieceTypeOf(char letter) {
  const size_t at = PieceLetters.find(letter);
  return at == std::string_view::npos ? NoPiece : static_cast<int>(at) + 1;
}

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

bool ReadCastling(std::string_view text, TSanPattern& pattern) {
  if (text == "O-O" || text == "0-0") pattern.CastleFile = FileOf(G1);
  else if (text == "O-O-O" || text == "0-0-0") pattern.CastleFile = FileOf(C1);
  return pattern.CastleFile >= 0;
}

// The promotion at the end of the text ("=Q", "=q", or the letter right after the rank: "Q",
// "q"), taken off the text. False for "=" with no promotion piece after it.
bool ReadPromotion(std::string_view& text, TSanPattern& pattern) {
  if (text.size() < 3) return true;
  const bool afterEquals = text[text.size() - 2] == '=';
  if (!afterEquals && !IsRank(text[text.size() - 2])) return true;
  const int type = PieceTypeOf(static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
  if (type == Knight || type == Bishop || type == Rook || type == Queen) {
    pattern.Promo = type;
    text.remove_suffix(afterEquals ? 2 : 1);
    return true;
  }
  // Without "=" the text stays whole, and ReadPattern rejects it because it does not end in a
  // rank.
  return !afterEquals;
}

bool ReadPattern(std::string_view text, TSanPattern& pattern) {
  if (ReadCastling(text, pattern)) return true;
  if (!ReadPromotion(text, pattern)) return false;
  if (!text.empty() && PieceTypeOf(text.front()) != NoPiece) {
    pattern.Type = PieceTypeOf(text.front());
    text.remove_prefix(1);
  }
  // The target is read from the end, so what remains in front can only narrow the origin: "Nbd2"
  // gives Knight, then d2, then "b" as FromFile 1.
  if (text.size() < 2 || !IsFile(text[text.size() - 2]) || !IsRank(text.back())) return false;
  pattern.To = SquareOf(text[text.size() - 2] - 'a', text.back() - '1');
  text.remove_suffix(2);
  if (!text.empty() && IsFile(text.front())) {
    pattern.FromFile = text.front() - 'a';
    text.remove_prefix(1);
  }
  if (!text.empty() && IsRank(text.front())) {
    pattern.FromRank = text.front() - '1';
    text.remove_prefix(1);
  }
  if (!text.empty() && (text.front() == 'x' || text.front() == ':')) text.remove_prefix(1);
  return text.empty();
}

bool Matches(const TMove& m, const TSanPattern& p) {
  if (p.CastleFile >= 0) return m.Kind == MoveCastle && FileOf(m.To) == p.CastleFile;
  if (m.To != p.To || Position.PieceOn(m.From).PieceType != p.Type) return false;
  if (p.FromFile >= 0 && FileOf(m.From) != p.FromFile) return false;
  if (p.FromRank >= 0 && RankOf(m.From) != p.FromRank) return false;
  return m.Promo == p.Promo;
}

}  // namespace

std::vector<TMove> LegalMoves() {
  GenerateMoves();
  // The list is 1-based, hence the + 1 at both ends. It is copied first so that the loop does not
  // depend on MoveList while IsLegalMove runs.
  const std::vector<TMove> moves(MoveList.Moves + 1, MoveList.Moves + MoveList.Count + 1);
  std::vector<TMove> legal;
  for (const TMove& m : moves)
    if (IsLegalMove(m)) legal.push_back(m);
  return legal;
}

TSanFault SanToMove(std::string_view san, TMove& move) {
  while (!san.empty() && Annotations.find(san.back()) != std::string_view::npos) san.remove_suffix(1);
  TSanPattern pattern;
  if (!ReadPattern(san, pattern)) return TSanFault::Unreadable;
  int found = 0;
  TMove match;
  for (const TMove& m : LegalMoves()) {
    if (!Matches(m, pattern)) continue;
    match = m;
    ++found;
  }
  if (found == 0) return TSanFault::Illegal;
  if (found > 1) return TSanFault::Ambiguous;
  move = match;
  return TSanFault::None;
}

}  // namespace morvanth
