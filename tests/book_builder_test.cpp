/*
 * Builds books and comment files from text sources in a test folder and checks what comes out. A
 * good source is built, loaded into a store and looked up by position and move; a bad one has to
 * give a message and leave no output. The lookups play moves on the global board, which is put
 * back to the start each time. The last test compares the committed books with a new build.
 */
#include "book/book_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "book/book.h"
#include "book/book_marks.h"
#include "book_support.h"
#include "position/makemove.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

class BookBuilderTest : public BookTest {
 protected:
  // Builds a book from source text; the built book is loaded into `book`'s main book.
  std::string Build(const std::string& source) {
    WriteBytes(dir.File("lines.txt"), std::vector<char>(source.begin(), source.end()));
    int entries = -1;
    std::string error = BuildBookFile(dir.File("lines.txt"), book.FileName(MainBook), entries);
    if (error.empty()) {
      EXPECT_EQ(book.LoadBook(MainBook), "");
      EXPECT_EQ(entries, book.Count(MainBook));
    }
    return error;
  }
  // The key of the position after the moves from the start.
  static std::string After(const std::vector<const char*>& moves) {
    // Works on the global board, so the moves have to be legal from the start, and the board is
    // set back before the key is returned.
    SetStartPosition();
    for (const char* text : moves) {
      TMove m;
      TextToMove(text, m);
      MakeMove(m);
    }
    std::string key = PositionToText();
    SetStartPosition();
    return key;
  }
  // The reference points into the loaded book and holds only until the next Build. A missing entry
  // fails the test but still returns the first one so that the other checks go on, which needs a
  // book with at least one entry.
  const TBookRecord& Entry(const std::string& key, const std::string& move) {
    for (const TBookRecord& r : book.Entries(MainBook))
      if (KeyText(r) == key && MoveText(r) == move) return r;
    ADD_FAILURE() << "no entry " << move;
    return book.Entries(MainBook).front();
  }
};

TEST_F(BookBuilderTest, TokensGiveMarksAndFrequenciesAndLaterTokensReplaceThem) {
  ASSERT_EQ(Build("# open games\n"
                  "e2e4!/40 e7e5 g1f3 b8c6  # king's knight\n"
                  "\n"
                  "e2e4 c7c5/35 g1f3 d7d6!?\n"
                  "e2e4 e7e5 g1f3 b8c6?!/3\r\n"
                  "d2d4/30 g8f6$ c2c4?/100\n"),
            "");
  // Ten distinct pairs of position and move: two at the start, two after e2e4, and one each at six
  // other positions. Repeated moves share an entry. e2e4 keeps "!" and 40 from the first line,
  // since the plain e2e4 tokens after it carry neither; e7e5 has no number and gets 10.
  EXPECT_EQ(book.Count(MainBook), 10);
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"d2d4", "e2e4"}));
  EXPECT_EQ(Entry(start, "e2e4").Frequency, 40);
  EXPECT_EQ(Entry(start, "e2e4").Mark, GreatMark);
  EXPECT_EQ(Entry(After({"e2e4"}), "e7e5").Frequency, 10);
  EXPECT_EQ(Entry(After({"e2e4"}), "c7c5").Frequency, 35);
  EXPECT_EQ(Entry(After({"e2e4", "c7c5", "g1f3"}), "d7d6").Mark, FineMark);
  EXPECT_EQ(Entry(After({"e2e4", "e7e5", "g1f3"}), "b8c6").Frequency, 3);
  EXPECT_EQ(Entry(After({"e2e4", "e7e5", "g1f3"}), "b8c6").Mark, DubiousMark);
  EXPECT_EQ(Entry(After({"d2d4"}), "g8f6").Mark, FinalMark);
  EXPECT_EQ(Entry(After({"d2d4", "g8f6"}), "c2c4").Frequency, 100);
  EXPECT_EQ(Entry(After({"d2d4", "g8f6"}), "c2c4").Mark, BadMark);
}

