/*
 * Converts between FEN text and the global Position. SetPositionFromFen saves the globals, lets
 * BuildPosition write straight into them and puts them back if it reports a fault; the helpers
 * that return a text use the empty one for success. The order inside BuildPosition matters: pieces
 * are placed before castling and en passant are checked against them, and the side to move is set
 * before en passant. PositionToFen goes the other way and also needs Ply and PositionStack[0] to
 * work out the move number.
 */
#include "position/fen.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "position/fen_reasons.h"
#include "position/movegen.h"
#include "position/position.h"

namespace morvanth {

namespace {

struct PlacedPiece {
  int colour, type, square;
};

int TypeOfLetter(char c) {
  // Setting bit 0x20 folds upper case onto lower case: 'N' (0x4E) becomes 'n' (0x6E). The caller
  // takes the colour from the unfolded letter.
  switch (c | 0x20) {
    case 'p': return Pawn;
    case 'n': return Knight;
    case 'b': return Bishop;
    case 'r': return Rook;
    case 'q': return Queen;
    case 'k': return King;
    default: return NoPiece;
  }
}

// File and rank count from 0, so a1 gives 0 and is dark, while f1 gives 5 and is light.
bool IsLightSquare(int sq) { return (FileOf(sq) + RankOf(sq)) % 2 == 1; }

std::string ParsePlacement(const std::string& field, std::vector<PlacedPiece>& pieces) {
  // FEN starts at a8 and ends at h1. Both indexes count from 0, hence the rank + 1 in the
  // messages.
  int rank = 7, file = 0;
  for (char c : field) {
    if (c == '/') {
      if (file != 8) return FenReason(TFenFault::RankShort, std::to_string(rank + 1));
      if (--rank < 0) return FenReason(TFenFault::TooManyRanks);
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      // File 8 means a full rank, so a digit may reach it but not pass it. "4p4" runs 4, 5, 9 and
      // is refused.
      if (file > 8) return FenReason(TFenFault::RankLong, std::to_string(rank + 1));
    } else if (int type = TypeOfLetter(c)) {
      if (file > 7) return FenReason(TFenFault::RankLong, std::to_string(rank + 1));
      pieces.push_back({(c >= 'a') ? Black : White, type, SquareOf(file, rank)});
      ++file;
    } else {
      return FenReason(TFenFault::UnknownCharacter, std::string(1, c));
    }
  }
  // A slash checks the rank before it; the last rank has no slash after it and is checked here.
  if (rank != 0 || file != 8) return FenReason(TFenFault::NotEightRanks);
  return "";
}

// Gives the pieces of one colour their numbers: the start numbering where a piece of that kind
// is there to take it, the free pawn numbers for the rest (promoted pieces).
std::string NumberPieces(int colour, const std::vector<PlacedPiece>& all) {
  std::vector<PlacedPiece> pieces;
  for (const PlacedPiece& p : all)
    if (p.colour == colour) pieces.push_back(p);
  // Each side has the numbers 1 to 16, which also bounds the used array.
  if (pieces.size() > 16)
    return FenReason(colour == White ? TFenFault::WhiteTooManyPieces : TFenFault::BlackTooManyPieces);
  const int sign = colour == White ? 1 : -1;
  bool used[17] = {};
  std::vector<const PlacedPiece*> extras;
  auto take = [&](int number, const PlacedPiece& p) {
    used[number] = true;
    PutPiece(p.type, p.square, sign * number);
  };
  // Pieces sorted a-side first: by file, then rank.
  std::vector<const PlacedPiece*> order;
  // order and extras point into pieces, which must not grow from here on.
  for (const PlacedPiece& p : pieces) order.push_back(&p);
  // Numbers are given out in this order, so with both rooks at home the a-file rook gets 3 and the
  // h-file rook 4, and the knights likewise 7 and 8.
  std::stable_sort(order.begin(), order.end(), [](const PlacedPiece* a, const PlacedPiece* b) {
    return FileOf(a->square) != FileOf(b->square) ? FileOf(a->square) < FileOf(b->square) : a->square < b->square;
  });
  for (const PlacedPiece* p : order) {
    int number = 0;
    switch (p->type) {
      case King: number = 1; break;
      case Queen: number = 2; break;
      case Rook: number = !used[3] ? 3 : 4; break;
      // White's dark-squared bishop is 5, Black's dark-squared bishop -5 (f8), as at the start.
      case Bishop: number = IsLightSquare(p->square) ? 6 : 5; break;
      case Knight: number = !used[7] ? 7 : 8; break;
      // A pawn's number follows its file, 9 on the a-file to 16 on the h-file. With pawns on e2
      // and e4, e2 sorts first and takes 13, and e4 becomes an extra.
      case Pawn: number = 9 + FileOf(p->square); break;
      default: break;
    }
    if (used[number]) extras.push_back(p);
    else take(number, *p);
  }
  // Extras wait until every piece has tried for its own number; otherwise a second queen could
  // take the number of a pawn on a later file.
  for (const PlacedPiece* p : extras) {
    int number = 9;
    while (number <= 16 && used[number]) ++number;
    // Unused numbers from 2 to 8 are not offered to extras, so a ninth pawn fails here even when
    // the side has fewer than 16 pieces.
    if (number > 16)
      return FenReason(colour == White ? TFenFault::WhiteTooManyPromoted : TFenFault::BlackTooManyPromoted);
    take(number, *p);
  }
  return "";
}

// Rebuilds the counters from the piece entries. They lie in Board itself, so this must follow
// ClearPosition and the numbering of both colours.
void CountAllPieces() {
  int8_t* b = Position.Board;
  for (int colour = Black; colour <= White; ++colour) {
    const int sign = colour == White ? 1 : -1;
    int counts[7] = {};
    for (int n = 1; n <= 16; ++n) {
      const TPieceEntry& e = Position.Piece(sign * n);
      if (e.Square != NoSquare) ++counts[e.PieceType];
    }
    const bool w = colour == White;
    b[w ? WhitePawns : BlackPawns] = counts[Pawn];
    b[w ? WhiteKnights : BlackKnights] = counts[Knight];
    b[w ? WhiteBishops : BlackBishops] = counts[Bishop];
    b[w ? WhiteRooks : BlackRooks] = counts[Rook];
    b[w ? WhiteQueens : BlackQueens] = counts[Queen];
    b[MaterialCell(colour)] = static_cast<int8_t>(MaterialUnits(counts) - MaterialCellBias);
  }
}

std::string ApplyCastling(const std::string& field) {
  int8_t* b = Position.Board;
  // The cells mean "has moved", so every right starts out denied and each letter clears its king's
  // and its rook's cell. "K" alone leaves WhiteQueenRookMoved at 1, and queenside castling stays
  // denied.
  for (int cell : {WhiteKingMoved, BlackKingMoved, WhiteKingRookMoved, WhiteQueenRookMoved, BlackKingRookMoved,
                   BlackQueenRookMoved})
    b[cell] = 1;
  if (field == "-") return "";
  struct Right {
    char letter;
    int colour, kingSquare, rookSquare, kingFlag, rookFlag;
  };
  static constexpr Right rights[] = {
      {'K', White, E1, H1, WhiteKingMoved, WhiteKingRookMoved},
      {'Q', White, E1, A1, WhiteKingMoved, WhiteQueenRookMoved},
      {'k', Black, E8, H8, BlackKingMoved, BlackKingRookMoved},
      {'q', Black, E8, A8, BlackKingMoved, BlackQueenRookMoved},
  };
  for (char c : field) {
    const Right* r = nullptr;
    for (const Right& candidate : rights)
      if (candidate.letter == c) r = &candidate;
    if (!r) return FenReason(TFenFault::UnknownCastlingLetter, std::string(1, c));
    if (!IsPiece(r->colour, King, r->kingSquare) || !IsPiece(r->colour, Rook, r->rookSquare))
      return FenReason(TFenFault::CastlingWithoutPieces, std::string(1, c));
    b[r->kingFlag] = 0;
    b[r->rookFlag] = 0;
  }
  return "";
}

std::string ApplyEnPassant(const std::string& field) {
  Position.EpSquare = NoSquare;
  if (field == "-") return "";
  if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] < '1' || field[1] > '8')
    return FenReason(TFenFault::MalformedEnPassant, field);
  int ep = SquareOf(field[0] - 'a', field[1] - '1');
  // The pawn that made the double step stands just beyond the square it passed over.
  bool white = Position.SideToMove == White;
  // One rank is 16 squares. With White to move and e6 given, the black pawn must stand on e5, and
  // both e6 and its start square e7 must be empty.
  int pawnSquare = white ? ep - 16 : ep + 16, startSquare = white ? ep + 16 : ep - 16;
  // The rank test has to come first: for a square such as a1, ep - 16 would be negative, and the
  // later tests would look outside the board.
  bool possible = RankOf(ep) == (white ? 5 : 2) && IsPiece(white ? Black : White, Pawn, pawnSquare) && IsEmpty(ep) &&
                  IsEmpty(startSquare);
  if (!possible) return FenReason(TFenFault::EnPassantWithoutDoubleStep, field);
  Position.EpSquare = static_cast<uint8_t>(ep);
  return "";
}

