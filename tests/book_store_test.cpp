/*
 * Checks the store that holds a book's entries and comments, both in memory and in files. Tests
 * add, mark, delete and reset entries through the store, or write records by hand, then look at
 * the list, the count and the bytes on disk. A deleted entry is only a frequency below zero until
 * a save leaves it out. Loading replaces what was in memory, a missing file counts as an empty
 * book, and adding, saving and loading report failure by a message, with empty text for success.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "book/book.h"
#include "book/book_marks.h"
#include "book_support.h"

namespace morvanth {
namespace {

using BookStoreTest = BookTest;

TEST_F(BookStoreTest, AddingTwiceCountsOnce) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  ASSERT_EQ(book.Entries(MainBook).size(), 1u);
  EXPECT_EQ(book.Entries(MainBook)[0].Frequency, 11);
  EXPECT_EQ(book.Count(MainBook), 1);
}

TEST_F(BookStoreTest, DeletedEntryStaysDeletedUntilReset) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  book.DeleteMove(MainBook, start, "e2e4");
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  // Deletion sets -100 and the addition only adds one, so the entry stays out of play; the count
  // in memory still includes it.
  EXPECT_EQ(book.Entries(MainBook)[0].Frequency, -99);
  EXPECT_EQ(book.Count(MainBook), 1);
  book.ResetFrequency(MainBook, start, "e2e4");
  EXPECT_EQ(book.Entries(MainBook)[0].Frequency, 10);
}

TEST_F(BookStoreTest, EditsOfAMissingEntryChangeNothing) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  const TBookRecord before = book.Entries(MainBook)[0];
  // Each edit misses in its own way: a move that is not stored, a move text that is only a prefix,
  // and another position.
  book.SetMark(MainBook, start, "d2d4", GreatMark);
  book.DeleteMove(MainBook, start, "e2e");
  book.ResetFrequency(MainBook, "another key", "e2e4");
  ASSERT_EQ(book.Entries(MainBook).size(), 1u);
  EXPECT_EQ(std::memcmp(&before, &book.Entries(MainBook)[0], sizeof before), 0);
}

TEST_F(BookStoreTest, DeletedEntryIsListedUntilSavedAndNotWritten) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  book.DeleteMove(MainBook, start, "e2e4");
  // Index 1 because d2d4 sorts before e2e4; deletion keeps the entry in the list and shows it as
  // deleted in the second column.
  EXPECT_EQ(BookGridRow(book.ListMoves(MainBook, start)[1])[1], "deleted");
  ASSERT_EQ(book.SaveBook(MainBook), "");
  EXPECT_EQ(ReadBytes(book.FileName(MainBook)).size(), sizeof(TBookRecord));
  ASSERT_EQ(book.LoadBook(MainBook), "");
  EXPECT_EQ(MovesOf(start), std::vector<std::string>{"d2d4"});
}

TEST_F(BookStoreTest, SavingOnlyDeletedEntriesWritesAnEmptyFile) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  book.DeleteMove(MainBook, start, "e2e4");
  ASSERT_EQ(book.SaveBook(MainBook), "");
  // The file is still written, so an old one cannot bring deleted entries back on the next load.
  EXPECT_TRUE(std::filesystem::exists(book.FileName(MainBook)));
  EXPECT_EQ(std::filesystem::file_size(book.FileName(MainBook)), 0u);
}

TEST_F(BookStoreTest, EntriesOfAPositionComeInMoveOrder) {
  for (const char* move : {"g1f3", "e2e4", "d2d4", "c2c4"}) EXPECT_EQ(book.AddMove(MainBook, start, move), "");
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"c2c4", "d2d4", "e2e4", "g1f3"}));
}

TEST_F(BookStoreTest, KeysSortByUnsignedBytesAndPrefixesFirst) {
  for (const char* key : {"abz", "ab\xC8", "abc", "ab", "aB"}) EXPECT_EQ(book.AddMove(MainBook, key, "e2e4"), "");
  std::vector<std::string> keys;
  for (const TBookRecord& r : book.Entries(MainBook)) keys.emplace_back(KeyText(r));
  // 0xC8 is 200 as an unsigned byte and sorts behind "z" at 122; as a signed char it would be -56
  // and come before "abc". "ab" comes before "abc" as its prefix, and "B" at 66 before "b" at 98.
  EXPECT_EQ(keys, (std::vector<std::string>{"aB", "ab", "abc", "abz", "ab\xC8"}));
}

TEST_F(BookStoreTest, PositionTextIsCutTo78Characters) {
  const std::string longText = std::string(78, 'k') + " w KQkq -";
  EXPECT_EQ(book.AddMove(MainBook, longText, "e2e4"), "");
  EXPECT_EQ(book.AddMove(MainBook, std::string(78, 'k') + " b - e3", "e2e4"), "");
  // Both texts have the same first 78 characters, so the side to move and the rest are lost and
  // the second addition raises the first entry to 11.
  ASSERT_EQ(book.Entries(MainBook).size(), 1u);
  EXPECT_EQ(book.Entries(MainBook)[0].KeyLength, 78);
  EXPECT_EQ(book.Entries(MainBook)[0].Frequency, 11);
  EXPECT_EQ(MovesOf(std::string(78, 'k')), std::vector<std::string>{"e2e4"});
  EXPECT_TRUE(MovesOf(std::string(77, 'k')).empty());
}

TEST_F(BookStoreTest, MoveTextIsComparedInFullAndStoredInFour) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4q"), "");
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4q"), "");
  // The stored "e2e4" never equals the longer text, so each addition is a new entry.
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"e2e4", "e2e4"}));
}

// The 92 bytes of an entry, written out by hand.
TEST_F(BookStoreTest, SavedEntryHasTheFileLayout) {
  EXPECT_EQ(book.AddMove(MainBook, "8/8/8 w - -", "e2e4"), "");
  book.SetMark(MainBook, "8/8/8 w - -", "e2e4", DubiousMark);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(book.AddMove(MainBook, "8/8/8 w - -", "e2e4"), "");
  ASSERT_EQ(book.SaveBook(MainBook), "");
  // Byte 0 is the key length, 1 to 78 the key, 79 the move length, 80 to 83 the move, then four
  // bytes each for frequency and mark, low byte first. The first addition gives 10 and 300 more
  // make 310, stored as 36 01. Unused key bytes are zero.
  std::vector<char> expected(92, 0);
  expected[0] = 11;
  std::memcpy(&expected[1], "8/8/8 w - -", 11);
  expected[79] = 4;
  std::memcpy(&expected[80], "e2e4", 4);
  expected[84] = 0x36;  // 310 = 0x136
  expected[85] = 0x01;
  expected[88] = 4;
  EXPECT_EQ(ReadBytes(book.FileName(MainBook)), expected);
}

TEST_F(BookStoreTest, LoadKeepsFileOrderAndReadsOnlyWholeRecords) {
  std::vector<char> image = BookFileImage({MakeBookRecord(start, "g1f3", 10, 0), MakeBookRecord(start, "d2d4", 12, 3)});
  // 50 bytes are less than a record of 92, so this tail has to be ignored.
  image.resize(image.size() + 50, 'x');
  WriteBytes(book.FileName(MainBook), image);
  ASSERT_EQ(book.LoadBook(MainBook), "");
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"g1f3", "d2d4"}));
  EXPECT_EQ(book.Count(MainBook), 2);
  // Additions are sorted in behind the last entry that is not larger.
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  // Found in place although the file is out of order, so its 12 becomes 13 and no entry is added.
  EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"g1f3", "d2d4", "e2e4"}));
  EXPECT_EQ(book.ListMoves(MainBook, start)[1].Frequency, 13);
}

TEST_F(BookStoreTest, UnsortedFileIsSearchedInFull) {
  // Keys run from "zz" down to "aa", the reverse of the store's order, so a binary search could
  // miss the entry in the middle at index 3.
  std::vector<TBookRecord> records(3, MakeBookRecord("zz", "a2a3", 10, 0));
  records.push_back(MakeBookRecord(start, "e2e4", 10, 0));
  records.insert(records.end(), 3, MakeBookRecord("aa", "a2a3", 10, 0));
  WriteBytes(book.FileName(MainBook), BookFileImage(records));
  ASSERT_EQ(book.LoadBook(MainBook), "");
  EXPECT_EQ(MovesOf(start), std::vector<std::string>{"e2e4"});
  EXPECT_EQ(book.ChooseMove(MainBook), "e2e4");
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_EQ(book.Entries(MainBook)[3].Frequency, 11);
  EXPECT_EQ(book.Entries(MainBook).size(), 7u);
}

TEST_F(BookStoreTest, RecordsWithoutPositiveFrequencyKeepTheirPlaceButAreNotCounted) {
  WriteBytes(book.FileName(MainBook),
             BookFileImage({MakeBookRecord(start, "c2c4", 0, 0), MakeBookRecord(start, "d2d4", -100, 0),
                            MakeBookRecord(start, "e2e4", 5, 0), MakeBookRecord(start, "g1f3", -7, 0)}));
  ASSERT_EQ(book.LoadBook(MainBook), "");
  // Only e2e4 has a frequency above zero, so it alone is counted and chosen, while the other three
  // stay in the list.
  EXPECT_EQ(book.Count(MainBook), 1);
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"c2c4", "d2d4", "e2e4", "g1f3"}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(book.ChooseMove(MainBook), "e2e4");
  // Every record is reachable, also the ones behind the count.
  book.ResetFrequency(MainBook, start, "g1f3");
  EXPECT_EQ(book.ListMoves(MainBook, start)[3].Frequency, 10);
  ASSERT_EQ(book.SaveBook(MainBook), "");
  ASSERT_EQ(book.LoadBook(MainBook), "");
  // The save drops c2c4 at 0 and d2d4 at -100; g1f3 stays because the reset gave it 10.
  EXPECT_EQ(MovesOf(start), (std::vector<std::string>{"e2e4", "g1f3"}));
}

TEST_F(BookStoreTest, OversizedLengthBytesAreClampedToTheirFields) {
  const std::string key(78, 'p');
  TBookRecord r = MakeBookRecord(key, "e2e4", 10, 0);
  // Lengths past their fields, 78 for the key and 4 for the move, are cut to the field size, so a
  // wrong byte cannot make the text run into the next field.
  r.KeyLength = 255;
  r.MoveLength = 200;
  WriteBytes(book.FileName(MainBook), BookFileImage({r}));
  ASSERT_EQ(book.LoadBook(MainBook), "");
  EXPECT_EQ(KeyText(book.Entries(MainBook)[0]).size(), 78u);
  EXPECT_EQ(MovesOf(key + "ignored tail"), std::vector<std::string>{"e2e4"});
  EXPECT_EQ(book.AddMove(MainBook, key, "e2e4"), "");
  EXPECT_EQ(book.Entries(MainBook)[0].Frequency, 11);

  TCommentRecord c = MakeCommentRecord(key, "Start.");
  c.KeyLength = 250;
  WriteBytes(book.CommentsFileName(),
             std::vector<char>(reinterpret_cast<char*>(&c), reinterpret_cast<char*>(&c) + sizeof c));
  ASSERT_EQ(book.LoadComments(), "");
  EXPECT_EQ(book.GetComment(key + "ignored tail"), "Start.");
}

TEST_F(BookStoreTest, MissingMainBookLeavesTheGuideBookInUse) {
  TBook guide;
  guide.SetFileName(GuideBook, book.FileName(GuideBook));
  EXPECT_EQ(guide.AddMove(GuideBook, start, "d2d4"), "");
  ASSERT_EQ(guide.SaveBook(GuideBook), "");
  EXPECT_EQ(book.LoadBothBooks(), "");
  EXPECT_EQ(book.Count(MainBook), 0);
  EXPECT_EQ(book.ChooseMove(MainBook), NoBookMove);
  EXPECT_EQ(book.ChooseMove(GuideBook), "d2d4");
}

TEST_F(BookStoreTest, FullBookRefusesANewEntryAndKeepsEveryRecordItRead) {
  std::vector<TBookRecord> records;
  // Adding 1000000 gives the keys the same number of digits, so they are written in sort order.
  // The last record starts with "b", sorts before them and puts the file out of order.
  for (size_t i = 0; i < MaxBookEntries; ++i)
    records.push_back(MakeBookRecord("k" + std::to_string(1000000 + i), "e2e4", 10, 0));
  records.push_back(MakeBookRecord("beyond the limit", "e2e4", 10, 0));
  WriteBytes(book.FileName(MainBook), BookFileImage(records));
  ASSERT_EQ(book.LoadBook(MainBook), "");
  // Loading takes one record more than the limit; the limit applies only to new entries.
  ASSERT_EQ(book.Entries(MainBook).size(), MaxBookEntries + 1);
  EXPECT_NE(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_EQ(book.Entries(MainBook).size(), MaxBookEntries + 1);
  EXPECT_EQ(book.Count(MainBook), static_cast<int32_t>(MaxBookEntries + 1));
  // Counting an existing entry still works, and the save keeps every record.
  EXPECT_EQ(book.AddMove(MainBook, "k1000000", "e2e4"), "");
  records[0].Frequency = 11;
  ASSERT_EQ(book.SaveBook(MainBook), "");
  EXPECT_EQ(ReadBytes(book.FileName(MainBook)), BookFileImage(records));
  EXPECT_EQ(book.Entries(MainBook)[0].Frequency, 11);
}

TEST_F(BookStoreTest, FailedSaveKeepsTheOldFileAndSaysWhy) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_EQ(book.SetComment(start, "old"), "");
  ASSERT_EQ(book.SaveBook(MainBook), "");
  ASSERT_EQ(book.SaveComments(), "");
  const std::vector<char> oldBook = ReadBytes(book.FileName(MainBook));
  const std::vector<char> oldComments = ReadBytes(book.CommentsFileName());
  // Names that are links are not written through.
  for (const std::string& name : {book.FileName(MainBook), book.CommentsFileName()}) {
    // The real file moves aside and a link takes its name. A link text without a folder is
    // resolved from the link's own folder.
    std::filesystem::rename(name, name + ".target");
    std::filesystem::create_symlink(std::filesystem::path(name).filename().string() + ".target", name);
  }
  EXPECT_EQ(book.AddMove(MainBook, start, "d2d4"), "");
  EXPECT_EQ(book.SetComment(start, "new"), "");
  EXPECT_NE(book.SaveBook(MainBook), "");
  EXPECT_NE(book.SaveComments(), "");
  EXPECT_EQ(ReadBytes(book.FileName(MainBook)), oldBook);
  EXPECT_EQ(ReadBytes(book.CommentsFileName()), oldComments);

  book.SetFileName(MainBook, dir.File("no-such-folder/main.qvb"));
  EXPECT_NE(book.SaveBook(MainBook), "");
}

TEST_F(BookStoreTest, UnreadableBookFileIsReportedAndLeavesTheBookEmpty) {
  // A folder under the book's name exists but cannot be read as a file, unlike a missing file,
  // which is no error. The failed load also drops the unsaved e2e4.
  std::filesystem::create_directory(book.FileName(MainBook));
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_NE(book.LoadBook(MainBook), "");
  EXPECT_EQ(book.Count(MainBook), 0);
  EXPECT_TRUE(book.Entries(MainBook).empty());
}

TEST_F(BookStoreTest, CommentsRoundTripWithoutEmptyKeys) {
  EXPECT_EQ(book.SetComment(start, "first"), "");
  EXPECT_EQ(book.SetComment("", "nobody's"), "");
  EXPECT_EQ(book.SetComment("another", std::string(300, 'x')), "");
  EXPECT_EQ(book.SetComment(start, "Start.\r\nSecond line"), "");
  ASSERT_EQ(book.SaveComments(), "");
  // Two records from four calls: the second text for the start replaces the first, and one key is
  // not kept.
  EXPECT_EQ(ReadBytes(book.CommentsFileName()).size(), 2 * sizeof(TCommentRecord));
  EXPECT_EQ(book.SetComment("unsaved", "gone after loading"), "");
  ASSERT_EQ(book.LoadComments(), "");
  EXPECT_EQ(book.Comments().size(), 2u);
  EXPECT_EQ(book.GetComment(start), "Start.\r\nSecond line");
  EXPECT_EQ(book.GetComment("another"), std::string(255, 'x'));
  EXPECT_EQ(book.GetComment("unsaved"), "");
}

TEST_F(BookStoreTest, FullCommentsListRefusesANewPositionOnly) {
  for (size_t i = 0; i < MaxComments; ++i) ASSERT_EQ(book.SetComment("p" + std::to_string(i), "c"), "");
  EXPECT_NE(book.SetComment("one more", "c"), "");
  EXPECT_EQ(book.Comments().size(), MaxComments);
  EXPECT_EQ(book.GetComment("one more"), "");
  // An existing position needs no new place, so its text can still change.
  EXPECT_EQ(book.SetComment("p7", "changed"), "");
  EXPECT_EQ(book.GetComment("p7"), "changed");
}

TEST_F(BookStoreTest, MissingFilesGiveEmptyBooksAndComments) {
  EXPECT_EQ(book.AddMove(MainBook, start, "e2e4"), "");
  EXPECT_EQ(book.SetComment(start, "x"), "");
  // Missing files are no error, but the load still clears what was added in memory.
  EXPECT_EQ(book.LoadBothBooks(), "");
  EXPECT_EQ(book.LoadComments(), "");
  EXPECT_TRUE(book.Entries(MainBook).empty());
  EXPECT_TRUE(book.Comments().empty());
  EXPECT_EQ(book.ChooseMove(MainBook), NoBookMove);
}

}  // namespace
}  // namespace morvanth
