// The main window's menu tree and tool bar, built from tables.
#include <QActionGroup>
#include <QMenuBar>
#include <QToolButton>

#include "ui/GameFiles.h"
#include "ui/PlayItems.h"
#include "ui/ToolIcons.h"
#include "ui/WindowItems.h"
#include "ui/main.h"

namespace morvanth {

namespace {

struct TCommandItem {
  const char* Name;
  const char* Caption;
  const char* Command;
};

// The "Timing" menu: three submenus whose 21 items form one radio group.
struct TTimingMenu {
  const char* Name;
  const char* Caption;
  std::initializer_list<TCommandItem> Items;
};
const TTimingMenu TimingMenus[] = {
    {"Depth1",
     "Depth",
     {{"N4plies1", "4", "sd 4"},
      {"N5plies1", "5", "sd 5"},
      {"N6plies1", "6", "sd 6"},
      {"N7plies1", "7", "sd 7"},
      {"N8plies1", "8", "sd 8"},
      {"N9plies1", "9", "sd 9"},
      {"N10plies1", "10", "sd 10"},
      {"N12plies1", "12", "sd 12"}}},
    {"Permove1",
     "Per move",
     {{"N1sec1", "1 s", "st 1"},
      {"N5sec1", "5 s", "st 5"},
      {"N10sec1", "10 s", "st 10"},
      {"N30sec1", "30 s", "st 30"},
      {"N60sec1", "60 s", "st 60"},
      {"N120s1", "120 s", "st 120"}}},
    {"Pergame1",
     "Per game",
     {{"N5min1", "5 min", "level 0 5 0"},
      {"N10min1", "10 min", "level 0 10 0"},
      {"N15min1", "15 min", "level 0 15 0"},
      {"N30min1", "30 min", "level 0 30 0"},
      {"N1h1", "1 h", "level 0 60 0"},
      {"N15h1", "1,5 h", "level 0 90 0"},
      {"N2h1", "2 h", "level 0 120 0"}}},
};

struct TNamedItem {
  const char* Name;
  const char* Caption;
};

// The colour items in the order of ColourItemClick's index.
const TNamedItem ColourItems[] = {
    {"Lightsquared1", "Light squares"},
    {"Darksquares1", "Dark squares"},
    {"Whitepieces1", "White pieces"},
    {"Blackpieces1", "Black pieces"},
    {"Boardbackground1", "Board background"},
    {"Lightfont1", "Light font"},
    {"Darkfont1", "Dark font"},
    {"Windowfont1", "Window font"},
    {"Windowbackground1", "Window background"},
};

const TNamedItem LayoutItems[] = {
    {"Yellowwater1", "Yellow water"}, {"Glacier1", "Glacier"}, {"Wood1", "Wood"}, {"undra1", "Tundra"},
    {"Subdued1", "Subdued"},
};

const TNamedItem BookStyleItems[] = {
    {"Bookoff1", "Book off"},        {"Normal1", "Normal"},   {"Broad1", "Broad"},   {"Solid1", "Solid"},
    {"Hypermodern1", "Hypermodern"}, {"Fighter1", "Fighter"}, {"Gambit1", "Gambit"}, {"Unusual1", "Unusual"},
};

const TNamedItem PlayingStyleItems[] = {
    {"Objective1", "Objective"},
    {"Pessimist1", "Pessimist"},
    {"Smart1", "Smart"},
    {"Tuned1", "Tuned"},
};

// Tool buttons left to right; a null name is a separator.
struct TToolButton {
  const char* Name;
  const char* Hint;
  int ImageIndex;
  void (TForm1::*Handler)();
};
const TToolButton ToolButtons[] = {
    {"NewGameButt", "New game", 0, &TForm1::New1Click},
    {nullptr, nullptr, 0, nullptr},
    {"InvertButt", "Turn board", 13, &TForm1::Invert1Click},
    {"StopButt", "Deactivate engine", 9, &TForm1::Deactivate1Click},
    {"BackAllButt", "Undo all moves", 1, &TForm1::BackAllButtClick},
    {"BackButt", "Undo move", 4, &TForm1::BackButtClick},
    {"FwdButt", "Redo move", 2, &TForm1::FwdButtClick},
    {"FwdAllButt", "Redo all moves", 3, &TForm1::FwdAllButtClick},
    {nullptr, nullptr, 0, nullptr},
    {"ThinkButt", "Compute", 10, &TForm1::hink1Click},
    {"EvalButt", "Evaluation details", 11, &TForm1::EvalButtClick},
    {nullptr, nullptr, 0, nullptr},
    {"BookButt", "Book editor", 5, &TForm1::BookEditor1Click},
    {"AnalyzeButt", "Show/hide analysis", 7, &TForm1::AnalyzeButtClick},
    {"StatButt", "Statistics", 12, &TForm1::Statistics1Click},
    {"InfoButt", "Info", 8, &TForm1::InfoButtClick},
    {nullptr, nullptr, 0, nullptr},
    {"QuitButt", "Quit", 6, &TForm1::Quit1Click},
};

QActionGroup* RadioGroup(QObject* owner) {
  auto* group = new QActionGroup(owner);
  group->setExclusive(true);
  return group;
}

}  // namespace

QAction* TForm1::AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  return item;
}

QMenu* TForm1::AddSubmenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* submenu = menu ? menu->addMenu(QString::fromUtf8(caption)) : menuBar()->addMenu(caption);
  submenu->setObjectName(QString(name) + "Menu");
  submenu->menuAction()->setObjectName(name);
  return submenu;
}

