#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "game/pgn_index.h"

class QMenu;

namespace morvanth {

class TForm1;

// The game files and the clipboard of the main window, at the end of its "Game" menu: "Save game
// (PGN)", "Open game (PGN)", "Copy position (FEN)", "Paste position (FEN)", "Copy game (PGN)" and
// "Paste game (PGN)"; also the file named on the command line. A game or position is read in
// full before it replaces the one in play, and every failure is shown in a message box. Like
// the other game commands they do nothing while the engine thinks.
class TGameFiles : public QObject {
  Q_OBJECT

 public:
  TGameFiles(TForm1* form, QMenu* gameMenu);

  void SaveGame1Click();
  void OpenGame1Click();
  void CopyPosition1Click();
  void PastePosition1Click();
  void CopyGame1Click();
  void PasteGame1Click();

  // The work of the items without their dialogs; false when nothing changed (a failure was shown
  // or the user chose no game).
  bool SaveGameTo(const QString& fileName);
  // A PGN file, or a FEN file (a ".fen" name, or a text whose first word has seven "/").
  bool OpenGameFrom(const QString& fileName);
  bool SetPositionText(const QString& text);
  // Starts a game from a FEN as "Paste position" does, without a message: the empty text, or
  // why the position was refused in the window's language (the game is kept then).
  std::string StartFromPosition(const QString& fen);
  bool OpenGameText(const QString& text);

  // The window caption: "Morvanth 1.03 – White – Black" once the players have names.
  void ShowGameTitle();

 private:
  // Lets the user choose one of the games when there are several, then reads it with
  // `readGame` (the empty text, or why it could not be read) and makes it the game in play.
  bool LoadGames(const std::vector<TPgnSummary>& games, const std::function<std::string(size_t, TPgnGame&)>& readGame);
  bool Fail(const std::string& head, const std::string& reason);
  std::string InWindowLanguage(const std::string& reason) const;
  void GameChanged();
  // The folder for the file dialogs: the last one used, else the user's documents folder, else
  // the working folder.
  QString StartFolder() const;
  // The file dialog in the window's language; the chosen file's folder is kept for the next one.
  QString AskFileName(QFileDialog::AcceptMode mode);

  TForm1* form;
};

// Opens the game or position file named on the command line (`morvanth game.pgn`).
void OpenFileArgument(const QString& file);

}  // namespace morvanth