TEST_F(BookBuilderTest, EveryLineEndSeparatesLines) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string e = end;
    ASSERT_EQ(Build("# comment" + e + "e2e4 e7e5" + e + e + "d2d4/30 d7d5" + e + "c2c4"), "") << int(e.back());
    EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"c2c4", "d2d4", "e2e4"})) << int(e.back());
    EXPECT_EQ(Entry(start, "d2d4").Frequency, 30);
    EXPECT_EQ(Build("e2e4" + e + "e7e"), dir.File("lines.txt") + ":2: bad move 'e7e'") << int(e.back());
  }
}

TEST_F(BookBuilderTest, RefusesBadLinesWithFileAndLineNumber) {
  struct Case {
    const char* Line;
    const char* Reason;
  };
  // In the third case the bishop on c3 pins the queen on d2 to the king, so d2e2 is illegal. Three
  // characters are a bad move, while E2E4 has the right length but names no legal move.
  const Case cases[] = {
      {"e2e4 e7e5 e1e3", "illegal move 'e1e3'"},
      {"e2e4 e7e5 e5e4", "illegal move 'e5e4'"},
      {"e2e4 e7e6 d2d4 f8b4 c2c3 b4c3 d1d2 a7a6 d2e2", "illegal move 'd2e2'"},
      {"e2e4 e7e", "bad move 'e7e'"},
      {"e2e4!! e7e5", "unknown mark '!!'"},
      {"e2e4#x", "unknown mark '#x'"},
      {"e2e4/0", "bad frequency '/0' (1 to 100)"},
      {"e2e4/101", "bad frequency '/101' (1 to 100)"},
      {"e2e4/", "bad frequency '/' (1 to 100)"},
      {"e2e4/4x", "bad frequency '/4x'"},
      {"E2E4", "illegal move 'E2E4'"},
  };
  for (const Case& c : cases) {
    // The file is removed first, so finding it later could only mean that this failing build wrote
    // it.
    std::filesystem::remove(book.FileName(MainBook));
    EXPECT_EQ(Build(std::string("e2e4 e7e5\n# comment\n") + c.Line + "\n"), dir.File("lines.txt") + ":3: " + c.Reason);
    EXPECT_FALSE(std::filesystem::exists(book.FileName(MainBook))) << c.Line;
    // The builder has to reset the board even when it stops in the middle of a line.
    EXPECT_EQ(PositionToText(), start);
  }
}

TEST_F(BookBuilderTest, PromotionIsNoBookMove) {
  // The pawn goes from a2 over a4, b5, a6 and b7 to take on a8, so the move is refused as a
  // promotion, not as illegal.
  EXPECT_EQ(Build("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8\n"),
            dir.File("lines.txt") + ":1: a promotion 'b7a8' is no book move");
}

