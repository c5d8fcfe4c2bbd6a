// Closing the main window without the window: a running preview only stops (the close comes back
// when it has), a modified document is offered for saving (Cancel keeps everything as it was),
// then every setting is written back, the temporary files go and the panes close; the window
// itself goes on a short timer, once what the closing panes left queued has run.

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/system/trace_log.h"
#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/command_ids.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/main_window_services.h"
#include "editor/tools/mouse_tool.h"

#include <filesystem>
#include <system_error>

namespace glim::editor {

MainWindowController::CloseResult MainWindowController::CloseMainFrame(
    const std::function<void()>& takePlacement, const std::function<void(CloseStage)>& closeWindows,
    const std::function<void()>& finishClose) {
    if (m_Preview.OnCloseRequested()) return CloseResult::Deferred;
    if (takePlacement) takePlacement();
    app::TraceLog trace(m_App.m_bTraceExit != 0);
    PrepareForCommand(1, 1);
    trace.Write("after HideSubMenuBar()");
    if (m_pDoc && m_pDoc->IsModified()) {
        trace.Write("before if (m_bSymbolState()");
        // The document is saved from the movie it belongs to: out of a button's states, or from
        // a skeleton back to its shape.
        if (IsSymbolState())
            ExecuteCommand(cmd::ID_EXIT_BUTTON_STATES);
        else if (m_bBusy)
            ExecuteCommand(cmd::ID_BACK_TO_BODY);
        trace.Write("before pDoc->SaveModified()");
        const bool goOn = SaveModified(*m_pDoc);
        trace.Write("after pDoc->SaveModified()");
        if (!goOn) return CloseResult::Cancelled;
        m_pDoc->SetModifiedFlag(false);
    }
    trace.Write("before registry outputs");
    // The window's and the document's own values go back with the application's.
    GiveDrawingDefaults(m_pInput->Gesture().drawing, m_App.m_FrameSettings);
    if (m_pDoc) {
        m_App.m_DocSettings.m_nLocalUndos = m_pDoc->m_nLocalUndos;
        m_App.m_DocSettings.m_nGlobalUndos = m_pDoc->m_nGlobalUndos;
        m_App.m_DocSettings.m_bSaveCompressed = m_pDoc->m_bSaveCompressed ? 1 : 0;
        m_App.m_DocSettings.m_cCanvasColor = m_pDoc->m_nCanvasColor;
    }
    m_App.SaveSettings([&trace](const char* step) { trace.Write(step); });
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
        {&m_App.m_strTempFolder, "~tempbuf.fun", "before deleting tempbuf.fun", false},
        {&m_App.m_strWorkingFolder, "~tempbuf.txt", "before deleting tempbuf.txt", false},
        {&m_App.m_strTempFolder, "~temp.bmp", "before deleting temp.bmp", false},
        {&m_App.m_strWorkingFolder, "~player.swf", "before deleting ~player.swf", true},
        {&m_App.m_strWorkingFolder, "~test.html", "before deleting test.html", true},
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
    FrameTimers& timers = m_pCommands->Timers();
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
