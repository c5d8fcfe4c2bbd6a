#pragma once
// What the command groups, tools, panes and dialogs read and change of the main window: the
// document and the key frame shown, the selection, the stage, the preview, running and posting a
// command, and the families of the window's state they share. The controller implements it; a
// user includes this and the headers of the families it calls, never the controller's, so that it
// depends on what it uses and not on the whole window.

#include "editor/context/tool_state.h"

#include <optional>
#include <string>

namespace glim {
namespace app {
class CFunApp;
}
class CFunDoc;
class CKeyFrame;
struct EditSettings;
namespace paint {
struct PaintSettings;
}
}  // namespace glim

namespace glim::editor {

class ChoiceDialogs;
class ClipboardCommands;
class ConfigureWizards;
class DepthCommands;
class DrawingChoosers;
class FrameCommandGroups;
class FrameEditCommands;
struct GestureState;
class HelpWindows;
class KeyFrameNavigation;
class LibraryDialogs;
class MainWindowShell;
class NudgeCommands;
class ScoreState;
class SelectionState;
class SmallValueDialogs;
class StageView;
class StatusReadouts;
class ToolInput;
class ViewSink;
class WindowPanes;
class WindowPreview;

class EditorContext {
public:
    virtual ~EditorContext() = default;
    EditorContext(const EditorContext&) = delete;
    EditorContext& operator=(const EditorContext&) = delete;

    // ---- the document and the key frame shown ----
    // The application object whose settings the window's state reads and writes.
    virtual app::CFunApp& App() const = 0;
    // The current document; null while there is none.
    virtual CFunDoc* Document() const = 0;
    virtual int KeyFrameCount() const = 0;
    // The current key frame's index and the frames a shape command reaches (the scope values of
    // SelectionScope).
    virtual int GetCurrentFrameIndex() const = 0;
    virtual CKeyFrame* CurrentKeyFrame() const = 0;
    // Makes key frame index current, clamped to the movie's key frames. `carrySelection` saves
    // the selection on the way (Shapes/Last Selection); with the "retain selections" setting on
    // and the scope this frame, the selection moves to the new key frame.
    virtual void GoToKeyFrame(int index, bool carrySelection = false) = 0;
    virtual int GetSelectionScope() const = 0;
    virtual void SetSelectionScope(int scope) = 0;
    // Button states are being edited: the current movie is a button's.
    virtual bool IsSymbolState() const = 0;
    // A shape's skeleton is being edited (Create bones until Back to Body).
    virtual bool IsBonesState() const = 0;
    virtual bool IsMainMovieCurrent() const = 0;

    // ---- commands ----
    // Runs a command; false when the id is not one of the window's or it did nothing. A value is
    // what a property row committed (a typed text, a chosen "0" or "1"): the handler reads it
    // through CommandValue, never from a list that may have changed.
    virtual bool ExecuteCommand(int commandId, std::optional<std::string> value = std::nullopt) = 0;
    // Commands posted while one runs, each with its value; they run in order once the outermost
    // command returns.
    virtual void PostCommand(int commandId, std::optional<std::string> value = std::nullopt) = 0;
    // The value the running command came with; nothing for a command without one.
    virtual const std::optional<std::string>& CommandValue() const = 0;
    virtual bool IsCommandEnabled(int commandId) const = 0;
    // Closes the history lists and pending tool windows; `endTracker` also ends the current tool
    // or tracker, `endPointMode` the point mode. The frame-edit undo stays.
    virtual void PrepareForCommand(int endTracker, int endPointMode) = 0;
    // The view and the window's bars show the document and the frame as they are now: every
    // change of the document or of the frame shown comes here.
    virtual void InvalidateView() = 0;
    // Closes the floating colour window when one is open.
    virtual void EndPendingEditMode() = 0;
    // Runs a command of the core's editing stage (the shape commands over the selection scope,
    // the inserts, the scenes, the Help menu...) as that stage runs it, without the view's update;
    // handled answers whether the id is one of the stage's. Delete Shapes runs its deletion so.
    virtual bool RunEditingCommand(int commandId, bool& handled) = 0;
    // Makes the registry of the window's commands again, after a family's ids changed (a pane
    // host came or went).
    virtual void RegisterCommands() = 0;
    // Drops the object that stands in for the current tracker's (the preview's playback ends the
    // tracker so).
    virtual void ClearTrackerTarget() = 0;
    // Posts "This Frame" when another scope is chosen, so that the current select tool is swapped
    // for its this-frame twin.
    virtual void ResetSelectionScope() = 0;
    // Keeps the armed tracker (and a turning tracker's centre) across a command that ends it;
    // RestoreTracker arms it again.
    virtual void RememberTracker() = 0;
    virtual void RestoreTracker() = 0;

