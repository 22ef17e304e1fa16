#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvanth {

// Builds the opening-book files and the comments file from their human-readable line sources.
//
// Book source (<Name>.txt): one variation from the start position per line, moves in coordinate
// text separated by blanks, each optionally followed by a mark ("!", "!?", "?", "?!", "$") and a
// frequency "/N" (1 to 100): "e2e4!/40 c7c5/30 g1f3". Every (position, move) pair met is one
// entry; a new pair gets frequency 10 and no mark unless its token says otherwise, a later token
// for the same pair replaces what it gives. Blank lines and lines starting with "#" are ignored,
// and a "#" after a blank starts a trailing comment.
// Comments source (Comments.txt): "<moves from the start> | <text>", at most 255 ASCII characters.
//
// A line whose trailing comment starts with "kept:" keeps the entries it marks "?" on purpose,
// though the choice never picks them: a mistake kept in the book for its refutation. The rest of
// the comment says why.
//
// Every move is played on the global Position; a move that is not legal, a promotion or a
// malformed token is refused with "<file>:<line>: <reason>". The builders leave the start
// position set up.

// The shipped books: data/books/<Name>.qvb from book/lines/<Name>.txt.
constexpr const char* ShippedBookNames[] = {"MainBook",    "GuideBook", "Broad",  "Solid",
                                            "Hypermodern", "Fighter",   "Gambit", "Unusual"};
constexpr const char* CommentsSourceName = "Comments.txt";
constexpr const char* CommentsFileLeaf = "Comments.eng";

constexpr int NoMarkGiven = -1;
constexpr int32_t NoFrequencyGiven = 0;
constexpr std::string_view KeptCommentTag = "kept:";

// One move token of a book source, met on the position it is played in.
struct TSourceStep {
  int Line = 0;
  int Index = 0;    // of the token on its line, from 0
  std::string Key;  // the position text before the move
  std::string Move;
  int Mark = NoMarkGiven;
  int32_t Frequency = NoFrequencyGiven;
  bool Kept = false;  // marked "?" on a line that keeps it on purpose
};

// Calls visit for every move token of a book source in file order, with Position set up before
// the move, then plays it. Stops at the first error, of the source or of visit.
[[nodiscard]] std::string WalkBookSource(const std::string& sourcePath,
                                         const std::function<std::string(const TSourceStep&)>& visit);

// Builds one book file; on success `entries` is the number of entries written.
[[nodiscard]] std::string BuildBookFile(const std::string& sourcePath, const std::string& bookPath, int& entries);
// Builds the comments file; on success `comments` is the number of comments written.
[[nodiscard]] std::string BuildCommentsFile(const std::string& sourcePath, const std::string& commentsPath,
                                            int& comments);

// Builds every shipped book and the comments from sourceDir into outDir (created when missing).
// Nothing is written unless every source builds. A file whose source is missing is not built
// (the program runs without it). `summary` gets one line per file: "MainBook.qvb: 2412 entries"
// or "Broad.qvb: not built, no source Broad.txt". Returns the empty text or the first error.
[[nodiscard]] std::string BuildShippedBooks(const std::string& sourceDir, const std::string& outDir,
                                            std::vector<std::string>& summary);

}  // namespace morvanth
