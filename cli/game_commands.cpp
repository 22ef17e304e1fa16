// Console commands of the game: every line that is no console command goes to ExecuteCommand, so
// the console plays like the window ("e2e4", "go", "new", "stop", "undo", "sd 6", "level 0 5 0",
// ...); the stepping buttons, a PGN export and the random seed are console commands of their own.
// While a game line runs, analysis lines and message boxes are printed as they come; afterwards
// the board (when the position changed) and the game and info panes (when they changed).
#include <cstring>
#include <functional>
#include <ostream>

#include "cli/console.h"
#include "cli/console_platform.h"
#include "game/commands.h"
#include "game/gameflow.h"
#include "game/pgn.h"
#include "game/pgn_index.h"
#include "game/pgn_load.h"
#include "platform/panes.h"
#include "platform/random.h"
#include "platform/replace_file.h"
#include "platform/textnumbers.h"
#include "position/position.h"

namespace morvanth {

namespace {

// What the window would show of the game, to tell what a line changed.
struct TGameView {
  TPosition Board = Position;
  int GamePly = Ply;
  std::string Game = GameMemo;
  std::string Info = InfoMemo;

  bool PositionChanged() const { return Ply != GamePly || std::memcmp(&Board, &Position, sizeof Position) != 0; }
};

void PrintBoard(std::ostream& out) {
  static constexpr char letters[] = ".pnbrqk";
  for (int rank = 7; rank >= 0; --rank) {
    out << rank + 1 << ' ';
    for (int file = 0; file < 8; ++file) {
      const TPieceEntry& p = Position.PieceOn(SquareOf(file, rank));
      const char c = letters[p.PieceType];
      out << ' ' << (p.Colour == White ? static_cast<char>(c - 'a' + 'A') : c);
    }
    out << '\n';
  }
  out << "   a b c d e f g h   " << (Position.SideToMove == White ? "White" : "Black") << " to move\n";
}

// A pane as "label: text", its further lines indented under the first.
void PrintPane(std::ostream& out, const std::string& label, const std::string& text) {
  std::string lines = ConsoleLines(text);
  while (!lines.empty() && (lines.back() == '\n' || lines.back() == ' ')) lines.pop_back();
  out << label << ": ";
  for (char c : lines) {
    out << c;
    if (c == '\n') out << std::string(label.size() + 2, ' ');
  }
  out << '\n';
}

// Runs a game action with the console showing its output, then what it changed.
void WithReport(std::ostream& out, const std::function<void()>& action) {
  const TGameView before;
  {
    TConsolePlatform console(out);
    action();
  }
  if (before.PositionChanged()) PrintBoard(out);
  if (GameMemo != before.Game) PrintPane(out, "game", GameMemo);
  // Only a new text counts: a game-end message going back to the small type after the next move
  // is the same message.
  if (InfoMemo != before.Info) PrintPane(out, "info", InfoMemo);
}

void GameLine(const std::string& line, std::ostream& out) {
  WithReport(out, [&] { ExecuteCommand(line, out); });
}

void SeedCommand(const std::string& args, std::ostream& out) {
  int32_t seed;
  if (!TextToInt(args, seed)) return PrintError(out, "usage: seed N");
  SetRandomSeed(static_cast<uint32_t>(seed));
}

// Writes the game's PGN text to a file, replacing it; a failed write keeps the old file.
void SavePgnCommand(const std::string& args, std::ostream& out) {
  if (args.empty()) return PrintError(out, "usage: savepgn FILE");
  if (std::string error = ReplaceFile(args, GamePgn()); !error.empty()) PrintError(out, error);
}

// "loadpgn FILE [N]": game N (the first by default) of a PGN file becomes the game.
void LoadPgnCommand(const std::string& args, std::ostream& out) {
  std::string fileName = args;
  int32_t number = 1;
  if (const size_t blank = args.rfind(' '); blank != std::string::npos && TextToInt(args.substr(blank + 1), number))
    fileName = args.substr(0, blank);
  if (fileName.empty()) return PrintError(out, "usage: loadpgn FILE [N]");
  std::vector<TPgnIndexEntry> index;
  if (std::string error = IndexPgnFile(fileName, index); !error.empty()) return PrintError(out, error);
  if (number < 1 || number > static_cast<int32_t>(index.size()))
    return PrintError(out,
                      fileName + " holds " + std::to_string(index.size()) + (index.size() == 1 ? " game" : " games"));
  TPgnGame game;
  if (std::string error = ReadIndexedGame(fileName, index[number - 1].Extent, game); !error.empty())
    return PrintError(out, error);
  if (game.Broken)
    out << "info: game " << number << " could not be read whole: a comment or variation in it is never closed\n";
  TPgnLoad load;
  WithReport(out, [&] { load = LoadPgnGame(game); });
  if (!load.SetupError.empty()) PrintError(out, "game not read: " + load.SetupError);
  else if (!load.Complete) PrintError(out, PgnStopText(load.Stop));
}

// A console command that runs one of the window's game buttons.
ConsoleCommand Step(const char* name, const char* usage, void (*button)()) {
  return {name, usage, [button](const std::string&, std::ostream& out) { WithReport(out, button); }};
}

const bool registered = [] {
  SetConsoleFallback(GameLine);
  return RegisterConsoleCommands({
      Step("compute", "compute           the engine moves now, also at ply 2 where \"go\" is ignored (\"Think\")",
           ThinkNow),
      Step("back", "back              one ply back, with the clock and the game pane (\"Undo move\")", StepBack),
      Step("undoall", "undoall           back to the start of the game (\"Undo all moves\")", StepBackAll),
      Step("redo", "redo              one ply forward (\"Redo move\")", StepForward),
      Step("redoall", "redoall           forward to the last move played (\"Redo all moves\")", StepForwardAll),
      {"pgn", "pgn               the game as PGN text",
       [](const std::string&, std::ostream& out) { out << GamePgn(); }},
      {"savepgn", "savepgn FILE      the game as PGN text into FILE", SavePgnCommand},
      {"loadpgn", "loadpgn FILE [N]  game N (1 by default) of a PGN file becomes the game", LoadPgnCommand},
      {"seed", "seed N            seed the random generator (book choices)", SeedCommand},
      {"board",
       "board             the board; any other line is a game command: e2e4, e7e8n, go, new, stop,\n"
       "                  undo, sd N, st N, level 0 T I, level M T 0, list, stest, quit",
       [](const std::string&, std::ostream& out) { PrintBoard(out); }},
  });
}();

}  // namespace

}  // namespace morvanth
