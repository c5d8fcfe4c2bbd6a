#pragma once
// The main window's state and command table without any toolkit: the current key frame, the
// stage placement (pan origin and zoom), the playback flags the document and the view read, and
// the command routing to the document. The Qt main window maps its actions to these ids and
// forwards them here; the drawing view asks here what to draw and whom to give the mouse.

#include "document/doc_frame.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/help_commands.h"
#include "editor/frame/view_sink.h"
#include "editor/playback/playback_timer.h"
#include "editor/playback/preview_playback.h"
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
class MovieStepper;
}  // namespace glim

namespace glim::editor {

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
};

// The workspace colour of a scheme (0 main movie, 1 nested movie, 2 bones, 3 playback, 4 symbol
// editing; any other value as 0).
ColorRef WorkspaceColourOf(int scheme);

class FrameController : public DocumentFrame, public PreviewShell {
public:
    // The application object whose settings the window's state reads and writes.
    explicit FrameController(app::CFunApp& app);
    ~FrameController() override;

    app::CFunApp& App() const { return m_App; }

    // The current document; the controller becomes its frame.
    void SetDocument(CFunDoc* doc);
    CFunDoc* Document() const { return m_pDoc; }
    // The first document of the run (the file named on the command line, else a new document)
    // made the current one, at its first key frame; false when the named file could not be opened.
    bool StartFirstDocument(CFunDoc& doc, const std::string& commandLinePath);

    // The settings of point editing and hit testing that the editing operations are given.
    EditSettings& Edit() { return m_EditSettings; }
    const EditSettings& Edit() const { return m_EditSettings; }

    // The drawing view showing the current document; null while there is none.
    void SetView(ViewSink* view) { m_pView = view; }
    ViewSink* View() const { return m_pView; }

    // ---- DocumentFrame ----
    bool IsBusy() const override { return m_bBusy; }
    bool IsPlaying() const override { return m_Preview.m_bPlaying != 0; }
    int GetCurrentFrameIndex() const override { return m_nCurrentFrame; }
    int GetSelectionScope() const override { return m_nFrameScope; }
    void OnDocumentLoaded(CFunDoc& doc, int frameCount) override;
    void OnKeyFramesTidied(CFunMovie& movie) override;
    // The workspace in the window's scheme colour, the stage in the document's background
    // colour and the document's background image on it.
    void PaintStageBackground(CFunDoc& doc, RasterCanvas& canvas, ColorRef stageColour, ColorRef canvasColour) override;
    void PrepareForCommand(bool endEdit, bool deselect) override;

    // ---- commands ----
    // Runs a command; false when the id is not one of the window's or it did nothing.
    bool ExecuteCommand(int commandId);
    bool IsCommandEnabled(int commandId) const;
    bool IsCommandChecked(int commandId) const;

    // ---- what the editing commands read of the window ----
    // The frames a shape command reaches (the scope values of SelectionScope).
    void SetSelectionScope(int scope) { m_nFrameScope = scope; }
    // The window's current fill and border values, which the paint commands apply.
    paint::PaintSettings& Paint() { return m_Paint; }
    // A command that reaches other key frames asks first (the preference).
    bool m_bAskOtherFrames = false;
    WebAddresses m_Web;
    std::string m_Opener = "xdg-open";
    // The window's dialogs that some commands need; a command whose dialog is not set or is
    // cancelled does nothing. The scene name dialog answers the typed name.
    std::function<std::optional<std::string>(const std::string& caption, const std::string& initial)> onAskText;
    // The Scenes dialog: the chosen scene's index.
    std::function<std::optional<int>(const std::vector<std::string>& names, int current)> onChooseScene;
    std::function<void()> onShowAbout;
    std::function<void()> onShowTipOfTheDay;
    std::function<void(const std::string&)> onShowHelpTopic;
    std::function<void(int)> onRunWizard;

    // ---- key frames ----
    int KeyFrameCount() const override;
    // Makes key frame index current, clamped to the movie's key frames.
    void GoToKeyFrame(int index) override;
    CKeyFrame* CurrentKeyFrame() const;

    // ---- stage placement ----
    float Zoom() const { return m_fZoom; }
    // Zoom factors are kept within 1/16 .. 32.
    void SetZoom(float zoom);
    // The view's pan: how far the workspace is scrolled from its centred place, in view pixels.
    int ScrollX() const { return m_nScrollX; }
    int ScrollY() const { return m_nScrollY; }
    void ScrollBy(int dx, int dy);
    void SetScroll(int x, int y);
    // The workspace's top-left corner in a view of the given size: centred, then scrolled.
    void WorkspaceOrigin(int viewWidth, int viewHeight, int& x, int& y) const;
    // Where the stage of the document's movie lies in that view.
    StagePlacement Stage(int viewWidth, int viewHeight) const;

