// The main window's menu tree and tool bar, built from tables.
#include <QActionGroup>
#include <QMenuBar>
#include <QToolButton>

#include "ui/GameFiles.h"
#include "ui/MenuItems.h"
#include "ui/PlayItems.h"
#include "ui/ToolIcons.h"
#include "ui/WindowItems.h"
#include "ui/main.h"

namespace morvanth {

namespace {

struct TCommandItem {
  const char* Name;
  // Text for the core, handed unchanged to TimingItemClick. The menu actions keep this pointer for
  // as long as they live, so it has to point to a string literal or other static text.
  const char* Command;
};

// The "Timing" menu: three submenus whose 21 items form one radio group.
struct TTimingMenu {
  const char* Name;
  // The list does not own its elements. They live as long as the table only because TimingMenus is
  // initialised with braces at namespace scope; a TTimingMenu filled by assignment from a
  // temporary list would be left pointing at dead elements.
  std::initializer_list<TCommandItem> Items;
};
// The item names do not always spell out the value, so the command is what counts: N1h1 sends
// "level 0 60 0", and N15h1, captioned "1,5 h", sends "level 0 90 0", which is 90 minutes and not
// 15 hours.
const TTimingMenu TimingMenus[] = {
    {"Depth1",
     {{"N4plies1", "sd 4"},
      {"N5plies1", "sd 5"},
      {"N6plies1", "sd 6"},
      {"N7plies1", "sd 7"},
      {"N8plies1", "sd 8"},
      {"N9plies1", "sd 9"},
      {"N10plies1", "sd 10"},
      {"N12plies1", "sd 12"}}},
    {"Permove1",
     {{"N1sec1", "st 1"},
      {"N5sec1", "st 5"},
      {"N10sec1", "st 10"},
      {"N30sec1", "st 30"},
      {"N60sec1", "st 60"},
      {"N120s1", "st 120"}}},
    {"Pergame1",
     {{"N5min1", "level 0 5 0"},
      {"N10min1", "level 0 10 0"},
      {"N15min1", "level 0 15 0"},
      {"N30min1", "level 0 30 0"},
      {"N1h1", "level 0 60 0"},
      {"N15h1", "level 0 90 0"},
      {"N2h1", "level 0 120 0"}}},
};

// An item that stands for a style or layout: `StyleName` is the name the style tables know it by.
struct TStyleItem {
  const char* Name;
  // Stored on the action as StyleNameProperty. It is separate from the caption, so a change of
  // language does not alter the name the handler reads.
  const char* StyleName;
};

// The colour items in the order of ColourItemClick's index.
const char* const ColourItems[] = {
    "Lightsquared1", "Darksquares1", "Whitepieces1", "Blackpieces1",      "Boardbackground1",
    "Lightfont1",    "Darkfont1",    "Windowfont1",  "Windowbackground1",
};

const TStyleItem LayoutItems[] = {
    {"Yellowwater1", "Yellow water"}, {"Glacier1", "Glacier"}, {"Wood1", "Wood"}, {"undra1", "Tundra"},
    {"Subdued1", "Subdued"},
};

const TStyleItem BookStyleItems[] = {
    {"Bookoff1", "Book off"},        {"Normal1", "Normal"},   {"Broad1", "Broad"},   {"Solid1", "Solid"},
    {"Hypermodern1", "Hypermodern"}, {"Fighter1", "Fighter"}, {"Gambit1", "Gambit"}, {"Unusual1", "Unusual"},
};

const TStyleItem PlayingStyleItems[] = {
    {"Objective1", "Objective"},
    {"Pessimist1", "Pessimist"},
    {"Smart1", "Smart"},
    {"Tuned1", "Tuned"},
};

// Tool buttons left to right; a null name is a separator.
struct TToolButton {
  const char* Name;
  // Position in ImageList1, which must hold at least 14 images, as the rows use 0 to 13, each
  // once. The 0 in a separator row is not read.
  int ImageIndex;
  // Null only in separator rows, which BuildToolBar leaves before it would connect a handler.
  void (TForm1::*Handler)();
};
// Most buttons share their handler with a menu item, so both ways in run the same code. A new
// button also needs a Hint row in the caption table, or it has no tool tip.
const TToolButton ToolButtons[] = {
    {"NewGameButt", 0, &TForm1::New1Click},
    {nullptr, 0, nullptr},
    {"InvertButt", 13, &TForm1::Invert1Click},
    {"StopButt", 9, &TForm1::Deactivate1Click},
    {"BackAllButt", 1, &TForm1::BackAllButtClick},
    {"BackButt", 4, &TForm1::BackButtClick},
    {"FwdButt", 2, &TForm1::FwdButtClick},
    {"FwdAllButt", 3, &TForm1::FwdAllButtClick},
    {nullptr, 0, nullptr},
    {"ThinkButt", 10, &TForm1::hink1Click},
    {"EvalButt", 11, &TForm1::EvalButtClick},
    {nullptr, 0, nullptr},
    {"BookButt", 5, &TForm1::BookEditor1Click},
    {"AnalyzeButt", 7, &TForm1::AnalyzeButtClick},
    {"StatButt", 12, &TForm1::Statistics1Click},
    {"InfoButt", 8, &TForm1::InfoButtClick},
    {nullptr, 0, nullptr},
    {"QuitButt", 6, &TForm1::Quit1Click},
};

// The group belongs to `owner` through Qt's parent link and is deleted with it. Ticking one member
// unticks the others, even when they sit in different submenus.
QActionGroup* RadioGroup(QObject* owner) {
  auto* group = new QActionGroup(owner);
  group->setExclusive(true);
  return group;
}

}  // namespace

// Items appear in the order they are added, so the sequence of calls is the layout of the menus.
// Actions get object names here and their texts later from SetCaptions. BoardGrid must already
// exist, because the Invert1 item is connected to it.
void TForm1::BuildMenus() {
  menuBar()->setObjectName("MainMenu1");
  auto item = [this](QMenu* menu, const char* name, void (TForm1::*handler)()) {
    // `handler` is captured by value because the connection outlives this helper. The action is
    // returned so that a caller can adjust it, as is done for BookEditor1.
    return AddMenuItem(menu, name, [this, handler] { (this->*handler)(); });
  };
  // The items of a radio group that stand for styles or layouts, each calling `click`.
  auto styleItems = [this](QMenu* menu, auto& entries, QActionGroup* group, void (TForm1::*click)(QAction*)) {
    for (const TStyleItem& entry : entries) {
      QAction* styleItem = AddMenuItem(menu, entry.Name);
      styleItem->setProperty(StyleNameProperty, entry.StyleName);
      // Without a group the items stay plain commands with no tick. That is how the layouts are
      // added, while the book and playing styles each pass a group of their own.
      if (group) {
        styleItem->setCheckable(true);
        group->addAction(styleItem);
      }
      // The handler receives the action itself, so one handler serves a whole submenu and tells
      // the styles apart by the property set above.
      connect(styleItem, &QAction::triggered, this, [this, styleItem, click] { (this->*click)(styleItem); });
    }
  };

  QMenu* game = AddSubmenu(this, nullptr, "Game1");
  item(game, "New1", &TForm1::New1Click);
  item(game, "Deactivate1", &TForm1::Deactivate1Click);
  item(game, "hink1", &TForm1::hink1Click);
  item(game, "Quit1", &TForm1::Quit1Click);
  // Adds its items to the same menu at this point, so they follow Quit1. PlayItems and WindowItems
  // receive `game` further down and come after them.
  GameFiles = new TGameFiles(this, game);

  QMenu* timing = AddSubmenu(this, nullptr, "iming1");
  // One group spans all three submenus: choosing "30 s" under Permove1 clears a tick on "7" under
  // Depth1, so a single timing mode is ticked at a time.
  QActionGroup* timingGroup = RadioGroup(this);
  for (const TTimingMenu& menu : TimingMenus) {
    QMenu* submenu = AddSubmenu(this, timing, menu.Name);
    for (const TCommandItem& entry : menu.Items) {
      QAction* timingItem = AddMenuItem(submenu, entry.Name);
      timingItem->setCheckable(true);
      timingGroup->addAction(timingItem);
      const char* command = entry.Command;
      // `triggered` comes from a user's choice or a call to trigger(), not from setChecked, so
      // code can move the tick without sending the command.
      connect(timingItem, &QAction::triggered, this,
              [this, timingItem, command] { TimingItemClick(timingItem, command); });
    }
  }

  QMenu* view = AddSubmenu(this, nullptr, "Viev1");
  QAction* invert = AddMenuItem(view, "Invert1");
  // The tick itself holds the board's orientation. `toggled` is emitted at every change of it,
  // including one made by code, so the board follows the menu item and the tool button alike.
  invert->setCheckable(true);
  // The menu item toggles itself; the tool button toggles it in Invert1Click.
  connect(invert, &QAction::toggled, BoardGrid, &TBoardView::InvertPieceStruct);
  QMenu* colours = AddSubmenu(this, view, "Colors1");
  // The position in ColourItems is what the handler receives, so Boardbackground1 passes 4.
  // Reordering the array would make items change the wrong colour.
  for (int i = 0; i < int(std::size(ColourItems)); ++i)
    AddMenuItem(colours, ColourItems[i], [this, i] { ColourItemClick(i); });
  item(view, "Statistics1", &TForm1::Statistics1Click);
  styleItems(AddSubmenu(this, view, "Lauouts1"), LayoutItems, nullptr, &TForm1::LayoutItemClick);

  QMenu* settings = AddSubmenu(this, nullptr, "Settings1");
  item(settings, "Playername1", &TForm1::Playername1Click);
  QMenu* language = AddSubmenu(this, settings, "Language1");
  item(language, "Polish1", &TForm1::Polish1Click);
  item(language, "English1", &TForm1::English1Click);
  styleItems(AddSubmenu(this, settings, "Bookstyle1"), BookStyleItems, RadioGroup(this), &TForm1::BookStyleItemClick);
  styleItems(AddSubmenu(this, settings, "Playingstyle1"), PlayingStyleItems, RadioGroup(this),
             &TForm1::PlayingStyleItemClick);
  item(settings, "Savecurrent1", &TForm1::Savecurrent1Click);
  item(settings, "Restoreoriginal1", &TForm1::Restoreoriginal1Click);
  PlayItems = new TPlayItems(this, game, settings);

  QMenu* tools = AddSubmenu(this, nullptr, "ools1");
  // The tick shows whether the book editor is open; BookEditor1Click sets it either way.
  item(tools, "BookEditor1", &TForm1::BookEditor1Click)->setCheckable(true);
  item(tools, "EvalEditor1", &TForm1::EvalEditor1Click);
  item(tools, "SearchEditor1", &TForm1::SearchEditor1Click);
  item(tools, "Dumptree1", &TForm1::Dumptree1Click);

  QMenu* test = AddSubmenu(this, nullptr, "Test1");
  item(test, "Genspeed1", &TForm1::Genspeed1Click);

  WindowItems = new TWindowItems(this, game, view);
}

void TForm1::BuildToolBar() {
  // The images have to be loaded before the loop, which indexes the list for each button.
  ImageList1 = ToolButtonImages();
  for (const TToolButton& button : ToolButtons) {
    if (!button.Name) {
      ToolBar1->addSeparator();
      continue;
    }
    QAction* action = ToolBar1->addAction(ImageList1[button.ImageIndex], QString());
    action->setObjectName(button.Name);
    // The button widget is a separate object from its action. The suffix gives it a name of its
    // own, so tests or other code can find either one.
    ToolBar1->widgetForAction(action)->setObjectName(QString(button.Name) + "Widget");
    auto handler = button.Handler;
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }
}

// Searches all descendants of the window, including the actions that open submenus, and matches
// the type as well as the name. "WPName" gives null here because it is a label.
QAction* TForm1::Item(const QString& name) const { return findChild<QAction*>(name); }

}  // namespace morvanth
