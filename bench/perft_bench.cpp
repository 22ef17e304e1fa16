// Perft at full depth over the standard test positions: prints nodes, time and nodes per second
// per position and in total, and fails when a count differs from the known one.
#include <chrono>
#include <cstdio>

#include "game/engine.h"
#include "platform/random.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/perft.h"
#include "position/position.h"

namespace {

// The node count belongs to exactly this depth, so changing a row's depth means replacing its
// count too; otherwise the run is reported as WRONG.
struct PerftRun {
  const char* name;
  const char* fen;
  int depth;
  uint64_t nodes;
};

constexpr PerftRun Runs[] = {
    {"start", morvanth::StartFen, 6, 119060324},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5, 193690690},
    {"endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
    {"talkchess", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 5, 89941194},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P3/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 5, 131966677},
};

}  // namespace

int main() {
  using namespace morvanth;
  // The seed comes before FillRandomTable, so whatever that call draws is the same from run to
  // run.
  SetRandomSeed(1);
  FillRandomTable();
  InitPieceColours();
  CreateSingletons();
  uint64_t totalNodes = 0;
  double totalSeconds = 0;
  bool allRight = true;
  for (const PerftRun& run : Runs) {
    // A refused position fails the benchmark but not the loop: the remaining rows still run, and
    // this one adds neither nodes nor time to the totals.
    if (std::string error = SetPositionFromFen(run.fen); !error.empty()) {
      std::printf("%s: %s\n", run.fen, error.c_str());
      allRight = false;
      continue;
    }
    // The clock starts after the position is set up, so reading the FEN is not part of the
    // measured speed.
    auto start = std::chrono::steady_clock::now();
    uint64_t nodes = Perft(run.depth);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bool right = nodes == run.nodes;
    allRight = allRight && right;
    totalNodes += nodes;
    totalSeconds += seconds;
    // Dividing by a double makes this a floating-point rate: 119060324 nodes in 2 s print as 59.5
    // Mnps.
    std::printf("%-11s depth %d: %11llu nodes %7.2f s %6.1f Mnps %s\n", run.name, run.depth,
                static_cast<unsigned long long>(nodes), seconds, nodes / seconds / 1e6, right ? "ok" : "WRONG");
  }
  std::printf("total: %llu nodes %.2f s %.1f Mnps\n", static_cast<unsigned long long>(totalNodes), totalSeconds,
              totalNodes / totalSeconds / 1e6);
  FreeSingletons();
  return allRight ? 0 : 1;
}
