// How the view's mouse and key messages reach the tools and trackers: the tracker of the current
// tracker id first, else the tool of the current tool id. The zoom-rectangle tool is the one tool
// that keeps the mouse buttons and moves while a tracker is active.

#include "document/fun_doc.h"
#include "editor/controller/main_window_controller.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_set.h"

namespace glim::editor {

CMouseTool* MainWindowController::FindTool(int commandId) const { return m_pToolSet->FindTool(commandId); }

ViewInputTarget* MainWindowController::FindTracker(int commandId) const { return m_pToolSet->FindTracker(commandId); }

ViewInputTarget* MainWindowController::InputTargetFor(bool trackerAlways) const {
    ViewInputTarget* tracker = m_pTracker ? m_pTracker : FindTracker(m_Tools.currentTracker);
    ViewInputTarget* tool = m_pTool ? m_pTool : FindTool(m_Tools.currentTool);
    if (tracker && (trackerAlways || m_Tools.currentTool != cmd::ID_ZOOM_DRAGGED_RECT)) return tracker;
    return tool;
}

void MainWindowController::SaveFrameEditUndo(int, int) {
    if (!m_pDoc) return;
    m_pDoc->RecordUserAction("Undo frame edit");
    // A frame edit that a later key-frame edit has given up ends here, with the frames it kept.
    FrameEditStillUndoable();
}

void MainWindowController::ViewButtonDown(unsigned flags, int x, int y) {
    if (IsPlaying()) return;
    SaveFrameEditUndo(0, 0);
    if (ViewInputTarget* target = InputTargetFor(false)) target->OnButtonDown(flags, x, y);
}

void MainWindowController::ViewMouseMove(unsigned flags, int x, int y) {
    if (IsPlaying()) return;
    m_Readouts.m_ptViewMouse = PointI{x, y};
    if (ViewInputTarget* target = InputTargetFor(false)) target->OnMouseMove(flags, x, y);
    m_Readouts.FormatPositionReadout(x, y);
}

int MainWindowController::ViewCursor() const {
    if (const ViewInputTarget* target = InputTargetFor(false); target && target->CursorId() != 0)
        return target->CursorId();
    return m_Gesture.frameCursor != 0 ? m_Gesture.frameCursor : m_Tools.cursor;
}

void MainWindowController::ViewButtonUp(unsigned flags, int x, int y) {
    if (IsPlaying()) return;
    if (ViewInputTarget* target = InputTargetFor(false)) target->OnButtonUp(flags, x, y);
}

void MainWindowController::ViewDoubleClick(unsigned flags, int x, int y) {
    if (IsPlaying()) return;
    if (ViewInputTarget* target = InputTargetFor(true)) target->OnDoubleClick(flags, x, y);
}

namespace {

// Esc while a pending mode of the window (an open colour window) is on ends that mode and goes no
// further.
bool EndPendingModeByEscape(unsigned key, MainWindowController& frame) {
    if (key != kVkEscape || !frame.m_bColorWndOpen) return false;
    frame.EndPendingEditMode();
    return true;
}

}  // namespace

void MainWindowController::ViewKeyDown(unsigned key, unsigned repeat, unsigned flags) {
    if (IsPlaying()) return;
    if (EndPendingModeByEscape(key, *this)) {
        Changed();
        return;
    }
    if (ViewInputTarget* target = InputTargetFor(true)) target->OnKeyDown(key, repeat, flags);
}

void MainWindowController::ViewChar(unsigned character, unsigned repeat, unsigned flags) {
    if (IsPlaying()) return;
    if (EndPendingModeByEscape(character, *this)) {
        Changed();
        return;
    }
    if (ViewInputTarget* target = InputTargetFor(true)) target->OnChar(character, repeat, flags);
}

}  // namespace glim::editor
