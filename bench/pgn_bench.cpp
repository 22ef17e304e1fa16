// Writes a PGN file of 100,000 games (about 60 MB) to the temporary folder, indexes it, reads
// its last game from its place, and prints the times and the peak resident memory, which is to
// stay far below the file's size.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/pgn_index.h"

using namespace morvanth;

namespace {

constexpr int GameCount = 100000;
// The main line holds 65 half-moves: 32 full moves and White's 33rd. The five in brackets are a
// side line and must not be counted, which makes the final check on 65 a test of the reader as
// well.
constexpr const char* Movetext =
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 {The Ruy Lopez.} 3... a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6\n"
    "8. c3 O-O 9. h3 Nb8 (9... Na5 10. Bc2 c5 11. d4 Qc7) 10. d4 Nbd7 11. Nbd2 Bb7 12. Bc2 Re8\n"
    "13. Nf1 Bf8 14. Ng3 g6 15. a4 c5 16. d5 c4 17. Bg5 h6 18. Be3 Nc5 19. Qd2 h5 20. Bg5 Be7\n"
    "21. Ra3 Nh7 22. Bh6 Bf8 23. Bxf8 Kxf8 24. axb5 axb5 25. Rxa8 Qxa8 26. Qh6+ Kg8 27. Nf5 gxf5\n"
    "28. exf5 f6 29. Nh4 Qa2 30. Re3 Qxb2 31. Bd1 Qc1 32. Ng6 Qxd1+ 33. Kh2 1/2-1/2\n";

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// This is the highest value over the life of the process and it never falls, so the last figure
// printed also covers the writing. Linux gives it in KiB.
long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The tags vary with i: game 250 gets event 2, day 27 and round 8. A failed open or write in the
// loop leaves the stream failed, and the test after the loop reports it.
std::string WriteGames(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (int i = 1; i <= GameCount; ++i)
    out << "[Event \"Bench open " << i / 100 << "\"]\n[Site \"Somewhere\"]\n[Date \"2026.01." << 1 + i % 28
        << "\"]\n[Round \"" << i % 9 + 1 << "\"]\n[White \"Player " << i << "\"]\n[Black \"Player " << i + 1
        << "\"]\n[Result \"1/2-1/2\"]\n\n"
        << Movetext << "\n";
  return out ? "" : "cannot write " + file.string();
}

}  // namespace

int main() {
  // The process id keeps runs at the same time in separate folders, so the removal below deletes
  // only this run's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("morvanth-pgn-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "games.pgn";
  if (std::string error = WriteGames(file); !error.empty()) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
  std::printf("file: %d games, %.1f MB; peak RSS after writing: %ld KiB\n", GameCount,
              std::filesystem::file_size(file) / 1e6, PeakRssKiB());

  const auto indexStart = std::chrono::steady_clock::now();
  std::vector<TPgnIndexEntry> index;
  std::string error = IndexPgnFile(file.string(), index);
  const double indexSeconds = SecondsSince(indexStart);
  TPgnGame last;
  const auto readStart = std::chrono::steady_clock::now();
  // back() needs a non-empty index, and it is reached only when indexing reported no error.
  if (error.empty()) error = ReadIndexedGame(file.string(), index.back().Extent, last);
  const double readSeconds = SecondsSince(readStart);
  // The folder goes before the error is looked at, so a failed index or read leaves no large file
  // behind.
  std::filesystem::remove_all(folder);
  if (!error.empty()) return std::fprintf(stderr, "%s\n", error.c_str()), 1;

  std::printf("index: %zu games in %.3f s; last game (%s, %zu moves) read in %.6f s\n", index.size(), indexSeconds,
              last.Tag("White").c_str(), last.Moves.size(), readSeconds);
  std::printf("peak RSS: %ld KiB\n", PeakRssKiB());
  return index.size() == GameCount && last.Moves.size() == 65 ? 0 : 1;
}
