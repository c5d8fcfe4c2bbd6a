// Closing the main window without the window: a running preview only stops (the close comes back
// when it has), a modified document is offered for saving (Cancel keeps everything as it was),
// then every setting is written back, the temporary files go and the panes close; the window
// itself goes on a short timer, once what the closing panes left queued has run.

#include "editor/controller/window_events.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/system/trace_log.h"
#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_services.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_input.h"

#include <filesystem>
#include <system_error>

namespace glim::editor {

std::string WindowEvents::TitleTemplate() const {
    const CFunDoc* doc = m_Frame.Document();
    std::string name = "Untitled";
    if (doc && !doc->GetPathName().empty()) name = std::filesystem::path(doc->GetPathName()).filename().string();
    // A "[*]" of the name itself is shown as written: the window reads "[*][*]" as "[*]".
    for (size_t pos = 0; (pos = name.find("[*]", pos)) != std::string::npos; pos += 6) name.replace(pos, 3, "[*][*]");
    return name + "[*] - " + app::kAppTitle;
}

bool WindowEvents::DocumentModified() const { return m_Frame.Document() && m_Frame.Document()->IsModified(); }

void WindowEvents::OnWindowMinimised() { m_Frame.PrepareForCommand(1, 1); }

void WindowEvents::OnWindowMaximised() {
    if (CFunDoc* doc = m_Frame.Document(); doc && doc->ReloadChangedBitmapsOfAllMovies() > 0) m_Frame.InvalidateView();
}

WindowEvents::CloseResult WindowEvents::CloseMainFrame(const std::function<void()>& takePlacement,
                                                       const std::function<void(CloseStage)>& closeWindows,
                                                       const std::function<void()>& finishClose) {
    EditorContext& frame = m_Frame;
    CFunDoc* const doc = frame.Document();
    app::CFunApp& app = frame.App();
    if (frame.Preview().OnCloseRequested()) return CloseResult::Deferred;
    if (takePlacement) takePlacement();
    app::TraceLog trace(app.m_bTraceExit != 0);
    frame.PrepareForCommand(1, 1);
    trace.Write("after HideSubMenuBar()");
    if (doc && doc->IsModified()) {
        trace.Write("before if (m_bSymbolState()");
        // The document is saved from the movie it belongs to: out of a button's states, or from
        // a skeleton back to its shape.
        if (frame.IsSymbolState())
            frame.ExecuteCommand(cmd::ID_EXIT_BUTTON_STATES);
        else if (frame.m_bBusy)
            frame.ExecuteCommand(cmd::ID_BACK_TO_BODY);
        trace.Write("before pDoc->SaveModified()");
        const bool goOn = SaveModified(*doc);
        trace.Write("after pDoc->SaveModified()");
        if (!goOn) return CloseResult::Cancelled;
        doc->SetModifiedFlag(false);
    }
    trace.Write("before registry outputs");
    // The window's and the document's own values go back with the application's.
    GiveDrawingDefaults(frame.Input().Gesture().drawing, app.m_FrameSettings);
    if (doc) {
        app.m_DocSettings.m_nLocalUndos = doc->m_nLocalUndos;
        app.m_DocSettings.m_nGlobalUndos = doc->m_nGlobalUndos;
        app.m_DocSettings.m_bSaveCompressed = doc->m_bSaveCompressed ? 1 : 0;
        app.m_DocSettings.m_cCanvasColor = doc->m_nCanvasColor;
    }
    app.SaveSettings([&trace](const char* step) { trace.Write(step); });
    platform::Host& host = platform::GetHost();
    host.ProcessPendingEvents();
    // The editor lists go with the application; the lines mark the steps of the close.
    trace.Write("before destructing audio editors");
    trace.Write("before destructing image editors");
    host.ProcessPendingEvents();
    namespace fs = std::filesystem;
    const struct {
        const std::string* folder;
        const char* name;
        const char* trace;
        bool afterIdle;  // the preview's files, once the window has let go of them
    } temporary[] = {
        {&app.m_strTempFolder, "~tempbuf.fun", "before deleting tempbuf.fun", false},
        {&app.m_strWorkingFolder, "~tempbuf.txt", "before deleting tempbuf.txt", false},
        {&app.m_strTempFolder, "~temp.bmp", "before deleting temp.bmp", false},
        {&app.m_strWorkingFolder, "~player.swf", "before deleting ~player.swf", true},
        {&app.m_strWorkingFolder, "~test.html", "before deleting test.html", true},
    };
    for (const auto& t : temporary) {
        trace.Write(t.trace);
        if (t.afterIdle) host.ProcessPendingEvents();
        if (t.folder->empty()) continue;
        std::error_code ec;
        fs::remove(fs::path(*t.folder) / t.name, ec);  // a file that is not there is no matter
    }
    host.ProcessPendingEvents();
    trace.Write("before closing scoredlg");
    if (closeWindows) closeWindows(CloseStage::Score);
    host.ProcessPendingEvents();
    trace.Write("before closing explorerdlg");
    if (closeWindows) closeWindows(CloseStage::Overview);
    host.ProcessPendingEvents();
    // No chooser or panel rebuild may come back once the panes are gone.
    FrameTimers& timers = frame.Commands().Timers();
    timers.KillChooserTimer();
    timers.KillPanelRebuildTimer();
    if (closeWindows) closeWindows(CloseStage::Others);
    trace.Write("after closing all dialogs");
    trace.Close();
    host.ProcessPendingEvents();
    // Without a timer the window would never finish closing, with its panes and settings already
    // gone: after the message it closes at once.
    if (!timers.StartCloseTimer(finishClose) && finishClose) finishClose();
    return CloseResult::Closed;
}

}  // namespace glim::editor
