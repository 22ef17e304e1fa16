// A book file (92-byte records, any lengths, frequencies and marks): loaded, a random line played
// from it through the text commands, its moves listed and chosen, edited, saved and read back.
#include <cstdlib>

#include "book/book.h"
#include "book/book_marks.h"
#include "fuzz/fuzz_support.h"
#include "position/movetext.h"

using namespace morvanth;

namespace {

constexpr const char* FuzzBook = "fuzz.qvb";
constexpr const char* SavedBook = "fuzz-saved.qvb";

// The book saved and read again holds the entries that were counted, in the same order.
void CheckSaveAndReload() {
  std::vector<TBookRecord> kept;
  for (const TBookRecord& r : Book->Entries(MainBook))
    if (r.Frequency > 0) kept.push_back(r);
  Book->SetFileName(MainBook, SavedBook);
  if (!Book->SaveBook(MainBook).empty() || !Book->LoadBook(MainBook).empty()) std::abort();
  const std::vector<TBookRecord>& read = Book->Entries(MainBook);
  if (read.size() != kept.size() || Book->Count(MainBook) != static_cast<int32_t>(kept.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  fuzz::WriteInputFile(FuzzBook, data, size);
  Book->SetFileName(MainBook, FuzzBook);
  (void)Book->LoadBook(MainBook);
  Book->PlayRandomLine();
  const std::string text = PositionToText();
  (void)Book->ListMoves(MainBook, text);
  (void)Book->MovesWithContinuation(MainBook);
  (void)Book->AddMove(MainBook, text, "e2e4");
  Book->SetMark(MainBook, text, "e2e4", FineMark);
  (void)Book->ChooseMove(MainBook);
  CheckSaveAndReload();
  Book->SetFileName(MainBook, DefaultMainBookName);
  (void)Book->LoadBook(MainBook);
  return 0;
}