    // ---- the families of the window's state ----
    // Whether shapes or points are selected on the current key frame, and Hide Selection.
    virtual SelectionState& Selection() = 0;
    virtual const SelectionState& Selection() const = 0;
    // The zoom, the pan and the view's size, and where the stage lies in the view.
    virtual StageView& Stage() = 0;
    virtual const StageView& Stage() const = 0;
    // The preview's state and commands.
    virtual WindowPreview& Preview() = 0;
    virtual const WindowPreview& Preview() const = 0;
    // The pane windows: the properties panel here, the others through the window's seam.
    virtual WindowPanes& Panes() = 0;
    // The Score/Timeline's stale rows and the key frames' summary it reads.
    virtual ScoreState& Score() = 0;
    // Where the current key frame stands among the key frames and scenes.
    virtual KeyFrameNavigation& Navigation() = 0;
    virtual const KeyFrameNavigation& Navigation() const = 0;
    // The status bar's read-outs of the mouse, the selection and a transform.
    virtual StatusReadouts& Readouts() = 0;
    // The key frames added, deleted and moved, their frame-level undo and the history lists.
    virtual FrameEditCommands& FrameEdits() = 0;
    virtual const FrameEditCommands& FrameEdits() const = 0;
    // The command groups, each reached by its accessor.
    virtual FrameCommandGroups& Commands() = 0;
    virtual const FrameCommandGroups& Commands() const = 0;
    // The tool commands, the tool and tracker objects and the view's input to them.
    virtual ToolInput& Input() = 0;
    virtual const ToolInput& Input() const = 0;
    // The state of the running gesture, which the tools, the trackers and the commands share.
    virtual const GestureState& Gesture() const = 0;
    // The shape and frame clipboards, the depth commands and the nudges with the property values.
    virtual ClipboardCommands& Clipboard() = 0;
    virtual DepthCommands& Depth() = 0;
    virtual const DepthCommands& Depth() const = 0;
    virtual NudgeCommands& Nudges() = 0;
    // The settings of point editing and hit testing; its handle size is the size of the point
    // marks and the hit square of the point tools.
    virtual EditSettings& Edit() = 0;
    // The window's current fill and border values, which the paint commands apply.
    virtual paint::PaintSettings& Paint() = 0;
    // The drawing view showing the current document; null while there is none.
    virtual ViewSink* View() const = 0;

    // ---- the window's side, set by the window; null without one ----
    // The window's own bars, palettes and tool windows.
    MainWindowShell* windowShell = nullptr;
    // The window's dialogs that some commands need; a command whose dialog is not set or is
    // cancelled does nothing.
    ChoiceDialogs* choiceDialogs = nullptr;
    HelpWindows* helpWindows = nullptr;
    ConfigureWizards* configureWizards = nullptr;
    // The window's library dialogs (models in editor/dialogs/library_dialogs); without them each
    // insert is cancelled.
    LibraryDialogs* libraryDialogs = nullptr;
    // The window's small value dialogs and choosers (Scale/Translate, point positions, the
    // complete-copy question of a movie clip or button pasted where it is shown or copied into
    // another button state, the empty button state, the depth and group choosers); unset, their
    // commands do nothing.
    SmallValueDialogs* valueDialogs = nullptr;
    // The window's drawing choosers. Unset, Add Clip Art takes "Continue" with the preselected
    // choice, the star and polygon counts stay as they are, Border Thickness, Ease In/Out and
    // Embed Font Characters do nothing, and Line Style applies the shape's style.
    DrawingChoosers* drawingChoosers = nullptr;

    // ---- the editing state every command reads ----
    // New shapes are filled; Filled Shape toggles it.
    bool m_bFilled = true;
    // A command that reaches other key frames asks first (the preference).
    bool m_bAskOtherFrames = false;
    bool m_bBusy = false;
    // Set by a drawing tool between button down and up.
    bool m_bMouseDrag = false;
    // The armed tool, tracker, cursor and edit target, which the command groups share.
    ToolState m_Tools;
    bool m_bMoveStatePushed = false;
    bool m_bMouseButtonDown = false;
    bool m_bRefreshHandles = false;
    bool m_bHandlesShown = false;
    bool m_bColorWndOpen = false;
    // Frame bookkeeping, which the frame clipboard shares with the frame-edit undo.
    int m_nLastFrameOp = 0;  // 1 cut, 2 copy, 4 delete, 5 add frames
    int m_nFrameClipIndex = 0;
    int m_nAddedFrameIndex = 0;

protected:
    EditorContext() = default;
};

}  // namespace glim::editor
