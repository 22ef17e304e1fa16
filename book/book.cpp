/*
 * Keeps two move books and a list of position comments in memory, and picks a move for a position
 * by weighted chance. Lookups, edits and the choice find a position's entries through
 * ForEachWithKey, which searches or scans according to the store's Sorted flag. Loading sets that
 * flag and ReadWhole, which a save tests before it replaces the file. Edits set Changed; a load, a
 * clear or a successful save resets it. Deleting only changes an entry's frequency: the record
 * stays in memory, and saving leaves it out of the file.
 */
#include "book/book.h"

#include <algorithm>

#include "book/book_marks.h"
#include "book/record_file.h"
#include "platform/random.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"

namespace morvanth {

TBook* Book = nullptr;
TMove BookMove;

namespace {

std::string NotReadWhole(const std::string& fileName) {
  return "not saved: " + fileName + " could not be read whole, and saving would lose what was not read";
}

}  // namespace

// Only the names are set here. Both stores begin empty, sorted and marked as read whole, so moves
// can be added and saved without loading first.
TBook::TBook() {
  Books[GuideBook].FileName = DefaultGuideBookName;
  Books[MainBook].FileName = DefaultMainBookName;
}

// ---------------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------------

template <class Visit>
void TBook::ForEachWithKey(const TStore& store, std::string_view key, Visit visit) const {
  const std::vector<TBookRecord>& e = store.Entries;
  // Binary search may miss entries when the keys are out of order, hence the test. On 100,000
  // entries it takes about 17 comparisons to reach the run, where the scan below looks at every
  // entry.
  if (store.Sorted) {
    // In store order the entries of one key form one run; start at its first entry.
    auto it = std::lower_bound(e.begin(), e.end(), key,
                               [](const TBookRecord& r, std::string_view k) { return CompareText(KeyText(r), k) < 0; });
    for (; it != e.end() && KeyText(*it) == key; ++it)
      if (!visit(static_cast<int>(it - e.begin()))) return;
    return;
  }
  // Entries of one key may lie apart here, so a match followed by a different key does not end the
  // scan.
  for (size_t i = 0; i < e.size(); ++i)
    if (KeyText(e[i]) == key && !visit(static_cast<int>(i))) return;
}

// The visitor returns false at the first match, which ends the walk. A later duplicate of the same
// key and move is therefore never reached by the edits.
int TBook::FindEntry(const TStore& store, std::string_view key, std::string_view move) const {
  int found = -1;
  ForEachWithKey(store, key, [&](int i) {
    if (MoveText(store.Entries[i]) != move) return true;
    found = i;
    return false;
  });
  return found;
}

// The pointer leads into the Entries vector and is valid only until that vector is reloaded,
// cleared or inserted into; use it at once and do not keep it.
TBookRecord* TBook::FindRecord(int book, std::string_view positionText, std::string_view moveText) {
  TStore& store = Books[book];
  int i = FindEntry(store, BookKey(positionText), moveText);
  return i < 0 ? nullptr : &store.Entries[i];
}

std::vector<TBookRecord> TBook::ListMoves(int book, std::string_view positionText) const {
  const TStore& store = Books[book];
  std::vector<TBookRecord> list;
  ForEachWithKey(store, BookKey(positionText), [&](int i) {
    list.push_back(store.Entries[i]);
    return true;
  });
  return list;
}

// ---------------------------------------------------------------------------------------------
// Book files
// ---------------------------------------------------------------------------------------------

std::string TBook::LoadBook(int book) {
  TStore& store = Books[book];
  std::string error = ReadRecordFile(store.FileName, store.Entries);
  store.ReadWhole = error.empty();
  store.Changed = false;
  store.Count = static_cast<int32_t>(
      std::count_if(store.Entries.begin(), store.Entries.end(), [](const TBookRecord& r) { return r.Frequency > 0; }));
  // The file's order is checked, not repaired: a single record out of place sends every lookup in
  // this book to the full scan.
  store.Sorted = std::is_sorted(store.Entries.begin(), store.Entries.end(), ComesBefore);
  return error;
}

std::string TBook::LoadBothBooks() {
  // Both loads run before either result is tested, so a failure in the guide book does not keep
  // the main book from loading.
  const std::string guide = LoadBook(GuideBook);
  const std::string main = LoadBook(MainBook);
  if (guide.empty() || main.empty()) return guide + main;
  return guide + "; " + main;
}

std::string TBook::SaveBook(int book) {
  if (!Books[book].ReadWhole) return NotReadWhole(Books[book].FileName);
  std::vector<char> bytes;
  for (const TBookRecord& r : Books[book].Entries)
    if (r.Frequency > 0) AppendRecord(bytes, r);
  std::string error = WriteFileAtomically(Books[book].FileName, bytes);
  // After a failed write Changed stays set, so UnsavedFiles still names the book and SaveUnsaved
  // tries it again.
  if (error.empty()) Books[book].Changed = false;
  return error;
}

void TBook::ClearBook(int book) {
  TStore& store = Books[book];
  store.Entries.clear();
  store.Count = 0;
  store.Sorted = true;
  // With no entries left there is nothing unread to lose, so clearing also lifts the save block
  // left by a failed load. The file itself is not touched.
  store.ReadWhole = true;
  store.Changed = false;
}

// ---------------------------------------------------------------------------------------------
// Edits
// ---------------------------------------------------------------------------------------------

std::string TBook::AddMove(int book, std::string_view positionText, std::string_view moveText) {
  // The existing entry is looked for before the size limit is tested, so a full book can still
  // count its moves up. An entry deleted at -100 goes to -99 and needs 101 calls to reach 1.
  if (TBookRecord* r = FindRecord(book, positionText, moveText)) {
    ++r->Frequency;
    Books[book].Changed = true;
    return "";
  }
  TStore& store = Books[book];
  if (store.Entries.size() >= MaxBookEntries)
    return "the book is full (" + std::to_string(MaxBookEntries) + " entries)";
  TBookRecord added = MakeBookRecord(BookKey(positionText), moveText, NewEntryFrequency, NoMark);
  // Exchanging the new entry with each larger predecessor ends behind the last entry that is
  // not larger; insert it there in one step.
  size_t at = store.Entries.size();
  while (at > 0 && ComesBefore(added, store.Entries[at - 1])) --at;
  // Inserting here keeps a sorted store sorted, so the flag needs no update. With keys a, c, c, a
  // new b passes both c entries and lands at index 1.
  store.Entries.insert(store.Entries.begin() + static_cast<std::ptrdiff_t>(at), added);
  ++store.Count;
  ++EntriesAdded;
  store.Changed = true;
  return "";
}

void TBook::SetMark(int book, std::string_view positionText, std::string_view moveText, int32_t mark) {
  if (TBookRecord* r = FindRecord(book, positionText, moveText)) {
    r->Mark = mark;
    Books[book].Changed = true;
  }
}

// The record must stay in the list so that AddMove finds it again instead of creating a fresh
// entry. The Count field is not lowered.
void TBook::DeleteMove(int book, std::string_view positionText, std::string_view moveText) {
  if (TBookRecord* r = FindRecord(book, positionText, moveText)) {
    r->Frequency = DeletedFrequency;
    Books[book].Changed = true;
  }
}

// Overwriting the frequency also brings a deleted entry back; its mark is kept.
void TBook::ResetFrequency(int book, std::string_view positionText, std::string_view moveText) {
  if (TBookRecord* r = FindRecord(book, positionText, moveText)) {
    r->Frequency = NewEntryFrequency;
    Books[book].Changed = true;
  }
}

// ---------------------------------------------------------------------------------------------
// Comments
// ---------------------------------------------------------------------------------------------

std::string TBook::LoadComments() {
  std::string error = ReadRecordFile(CommentsFile, CommentList);
  CommentsReadWhole = error.empty();
  CommentsChanged = false;
  return error;
}

std::string TBook::SaveComments() {
  if (!CommentsReadWhole) return NotReadWhole(CommentsFile);
  std::vector<char> bytes;
  for (const TCommentRecord& c : CommentList)
    if (!KeyText(c).empty()) AppendRecord(bytes, c);
  std::string error = WriteFileAtomically(CommentsFile, bytes);
  if (error.empty()) CommentsChanged = false;
  return error;
}

// The list has no sort order, so this is a linear search, and the first of several comments with
// one key wins.
int TBook::FindComment(std::string_view key) const {
  for (size_t i = 0; i < CommentList.size(); ++i)
    if (KeyText(CommentList[i]) == key) return static_cast<int>(i);
  return -1;
}

std::string TBook::SetComment(std::string_view positionText, std::string_view text) {
  std::string_view key = BookKey(positionText);
  int i = FindComment(key);
  // Replacing comes before the limit test, so existing comments can still be edited when the list
  // is full.
  if (i >= 0) {
    CommentList[i] = MakeCommentRecord(key, text);
    CommentsChanged = true;
    return "";
  }
  if (CommentList.size() >= MaxComments)
    return "the comments list is full (" + std::to_string(MaxComments) + " comments)";
  CommentList.push_back(MakeCommentRecord(key, text));
  CommentsChanged = true;
  return "";
}

std::vector<std::string> TBook::UnsavedFiles() const {
  std::vector<std::string> files;
  for (const TStore& store : Books)
    if (store.Changed) files.push_back(store.FileName);
  if (CommentsChanged) files.push_back(CommentsFile);
  return files;
}

std::string TBook::SaveUnsaved() {
  std::string first;
  // Keeps the first failure only, while the saves go on: if the guide book cannot be written, the
  // main book and the comments are still tried.
  auto keep = [&first](const std::string& error) {
    if (first.empty()) first = error;
  };
  for (int book : {GuideBook, MainBook})
    if (Books[book].Changed) keep(SaveBook(book));
  if (CommentsChanged) keep(SaveComments());
  return first;
}

std::string TBook::GetComment(std::string_view positionText) const {
  int i = FindComment(BookKey(positionText));
  return i < 0 ? "" : std::string(CommentText(CommentList[i]));
}

// ---------------------------------------------------------------------------------------------
// The move choice
// ---------------------------------------------------------------------------------------------

bool TBook::IsNoMove(std::string_view text) { return text == NoBookMove || text == FillMove; }

// Needs a frequency above zero; ChooseMove passes over the other entries before it calls this.
int32_t TBook::MoveScore(const TBookRecord& entry) const {
  return MarkedScore(Random(entry.Frequency) + 1, entry.Mark);
}

// A draw of 7 gives -1993 as bad, 14 as fine, 1007 as great and 3 as dubious. ChooseMove wants a
// score above zero, so a bad move needs a draw over 2000, and a dubious one drawn at 1 scores 0
// and loses.
int32_t TBook::MarkedScore(int32_t r, int32_t mark) {
  switch (mark) {
    case BadMark: return r - 2000;
    case FineMark: return 2 * r;
    case GreatMark: return r + 1000;
    case DubiousMark: return r / 2;
    default: return r;
  }
}

std::string TBook::ChooseMove(int book) {
  // 1-3. Each entry of the position takes part with one draw, in store order; a later entry must
  // score strictly more, so ties go to the first.
  const std::string key(BookKey(PositionToText()));
  const TStore& store = Books[book];
  int32_t best = 0;
  std::string result = NoBookMove;
  ForEachWithKey(store, key, [&](int i) {
    const TBookRecord& r = store.Entries[i];
    // Deleted and placeholder entries are passed over before the draw, so they use up no random
    // number.
    if (r.Frequency <= 0 || MoveText(r) == FillMove) return true;
    int32_t score = MoveScore(r);
    if (score > best) {
      best = score;
      result = MoveText(r);
    }
    return true;
  });
  if (result == NoBookMove) return result;
  // 4. Only a legal move of the position is a book move; a pseudo-legal one that leaves the king
  // attacked is refused as well.
  TMove move;
  TextToMove(result, move);
  // When the winning entry is refused, the runner-up is not tried: the answer is NONE and BookMove
  // keeps its earlier value.
  if (move.IsEmpty() || !IsLegalMove(move)) return NoBookMove;
  BookMove = move;
  return result;
}

std::string TBook::MovesWithContinuation(int book) {
  std::string text;
  GenerateMoves();
  // The loop works on a copy because the calls inside it may refill the global list. Moves are
  // numbered from 1 to Count.
  const TMoveList moves = MoveList;
  for (int i = 1; i <= moves.Count; ++i) {
    MakeMove(moves.Moves[i]);
    // This is a real choice with real draws, so it advances the random sequence, and a reply that
    // happens to score 0 counts as no continuation.
    if (!IsNoMove(ChooseMove(book))) text += MoveToText(moves.Moves[i]) + " ";
    UnmakeMove();
  }
  return text;
}

}  // namespace morvanth
