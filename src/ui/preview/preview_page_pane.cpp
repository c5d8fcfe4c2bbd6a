/*
 * Shows a preview dialog's test pages in a browser control that fills the pane, and wires a
 * preview host's callbacks to such a pane.
 */
#include "ui/preview/preview_page_pane.h"

#include <QApplication>
#include <QVBoxLayout>

#include "editor/dialogs/preview_pane.h"
#include "ui/preview/web_browser.h"

namespace glim::ui {

PreviewPagePane::PreviewPagePane(platform::PageServer* server, QWidget* parent) : QWidget(parent) {
    m_pBrowser = new WebBrowserCtrl(server, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBrowser);
}

void PreviewPagePane::ShowPage(const std::string& page) {
    // The movie file is rewritten for every preview: the page is fetched again.
    if (page == m_ShownPage) {
        m_pBrowser->Reload();
        return;
    }
    m_ShownPage = page;
    m_pBrowser->Navigate(page);
}

// An ordinary reload is enough here, since the movie file has not changed; ShowPage bypasses the
// cache because it has.
void PreviewPagePane::Replay() { m_pBrowser->Refresh(); }

void ConnectPreviewPane(editor::PreviewPaneHost& host, std::function<PreviewPagePane*()> pane) {
    // Each lambda holds its own copy of `pane`, which must return a live pane by the time one of
    // them is called.
    host.navigate = [pane](const std::string& page) { pane()->ShowPage(page); };
    host.refresh = [pane] { pane()->Replay(); };
    host.browserSize = [pane] { return std::pair{pane()->width(), pane()->height()}; };
    // Qt stacks override cursors, so each call with true needs one with false.
    host.waitCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
}

}  // namespace glim::ui
