/*
 * Adds items to two of the main window's menus and ties them to the window preferences, the board
 * and the zoom. The constructor builds the items with the preferences as they stand then; Apply
 * must run later to carry the loaded preferences to the ticks, the board and the zoom, and to
 * start placing the auxiliary windows. SetCaptions can run repeatedly and switches the item texts
 * together with Qt's own translation.
 */
#include "ui/WindowItems.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>

#include "game/gameflow.h"
#include "position/fen.h"
#include "settings/window_prefs.h"
#include "ui/BoardEditor.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/SearchEd.h"
#include "ui/Sounds.h"
#include "ui/WindowPlace.h"
#include "ui/Zoom.h"
#include "ui/main.h"
#include "ui/names.h"

namespace morvanth {

namespace {

// Name is the object name of the menu action, by which SetCaptions finds it through the form.
struct TItemCaption {
  const char* Name;
  const char* Polish;
  const char* English;
};
const TItemCaption ItemCaptions[] = {
    {"Setupposition1", "Ustaw pozycję", "Set up position"},
    {"Movemarks1", "Pokazuj możliwe ruchy", "Show possible moves"},
    {"Sounds1", "Dźwięki", "Sounds"},
};

// The squares the piece on `from` may move to in the game's position.
QStringList LegalTargetsOf(const QString& from) {
  // Tries each of the 64 squares as a move text, such as "e2" + "e4" = "e2e4", and keeps those
  // that give a non-empty legal move. An empty or immovable square therefore gives an empty list.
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

// The order of the calls is the order in the View menu: the zoom submenu, the move marks, the
// sounds.
TWindowItems::TWindowItems(TForm1* form, QMenu* gameMenu, QMenu* viewMenu) : QObject(form), form(form) {
  setObjectName("WindowItems");
  QAction* setUp = gameMenu->addAction("Set up position");
  setUp->setObjectName("Setupposition1");
  connect(setUp, &QAction::triggered, this, &TWindowItems::Setupposition1Click);
  form->Zoom = new TZoom(form, viewMenu);
  QAction* marks = AddSwitch(viewMenu, "Movemarks1", WindowPrefs.MoveMarks);
  connect(marks, &QAction::toggled, form->BoardGrid, &TBoardView::SetTargetsMarked);
  form->BoardGrid->LegalTargets = LegalTargetsOf;
  AddSwitch(viewMenu, "Sounds1", WindowPrefs.Sounds);
  Sounds = new TSounds(this);
}

// The tick is set before the connection is made, so building the item does not write the
// preference back. The connection holds a reference, so `preference` must outlive the item.
QAction* TWindowItems::AddSwitch(QMenu* menu, const char* name, bool& preference) {
  QAction* item = menu->addAction(name);
  item->setObjectName(name);
  item->setCheckable(true);
  item->setChecked(preference);
  connect(item, &QAction::toggled, this, [&preference](bool on) { preference = on; });
  return item;
}

// Like the other game commands it does nothing while the engine thinks.
void TWindowItems::Setupposition1Click() {
  if (Thinking) return;
  TBoardEditor editor(form);
  editor.LoadFen(QString::fromStdString(PositionToFen()));
  editor.exec();
}

void TWindowItems::Apply() {
  // The placer is made once, on the first call; windows that are still null then are not watched
  // by later calls either.
  if (!placer) {
    placer = new TWindowPlacer(form);
    for (QWidget* window :
         std::initializer_list<QWidget*>{BookEditor, NameDialog, EvalForm, DebugForm, SearchEditor, DumpForm})
      if (window) placer->Watch(window);
  }
  form->Item("Movemarks1")->setChecked(WindowPrefs.MoveMarks);
  form->Item("Sounds1")->setChecked(WindowPrefs.Sounds);
  // setChecked emits toggled only when the tick changes, so the board is told directly in case the
  // tick was already right.
  form->BoardGrid->SetTargetsMarked(WindowPrefs.MoveMarks);
  form->Zoom->Apply();
}

// Qt's own texts (the buttons of message boxes, the file and colour dialogs) follow the
// language through Qt's Polish catalogue.
void TWindowItems::SetCaptions(bool polish) {
  // TZoom reads this after scaling, to set the captions again in the same language.
  polishShown = polish;
  // The catalogue is loaded at the first need and kept; if loading failed it is still empty and is
  // tried again next time.
  if (polish && qtPolish.isEmpty()) {
    (void)qtPolish.load("qt_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  if (polish) QCoreApplication::installTranslator(&qtPolish);
  else QCoreApplication::removeTranslator(&qtPolish);
  for (const TItemCaption& row : ItemCaptions)
    form->Item(row.Name)->setText(QString::fromUtf8(polish ? row.Polish : row.English));
  form->Zoom->SetCaptions(polish);
}

}  // namespace morvanth
