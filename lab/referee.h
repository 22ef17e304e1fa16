#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvanth {

// How a game of a match ended.
enum class TGameOutcome { WhiteWins, BlackWins, Draw };

struct TGameVerdict {
  TGameOutcome Outcome = TGameOutcome::Draw;
  std::string Reason;       // "White mates", "Black loses on time", "draw by repetition"
  std::string Termination;  // the PGN Termination tag: "normal", "time forfeit", "rules infraction", "adjudication"
};

// The moves of a match game from its starting position, judged by the engine core's own rules.
// The core has one global position, so every question replays the game on it; the match's games
// take turns and never share it.
class TRefereeGame {
 public:
  // The starting position as a FEN, empty for the initial position; the moves as protocol text.
  explicit TRefereeGame(std::string fen) : fen_(std::move(fen)) {}

  const std::string& Fen() const { return fen_; }
  const std::vector<std::string>& Moves() const { return moves_; }
  bool WhiteToMove() const;
  // Plays a move given as protocol text ("e2e4", "e7e8q"); false, playing nothing, when it is no
  // legal move of the position written exactly that way.
  bool Play(const std::string& move);
  // The end by the rules (mate, stalemate, repetition, the 50-move rule, insufficient material,
  // a game too long for the core's game record), if one holds now.
  std::optional<TGameVerdict> EndByRules() const;
  // The moves in standard algebraic notation.
  std::vector<std::string> SanMoves() const;
  // Sets the global position to the game's current one; false when the FEN is no position.
  bool Replay() const;

 private:
  std::string fen_;
  std::vector<std::string> moves_;
};

// The initial position's FEN.
extern const char* const InitialFen;

}  // namespace morvanth
