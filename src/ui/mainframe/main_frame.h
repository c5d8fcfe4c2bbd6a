#pragma once

#include "base/settings/window_placement.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;

namespace glim {
class CFunView;
namespace editor {
class FrameController;
}
}  // namespace glim

namespace glim::ui {

class PropertiesWindow;

// The editor's main window: the menus and the navigation strip map to command ids, which go to
// the Qt-free FrameController; the drawing view is the central widget.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(editor::FrameController& controller);
    ~CMainFrame() override;

    // The window's placement in the profile's terms, and back.
    app::WindowPlacement CurrentPlacement() const;
    void ApplyPlacement(const app::WindowPlacement& placement);
    // The work area of the desktop the window stands on.
    app::ScreenRect WorkArea() const;

    // Runs a command id (menus, tool bars and posted commands end here).
    void OnCommand(int commandId);
    // Called when the window is asked to close, before it closes: the application saves its
    // placement and settings here. Returning false keeps the window open.
    void SetCloseHandler(std::function<bool(CMainFrame&)> handler) { m_closeHandler = std::move(handler); }

    // Brings title, view, navigation field and menu states up to date with the controller.
    void Refresh();
    // Pane refresh requests of the core (platform::RefreshFlags).
    void RefreshPanes(unsigned flags);

    CFunView* GetView() const { return m_pView; }
    PropertiesWindow* GetPropertiesWindow() const { return m_pProperties; }
    editor::FrameController& Controller() const { return m_controller; }
    // The action of a command id; null when the window has none.
    QAction* Action(int commandId) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(QMenu* menu, const QString& text, int commandId, const QKeySequence& shortcut = {});
    void UpdateCommandStates();
    void UpdateTitle();

    editor::FrameController& m_controller;
    CFunView* m_pView = nullptr;
    QLabel* m_pFrameField = nullptr;
    PropertiesWindow* m_pProperties = nullptr;
    std::map<int, QAction*> m_actions;
    std::function<bool(CMainFrame&)> m_closeHandler;
};

}  // namespace glim::ui
