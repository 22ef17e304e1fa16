#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "position/position.h"

namespace morvanth {

// The legal moves of the current position in generation order (MoveList is overwritten).
std::vector<TMove> LegalMoves();

// Why a move text names no move of the position.
enum class TSanFault : uint8_t {
  None,
  Unreadable,  // no move text at all
  Illegal,     // a well-formed move that no legal move matches
  Ambiguous,   // several legal moves match
};

// The legal move of the current position that a standard algebraic text names: "Nbd2", "R1e2",
// "exd5", "e8=Q" or "e8Q", "O-O" or "0-0", "O-O-O" or "0-0-0", each with or without a check or
// mate sign and the annotations "!" and "?". A king move of two files names the castling.
// Returns TSanFault::None and sets `move`, or the fault and leaves `move` alone.
TSanFault SanToMove(std::string_view san, TMove& move);

}  // namespace morvanth
