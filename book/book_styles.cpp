/*
 * Switches the guide book and fetches the engine's book move, the two sides sharing
 * OutOfBookCount, which SelectBookStyle sets and TryBookMove tests.
 */
#include "book/book_styles.h"

#include "book/book.h"
#include "position/position.h"

namespace morvanth {

int32_t OutOfBookCount = 0;

const TBookStyle* FindBookStyle(std::string_view name) {
  for (const TBookStyle& style : BookStyles)
    if (name == style.Name) return &style;
  return nullptr;
}

std::string SelectBookStyle(const TBookStyle& style) {
  std::string error;
  if (style.GuideBookFile) {
    Book->ClearBook(GuideBook);
    Book->SetFileName(GuideBook, style.GuideBookFile);
    error = Book->LoadBothBooks();
  }
  OutOfBookCount = style.OutOfBookCountAfter;
  return error;
}

bool TryBookMove() {
  // "Book off" sets the count to 100, so neither book is asked; a count of 5 still passes.
  if (OutOfBookCount > MaxOutOfBookCount) return false;
  for (int book : {GuideBook, MainBook}) {
    if (!TBook::IsNoMove(Book->ChooseMove(book))) {
      RootBestMove = BookMove;
      return true;
    }
  }
  return false;
}

}  // namespace morvanth
