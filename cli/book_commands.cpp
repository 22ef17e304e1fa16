// Console commands of the opening books: book, bookmove, comment, bookbuild.
#include <ostream>
#include <sstream>

#include "book/book.h"
#include "book/book_builder.h"
#include "book/book_marks.h"
#include "cli/console.h"
#include "position/movetext.h"

namespace morvanth {

namespace {

constexpr const char* DefaultSourceDir = "book/lines";
constexpr const char* DefaultOutDir = "data/books";

// Ties a book's number to the word the user types for it.
struct TBookName {
  int Number;
  const char* Name;
};
// The order matters: BookMoveCommand asks the books in this sequence, so the guide book has to
// come first.
constexpr TBookName BookNames[] = {{GuideBook, "guide"}, {MainBook, "main"}};

// The entries of both books for the position, one grid row per line.
void BookCommand(const std::string&, std::ostream& out) {
  const std::string position = PositionToText();
  for (const TBookName& b : BookNames) {
    out << b.Name << " book " << Book->FileName(b.Number) << ", " << Book->Count(b.Number) << " entries\n";
    for (const TBookRecord& entry : Book->ListMoves(b.Number, position)) {
      auto row = BookGridRow(entry);
      out << "  " << row[0] << ' ' << row[1];
      // An entry without a mark ends after its frequency; a marked one reads like "e2e4 40 !".
      if (!row[2].empty()) out << ' ' << row[2];
      out << '\n';
    }
  }
}

// The books' choice as the engine asks them (guide book, then main book), or one named book's.
void BookMoveCommand(const std::string& args, std::ostream& out) {
  std::string choice = NoBookMove;
  bool named = false;
  for (const TBookName& b : BookNames) {
    // Without an argument both books are candidates; "main" skips the guide book, and any other
    // word skips both, which leaves named false and leads to the usage error.
    if (!args.empty() && args != b.Name) continue;
    named = true;
    choice = Book->ChooseMove(b.Number);
    // The first book with a move ends the search; if none has one, choice holds the last book's
    // no-move answer.
    if (!TBook::IsNoMove(choice)) break;
  }
  if (!named) return PrintError(out, "usage: bookmove [guide|main]");
  out << choice << '\n';
}

void CommentCommand(const std::string&, std::ostream& out) { out << Book->GetComment(PositionToText()) << '\n'; }

void BookBuildCommand(const std::string& args, std::ostream& out) {
  std::istringstream in(args);
  // An extraction that finds no word leaves its string unchanged, so the defaults survive:
  // "bookbuild src" reads from src and writes to data/books.
  std::string sourceDir = DefaultSourceDir, outDir = DefaultOutDir, extra;
  in >> sourceDir >> outDir;
  // A third word is refused before anything is built.
  if (in >> extra) return PrintError(out, "usage: bookbuild [SOURCE_DIR] [OUT_DIR]");
  std::vector<std::string> summary;
  std::string error = BuildShippedBooks(sourceDir, outDir, summary);
  // Building plays moves on the global Position and so replaces the one the user had, even when it
  // fails; hence the reset comes before the error check.
  RedoLimit = 0;
  if (!error.empty()) return PrintError(out, error);
  for (const std::string& line : summary) out << line << '\n';
}

// The variable exists for its initializer, which adds the commands to the console's table during
// static initialization.
const bool registered = RegisterConsoleCommands({
    {"book", "book              the entries of both books for the position", BookCommand},
    {"bookmove", "bookmove [guide|main]  the book's choice for the position, or NONE", BookMoveCommand},
    {"comment", "comment           the comment of the position", CommentCommand},
    {"bookbuild", "bookbuild [SRC] [OUT]  build the books from book/lines into data/books", BookBuildCommand},
});

}  // namespace

}  // namespace morvanth
