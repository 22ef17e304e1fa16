#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_record.h"
#include "position/position.h"

namespace morvanth {

constexpr int GuideBook = 0;
constexpr int MainBook = 1;

constexpr size_t MaxBookEntries = 100000;
constexpr size_t MaxComments = 5000;

constexpr const char* DefaultMainBookName = "books/MainBook.qvb";
constexpr const char* DefaultGuideBookName = "books/GuideBook.qvb";
constexpr const char* DefaultCommentsName = "books/Comments.eng";

// The choice's text when a book has no move for the position.
constexpr const char* NoBookMove = "NONE";
// The move text of a placeholder entry, never played.
constexpr const char* FillMove = "FILL";

// The two opening books (guide book 0, main book 1) and the position comments, in memory.
// Entries keep store order: a book read from a file keeps the file's order, additions are sorted
// in. Lookups find the first matching entry in store order. Operations that can fail (file
// input and output, a full book or comments list) return the empty text on success and a
// one-line reason otherwise; they never throw. Owned by the engine start-up (global `Book`).
class TBook {
 public:
  // Moves played by the last random book line.
  int32_t LineLength = 0;
  // Entries AddMove has created since start, in either book; the book editor's move counter
  // follows it.
  int32_t EntriesAdded = 0;

  TBook();

  const std::string& FileName(int book) const { return Books[book].FileName; }
  void SetFileName(int book, const std::string& name) { Books[book].FileName = name; }
  const std::string& CommentsFileName() const { return CommentsFile; }
  void SetCommentsFileName(const std::string& name) { CommentsFile = name; }

  // --- The books ----------------------------------------------------------------------------
  // Empties the book, then reads every record of its file. A missing file leaves the book empty
  // without an error. Until a book that could not be read whole is read again or cleared, it is
  // not saved (the save would lose the records not read).
  [[nodiscard]] std::string LoadBook(int book);
  // The guide book, then the main book, each from its file name; the failures of both are
  // returned, joined by "; ".
  [[nodiscard]] std::string LoadBothBooks();
  // Replaces the book's file by its entries with a frequency above zero, in store order.
  [[nodiscard]] std::string SaveBook(int book);
  void ClearBook(int book);
  // Counts the move once more (a deleted entry stays deleted), or sorts in a new entry with
  // frequency 10. Refused when the book already holds MaxBookEntries entries.
  [[nodiscard]] std::string AddMove(int book, std::string_view positionText, std::string_view moveText);
  // Change the first entry with the key and move; nothing happens when there is none.
  void SetMark(int book, std::string_view positionText, std::string_view moveText, int32_t mark);
  void DeleteMove(int book, std::string_view positionText, std::string_view moveText);
  void ResetFrequency(int book, std::string_view positionText, std::string_view moveText);
  // The entries of the position, in store order, deleted ones included.
  std::vector<TBookRecord> ListMoves(int book, std::string_view positionText) const;
  // The book's entry counter: records read with a frequency above zero plus entries added since.
  int32_t Count(int book) const { return Books[book].Count; }
  // Every entry in store order, whatever its frequency.
  const std::vector<TBookRecord>& Entries(int book) const { return Books[book].Entries; }

  // --- The comments --------------------------------------------------------------------------
  [[nodiscard]] std::string LoadComments();
  // Replaces the comments file by the comments with a non-empty key, in list order; refused, like
  // a book's save, after a read that was not whole.
  [[nodiscard]] std::string SaveComments();
  // Replaces the position's comment or appends one; the text is cut to 255 characters.
  // Refused for a new position when the list already holds MaxComments comments.
  [[nodiscard]] std::string SetComment(std::string_view positionText, std::string_view text);
  // The position's comment, or the empty text.
  std::string GetComment(std::string_view positionText) const;
  const std::vector<TCommentRecord>& Comments() const { return CommentList; }

  // --- Unsaved work --------------------------------------------------------------------------
  // The files whose books or comments were changed since they were last read, saved or cleared,
  // guide book, main book, comments; empty when nothing is unsaved.
  std::vector<std::string> UnsavedFiles() const;
  // Saves every book and the comments holding unsaved changes; the first failure, or "".
  std::string SaveUnsaved();

  // --- The move choice -----------------------------------------------------------------------
  // The move text chosen for Position from the book by weighted chance, or "NONE"; a chosen
  // move that is not legal in Position also gives "NONE". On success sets BookMove.
  std::string ChooseMove(int book);
  // The random score of one entry: r from 1 to its frequency, shifted by its mark.
  int32_t MoveScore(const TBookRecord& entry) const;
  // The score of a draw r under a mark code; it never falls as r grows.
  static int32_t MarkedScore(int32_t r, int32_t mark);
  // True for "NONE" and "FILL".
  static bool IsNoMove(std::string_view text);
  // The moves of Position after which the book has a move, each followed by one blank.
  // Overwrites BookMove.
  std::string MovesWithContinuation(int book);
  // Stops the engine, starts a new game and plays the main book's choices through ExecuteCommand
  // until the book has no move (or a move is refused); LineLength counts the moves played.
  // Defined with the game flow, whose commands it drives.
  void PlayRandomLine();

 private:
  struct TStore {
    std::string FileName;
    std::vector<TBookRecord> Entries;
    int32_t Count = 0;
    // Whether the entries are in store order; a sorted store finds a key by binary search.
    bool Sorted = true;
    bool ReadWhole = true;
    bool Changed = false;
  };

  // Index of the first entry with the key and move, or -1.
  int FindEntry(const TStore& store, std::string_view key, std::string_view move) const;
  // Calls visit(index) for each entry whose key equals `key`, in store order, until it returns
  // false.
  template <class Visit>
  void ForEachWithKey(const TStore& store, std::string_view key, Visit visit) const;
  TBookRecord* FindRecord(int book, std::string_view positionText, std::string_view moveText);
  int FindComment(std::string_view key) const;

  TStore Books[2];
  std::vector<TCommentRecord> CommentList;
  std::string CommentsFile = DefaultCommentsName;
  bool CommentsReadWhole = true;
  bool CommentsChanged = false;
};

// The program's one book store, created at start-up (see the engine singletons).
extern TBook* Book;
// The move of the last successful TBook::ChooseMove.
extern TMove BookMove;

}  // namespace morvanth
