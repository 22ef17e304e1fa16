/*
 * Searches a fixed list of positions to one depth and gives nodes, time, best move and score for
 * each, plus totals. RunBench first builds a TSavedState, which keeps the game, tables and
 * settings it lists, and then points the Eval and Searcher globals at objects of its own. Each
 * position is loaded, the search state is reset, the search is timed and the result goes to the
 * callback, in that order. The saved state's destructor writes the kept values back when RunBench
 * is left, by return or by exception. The text functions only format results.
 */
#include "search/bench.h"

#include <cassert>
#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "eval/eval.h"
#include "eval/weights.h"
#include "platform/random.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/history.h"
#include "position/movetext.h"
#include "search/search.h"
#include "search/search_outcome.h"
#include "search/stat.h"
#include "search/time_record.h"
#include "search/transtable.h"

namespace morvanth {

namespace {

// Openings, middle games, endings and tactics.
const char* const BenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R b KQkq - 2 5",
    "rnbqk2r/ppp1bppp/4pn2/3p4/2PP4/2N2N2/PP2PPPP/R1BQKB1R w KQkq - 4 5",
    "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2r3k1/pp3ppp/2n1b3/q2p4/3P4/P1PB1N2/5PPP/R2Q2K1 w - - 0 20",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPBN1PP1/R1BQR1K1 w - - 1 13",
    "r2q1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/R2Q1RK1 w - - 0 10",
    "3r1rk1/p4ppp/1qp1b3/2b1P3/8/1P3N2/PBQ2PPP/R4RK1 b - - 0 18",
    "r1bqk2r/pp1nbppp/2p1pn2/3p4/2PP4/2NBPN2/PP3PPP/R1BQK2R w KQkq - 4 7",
    "2kr3r/ppp2ppp/2n1b3/2bqp3/8/2NP1N2/PPP1BPPP/R1BQ1RK1 w - - 2 10",
    "r1bq1rk1/ppp2ppp/2n2n2/3pp3/1bPP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 7",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/8/4k3/8/2p5/8/2K5/8 w - - 0 1",
    "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1",
    "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/1p1k4/1P6/2K5/8/8/8 w - - 0 1",
    "6k1/6p1/6Pp/ppp5/3pn2P/1P3K2/1PP2P2/3N4 b - - 0 1",
    "3b4/2k5/1p6/1P1K4/8/8/8/3B4 w - - 0 1",
    "8/5pk1/6p1/8/4Q3/6P1/5PK1/3q4 w - - 0 40",
    "4r1k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1",
    "r1b1k2r/ppppnppp/2n2q2/2b5/3NP3/2P1B3/PP3PPP/RN1QKB1R w KQkq - 0 7",
    "2rq1rk1/pp1bppbp/3p1np1/8/2BNP3/2N1BP2/PPPQ2PP/1K1R3R b - - 0 12",
    "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 8",
    "1k1r4/pp1b1R2/3q2pp/4p3/2B5/4Q3/PPP2B2/2K5 b - - 0 1",
    "6k1/pp4pp/2p5/3p4/3P4/2P2Q2/PP3qPP/5RK1 w - - 0 1",
    "5rk1/1ppb3p/p1pb4/6q1/3P1p1r/2P1R2P/PP1BQ1P1/5RKN w - - 0 1",
};

constexpr uint32_t BenchRandomSeed = 20261215;

// What the bench borrows and puts back: the game in progress, the hash-key table, the random
// generator, the time control, the evaluation with its per-colour weights, the searcher with the
// user's search settings, and the previous search's move, score and resignation count.
struct TSavedState {
  // Only the two pointers are kept, not the objects behind them, because RunBench works on its own
  // evaluation and searcher.
  TEval* eval = Eval;
  TSearch* searcher = Searcher;
  TColourWeights weights = TColourWeights::Current();
  TPosition position = Position;
  int ply = Ply;
  int redoLimit = RedoLimit;
  TSearchOutcome outcome = TSearchOutcome::Current();
  uint32_t randSeed = RandSeed;
  // The stacks are kept on the heap because they are large: 801 positions of 230 bytes come to
  // 184230 bytes.
  std::unique_ptr<TPosition[]> positionStack{new TPosition[MaxPly + 1]};
  std::unique_ptr<TMove[]> moveHistory{new TMove[MaxPly]};
  std::unique_ptr<uint32_t[]> hashHistory{new uint32_t[MaxPly + 1]};
  // Both memcpy calls take their length from this array, so its dimensions must stay equal to
  // those of RandomTable.
  int32_t randomTable[128][12];

