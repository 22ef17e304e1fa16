#include "ui/WindowItems.h"

#include <QAction>
#include <QMenu>

#include "game/gameflow.h"
#include "settings/window_prefs.h"
#include "ui/Zoom.h"
#include "ui/main.h"

namespace morvanth {

namespace {

struct TItemCaption {
  const char* Name;
  const char* Polish;
  const char* English;
};
const TItemCaption ItemCaptions[] = {
    {"Movemarks1", "Pokazuj możliwe ruchy", "Show possible moves"},
};

// The squares the piece on `from` may move to in the game's position.
QStringList LegalTargetsOf(const QString& from) {
  QStringList targets;
  for (char file = 'a'; file <= 'h'; ++file) {
    for (char rank = '1'; rank <= '8'; ++rank) {
      const QString target = QString(QChar(file)) + QChar(rank);
      if (!LegalMoveFromText((from + target).toStdString()).IsEmpty()) targets << target;
    }
  }
  return targets;
}

}  // namespace

TWindowItems::TWindowItems(TForm1* form, QMenu* /*gameMenu*/, QMenu* viewMenu) : QObject(form), form(form) {
  setObjectName("WindowItems");
  form->Zoom = new TZoom(form, viewMenu);
  QAction* marks = AddSwitch(viewMenu, "Movemarks1", WindowPrefs.MoveMarks);
  connect(marks, &QAction::toggled, form->BoardGrid, &TBoardView::SetTargetsMarked);
  form->BoardGrid->LegalTargets = LegalTargetsOf;
}

QAction* TWindowItems::AddSwitch(QMenu* menu, const char* name, bool& preference) {
  QAction* item = menu->addAction(name);
  item->setObjectName(name);
  item->setCheckable(true);
  item->setChecked(preference);
  connect(item, &QAction::toggled, this, [&preference](bool on) { preference = on; });
  return item;
}

void TWindowItems::Apply() {
  form->Item("Movemarks1")->setChecked(WindowPrefs.MoveMarks);
  form->BoardGrid->SetTargetsMarked(WindowPrefs.MoveMarks);
  form->Zoom->Apply();
}

void TWindowItems::SetCaptions(bool polish) {
  for (const TItemCaption& row : ItemCaptions)
    form->Item(row.Name)->setText(QString::fromUtf8(polish ? row.Polish : row.English));
  form->Zoom->SetCaptions(polish);
}

}  // namespace morvanth
