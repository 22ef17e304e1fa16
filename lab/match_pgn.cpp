/*
 * Writes match games as PGN text and reads them back so that a match can go on. The Round tag
 * carries the game number counted from one, and a resumed match is scored from the player, result
 * and termination tags, so writer and reader must agree on them.
 */
#include "lab/match_pgn.h"

#include <filesystem>
#include <sstream>

#include "game/pgn.h"
#include "game/pgn_reader.h"
#include "platform/textnumbers.h"

namespace morvanth {

namespace {

// The full-move number and side to move at the game's start.
void StartOfGame(const std::string& fen, int& moveNumber, bool& whiteToMove) {
  std::istringstream in(fen);
  std::string placement, side, castling, enPassant, halfmoves;
  moveNumber = 1;
  whiteToMove = true;
  // An empty or short FEN fails to read and may leave 0 behind, so the number is set to 1 again.
  if (!(in >> placement >> side >> castling >> enPassant >> halfmoves >> moveNumber)) moveNumber = 1;
  whiteToMove = side != "b";
}

// The moves with their numbers, wrapped below 80 columns.
std::string MoveText(const TMatchGame& game) {
  int number;
  bool white;
  StartOfGame(game.Fen, number, white);
  std::vector<std::string> tokens;
  // A game that Black starts at move 23 opens with "23...", and White's next move gets "24.".
  if (!white && !game.San.empty()) tokens.push_back(std::to_string(number) + "...");
  for (const std::string& san : game.San) {
    if (white) tokens.push_back(std::to_string(number) + ".");
    tokens.push_back(san);
    if (!white) ++number;
    white = !white;
  }
  tokens.push_back("{" + game.Verdict.Reason + "}");
  tokens.push_back(ResultText(game.Verdict.Outcome));
  std::string text, line;
  for (const std::string& token : tokens) {
    // The 1 is the joining space: after 75 characters a token of 3 still fits (79), one of 4
    // starts a new line.
    if (!line.empty() && line.size() + 1 + token.size() >= 80) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + token;
  }
  return text + line + "\n";
}

// Any other text counts as a draw, so ReadMatchPgn sorts out unfinished games first.
TGameOutcome OutcomeOf(const std::string& result) {
  if (result == "1-0") return TGameOutcome::WhiteWins;
  if (result == "0-1") return TGameOutcome::BlackWins;
  return TGameOutcome::Draw;
}

}  // namespace

const char* ResultText(TGameOutcome outcome) {
  switch (outcome) {
    case TGameOutcome::WhiteWins: return "1-0";
    case TGameOutcome::BlackWins: return "0-1";
    case TGameOutcome::Draw: break;
  }
  return "1/2-1/2";
}

std::string MatchGamePgn(const TMatchGame& game) {
  std::string text = PgnTag("Event", "Morvanth match") + PgnTag("Site", "?") + PgnTag("Date", game.Date) +
                     PgnTag("Round", std::to_string(game.Number + 1)) + PgnTag("White", game.White) +
                     PgnTag("Black", game.Black) + PgnTag("Result", ResultText(game.Verdict.Outcome));
  // The two tags go together and appear only when the game has a start position of its own.
  if (!game.Fen.empty()) text += PgnTag("SetUp", "1") + PgnTag("FEN", game.Fen);
  text += PgnTag("TimeControl", game.TimeControl) + PgnTag("Termination", game.Verdict.Termination);
  return text + "\n" + MoveText(game) + "\n";
}

std::string ReadMatchPgn(const std::string& fileName, std::vector<TRecordedGame>& games) {
  games.clear();
  std::error_code ignored;
  // A missing or empty file is a match not yet begun, not an error.
  if (!std::filesystem::exists(fileName, ignored)) return "";
  std::vector<TPgnGame> read;
  if (std::filesystem::file_size(fileName, ignored) == 0) return "";
  if (const std::string error = ReadPgnFile(fileName, read); !error.empty()) return error;
  for (const TPgnGame& game : read) {
    const std::string result = game.Tag("Result");
    int32_t round;
    // Round 5 becomes game 4. Games skipped here or below stay uncounted, so their numbers are
    // open to be played.
    if (!TextToInt(game.Tag("Round"), round) || round < 1) continue;
    if (result != "1-0" && result != "0-1" && result != "1/2-1/2") continue;
    games.push_back({round - 1, game.Tag("White"), game.Tag("Black"), OutcomeOf(result), game.Tag("Termination")});
  }
  return "";
}

}  // namespace morvanth
