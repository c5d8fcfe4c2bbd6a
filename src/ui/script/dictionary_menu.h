#pragma once
// The "dict" button's menu of ActionScript language elements: read from the
// dictionary file on every press, shown as a pop-up with nested submenus.

#include <QPoint>
#include <QString>

#include <string>
#include <vector>

#include "editor/text/dictionary_menu.h"

class QMenu;
class QWidget;

namespace glim::ui {

// Adds the entries to `menu`: submenus for entries with children, command
// items carrying their id as the action's data.
void AddDictionaryEntries(QMenu& menu, const std::vector<editor::DictionaryMenuEntry>& entries);

// Reads the file, shows the menu at `at` (screen coordinates) for `owner` and
// returns the chosen item's text; empty when dismissed or when the file cannot
// be read (after the message "can't find language.xml").
std::string ShowDictionaryMenu(QWidget* owner, const std::string& labelAttribute, const std::string& path,
                               const QPoint& at, int firstId);
// The same at the mouse cursor; either mouse button chooses.
std::string ShowDictionaryMenuAtCursor(QWidget* owner, const std::string& labelAttribute, const std::string& path,
                                       int firstId);

}  // namespace glim::ui
