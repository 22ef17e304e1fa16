#include "book/book_reach.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "book/book.h"
#include "book/book_builder.h"
#include "book_support.h"

namespace morvanth {
namespace {

using BookReachTest = BookTest;

struct ReachCase {
  const char* Source;  // lines at the start position; store order is d2d4, e2e4
  std::set<std::string> Choosable;
};

// The analysis must agree with what the weighted choice really does; every choosable move here
// wins at least a quarter of the draws.
TEST_F(BookReachTest, ChoosableMovesAreThoseTheChoiceGives) {
  const ReachCase cases[] = {
      {"d2d4/1\ne2e4/1", {"d2d4"}},  // a tie goes to the first entry
      {"d2d4/1\ne2e4/2", {"d2d4", "e2e4"}},
      {"d2d4/2\ne2e4/1", {"d2d4"}},     // frequency 1 after another entry never wins
      {"d2d4/100\ne2e4!/1", {"e2e4"}},  // "!" shuts out the unmarked
      {"d2d4!/10\ne2e4!/10", {"d2d4", "e2e4"}},
      {"d2d4?/100\ne2e4/5", {"e2e4"}},  // "?" below 2000 never plays
      {"d2d4?/100", {}},
      {"d2d4?!/2\ne2e4/1", {"d2d4", "e2e4"}},  // "?!" halves: 0 or 1
      {"d2d4?!/2\nc2c4/5", {"c2c4"}},
      {"d2d4!?/1\ne2e4/2", {"d2d4"}},  // "!?" doubles: 2 against at most 2
  };
  for (const ReachCase& c : cases) {
    const std::string text = c.Source;
    WriteBytes(dir.File("lines.txt"), std::vector<char>(text.begin(), text.end()));
    int entries = 0;
    ASSERT_EQ(BuildBookFile(dir.File("lines.txt"), book.FileName(MainBook), entries), "") << c.Source;
    ASSERT_EQ(book.LoadBook(MainBook), "");
    const std::vector<TBookRecord> list = book.ListMoves(MainBook, start);
    const std::vector<std::string> choosable = ChoosableMoves(list);
    EXPECT_EQ(std::set<std::string>(choosable.begin(), choosable.end()), c.Choosable) << c.Source;
    std::set<std::string> given;
    for (int i = 0; i < 400; ++i)
      if (std::string move = book.ChooseMove(MainBook); !TBook::IsNoMove(move)) given.insert(move);
    EXPECT_EQ(given, c.Choosable) << c.Source;
    EXPECT_EQ(CanGiveNoMove(list), c.Choosable.empty()) << c.Source;
  }
}

TEST_F(BookReachTest, MainBookAnswersOnlyWhenTheGuideBookCannot) {
  const std::string guide = "d2d4?/50\n", main = "e2e4/10\nd2d4/10\n";
  WriteBytes(dir.File("guide.txt"), std::vector<char>(guide.begin(), guide.end()));
  WriteBytes(dir.File("main.txt"), std::vector<char>(main.begin(), main.end()));
  int entries = 0;
  ASSERT_EQ(BuildBookFile(dir.File("guide.txt"), book.FileName(GuideBook), entries), "");
  ASSERT_EQ(BuildBookFile(dir.File("main.txt"), book.FileName(MainBook), entries), "");
  ASSERT_EQ(book.LoadBothBooks(), "");
  EXPECT_EQ(ChoosableBookMoves(book, start), (std::vector<std::string>{"d2d4", "e2e4"}));
  EXPECT_EQ(BrokenPromise(book, PromisedMoves("# promise: e2e4  King's pawn")), "");
  // Only the last mover's moves count: Black's e7e5 is the opponent's here.
  EXPECT_EQ(BrokenPromise(book, PromisedMoves("# promise: e2e4 e7e5 g1f3")), "g1f3");
  EXPECT_EQ(BrokenPromise(book, PromisedMoves("# promise: c2c4 e7e5")), "e7e5");
  EXPECT_EQ(BrokenPromise(book, PromisedMoves("# promise: e2e4 e2e4")), "illegal e2e4");
  EXPECT_TRUE(PromisedMoves("# e2e4 e7e5").empty());

  const std::string guide2 = "d2d4!/50\n";
  WriteBytes(dir.File("guide.txt"), std::vector<char>(guide2.begin(), guide2.end()));
  ASSERT_EQ(BuildBookFile(dir.File("guide.txt"), book.FileName(GuideBook), entries), "");
  ASSERT_EQ(book.LoadBothBooks(), "");
  EXPECT_EQ(ChoosableBookMoves(book, start), (std::vector<std::string>{"d2d4"}));
}

// Only a "?" move on a line whose comment starts with "kept:" is kept on purpose.
TEST_F(BookReachTest, KeptCommentCoversTheMistakesOfItsLine) {
  const std::string source =
      "e2e4 e7e5?/5 g1f3  # kept: 2...e5 stays for its answer\n"
      "d2d4?/5 d7d5  # no reason given\n"
      "c2c4 e7e5/5  # kept: an unmarked move is not a mistake\n";
  WriteBytes(dir.File("lines.txt"), std::vector<char>(source.begin(), source.end()));
  std::vector<std::string> kept;
  ASSERT_EQ(
      WalkBookSource(dir.File("lines.txt"),
                     [&](const TSourceStep& step) {
                       if (step.Kept)
                         kept.push_back(step.Move + "@" + std::to_string(step.Line) + "." + std::to_string(step.Index));
                       return std::string();
                     }),
      "");
  EXPECT_EQ(kept, (std::vector<std::string>{"e7e5@1.1"}));
}

// Where a shipped book's entry can never be chosen, its source must say so: the entry is marked
// "?" on a line whose comment starts with "kept:" and gives the reason. And what a book header
// promises, the style must be able to play.
TEST_F(BookReachTest, ShippedEntriesCanBeChosenOrAreKeptAndPromisesHold) {
  const std::filesystem::path root(MORVANTH_SOURCE_DIR);
  for (const char* name : ShippedBookNames) {
    const std::string source = (root / "book/lines" / (std::string(name) + ".txt")).string();
    TBook books;
    books.SetFileName(GuideBook, (root / "data/books" / (std::string(name) + ".qvb")).string());
    books.SetFileName(MainBook, (root / "data/books/MainBook.qvb").string());
    ASSERT_EQ(books.LoadBothBooks(), "");
    std::map<std::pair<std::string, std::string>, bool> kept;
    std::map<std::pair<std::string, std::string>, int> lineOf;
    ASSERT_EQ(WalkBookSource(source,
                             [&](const TSourceStep& step) {
                               auto key = std::make_pair(std::string(BookKey(step.Key)), step.Move);
                               kept[key] = kept[key] || step.Kept;
                               lineOf.emplace(key, step.Line);
                               return std::string();
                             }),
              "");
    const std::vector<TBookRecord>& entries = books.Entries(GuideBook);
    for (size_t first = 0; first < entries.size();) {
      size_t end = first;
      while (end < entries.size() && KeyText(entries[end]) == KeyText(entries[first])) ++end;
      const std::vector<TBookRecord> position(entries.begin() + first, entries.begin() + end);
      for (size_t i = 0; i < position.size(); ++i) {
        auto key = std::make_pair(std::string(KeyText(position[i])), std::string(MoveText(position[i])));
        EXPECT_TRUE(CanBeChosen(position, i) || kept[key])
            << source << ":" << lineOf[key] << ": " << key.second << " can never be chosen";
      }
      first = end;
    }
    std::ifstream in(source);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::vector<std::string> moves = PromisedMoves(line);
      if (!moves.empty()) {
        EXPECT_EQ(BrokenPromise(books, moves), "") << source << ":" << number << ": " << line;
      }
    }
  }
}

}  // namespace
}  // namespace morvanth
