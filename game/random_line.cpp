// The book editor's random line: a walk through the main book played as a game.
#include "book/book.h"
#include "game/commands.h"
#include "platform/platform.h"
#include "position/position.h"

namespace morvanth {

void TBook::PlayRandomLine() {
  LineLength = 0;
  ExecuteCommand("stop");
  ExecuteCommand("new");
  for (std::string move = ChooseMove(MainBook); !IsNoMove(move); move = ChooseMove(MainBook)) {
    const int before = Ply;
    ExecuteCommand(move);
    // A refused move (the engine thinking, no room left) would be chosen again forever.
    if (Ply == before) break;
    ++LineLength;
  }
  Platform().RefreshBoard();
}

}  // namespace morvanth
