#pragma once
// Whether a window shows its texts whole at the program's font: its title in a window manager's
// title bar, and every label, button, group title, tab, list entry (in the closed list and in its
// drop-down) and row of a list or table in the box it is drawn in.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/widgets/step_button.h"
#include "ui_fixture.h"

namespace glim::test {

// A text as shown: a mnemonic's "&" is drawn as an underline ("&&" as "&").
inline QString ShownText(QString text) {
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    text.replace(QChar(0xE000), '&');
    return text;
}

// The texts of `window` that do not fit their boxes, a line each naming the text, what it needs
// and what it has.
inline std::vector<std::string> CutTexts(QWidget& window) {
    // Lists lay out their rows and columns once their posted work is done.
    QApplication::processEvents();
    std::vector<std::string> cut;
    const auto report = [&](const char* kind, const QString& text, int needs, int has) {
        cut.push_back(window.windowTitle().toStdString() + ": " + kind + " \"" + text.toStdString() + "\" needs " +
                      std::to_string(needs) + " pixels, has " + std::to_string(has));
    };
    if (window.isWindow() && !window.windowTitle().isEmpty() && window.width() < TitleShownWidth(window.windowTitle()))
        report("title", window.windowTitle(), TitleShownWidth(window.windowTitle()), window.width());
    const auto shown = [&](const QWidget* w) { return w->isVisibleTo(&window) && w->width() > 0; };

    // Nothing that shows words reaches past the window's edge.
    for (QWidget* box : window.findChildren<QWidget*>()) {
        if (!shown(box) || box->window() != &window) continue;
        if (!qobject_cast<QLabel*>(box) && !qobject_cast<QAbstractButton*>(box) && !qobject_cast<QComboBox*>(box) &&
            !(qobject_cast<QAbstractItemView*>(box) && !qobject_cast<QHeaderView*>(box)))
            continue;
        const QRect at(box->mapTo(&window, QPoint(0, 0)), box->size());
        if (at.right() >= window.width() || at.bottom() >= window.height())
            report("box beyond the window's edge", box->objectName(), at.right() + 1, window.width());
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty() || label->wordWrap()) continue;
        // Without wrapping, a label's smallest size holds its whole text.
        if (label->minimumSizeHint().width() > label->width())
            report("label", label->text(), label->minimumSizeHint().width(), label->width());
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = ShownText(button->text());
        if (!shown(button) || text.isEmpty()) continue;
        const QFontMetrics fm = button->fontMetrics();
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            if (button->sizeHint().width() > button->width())
                report("check box", text, button->sizeHint().width(), button->width());
        } else if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const int needs = fm.horizontalAdvance(text) + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
            if (needs > contents.width()) report("button", text, needs, contents.width());
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;
            // A step button draws its arrow; its words are its name for the tips alone.
            if (qobject_cast<ui::StepButton*>(tool)) continue;
            const bool icon = !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
            const int needs = fm.horizontalAdvance(text) + (icon ? tool->iconSize().width() + 4 : 0) + 4;
            if (needs > tool->width()) report("tool button", text, needs, tool->width());
        }
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (!shown(group) || group->title().isEmpty()) continue;
        const int needs = group->fontMetrics().horizontalAdvance(ShownText(group->title())) + 16;
        if (needs > group->width()) report("group", group->title(), needs, group->width());
    }
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (!shown(tabs)) continue;
        const int room = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const int needs = tabs->fontMetrics().horizontalAdvance(ShownText(tabs->tabText(i))) + room;
            if (tabs->tabRect(i).width() < needs) report("tab", tabs->tabText(i), needs, tabs->tabRect(i).width());
        }
    }
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!shown(list) || list->count() == 0) continue;
        // The closed list shows its current entry in its field.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.currentText = list->currentText();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const int current = list->fontMetrics().horizontalAdvance(list->currentText()) +
                            (list->itemIcon(list->currentIndex()).isNull() ? 0 : list->iconSize().width() + 4);
        if (!list->isEditable() && current > field.width() - 2)
            report("list entry", list->currentText(), current, field.width() - 2);
        // The drop-down shows every entry, beside the column of its check mark and with as much
        // room on its right.
        list->showPopup();
        QAbstractItemView* entries = list->view();
        const int room = entries->viewport()->width();
        const int margins = 2 * (entries->fontMetrics().height() + 4);
        for (int i = 0; i < list->count(); ++i) {
            const int needs = entries->fontMetrics().horizontalAdvance(list->itemText(i)) + margins +
                              (list->itemIcon(i).isNull() ? 0 : list->iconSize().width() + 4);
            if (needs > room) report("drop-down entry", list->itemText(i), needs, room);
        }
        list->hidePopup();
    }
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        // A drop-down's own list is checked with its list above.
        if (!shown(view) || qobject_cast<QComboBox*>(view->parentWidget()) || !view->model()) continue;
        if (view->window() != &window) continue;
        if (auto* header = qobject_cast<QHeaderView*>(view)) {
            // A header's sections show their titles.
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString title = view->model()->headerData(i, header->orientation()).toString();
                const int needs = header->fontMetrics().horizontalAdvance(title) + margin;
                if (!title.isEmpty() && header->orientation() == Qt::Horizontal && needs > header->sectionSize(i))
                    report("column title", title, needs, header->sectionSize(i));
            }
            continue;
        }
        const QAbstractItemModel& model = *view->model();
        auto* tree = qobject_cast<QTreeView*>(view);
        // A row's text is drawn inside the focus frame's margin on either side.
        const int textMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const int rows = std::min(model.rowCount(view->rootIndex()), 400);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < model.columnCount(view->rootIndex()); ++c) {
                if (tree && tree->isColumnHidden(c)) continue;
                const QModelIndex index = model.index(r, c, view->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                const QFont font =
                    index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : view->font();
                const bool icon = !index.data(Qt::DecorationRole).isNull();
                const int needs =
                    QFontMetrics(font).horizontalAdvance(text) + textMargin + (icon ? view->iconSize().width() + 4 : 0);
                // A list's row reaches to its view's edge; a table's or tree's cell is its column's.
                const QRect cell = view->visualRect(index);
                const auto* list = qobject_cast<QListView*>(view);
                const int has = list && list->viewMode() == QListView::ListMode
                                    ? view->viewport()->width() - cell.left()
                                    : cell.width();
                if (needs > has) report("row", text, needs, has);
            }
        }
    }
    return cut;
}

}  // namespace glim::test
