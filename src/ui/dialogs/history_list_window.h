#pragma once
// The Undo and Redo History lists: a caption-less window filled by one list, opened at the tool
// bar's Undo (Redo) button. A click on a row (or Return on it) steps down to that row.

#include <functional>

#include <QWidget>

class QListWidget;

namespace glim::editor {
class EditorContext;
class HistoryList;
}  // namespace glim::editor

namespace glim::ui {

class HistoryListWindow : public QWidget {
    Q_OBJECT
public:
    // Placed with its top-left corner at `at` (the button's bottom-left on the screen).
    HistoryListWindow(editor::HistoryList& list, QPoint at, QWidget* parent);

    QListWidget* List() const { return m_pList; }

private:
    QListWidget* m_pList = nullptr;
};

// Shows the controller's history lists as they open; `buttonOf` gives the tool-bar button of a
// command id on show, or null (the list then opens at the parent's top-left).
void InstallHistoryLists(editor::EditorContext& frame, QWidget* parent, std::function<QWidget*(int)> buttonOf);

}  // namespace glim::ui
