#pragma once

#include <functional>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/book_styles.h"
#include "game/commands.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/record.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "platform/platform.h"
#include "position/position.h"
#include "test_support.h"

namespace morvanth {

// A host that records what the game shows: large-type game messages (with the ply they were
// shown at), message boxes, board redraws; answers the promotion chooser with a set piece and can
// run an action from the search's message step.
class TFakePlatform : public TPlatform {
 public:
  struct TShown {
    int AtPly;
    std::string Text;
  };
  std::vector<TShown> GameMessages;
  std::vector<std::string> MessageBoxes;
  int BoardRedraws = 0;
  int PromotionAnswer = Queen;
  int PromotionQuestions = 0;
  std::function<void()> DuringSearch;

  void ShowMessage(const std::string& text) override { MessageBoxes.push_back(text); }
  void PaneChanged(Pane pane) override {
    if (pane == Pane::Info && InfoMemoFontSize == 16) GameMessages.push_back({Ply, InfoMemo});
  }
  void RefreshBoard() override { ++BoardRedraws; }
  int ChoosePromotion() override {
    ++PromotionQuestions;
    return PromotionAnswer;
  }
  void ProcessMessages() override {
    if (DuringSearch) DuringSearch();
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const TShown& m : GameMessages) texts.push_back(m.Text);
    return texts;
  }
};

// The engine with a fresh game: English texts, "PGN" notation, the engine active, a shallow
// fixed depth so that the engine's moves are quick and do not depend on the clock, and the fake
// platform installed.
class GameTest : public EngineTest {
 protected:
  TFakePlatform platform;

  void SetUp() override {
    EngineTest::SetUp();
    SetPlatform(&platform);
    SetEnglishMessages();
    Notation = NotationPgn;
    StopFlag = false;
    Thinking = false;
    QuitRequested = false;
    OutOfBookCount = 0;
    RedoLimit = 0;
    FeedFromBoardBook = -1;
    GameMemo.clear();
    InfoMemo.clear();
    AnMemo.clear();
    InfoMemoFontSize = 8;
    TimeControl = TTimeControl();
    ExecuteCommand("sd 2");
    ResetClocks();
    Book->ClearBook(GuideBook);
    Book->ClearBook(MainBook);
  }
  void TearDown() override { SetPlatform(nullptr); }

  // Plays moves as command text with the engine stopped; fails the test on a refused one.
  void Play(const std::vector<std::string>& moves) {
    StopFlag = true;
    for (const std::string& m : moves) {
      int before = Ply;
      ExecuteCommand(m);
      ASSERT_EQ(Ply, before + 1) << "refused: " << m;
    }
  }
};

}  // namespace morvanth
