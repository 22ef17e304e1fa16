/*
 * Turns PGN or EPD text into match openings, each a start position with the moves played from it.
 * Both readers test positions by setting them on the engine core's global position, and PGN moves
 * are replayed there through a TRefereeGame, so a call overwrites the position set before. Faults
 * travel up as text, empty for success, and gain context on the way: first the line or game
 * number, then the file name.
 */
#include "lab/openings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/pgn_reader.h"
#include "game/san_move.h"
#include "lab/referee.h"
#include "position/fen.h"
#include "position/movetext.h"

namespace morvanth {

namespace {

bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// An EPD line's position as a FEN: its four fields, then its counters or "0 1".
std::string EpdFen(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; fields.size() < 6 && in >> field;) fields.push_back(field);
  if (fields.size() < 4) return "";
  std::string fen = fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3];
  // Both fields must be plain digits. In a line that goes on "w - - bm e4;" the fifth field is
  // "bm", so the operations are dropped and the FEN ends in "0 1".
  const bool counters = fields.size() == 6 && IsNumber(fields[4]) && IsNumber(fields[5]);
  return fen + (counters ? " " + fields[4] + " " + fields[5] : " 0 1");
}

std::string ReadEpd(const std::string& text, std::vector<TOpening>& openings) {
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    const std::string fen = EpdFen(line);
    // SetPositionFromFen answers with the fault, so a non-empty text rejects the line. Openings of
    // earlier lines stay in the vector; the returned text tells whether to use them.
    if (fen.empty() || !SetPositionFromFen(fen).empty()) return "line " + std::to_string(number) + " is no position";
    openings.push_back({fen, {}});
  }
  return "";
}

// The PGN game's moves as protocol text, played from its start; false at a move that is no legal
// move there.
bool ProtocolMoves(const TPgnGame& game, TOpening& opening) {
  TRefereeGame referee(opening.Fen);
  for (const std::string& san : game.Moves) {
    // SanToMove reads the move against the global position, and Play stores a move without making
    // it there, so each round must replay first.
    if (!referee.Replay()) return false;
    TMove move;
    if (SanToMove(san, move) != TSanFault::None) return false;
    const std::string text = ProtocolMoveText(move);
    if (!referee.Play(text)) return false;
  }
  opening.Moves = referee.Moves();
  return true;
}

std::string ReadPgn(const std::string& text, std::vector<TOpening>& openings) {
  const std::vector<TPgnGame> games = ReadPgnGames(text);
  for (size_t i = 0; i < games.size(); ++i) {
    TOpening opening{games[i].Tag("FEN"), {}};
    if (!opening.Fen.empty() && !SetPositionFromFen(opening.Fen).empty())
      return "game " + std::to_string(i + 1) + " has no valid FEN tag";
    if (!ProtocolMoves(games[i], opening)) return "game " + std::to_string(i + 1) + " has a move that cannot be played";
    openings.push_back(opening);
  }
  return "";
}

}  // namespace

std::string ReadOpeningsText(const std::string& text, bool epd, std::vector<TOpening>& openings) {
  openings.clear();
  const std::string error = epd ? ReadEpd(text, openings) : ReadPgn(text, openings);
  if (!error.empty()) return error;
  return openings.empty() ? "no opening in it" : "";
}

std::string ReadOpenings(const std::string& fileName, std::vector<TOpening>& openings) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return "cannot open the openings file " + fileName;
  std::ostringstream text;
  text << in.rdbuf();
  // The comparison is exact: every other extension, ".EPD" too, is read as PGN.
  const bool epd = std::filesystem::path(fileName).extension() == ".epd";
  const std::string error = ReadOpeningsText(text.str(), epd, openings);
  return error.empty() ? "" : fileName + ": " + error;
}

}  // namespace morvanth
