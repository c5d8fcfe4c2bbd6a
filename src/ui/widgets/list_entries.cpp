#include "ui/widgets/list_entries.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace glim::ui {

void ShowEntriesWhole(QComboBox& list) {
    QAbstractItemView* entries = list.view();
    if (!entries || list.count() == 0) return;
    // Each entry as the drop-down draws it: a menu item of its words (and picture), beside the
    // column of its check mark.
    const QFontMetrics metrics = entries->fontMetrics();
    int widest = 0;
    for (int i = 0; i < list.count(); ++i) {
        QStyleOptionMenuItem item;
        item.initFrom(entries);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        item.text = list.itemText(i);
        const bool picture = !list.itemIcon(i).isNull();
        item.maxIconWidth = picture ? list.iconSize().width() + 4 : 0;
        const QSize words(metrics.horizontalAdvance(item.text) + item.maxIconWidth, metrics.height());
        widest = std::max(widest, list.style()->sizeFromContents(QStyle::CT_MenuItem, &item, words, &list).width());
    }
    entries->setMinimumWidth(widest + 2 * entries->frameWidth());
}

}  // namespace glim::ui
