#pragma once
// The main window's state and command table without any toolkit: the current key frame, the
// families of the window's state it holds (the stage placement, the panes, the preview, the key
// frame navigation, the score's marks), and the command routing to the document. The Qt main
// window maps its actions to these ids and forwards them here; the drawing view asks here what to
// draw and whom to give the mouse.

#include "editor/commands/help_commands.h"
#include "editor/commands/insert_commands.h"
#include "editor/commands/tool_input.h"
#include "editor/controller/editing_stage.h"
#include "editor/controller/frame_edit_commands.h"
#include "editor/controller/key_frame_navigation.h"
#include "editor/controller/score_state.h"
#include "editor/controller/selection_state.h"
#include "editor/controller/stage_view.h"
#include "editor/controller/status_readouts.h"
#include "editor/controller/tool_state.h"
#include "editor/controller/view_sink.h"
#include "editor/controller/window_document_frame.h"
#include "editor/controller/window_events.h"
#include "editor/controller/window_panes.h"
#include "editor/controller/window_preview.h"
#include "editor/controller/window_stages.h"
#include "editor/playback/playback_timer.h"
#include "editor/playback/preview_playback.h"
#include "editor/table/command_ids.h"
#include "model/movie/stage_placement.h"
#include "model/selection/edit_settings.h"
#include "model/shape/paint_ops.h"
#include "render/canvas/raster_canvas.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glim {
namespace app {
class CFunApp;
}
class CFunDoc;
class CKeyFrame;
struct DrawExtent;
class CShapeParent;
class FrameState;
class MovieStepper;
class SceneList;
}  // namespace glim

namespace glim::editor::cmd {
struct EnableRule;
}

