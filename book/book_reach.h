#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/book.h"
#include "book/book_record.h"

namespace morvanth {

// Which entries the weighted book choice can ever pick. Draws are independent, so an entry can
// win when its best score beats the lowest score of every entry before it (ties go to the
// earlier entry), matches the lowest of every entry after it, and is above zero.

// Whether TBook::ChooseMove can pick the i-th of one position's entries (given in store order).
bool CanBeChosen(const std::vector<TBookRecord>& entries, size_t i);
// Whether every entry of the position can score zero or less in the same draw, so that the
// choice gives no move and the engine asks the main book.
bool CanGiveNoMove(const std::vector<TBookRecord>& entries);
// The moves the choice can pick among one position's entries, in store order.
std::vector<std::string> ChoosableMoves(const std::vector<TBookRecord>& entries);
// The moves the engine can play from the books in a position: the guide book's, and the main
// book's when the guide book can give no move.
std::vector<std::string> ChoosableBookMoves(const TBook& books, const std::string& positionText);

// A book header line "# promise: e2e4 c7c5 g1f3 ..." says that the engine can play every move of
// the line's last mover from the books. The moves of a promise line, or none for another line.
std::vector<std::string> PromisedMoves(const std::string& line);
// The first promised move the books cannot play, "illegal <move>" for a line that cannot be
// played, or the empty text. Leaves the start position set up.
std::string BrokenPromise(const TBook& books, const std::vector<std::string>& moves);

}  // namespace morvanth