TEST_F(BookBuilderTest, CommentsAreKeyedByTheirPositions) {
  const std::string source =
      "# comments\n"
      "| The start.\n"
      "e2e4 e7e5 g1f3 b8c6 f1b5 |  Ruy Lopez (Spanish Game).  \n"
      "e2e4 e7e5 | Open game.\n"
      "e2e4 e7e5 | Open game, replaced.\n";
  WriteBytes(dir.File("comments.txt"), std::vector<char>(source.begin(), source.end()));
  int count = -1;
  ASSERT_EQ(BuildCommentsFile(dir.File("comments.txt"), book.CommentsFileName(), count), "");
  // Four lines but three positions, as the second comment after e2e4 e7e5 replaces the first.
  EXPECT_EQ(count, 3);
  ASSERT_EQ(book.LoadComments(), "");
  EXPECT_EQ(book.GetComment(start), "The start.");
  EXPECT_EQ(book.GetComment(After({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"})), "Ruy Lopez (Spanish Game).");
  EXPECT_EQ(book.GetComment(After({"e2e4", "e7e5"})), "Open game, replaced.");
}

TEST_F(BookBuilderTest, RefusesBadCommentLines) {
  // The bad line follows a good one, so the number is 2, and the good line alone must not produce
  // a file. 256 characters is the shortest length over the limit.
  const std::pair<std::string, std::string> cases[] = {
      {"e2e4 e7e5 no bar", "expected '<moves> | <text>'"},
      {"e2e5 | x", "illegal move 'e2e5'"},
      {"e2e4 | " + std::string(256, 'x'), "the comment is longer than 255 characters"},
      {"e2e4 | caf\xC3\xA9", "the comment holds a character that is not printable ASCII"},
  };
  for (const auto& [line, reason] : cases) {
    const std::string source = "| ok\n" + line + "\n";
    WriteBytes(dir.File("comments.txt"), std::vector<char>(source.begin(), source.end()));
    int count = -1;
    EXPECT_EQ(BuildCommentsFile(dir.File("comments.txt"), book.CommentsFileName(), count),
              dir.File("comments.txt") + ":2: " + reason);
  }
  EXPECT_FALSE(std::filesystem::exists(book.CommentsFileName()));
}

TEST_F(BookBuilderTest, ShippedBuildWritesNothingWhenASourceFails) {
  const std::filesystem::path src = dir.Path() / "lines", out = dir.Path() / "out";
  std::filesystem::create_directory(src);
  for (const char* name : ShippedBookNames)
    WriteBytes((src / (std::string(name) + ".txt")).string(), {'e', '2', 'e', '4'});
  WriteBytes((src / CommentsSourceName).string(), {'|', ' ', 'x'});
  WriteBytes((src / "Gambit.txt").string(), {'e', '2', 'e', '5'});
  std::vector<std::string> summary;
  EXPECT_EQ(BuildShippedBooks(src.string(), out.string(), summary),
            (src / "Gambit.txt").string() + ":1: illegal move 'e2e5'");
  // Only one source is bad, yet not even the folder may exist: errors have to be found before the
  // first write.
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_TRUE(summary.empty());

  WriteBytes((src / "Gambit.txt").string(), {'f', '2', 'f', '4'});
  std::filesystem::remove(src / "Solid.txt");
  ASSERT_EQ(BuildShippedBooks(src.string(), out.string(), summary), "");
  // One summary line per book name plus one for the comments; the missing Solid source still gets
  // its line, after that of the comments.
  EXPECT_EQ(summary.size(), std::size(ShippedBookNames) + 1);
  EXPECT_EQ(summary.front(), "MainBook.qvb: 1 entries");
  EXPECT_EQ(summary[7], "Comments.eng: 1 comments");
  EXPECT_EQ(summary.back(), "Solid.qvb: not built, no source Solid.txt");
  EXPECT_EQ(std::filesystem::file_size(out / "Gambit.qvb"), sizeof(TBookRecord));
  EXPECT_FALSE(std::filesystem::exists(out / "Solid.qvb"));

  EXPECT_EQ(BuildShippedBooks(dir.File("no-such-folder"), out.string(), summary),
            dir.File("no-such-folder") + ": no such folder");
}

// The committed books and comments must be what their sources build, and a file without a
// source must not be committed.
TEST_F(BookBuilderTest, CommittedBooksAreUpToDate) {
  const std::filesystem::path root(MORVANTH_SOURCE_DIR), built = dir.Path() / "books";
  std::vector<std::string> summary;
  ASSERT_EQ(BuildShippedBooks((root / "book/lines").string(), built.string(), summary), "");
  std::vector<std::string> leaves;
  for (const char* name : ShippedBookNames) leaves.push_back(std::string(name) + ".qvb");
  leaves.push_back(CommentsFileLeaf);
  for (const std::string& leaf : leaves) {
    const std::filesystem::path committed = root / "data/books" / leaf;
    EXPECT_EQ(std::filesystem::exists(built / leaf), std::filesystem::exists(committed)) << leaf;
    EXPECT_TRUE(ReadBytes((built / leaf).string()) == ReadBytes(committed.string()))
        << "data/books/" << leaf << " is out of date: run scripts/build-books";
  }
  // Guards against a run in which no book is built or committed, where the existence checks above
  // would agree.
  EXPECT_TRUE(std::filesystem::exists(built / "MainBook.qvb"));
}

}  // namespace
}  // namespace morvanth
