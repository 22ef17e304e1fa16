#pragma once

#include <cstdint>
#include <string>

#include "settings/interface_choices.h"

namespace morvanth {

// The message texts that the game flow, the book editor and the "Info" button show, in one
// language. The core keeps them as UTF-8; the window converts them for display.
struct TMessageTexts {
  std::string About;
  std::string Repetition;
  std::string FiftyMoves;
  std::string InsufficientMaterial;
  std::string Checkmate;
  std::string Stalemate;
  std::string SavingBook;
  std::string BookSaved;
  std::string TakingBack;
  std::string Replaying;
  std::string GoToEnd;
  std::string GoToStart;
  // Shown instead of a move when the game stacks have no room left for the search.
  std::string GameTooLong;
  // The game files and the clipboard items of the "Game" menu: dialog titles, the file filter,
  // the heads of failure messages, and the parts of the message on a move that stopped reading.
  std::string SaveGameTitle;
  std::string OpenGameTitle;
  std::string ChooseGameTitle;
  std::string PgnFiles;
  std::string GameNotSaved;
  std::string GameNotOpened;
  std::string NotAPosition;
  std::string NoGameInText;
  std::string MoveWord;
  std::string MovesBeforeRead;
  std::string MoveTooLong;
  std::string MoveUnreadable;
  std::string MoveIllegal;
  std::string MoveAmbiguous;
  // The labels and buttons of the game file dialogs and the game chooser.
  std::string LookIn;
  std::string FileName;
  std::string FileType;
  std::string OpenButton;
  std::string SaveButton;
  std::string CancelButton;
  // Resigning, draw offers, the hint and the mark of a stopped engine.
  std::string WhiteResigns;
  std::string BlackResigns;
  std::string DrawAgreed;
  std::string DrawDeclined;
  std::string HintWord;
  std::string NoHint;
  std::string EngineOff;
};

extern const TMessageTexts PolishMessages;
extern const TMessageTexts EnglishMessages;

// The texts of the current caption set; English until a set is applied.
extern TMessageTexts Messages;

// The main window's caption sets apply these along with their captions.
void SetPolishMessages();
void SetEnglishMessages();
// The texts of the language setting, as the main window's chooser sets them with its captions:
// Polish for 0, English for 1; any other value changes nothing.
void SetLanguageMessages();

}  // namespace morvanth
