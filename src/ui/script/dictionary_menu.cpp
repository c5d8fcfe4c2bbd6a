/*
 * Turns the dictionary's tree of entries into nested Qt menus, runs the pop-up and maps the picked
 * item back to its text by the id stored in it. The dictionary and the menu are locals of one
 * call, so nothing is kept between showings.
 */
#include "ui/script/dictionary_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace glim::ui {

void AddDictionaryEntries(QMenu& menu, const std::vector<editor::DictionaryMenuEntry>& entries) {
    for (const editor::DictionaryMenuEntry& entry : entries) {
        const QString label = QString::fromStdString(entry.label);
        if (entry.IsSubmenu()) {
            // The new submenu belongs to `menu`, so destroying the top menu frees the whole tree.
            // Its own item gets no id.
            AddDictionaryEntries(*menu.addMenu(label), entry.children);
        } else {
            QAction* action = menu.addAction(label);
            action->setData(entry.id);
        }
    }
}

std::string ShowDictionaryMenu(QWidget* owner, const std::string& labelAttribute, const std::string& path,
                               const QPoint& at, int firstId) {
    editor::CDictionaryMenu dictionary;
    if (!dictionary.Build(labelAttribute, path, firstId)) return {};
    QMenu menu(owner);
    AddDictionaryEntries(menu, dictionary.Entries());
    const QAction* chosen = menu.exec(at);
    // exec() gives null on dismissal.
    return chosen ? dictionary.TextForId(chosen->data().toInt()) : std::string();
}

std::string ShowDictionaryMenuAtCursor(QWidget* owner, const std::string& labelAttribute, const std::string& path,
                                       int firstId) {
    // A pop-up menu takes a release of either button as the choice.
    return ShowDictionaryMenu(owner, labelAttribute, path, QCursor::pos(), firstId);
}

}  // namespace glim::ui
