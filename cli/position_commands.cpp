// Console commands that set up and inspect the position: position, setboard, d, list, perft, divide.
#include <chrono>
#include <ostream>
#include <sstream>

#include "cli/console.h"
#include "game/commands.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/perft.h"
#include "position/position.h"

namespace morvanth {

namespace {

// The generated move named by a coordinate text with an optional promotion letter (q by default),
// if it is legal; the empty move otherwise.
TMove LegalMoveWithPromotion(const std::string& text) {
  TMove none;
  if (text.size() < 4 || text.size() > 5) return none;
  int promo = Queen;
  if (text.size() == 5) {
    switch (text[4]) {
      case 'q': promo = Queen; break;
      case 'r': promo = Rook; break;
      case 'b': promo = Bishop; break;
      case 'n': promo = Knight; break;
      default: return none;
    }
  }
  GenerateMoves();
  // A copy is walked, so the loop does not depend on what the global MoveList holds once
  // IsLegalMove has been called.
  TMoveList moves = MoveList;
  for (int i = 1; i <= moves.Count; ++i) {
    const TMove& m = moves.Moves[i];
    // Only the four square characters are compared here; a fifth one has already been turned into
    // `promo`. For "e7e8n" the comparison is with "e7e8".
    if (MoveToText(m) != text.substr(0, 4)) continue;
    // A move that carries another promotion piece is passed over and the search goes on: with
    // "e7e8n", an entry whose Promo is Queen does not match.
    if (m.Promo != 0 && m.Promo != promo) continue;
    // A promotion letter on a move without a promotion piece, as in "e2e4q", refuses the whole
    // text instead of being ignored.
    if (m.Promo == 0 && text.size() == 5) return none;
    return IsLegalMove(m) ? m : none;
  }
  return none;
}

// Plays a list of move texts from the current position; stops at the first bad one.
bool PlayMoves(std::istringstream& in, std::ostream& out) {
  // Moves played before a bad one stay played; nothing is taken back when the list stops.
  for (std::string text; in >> text;) {
    // The last ply this loop can reach is MaxPly - 1: from MaxPly - 2 one more move is played,
    // then the next text is refused.
    if (Ply >= MaxPly - 1) {
      PrintError(out, "the game is too long to add " + text);
      return false;
    }
    TMove move = LegalMoveWithPromotion(text);
    if (move.IsEmpty()) {
      PrintError(out, "illegal or unknown move '" + text + "'");
      return false;
    }
    MakeMove(move);
    // The key belongs to the position after the move, so it is stored once MakeMove has advanced
    // Ply.
    HashHistory[Ply] = HashKey();
    // The redo limit moves along with the game, so plies left from an earlier, longer game do not
    // count as moves to redo.
    RedoLimit = Ply;
  }
  return true;
}

void SetFen(const std::string& fen, std::ostream& out) {
  std::string error = SetPositionFromFen(fen);
  // A refused FEN leaves the redo limit alone; only a newly set position starts with nothing to
  // redo.
  if (!error.empty()) PrintError(out, "bad FEN: " + error);
  else RedoLimit = 0;
}

void PositionCommand(const std::string& args, std::ostream& out) {
  std::istringstream in(args);
  std::string kind;
  in >> kind;
  if (kind == "startpos") {
    SetStartPosition();
    RedoLimit = 0;
  } else if (kind == "fen") {
    std::string fen, field;
    while (in >> field && field != "moves") fen += (fen.empty() ? "" : " ") + field;
    std::string error = SetPositionFromFen(fen);
    if (!error.empty()) return PrintError(out, "bad FEN: " + error);
    RedoLimit = 0;
    // `field` is "moves" only if that word ended the loop above. When the input ran out instead,
    // it still holds the last FEN field, or nothing, and no moves are played.
    if (field == "moves") PlayMoves(in, out);
    return;
  } else {
    return PrintError(out, "usage: position startpos|fen <FEN> [moves ...]");
  }
  // Only "startpos" gets this far. The start position is already set, so it stays even if the next
  // word is refused.
  std::string word;
  if (in >> word) {
    if (word != "moves") return PrintError(out, "expected 'moves', not '" + word + "'");
    PlayMoves(in, out);
  }
}

void PrintBoard(std::ostream& out) {
  static constexpr char letters[] = ".pnbrqk";
  out << "  +-----------------+\n";
  for (int rank = 7; rank >= 0; --rank) {
    out << rank + 1 << " |";
    for (int file = 0; file < 8; ++file) {
      const TPieceEntry& p = Position.PieceOn(SquareOf(file, rank));
      char c = letters[p.PieceType];
      // ASCII capitals lie 32 below the small letters: 'p' (112) becomes 'P' (80) for White.
      out << ' ' << (p.Colour == White ? static_cast<char>(c - 32) : c);
    }
    out << " |\n";
  }
  out << "  +-----------------+\n    a b c d e f g h\n";
  out << "Fen: " << PositionToFen() << '\n';
  out << "Text: " << PositionToText() << '\n';
  out << "Key: " << HashKey() << '\n';
  out << "PawnKey: " << PawnHashKey() << '\n';
}

// A perft depth from 1 to 12 that the game stacks have room for above the current ply.
bool ReadDepth(const std::string& args, int& depth, std::ostream& out) {
  std::istringstream in(args);
  // Only the leading number is read, so "3 x" is taken as 3. The range is tested only after a
  // successful read.
  if (!(in >> depth) || depth < 1 || depth > 12) {
    PrintError(out, "expected a depth from 1 to 12");
    return false;
  }
  if (const int room = PerftDepthRoom(); depth > room) {
    PrintError(out, "depth " + std::to_string(depth) + " runs past the end of the game stacks: room for " +
                        std::to_string(room) + (room == 1 ? " ply" : " plies") + " left");
    return false;
  }
  return true;
}

void PrintPerftLine(std::ostream& out, int depth, uint64_t nodes, std::chrono::steady_clock::time_point start) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // A run shorter than one millisecond shows 0 nps, which avoids dividing by zero. 197281 nodes in
  // 20 ms give 9864050.
  uint64_t nps = ms > 0 ? nodes * 1000 / static_cast<uint64_t>(ms) : 0;
  out << "perft " << depth << ": " << nodes << " nodes, " << ms << " ms, " << nps << " nps\n";
}

void PerftCommand(const std::string& args, std::ostream& out) {
  int depth;
  if (!ReadDepth(args, depth, out)) return;
  // The clock starts after the depth check, so a refused depth is neither timed nor counted.
  auto start = std::chrono::steady_clock::now();
  uint64_t nodes = Perft(depth);
  PrintPerftLine(out, depth, nodes, start);
}

void DivideCommand(const std::string& args, std::ostream& out) {
  int depth;
  if (!ReadDepth(args, depth, out)) return;
  auto start = std::chrono::steady_clock::now();
  uint64_t total = 0;
  // The root moves' counts add up to the total of the closing line. Its time also covers printing
  // the moves, so the speed can come out lower than perft's.
  for (const auto& [move, nodes] : Divide(depth)) {
    out << move << ": " << nodes << '\n';
    total += nodes;
  }
  PrintPerftLine(out, depth, total, start);
}

// "setboard" hands its whole argument to SetFen as the FEN, so unlike "position" it does not split
// off a "moves" list.
const bool registered = RegisterConsoleCommands({
    {"position", "position startpos|fen <FEN> [moves m1 m2 ...]", PositionCommand},
    {"setboard", "setboard <FEN>", SetFen},
    {"d", "d                 show the board, FEN, position text and keys",
     [](const std::string&, std::ostream& out) { PrintBoard(out); }},
    {"list", "list              the generated moves in generation order",
     [](const std::string&, std::ostream& out) { ListMoves(out); }, true},
    {"perft", "perft N           count the legal move tree to depth N", PerftCommand},
    {"divide", "divide N          perft per root move", DivideCommand},
});

}  // namespace

}  // namespace morvanth
