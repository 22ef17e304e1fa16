#pragma once

#include <QObject>
#include <QTranslator>

class QAction;
class QMenu;

namespace morvanth {

class TForm1;
class TSounds;
class TWindowPlacer;
class TZoom;

// The main window's own additions at the ends of its menus: "Set up position" at the end of
// "Game"; the "Zoom" submenu and the switch of the move marks at the end of "Viev"; with their
// captions in both languages; and Qt's own texts in Polish while the Polish captions show.
class TWindowItems : public QObject {
  Q_OBJECT

 public:
  TWindowItems(TForm1* form, QMenu* gameMenu, QMenu* viewMenu);

  // Shows the window preferences and has the auxiliary windows open by the main window (once the
  // settings file was read and every window exists).
  void Apply();
  void SetCaptions(bool polish);
  // The sounds of the moves, switched by "Sounds" at the end of "Viev".
  TSounds* Sounds = nullptr;
  // The language of the captions shown last.
  bool PolishShown() const { return polishShown; }
  void Setupposition1Click();

 private:
  QAction* AddSwitch(QMenu* menu, const char* name, bool& preference);

  TForm1* form;
  bool polishShown = true;
  TWindowPlacer* placer = nullptr;
  QTranslator qtPolish;
};

}  // namespace morvanth
