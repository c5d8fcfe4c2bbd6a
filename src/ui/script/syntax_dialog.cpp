/*
 * Lays out a tree, a line edit and OK and Cancel buttons, and fills the tree once from the
 * constructor by copying the texts of the script syntax tree into tree items. Both buttons simply
 * close the dialog, and no signal of the tree or the line edit is connected here.
 */
#include "ui/script/syntax_dialog.h"

#include "editor/text/syntax_tree.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace glim::ui {

namespace {

// Walks depth first: a node is made under its parent before its own children, so siblings keep
// their source order, and an item without children ends the recursion.
void AddSyntaxChildren(QTreeWidgetItem* parent, const editor::SyntaxTreeItem& item) {
    for (const editor::SyntaxTreeItem& child : item.children) {
        auto* node = new QTreeWidgetItem(parent, QStringList{QString::fromStdString(child.text)});
        AddSyntaxChildren(node, child);
    }
}

}  // namespace

SyntaxDialog::SyntaxDialog(platform::AppProfile* profile, QWidget* parent)
    : ResizableDialog(kTemplate, profile, parent) {
    setWindowTitle(QStringLiteral("Syntax"));
    auto* layout = new QVBoxLayout(this);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("1481"));
    tree->setHeaderHidden(true);
    layout->addWidget(tree, 1);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("1482"));
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The anchors name the controls by the object names set above, so the strings must change
    // together.
    AddAnchor(QStringLiteral("1481"), kStretchRight | kStretchDown);
    AddAnchor(QStringLiteral("1482"), kStretchRight | kMoveDown);
    FillTree();
}

void SyntaxDialog::FillTree() {
    tree->clear();
    const editor::SyntaxTreeItem& syntax = editor::ScriptSyntaxTree();
    auto* root = new QTreeWidgetItem(tree, QStringList{QString::fromStdString(syntax.text)});
    root->setData(0, Qt::UserRole, 0);
    AddSyntaxChildren(root, syntax);
    root->setExpanded(true);
}

}  // namespace glim::ui
