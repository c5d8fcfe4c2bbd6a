#include "ui/dialogs/history_list_window.h"

#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/history_list.h"

#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace glim::ui {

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
    connect(m_pList, &QListWidget::clicked, this, choose);
    connect(m_pList, &QListWidget::activated, this, choose);
}

void InstallHistoryLists(editor::MainWindowController& frame, QWidget* parent, std::function<QWidget*(int)> buttonOf) {
    frame.onShowHistoryList = [parent, buttonOf = std::move(buttonOf)](editor::HistoryList& list) {
        QWidget* button = buttonOf ? buttonOf(list.ButtonId()) : nullptr;
        const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : parent->mapToGlobal(QPoint(0, 0));
        QPointer<HistoryListWindow> window = new HistoryListWindow(list, at, parent);
        list.onClose = [window] {
            if (!window) return;
            window->List()->blockSignals(true);
            // The click that closes the list is still being delivered to it.
            window->hide();
            window->deleteLater();
        };
        window->show();
    };
}

}  // namespace glim::ui
