/*
 * Checks the texts a TStat builds from its counters: percentages, thousands of nodes, nodes per
 * second and the report. The counters are set by hand, so no search has to run.
 */
#include "search/stat.h"

#include <gtest/gtest.h>

namespace morvanth {
namespace {

TEST(StatTest, PercentTextIsEmptyForAZeroWholeAndExactIn64Bits) {
  EXPECT_EQ(TStat::PercentText(5, 0, " x"), "");
  // 30000000 * 100 is 3000000000, more than a signed 32-bit integer holds.
  EXPECT_EQ(TStat::PercentText(30000000, 40000000, " of quiesc nodes"), "75% of quiesc nodes");
  EXPECT_EQ(TStat::PercentText(1, 3, ""), "33%");
}

TEST(StatTest, KNodesAndNpsTexts) {
  TStat s;
  s.Nodes = 123999;
  EXPECT_EQ(s.KNodesText(), "123");
  EXPECT_EQ(s.NpsText(1000, 1999), "") << "within the first second";
  // The 2500 ms count as two seconds, and 123999 / 2 rounds down to 61999.
  EXPECT_EQ(s.NpsText(1000, 3500), "61999 Nps") << "two whole seconds";
}

TEST(StatTest, ReportTextLinesAndTheirBlanks) {
  TStat s;
  s.Nodes = 1000;
  s.QNodes = 400;
  s.PVNodes = 7;
  s.HashHits = 50;
  s.HashCutoffs = 10;
  s.CheckExtensions = 3;
  s.IIDSearches = 2;
  s.FutilityCutoffs = 4;
  s.DeltaCutoffs = 5;
  s.Razorings = 6;
  s.LMRReductions = 8;
  // With zero null moves the percentage is empty, which leaves the third line ending in a comma
  // and a blank.
  EXPECT_EQ(s.ReportText(),
            "1000 nodes 400 quiesc nodes , 40% of quiesc nodes\r\n"
            "50 hash hits, 10 hash cutoffs, 20% of hash cutoffs\r\n"
            "0 null moves, 0 null move cutoffs, \r\n"
            "3 check extensions\r\n"
            "2 IID 7 PV nodes\r\n"
            "futility cutoffs: 4 Delta cutoffs: 5\r\n"
            "razoring: 6, LMR: 8");
  s.Init();
  EXPECT_EQ(s.Nodes, 0);
  EXPECT_EQ(s.LMRReductions, 0);
}

}  // namespace
}  // namespace morvanth
