#pragma once

#include <string>

namespace morvanth {

// The analysis pane's principal-variation lines ("5. e2e4 e7e5 g1f3 35", written by the search at
// its root) for readers of standard notation: the moves in short algebraic notation from the
// current position, which must be the search's root, and the score from White's side in pawns,
// a mate as "#N" ("#-N" when Black mates): "5. e4 e5 Nf3 +0.35". The search's marks ("[hash]",
// "[rep]") stay. A text that is no such line, or whose first move is not legal here, is returned
// as it is.
std::string AnalysisLineInSan(const std::string& line);

}  // namespace morvanth
