#pragma once
// "Dependencies": a read-only list of the files the movie needs, one row per use, with its type,
// location, the object that uses it and the movie or key frame it lives in.

#include <QDialog>

#include <vector>

#include "document/dependencies.h"

class QTreeWidget;

namespace glim::editor {
class DependenciesCommand;
}

namespace glim::ui {

class DependenciesDialog : public QDialog {
    Q_OBJECT
public:
    DependenciesDialog(const std::vector<DependencyRow>& rows, QWidget* parent = nullptr);

    QTreeWidget* list = nullptr;
};

// Gives the command its window side, gone with `parent`: the dialog, run modally over it.
void ConnectDependenciesDialog(editor::DependenciesCommand& command, QWidget* parent);

}  // namespace glim::ui