void TForm1::BuildMenus() {
  menuBar()->setObjectName("MainMenu1");
  auto connectTo = [this](QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };

  QMenu* game = AddSubmenu(nullptr, "Game1", "Game");
  connectTo(AddItem(game, "New1", "New"), &TForm1::New1Click);
  connectTo(AddItem(game, "Deactivate1", "Deactivate"), &TForm1::Deactivate1Click);
  connectTo(AddItem(game, "hink1", "Think"), &TForm1::hink1Click);
  connectTo(AddItem(game, "Quit1", "Quit"), &TForm1::Quit1Click);
  GameFiles = new TGameFiles(this, game);

  QMenu* timing = AddSubmenu(nullptr, "iming1", "Timing");
  QActionGroup* timingGroup = RadioGroup(this);
  for (const TTimingMenu& menu : TimingMenus) {
    QMenu* submenu = AddSubmenu(timing, menu.Name, menu.Caption);
    for (const TCommandItem& entry : menu.Items) {
      QAction* item = AddItem(submenu, entry.Name, entry.Caption);
      item->setCheckable(true);
      timingGroup->addAction(item);
      const char* command = entry.Command;
      connect(item, &QAction::triggered, this, [this, item, command] { TimingItemClick(item, command); });
    }
  }

  QMenu* view = AddSubmenu(nullptr, "Viev1", "Viev");
  QAction* invert = AddItem(view, "Invert1", "Invert");
  invert->setCheckable(true);
  // The menu item toggles itself; the tool button toggles it in Invert1Click.
  connect(invert, &QAction::toggled, BoardGrid, &TBoardView::InvertPieceStruct);
  QMenu* colours = AddSubmenu(view, "Colors1", "Colors");
  for (int i = 0; i < int(std::size(ColourItems)); ++i) {
    QAction* item = AddItem(colours, ColourItems[i].Name, ColourItems[i].Caption);
    connect(item, &QAction::triggered, this, [this, i] { ColourItemClick(i); });
  }
  connectTo(AddItem(view, "Statistics1", "Statistics"), &TForm1::Statistics1Click);
  QMenu* layouts = AddSubmenu(view, "Lauouts1", "Lauouts");
  for (const TNamedItem& entry : LayoutItems) {
    QAction* item = AddItem(layouts, entry.Name, entry.Caption);
    item->setProperty(StyleNameProperty, entry.Caption);
    connect(item, &QAction::triggered, this, [this, item] { LayoutItemClick(item); });
  }

  QMenu* settings = AddSubmenu(nullptr, "Settings1", "Settings");
  connectTo(AddItem(settings, "Playername1", "Player name"), &TForm1::Playername1Click);
  QMenu* language = AddSubmenu(settings, "Language1", "Language");
  connectTo(AddItem(language, "Polish1", "Polski"), &TForm1::Polish1Click);
  connectTo(AddItem(language, "English1", "English"), &TForm1::English1Click);
  QMenu* bookStyle = AddSubmenu(settings, "Bookstyle1", "Book style");
  QActionGroup* bookGroup = RadioGroup(this);
  for (const TNamedItem& entry : BookStyleItems) {
    QAction* item = AddItem(bookStyle, entry.Name, entry.Caption);
    item->setProperty(StyleNameProperty, entry.Caption);
    item->setCheckable(true);
    bookGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { BookStyleItemClick(item); });
  }
  QMenu* playingStyle = AddSubmenu(settings, "Playingstyle1", "Playing style");
  QActionGroup* styleGroup = RadioGroup(this);
  for (const TNamedItem& entry : PlayingStyleItems) {
    QAction* item = AddItem(playingStyle, entry.Name, entry.Caption);
    item->setProperty(StyleNameProperty, entry.Caption);
    item->setCheckable(true);
    styleGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { PlayingStyleItemClick(item); });
  }
  connectTo(AddItem(settings, "Savecurrent1", "Save current"), &TForm1::Savecurrent1Click);
  connectTo(AddItem(settings, "Restoreoriginal1", "Restore original"), &TForm1::Restoreoriginal1Click);
  PlayItems = new TPlayItems(this, game, settings);

  QMenu* tools = AddSubmenu(nullptr, "ools1", "Tools");
  // The tick shows whether the book editor is open; BookEditor1Click sets it either way.
  QAction* bookEditor = AddItem(tools, "BookEditor1", "Book Editor");
  bookEditor->setCheckable(true);
  connectTo(bookEditor, &TForm1::BookEditor1Click);
  connectTo(AddItem(tools, "EvalEditor1", "Eval Editor"), &TForm1::EvalEditor1Click);
  connectTo(AddItem(tools, "SearchEditor1", "Search Editor"), &TForm1::SearchEditor1Click);
  connectTo(AddItem(tools, "Dumptree1", "Dump tree"), &TForm1::Dumptree1Click);

  QMenu* test = AddSubmenu(nullptr, "Test1", "Test");
  connectTo(AddItem(test, "Genspeed1", "Gen speed"), &TForm1::Genspeed1Click);

  WindowItems = new TWindowItems(this, game, view);
}

void TForm1::BuildToolBar() {
  ImageList1 = ToolButtonImages();
  for (const TToolButton& button : ToolButtons) {
    if (!button.Name) {
      ToolBar1->addSeparator();
      continue;
    }
    QAction* action = ToolBar1->addAction(ImageList1[button.ImageIndex], QString());
    action->setObjectName(button.Name);
    action->setToolTip(button.Hint);
    ToolBar1->widgetForAction(action)->setObjectName(QString(button.Name) + "Widget");
    auto handler = button.Handler;
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }
}

QAction* TForm1::Item(const QString& name) const { return findChild<QAction*>(name); }

}  // namespace morvanth