bool ParseCounter(const std::string& text, int low, int high, int& value) {
  // Six digits at most keep atoi within the range of int.
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::atoi(text.c_str());
  return value >= low && value <= high;
}

std::string BuildPosition(const std::string& fen) {
  std::istringstream in(fen);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  if (fields.size() < 4 || fields.size() > 6) return FenReason(TFenFault::FieldCount, std::to_string(fields.size()));

  std::vector<PlacedPiece> pieces;
  if (std::string e = ParsePlacement(fields[0], pieces); !e.empty()) return e;
  // Exactly one king a side ensures that number 1 goes to a king, as PositionInconsistency
  // demands, and that no king ends up among the extras.
  for (int colour : {White, Black}) {
    int kings = 0;
    for (const PlacedPiece& p : pieces) kings += p.colour == colour && p.type == King;
    if (kings != 1) return FenReason(colour == White ? TFenFault::WhiteKingCount : TFenFault::BlackKingCount);
  }
  for (const PlacedPiece& p : pieces)
    if (p.type == Pawn && (RankOf(p.square) == 0 || RankOf(p.square) == 7))
      return FenReason(TFenFault::PawnOnBackRank, SquareNames[p.square]);

  // From here on the globals are overwritten, so a later failure relies on SetPositionFromFen to
  // restore them.
  InitPieceColours();
  ClearPosition();
  if (std::string e = NumberPieces(White, pieces); !e.empty()) return e;
  if (std::string e = NumberPieces(Black, pieces); !e.empty()) return e;
  CountAllPieces();

  if (fields[1] == "w") Position.SideToMove = White;
  else if (fields[1] == "b") Position.SideToMove = Black;
  else return FenReason(TFenFault::SideToMove, fields[1]);

  if (std::string e = ApplyCastling(fields[2]); !e.empty()) return e;
  if (std::string e = ApplyEnPassant(fields[3]); !e.empty()) return e;

  int halfmove = 0, fullmove = 1;
  // The limit 127 is the largest value the int8_t clock can hold. An absent counter keeps its
  // default, 0 or 1.
  if (fields.size() > 4 && !ParseCounter(fields[4], 0, 127, halfmove)) return FenReason(TFenFault::HalfmoveClock);
  if (fields.size() > 5 && !ParseCounter(fields[5], 1, 9999, fullmove)) return FenReason(TFenFault::MoveNumber);
  Position.HalfmoveClock = static_cast<int8_t>(halfmove);

  // InCheck answers for the side to move, so the side is flipped to ask about the player who has
  // just moved, whose king may not be left in check. It is flipped back before the result is acted
  // on.
  FlipSide();
  bool otherInCheck = InCheck();
  FlipSide();
  if (otherInCheck) return FenReason(TFenFault::OtherSideInCheck);

  StartMoveNumber = fullmove;
  return "";
}

}  // namespace

