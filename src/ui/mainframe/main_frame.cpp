#include "ui/mainframe/main_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace glim::ui {

namespace {

app::ScreenRect ToScreenRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect ToQRect(const app::ScreenRect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

CMainFrame::CMainFrame()
{
    setWindowTitle("Glimmerstride");
    resize(1024, 720);
}

app::WindowPlacement CMainFrame::CurrentPlacement() const
{
    app::WindowPlacement p;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    p.normal = ToScreenRect(normal);
    if (isMinimized())
        p.showCmd = app::kShowMinimized;
    else if (isMaximized())
        p.showCmd = app::kShowMaximized;
    else
        p.showCmd = app::kShowNormal;
    return p;
}

void CMainFrame::ApplyPlacement(const app::WindowPlacement& placement)
{
    setGeometry(ToQRect(placement.normal));
    if (placement.showCmd == app::kShowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

app::ScreenRect CMainFrame::WorkArea() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? ToScreenRect(s->availableGeometry()) : app::ScreenRect{0, 0, 1024, 768};
}

void CMainFrame::OnCommand(int /*commandId*/)
{
    // The command table arrives with the editing commands.
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_closeHandler && !m_closeHandler(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace glim::ui
