// Console commands of the evaluation: eval (the evaluation report) and evalraw (the bare score).
#include <ostream>
#include <string>

#include "cli/console.h"
#include "eval/eval.h"
#include "eval/report.h"
#include "game/gameflow.h"

namespace morvanth {

namespace {

// The report's lines end in "\r\n"; the console prints plain line ends.
void PrintReportText(std::ostream& out, const std::string& text) {
  for (char c : text)
    if (c != '\r') out << c;
  if (!text.empty() && text.back() != '\n') out << '\n';
}

// As the window's "Evaluation details": the program takes the side to move (its colour and the
// personality weights), then the report's three texts.
void EvalCommand(const std::string&, std::ostream& out) {
  AssignSideWeights();
  PrintReportText(out, EvalSummaryText());
  PrintReportText(out, WhitePiecesText());
  PrintReportText(out, BlackPiecesText());
}

void EvalRawCommand(const std::string&, std::ostream& out) { out << Eval->Evaluate(false) << '\n'; }

const bool registered = RegisterConsoleCommands({
    {"eval", "eval              the evaluation report, the program playing the side to move", EvalCommand},
    {"evalraw", "evalraw           the static score from the side to move's view (cache bypassed)", EvalRawCommand},
});

}  // namespace

}  // namespace morvanth
