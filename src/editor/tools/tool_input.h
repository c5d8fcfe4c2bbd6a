#pragma once
// The commands that choose how the mouse acts on the stage (the temporary zoom and pan tools, the
// selection scope with the select tools of shapes, points and joints in each scope, and the
// drawing, point, text and depth tools) and the way the view's mouse and key messages reach the
// tool or tracker they armed. None of the commands edits the document; they set the tool, the
// tracker, the cursor and the scope that the view and the editing commands read.

#include "editor/commands/tracker_commands.h"
#include "editor/state/gesture_state.h"
#include "editor/table/command_registry.h"
#include "editor/tools/drag_timer.h"
#include "editor/tools/overlays.h"

#include <memory>

namespace glim::editor {

class EditorContext;
class ViewInputTarget;
class CMouseTool;
class ToolSet;

class ToolInput : public CommandHandler, public TrackerStarter {
public:
    explicit ToolInput(EditorContext& frame);
    ~ToolInput() override;
    ToolInput(const ToolInput&) = delete;
    ToolInput& operator=(const ToolInput&) = delete;

    // ---- the tool, scope, zoom and pan commands ----
    // Registers them (they claim their ids before the other families) with their check marks.
    void Register(CommandRegistry& registry);
    // The mouse tools armed by their palette button alone (the rotation joint tool), which come
    // after every other family; and the check mark of every mouse tool no family checks, which
    // goes once all the others have registered theirs.
    void RegisterArmedTools(CommandRegistry& registry);
    void CheckArmedTools(CommandRegistry& registry);
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;
    bool IsCommandChecked(int commandId) const override;

    // Posts "This Frame" when another scope is chosen, so that the current select tool is swapped
    // for its this-frame twin.
    void ResetSelectionScope();
    // The Tools palettes' scope bars show a scope (0..3) without posting anything.
    void ShowScopeOnPalettes(int scope);
    // No tool and no tracker, the arrow cursor, the selection flags read from the key frame (a
    // change of skill level starts so).
    void ResetTool();

    // ---- mouse tools and trackers (editor/tools) ----
    // The mouse tool a tool command armed last; 0 for none.
    int CurrentTool() const;
    // The state of the running gesture, which tools, trackers and commands share.
    GestureState& Gesture() { return m_Gesture; }
    const GestureState& Gesture() const { return m_Gesture; }
    // Rubber bands, handles and markers the view paints over the frame.
    OverlayList& Overlays() { return m_Overlays; }
    const OverlayList& Overlays() const { return m_Overlays; }
    // The view's drag delay after a button down.
    DragTimer& DragDelay() { return m_DragTimer; }
    // The objects of the tool and tracker commands; null for 0 or an id without one.
    ToolSet& Tools() { return *m_pToolSet; }
    CMouseTool* FindTool(int commandId) const;
    ViewInputTarget* FindTracker(int commandId) const;
    // The Transforms commands start their tracker here, on the box they measured.
    void StartTracker(int trackerId, const RectI& selection, std::optional<PointF> centre) override;
    // Set, they stand in for the objects of the current tool and tracker ids.
    ViewInputTarget* m_pTracker = nullptr;
    ViewInputTarget* m_pTool = nullptr;
    // The active tracker, else the current tool. The zoom-rectangle tool keeps the mouse buttons
    // and moves while a tracker is active; with `trackerAlways` (a double click, the keys) the
    // tracker takes them all the same.
    ViewInputTarget* InputTargetFor(bool trackerAlways) const;

    // The tool, tracker and cursor a temporary zoom or pan tool replaced, which come back when
    // its drag ends.
    unsigned m_nReturnTool = 0;
    unsigned m_nReturnTracker = 0;
    int m_nReturnCursor = 0;
    // Keeps the current tool, tracker and cursor as the ones that come back.
    void RememberReturnTool();

    // The tracker around a change of key frame: the one armed, and the centre a rotate or
    // perspective tracker starts again about.
    void RememberTracker();
    void RestoreTracker();
    bool m_bTrackerPending = false;
    unsigned m_nPendingTracker = 0;
    float m_fTrackerRefX = 0.0f;
    float m_fTrackerRefY = 0.0f;

    // ---- the view's mouse and key messages ----
    // Dispatched to the active tracker or the current tool (points in view pixels, flags as the
    // mouse messages give them).
    void ViewButtonDown(unsigned flags, int x, int y);
    void ViewMouseMove(unsigned flags, int x, int y);
    // The cursor over the view (a cursor id, 0 the arrow): the armed tracker's, else the one a
    // tool set for what lies under the pointer, else the armed tool's.
    int ViewCursor() const;
    // The pop-up menu a right click or the menu key on the view opens, after the pending modes
    // end: by the point tools or selection, else by the one kind of every selected shape; 0 while
    // a drag runs, a drawing tool holds an unfinished shape, or single step plays.
    int ViewPopupMenu();
    void ViewButtonUp(unsigned flags, int x, int y);
    void ViewDoubleClick(unsigned flags, int x, int y);
    void ViewKeyDown(unsigned key, unsigned repeat, unsigned flags);
    void ViewChar(unsigned character, unsigned repeat, unsigned flags);

private:
    // The runs of the command families, each for its own ids (the guards checked).
    bool RunScopeCommand(int scope);
    bool RunSelectTool(int commandId, int scope, int target);
    bool RunZoomOrPan(int commandId);
    bool RunDrawTool(int commandId);
    bool RunPointTool(int commandId);
    // Esc while a pending mode of the window (an open colour window) is on ends that mode and goes
    // no further.
    bool EndPendingModeByEscape(unsigned key);

    // The mouse tools armed by their palette button: a tool command arms its tool and the mouse
    // then draws or selects with it; checked while it is armed.
    class ArmedTools : public CommandHandler {
    public:
        explicit ArmedTools(EditorContext& frame) : m_Frame(frame) {}
        bool IsCommandEnabled(int commandId) const override;
        bool RunCommand(int commandId) override;
        bool IsCommandChecked(int commandId) const override;

    private:
        EditorContext& m_Frame;
    };

    EditorContext& m_Frame;
    GestureState m_Gesture;
    OverlayList m_Overlays;
    DragTimer m_DragTimer{m_Gesture};
    std::unique_ptr<ToolSet> m_pToolSet;
    ArmedTools m_ArmedTools;
};

}  // namespace glim::editor
