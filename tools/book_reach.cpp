// book-reach: lists every entry of the shipped books with its source line, the position's FEN
// and whether the book choice can ever pick it, and checks the "promise:" lines of the book
// headers. scripts/check-books reads its output.
//
//   book-reach SOURCE_DIR BOOKS_DIR
//
// Output, one record per line, fields separated by tabs:
//   entry   BOOK LINE CHOOSABLE(0|1) KEPT(0|1) MOVE MARK FREQUENCY FEN   (once per entry)
//   step    BOOK LINE TOKEN-INDEX MOVE FEN                               (every move token)
//   promise BOOK LINE ok|FAILED MOVE-THAT-FAILS(or -) MOVES...
// A header line "# promise: e2e4 c7c5 g1f3 ..." promises that, with BOOK as the guide book and
// MainBook as the main book, the engine can play every move of the line's last mover.
#include "book/book_reach.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "book/book.h"
#include "book/book_builder.h"
#include "game/engine.h"
#include "platform/random.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movetext.h"
#include "position/position.h"

namespace morvanth {
namespace {

std::string BookPath(const std::string& dir, const std::string& name) { return dir + "/" + name + ".qvb"; }

// Loads a book file into a store whose guide book is the style book and main book the main book.
std::string LoadStyle(TBook& books, const std::string& booksDir, const std::string& name) {
  books.SetFileName(GuideBook, BookPath(booksDir, name));
  books.SetFileName(MainBook, BookPath(booksDir, "MainBook"));
  return books.LoadBothBooks();
}

std::string ListEntries(const TBook& books, const std::string& sourcePath, const std::string& name) {
  std::map<std::pair<std::string, std::string>, bool> listed;
  return WalkBookSource(sourcePath, [&](const TSourceStep& step) {
    std::cout << "step\t" << name << '\t' << step.Line << '\t' << step.Index << '\t' << step.Move << '\t'
              << PositionToFen() << '\n';
    auto key = std::make_pair(std::string(BookKey(step.Key)), step.Move);
    if (listed.count(key)) {
      listed[key] = listed[key] || step.Kept;
      return std::string();
    }
    listed[key] = step.Kept;
    const std::vector<TBookRecord> entries = books.ListMoves(GuideBook, step.Key);
    for (size_t i = 0; i < entries.size(); ++i) {
      if (MoveText(entries[i]) != step.Move) continue;
      std::cout << "entry\t" << name << '\t' << step.Line << '\t' << CanBeChosen(entries, i) << '\t' << step.Kept
                << '\t' << step.Move << '\t' << entries[i].Mark << '\t' << entries[i].Frequency << '\t'
                << PositionToFen() << '\n';
    }
    return std::string();
  });
}

void CheckPromises(const TBook& books, const std::string& sourcePath, const std::string& name) {
  std::ifstream in(sourcePath);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string> moves = PromisedMoves(line);
    if (moves.empty()) continue;
    const std::string broken = BrokenPromise(books, moves);
    std::cout << "promise\t" << name << '\t' << number << '\t' << (broken.empty() ? "ok" : "FAILED") << '\t'
              << (broken.empty() ? "-" : broken);
    for (const std::string& m : moves) std::cout << '\t' << m;
    std::cout << '\n';
  }
}

int Run(const std::string& sourceDir, const std::string& booksDir) {
  for (const char* name : ShippedBookNames) {
    TBook books;
    if (std::string error = LoadStyle(books, booksDir, name); !error.empty()) {
      std::cerr << error << '\n';
      return 1;
    }
    const std::string source = sourceDir + "/" + name + ".txt";
    if (std::string error = ListEntries(books, source, name); !error.empty()) {
      std::cerr << error << '\n';
      return 1;
    }
    CheckPromises(books, source, name);
  }
  return 0;
}

}  // namespace
}  // namespace morvanth

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: book-reach SOURCE_DIR BOOKS_DIR\n";
    return 2;
  }
  morvanth::SetRandomSeed(1);
  morvanth::FillRandomTable();
  morvanth::InitPieceColours();
  morvanth::CreateSingletons();
  morvanth::SetStartPosition();
  return morvanth::Run(argv[1], argv[2]);
}
