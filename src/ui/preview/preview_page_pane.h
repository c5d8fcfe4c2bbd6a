#pragma once
// The browser pane of a preview dialog: shows each test page written for it, fetching the page
// and its movie again when the same page was rewritten.

#include <QWidget>

#include <functional>
#include <string>

namespace glim::platform {
class PageServer;
}
namespace glim::editor {
struct PreviewPaneHost;
}

namespace glim::ui {

class WebBrowserCtrl;

class PreviewPagePane : public QWidget {
    Q_OBJECT
public:
    // `server` may be null: pages are then loaded as files.
    explicit PreviewPagePane(platform::PageServer* server, QWidget* parent = nullptr);

    void ShowPage(const std::string& page);
    // Restarts the movie shown.
    void Replay();
    WebBrowserCtrl* Browser() const { return m_pBrowser; }

private:
    WebBrowserCtrl* m_pBrowser = nullptr;
    std::string m_ShownPage;
};

// A preview presenter's window side: its pages shown and replayed in the pane `pane` gives (asked
// at each call, so the pane may be made afterwards), the pane's size, and the hourglass.
void ConnectPreviewPane(editor::PreviewPaneHost& host, std::function<PreviewPagePane*()> pane);

}  // namespace glim::ui