    // ---- preview playback ----
    PreviewController& Preview() { return m_Preview; }
    const PreviewController& Preview() const { return m_Preview; }
    // Play Once or loop play runs: the play loop, not the view's paint, draws the pictures.
    bool PreviewDraws() const { return m_Preview.m_bPlayOnce || m_Preview.m_bPlayLoop; }
    DocumentPlaybackTimer& Timer() { return m_Timer; }
    int WorkspaceScheme() const { return m_nWorkspaceScheme; }
    ColorRef WorkspaceColour() const { return WorkspaceColourOf(m_nWorkspaceScheme); }
    // Runs the close step of the main window again (after a preview that a close interrupted).
    std::function<void()> onCloseMainWindow;
    // Status texts of the single-step position (key frame name, tween counter).
    std::function<void(const std::string&)> onStatusText;

    // ---- PreviewShell ----
    bool IsSymbolState() const override { return false; }
    bool IsBonesState() const override { return false; }
    bool IsMainMovieCurrent() const override;
    int NavBarRangeMax() const override { return KeyFrameCount(); }
    int CurrentFrameIndex() const override { return m_nCurrentFrame; }
    void PrepareForCommand(int endEdit, int endTracker) override;
    void ClearTrackerId() override { m_pTracker = nullptr; }
    bool IsPaneOpen(PaneWindow) const override { return false; }
    void ClosePane(PaneWindow) override {}
    void RunCommand(int commandId) override { ExecuteCommand(commandId); }
    void CenterStage(float zoom) override;
    void RestoreStagePlacement() override;
    void SetWorkspaceColours(int scheme) override;
    void SetSuppressDrawing(bool on) override;
    void ShowPlaybackNavBar(int titleId) override { m_nNavBarTitle = titleId; }
    void ShowEditingNavBar() override { m_nNavBarTitle = 0; }
    void ShowSingleStepBar(bool, bool) override {}
    void ShowListsOrSpriteBar(bool) override {}
    void ShowToolPalette(bool) override {}
    void InvalidateView() override { Changed(); }
    int PlayCurrentMovie() override;
    // Enters single stepping at the current key frame: the view shows the stepper's frame.
    void SingleStep() override;
    // The single-step position while single stepping; null otherwise.
    const MovieStepper* ActiveStepper() const;
    bool StopTimerIfRunning() override;
    void CloseMainWindow() override;
    // The title string id of the playback navigation bar while a preview shows it; 0 otherwise.
    int NavBarTitle() const { return m_nNavBarTitle; }

    bool m_bBusy = false;
    // Set by a drawing tool between button down and up.
    bool m_bMouseDrag = false;

    // ---- the editing objects the view routes input to (later tools install them) ----
    ViewInputTarget* m_pTracker = nullptr;
    ViewInputTarget* m_pTool = nullptr;
    ViewInputTarget* CurrentInputTarget() const { return m_pTracker ? m_pTracker : m_pTool; }

    // ---- title ----
    // "<document name>[*] - Glimmerstride": the "[*]" is where the window shows its modified mark.
    std::string TitleTemplate() const;
    bool DocumentModified() const;

    // Called after anything that changes what the window shows (frame, document, zoom).
    std::function<void()> onChanged;

    // ---- tools ----
    // The mouse tool a tool command armed last; 0 for none.
    int CurrentTool() const { return m_nCurrentTool; }

private:
    void Changed();
    // The editing commands of the core (shapes, key-frame order, undo, scenes, help, paste to
    // file, converting a tween frame): handled answers whether the id is one of them.
    bool ExecuteEditingCommand(int commandId, bool& handled);
    std::optional<bool> IsEditingCommandEnabled(int commandId) const;
    std::atomic<int>& WaitingFlag();

    app::CFunApp& m_App;
    CFunDoc* m_pDoc = nullptr;
    ViewSink* m_pView = nullptr;
    EditSettings m_EditSettings;
    paint::PaintSettings m_Paint;
    PreviewController m_Preview{*this};
    DocumentTimerClient m_TimerClient;
    DocumentPlaybackTimer m_Timer{&m_TimerClient};
    std::unique_ptr<MovieStepper> m_pStepper;
    int m_nWorkspaceScheme = 0;
    int m_nNavBarTitle = 0;
    // The user's zoom and pan, kept while a preview shows the stage centred at 100 %.
    float m_fSavedZoom = 1.0f;
    int m_nSavedScrollX = 0;
    int m_nSavedScrollY = 0;
    int m_nCurrentFrame = 0;
    int m_nFrameScope = 0;
    float m_fZoom = 1.0f;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    int m_nCurrentTool = 0;
};

}  // namespace glim::editor
