#pragma once

#include <vector>

namespace morvanth {

// The rules by which a game can end, in the order in which they are tested.
enum class TGameEnd { Repetition, FiftyMoves, InsufficientMaterial, Checkmate, Stalemate };

// Every rule that holds in the current position (Ply, HashHistory up to Ply - 1, the counters).
// Overwrites MoveList and the stack slot above Ply (the mate and stalemate tests make moves).
std::vector<TGameEnd> GameEndsHolding();

// Shows the message of every rule that holds with ShowGameMessage, so the last one stays in the
// pane. Only announces: the game can go on.
void CheckGameEnd();

}  // namespace morvanth
