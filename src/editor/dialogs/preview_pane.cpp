/*
 * Runs the previews of an effect dialog: it shows a blank page, lets the dialog export its test
 * movie and navigates to the result. One timer delays a preview and another replays the page after
 * a resize; both hand their command back to the dialog through m_Post. The host is held by
 * reference, so it must outlive the pane.
 */
#include "editor/dialogs/preview_pane.h"

#include <tuple>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/preloader_dialog.h"
#include "export/web/web_page.h"

namespace glim::editor {

namespace fs = std::filesystem;

PreviewPane::PreviewPane(CFunDoc& doc, const app::CFunApp& app, const PreviewPaneHost& host,
                         std::function<void(int)> post)
    : m_Doc(doc), m_App(app), m_Host(host), m_Post(std::move(post)) {}

PreviewPane::~PreviewPane() { StopTimers(); }

void PreviewPane::Pump() {
    if (m_Host.pumpMessages) m_Host.pumpMessages();
}

fs::path PreviewPane::BlankPagePath() const { return BlankPreviewPagePath(&m_App); }

bool PreviewPane::WriteBlankPage() {
    StopTimers();
    const fs::path blank = BlankPagePath();
    if (!web::WriteTextFile(blank, web::BlankPreviewPage(m_App.m_bMarkOfWeb != 0))) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return false;
    }
    if (m_Host.navigate) m_Host.navigate(blank.string());
    return true;
}

void PreviewPane::Preview(const std::function<bool()>& prepare, const Export& exportTest) {
    StopTimers();
    if (m_bBusy) return;
    m_bBusy = true;
    if (m_Host.waitCursor) m_Host.waitCursor(true);
    // A false from prepare skips only the export. The blank page still replaces the earlier
    // preview.
    const bool go = !prepare || prepare();
    // Pumping can bring in another preview request or a size event. m_bBusy is already set, so a
    // nested Preview returns at once.
    Pump();
    WriteBlankPage();
    Pump();
    if (go && exportTest) {
        int width = static_cast<int>(m_Doc.m_Settings.m_nMovieWidth);
        int height = static_cast<int>(m_Doc.m_Settings.m_nMovieHeight);
        if (m_Host.browserSize) std::tie(width, height) = m_Host.browserSize();
        const PreviewScroll scroll = PreviewScrollFor(m_Doc, width, height);
        const std::optional<std::string> page = exportTest(scroll.x, scroll.y);
        Pump();
        // A failed export removed its files and said why; the page of an earlier preview would
        // play a movie that no longer matches the dialog, so the blank page stays.
        if (page && !page->empty()) {
            // Changed only on success: after a failed export it still names the earlier page,
            // although the browser shows the blank one.
            m_strLastPage = *page;
            if (m_Host.navigate) m_Host.navigate(m_strLastPage);
        }
        Pump();
    }
    if (m_Host.waitCursor) m_Host.waitCursor(false);
    m_bBusy = false;
}

void PreviewPane::Replay() {
    KillReplayTimer();
    if (m_Host.refresh) m_Host.refresh();
}

// ---- timers

int PreviewPane::StartTimer(unsigned ms, int command) {
    platform::Host& host = platform::GetHost();
    // The timer is stopped and its id cleared before the command is posted, so it fires once and a
    // new timer started by the command's handler is not killed by this tick.
    const int id = host.StartTimer(ms, [this, command] {
        if (command == ID_EFFECT_REPLAY)
            KillReplayTimer();
        else
            KillPreviewTimer();
        if (m_Post) m_Post(command);
    });
    // The 0 is also returned and stored, where it reads as no timer running, so later kill calls
    // skip it.
    if (id == 0) host.MessageBox(kNoTimerText, kNoTimerCaption, platform::MB_OK);
    return id;
}

bool PreviewPane::KillReplayTimer() {
    if (m_nReplayTimer == 0) return false;
    platform::GetHost().StopTimer(m_nReplayTimer);
    m_nReplayTimer = 0;
    return true;
}

bool PreviewPane::KillPreviewTimer() {
    if (m_nPreviewTimer == 0) return false;
    platform::GetHost().StopTimer(m_nPreviewTimer);
    m_nPreviewTimer = 0;
    return true;
}

void PreviewPane::StopTimers() {
    KillReplayTimer();
    KillPreviewTimer();
}

void PreviewPane::StartPreviewTimer(unsigned ms) {
    KillPreviewTimer();
    m_nPreviewTimer = StartTimer(ms, ID_EFFECT_PREVIEW);
}

void PreviewPane::SizeEvent() {
    // The first two come while the window is made and laid out.
    if (++m_nSizeEvents < 3) return;
    // Only the replay timer restarts, which leaves a pending delayed preview to run at its own
    // time.
    KillReplayTimer();
    m_nReplayTimer = StartTimer(kEffectReplayDelayMs, ID_EFFECT_REPLAY);
}

}  // namespace glim::editor
