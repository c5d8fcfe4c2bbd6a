#pragma once
// The main window's preview playback: the preview's state and commands, the play loop's timer,
// the single-step position, and the window side the preview asks for (the bars, panes and stage
// placement it changes around a play), reached through the controller.

#include "editor/playback/playback_timer.h"
#include "editor/playback/preview_playback.h"
#include "editor/table/command_registry.h"
#include "model/tween/movie_stepper.h"

#include <memory>

namespace glim::editor {

class EditorContext;

// The preview's state and commands, with the window side it asks for (PreviewShell).
class WindowPreview : public PreviewShell, public PreviewController, public StepPositionView {
public:
    explicit WindowPreview(EditorContext& frame);
    ~WindowPreview() override;

    // Play Once or loop play runs: the play loop, not the view's paint, draws the pictures.
    bool PreviewDraws() const { return m_bPlayOnce || m_bPlayLoop; }
    DocumentPlaybackTimer& Timer() { return m_Timer; }
    // A picture of the continuous preview is on screen: key frame `ordinal`, tween `picture`.
    void ShowPlayPosition(int ordinal, int picture);
    // The single-step position while single stepping; null otherwise.
    const MovieStepper* ActiveStepper() const;
    // The stepper of the last Single Step, active or not; null before any and after a document
    // is loaded (it belongs to the movie replaced).
    MovieStepper* Stepper() const { return m_pStepper.get(); }
    void ForgetStepper();
    // The preview's commands (Play Once, loop play, Stop Play, Esc Stop, Fastest Speed, Single
    // Step, Antialiased) and their check marks.
    void Register(CommandRegistry& registry);
    void RegisterChecks(CommandRegistry& registry) const;

    // ---- PreviewShell ----
    bool IsSymbolState() const override;
    bool IsBonesState() const override;
    bool IsMainMovieCurrent() const override;
    int KeyFrameCount() const override;
    int NavBarRangeMax() const override { return KeyFrameCount(); }
    int CurrentFrameIndex() const override;
    void PrepareForCommand(int endTracker, int endPointMode) override;
    void ClearTrackerId() override;
    bool IsPaneOpen(PaneWindow pane) const override;
    void ClosePane(PaneWindow pane) override;
    void EmptyPane(PaneWindow pane) override;
    void RefreshPane(PaneWindow pane) override;
    bool PaneNeedsRebuild(PaneWindow pane) const override;
    // Opens a pane the window keeps by its seam, else runs the command.
    void RunCommand(int commandId) override;
    void PostCommand(int commandId) override;
    void CenterStage(float zoom) override;
    void RestoreStagePlacement() override;
    void SetWorkspaceColours(int scheme) override;
    void SetSuppressDrawing(bool on) override;
    void ShowPlaybackNavBar(int titleId) override;
    void ShowEditingNavBar() override;
    void ShowSingleStepBar(bool show, bool stepButtons) override;
    void ShowListsOrSpriteBar(bool show) override;
    void ShowToolPalette(bool) override {}
    void InvalidateView() override;
    int PlayCurrentMovie() override;
    // Enters single stepping at the current key frame: the view shows the stepper's frame.
    void SingleStep() override;
    void GoToKeyFrame(int index) override;
    bool StopTimerIfRunning() override;
    void CloseMainWindow() override;
    // ---- StepPositionView: the stepper's position on the status bar and the step bar ----
    void ShowStepStatus(const std::string& name, const std::string& counter) override;
    void RepaintStep() override;

private:
    // The preview's commands as the registry finds them.
    class Commands : public CommandHandler {
    public:
        explicit Commands(WindowPreview& preview) : m_Preview(preview) {}
        bool IsCommandEnabled(int commandId) const override;
        bool RunCommand(int commandId) override;
        bool IsCommandChecked(int commandId) const override;

    private:
        WindowPreview& m_Preview;
    };

    EditorContext& m_Frame;
    DocumentTimerClient m_TimerClient;
    DocumentPlaybackTimer m_Timer{&m_TimerClient};
    std::unique_ptr<MovieStepper> m_pStepper;
    Commands m_Commands{*this};
};

}  // namespace glim::editor
