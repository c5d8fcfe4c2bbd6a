/*
 * Drops an undo or redo list under its toolbar button and reports the picked row to the
 * HistoryList that opened it. The controller opens and closes the lists through HistoryListPopups,
 * which remembers one window for each direction. A pick normally comes back as CloseHistoryList,
 * while the window is still handling the click.
 */
#include "ui/dialogs/history_list_window.h"
#include "ui/dialogs/bound_windows.h"

#include "editor/commands/frame_edit_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/history_list.h"
#include "editor/state/history_list_windows.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace glim::ui {

// The list is held by reference in the pick handler, so it must live for as long as the rows can
// still send signals.
HistoryListWindow::HistoryListWindow(editor::HistoryList& list, QPoint at, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(list.IsUndo() ? "UndoHistory" : "RedoHistory");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pList = new QListWidget(this);
    m_pList->setObjectName("HistoryRows");
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& text : list.Texts()) m_pList->addItem(QString::fromStdString(text));
    if (m_pList->count() > 0) m_pList->setCurrentRow(0);
    layout->addWidget(m_pList);
    resize(220, 160);
    move(at);
    // A pick closes the list through the controller, which deletes this window later.
    auto choose = [&list](const QModelIndex& index) { list.Choose(index.row()); };
    // clicked serves the mouse and activated the keyboard. On desktops where a single click
    // activates, one click sends both.
    connect(m_pList, &QListWidget::clicked, this, choose);
    connect(m_pList, &QListWidget::activated, this, choose);
}

namespace {

// Lives as a child of the window the lists drop over; the controller loses it with the window.
class HistoryListPopups final : public BoundWindows<editor::HistoryListWindows> {
public:
    HistoryListPopups(editor::EditorContext& controller, QWidget* parent, std::function<QWidget*(int)> buttonOf)
        : BoundWindows(parent, {&controller.FrameEdits().historyLists}),
          m_parent(parent),
          m_buttonOf(std::move(buttonOf)) {}

    void ShowHistoryList(editor::HistoryList& list) override {
        QWidget* button = m_buttonOf ? m_buttonOf(list.ButtonId()) : nullptr;
        // The window's corner goes to the button's lower left: for a button 24 pixels high, the
        // point (0, 24) in screen coordinates. Without a button it goes to the parent's top left
        // corner.
        const QPoint at =
            button ? button->mapToGlobal(QPoint(0, button->height())) : m_parent->mapToGlobal(QPoint(0, 0));
        auto* window = new HistoryListWindow(list, at, m_parent);
        m_windows[list.IsUndo() ? 1 : 0] = {&list, window};
        window->show();
    }

    void CloseHistoryList(editor::HistoryList& list) override {
        Shown& shown = m_windows[list.IsUndo() ? 1 : 0];
        // A list that is not the one shown in its slot is ignored, and so is a second close, since
        // the slot is emptied below.
        if (shown.list != &list) return;
        QPointer<HistoryListWindow> window = std::exchange(shown, {}).window;
        if (!window) return;
        // Silences the rest of the same click, so a following activated signal cannot call Choose
        // on a list that is already closed.
        window->List()->blockSignals(true);
        // The click that closes the list is still being delivered to it.
        window->hide();
        window->deleteLater();
    }

private:
    struct Shown {
        // Only compared with the list being closed, never followed.
        const editor::HistoryList* list = nullptr;
        // Becomes null by itself if the window is destroyed some other way, for example along with
        // its parent.
        QPointer<HistoryListWindow> window;
    };
    QWidget* m_parent;
    std::function<QWidget*(int)> m_buttonOf;
    Shown m_windows[2];  // the redo list's, the undo list's
};

}  // namespace

void InstallHistoryLists(editor::EditorContext& frame, QWidget* parent, std::function<QWidget*(int)> buttonOf) {
    new HistoryListPopups(frame, parent, std::move(buttonOf));
}

}  // namespace glim::ui
