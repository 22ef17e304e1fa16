/*
 * Turns the search's counters into text for its information lines and report. Quotients truncate,
 * and a divisor that comes out as zero gives empty text.
 */
#include "search/stat.h"

#include "search/time_record.h"

namespace morvanth {

TStat* Stat = nullptr;

// Assigning a fresh object reapplies the member initializers, so a counter added with one is reset
// too.
void TStat::Init() { *this = TStat(); }

std::string TStat::KNodesText() const { return std::to_string(Nodes / 1000); }

std::string TStat::NpsText(int64_t startMs, int64_t endMs) const {
  int64_t seconds = SecondsBetween(startMs, endMs);
  // Also keeps the division below from dividing by zero: 999 ms truncates to 0 seconds.
  if (seconds == 0) return "";
  return std::to_string(Nodes / seconds) + " Nps";
}

std::string TStat::PercentText(int64_t part, int64_t whole, const std::string& suffix) {
  if (whole == 0) return "";
  // Multiplying first keeps the fraction: 1 of 3 gives 33%, while dividing first would give 0%.
  return std::to_string(part * 100 / whole) + "%" + suffix;
}

std::string TStat::ReportText() const {
  auto n = [](int64_t v) { return std::to_string(v); };
  return n(Nodes) + " nodes " + n(QNodes) + " quiesc nodes " + ", " + PercentText(QNodes, Nodes, " of quiesc nodes") +
         "\r\n" + n(HashHits) + " hash hits, " + n(HashCutoffs) + " hash cutoffs" + ", " +
         PercentText(HashCutoffs, HashHits, " of hash cutoffs") + "\r\n" + n(NullMoves) + " null moves, " +
         n(NullCutoffs) + " null move cutoffs" + ", " + PercentText(NullCutoffs, NullMoves, " of null move cutoffs") +
         "\r\n" + n(CheckExtensions) + " check extensions" + "\r\n" + n(IIDSearches) + " IID " + n(PVNodes) +
         " PV nodes" + "\r\n" + "futility cutoffs: " + n(FutilityCutoffs) + " Delta cutoffs: " + n(DeltaCutoffs) +
         "\r\n" + "razoring: " + n(Razorings) + ", LMR: " + n(LMRReductions);
}

}  // namespace morvanth
