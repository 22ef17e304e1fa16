#include "game/gameflow.h"

#include "book/book.h"
#include "book/book_styles.h"
#include "eval/weights.h"
#include "game/commands.h"
#include "game/game_result.h"
#include "game/game_tags.h"
#include "game/gameend.h"
#include "game/messages.h"
#include "game/record.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "platform/platform.h"
#include "position/hashkeys.h"
#include "position/makemove.h"
#include "position/movetext.h"
#include "position/stack_guard.h"
#include "search/search.h"
#include "search/strength.h"

namespace morvanth {

bool StopFlag = false;
bool Thinking = false;
int ProgramColour = Black;
std::string PlayerName = DefaultPlayerName;
int FeedFromBoardBook = -1;

namespace {

constexpr int SmallFontSize = 8;
constexpr int LargeFontSize = 16;

// Room the search needs above the game: its deepest iteration, as much again for extensions, and
// a capture sequence of every piece but the kings in the quiescence search.
constexpr int SearchLineRoom = 2 * MaxSearchDepth + 32;

// The game's ply when the engine's running turn began.
int turnPly = 0;

// True while the promotion chooser is open: presses on the board must not play another move.
bool choosingPromotion = false;

bool IsPromotion(const TMove& move) { return move.Kind == MovePromotion || move.Kind == MoveCapturePromotion; }

void SetInfoFontSize(int size) {
  InfoMemoFontSize = size;
  Platform().PaneChanged(TPlatform::Pane::Info);
}

// Refuses a game move near the end of the stacks, with a message instead.
bool RoomForGameMove() {
  if (Ply < MaxGamePly()) return true;
  SmallInfoFont();
  SetInfoMemo(Messages.GameTooLong);
  return false;
}

// The piece a promotion given as command text makes: its fifth character, queen by default.
int PromotionFromText(const std::string& text) {
  if (text.size() > 4) {
    switch (text[4]) {
      case 'b': return Bishop;
      case 'n': return Knight;
      case 'r': return Rook;
      default: break;
    }
  }
  return Queen;
}

// The piece chosen in the platform's promotion chooser, or 0 when it was closed without a choice.
int PromotionFromChooser() {
  choosingPromotion = true;
  int piece = Platform().ChoosePromotion();
  choosingPromotion = false;
  return piece >= Knight && piece <= Queen ? piece : 0;
}

}  // namespace

TMove LegalMoveFromText(const std::string& text) {
  TMove move;
  if (text.size() < 4) return move;
  TextToMove(text, move);
  if (move.IsEmpty()) return move;
  TSlotAboveGuard keepRedoSlot;
  if (!IsLegalMove(move)) move = TMove{};
  return move;
}

namespace {

// The search of the engine's turn at the chosen strength; its score is kept for draw offers.
// True when the search announced the engine's resignation.
bool SearchForEngineMove() {
  const int resignCountBefore = ResignCount;
  GameTags.EngineScore = ThinkAtStrength(TimeControl.DepthLimit);
  GameTags.EngineScored = true;
  return ResignCount == Searcher->RESIGN_DURATION && ResignCount == resignCountBefore + 1;
}

void PlayGameMove(const TMove& move) {
  PrintMove(move);
  MakeMove(move);
  FinishMove(move);
}

// One stepping command: nothing while the engine thinks; otherwise the step, then the running
// clock (switched when one ply was stepped over, the side to move's after a jump), the message in
// small type, and the game pane and the board redrawn.
void Step(void (*step)(), bool jump, const std::string& message) {
  if (Thinking) return;
  SmallInfoFont();
  const int before = Ply;
  step();
  if (jump) ClockSide = Position.SideToMove;
  else if (Ply != before) ToggleClockSide();
  SetInfoMemo(message);
  Platform().RefreshClocks();
  RefreshRecordPane();
  Platform().RefreshBoard();
}

}  // namespace

void ReadGameAsPlayed(const std::function<void()>& read) {
  if (!Thinking) return read();
  const TPosition searched = Position;
  const int searchedPly = Ply;
  Ply = turnPly;
  Position = PositionStack[Ply];
  {
    // The search's line above the game stays as the search left it.
    TSlotAboveGuard keepSearchLine(MaxPly);
    read();
  }
  Position = searched;
  Ply = searchedPly;
}

int MaxGamePly() { return LastMovePly - SearchLineRoom; }

void ShowGameMessage(const std::string& text) {
  InfoMemoFontSize = LargeFontSize;
  SetInfoMemo(text);
}

void SmallInfoFont() { SetInfoFontSize(SmallFontSize); }

void AssignSideWeights() {
  ProgramColour = Position.SideToMove;
  AssignSideWeights(ProgramColour);
}

void EngineGo() {
  StopFlag = false;
  ProgramColour = Position.SideToMove;
  EngineMove();
}

void EngineMove() {
  bool resigned = false;
  {
    // Until a move is played, the redo line stays: the tests and the search below make their
    // moves in its slots.
    TSlotAboveGuard keepRedoLine(RedoLimit - Ply);
    if (!HasLegalMove()) {
      // Mate or stalemate: nothing to play; say so again.
      CheckGameEnd();
      Thinking = false;
      return;
    }
    if (!RoomForGameMove()) return;
    Thinking = true;
    turnPly = Ply;
    AssignSideWeights();
    UpdateMoveTime();
    if (!TryBookMove()) {
      ++OutOfBookCount;
      resigned = SearchForEngineMove();
    }
  }
  // Only a legal move of this position is played, whatever the search left behind.
  const int side = Position.SideToMove;
  if (!LegalMoveFromText(MoveToText(RootBestMove)).IsEmpty()) {
    PlayGameMove(RootBestMove);
    if (GameTags.EngineSide < 0) GameTags.EngineSide = side;
    if (resigned) EngineResigned(side);
  }
  Thinking = false;
}

bool UserMove(const std::string& text) {
  if (Thinking || choosingPromotion) return false;
  const std::string positionBefore = FeedFromBoardBook >= 0 ? PositionToText() : "";
  if (!PlayMoveText(text, true)) return false;
  if (FeedFromBoardBook >= 0) {
    // A full book takes no new entry; the move is played all the same.
    if (std::string error = Book->AddMove(FeedFromBoardBook, positionBefore, text.substr(0, 4)); !error.empty())
      Platform().ShowMessage(error);
  }
  Platform().RefreshBoard();
  if (!StopFlag) {
    EngineGo();
    Platform().RefreshBoard();
  }
  return true;
}

bool PlayMoveText(const std::string& text, bool interactive) {
  TMove move = LegalMoveFromText(text);
  if (move.IsEmpty()) return false;
  if (!RoomForGameMove()) return false;
  if (IsPromotion(move)) {
    move.Promo = static_cast<uint8_t>(interactive ? PromotionFromChooser() : PromotionFromText(text));
    if (move.Promo == 0) return false;
  }
  PlayGameMove(move);
  return true;
}

void PrintMove(const TMove& move) {
  SmallInfoFont();
  if (Notation != NotationPgn) return;
  std::string text = FullRecordText();
  if (Position.SideToMove == White) text += std::to_string(Ply / 2 + 1) + ".";
  SetGameMemo(text + MoveToAlgebraic(move));
}

void FinishMove(const TMove& move) {
  CheckGameEnd();
  HashHistory[Ply] = HashKey();
  std::string text = MoveToText(move);
  if (Position.SideToMove == White) text += "\r\n";
  if (Notation == NotationSan) SetGameMemo(GameMemo + " " + text);
  ToggleClockSide();
  Platform().RefreshClocks();
  RedoLimit = Ply;
}

void TakeBack() {
  if (Ply > 0) UnmakeMove();
}

void Replay() {
  if (Ply >= RedoLimit) return;
  ++Ply;
  Position = PositionStack[Ply];
}

void StepBack() { Step(TakeBack, false, Messages.TakingBack); }

void StepBackAll() {
  Step(
      [] {
        Ply = 1;
        TakeBack();
      },
      true, Messages.GoToStart);
}

void StepForward() { Step(Replay, false, Messages.Replaying); }

void StepForwardAll() {
  Step(
      [] {
        Ply = RedoLimit - 1;
        Replay();
      },
      true, Messages.GoToEnd);
}

void NewGameReset() {
  ResetClocks();
  Platform().RefreshClocks();
  InitPieceColours();
  StampGameDate();
}

void NewGame() {
  if (Thinking) return;
  ExecuteCommand("new");
  Platform().RefreshBoard();
}

void ThinkNow() {
  SmallInfoFont();
  if (Thinking) return;
  EngineGo();
  Platform().RefreshBoard();
}

void Deactivate() { ExecuteCommand("stop"); }

}  // namespace morvanth
