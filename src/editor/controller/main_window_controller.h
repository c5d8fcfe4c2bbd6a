#pragma once
// The main window's state and command table without any toolkit: the current key frame, the
// families of the window's state it holds (the stage placement, the panes, the preview, the key
// frame navigation, the score's marks), and the command routing to the document. The Qt main
// window maps its actions to these ids and forwards them here; the drawing view asks here what to
// draw and whom to give the mouse.

#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/insert_commands.h"
#include "editor/context/editor_context.h"
#include "editor/controller/editing_stage.h"
#include "editor/controller/window_document_frame.h"
#include "editor/controller/window_events.h"
#include "editor/controller/window_stages.h"
#include "editor/playback/playback_timer.h"
#include "editor/playback/preview_playback.h"
#include "editor/state/key_frame_navigation.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/status_readouts.h"
#include "editor/state/view_sink.h"
#include "editor/state/window_panes.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "model/movie/stage_placement.h"
#include "model/selection/edit_settings.h"
#include "model/shape/paint_ops.h"
#include "render/canvas/raster_canvas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glim::editor {

class CommandRegistry;

class MainWindowController final : public EditorContext {
public:
    // The application object whose settings the window's state reads and writes.
    explicit MainWindowController(app::CFunApp& app);
    ~MainWindowController() override;

    // The current document; the controller's WindowDocumentFrame becomes its frame.
    void SetDocument(CFunDoc* doc);
    // The first document of the run (the file named on the command line, else a new document)
    // made the current one, at its first key frame; false when the named file could not be opened.
    bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath);
    // The drawing view showing the current document; null while there is none.
    void SetView(ViewSink* view) { m_pView = view; }
    // Returns the editing state to its start (new document, replaced movie); windows stay.
    void ResetEditState();

    // ---- commands ----
    // Whether some handler of the window's answers for the id (a command the window does not
    // know is never enabled and does nothing).
    bool HasHandler(int commandId) const;
    // The window's commands by id, each with the handler that runs it and the one that checks it.
    const CommandRegistry& Registry() const { return *m_pRegistry; }
    // The commands that run through a hook the window has not set (they would do nothing).
    std::vector<int> UnhookedCommands() const;
    bool IsCommandChecked(int commandId) const;

    // The addresses and the opener of the Help menu's web pages.
    WebAddresses m_Web;
    std::string m_Opener = "xdg-open";
    // The window itself: its title, its minimising and maximising, its close.
    WindowEvents& Window() { return m_Window; }
    // The core's editing commands (shapes, inserts, key-frame order, undo, scenes, help, paste to
    // file, converting a tween frame).
    EditingStage& Editing() { return m_Editing; }

    // ---- EditorContext ----
    app::CFunApp& App() const override { return m_App; }
    CFunDoc* Document() const override { return m_pDoc; }
    int KeyFrameCount() const override;
    int GetCurrentFrameIndex() const override { return m_nCurrentFrame; }
    CKeyFrame* CurrentKeyFrame() const override;
    void GoToKeyFrame(int index, bool carrySelection = false) override;
    int GetSelectionScope() const override { return m_nFrameScope; }
    void SetSelectionScope(int scope) override { m_nFrameScope = scope; }
    bool IsSymbolState() const override;
    bool IsBonesState() const override;
    bool IsMainMovieCurrent() const override;

    bool ExecuteCommand(int commandId, std::optional<std::string> value = std::nullopt) override;
    void PostCommand(int commandId, std::optional<std::string> value = std::nullopt) override;
    const std::optional<std::string>& CommandValue() const override { return m_CommandValue; }
    bool IsCommandEnabled(int commandId) const override;
    void PrepareForCommand(int endTracker, int endPointMode) override;
    // Makes the current key frame's links again (its masks' among them) before the window is
    // told, so that the view only reads them.
    void InvalidateView() override;
    // Command 497 and the commands that end pending edits run it.
    void EndPendingEditMode() override;
    bool RunEditingCommand(int commandId, bool& handled) override { return m_Editing.Execute(commandId, handled); }
    void RegisterCommands() override;
    void ClearTrackerTarget() override;
    void ResetSelectionScope() override;
    void RememberTracker() override;
    void RestoreTracker() override;

    SelectionState& Selection() override { return m_Selection; }
    const SelectionState& Selection() const override { return m_Selection; }
    StageView& Stage() override { return m_Stage; }
    const StageView& Stage() const override { return m_Stage; }
    WindowPreview& Preview() override { return m_Preview; }
    const WindowPreview& Preview() const override { return m_Preview; }
    WindowPanes& Panes() override { return m_Panes; }
    ScoreState& Score() override { return m_Score; }
    KeyFrameNavigation& Navigation() override { return m_Navigation; }
    const KeyFrameNavigation& Navigation() const override { return m_Navigation; }
    StatusReadouts& Readouts() override { return m_Readouts; }
    FrameEditCommands& FrameEdits() override { return *m_pFrameEdits; }
    const FrameEditCommands& FrameEdits() const override { return *m_pFrameEdits; }
    FrameCommandGroups& Commands() override { return *m_pCommands; }
    const FrameCommandGroups& Commands() const override { return *m_pCommands; }
    ToolInput& Input() override { return *m_pInput; }
    const ToolInput& Input() const override { return *m_pInput; }
    const GestureState& Gesture() const override;
    ClipboardCommands& Clipboard() override { return *m_pClipboard; }
    DepthCommands& Depth() override { return *m_pDepth; }
    const DepthCommands& Depth() const override { return *m_pDepth; }
    NudgeCommands& Nudges() override { return *m_pNudges; }
    EditSettings& Edit() override { return m_EditSettings; }
    paint::PaintSettings& Paint() override { return m_Paint; }
    ViewSink* View() const override { return m_pView; }

private:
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
};

}  // namespace glim::editor
