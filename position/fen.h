#pragma once

#include <string>

namespace morvanth {

// Sets Position from a standard FEN. On failure returns a one-line reason and leaves Position
// unchanged; on success returns the empty text. Sets Ply 0 and slot 0 of PositionStack.
[[nodiscard]] std::string SetPositionFromFen(const std::string& fen);
// The FEN of Position (the two counters from HalfmoveClock and Ply).
std::string PositionToFen();

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

}  // namespace morvanth
