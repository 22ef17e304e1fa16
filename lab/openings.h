#pragma once

#include <string>
#include <vector>

namespace morvanth {

// A match opening: a starting position (empty for the initial one) and moves from it as protocol
// text, which the engines are given before their own moves.
struct TOpening {
  std::string Fen;
  std::vector<std::string> Moves;
};

// The openings of a PGN file (each game's FEN tag and main line) or of an EPD file (a position
// per line: its first four fields, the counters when they follow). Returns the empty text or
// why the file gives no opening; a PGN game with a move that cannot be played is refused by
// its number, so that a match never starts from a different position than the file intends.
std::string ReadOpenings(const std::string& fileName, std::vector<TOpening>& openings);

// The same for the text of a file; `epd` chooses the format.
std::string ReadOpeningsText(const std::string& text, bool epd, std::vector<TOpening>& openings);

}  // namespace morvanth