namespace glim::editor {

class FrameCommandGroups;
class ClipboardCommands;
class DepthCommands;
class NudgeCommands;
class CommandHandler;
class CommandRegistry;
class LibraryDialogs;
class AddClipArtModel;
class DrawingChoosers;
class MainWindowShell;
class ChoiceDialogs;
class HelpWindows;
class ConfigureWizards;
class SmallValueDialogs;
struct ShapeCountChoice;
struct LineStyleChoice;
class EaseChooser;
struct EmbedFontChoice;

// What the view hands the mouse and the keys to: the active transform tracker, else the current
// mouse tool. Points are view pixels; flags are the key-state flags of the event.
class ViewInputTarget {
public:
    virtual ~ViewInputTarget() = default;
    virtual void OnKeyDown(unsigned /*key*/, unsigned /*repeat*/, unsigned /*flags*/) {}
    virtual void OnChar(unsigned /*character*/, unsigned /*repeat*/, unsigned /*flags*/) {}
    virtual void OnButtonDown(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnDoubleClick(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnMouseMove(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    // The cursor the target shows over the view now (a cursor id; 0 leaves it to the tool).
    virtual int CursorId() const { return 0; }
};

class MainWindowController {
public:
    // The application object whose settings the window's state reads and writes.
    explicit MainWindowController(app::CFunApp& app);
    ~MainWindowController();

    app::CFunApp& App() const { return m_App; }

    // The current document; the controller's WindowDocumentFrame becomes its frame.
    void SetDocument(CFunDoc* doc);
    CFunDoc* Document() const { return m_pDoc; }
    // The first document of the run (the file named on the command line, else a new document)
    // made the current one, at its first key frame; false when the named file could not be opened.
    bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath);

    // The settings of point editing and hit testing that the editing operations are given; its
    // handle size is Points/Selection Area's, the size of the point marks and the hit square of
    // the point tools.
    EditSettings& Edit() { return m_EditSettings; }

    // The drawing view showing the current document; null while there is none.
    void SetView(ViewSink* view) { m_pView = view; }
    ViewSink* View() const { return m_pView; }

    // The current key frame's index and the frames a shape command reaches (the scope values of
    // SelectionScope).
    int GetCurrentFrameIndex() const { return m_nCurrentFrame; }
    int GetSelectionScope() const { return m_nFrameScope; }
    void SetSelectionScope(int scope) { m_nFrameScope = scope; }

    // ---- commands ----
    // Runs a command; false when the id is not one of the window's or it did nothing. A value is
    // what a property row committed (a typed text, a chosen "0" or "1"): the handler reads it
    // through CommandValue, never from a list that may have changed.
    bool ExecuteCommand(int commandId, std::optional<std::string> value = std::nullopt);
    // The value the running command came with; nothing for a command without one.
    const std::optional<std::string>& CommandValue() const { return m_CommandValue; }
    bool IsCommandEnabled(int commandId) const;
    // Whether some handler of the window's answers for the id (a command the window does not
    // know is never enabled and does nothing).
    bool HasHandler(int commandId) const;
    // The window's commands by id, each with the handler that runs it and the one that checks it.
    const CommandRegistry& Registry() const { return *m_pRegistry; }
    // The commands that run through a hook the window has not set (they would do nothing).
    std::vector<int> UnhookedCommands() const;
    bool IsCommandChecked(int commandId) const;

    // ---- what the editing commands read of the window ----
    // The window's current fill and border values, which the paint commands apply.
    paint::PaintSettings& Paint() { return m_Paint; }
    // New shapes are filled; Filled Shape toggles it.
    bool m_bFilled = true;
    // A command that reaches other key frames asks first (the preference).
    bool m_bAskOtherFrames = false;
    WebAddresses m_Web;
    std::string m_Opener = "xdg-open";
    // The window's dialogs that some commands need; a command whose dialog is not set or is
    // cancelled does nothing.
    ChoiceDialogs* choiceDialogs = nullptr;
    HelpWindows* helpWindows = nullptr;
    ConfigureWizards* configureWizards = nullptr;
    // The window's library dialogs (models in editor/dialogs/library_dialogs); without them
    // each insert is cancelled.
    LibraryDialogs* libraryDialogs = nullptr;

    // ---- key frames ----
    int KeyFrameCount() const;
    // Makes key frame index current, clamped to the movie's key frames. `carrySelection` saves
    // the selection on the way (Shapes/Last Selection); with the "retain selections" setting on
    // and the scope this frame, the selection moves to the new key frame.
    void GoToKeyFrame(int index, bool carrySelection = false);
    CKeyFrame* CurrentKeyFrame() const;

    // ---- stage placement ----
    // The zoom, the pan and the view's size, and where the stage lies in the view.
    StageView& Stage() { return m_Stage; }
    const StageView& Stage() const { return m_Stage; }

    // ---- preview playback ----
    // The preview's state and commands, and the window side it asks for.
    WindowPreview& Preview() { return m_Preview; }
    const WindowPreview& Preview() const { return m_Preview; }
    // The window's own bars, palettes and tool windows; null without a window.
    MainWindowShell* windowShell = nullptr;

    // ---- the editor's state the preview and the commands read ----
    // Button states are being edited: the current movie is a button's.
    bool IsSymbolState() const;
    // A shape's skeleton is being edited (Create bones until Back to Body).
    bool IsBonesState() const;
    bool IsMainMovieCurrent() const;
    // Closes the history lists and pending tool windows; `endTracker` also ends the current tool
    // or tracker, `endPointMode` the point mode. The frame-edit undo stays.
    void PrepareForCommand(int endTracker, int endPointMode);
    // Of the pane windows the controller keeps the properties panel; the others are the pane
    // host's and the window's own, known here through the seam the window gives for them.
    WindowPanes& Panes() { return m_Panes; }
    // The view and the window's bars show the document and the frame as they are now. Every
    // change of the document or of the frame shown comes here: it makes the current key frame's
    // links again (its masks' among them) before the window is told, so that the view only reads
    // them.
    void InvalidateView();

    bool m_bBusy = false;
    // Set by a drawing tool between button down and up.
    bool m_bMouseDrag = false;

    // ---- the Score/Timeline's stale rows and the key frames' summary it reads ----
    ScoreState& Score() { return m_Score; }

    // ---- the window itself: its title, its minimising and maximising, its close ----
    WindowEvents& Window() { return m_Window; }

    // ---- the editing state every command reads ----
    // Commands posted while one runs, each with its value (see ExecuteCommand); they run in order
    // once the outermost command returns.
    void PostCommand(int commandId, std::optional<std::string> value = std::nullopt);
    // Returns the editing state to its start (new document, replaced movie); windows stay.
    void ResetEditState();
    // Whether shapes or points are selected on the current key frame, and Hide Selection.
    SelectionState& Selection() { return m_Selection; }
    const SelectionState& Selection() const { return m_Selection; }
    // Where the current key frame stands among the key frames and scenes.
    KeyFrameNavigation& Navigation() { return m_Navigation; }
    const KeyFrameNavigation& Navigation() const { return m_Navigation; }
    // The key frames added, deleted and moved, their frame-level undo and the history lists.
    FrameEditCommands& FrameEdits() { return *m_pFrameEdits; }
    const FrameEditCommands& FrameEdits() const { return *m_pFrameEdits; }
    // The status bar's read-outs of the mouse, the selection and a transform.
    StatusReadouts& Readouts() { return m_Readouts; }
    // The armed tool, tracker, cursor and edit target, which the command groups share.
    ToolState m_Tools;
    bool m_bMoveStatePushed = false;
    bool m_bMouseButtonDown = false;
    bool m_bRefreshHandles = false;
    bool m_bHandlesShown = false;
    bool m_bColorWndOpen = false;
    // Closes the floating colour window when one is open (command 497 and the commands that end
    // pending edits run it).
    void EndPendingEditMode();

    // Frame bookkeeping, which the frame clipboard shares with the frame-edit undo.
    int m_nLastFrameOp = 0;  // 1 cut, 2 copy, 4 delete, 5 add frames
    int m_nFrameClipIndex = 0;
    int m_nAddedFrameIndex = 0;
    // The shape and frame clipboards, the depth commands and the nudges with the property values:
    // families of commands that keep their own state.
    ClipboardCommands& Clipboard() { return *m_pClipboard; }
    DepthCommands& Depth() { return *m_pDepth; }
    const DepthCommands& Depth() const { return *m_pDepth; }
    NudgeCommands& Nudges() { return *m_pNudges; }
    // The core's editing commands (shapes, inserts, key-frame order, undo, scenes, help, paste to
    // file, converting a tween frame).
    EditingStage& Editing() { return m_Editing; }
    // The window's small value dialogs and choosers (Scale/Translate, point positions, the
    // complete-copy question of a movie clip or button pasted where it is shown or copied into
    // another button state, the empty button state, the depth and group choosers); unset, their
    // commands do nothing.
    SmallValueDialogs* valueDialogs = nullptr;
    // The command groups kept beside the controller, with their dialogs and the armed tool.
    FrameCommandGroups& Commands() { return *m_pCommands; }
    const FrameCommandGroups& Commands() const { return *m_pCommands; }

    // ---- mouse tools and trackers (editor/tools) ----
    // The tool commands, the tool and tracker objects and the view's input to them.
    ToolInput& Input() { return *m_pInput; }
    const ToolInput& Input() const { return *m_pInput; }
    // The window's drawing choosers. Unset, Add Clip Art takes "Continue" with the preselected
    // choice, the star and polygon counts stay as they are, Border Thickness, Ease In/Out and
    // Embed Font Characters do nothing, and Line Style applies the shape's style.
    DrawingChoosers* drawingChoosers = nullptr;

private:
    friend class WindowPanes;
    void RelinkCurrentFrame();
    void RunPostedCommands();
    bool RunOneCommand(int commandId);

    app::CFunApp& m_App;
    CFunDoc* m_pDoc = nullptr;
    ViewSink* m_pView = nullptr;
    EditSettings m_EditSettings;
    paint::PaintSettings m_Paint;
    WindowPreview m_Preview{*this};
    int m_nCurrentFrame = 0;
    int m_nFrameScope = 0;
    std::vector<std::pair<int, std::optional<std::string>>> m_Posted;
    std::optional<std::string> m_CommandValue;
    int m_nCommandDepth = 0;
    std::unique_ptr<FrameEditCommands> m_pFrameEdits;
    std::unique_ptr<FrameCommandGroups> m_pCommands;
    std::unique_ptr<ToolInput> m_pInput;
    std::unique_ptr<ClipboardCommands> m_pClipboard;
    std::unique_ptr<DepthCommands> m_pDepth;
    std::unique_ptr<NudgeCommands> m_pNudges;
    StatusReadouts m_Readouts{*this};
    StageView m_Stage{*this};
    WindowPanes m_Panes{*this};
    KeyFrameNavigation m_Navigation{*this};
    ScoreState m_Score;
    SelectionState m_Selection{*this};
    EditingStage m_Editing{*this};
    FrameStepCommands m_FrameSteps{*this};
    DocumentStage m_DocumentStage{*this};
    WindowEvents m_Window{*this};
    // What the document asks of the window.
    WindowDocumentFrame m_DocumentFrame{*this};
    // The registry of every command's handler.
    std::unique_ptr<CommandRegistry> m_pRegistry;
    void RegisterCommands();
};

}  // namespace glim::editor
