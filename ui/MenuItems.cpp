/*
 * Creates menus and items with empty texts and gives them the object names by which the rest of
 * the window finds them.
 */
#include "ui/MenuItems.h"

#include <QMenuBar>

namespace morvanth {

QMenu* AddSubmenu(QMainWindow* window, QMenu* parent, const char* name) {
  QMenu* submenu = parent ? parent->addMenu(QString()) : window->menuBar()->addMenu(QString());
  submenu->setObjectName(QString(name) + "Menu");
  submenu->menuAction()->setObjectName(name);
  return submenu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, std::function<void()> handler) {
  QAction* item = menu->addAction(QString());
  item->setObjectName(name);
  // An empty std::function throws when called, so none is connected.
  if (handler) QObject::connect(item, &QAction::triggered, item, std::move(handler));
  return item;
}

}  // namespace morvanth
