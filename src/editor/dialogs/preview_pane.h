#pragma once
// The preview pane of the effect dialogs without its window. Every change in a dialog posts the
// preview command (837); a preview first shows a blank page, then exports the dialog's test movie
// and shows its page. A busy flag turns away a preview asked for while one runs (nothing is
// queued), and the dialog's OK and Cancel wait for it. Two host timers: the replay that follows
// the last resize, and the delayed preview after a burst of edits; each fires on its own, so a
// resize never swallows the preview of an edit.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace glim {
class CFunDoc;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

// The pane's commands.
inline constexpr int ID_EFFECT_PREVIEW = 837;
inline constexpr int ID_EFFECT_REPLAY = 1596;
inline constexpr int ID_EFFECT_PREVIEW_ALL = 1748;
inline constexpr int ID_EFFECT_HELP = 1674;
inline constexpr int ID_EFFECT_ENTER = 1182;  // the hidden default button that takes Enter
inline constexpr unsigned kEffectReplayDelayMs = 500;
inline constexpr const char* kPreviewEntireMovieTip = "Preview Entire Movie";

// What the pane asks of its window.
struct PreviewPaneHost {
    std::function<void(const std::string& page)> navigate;
    // Replay: the browser shows its page again.
    std::function<void()> refresh;
    // The browser's size in pixels; none: the movie's own size (no scroll).
    std::function<std::pair<int, int>()> browserSize;
    // Lets pending user-interface work run in the middle of a preview.
    std::function<void()> pumpMessages;
    // The hourglass while a preview is built (true), and the cursor back (false).
    std::function<void(bool)> waitCursor;
};

class PreviewPane {
public:
    // The dialog's test export with the page's scroll: the page written, or nothing when nothing
    // was exported (an export that fails has said why).
    using Export = std::function<std::optional<std::string>(int dx, int dy)>;
    // `host` stays the caller's; `post` runs a pane command in the dialog (the timers' ticks).
    PreviewPane(CFunDoc& doc, const app::CFunApp& app, const PreviewPaneHost& host, std::function<void(int)> post);
    ~PreviewPane();
    PreviewPane(const PreviewPane&) = delete;
    PreviewPane& operator=(const PreviewPane&) = delete;

    // One preview. Returns at once while another runs. `prepare` runs under the busy flag before
    // the blank page (pending edits); the export then runs unless `prepare` says the preview is
    // blocked. Only the page this export wrote is shown: after a failure the blank page stays.
    void Preview(const std::function<bool()>& prepare, const Export& exportTest);
    bool IsBusy() const { return m_bBusy; }
    // The page the last successful preview showed.
    const std::string& LastPage() const { return m_strLastPage; }
    // The blank page every preview shows first.
    std::filesystem::path BlankPagePath() const;

    void Replay();
    // A size event of the window: from the third on, the replay follows 500 ms after the last.
    void SizeEvent();
    // The delayed preview (1000 ms, 1500 ms after text edits in the wizards).
    void StartPreviewTimer(unsigned ms);
    // Each returns whether a timer was killed.
    bool KillReplayTimer();
    bool KillPreviewTimer();
    void StopTimers();
    int ReplayTimer() const { return m_nReplayTimer; }
    int PreviewTimer() const { return m_nPreviewTimer; }

private:
    bool WriteBlankPage();
    void Pump();
    int StartTimer(unsigned ms, int command);

    CFunDoc& m_Doc;
    const app::CFunApp& m_App;
    const PreviewPaneHost& m_Host;
    std::function<void(int)> m_Post;
    bool m_bBusy = false;
    int m_nSizeEvents = 0;
    int m_nReplayTimer = 0;
    int m_nPreviewTimer = 0;
    std::string m_strLastPage;
};

}  // namespace glim::editor
