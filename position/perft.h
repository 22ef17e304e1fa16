#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvanth {

// The deepest perft the game stacks leave room for above the current ply (0 at their end).
int PerftDepthRoom();

// Counts the leaf nodes of the legal move tree to `depth`, using the program's own legality test.
// The depth must not pass PerftDepthRoom(). The moves are made in the stack slots above the
// current ply; the redo line kept there is put back afterwards.
uint64_t Perft(int depth);
// Perft of each legal root move, in generation order, named by their protocol texts (a promotion
// with its piece letter).
std::vector<std::pair<std::string, uint64_t>> Divide(int depth);

}  // namespace morvanth
