// Times TBook::ChooseMove on a 100,000-entry book: once on a sorted store (binary search to the
// position's entries) and once on the same entries with one record out of order (a full scan),
// and checks that both give the same choices from the same draws.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "book/book.h"
#include "book/record_file.h"
#include "game/engine.h"
#include "platform/random.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"

using namespace morvanth;

namespace {

constexpr size_t BookSize = 100000;
constexpr int GameLength = 24;
constexpr int CallsPerPosition = 10;
constexpr size_t TimedGames = 100;

// Random games from the start position give the book's (position, move) pairs; the positions
// met on the way are the ones the benchmark asks about.
std::vector<TBookRecord> RandomGameEntries(std::vector<std::vector<TMove>>& games) {
  std::set<std::pair<std::string, std::string>> seen;
  std::vector<TBookRecord> records;
  while (records.size() < BookSize - 1) {
    SetStartPosition();
    std::vector<TMove> game;
    for (int ply = 0; ply < GameLength && records.size() < BookSize - 1; ++ply) {
      GenerateMoves();
      TMoveList moves = MoveList;
      std::vector<TMove> legal;
      for (int i = 1; i <= moves.Count; ++i)
        if (IsLegalMove(moves.Moves[i])) legal.push_back(moves.Moves[i]);
      if (legal.empty()) break;
      const TMove move = legal[Random(static_cast<int32_t>(legal.size()))];
      const std::string key(BookKey(PositionToText())), text = MoveToText(move);
      if (seen.insert({key, text}).second) records.push_back(MakeBookRecord(key, text, 1 + Random(50), Random(6)));
      MakeMove(move);
      game.push_back(move);
    }
    games.push_back(game);
  }
  std::sort(records.begin(), records.end(), ComesBefore);
  return records;
}

std::string WriteBook(const std::string& path, const std::vector<TBookRecord>& records) {
  std::vector<char> bytes;
  for (const TBookRecord& r : records) AppendRecord(bytes, r);
  return WriteFileAtomically(path, bytes);
}

// Replays the first games and chooses moves along them; returns the choices and the time per call.
std::vector<std::string> TimeChoices(TBook& book, const std::vector<std::vector<TMove>>& games, double& microseconds) {
  SetRandomSeed(12345);
  std::vector<std::string> choices;
  auto start = std::chrono::steady_clock::now();
  for (size_t g = 0; g < TimedGames && g < games.size(); ++g) {
    const std::vector<TMove>& game = games[g];
    SetStartPosition();
    for (const TMove& move : game) {
      for (int i = 0; i < CallsPerPosition; ++i) choices.push_back(book.ChooseMove(MainBook));
      MakeMove(move);
    }
  }
  auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  microseconds = elapsed / static_cast<double>(choices.size());
  return choices;
}

}  // namespace

int main() {
  SetRandomSeed(20261215);
  FillRandomTable();
  InitPieceColours();
  CreateSingletons();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "morvanth-book-bench";
  std::filesystem::create_directories(dir);

  std::vector<std::vector<TMove>> games;
  std::vector<TBookRecord> records = RandomGameEntries(games);
  const std::string sortedFile = (dir / "sorted.qvb").string(), unsortedFile = (dir / "unsorted.qvb").string();
  // A record whose key sorts after every position text: last it keeps the store sorted, first it
  // does not.
  const TBookRecord extra = MakeBookRecord("~", "a2a3", 10, 0);
  records.push_back(extra);
  std::string error = WriteBook(sortedFile, records);
  records.pop_back();
  records.insert(records.begin(), extra);
  if (error.empty()) error = WriteBook(unsortedFile, records);

  TBook sorted, unsorted;
  sorted.SetFileName(MainBook, sortedFile);
  unsorted.SetFileName(MainBook, unsortedFile);
  if (error.empty()) error = sorted.LoadBook(MainBook);
  if (error.empty()) error = unsorted.LoadBook(MainBook);
  std::filesystem::remove_all(dir);
  if (!error.empty()) {
    std::printf("error: %s\n", error.c_str());
    return 1;
  }

  double sortedUs = 0, unsortedUs = 0;
  std::vector<std::string> a = TimeChoices(sorted, games, sortedUs);
  std::vector<std::string> b = TimeChoices(unsorted, games, unsortedUs);
  size_t moves =
      static_cast<size_t>(std::count_if(a.begin(), a.end(), [](const std::string& s) { return !TBook::IsNoMove(s); }));
  std::printf("book: %zu entries, %zu games, %zu ChooseMove calls, %zu gave a move\n", sorted.Entries(MainBook).size(),
              games.size(), a.size(), moves);
  std::printf("ChooseMove, sorted store (binary search): %.2f us/call\n", sortedUs);
  std::printf("ChooseMove, unsorted store (full scan):   %.2f us/call\n", unsortedUs);
  std::printf("same choices: %s\n", a == b ? "yes" : "NO");
  return a == b ? 0 : 1;
}
