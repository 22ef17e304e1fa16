#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <functional>

namespace morvanth {

// The windows build their menus from these two helpers. Menus and items carry only their object
// names here; their visible texts come from the window's caption table when a language is applied,
// so that each caption is written in one place.

// A submenu of `parent`, or of the window's menu bar when `parent` is null. Its action is named
// `name` (the name the caption table and Item() use), the menu itself `name` + "Menu".
QMenu* AddSubmenu(QMainWindow* window, QMenu* parent, const char* name);

// An item of `menu` named `name`; `handler`, when given, runs when it is triggered.
QAction* AddMenuItem(QMenu* menu, const char* name, std::function<void()> handler = {});

}  // namespace morvanth
