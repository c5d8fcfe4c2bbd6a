// Closing the main window without the window: a running preview only stops (the close comes back
// when it has), a modified document is offered for saving (Cancel keeps everything as it was),
// then every setting is written back and the temporary files go.

#include "base/app/fun_app.h"
#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "editor/frame/frame_controller.h"
#include "editor/tools/mouse_tool.h"

#include <filesystem>
#include <system_error>

namespace glim::editor {

FrameController::CloseResult FrameController::CloseMainFrame() {
    if (m_Preview.OnCloseRequested()) return CloseResult::Deferred;
    PrepareForCommand(1, 1);
    if (m_pDoc && m_pDoc->IsModified()) {
        if (!SaveModified(*m_pDoc)) return CloseResult::Cancelled;
        m_pDoc->SetModifiedFlag(false);
    }
    // The window's and the document's own values go back with the application's.
    m_App.m_FrameSettings.m_nGridSize = m_nGridSize;
    GiveDrawingDefaults(m_Gesture.drawing, m_App.m_FrameSettings);
    if (m_pDoc) {
        m_App.m_DocSettings.m_nLocalUndos = m_pDoc->m_nLocalUndos;
        m_App.m_DocSettings.m_nGlobalUndos = m_pDoc->m_nGlobalUndos;
        m_App.m_DocSettings.m_bSaveCompressed = m_pDoc->m_bSaveCompressed ? 1 : 0;
        m_App.m_DocSettings.m_cCanvasColor = m_pDoc->m_nCanvasColor;
    }
    m_App.SaveSettings();
    namespace fs = std::filesystem;
    const std::pair<const std::string*, const char*> temporary[] = {
        {&m_App.m_strTempFolder, "~tempbuf.fun"},   {&m_App.m_strWorkingFolder, "~tempbuf.txt"},
        {&m_App.m_strTempFolder, "~temp.bmp"},      {&m_App.m_strWorkingFolder, "~player.swf"},
        {&m_App.m_strWorkingFolder, "~test.html"},
    };
    for (const auto& [folder, name] : temporary) {
        if (folder->empty()) continue;
        std::error_code ec;
        fs::remove(fs::path(*folder) / name, ec);  // a file that is not there is no matter
    }
    return CloseResult::Closed;
}

}  // namespace glim::editor
