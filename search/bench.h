#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "position/position.h"

namespace morvanth {

// The search's signature: a fixed set of positions, each searched from fresh tables to a fixed
// depth with the built-in search parameters and a fixed hash-key table. The total node count
// changes with any change of behaviour, so it is recorded in the repository and compared in CI.
constexpr int DefaultBenchDepth = 6;

struct TBenchLine {
  int Number = 0;  // 1-based position number
  int64_t Nodes = 0;
  int64_t Ms = 0;
  TMove Best;
  int Score = 0;
};

struct TBenchTotal {
  int64_t Nodes = 0;
  int64_t Ms = 0;
};

// Searches every bench position to `depth`, reporting each as it finishes, with its own evaluation
// and searcher holding the built-in parameters. The game in progress, the hash-key table, the
// random generator and the user's evaluation and search settings are put back afterwards; the
// transposition table and the history are left as the last position's search left them.
TBenchTotal RunBench(int depth, const std::function<void(const TBenchLine&)>& onLine);

int BenchPositionCount();
// The FEN of a bench position, 0-based.
const char* BenchFen(int index);

// "bench 3: 12345 nodes, 12 ms, 1028750 nps, best e2e4 score 35"
std::string BenchLineText(const TBenchLine& line);
// "bench: <nodes> nodes, <ms> ms, <nps> nps"
std::string BenchTotalText(const TBenchTotal& total);

}  // namespace morvanth
