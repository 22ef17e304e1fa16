/*
 * Adds the file and clipboard commands to the game menu and carries them out. Games from a file or
 * from text both end in LoadGames, which picks one and loads it, while positions go through
 * StartFromPosition. Helpers report an error as a text that is empty on success; Fail shows it and
 * makes the command return false. After a successful load GameChanged updates the window.
 */
#include "ui/GameFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>

#include "game/game_tags.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/pgn.h"
#include "game/pgn_load.h"
#include "platform/replace_file.h"
#include "position/fen.h"
#include "position/fen_reasons.h"
#include "settings/settings_file.h"
#include "ui/GameChooser.h"
#include "ui/WindowItems.h"
#include "ui/main.h"

namespace morvanth {

namespace {

struct TFileItem {
  const char* Name;
  const char* Caption;
  // The constructor connects each row's handler by itself, so a new command needs only a row here
  // and its method.
  void (TGameFiles::*Handler)();
  // UnknownKey leaves the item without a shortcut.
  QKeySequence::StandardKey Shortcut;
};
const TFileItem FileItems[] = {
    {"SaveGame1", "Save game (PGN)", &TGameFiles::SaveGame1Click, QKeySequence::Save},
    {"OpenGame1", "Open game (PGN)", &TGameFiles::OpenGame1Click, QKeySequence::Open},
    {"CopyPosition1", "Copy position (FEN)", &TGameFiles::CopyPosition1Click, QKeySequence::UnknownKey},
    {"PastePosition1", "Paste position (FEN)", &TGameFiles::PastePosition1Click, QKeySequence::UnknownKey},
    {"CopyGame1", "Copy game (PGN)", &TGameFiles::CopyGame1Click, QKeySequence::UnknownKey},
    {"PasteGame1", "Paste game (PGN)", &TGameFiles::PasteGame1Click, QKeySequence::UnknownKey},
};

constexpr const char* ProgramTitle = "Morvanth 1.03";
// A FEN file's position is its first line; no position is longer than this.
constexpr qint64 FenLineLimit = 256;

std::string Local(const QString& text) { return text.toStdString(); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// A FEN file is named so, or its first word is a placement field with seven "/", which no PGN
// text starts with.
bool LooksLikeFen(const QString& fileName, const QString& firstLine) {
  if (fileName.endsWith(".fen", Qt::CaseInsensitive)) return true;
  return firstLine.trimmed().section(QRegularExpression("\\s"), 0, 0).count('/') == 7;
}

}  // namespace

TGameFiles::TGameFiles(TForm1* form, QMenu* gameMenu) : QObject(form), form(form) {
  setObjectName("GameFiles");
  gameMenu->addSeparator();
  for (const TFileItem& entry : FileItems) {
    QAction* item = gameMenu->addAction(entry.Caption);
    item->setObjectName(entry.Name);
    item->setShortcut(entry.Shortcut);
    const auto handler = entry.Handler;
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }
}

QString TGameFiles::StartFolder() const {
  const QString folder = Text(GameFolder);
  // The remembered folder may have been deleted or moved since, so it is used only if it still
  // exists. Next comes the documents folder, then the current one.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::currentPath();
}

// The result is false in every case, so that callers can report and leave with one return
// statement.
bool TGameFiles::Fail(const std::string& head, const std::string& reason) {
  form->ShowMessage(head + "\r\n" + reason);
  return false;
}

void TGameFiles::GameChanged() {
  SmallInfoFont();
  form->RefreshBoard();
}

// When the engine is one of the players its name already is the program's, which is then not
// written twice.
void TGameFiles::ShowGameTitle() {
  const std::string players = WhitePlayerName() + " \u2013 " + BlackPlayerName();
  std::string title = ProgramTitle;
  // For players A and B the title is "A – B" when the engine plays, and "Morvanth 1.03 – A – B"
  // when it does not. Without given names only the program's title remains.
  if (PlayerNamesGiven()) title = EngineIsPlayer() ? players : title + " \u2013 " + players;
  if (StopFlag) title += " (" + Messages.EngineOff + ")";
  form->setWindowTitle(Text(title));
}

void TGameFiles::SaveGame1Click() {
  if (Thinking) return;
  const QString fileName = AskFileName(QFileDialog::AcceptSave);
  if (fileName.isEmpty()) return;
  SaveGameTo(fileName);
}

void TGameFiles::OpenGame1Click() {
  if (Thinking) return;
  const QString fileName = AskFileName(QFileDialog::AcceptOpen);
  if (!fileName.isEmpty()) OpenGameFrom(fileName);
}

// Returns an empty name when the user cancels, which the callers take as nothing to do.
QString TGameFiles::AskFileName(QFileDialog::AcceptMode mode) {
  const bool save = mode == QFileDialog::AcceptSave;
  QFileDialog dialog(form, Text(save ? Messages.SaveGameTitle : Messages.OpenGameTitle), StartFolder(),
                     Text(Messages.PgnFiles));
  dialog.setObjectName("GameFileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Added by the dialog to a typed name that has no suffix.
  if (save) dialog.setDefaultSuffix("pgn");
  for (auto [label, text] : {std::pair{QFileDialog::LookIn, &TMessageTexts::LookIn},
                             {QFileDialog::FileName, &TMessageTexts::FileName},
                             {QFileDialog::FileType, &TMessageTexts::FileType},
                             {QFileDialog::Accept, save ? &TMessageTexts::SaveButton : &TMessageTexts::OpenButton},
                             {QFileDialog::Reject, &TMessageTexts::CancelButton}})
    dialog.setLabelText(label, Text(Messages.*text));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString fileName = dialog.selectedFiles().first();
  // Done on acceptance, before the file is read or written, so the folder is remembered even if
  // that fails.
  RememberGameFolder(Local(QFileInfo(fileName).absolutePath()));
  return fileName;
}

void TGameFiles::CopyPosition1Click() {
  if (!Thinking) QApplication::clipboard()->setText(Text(PositionToFen()));
}

// Also while the engine thinks: the game as played so far, the user's last move included.
void TGameFiles::CopyGame1Click() {
  std::string pgn;
  // The callback must have run when this call returns, because the next line uses the text it
  // fills.
  ReadGameAsPlayed([&pgn] { pgn = GamePgn(); });
  QApplication::clipboard()->setText(Text(pgn));
}

void TGameFiles::PastePosition1Click() {
  if (!Thinking) SetPositionText(QApplication::clipboard()->text());
}

void TGameFiles::PasteGame1Click() {
  if (!Thinking) OpenGameText(QApplication::clipboard()->text());
}

bool TGameFiles::SaveGameTo(const QString& fileName) {
  if (std::string error = ReplaceFile(Local(fileName), GamePgn()); !error.empty())
    return Fail(Messages.GameNotSaved, error);
  return true;
}

bool TGameFiles::OpenGameFrom(const QString& fileName) {
  QFile file(fileName);
  if (file.open(QIODevice::ReadOnly)) {
    // The limit keeps a long first line from being read whole just to tell the two formats apart.
    const QString firstLine = QString::fromUtf8(file.readLine(FenLineLimit));
    if (LooksLikeFen(fileName, firstLine)) return SetPositionText(firstLine);
  }
  const std::string localName = Local(fileName);
  std::vector<TPgnIndexEntry> index;
  // Also reached when the file could not be opened above; the error shown is then the one given
  // here. Only summaries and extents are kept, and the text of a game is read once it is chosen.
  if (std::string error = IndexPgnFile(localName, index); !error.empty()) return Fail(Messages.GameNotOpened, error);
  std::vector<TPgnSummary> summaries;
  summaries.reserve(index.size());
  for (const TPgnIndexEntry& entry : index) summaries.push_back(entry.Summary);
  return LoadGames(
      summaries, [&](size_t chosen, TPgnGame& game) { return ReadIndexedGame(localName, index[chosen].Extent, game); });
}

bool TGameFiles::SetPositionText(const QString& text) {
  if (std::string error = StartFromPosition(text); !error.empty()) return Fail(Messages.NotAPosition, error);
  return true;
}

std::string TGameFiles::StartFromPosition(const QString& fen) {
  // simplified() drops the line end left by readLine and reduces runs of white space to single
  // spaces.
  std::string error = SetUpGame(Local(fen.simplified()));
  if (error.empty()) GameChanged();
  // SetPositionText takes an empty result as success, so an empty reason has to stay empty in
  // either language.
  return InWindowLanguage(error);
}

// The core gives a position's faults in English; the Polish window shows them in Polish.
std::string TGameFiles::InWindowLanguage(const std::string& reason) const {
  return form->WindowItems->PolishShown() ? PolishFenReason(reason) : reason;
}

// Unlike a file, the text is parsed completely at once. The reader passed on therefore only copies
// the chosen game and cannot fail.
bool TGameFiles::OpenGameText(const QString& text) {
  const std::vector<TPgnGame> games = ReadPgnGames(Local(text));
  if (games.empty()) return Fail(Messages.GameNotOpened, Messages.NoGameInText);
  return LoadGames(SummariesOf(games), [&](size_t chosen, TPgnGame& game) {
    game = games[chosen];
    return std::string();
  });
}

bool TGameFiles::LoadGames(const std::vector<TPgnSummary>& games,
                           const std::function<std::string(size_t, TPgnGame&)>& readGame) {
  // A single game is opened without asking. The chooser's index refers to the same order as the
  // summaries, which readGame relies on.
  const int chosen = games.size() == 1 ? 0 : TGameChooser::ChooseGame(form, games);
  // Cancelling is no error, so it returns false without a message.
  if (chosen < 0) return false;
  TPgnGame game;
  if (std::string error = readGame(chosen, game); !error.empty()) return Fail(Messages.GameNotOpened, error);
  const TPgnLoad load = LoadPgnGame(game);
  if (!load.SetupError.empty()) return Fail(Messages.GameNotOpened, InWindowLanguage(load.SetupError));
  // Runs before the message below, so that the board already shows the new game while the user
  // reads why the moves stop early. Such a partly loaded game still counts as opened.
  GameChanged();
  if (!load.Complete) form->ShowMessage(PgnStopText(load.Stop));
  return true;
}

void OpenFileArgument(const QString& file) {
  // Does nothing before the main window exists. The result can be ignored because failures have
  // already been shown to the user.
  if (Form1) Form1->GameFiles->OpenGameFrom(file);
}

}  // namespace morvanth
