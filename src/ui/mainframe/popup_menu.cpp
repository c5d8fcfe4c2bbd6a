/*
 * Builds a pop-up from a table of rows, testing each command's enabled state once, during the
 * build; parent must not be null.
 */
#include "ui/mainframe/popup_menu.h"

#include "ui/mainframe/status_prompts.h"
#include "ui/widgets/menu_look_style.h"

#include <QAction>
#include <QMenu>

namespace glim::ui {

QMenu* BuildPopupMenu(QWidget* parent, std::span<const PopupItem> items, const char* name,
                      const std::function<bool(int)>& enabled, const std::function<void(int)>& run) {
    auto* menu = new CMenuXP(parent);
    menu->setObjectName(name);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ClearPromptOnHide(*menu, *parent);
    for (const PopupItem& item : items) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(item.text);
        const int id = item.id;
        ShowPromptOnHover(*a, id, *parent);
        a->setEnabled(enabled(id));
        // The lambda keeps its own copy of run, as the menu outlives this call; the connection
        // ends if parent is destroyed.
        QObject::connect(a, &QAction::triggered, parent, [run, id] { run(id); });
    }
    return menu;
}

}  // namespace glim::ui
