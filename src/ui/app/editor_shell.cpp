/*
 * Fills the start-up steps of CFunApp with the Qt window and owns the objects behind it.
 * CreateDocumentTemplate builds document, controller and main frame and connects the host's
 * handlers; the later steps work on these objects without testing for them, so it has to run
 * first. The window's placement travels through m_placement: ShowMainWindow sets it, OnClose takes
 * it again from the closing frame, and SaveMainWindowPlacement writes it to the profile.
 */
#include "ui/app/editor_shell.h"

#include "base/settings/profile.h"
#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/tip_of_the_day.h"
#include "editor/tools/mouse_tool.h"
#include "render/text/installed_fonts.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/tip_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/view/fun_view.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace glim::ui {

EditorShell::EditorShell(QtHost& host, platform::RegistryStore store)
    : m_host(host), m_profile(std::make_unique<platform::AppProfile>(app::kProfileKey, app::kAppTitle, store)) {
    // The profile in the initializer list has already been given store, so moving it away is
    // possible only here.
    SetSettingsStore(std::move(store));
}

EditorShell::~EditorShell() {
    // The host outlives the shell and its handlers capture this, so they are cleared before
    // anything is destroyed. The frame goes before the controller it was built on, and the
    // controller before the document it was given.
    m_host.SetCommandHandler(nullptr);
    m_host.SetRefreshHandler(nullptr);
    m_host.SetMainWindow(nullptr);
    m_pMainView = nullptr;
    m_pMainFrame.reset();
    m_pController.reset();
    m_pDocument.reset();
}

bool EditorShell::Start(const std::vector<std::string>& args) { return InitInstance(args); }

int EditorShell::Exit(int code) {
    ExitInstance();
    return code;
}

app::SettingsEnvironment EditorShell::QueryEnvironment() {
    app::SettingsEnvironment env = CFunApp::QueryEnvironment();
    // Without a primary screen the sizes from the base class stand.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        env.screenWidth = screen->geometry().width();
        env.screenHeight = screen->geometry().height();
    }
    // The message face is one the text tools outline with: the installed family the font
    // configuration gives for it, never a generic name that no installed face carries.
    if (const std::string installed = InstalledFaceFor(env.messageFontName); !installed.empty())
        env.messageFontName = installed;
    return env;
}

bool EditorShell::CreateDocumentTemplate() {
    m_pDocument = std::make_unique<CFunDoc>();
    m_pDocument->SetApp(this);
    // Each step uses the one before: the controller is given the document, the frame is built on
    // the controller, and the view comes from the frame.
    m_pController = std::make_unique<editor::MainWindowController>(*this);
    m_pController->SetDocument(m_pDocument.get());
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pController);
    m_pMainFrame->SetProfile(m_profile.get());
    m_pMainView = m_pMainFrame->GetView();
    m_host.SetMainWindow(m_pMainFrame.get());
    m_host.SetCommandHandler([this](int id) {
        if (m_pMainFrame) m_pMainFrame->OnCommand(id);
    });
    m_host.SetRefreshHandler([this](unsigned flags) {
        if (m_pMainFrame) m_pMainFrame->RefreshPanes(flags);
    });
    m_pMainFrame->SetCloseHandler([this](CMainFrame& f) { return OnClose(f); });
    return true;
}

bool EditorShell::ProcessCommandLine() {
    // A document that cannot be opened has shown its message; the run goes on with a new one.
    return m_pController->StartFirstDocument(*m_pDocument, m_strCommandLineDocument);
}

void EditorShell::ApplyFrameAndDocumentSettings() {
    editor::TakeDrawingDefaults(m_pController->Input().Gesture().drawing, m_FrameSettings);
    m_pDocument->m_nLocalUndos = m_DocSettings.m_nLocalUndos;
    m_pDocument->m_nGlobalUndos = m_DocSettings.m_nGlobalUndos;
    m_pDocument->m_bSaveCompressed = m_DocSettings.m_bSaveCompressed != 0;
    m_pDocument->m_nCanvasColor = m_DocSettings.m_cCanvasColor;
}

void EditorShell::LoadMediaPlayerSkins() { m_pDocument->LoadMediaPlayerSkins(this); }

void EditorShell::ShowStartupPanels() {
    // The tools palette and the panes come first and the focus last, so that a pane which takes
    // the focus on opening does not keep it from the drawing view.
    m_pMainFrame->ShowToolsPalette();
    // The lists that were open when the editor last closed open again.
    for (app::StartupPane pane : StartupPanes()) {
        if (pane == app::StartupPane::Score) m_pMainFrame->OnCommand(editor::cmd::ID_VIEW_SCORE);
        if (pane == app::StartupPane::KeyFrameList) m_pMainFrame->OnCommand(editor::cmd::ID_VIEW_KEYFRAME_LIST);
        if (pane == app::StartupPane::ShapeList) m_pMainFrame->OnCommand(editor::cmd::ID_VIEW_SHAPE_LIST);
        if (pane == app::StartupPane::Explorer) m_pMainFrame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
    }
    if (CFunView* view = m_pMainFrame->GetView()) view->setFocus();
}

void EditorShell::ShowTipAtStartup() {
    if (!m_bShowSplash) return;
    // Checked before the tips file is opened: with the tips turned off a start neither reads a
    // tip nor moves the place the next showing starts from.
    if (!editor::ShowTipsAtStartUp(*m_profile)) return;
    RunTipOfTheDay(*this, *m_profile, m_pMainFrame.get());
}

void EditorShell::ShowMainWindow() {
    app::AppProfilePlacement profile(*m_profile);
    const app::WindowPlacement current = m_pMainFrame->CurrentPlacement();
    if (app::RestoreMainWindowPlacement(profile, current, m_pMainFrame->WorkArea(), m_placement)) {
        m_pMainFrame->ApplyPlacement(m_placement);
        m_pMainFrame->show();
    } else {
        // With no placement restored the window opens maximized, and m_placement keeps the one
        // read before showing, so a later save does not write an empty value.
        m_placement = current;
        m_pMainFrame->showMaximized();
    }
}

bool EditorShell::OnClose(CMainFrame& frame) {
    // The controller runs the close; the window's placement is taken once a preview is over.
    using Stage = editor::WindowEvents::CloseStage;
    // Closes the windows in the stages the controller asks for; a stage other than Score and
    // Overview closes the remaining ones.
    const auto closeWindows = [&frame](Stage stage) {
        if (stage == Stage::Score)
            frame.CloseScoreAtExit();
        else if (stage == Stage::Overview)
            frame.CloseOverviewAtExit();
        else
            frame.CloseOtherWindowsAtExit();
    };
    // True is returned for CloseResult::Closed alone. The last callback may run when the frame is
    // already gone, and the QPointer is null by then.
    return m_pController->Window().CloseMainFrame([&] { m_placement = frame.CurrentPlacement(); }, closeWindows,
                                                  [window = QPointer<CMainFrame>(&frame)] {
                                                      if (window) window->FinishClose();
                                                  }) == editor::WindowEvents::CloseResult::Closed;
}

void EditorShell::SaveMainWindowPlacement() {
    if (!m_pMainFrame) return;
    // The stored placement is written and not the window's present one, because OnClose has taken
    // it while the frame was still open.
    app::AppProfilePlacement profile(*m_profile);
    app::SaveMainWindowPlacement(profile, m_placement);
}

}  // namespace glim::ui
