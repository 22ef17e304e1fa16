// Evaluations per second over a fixed set of positions: with both caches bypassed, with only the
// score cache bypassed (as the evaluation report calls it), and with both caches on (as the search
// calls it, every position met again).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "eval/eval.h"
#include "game/engine.h"
#include "platform/random.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/position.h"

using namespace morvanth;

namespace {

// BenchPositions puts these positions first and adds the random ones behind them.
const char* const FixedFens[] = {
    StartFen,
    "r1bq1rk1/pp2bppp/2n1pn2/3p2B1/2PP4/2N2N2/PP2BPPP/R2QK2R w KQ - 0 8",
    "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P1P1/2NP4/PPPBQP1P/2KR1N1R w - - 0 8",
    "rnbqk2r/ppppppbp/5np1/8/8/5NP1/PPPPPPBP/RNBQK2R w KQkq - 0 4",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/8/4k3/8/4P3/8/r7/4K2R b - - 0 1",
    "8/5k2/3b4/8/2P5/3B4/5K2/8 w - - 0 1",
    "7k/8/7p/P7/8/8/8/K7 w - - 0 1",
};

// The fixed positions plus positions of seeded random play, as FEN texts.
std::vector<std::string> BenchPositions() {
  std::vector<std::string> fens(std::begin(FixedFens), std::end(FixedFens));
  // The fixed seed repeats the same 40 games on each run, so two builds can be compared by speed
  // and by score checksum over one set of positions.
  SetRandomSeed(12345);
  for (int game = 0; game < 40; ++game) {
    SetStartPosition();
    // Game lengths run from 10 to 99 plies, which mixes openings with thinned-out late positions.
    const int plies = 10 + Random(90);
    for (int i = 0; i < plies; ++i) {
      GenerateMoves();
      const TMoveList moves = MoveList;
      std::vector<TMove> legal;
      for (int m = 1; m <= moves.Count; ++m)
        if (IsLegalMove(moves.Moves[m])) legal.push_back(moves.Moves[m]);
      // A game that ends early still adds its last position, so a mate or stalemate can be in the
      // set.
      if (legal.empty()) break;
      MakeMove(legal[Random(static_cast<int32_t>(legal.size()))]);
    }
    fens.push_back(PositionToFen());
  }
  return fens;
}

enum class CacheUse { None, PawnCacheOnly, Both };

// The sum goes out through checksum, which main prints. That gives the scores a visible use, so
// the evaluation calls cannot be dropped as dead code.
double EvalsPerSecond(const std::vector<TPosition>& positions, CacheUse use, int rounds, int64_t& checksum) {
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    for (const TPosition& p : positions) {
      // Evaluate takes no position argument and works on the global Position. The copy is inside
      // the timed loop in all three modes.
      Position = p;
      if (use == CacheUse::None) {
        const uint32_t key = PawnHashKey();
        // A number never equals its own complement (0x0000000F becomes 0xFFFFFFF0), so the slot
        // this pawn key maps to cannot match it. The key calculation and this write count towards
        // the time of this mode alone.
        Eval->PawnCache[HashIndex(key)].Key = ~key;
      }
      checksum += Eval->Evaluate(use == CacheUse::Both);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return static_cast<double>(rounds) * static_cast<double>(positions.size()) / seconds;
}

}  // namespace

int main() {
  InitPieceColours();
  FillRandomTable();
  CreateSingletons();
  std::vector<TPosition> positions;
  for (const std::string& fen : BenchPositions()) {
    // A refused FEN is left out; the printed count shows how many remain, 48 if none is refused (8
    // fixed, 40 played).
    if (!SetPositionFromFen(fen).empty()) continue;
    positions.push_back(Position);
  }
  const int rounds = 20000;
  int64_t checksum = 0;
  std::printf("%zu positions, %d rounds each\n", positions.size(), rounds);
  std::printf("both caches bypassed: %.0f evals/s\n", EvalsPerSecond(positions, CacheUse::None, rounds, checksum));
  std::printf("pawn cache only:      %.0f evals/s\n",
              EvalsPerSecond(positions, CacheUse::PawnCacheOnly, rounds, checksum));
  std::printf("both caches on:       %.0f evals/s\n", EvalsPerSecond(positions, CacheUse::Both, rounds, checksum));
  std::printf("score checksum %lld\n", static_cast<long long>(checksum));
  FreeSingletons();
  return 0;
}
