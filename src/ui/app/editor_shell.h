#pragma once

#include "base/app/fun_app.h"
#include "base/settings/window_placement.h"

#include <memory>
#include <string>
#include <vector>

namespace glim {
class CFunDoc;
class CFunView;
}  // namespace glim
namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class MainWindowController;
}

namespace glim::ui {

class CMainFrame;
class QtHost;

// The application object of the editor: the Qt-free start-up of CFunApp with its seams filled by
// the Qt shell (screen metrics, the main frame and its placement, the close step).
class EditorShell : public app::CFunApp {
public:
    // Settings are read from and written to store (the current user's store in the program).
    EditorShell(QtHost& host, platform::RegistryStore store);
    ~EditorShell() override;

    // Start-up after QApplication exists; false ends the program before the event loop.
    bool Start(const std::vector<std::string>& args);
    // After the event loop: writes the placement; returns the exit code.
    int Exit(int code);

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CFunDoc* Document() const { return m_pDocument.get(); }
    editor::MainWindowController* Controller() const { return m_pController.get(); }
    // The main window's drawing view; null before the window exists.
    CFunView* GetMainView() const { return m_pMainView; }
    // The document named on the command line, for the document to open once it exists.
    const std::string& CommandLineDocument() const { return m_strCommandLineDocument; }

protected:
    app::SettingsEnvironment QueryEnvironment() override;
    // The one document, the main window's state and the main window with its view.
    bool CreateDocumentTemplate() override;
    // Opens the command line's document, or a new one.
    bool ProcessCommandLine() override;
    // The document takes its undo depths, compression switch and canvas colour.
    void ApplyFrameAndDocumentSettings() override;
    void ShowMainWindow() override;
    // No pane windows exist yet: the drawing view gets the keyboard focus.
    void LoadMediaPlayerSkins() override;
    void ShowStartupPanels() override;
    // The tip of the day over the main window, on a plain start with the tips' start-up box on.
    void ShowTipAtStartup() override;
    void SaveMainWindowPlacement() override;

private:
    bool OnClose(CMainFrame& frame);

    QtHost& m_host;
    std::unique_ptr<platform::AppProfile> m_profile;
    // Declared in this order so that the window goes first, then its state, then the document.
    std::unique_ptr<CFunDoc> m_pDocument;
    std::unique_ptr<editor::MainWindowController> m_pController;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CFunView* m_pMainView = nullptr;  // owned by the main window
    app::WindowPlacement m_placement;
};

}  // namespace glim::ui