std::string SetPositionFromFen(const std::string& fen) {
  const TPosition saved = Position;
  const int savedPly = Ply, savedMoveNumber = StartMoveNumber;
  std::string error = BuildPosition(fen);
  if (!error.empty()) {
    Position = saved;
    Ply = savedPly;
    StartMoveNumber = savedMoveNumber;
    return error;
  }
  // The new position becomes the root of the game. The stack is written only on success, so a
  // refused FEN leaves it as it was.
  Ply = 0;
  PositionStack[0] = Position;
  return "";
}

std::string PositionToFen() {
  // The blank fills the index of NoPiece, so that a piece type picks its own letter.
  static constexpr char letters[] = " pnbrqk";
  std::string s;
  for (int rank = 7; rank >= 0; --rank) {
    int run = 0;
    for (int file = 0; file < 8; ++file) {
      const TPieceEntry& p = Position.PieceOn(SquareOf(file, rank));
      if (p.PieceType == NoPiece) {
        ++run;
        continue;
      }
      // A run of empty squares is written only when a piece or the end of the rank closes it.
      if (run) s += static_cast<char>('0' + run);
      run = 0;
      char c = letters[p.PieceType];
      s += p.Colour == White ? static_cast<char>(c - 32) : c;
    }
    if (run) s += static_cast<char>('0' + run);
    if (rank) s += '/';
  }
  s += Position.SideToMove == White ? " w " : " b ";
  const int8_t* b = Position.Board;
  std::string castling;
  auto right = [&](char letter, int kingSquare, int rookSquare, int colour, int kingFlag, int rookFlag) {
    // Asking for the king and rook as well as the cells means a letter is written only where
    // ApplyCastling would accept it.
    if (b[kingFlag] == 0 && b[rookFlag] == 0 && IsPiece(colour, King, kingSquare) && IsPiece(colour, Rook, rookSquare))
      castling += letter;
  };
  right('K', E1, H1, White, WhiteKingMoved, WhiteKingRookMoved);
  right('Q', E1, A1, White, WhiteKingMoved, WhiteQueenRookMoved);
  right('k', E8, H8, Black, BlackKingMoved, BlackKingRookMoved);
  right('q', E8, A8, Black, BlackKingMoved, BlackQueenRookMoved);
  s += castling.empty() ? "-" : castling;
  s += ' ';
  s += Position.EpSquare == NoSquare ? "-" : SquareNames[Position.EpSquare];
  // The move number rises after Black's move. From a start at move 10, one ply gives 10 + (1 + 1)
  // / 2 = 11 if Black began, but 10 + 1 / 2 = 10 if White did.
  int blackStarted = PositionStack[0].SideToMove == Black ? 1 : 0;
  s += ' ' + std::to_string(Position.HalfmoveClock) + ' ' + std::to_string(StartMoveNumber + (Ply + blackStarted) / 2);
  return s;
}

}  // namespace morvanth
