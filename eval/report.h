#pragma once

#include <string>

namespace morvanth {

// The evaluation report: three plain texts with lines separated by "\r\n". The caller assigns the
// side weights first (the program plays the side to move) and builds the summary before the
// piece texts.

// Runs Evaluate with the cache bypassed and describes the result and its running totals.
std::string EvalSummaryText();
// "WHITE:" / "BLACK:" and one line per piece of that colour with its term and parts. They leave
// the evaluation's running totals as they found them.
std::string WhitePiecesText();
std::string BlackPiecesText();

}  // namespace morvanth
