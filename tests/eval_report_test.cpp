// The evaluation report's texts.
#include <sstream>
#include <vector>

#include "eval/report.h"
#include "eval_fixture.h"

namespace morvanth {
namespace {

// Cuts at each two-character line end and keeps the empty lines between them, so
// "WHITE:\r\n\r\nKe1 0" gives three entries. Text after the last line end is added only if there
// is some: a final line end adds no empty entry, and an empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

using EvalReportTest = EvalTest;

TEST_F(EvalReportTest, SummaryOfTheStartPosition) {
  AssignSideWeights(White);
  // Both sides have the same raw mobility; the percentage makes the difference: -20 * 150 / 100 =
  // -30 for Black.
  const std::vector<std::string> expected = {
      "Program plays White; result = 17",
      " Game phase : middle game ",
      " Material adjustments 0",
      " White attackers: 0 pressure: 0 attack value: 0 * 200% = 0",
      " Black attackers: 0 pressure: 0 attack value: 0 * 200% = 0",
      " White mobility: 100% of -20 = -20",
      " Black mobility: 150% of -20 = -30",
      " White threats: 0",
      " Black threats: 0",
      " White blockages: -12",
      " Black blockages: -12",
  };
  const std::string summary = EvalSummaryText();
  EXPECT_EQ(Lines(summary), expected);
  // Lines() drops a final line end without a trace, so its absence is checked on the raw text.
  EXPECT_NE(summary.substr(summary.size() - 2), "\r\n");
  // The result is left in the score cache.
  EXPECT_EQ(Eval->Evaluate(true), 17);
}

TEST_F(EvalReportTest, PieceLinesOfTheStartPosition) {
  const std::vector<std::string> white = Lines(WhitePiecesText());
  // Two heading lines, then the pieces in number order, so piece n is at index n + 1: the e-pawn,
  // number 13, is at 14. The assertion ends the test before a short list is indexed.
  ASSERT_EQ(white.size(), 2u + 16u);
  EXPECT_EQ(white[0], "WHITE:");
  EXPECT_EQ(white[1], "");
  EXPECT_EQ(white[2], "Ke1 0");
  EXPECT_EQ(white[4], "Ra1 495 (m 495 t 0 )");
  EXPECT_EQ(white[8], "Nb1 305 (m 325 t -20 )");
  EXPECT_EQ(white[10], "Pa2 90  (m 90  t 0 )");
  EXPECT_EQ(white[14], "Pe2 88  (m 110 t -12 )");
  const std::vector<std::string> black = Lines(BlackPiecesText());
  EXPECT_EQ(black[0], "BLACK:");
  EXPECT_EQ(black[2], "Ke8 0");
  EXPECT_EQ(black[6], "Bf8 320 (m 335 t -15 )");
}

TEST_F(EvalReportTest, PieceLineDetails) {
  struct Case {
    const char* fen;
    bool white;
    // The total need not contain every part shown: the b3 pawn is 100 - 17 + 10 = 93, with the rel
    // of -20 left out.
    std::string line;
  } cases[] = {
      // Open file for the rook, whatever Black pawns stand on it.
      {"4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", true, "Ra1 500 (m 495 t 0 ) (file) "},
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", true, "Qd1 923 (m 925 t -1 d -2 )"},
      // Passed and weak; its threat on c6 is no placement value, so no "rel".
      {"4k3/8/2n5/1P6/8/8/8/4K3 w - - 0 1", true, "Pb5 121 (m 100 t 0 weak -18 free 39 )"},
      {"rn1qkb2/8/8/8/8/1P6/8/2K5 w - - 0 1", true, "Pb3 93  (m 100 t 0 weak -17 free 10 rel -20(f) )"},
  };
  Eval->OUTPOSTS = 1;
  for (const Case& c : cases) {
    SetFen(c.fen);
    const std::vector<std::string> lines = Lines(c.white ? WhitePiecesText() : BlackPiecesText());
    bool found = false;
    // Whole lines are compared, trailing blanks included; where the line stands in the list does
    // not matter.
    for (const std::string& line : lines) found |= line == c.line;
    EXPECT_TRUE(found) << c.fen << "\nwanted: " << c.line << "\n" << (c.white ? WhitePiecesText() : BlackPiecesText());
  }
}

TEST_F(EvalReportTest, BlackOutpostShownWithLeadingBlank) {
  Eval->OUTPOSTS = 1;
  SetFen("4k3/8/8/2p1p3/3n4/8/8/4K3 w - - 0 1");
  // 352 is 325 + 15 plus the outpost bonus of 12, which the line names without its number.
  EXPECT_NE(BlackPiecesText().find("Nd4 352 (m 325 t 15 outpost )"), std::string::npos) << BlackPiecesText();
}

TEST_F(EvalReportTest, PieceTextsLeaveTheSummaryTotalsAlone) {
  SetFen("r1bq1rk1/pp2bppp/2n1pn2/3p2B1/2PP4/2N2N2/PP2BPPP/R2QK2R w KQ - 0 8");
  // Called for the totals it leaves in Eval, not for its text. They are read before the piece
  // texts run, because both reports work on the same Eval object.
  EvalSummaryText();
  const int32_t mobility = Eval->WhiteMobility, threats = Eval->BlackThreats, pressure = Eval->WhitePressure;
  WhitePiecesText();
  BlackPiecesText();
  EXPECT_EQ(Eval->WhiteMobility, mobility);
  EXPECT_EQ(Eval->BlackThreats, threats);
  EXPECT_EQ(Eval->WhitePressure, pressure);
}

}  // namespace
}  // namespace morvanth
