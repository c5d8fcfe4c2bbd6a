/*
 * Shows dependency rows in a read-only list and connects that dialog to the command. The
 * constructor copies the row texts into list items, so the rows need not outlive it. The window
 * object is bound to the command's dialog slot, and each call builds a new dialog and blocks until
 * the user closes it.
 */
#include "ui/dialogs/dependencies_dialog.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/commands/dependencies_command.h"
#include "ui/dialogs/bound_windows.h"

namespace glim::ui {

namespace {

// The list's columns and their shares of a width of 420.
constexpr struct {
    const char* title;
    // The shares add up to 420, the divisor used for the scaling below. The order of the entries
    // has to match the column numbers used when the rows are filled.
    int share;
} kDependencyColumns[] = {{"Type", 60}, {"Location", 200}, {"Object", 60}, {"Movie/Frame", 100}};

}  // namespace

DependenciesDialog::DependenciesDialog(const std::vector<DependencyRow>& rows, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dependencies"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("List1"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList titles;
    for (const auto& c : kDependencyColumns) titles << QString::fromLatin1(c.title);
    list->setHeaderLabels(titles);
    // The rows come ordered by type; the list keeps that order.
    for (const DependencyRow& row : rows) {
        // Passing the list as parent appends the item and makes the list its owner.
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromStdString(row.type));
        item->setText(1, QString::fromStdString(row.location));
        item->setText(2, QString::fromStdString(row.object));
        item->setText(3, QString::fromStdString(row.where));
    }
    layout->addWidget(list);
    resize(584, 190);
    // The 12 is the left and right margins of 6 each, and width() reports the size just set, so
    // resize comes first. 572 / 420 is about 1.36, which gives columns of 81, 272, 81 and 136
    // pixels; the cast drops the fractions.
    const double scale = static_cast<double>(width() - 12) / 420.0;
    for (int i = 0; i < static_cast<int>(std::size(kDependencyColumns)); ++i)
        list->setColumnWidth(i, static_cast<int>(kDependencyColumns[i].share * scale));
}

namespace {

// Lives as a child of the window it opens its dialog over; the command loses it with the window.
class DependenciesDialogWindow final : public BoundWindows<editor::DependenciesWindow> {
public:
    DependenciesDialogWindow(editor::DependenciesCommand& command, QWidget* parent)
        : BoundWindows(parent, {&command.dialog}), m_parent(parent) {}

    void Dependencies(const std::vector<DependencyRow>& rows) override {
        DependenciesDialog dialog(rows, m_parent);
        dialog.exec();
    }

private:
    QWidget* m_parent;
};

}  // namespace

void ConnectDependenciesDialog(editor::DependenciesCommand& command, QWidget* parent) {
    new DependenciesDialogWindow(command, parent);
}

}  // namespace glim::ui
