#pragma once
// The browser control of the preview dialogs: a web view that shows a local page. Pages are
// loaded over the program's local page server (so that Ruffle may fetch its module and the movie
// beside the page), else as a file. Only web_browser.cpp includes the web engine's headers.

#include <QWidget>

#include <string>

class QWebEngineView;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

// Chooses the web engine's start-up switches; called once before the QApplication is made.
// As root Chromium refuses to start its sandbox, so the sandbox is turned off then and only then;
// on the offscreen platform the engine draws in software.
void PrepareWebEngine();
// The engine's logging flags PrepareWebEngine sets: fatal messages only.
inline constexpr const char* kQuietEngineFlags = "--log-level=3";
// WebGL also where the engine would refuse the graphics driver (a software one, for one): the
// player draws filters only through WebGL, and the view shows the program's own pages alone.
inline constexpr const char* kWebGlEngineFlags = "--ignore-gpu-blocklist";

class WebBrowserCtrl : public QWidget {
    Q_OBJECT
public:
    // `server` may be null: pages are then loaded as files.
    explicit WebBrowserCtrl(platform::PageServer* server, QWidget* parent = nullptr);

    // Shows the page at a plain local path.
    void Navigate(const std::string& page);
    // Reloads the page shown, which restarts its movie from the first frame.
    void Refresh();
    // The same, fetching the page and its movie again (the movie file was rewritten).
    void Reload();
    // The address the page was loaded from (empty before the first Navigate).
    QString Address() const;

    QWebEngineView* View() const { return m_pView; }

signals:
    // The page shown finished loading (ok: it loaded).
    void PageLoaded(bool ok);
    // A line the page wrote to its console (the movie's traces go there through Ruffle).
    void ConsoleLine(const QString& line);
    // A trace() line of the movie.
    void Traced(const QString& line);

private:
    QWebEngineView* m_pView = nullptr;
    platform::PageServer* m_pServer = nullptr;
};

}  // namespace glim::ui
