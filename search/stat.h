#pragma once

#include <cstdint>
#include <string>

namespace morvanth {

// The search's counters: reset at the start of every search, read by its information lines and
// by the statistics report afterwards. The counters are 64-bit so that a search of hours cannot
// overflow them into negative counts.
class TStat {
 public:
  int64_t Nodes = 0;  // every entry into the root search, the two main searches and quiescence
  int64_t QNodes = 0;
  int64_t PVNodes = 0;
  int64_t HashHits = 0;
  int64_t HashCutoffs = 0;
  int64_t NullMoves = 0;
  int64_t NullCutoffs = 0;
  int64_t DeltaCutoffs = 0;
  int64_t CheckExtensions = 0;
  int64_t IIDSearches = 0;
  int64_t FutilityCutoffs = 0;
  int64_t Razorings = 0;
  int64_t LMRReductions = 0;

  // All thirteen counters 0.
  void Init();
  // Nodes div 1000.
  std::string KNodesText() const;
  // Nodes per whole second between two clock readings (ms) and " Nps"; empty within a second.
  std::string NpsText(int64_t startMs, int64_t endMs) const;
  // part * 100 div whole, "%" and the suffix; empty when whole is 0.
  static std::string PercentText(int64_t part, int64_t whole, const std::string& suffix);
  // The seven-line statistics report.
  std::string ReportText() const;
};

// The program's one statistics object, created at start-up (see the engine singletons).
extern TStat* Stat;

}  // namespace morvanth
