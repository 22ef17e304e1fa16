/*
 * Turns hand-typed opening lines and comments into book and comment files. Each line is played
 * from the start position on the global Position, so a caller's own position is lost. In a book
 * source every move goes to a visitor as a step before it is played, which is why the step's key
 * names the position the move is made from. The builders collect everything in a TBook of their
 * own and save it only after the whole source was accepted. Failures come back as text, empty on
 * success, and the first one ends the work.
 */
#include "book/book_builder.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>

#include "book/book.h"
#include "book/book_marks.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"
#include "position/makemove.h"
#include "position/movetext.h"
#include "position/position.h"

namespace morvanth {

namespace {

constexpr int32_t MinSourceFrequency = 1;
constexpr int32_t MaxSourceFrequency = 100;
// A source of opening lines is text typed by hand; one of this size is not such a text.
constexpr uintmax_t MaxBookSourceBytes = 64u << 20;

// The book being built sits in the main book's place of its own store.
constexpr int BuiltBook = MainBook;

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The line without a comment: a "#" at the start or after a blank starts one.
std::string_view WithoutComment(std::string_view line) {
  // A "#" inside a token does not count: "e2e4 # main" is cut after the blank, "e2e4#" stays
  // whole. The result must be a prefix of the line, because ReadSource uses its length to find
  // where the comment begins.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

std::string ParseMark(std::string_view text, int& mark) {
  for (const TMarkName& m : MarkNames) {
    // Names with an empty token are passed over, and the text has to match a token completely. On
    // failure the caller's mark is left as it was.
    if (*m.Token != '\0' && text == m.Token) {
      mark = m.Code;
      return "";
    }
  }
  return "unknown mark '" + std::string(text) + "'";
}

std::string ParseFrequency(std::string_view text, int32_t& frequency) {
  int32_t value = 0;
  for (char c : text) {
    // The size is tested before the next digit is added, so value cannot overflow however long the
    // text is: "100000" reaches 1000 after four digits and is refused at the fifth.
    if (c < '0' || c > '9' || value > MaxSourceFrequency) return "bad frequency '/" + std::string(text) + "'";
    value = value * 10 + (c - '0');
  }
  if (text.empty() || value < MinSourceFrequency || value > MaxSourceFrequency)
    return "bad frequency '/" + std::string(text) + "' (1 to 100)";
  frequency = value;
  return "";
}

// A token is four characters of move, then an optional mark, then an optional "/" and frequency.
// In "e2e4/20" the rest is "/20", the slash is at 0, the mark is empty and the frequency is 20.
// Parts that are not given leave the step's defaults in place.
std::string ParseSourceMove(std::string_view token, TSourceStep& parsed) {
  if (token.size() < 4) return "bad move '" + std::string(token) + "'";
  parsed.Move = token.substr(0, 4);
  std::string_view rest = token.substr(4);
  size_t slash = rest.find('/');
  std::string_view mark = rest.substr(0, slash);
  if (!mark.empty()) {
    if (std::string error = ParseMark(mark, parsed.Mark); !error.empty()) return error;
  }
  if (slash != std::string_view::npos) return ParseFrequency(rest.substr(slash + 1), parsed.Frequency);
  return "";
}

// Plays a move text on Position when it names a legal move other than a promotion.
std::string PlaySourceMove(const std::string& text) {
  // The length is tested before the move is made, so an overlong line is refused and not played up
  // to MaxPly.
  if (Ply >= MaxPly - 1) return "the line is too long";
  TMove move;
  TextToMove(text, move);
  if (move.IsEmpty() || !IsLegalMove(move)) return "illegal move '" + text + "'";
  if (move.Promo != 0) return "a promotion '" + text + "' is no book move";
  MakeMove(move);
  return "";
}

// The store counts an entry up by one, resets it to 10 or deletes it (-100); any frequency from
// 1 to 100 is reached by counting up from one of the latter two.
std::string SetFrequency(TBook& book, const std::string& key, const std::string& move, int32_t frequency) {
  // For 25 the entry is reset to 10 and counted up 15 times; for 3 it is deleted to -100 and
  // counted up 103 times. The entry must already exist, since both starting calls do nothing
  // without one and the first AddMove would then create it at 10.
  int32_t from = frequency >= NewEntryFrequency ? NewEntryFrequency : DeletedFrequency;
  if (from == NewEntryFrequency) book.ResetFrequency(BuiltBook, key, move);
  else book.DeleteMove(BuiltBook, key, move);
  for (int32_t f = from; f < frequency; ++f)
    if (std::string error = book.AddMove(BuiltBook, key, move); !error.empty()) return error;
  return "";
}

// Deleted entries count as present too, because ListMoves returns them.
bool HasEntry(const TBook& book, const std::string& key, const std::string& move) {
  for (const TBookRecord& r : book.ListMoves(BuiltBook, key))
    if (MoveText(r) == move) return true;
  return false;
}

// Records one move of a variation in the position before it.
std::string AddSourceMove(TBook& book, const TSourceStep& step) {
  // AddMove on an existing entry would count it up, so it is called only for a new one. Two lines
  // that share their first moves thus leave the shared entries at 10, not 11. The entry must exist
  // before SetMark, which otherwise does nothing. When lines disagree, the later mark or frequency
  // wins.
  if (!HasEntry(book, step.Key, step.Move)) {
    if (std::string error = book.AddMove(BuiltBook, step.Key, step.Move); !error.empty()) return error;
  }
  if (step.Mark != NoMarkGiven) book.SetMark(BuiltBook, step.Key, step.Move, step.Mark);
  if (step.Frequency != NoFrequencyGiven) return SetFrequency(book, step.Key, step.Move, step.Frequency);
  return "";
}

std::string AddComment(TBook& book, std::string_view content) {
  size_t bar = content.find('|');
  if (bar == std::string_view::npos) return "expected '<moves> | <text>'";
  // The moves before the bar only lead to the position; the comment belongs to the one reached
  // after the last of them. With no moves it belongs to the start position.
  std::istringstream in{std::string(content.substr(0, bar))};
  for (std::string move; in >> move;)
    if (std::string error = PlaySourceMove(move); !error.empty()) return error;
  std::string_view text = Trim(content.substr(bar + 1));
  // SetComment would cut a longer text without a word, so the length is tested here to have the
  // line reported.
  if (text.size() > CommentTextSize) return "the comment is longer than 255 characters";
  for (char c : text)
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~')
      return "the comment holds a character that is not printable ASCII";
  return book.SetComment(PositionToText(), text);
}

// Feeds every line of a source that is not blank or a comment, each from the start position,
// with the line's trailing comment.
template <class LineReader>
std::string ReadSource(const std::string& path, LineReader addLine) {
  std::string text;
  if (std::string error = ReadRegularFile(path, MaxBookSourceBytes, text); !error.empty()) return error;
  std::string error;
  int number = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++number;
    // The walk over the lines is not stopped from here, so after the first error the remaining
    // lines are passed over and that error is kept.
    if (!error.empty()) return;
    std::string_view content = WithoutComment(line);
    std::string_view comment = line.substr(content.size());
    // Drops the "#" itself, so the line function gets only the text behind it.
    if (!comment.empty()) comment = Trim(comment.substr(1));
    content = Trim(content);
    if (content.empty()) return;
    SetStartPosition();
    error = addLine(content, comment, number);
    if (!error.empty()) error = path + ":" + std::to_string(number) + ": " + error;
  });
  // Runs after a refused line as well, so Position is not left in the middle of a variation.
  SetStartPosition();
  return error;
}

std::string ReadBookSource(const std::string& sourcePath, const std::string& bookPath, TBook& book) {
  // Clearing also marks the store as read whole, without which SaveBook could refuse to write.
  book.ClearBook(BuiltBook);
  book.SetFileName(BuiltBook, bookPath);
  return WalkBookSource(sourcePath, [&](const TSourceStep& step) { return AddSourceMove(book, step); });
}

std::string ReadCommentsSource(const std::string& sourcePath, const std::string& commentsPath, TBook& book) {
  book.SetCommentsFileName(commentsPath);
  return ReadSource(sourcePath,
                    [&](std::string_view content, std::string_view, int) { return AddComment(book, content); });
}

}  // namespace

