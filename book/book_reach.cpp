/*
 * Works out by comparing score ranges, without drawing, which moves the weighted choice could
 * return. Each entry is reduced to its lowest and highest score, and the guide book's result
 * decides whether the main book is looked at too. BrokenPromise then plays a line on the global
 * Position and checks the last mover's moves against that answer.
 */
#include "book/book_reach.h"

#include <algorithm>
#include <sstream>

#include "position/makemove.h"
#include "position/movetext.h"

namespace morvanth {

namespace {

bool TakesPart(const TBookRecord& r) { return r.Frequency > 0 && MoveText(r) != FillMove; }
// The range takes draws to run from 1 to Frequency and relies on MarkedScore not falling as the
// draw rises.
int32_t LowestScore(const TBookRecord& r) { return TBook::MarkedScore(1, r.Mark); }
int32_t HighestScore(const TBookRecord& r) { return TBook::MarkedScore(r.Frequency, r.Mark); }

}  // namespace

bool CanBeChosen(const std::vector<TBookRecord>& entries, size_t i) {
  const TBookRecord& entry = entries[i];
  if (!TakesPart(entry)) return false;
  const int32_t best = HighestScore(entry);
  if (best <= 0) return false;
  for (size_t j = 0; j < entries.size(); ++j) {
    if (j == i || !TakesPart(entries[j])) continue;
    const int32_t other = LowestScore(entries[j]);
    // With a best score of 10, an earlier entry whose lowest is 10 rules this one out, but a later
    // one does so from 11 up.
    if (j < i ? best <= other : best < other) return false;
  }
  return true;
}

// True for an empty list as well, so a position the guide book lacks falls through to the main
// book.
bool CanGiveNoMove(const std::vector<TBookRecord>& entries) {
  return std::none_of(entries.begin(), entries.end(),
                      [](const TBookRecord& r) { return TakesPart(r) && LowestScore(r) > 0; });
}

std::vector<std::string> ChoosableMoves(const std::vector<TBookRecord>& entries) {
  std::vector<std::string> moves;
  for (size_t i = 0; i < entries.size(); ++i)
    if (CanBeChosen(entries, i)) moves.emplace_back(MoveText(entries[i]));
  return moves;
}

std::vector<std::string> ChoosableBookMoves(const TBook& books, const std::string& positionText) {
  const std::vector<TBookRecord> guide = books.ListMoves(GuideBook, positionText);
  std::vector<std::string> moves = ChoosableMoves(guide);
  if (!CanGiveNoMove(guide)) return moves;
  for (std::string& move : ChoosableMoves(books.ListMoves(MainBook, positionText)))
    if (std::find(moves.begin(), moves.end(), move) == moves.end()) moves.push_back(std::move(move));
  return moves;
}

std::vector<std::string> PromisedMoves(const std::string& line) {
  constexpr std::string_view Tag = "# promise:";
  std::vector<std::string> moves;
  if (line.rfind(Tag, 0) != 0) return moves;
  std::istringstream words(line.substr(Tag.size()));
  // Reading ends at the first word not shaped like a move, so "e2e4 c7c5 then" yields two moves.
  for (std::string w; words >> w && w.size() == 4 && w[1] >= '1' && w[1] <= '8' && w[3] >= '1' && w[3] <= '8';)
    moves.push_back(w);
  return moves;
}

std::string BrokenPromise(const TBook& books, const std::vector<std::string>& moves) {
  SetStartPosition();
  std::string broken;
  for (size_t i = 0; i < moves.size(); ++i) {
    // Counted back from the end: of three moves, indexes 0 and 2 are checked; of four, 1 and 3.
    const bool lastMover = (moves.size() - 1 - i) % 2 == 0;
    // After a broken promise the rest is still played, so a later illegal move replaces the
    // answer.
    if (lastMover && broken.empty()) {
      const std::vector<std::string> playable = ChoosableBookMoves(books, PositionToText());
      if (std::find(playable.begin(), playable.end(), moves[i]) == playable.end()) broken = moves[i];
    }
    TMove move;
    TextToMove(moves[i], move);
    if (move.IsEmpty() || !IsLegalMove(move)) {
      broken = "illegal " + moves[i];
      break;
    }
    MakeMove(move);
  }
  SetStartPosition();
  return broken;
}

}  // namespace morvanth
