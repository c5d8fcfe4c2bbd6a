#pragma once
// "Capturing Frames -- please wait...": shows the capture page in the browser control at the
// movie's size and saves one numbered picture per capture. Each capture stands the movie on its
// frame (the movie stops there and traces), waits until the page has drawn it, and grabs it:
// the pictures follow the movie's frames, never the clock.

#include <QDialog>

#include <functional>
#include <string>

#include "editor/commands/preview_commands.h"

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class WebBrowserCtrl;

class FrameCaptureWindow : public QDialog {
    Q_OBJECT
public:
    FrameCaptureWindow(editor::BrowserCaptureJob job, platform::PageServer* server, QWidget* parent = nullptr);

    // Runs modally until every capture is saved or one fails; the number of files written.
    int Run();
    // Why the captures stopped early (empty when they did not).
    const std::string& Error() const { return m_strError; }

    WebBrowserCtrl* browser = nullptr;

private:
    void LoadNext();
    void Save();
    void Fail(const std::string& error);

    editor::BrowserCaptureJob m_Job;
    FrameCaptureWriter m_Writer;
    size_t m_nNext = 0;
    int m_nWritten = 0;
    bool m_bWaitingForTrace = false;
    bool m_bWaitingForPaint = false;
    std::string m_strError;
};

// What the capture through the page asks of the program's windows: the screen's size, the
// "Capture Options" dialog, the save prompt of the chosen format, and the capture window.
class WindowCaptureHost : public editor::BrowserCaptureHost {
public:
    WindowCaptureHost(platform::PageServer* server, QWidget* parent) : m_pServer(server), m_pParent(parent) {}
    std::pair<int, int> FullScreenClientSize() override;
    std::optional<editor::BrowserCaptureChoice> RunCaptureOptions(float seconds) override;
    std::optional<std::string> ChooseCaptureFile(const std::string& initialName, int format) override;
    int RunCaptures(const editor::BrowserCaptureJob& job) override;

    std::function<void(const std::string& topic)> onHelp;

private:
    platform::PageServer* m_pServer;
    QWidget* m_pParent;
};

}  // namespace glim::ui
