#include "ui/app/editor_shell.h"

#include "platform/profile.h"
#include "ui/app/qt_host.h"
#include "ui/mainframe/main_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace glim::ui {

EditorShell::EditorShell(QtHost& host)
    : m_host(host), m_profile(std::make_unique<platform::AppProfile>(app::kProfileKey, app::kAppTitle))
{
}

EditorShell::~EditorShell() = default;

bool EditorShell::Start(const std::vector<std::string>& args)
{
    return InitInstance(args);
}

int EditorShell::Exit(int code)
{
    ExitInstance();
    return code;
}

app::SettingsEnvironment EditorShell::QueryEnvironment()
{
    app::SettingsEnvironment env = CFunApp::QueryEnvironment();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        env.screenWidth = screen->geometry().width();
        env.screenHeight = screen->geometry().height();
    }
    env.messageFontName = QApplication::font().family().toStdString();
    return env;
}

void EditorShell::ShowMainWindow()
{
    m_pMainFrame = std::make_unique<CMainFrame>();
    m_host.SetMainWindow(m_pMainFrame.get());
    m_host.SetCommandHandler([this](int id) { m_pMainFrame->OnCommand(id); });
    m_pMainFrame->SetCloseHandler([this](CMainFrame& f) { return OnClose(f); });

    app::AppProfilePlacement profile(*m_profile);
    const app::WindowPlacement current = m_pMainFrame->CurrentPlacement();
    if (app::RestoreMainWindowPlacement(profile, current, m_pMainFrame->WorkArea(), m_placement)) {
        m_pMainFrame->ApplyPlacement(m_placement);
        m_pMainFrame->show();
    } else {
        m_placement = current;
        m_pMainFrame->showMaximized();
    }
}

bool EditorShell::OnClose(CMainFrame& frame)
{
    // The placement is taken first, then every setting is written back once.
    m_placement = frame.CurrentPlacement();
    SaveSettings();
    return true;
}

void EditorShell::SaveMainWindowPlacement()
{
    if (!m_pMainFrame)
        return;
    app::AppProfilePlacement profile(*m_profile);
    app::SaveMainWindowPlacement(profile, m_placement);
}

} // namespace glim::ui
