/*
 * Ties the words of a game pane text to plies and walks the game to a chosen ply. RecordMoveTexts
 * writes the expected moves, RecordWords matches a pane text against them word by word, and
 * GoToPly steps to a ply. The move texts depend on the current notation, so the pane text must
 * have been written in the same one.
 */
#include "game/record_steps.h"

#include <algorithm>

#include "game/gameflow.h"
#include "game/record.h"
#include "position/movetext.h"
#include "position/position.h"

namespace morvanth {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// A word without its glued move number ("12.Nf3" -> "Nf3", "3...e5" -> "e5").
std::string WithoutNumber(const std::string& word) {
  const size_t digits = word.find_first_not_of("0123456789");
  // "0-0" also starts with a digit, but a dash follows, so it stays whole.
  if (digits == 0 || digits == std::string::npos || word[digits] != '.') return word;
  const size_t move = word.find_first_not_of('.', digits);
  return move == std::string::npos ? "" : word.substr(move);
}

}  // namespace

std::vector<std::string> RecordMoveTexts() {
  std::vector<std::string> texts;
  const TPosition current = Position;
  const int currentPly = Ply;
  for (int ply = 1; ply <= RedoLimit; ++ply) {
    // MoveToAlgebraic reads the global Position, so each move is written with the position before
    // it in place.
    Ply = ply - 1;
    Position = PositionStack[Ply];
    const TMove move = MoveHistory[ply];
    texts.push_back(Notation == NotationPgn ? MoveToAlgebraic(move) : MoveToText(move));
  }
  Position = current;
  Ply = currentPly;
  return texts;
}

std::vector<TRecordWord> RecordWords(const std::string& paneText, const std::vector<std::string>& moves, int firstPly) {
  std::vector<TRecordWord> words;
  size_t at = 0;
  for (int ply = std::max(firstPly, 1); ply <= static_cast<int>(moves.size()); ++ply) {
    while (at < paneText.size() && IsBlankChar(paneText[at])) ++at;
    if (at >= paneText.size()) break;
    const size_t start = at;
    while (at < paneText.size() && !IsBlankChar(paneText[at])) ++at;
    const std::string word = paneText.substr(start, at - start);
    const std::string move = WithoutNumber(word);
    if (move != moves[ply - 1]) break;
    // "12.Nf3" at offset 0 gives Start 0 + (6 - 3) = 3 and Length 3.
    words.push_back({ply, start + (word.size() - move.size()), move.size()});
  }
  return words;
}

void GoToPly(int ply) {
  if (Thinking || ply < 0 || ply > RedoLimit) return;
  while (Ply > ply) StepBack();
  while (Ply < ply) StepForward();
}

}  // namespace morvanth
