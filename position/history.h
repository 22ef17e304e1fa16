#pragma once

#include <cstdint>

namespace morvanth {

// Counts how often a (from, to) pair caused a beta cutoff; the generators read it as the ordering
// key of non-captures. The search fills it, but it sits here with its readers so that the move
// generator needs nothing from the layers above. Lives for the whole run; cleared on "new", never
// between searches.
class THistory {
 public:
  THistory() { Clear(); }
  void Clear();
  // Adds depth * depth to the entry when depth > 0.
  void Update(int depth, int from, int to);
  int32_t Get(int from, int to) const { return Table[from][to]; }

 private:
  int32_t Table[128][128];
};

// The program's one history table, created at start-up (see the engine singletons).
extern THistory* History;

}  // namespace morvanth
