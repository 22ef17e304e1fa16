/*
 * Adds the playing commands to two menus and runs them on the engine's shared settings. Each
 * strength item carries its Elo as a property; a click stores that value in Strength, and the tick
 * is then worked out from Strength alone. "Move now" works in two halves: MoveNow1Click saves the
 * time control and switches to one second per move, and EndMoveNow, called after the engine's
 * turn, puts the saved one back.
 */
#include "ui/PlayItems.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "game/game_result.h"
#include "game/gameflow.h"
#include "game/hint.h"
#include "platform/panes.h"
#include "position/position.h"
#include "search/strength.h"
#include "search/time_record.h"
#include "ui/main.h"

namespace morvanth {

namespace {

// A row of the table in AddGameItems; an empty Shortcut leaves the item without a key.
struct TPlayItem {
  const char* Name;
  const char* Caption;
  void (TPlayItems::*Handler)();
  QKeySequence Shortcut;
};

// The property of a strength item that holds its Elo (FullStrength for "Full strength").
constexpr const char* EloProperty = "elo";

// Unticks every item of an exclusive group, which a plain setChecked (false) cannot.
void UntickGroup(QActionGroup* group) {
  group->setExclusive(false);
  for (QAction* item : group->actions()) item->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

TPlayItems::TPlayItems(TForm1* form, QMenu* gameMenu, QMenu* settingsMenu) : QObject(form), form(form) {
  setObjectName("PlayItems");
  AddGameItems(gameMenu);
  AddStrengthMenu(settingsMenu);
}

void TPlayItems::AddGameItems(QMenu* gameMenu) {
  const TPlayItem items[] = {
      {"Hint1", "Hint", &TPlayItems::Hint1Click, QKeySequence(Qt::CTRL | Qt::Key_H)},
      {"MoveNow1", "Move now", &TPlayItems::MoveNow1Click, QKeySequence(Qt::Key_Space)},
      {"Resign1", "Resign", &TPlayItems::Resign1Click, QKeySequence()},
      {"OfferDraw1", "Offer draw", &TPlayItems::OfferDraw1Click, QKeySequence()},
  };
  gameMenu->addSeparator();
  for (const TPlayItem& entry : items) {
    QAction* item = gameMenu->addAction(entry.Caption);
    item->setObjectName(entry.Name);
    item->setShortcut(entry.Shortcut);
    // Copied out of the row, because the table is a local that is gone by the time the item is
    // triggered.
    const auto handler = entry.Handler;
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }
}

void TPlayItems::AddStrengthMenu(QMenu* settingsMenu) {
  strengthMenu = settingsMenu->addMenu("Strength");
  strengthMenu->setObjectName("Strength1Menu");
  strengthMenu->menuAction()->setObjectName("Strength1");
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  auto add = [&](const QString& caption, const QString& name, int32_t elo) {
    QAction* item = strengthMenu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setProperty(EloProperty, elo);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, elo] { StrengthItemClick(elo); });
  };
  // A level of 1500, for example, gives the caption "1500 Elo" and the object name "Strength1500".
  for (const TStrengthLevel& level : StrengthLevels())
    add(QString("%1 Elo").arg(level.Elo), QString("Strength%1").arg(level.Elo), level.Elo);
  add("Full strength", "FullStrength1", FullStrength);
  ShowStrengthTick();
}

void TPlayItems::ShowStrengthTick() {
  // setChecked does not emit triggered, so moving the tick from here does not run
  // StrengthItemClick again.
  for (QAction* item : strengthMenu->actions()) item->setChecked(item->property(EloProperty).toInt() == Strength);
}

void TPlayItems::StrengthItemClick(int32_t elo) {
  Strength = elo;
  ShowStrengthTick();
}

void TPlayItems::Hint1Click() {
  if (Thinking) return;
  const TMove hint = HintMove();
  // The books show the positions they weigh on the board: the game's comes back.
  form->RefreshBoard();
  SmallInfoFont();
  SetInfoMemo(HintText(hint));
  // An empty move has no squares to look up in SquareNames, so the board gets two empty names
  // while the pane still shows the hint's text.
  if (hint.IsEmpty()) return form->BoardGrid->SetHint("", "");
  form->BoardGrid->SetHint(QString::fromLatin1(SquareNames[hint.From]), QString::fromLatin1(SquareNames[hint.To]));
}

void TPlayItems::MoveNow1Click() {
  // A second press during the same search must stop here: it would save the one-second control as
  // the one to give back, and the player's own would be lost.
  if (!Thinking || moveNowRunning) return;
  QAction* perMove = form->Item("N1sec1");
  // Saved before TimingItemClick changes the control; the ticked action is null when no item of
  // the group is ticked.
  replaced = {TimeControl.Mode, TimeControl.MoveTime, TimeControl.DepthLimit, perMove->actionGroup()->checkedAction()};
  moveNowRunning = true;
  form->TimingItemClick(perMove, "st 1");
}

void TPlayItems::EndMoveNow() {
  // Without a pending "Move now" the saved values are stale or zero and must not reach
  // TimeControl.
  if (!moveNowRunning) return;
  moveNowRunning = false;
  TimeControl.Mode = replaced.Mode;
  TimeControl.MoveTime = replaced.MoveTime;
  TimeControl.DepthLimit = replaced.DepthLimit;
  // The fields above are written directly, so the tick has to be put back separately; a null
  // Ticked means that the group had none.
  if (replaced.Ticked) replaced.Ticked->setChecked(true);
  else UntickGroup(form->Item("N1sec1")->actionGroup());
}

void TPlayItems::Resign1Click() { Resign(); }

void TPlayItems::OfferDraw1Click() { OfferDraw(); }

}  // namespace morvanth
