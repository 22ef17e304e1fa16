#include "search/movepick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "test_support.h"

namespace morvanth {
namespace {

// Fills MoveList with one move per key; a move's From is its place in the list, so the order taken
// can be read back.
void FillList(const std::vector<int32_t>& keys) {
  MoveList.Count = 0;
  for (int32_t key : keys) {
    TMove& m = MoveList.Moves[++MoveList.Count];
    m = TMove{};
    m.From = static_cast<uint8_t>(MoveList.Count);
    m.To = 0;
    m.Kind = MoveQuiet;
    m.Score = key;
  }
}

// Highest key first, the earlier move first on equal keys.
std::vector<int> ExpectedOrder(const std::vector<int32_t>& keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a - 1] > keys[b - 1]; });
  return order;
}

class MovePickerTest : public EngineTest {};

TEST_F(MovePickerTest, TakesHighestKeyFirstAndEarliestOnTiesAndPeekShowsTheNextMove) {
  const std::vector<std::vector<int32_t>> cases = {
      {5},
      {5, 5},
      {5, 7, 5},
      {7, 5, 7},
      {1, 2, 3, 4, 5},
      {5, 4, 3, 2, 1},
      {3, 9, 3, 9, 3, 9},
      {0, -4, 0, 12, 12, -4, 0, 7},
      {2147483647, -2147483647, 0, 2147483647},
  };
  for (const auto& keys : cases) {
    FillList(keys);
    TMovePicker picker;
    std::vector<int> order;
    for (TMove m;;) {
      const TMove* peeked = picker.Peek();
      const int expectedFrom = peeked ? peeked->From : -1;
      if (!picker.Next(m)) {
        EXPECT_EQ(peeked, nullptr);
        break;
      }
      EXPECT_EQ(m.From, expectedFrom) << "Peek must show the move Next gives";
      order.push_back(m.From);
    }
    EXPECT_EQ(order, ExpectedOrder(keys)) << "keys " << ::testing::PrintToString(keys);
  }
}

TEST_F(MovePickerTest, SetKeyBetweenTakesReordersTheRest) {
  FillList({4, 3, 2, 1});
  TMovePicker picker;
  TMove m;
  ASSERT_TRUE(picker.Next(m));
  EXPECT_EQ(m.From, 1);
  ASSERT_NE(picker.Peek(), nullptr);
  EXPECT_EQ(picker.Peek()->From, 2);
  picker.SetKey(4, 0, 100);  // the last move now beats the others
  ASSERT_TRUE(picker.Next(m));
  EXPECT_EQ(m.From, 4);
  ASSERT_TRUE(picker.Next(m));
  EXPECT_EQ(m.From, 2);
  ASSERT_TRUE(picker.Next(m));
  EXPECT_EQ(m.From, 3);
  EXPECT_FALSE(picker.Next(m));
  EXPECT_EQ(picker.Peek(), nullptr);
}

}  // namespace
}  // namespace morvanth
