/*
 * Checks which move a book gives for a position. Each entry draws a number from 1 to its
 * frequency, its mark shifts that score, and the highest score wins, with ties going to the first
 * entry. Choices are repeated and counted, with entries set up through the store or a hand-made
 * file. A second fixture replaces the global book and the working folder to check the order of
 * guide and main book and the switch between styles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "book/book.h"
#include "book/book_marks.h"
#include "book/book_styles.h"
#include "book_support.h"
#include "platform/random.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

using BookChoiceTest = BookTest;

// How often each result comes up in `calls` choices at the start position.
std::map<std::string, int> Tally(TBook& book, int calls) {
  std::map<std::string, int> seen;
  for (int i = 0; i < calls; ++i) ++seen[book.ChooseMove(MainBook)];
  return seen;
}

struct SingleEntryCase {
  int32_t Mark;
  int32_t Frequency;
  int MinChosen;  // of 3000 calls
  int MaxChosen;
};

// The seed is fixed, so the counts are too; the bounds leave many standard deviations of room.
TEST_F(BookChoiceTest, MarksShiftTheChanceOfASingleEntry) {
  // A lone entry is given unless its mark pulls the score down to zero or below. A dubious mark
  // halves the draw: frequency 2 draws 1 or 2, which gives 0 or 1, so about 1500 of 3000 calls
  // succeed. A bad mark needs a draw above 2000, which is about 1000 of 3000 calls at frequency
  // 3000. The unknown mark 77 acts like none.
  const SingleEntryCase cases[] = {
      {NoMark, 1, 3000, 3000},      {BadMark, 10, 0, 0},        {BadMark, 3000, 800, 1200},
      {FineMark, 1, 3000, 3000},    {GreatMark, 1, 3000, 3000}, {DubiousMark, 1, 0, 0},
      {DubiousMark, 2, 1300, 1700}, {FinalMark, 1, 3000, 3000}, {77, 1, 3000, 3000},
  };
  for (const SingleEntryCase& c : cases) {
    TBook store;
    EXPECT_EQ(store.AddMove(MainBook, start, "e2e4"), "");
    store.SetMark(MainBook, start, "e2e4", c.Mark);
    // AddMove starts an entry at 10, too high for the small cases. Deleting sets it to
    // DeletedFrequency, and each further AddMove adds one, so frequency 1 takes 101 calls from
    // -100. The mark survives this.
    store.DeleteMove(MainBook, start, "e2e4");
    for (int32_t f = DeletedFrequency; f < c.Frequency; ++f) EXPECT_EQ(store.AddMove(MainBook, start, "e2e4"), "");
    int chosen = Tally(store, 3000)["e2e4"];
    EXPECT_GE(chosen, c.MinChosen) << "mark " << c.Mark << " frequency " << c.Frequency;
    EXPECT_LE(chosen, c.MaxChosen) << "mark " << c.Mark << " frequency " << c.Frequency;
  }
}

TEST_F(BookChoiceTest, FrequencyWeightsTheChoice) {
  EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");  // 30 against 10
  auto seen = Tally(book, 4000);
  // e2e4 wins unless d2d4 draws more (15 %) or ties (3 %, d2d4 comes first).
  EXPECT_GT(seen["e2e4"], 3000);
  // Of the 300 equally likely pairs of draws, 45 favour d2d4 and 10 tie, so e2e4 wins 245 of 300,
  // or about 3267 of 4000.
  EXPECT_LT(seen["e2e4"], 3500);
  EXPECT_EQ(seen["e2e4"] + seen["d2d4"], 4000);
}

TEST_F(BookChoiceTest, GreatMarkBeatsUnmarkedMovesUpTo1000) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  book.SetMark(MainBook, start, "e2e4", GreatMark);
  EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  // The first call gives 10 and these 990 bring d2d4 to 1000, the highest draw that the great mark
  // has to beat here.
  for (int i = 10; i < 1000; ++i) EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  EXPECT_EQ(Tally(book, 500)["e2e4"], 500);
}

TEST_F(BookChoiceTest, TiesGoToTheFirstEntryInStoreOrder) {
  // Unsorted file order: g1f3 before d2d4; both score 1 every time.
  WriteBytes(book.FileName(MainBook),
             BookFileImage({MakeBookRecord(start, "g1f3", 1, 0), MakeBookRecord(start, "d2d4", 1, 0)}));
  ASSERT_EQ(book.LoadBook(MainBook), "");
  EXPECT_EQ(Tally(book, 50)["g1f3"], 50);
  book.ClearBook(MainBook);
  EXPECT_EQ(book.AddMove(MainBook, start, "g1f3"), "");
  EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  for (const char* move : {"g1f3", "d2d4"}) {
    // Both go down to frequency 1, where each draw is 1 and only the order decides. The store
    // sorts additions, so d2d4 now comes first although it was added second.
    book.DeleteMove(MainBook, start, move);
    for (int f = DeletedFrequency; f < 1; ++f) EXPECT_EQ(book.AddMove(MainBook, start, move), "");
  }
  EXPECT_EQ(Tally(book, 50)["d2d4"], 50);
}

TEST_F(BookChoiceTest, PlaceholdersDeletedAndUnknownEntriesGiveNone) {
  EXPECT_EQ(book.AddMove(MainBook, start, FillMove), "");
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  book.DeleteMove(MainBook, start, "e2e4");
  EXPECT_EQ(book.AddMove(MainBook, "another position", "d2d4"), "");
  BookMove = TMove{};
  EXPECT_EQ(Tally(book, 100)[NoBookMove], 100);
  EXPECT_TRUE(BookMove.IsEmpty());
  EXPECT_TRUE(TBook::IsNoMove("NONE"));
  EXPECT_TRUE(TBook::IsNoMove("FILL"));
  EXPECT_FALSE(TBook::IsNoMove("e2e4"));
  EXPECT_FALSE(TBook::IsNoMove(""));
}

TEST_F(BookChoiceTest, IllegalBookMoveGivesNoneAndKeepsBookMove) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  ASSERT_EQ(book.ChooseMove(MainBook), "e2e4");
  // A successful choice also sets the global BookMove; this copy shows later that failed choices
  // leave it alone.
  const TMove kept = BookMove;
  EXPECT_EQ(MoveToText(kept), "e2e4");

  // Not a move at all, and a bishop pinned against its king.
  SetFen("4k3/8/8/8/1b6/8/3B4/4K3 w - - 0 1");
  const std::string pinned = PositionToText();
  EXPECT_EQ(book.AddMove(MainBook, pinned, "e1e5"), "");
  EXPECT_EQ(book.ChooseMove(MainBook), NoBookMove);
  book.DeleteMove(MainBook, pinned, "e1e5");
  EXPECT_EQ(book.AddMove(MainBook, pinned, "d2e3"), "");
  EXPECT_EQ(book.ChooseMove(MainBook), NoBookMove);
  EXPECT_EQ(std::memcmp(&kept, &BookMove, sizeof kept), 0);

  // From c3 the bishop still shields the king from b4, so this move is legal.
  EXPECT_EQ(book.AddMove(MainBook, pinned, "d2c3"), "");
  book.DeleteMove(MainBook, pinned, "d2e3");
  EXPECT_EQ(book.ChooseMove(MainBook), "d2c3");
  EXPECT_EQ(MoveToText(BookMove), "d2c3");
}

TEST_F(BookChoiceTest, MovesWithContinuationNamesTheMovesIntoTheBook) {
  for (const char* move : {"e2e4", "d2d4", "g1f3"}) {
    TMove m;
    TextToMove(move, m);
    MakeMove(m);
    // After g1f3 the book holds only the placeholder, which is no reply, so g1f3 must not be
    // named.
    const std::string reply = std::string(move) != "g1f3" ? "g8f6" : FillMove;
    EXPECT_EQ(book.AddMove(MainBook, PositionToText(), reply), "");
    UnmakeMove();
  }
  std::string text = book.MovesWithContinuation(MainBook);
  std::istringstream in(text);
  std::set<std::string> moves;
  for (std::string m; in >> m;) moves.insert(m);
  EXPECT_EQ(moves, (std::set<std::string>{"d2d4", "e2e4"}));
  EXPECT_EQ(text.size(), 10u);
  EXPECT_EQ(PositionToText(), start);
  // The call chooses a reply after each move and so changes BookMove, though the board comes back
  // unchanged.
  EXPECT_EQ(MoveToText(BookMove), "g8f6");

  SetFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(book.MovesWithContinuation(MainBook), "");
}

// A sorted store finds a position's entries by binary search, an unsorted one by a full scan;
// both must give the same choices from the same draws.
TEST_F(BookChoiceTest, SortedAndUnsortedStoresChooseAlike) {
  TBook sorted;
  GenerateMoves();
  // GenerateMoves writes to the global MoveList, so the outer list is copied before the replies
  // overwrite it.
  const TMoveList firstMoves = MoveList;
  for (int i = 1; i <= firstMoves.Count; ++i) {
    MakeMove(firstMoves.Moves[i]);
    GenerateMoves();
    const TMoveList replies = MoveList;
    for (int j = 1; j <= replies.Count; ++j) {
      std::string move = MoveToText(replies.Moves[j]);
      // Zero to six additions: none leaves the move out, and n of them give frequency 9 + n, so 10
      // to 15. The marks go through 0 to 5.
      for (int n = 0; n < (i * j) % 7; ++n) EXPECT_EQ(sorted.AddMove(MainBook, PositionToText(), move), "");
      sorted.SetMark(MainBook, PositionToText(), move, (i + j) % 6);
    }
    UnmakeMove();
  }
  sorted.SetFileName(MainBook, dir.File("sorted.qvb"));
  ASSERT_EQ(sorted.SaveBook(MainBook), "");
  std::vector<char> image = ReadBytes(dir.File("sorted.qvb"));
  std::vector<char> extra = BookFileImage({MakeBookRecord("", "a2a3", 10, 0)});
  // One record behind the sorted ones breaks the order, so this copy is searched in full while the
  // rest of its entries stay the same.
  image.insert(image.end(), extra.begin(), extra.end());
  WriteBytes(book.FileName(MainBook), image);
  ASSERT_EQ(book.LoadBook(MainBook), "");
  ASSERT_EQ(sorted.LoadBook(MainBook), "");

  int moves = 0;
  for (int i = 1; i <= firstMoves.Count; ++i) {
    MakeMove(firstMoves.Moves[i]);
    for (int round = 0; round < 20; ++round) {
      const uint32_t seed = RandSeed;
      const std::string a = sorted.ChooseMove(MainBook);
      // The first choice has moved the seed on; setting it back gives the second store the same
      // draws.
      SetRandomSeed(seed);
      const std::string b = book.ChooseMove(MainBook);
      ASSERT_EQ(a, b) << MoveToText(firstMoves.Moves[i]);
      moves += a != NoBookMove;
    }
    UnmakeMove();
  }
  // Without a lower bound the test would also pass if both stores gave no move each time.
  EXPECT_GT(moves, 300);  // of 400
}

// The engine's book step and the book styles, on the global store in a working folder of its
// own.
class BookStyleTest : public BookTest {
 protected:
  void SetUp() override {
    BookTest::SetUp();
    oldFolder = std::filesystem::current_path();
    // Book names such as "books/MainBook.qvb" are relative, so the working folder has to change
    // before a book is written or loaded.
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directory("books");
    delete Book;
    Book = new TBook;
    OutOfBookCount = 0;
  }
  void TearDown() override {
    std::filesystem::current_path(oldFolder);
    delete Book;
    Book = new TBook;
    OutOfBookCount = 0;
  }
  void WriteBook(const char* file, const char* move) {
    // Uses a store of its own, so the global book sees the move only after loading the file.
    TBook b;
    b.SetFileName(MainBook, file);
    EXPECT_EQ(b.AddMove(MainBook, start, move), "");
    ASSERT_EQ(b.SaveBook(MainBook), "");
  }
  std::string EngineBookMove() { return TryBookMove() ? MoveToText(RootBestMove) : NoBookMove; }

  std::filesystem::path oldFolder;
};

TEST_F(BookStyleTest, GuideBookIsAskedBeforeTheMainBook) {
  WriteBook("books/MainBook.qvb", "d2d4");
  WriteBook("books/GuideBook.qvb", "e2e4");
  ASSERT_EQ(Book->LoadBothBooks(), "");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(EngineBookMove(), "e2e4");
  Book->DeleteMove(GuideBook, start, "e2e4");
  EXPECT_EQ(EngineBookMove(), "d2d4");
}

TEST_F(BookStyleTest, BooksFallSilentAfterSixMissesUntilAStyleIsChosen) {
  WriteBook("books/MainBook.qvb", "d2d4");
  WriteBook("books/Gambit.qvb", "f2f4");
  ASSERT_EQ(Book->LoadBothBooks(), "");
  OutOfBookCount = MaxOutOfBookCount;
  EXPECT_EQ(EngineBookMove(), "d2d4");
  // At the limit itself the books are still asked; one more silences them.
  OutOfBookCount = MaxOutOfBookCount + 1;
  EXPECT_EQ(EngineBookMove(), NoBookMove);

  ASSERT_NE(FindBookStyle("Gambit"), nullptr);
  EXPECT_EQ(SelectBookStyle(*FindBookStyle("Gambit")), "");
  EXPECT_EQ(OutOfBookCount, 0);
  EXPECT_EQ(Book->FileName(GuideBook), "books/Gambit.qvb");
  EXPECT_EQ(EngineBookMove(), "f2f4");

  EXPECT_EQ(SelectBookStyle(*FindBookStyle("Book off")), "");
  // Switching the book off puts the count over the limit, and the guide book's name stays.
  EXPECT_EQ(OutOfBookCount, 100);
  EXPECT_EQ(Book->FileName(GuideBook), "books/Gambit.qvb");
  EXPECT_EQ(EngineBookMove(), NoBookMove);

  // A style whose file is missing leaves the guide book empty; the main book answers.
  EXPECT_EQ(SelectBookStyle(*FindBookStyle("Unusual")), "");
  EXPECT_EQ(EngineBookMove(), "d2d4");
  EXPECT_EQ(FindBookStyle("Classic"), nullptr);
}

TEST_F(BookStyleTest, ChoosingAStyleReloadsBothBooks) {
  WriteBook("books/MainBook.qvb", "d2d4");
  ASSERT_EQ(Book->LoadBothBooks(), "");
  // This move is not saved, so the reload drops it and only d2d4 is left.
  EXPECT_EQ(Book->AddMove(MainBook, start, "c2c4"), "");
  EXPECT_EQ(SelectBookStyle(*FindBookStyle("Normal")), "");
  EXPECT_EQ(Book->FileName(GuideBook), "books/MainBook.qvb");
  EXPECT_EQ(MovesIn(*Book, start, MainBook), std::vector<std::string>{"d2d4"});
  EXPECT_EQ(MovesIn(*Book, start, GuideBook), std::vector<std::string>{"d2d4"});
}

}  // namespace
}  // namespace morvanth
