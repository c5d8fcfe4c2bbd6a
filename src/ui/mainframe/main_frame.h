#pragma once

#include "app/window_placement.h"

#include <QMainWindow>

#include <functional>

namespace glim::ui {

// The editor's main window. Menus, tool bars, panes and the drawing view plug in here as they
// arrive; command logic lives in the Qt-free core and is reached through OnCommand.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame();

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool(CMainFrame&)> m_closeHandler;
};

} // namespace glim::ui
