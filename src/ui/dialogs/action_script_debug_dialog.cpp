/*
 * Copies two ready-made syntax trees into two tree widgets, one above the other, keeping each
 * item's text and whether it is expanded.
 */
#include "ui/dialogs/action_script_debug_dialog.h"

#include <QTreeWidget>
#include <QVBoxLayout>

#include "actions/action_edit.h"

namespace glim::ui {

namespace {

void AddDebugTreeItem(const script::AsTreeItem& item, QTreeWidgetItem* parent) {
    auto* added = new QTreeWidgetItem(parent, QStringList{QString::fromStdString(item.text)});
    for (const script::AsTreeItem& child : item.children) AddDebugTreeItem(child, added);
    // Qt keeps expansion in the view and not in the item, so this works only on an item that
    // already hangs in a tree; that is why items are created with their parent.
    added->setExpanded(item.expanded);
}

QTreeWidget* MakeDebugTree(const script::AsTreeItem& root, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setMouseTracking(true);
    auto* top = new QTreeWidgetItem(tree, QStringList{QString::fromStdString(root.text)});
    for (const script::AsTreeItem& child : root.children) AddDebugTreeItem(child, top);
    top->setExpanded(root.expanded);
    return tree;
}

}  // namespace

// The order of the array counts: statements first, functions second. The trees are copied and can
// go once the constructor returns.
ActionScriptDebugDialog::ActionScriptDebugDialog(const std::array<script::AsTreeItem, 2>& trees, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kScriptDebugCaption);
    auto* layout = new QVBoxLayout(this);
    statements = MakeDebugTree(trees[0], this);
    statements->setObjectName("Statements");
    functions = MakeDebugTree(trees[1], this);
    functions->setObjectName("Functions");
    layout->addWidget(statements, 1);
    layout->addWidget(functions, 1);
    resize(360, 420);
}

}  // namespace glim::ui
