#pragma once
// The small window that stands in for a pane window while the pane is folded away: its one
// button ("Expand to Full Size") brings the pane back where the companion stands, its close box
// closes the pane, and the main window's keys keep working while it has the focus.

#include <QWidget>

#include "ui/mainframe/pane_keys.h"

#include <functional>

class QPushButton;

namespace glim::ui {

class PaneCompanion : public QWidget {
    Q_OBJECT
public:
    explicit PaneCompanion(QWidget* parent);

    QPushButton* ExpandButton() const { return m_pExpand; }
    // The main window's accelerators work in the companion too.
    void ShareKeys(QWidget& mainWindow);

    std::function<void()> onExpand;
    // The close box: the pane's own close command; the companion stays until the pane closes.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPushButton* m_pExpand = nullptr;
    PaneKeyMapper m_Keys;
};

// Adds the main window's actions that have keys to a window of the editor.
void ShareActionKeys(QWidget& from, QWidget& to);

}  // namespace glim::ui
