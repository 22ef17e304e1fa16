/*
 * Shows a modal list of games and turns the selected row into an index for the caller. Rows are
 * added in the order of the games and never sorted, so the two agree.
 */
#include "ui/GameChooser.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/messages.h"
#include "game/pgn_load.h"
#include "settings/interface_choices.h"

namespace morvanth {

namespace {

// After the title of a game whose comment or variation is never closed (its later moves lost).
QString BrokenGameNote() {
  return QString::fromUtf8(Language == 0 ? " (nie udało się odczytać w całości)" : " (could not be read whole)");
}

}  // namespace

TGameChooser::TGameChooser(QWidget* parent, const std::vector<TPgnSummary>& games) : QDialog(parent) {
  setObjectName("GameChooser");
  setWindowTitle(QString::fromStdString(Messages.ChooseGameTitle));
  GameList = new QListWidget(this);
  GameList->setObjectName("GameList");
  for (const TPgnSummary& game : games)
    GameList->addItem(QString::fromStdString(PgnGameTitle(game)) + (game.Broken ? BrokenGameNote() : QString()));
  // Lets OK return a valid row without a click. An empty list has nothing to select, and its
  // current row stays -1.
  GameList->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromStdString(Messages.CancelButton));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(GameList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GameList);
  layout->addWidget(buttons);
  resize(420, 300);
}

int TGameChooser::ChooseGame(QWidget* parent, const std::vector<TPgnSummary>& games) {
  TGameChooser chooser(parent, games);
  // The dialog lives on the stack, so the row is read before it is destroyed. -1 means cancelled,
  // and also an accepted empty list.
  return chooser.exec() == QDialog::Accepted ? chooser.GameList->currentRow() : -1;
}

}  // namespace morvanth
