#pragma once
// The "Action Script Debug" window: how the compiler has read a script, as two trees, the
// top-level statements under "Global Statements" and the function definitions under "Functions".
// It only shows the trees; the script editor makes them (ScriptDebugTrees).

#include <QDialog>

#include <array>

#include "script/compile_unit.h"  // completes the syntax tree's types
#include "script/syntax_display.h"

class QTreeWidget;

namespace glim::ui {

class ActionScriptDebugDialog : public QDialog {
    Q_OBJECT
public:
    ActionScriptDebugDialog(const std::array<script::AsTreeItem, 2>& trees, QWidget* parent = nullptr);

    QTreeWidget* statements = nullptr;
    QTreeWidget* functions = nullptr;
};

}  // namespace glim::ui