std::string WalkBookSource(const std::string& sourcePath, const std::function<std::string(const TSourceStep&)>& visit) {
  return ReadSource(sourcePath, [&](std::string_view content, std::string_view comment, int number) {
    std::istringstream in{std::string(content)};
    std::vector<std::string> tokens{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    for (size_t i = 0; i < tokens.size(); ++i) {
      TSourceStep step;
      if (std::string error = ParseSourceMove(tokens[i], step); !error.empty()) return error;
      step.Line = number;
      // The key has to be taken before PlaySourceMove changes Position, or the move would be filed
      // under the position it leads to.
      step.Key = PositionToText();
      step.Index = static_cast<int>(i);
      // The tag concerns the whole line, but only its moves marked bad are flagged. A comment
      // shorter than the tag simply does not match.
      step.Kept = step.Mark == BadMark && comment.substr(0, KeptCommentTag.size()) == KeptCommentTag;
      // The visitor sees the step before the move is checked for legality, so it may record one
      // that the next statement refuses. The builders do not save after such an error.
      if (std::string error = visit(step); !error.empty()) return error;
      if (std::string error = PlaySourceMove(step.Move); !error.empty()) return error;
    }
    return std::string();
  });
}

std::string BuildBookFile(const std::string& sourcePath, const std::string& bookPath, int& entries) {
  TBook book;
  if (std::string error = ReadBookSource(sourcePath, bookPath, book); !error.empty()) return error;
  // The count is handed out before the save, so it is set even when writing the file fails.
  entries = book.Count(BuiltBook);
  return book.SaveBook(BuiltBook);
}

std::string BuildCommentsFile(const std::string& sourcePath, const std::string& commentsPath, int& comments) {
  TBook book;
  if (std::string error = ReadCommentsSource(sourcePath, commentsPath, book); !error.empty()) return error;
  comments = static_cast<int>(book.Comments().size());
  return book.SaveComments();
}

std::string BuildShippedBooks(const std::string& sourceDir, const std::string& outDir,
                              std::vector<std::string>& summary) {
  namespace fs = std::filesystem;
  const fs::path src(sourceDir), out(outDir);
  std::error_code ec;
  // The error-code forms of these calls return false on failure instead of throwing, so an
  // unreadable folder gives the same message as a missing one.
  if (!fs::is_directory(src, ec)) return sourceDir + ": no such folder";
  // Read every source first, so that a refused line leaves all files as they were.
  std::vector<std::unique_ptr<TBook>> books;
  std::vector<std::string> skipped;
  for (const char* name : ShippedBookNames) {
    const fs::path source = src / (std::string(name) + ".txt");
    const std::string leaf = std::string(name) + ".qvb";
    // A missing source is no failure: the book is noted as skipped, its old file stays, and the
    // others are still built.
    if (!fs::exists(source, ec)) {
      skipped.push_back(leaf + ": not built, no source " + source.filename().string());
      continue;
    }
    books.push_back(std::make_unique<TBook>());
    std::string error = ReadBookSource(source.string(), (out / leaf).string(), *books.back());
    if (!error.empty()) return error;
  }
  std::unique_ptr<TBook> comments;
  if (fs::exists(src / CommentsSourceName, ec)) {
    comments = std::make_unique<TBook>();
    std::string error =
        ReadCommentsSource((src / CommentsSourceName).string(), (out / CommentsFileLeaf).string(), *comments);
    if (!error.empty()) return error;
  } else {
    skipped.push_back(std::string(CommentsFileLeaf) + ": not built, no source " + CommentsSourceName);
  }

  // The folder is created only after all sources were accepted; one that already exists is no
  // error.
  fs::create_directories(out, ec);
  if (ec) return "cannot create " + outDir + ": " + ec.message();
  // Files are replaced one after another, so when a save fails the books before it are already the
  // new ones, and the summary names just those.
  for (const auto& book : books) {
    if (std::string error = book->SaveBook(BuiltBook); !error.empty()) return error;
    summary.push_back(fs::path(book->FileName(BuiltBook)).filename().string() + ": " +
                      std::to_string(book->Count(BuiltBook)) + " entries");
  }
  if (comments) {
    if (std::string error = comments->SaveComments(); !error.empty()) return error;
    summary.push_back(std::string(CommentsFileLeaf) + ": " + std::to_string(comments->Comments().size()) + " comments");
  }
  summary.insert(summary.end(), skipped.begin(), skipped.end());
  return "";
}

}  // namespace morvanth
