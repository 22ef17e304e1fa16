/*
 * Follows a game from PGN text to the game record. ReadPgnGames splits text into tags, move texts
 * and a result without judging the moves; LoadPgnGame then sets up the position and plays them,
 * with SanToMove finding the legal move that each text names. Loading replaces the global game
 * (MoveHistory, Ply, tags and names), so tests copy what they compare before the next load. Faults
 * are covered at each stage: broken movetext, an unplayable move, a bad set-up and an unusable
 * file.
 */
#include "game/pgn_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "game/game_tags.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "game/san_move.h"
#include "game_fixture.h"
#include "position/fen.h"
#include "position/movetext.h"

namespace morvanth {
namespace {

using PgnReaderTest = GameTest;

std::string Fixture(const std::string& name) { return std::string(MORVANTH_SOURCE_DIR) + "/tests/pgn/" + name; }

// The coordinate texts of the record's plies 1 to Ply.
std::vector<std::string> RecordMoves() {
  // The promotion piece is added as its number, so g8 as a knight reads "g7g8=2" and as a queen
  // "g7g8=5". Without it two records differing only in that piece would compare equal.
  std::vector<std::string> moves;
  for (int i = 1; i <= Ply; ++i)
    moves.push_back(MoveToText(MoveHistory[i]) +
                    (MoveHistory[i].Promo ? "=" + std::to_string(MoveHistory[i].Promo) : ""));
  return moves;
}

TEST_F(PgnReaderTest, SanNamesTheOneLegalMove) {
  // The third field holds either the expected move or the name of the fault, so one comparison
  // serves both. A bare "e8" is illegal here, whereas the coordinate reader TextToMove takes a
  // missing piece as a queen.
  struct Case {
    const char* fen;
    const char* san;
    const char* move;  // coordinate text and promotion piece type, or the fault
  } cases[] = {
      {StartFen, "e4", "e2e4"},
      {StartFen, "Nf3", "g1f3"},
      {StartFen, "Nf3+!?", "g1f3"},
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "N1d2", "b1d2"},
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "N3d2", "b3d2"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nbd2", "b1d2"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nfd2", "f1d2"},
      {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "Qa1b2", "a1b2"},
      // A pinned knight is no rival, so the plain text names the free one.
      {"4r1k1/8/8/8/4N3/8/8/1N2K3 w - - 0 1", "Nd2", "b1d2"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", "e5d6"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "ed6", "e5d6"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=Q+", "e7e8=5"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8Q", "e7e8=5"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=N", "e7e8=2"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8n", "e7e8=2"},
      {"3r4/8/8/k7/8/8/6p1/4K2R b K - 0 1", "g1Q+", "g2g1=5"},
      {"3r4/8/8/k7/8/8/6p1/4K2R b K - 0 1", "gxh1=R", "g2h1=4"},
      // A side in check has only the moves that end the check.
      {"3r3k/8/8/8/8/8/6p1/4K2R b K - 0 1", "g1Q", "illegal"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "O-O", "e1g1"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "0-0", "e1g1"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "Kg1", "e1g1"},
      {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", "O-O-O+", "e8c8"},
      {"r3k3/8/8/8/8/8/8/3K4 b q - 0 1", "0-0-0", "e8c8"},
      {"6k1/5ppp/8/8/8/8/8/3RK3 w - - 0 1", "Rd8#", "d1d8"},
      {StartFen, "Ne4", "illegal"},
      {StartFen, "e5", "illegal"},
      {StartFen, "O-O", "illegal"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8", "illegal"},  // a promotion needs its piece
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=K", "unreadable"},
      {"4k3/8/8/8/8/1N6/8/1N2K3 w - - 0 1", "Nd2", "ambiguous"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", "ambiguous"},
      {StartFen, "", "unreadable"},
      {StartFen, "Zf3", "unreadable"},
      {StartFen, "e2e4", "e2e4"},  // a full from-square is a disambiguation too
      {StartFen, "e9", "unreadable"},
      {StartFen, "--", "unreadable"},
  };
  for (const Case& c : cases) {
    // The same text can name different moves or none in another position, so each case sets its
    // own board first.
    SetFen(c.fen);
    TMove move;
    std::string got;
    // The move is read only when there is no fault; the other results are turned into the words
    // used in the table.
    switch (SanToMove(c.san, move)) {
      case TSanFault::None: got = MoveToText(move) + (move.Promo ? "=" + std::to_string(move.Promo) : ""); break;
      case TSanFault::Unreadable: got = "unreadable"; break;
      case TSanFault::Illegal: got = "illegal"; break;
      case TSanFault::Ambiguous: got = "ambiguous"; break;
    }
    EXPECT_EQ(got, c.move) << c.fen << " " << c.san;
  }
}

TEST_F(PgnReaderTest, MovetextWithoutItsCommentsVariationsNagsAndNumbers) {
  // The text packs several ways for a game to end. "1-0" closes the first, and the second starts
  // without tags. A tag after "1.c4" closes the third, which has no result, and the last has a tag
  // but no moves.
  const std::vector<TPgnGame> games = ReadPgnGames(
      "% an escaped line\n"
      "[Event \"A \\\"quoted\\\" event\"] [Site \"x\"]\n"
      "[Broken tag\n"
      "1.e4 {a comment (with a parenthesis} e5 ; the rest of the line 2.d4\n"
      "2.Nf3 $1 Nc6!? (2...d6 3.d4 (3.Bc4 {nested}) exd4) 3. Bb5 3...a6 4.Ba4\n"
      "1-0\n"
      "1. d4 d5 *\n"
      "[Event \"Third\"]\n1.c4\n[Event \"Fourth\"]\n");
  ASSERT_EQ(games.size(), 4u);
  EXPECT_EQ(games[0].Tag("Event"), "A \"quoted\" event");
  EXPECT_EQ(games[0].Tag("Site"), "x");
  // A tag line that is never closed gives an empty value, the same as a missing tag, and does not
  // disturb the moves after it.
  EXPECT_EQ(games[0].Tag("Broken"), "");
  // Marks such as "!?" stay on the move text, while numbers, "$1" and variations go. The
  // parenthesis inside the braces opens no variation, or the moves after it would be lost.
  EXPECT_EQ(games[0].Moves, (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6!?", "Bb5", "a6", "Ba4"}));
  EXPECT_EQ(games[0].Result, "1-0");
  EXPECT_EQ(games[1].Moves, (std::vector<std::string>{"d4", "d5"}));
  EXPECT_EQ(games[1].Result, "*");
  EXPECT_EQ(games[2].Moves, (std::vector<std::string>{"c4"}));
  EXPECT_EQ(games[2].Result, "");
  EXPECT_EQ(games[3].Tag("Event"), "Fourth");
  EXPECT_TRUE(games[3].Moves.empty());
  // Blanks and a comment alone do not start a game.
  EXPECT_TRUE(ReadPgnGames("  \n{only a comment}\n").empty());
}

TEST_F(PgnReaderTest, EveryLineEndEndsCommentsTagsAndEscapedLines) {
  // Several lines carry bait after "%" or ";", such as "1. a4" or "1-0", that must vanish with its
  // line. If a lone CR did not end a line, the first "%" would swallow the whole text.
  const std::vector<std::string> lines = {"% an escaped line 1. a4",
                                          "[Event \"First\"]",
                                          "1.e4 ; the rest of the line 1-0",
                                          "e5 1-0",
                                          "[Event \"Second\"]",
                                          "1.d4 ; d5 *",
                                          "Nf6 *",
                                          "[Event \"Third\"]",
                                          "1.c4 *"};
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    const std::vector<TPgnGame> games = ReadPgnGames(text);
    // Prints the code of the line end's first character, 10 for LF and 13 for CR or CR LF.
    ASSERT_EQ(games.size(), 3u) << int(end[0]);
    EXPECT_EQ(games[0].Tag("Event"), "First");
    EXPECT_EQ(games[0].Moves, (std::vector<std::string>{"e4", "e5"}));
    EXPECT_EQ(games[1].Moves, (std::vector<std::string>{"d4", "Nf6"}));
    EXPECT_EQ(games[2].Tag("Event"), "Third");
    EXPECT_EQ(games[2].Moves, (std::vector<std::string>{"c4"}));
  }
}

TEST_F(PgnReaderTest, AnUnclosedVariationOrCommentLosesOnlyTheRestOfItsGame) {
  struct Case {
    const char* What;
    std::string Broken;  // the first game's movetext
  };
  // Each broken text ends with a line end, so the next game's tag opens a line, which is where
  // reading must pick up again. The ten thousand parentheses show that this does not depend on how
  // deep the nesting goes.
  const Case cases[] = {
      {"ten thousand open variations", "1.e4 e5 " + std::string(10000, '(') + "2.Nf3\n"},
      {"an open variation before the tags", "1.e4 (1.d4 d5\n\n"},
      {"an open comment", "1.e4 {a comment that never ends\n1...e5\n"},
      {"an open comment in a variation", "1.e4 (1.d4 {no end\n"},
  };
  for (const Case& c : cases) {
    const std::string text = "[Event \"one\"]\n" + c.Broken + "[Event \"two\"]\n1.d4 d5 *\n[Event \"three\"]\n1.c4 *\n";
    for (const char* end : {"\n", "\r"}) {
      std::string lines = text;
      // One character replaces another here, so the lines keep their lengths and only the line end
      // differs.
      if (end[0] == '\r') std::replace(lines.begin(), lines.end(), '\n', '\r');
      const std::vector<TPgnGame> games = ReadPgnGames(lines);
      ASSERT_EQ(games.size(), 3u) << c.What;
      EXPECT_TRUE(games[0].Broken) << c.What;
      // Only the first move is compared, because the cases have different numbers of moves ahead
      // of the break.
      EXPECT_EQ(games[0].Moves.front(), "e4") << c.What;
      EXPECT_EQ(games[1].Tag("Event"), "two") << c.What;
      EXPECT_EQ(games[1].Moves, (std::vector<std::string>{"d4", "d5"})) << c.What;
      EXPECT_FALSE(games[1].Broken) << c.What;
      EXPECT_EQ(games[2].Moves, (std::vector<std::string>{"c4"})) << c.What;
    }
  }
  // At the end of the text too, and a closed comment holding a bracket at a line's start is whole.
  EXPECT_TRUE(ReadPgnGames("1.e4 (1.d4").back().Broken);
  // The "[1]" opens a line inside a comment that is closed later, so it must not be taken for the
  // start of a new game's tags; e5 after it still belongs to the same game.
  const std::vector<TPgnGame> whole = ReadPgnGames("1.e4 {see\n[1] below} e5 (1...c5 {x}) *");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_FALSE(whole[0].Broken);
  EXPECT_EQ(whole[0].Moves, (std::vector<std::string>{"e4", "e5"}));
}

// The same two games, hand-written (move numbers glued to moves, 0-0, e8Q-less promotions,
// comments, a nested variation, a NAG) and as pgn-extract exports them.
TEST_F(PgnReaderTest, HandWrittenAndPgnExtractFilesGiveTheSameGames) {
  std::vector<TPgnGame> hand, extracted;
  ASSERT_EQ(ReadPgnFile(Fixture("hand.pgn"), hand), "");
  ASSERT_EQ(ReadPgnFile(Fixture("extracted.pgn"), extracted), "");
  ASSERT_EQ(hand.size(), 2u);
  ASSERT_EQ(extracted.size(), 2u);
  // The positions after the last move of each game, clocks and move numbers included, so a move
  // lost or misread on the way would show.
  const char* finalFens[] = {"8/8/4R1p1/2k3p1/1p4P1/1P1b1P2/3K1n2/8 b - - 2 43", "6R1/k7/8/3Q4/8/8/8/3K4 w - - 2 47"};
  for (int i = 0; i < 2; ++i) {
    const TPgnLoad load = LoadPgnGame(hand[i]);
    EXPECT_TRUE(load.Complete) << i << ": " << PgnStopText(load.Stop);
    // Copied before the extracted version is loaded, as that load overwrites the record
    // RecordMoves reads.
    const std::vector<std::string> moves = RecordMoves();
    EXPECT_EQ(PositionToFen(), finalFens[i]);
    EXPECT_TRUE(LoadPgnGame(extracted[i]).Complete) << i;
    EXPECT_EQ(RecordMoves(), moves) << i;
    // Nothing is left to redo past the last loaded move, even when the game before it was longer.
    EXPECT_EQ(RedoLimit, Ply);
  }
  // The tags belong to the last game loaded, the second of the extracted file.
  EXPECT_EQ(GameTags.Event, "Promotions");
  EXPECT_EQ(GameTags.Round, "4");
  EXPECT_EQ(WhitePlayerName(), "Cid");
}

TEST_F(PgnReaderTest, WrittenGameReadsBackToTheSameGameAndTags) {
  // Black moves first, at move 17 with a half-move clock of 3, so the written game needs its
  // set-up position and must number its moves from there.
  SetFen("r3k2r/6P1/8/8/8/8/1p6/R3K2R b KQkq - 3 17");
  // Covers what is easily lost in writing: castling on both wings, a promotion with capture and a
  // promotion to a knight.
  Play({"e8c8", "e1g1", "b2a1q", "f1a1", "h8h2", "g7g8n"});
  PlayerName = "Ann";
  ProgramColour = Black;
  // The text, the moves and the final position are all taken before "new" discards the game they
  // come from.
  const std::string pgn = GamePgn();
  const std::vector<std::string> moves = RecordMoves();
  const std::string fen = PositionToFen();

  ExecuteCommand("new");
  const std::vector<TPgnGame> games = ReadPgnGames(pgn);
  ASSERT_EQ(games.size(), 1u);
  ASSERT_TRUE(LoadPgnGame(games[0]).Complete);
  EXPECT_EQ(RecordMoves(), moves);
  EXPECT_EQ(PositionToFen(), fen);
  // With the name set back to its default, the text can match only if "Ann" comes from the loaded
  // game's tags.
  PlayerName = DefaultPlayerName;
  EXPECT_EQ(GamePgn(), pgn);
  EXPECT_TRUE(PlayerNamesGiven());
  // A new game drops the names that came with the loaded one.
  ExecuteCommand("new");
  EXPECT_FALSE(PlayerNamesGiven());
}

TEST_F(PgnReaderTest, StopsAtABadMoveAndKeepsTheMovesBeforeIt) {
  // The count is in plies: "1.e4 e5 2.Nf3 Nc6 3.Bb5" gives 5, so the fault is at Black's third
  // move, written "3...". In the last case the numbers follow the FEN, where Black starts at move
  // 7, and one ply is played before move 8.
  struct Case {
    const char* pgn;
    int played;
    const char* message;
  } cases[] = {
      {"1.e4 e5 2.Ke3 Nc6", 2, "Move 2. Ke3 is illegal; the moves before it were read."},
      {"1.e4 e5 2.Nf3 Nc6 3.Bb5 Qx?", 5, "Move 3... Qx? cannot be read; the moves before it were read."},
      {"[FEN \"4k3/8/8/8/8/1N6/8/1N2K3 b - - 0 7\"]\n7...Kd7 8.Nd2", 1,
       "Move 8. Nd2 is ambiguous; the moves before it were read."},
  };
  for (const Case& c : cases) {
    const TPgnLoad load = LoadPgnGame(ReadPgnGames(c.pgn).at(0));
    EXPECT_FALSE(load.Complete) << c.pgn;
    EXPECT_EQ(load.MovesPlayed, c.played) << c.pgn;
    // The moves before the fault stay in the game record; they are not taken back.
    EXPECT_EQ(Ply, c.played) << c.pgn;
    EXPECT_EQ(PgnStopText(load.Stop), c.message);
  }
  // The language is switched before the message is made, and the move text itself stays as it was
  // in the file.
  SetPolishMessages();
  const TPgnLoad load = LoadPgnGame(ReadPgnGames("1.e4 e5 2.Ke3").at(0));
  EXPECT_EQ(PgnStopText(load.Stop), "Ruch 2. Ke3 jest niedozwolony; wczytano ruchy przed nim.");
}

TEST_F(PgnReaderTest, ABadFenTagLeavesTheGameInPlay) {
  Play({"e2e4", "e7e5"});
  const std::string before = GamePgn();
  // The FEN has three ranks instead of eight. The set-up fails before any move is played, so the
  // two moves already in the game must survive along with its text.
  const TPgnLoad load = LoadPgnGame(ReadPgnGames("[SetUp \"1\"]\n[FEN \"8/8/8 w - - 0 1\"]\n1.e4 *").at(0));
  EXPECT_FALSE(load.SetupError.empty());
  EXPECT_EQ(Ply, 2);
  EXPECT_EQ(GamePgn(), before);
  // A game whose first move cannot be played is not read either; trying that move leaves the
  // game's stacks alone, the slots of the moves to redo included.
  ExecuteCommand("undo");
  ExecuteCommand("undo");
  // The game is now back at Ply 0 with two moves to redo. The slot for the first of them is
  // copied, because trying out a refused first move could overwrite it.
  const TPosition firstSlot = PositionStack[1];
  for (const auto& [text, reason] :
       {std::pair{"some words", "Move 1. some cannot be read"}, std::pair{"1.Ke2 e5", "Move 1. Ke2 is illegal"}}) {
    const TPgnLoad refused = LoadPgnGame(ReadPgnGames(text).at(0));
    EXPECT_EQ(refused.SetupError, reason);
    EXPECT_EQ(Ply, 0);
    // A byte comparison notices any write to the slot, not just one that changes the board.
    EXPECT_EQ(std::memcmp(&PositionStack[1], &firstSlot, sizeof firstSlot), 0) << text;
  }
  // Replays both undone moves. The same text as before shows that the refused loads left the moves
  // to redo intact.
  StepForwardAll();
  EXPECT_EQ(GamePgn(), before);
  // An unknown side to move and an empty text both return a message, and the game in play keeps
  // its two moves.
  EXPECT_NE(SetUpGame("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1"), "");
  EXPECT_NE(SetUpGame(""), "");
  EXPECT_EQ(Ply, 2);
}

// The messages match those of IndexPgnFile for the same three cases: a missing file, a directory,
// and a file without a game.
TEST_F(PgnReaderTest, ReadPgnFileRefusals) {
  TempDir dir;
  std::vector<TPgnGame> games;
  EXPECT_EQ(ReadPgnFile(dir.File("missing.pgn"), games),
            "cannot open " + dir.File("missing.pgn") + ": No such file or directory");
  EXPECT_EQ(ReadPgnFile(dir.Path().string(), games), "cannot read " + dir.Path().string() + ": Is a directory");
  std::ofstream(dir.File("empty.pgn")) << "{nothing here}\n";
  EXPECT_EQ(ReadPgnFile(dir.File("empty.pgn"), games), "no game in " + dir.File("empty.pgn"));
}

}  // namespace
}  // namespace morvanth
