#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvanth {

// Counts the leaf nodes of the legal move tree to `depth`, using the program's own legality test.
uint64_t Perft(int depth);
// Perft of each legal root move, in generation order.
std::vector<std::pair<std::string, uint64_t>> Divide(int depth);

}  // namespace morvanth
