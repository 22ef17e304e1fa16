// A comments file (335-byte records, any lengths): loaded, looked up, edited, saved and read back.
#include <cstdlib>

#include "book/book.h"
#include "fuzz/fuzz_support.h"
#include "position/movetext.h"

using namespace morvanth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartOnce();
  fuzz::ResetGame();
  fuzz::WriteInputFile("fuzz.eng", data, size);
  Book->SetCommentsFileName("fuzz.eng");
  (void)Book->LoadComments();
  const std::string text = PositionToText();
  for (const TCommentRecord& c : Book->Comments()) (void)Book->GetComment(KeyText(c));
  (void)Book->SetComment(text, Book->GetComment(text) + " fuzz");
  // The expected text is what the book returns after the edit, so a change made while storing it
  // is no mismatch.
  const std::string comment = Book->GetComment(text);
  // A separate name makes the reload read what SaveComments wrote, not the fuzz input.
  Book->SetCommentsFileName("fuzz-saved.eng");
  if (!Book->SaveComments().empty() || !Book->LoadComments().empty()) std::abort();
  if (Book->GetComment(text) != comment) std::abort();
  // Book outlives this call, so the default name is put back for the next input.
  Book->SetCommentsFileName(DefaultCommentsName);
  (void)Book->LoadComments();
  return 0;
}