  // The stacks are copied whole, not just up to Ply, so that the slots above the current ply,
  // which hold the redo line, are kept too.
  TSavedState() {
    std::copy(PositionStack, PositionStack + MaxPly + 1, positionStack.get());
    std::copy(MoveHistory, MoveHistory + MaxPly, moveHistory.get());
    std::copy(HashHistory, HashHistory + MaxPly + 1, hashHistory.get());
    std::memcpy(randomTable, RandomTable, sizeof randomTable);
  }
  ~TSavedState() {
    std::copy(positionStack.get(), positionStack.get() + MaxPly + 1, PositionStack);
    std::copy(moveHistory.get(), moveHistory.get() + MaxPly, MoveHistory);
    std::copy(hashHistory.get(), hashHistory.get() + MaxPly + 1, HashHistory);
    std::memcpy(RandomTable, randomTable, sizeof randomTable);
    Position = position;
    Ply = ply;
    RedoLimit = redoLimit;
    RandSeed = randSeed;
    weights.Apply();
    Eval = eval;
    Searcher = searcher;
    outcome.Restore();  // after the searcher: it holds the resignation setting
  }
};

// Fresh tables, caches and built-in parameters with neutral per-colour weights, so that a
// position's result depends on nothing before it.
void FreshSearchState(int depth) {
  // One bench evaluation serves all the positions, so entries cached for the previous one would
  // otherwise remain and could alter the node count.
  std::memset(Eval->EvalCache, 0, sizeof Eval->EvalCache);
  std::memset(Eval->PawnCache, 0, sizeof Eval->PawnCache);
  TColourWeights{100, 100, 100, 100, 100, 100}.Apply();
  ClearTransTable();
  History->Clear();
  *Searcher = TSearch();
  // Without this reset, a search that set no move would report the best move of the position
  // before it.
  RootBestMove = TMove();
  RedoLimit = 0;
  SetFixedDepth(depth);
}

// The steady clock is not moved by changes to the system time. The cast drops fractions, so a
// search of 0.9 ms counts as 0.
int64_t MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Multiplying first keeps precision: 500 nodes in 3 ms give 500000 / 3 = 166666, where dividing
// first would give 166000. A time of 0 ms yields 0 instead of a division by zero.
int64_t Nps(int64_t nodes, int64_t ms) { return ms > 0 ? nodes * 1000 / ms : 0; }

}  // namespace

int BenchPositionCount() { return static_cast<int>(std::size(BenchPositions)); }

// The index is not checked; it must lie from 0 to BenchPositionCount() - 1.
const char* BenchFen(int index) { return BenchPositions[index]; }

TBenchTotal RunBench(int depth, const std::function<void(const TBenchLine&)>& onLine) {
  // This must come before the globals below are replaced, since its initialisers read their
  // current values.
  TSavedState saved;
  // The bench's own evaluation and searcher with the built-in parameters, whatever the settings
  // changed; the user's stay as they are.
  std::unique_ptr<TEval> benchEval(new TEval);
  Eval = benchEval.get();
  std::unique_ptr<TSearch> benchSearcher(new TSearch);
  Searcher = benchSearcher.get();
  // Seeding comes directly before the fill so that the key table does not depend on how far the
  // generator had run.
  SetRandomSeed(BenchRandomSeed);
  FillRandomTable();
  TBenchTotal total;
  for (int i = 0; i < BenchPositionCount(); ++i) {
    // The positions are fixed, and a test checks that each is accepted.
    [[maybe_unused]] const std::string refused = SetPositionFromFen(BenchFen(i));
    // An empty string means the position was accepted. With NDEBUG the assert disappears, which is
    // why the variable is marked maybe_unused.
    assert(refused.empty());
    FreshSearchState(depth);
    // The clock starts after the tables have been cleared, so Ms covers the search alone.
    auto start = std::chrono::steady_clock::now();
    TBenchLine line;
    line.Number = i + 1;
    line.Score = Searcher->Think(depth);
    line.Ms = MsSince(start);
    line.Nodes = Stat->Nodes;
    line.Best = RootBestMove;
    total.Nodes += line.Nodes;
    total.Ms += line.Ms;
    // The callback runs outside the timed span but while the bench's globals are still in place,
    // so it sees the bench position and not the user's game. It must not be empty, as calling an
    // empty std::function throws.
    onLine(line);
  }
  return total;
}

std::string BenchLineText(const TBenchLine& line) {
  return "bench " + std::to_string(line.Number) + ": " + std::to_string(line.Nodes) + " nodes, " +
         std::to_string(line.Ms) + " ms, " + std::to_string(Nps(line.Nodes, line.Ms)) + " nps, best " +
         MoveToText(line.Best) + " score " + std::to_string(line.Score);
}

// The speed comes from the sums, not from averaging the lines: 1000 nodes in 1 ms and 1000 in 4 ms
// give 2000 * 1000 / 5 = 400000, while the mean of the two rates would be 625000.
std::string BenchTotalText(const TBenchTotal& total) {
  return "bench: " + std::to_string(total.Nodes) + " nodes, " + std::to_string(total.Ms) + " ms, " +
         std::to_string(Nps(total.Nodes, total.Ms)) + " nps";
}

}  // namespace morvanth
