#pragma once
// Preview playback inside the drawing view: the playback state of the main
// frame, its commands (Play Once, loop play, Single Step, Stop Play, Esc Stop,
// Fastest Speed), the pane-window bookkeeping around a preview, and the play
// loop that shows every frame and tween frame paced by the playback timer.
//
// The window side (bars, panes, stage placement, message pumping) is reached
// through PreviewShell, which the main window implements; the movie side
// through PlaybackSource. Neither needs a toolkit here.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "base/text/messages.h"
#include "editor/playback/playback_timer.h"
#include "editor/table/command_ids.h"
#include "render/capture/frame_capture.h"

namespace glim::editor {

// Pane windows remembered across a layout change, with their opening commands.
enum class PaneWindow { PropertiesPanel, ShapeList, KeyFrameList, Score, SceneList, SymbolLibrary, MovieOverview };

inline constexpr const char* kStopHint = "To stop, press ESC.";

inline constexpr int kSchemeMainMovie = 0;
inline constexpr int kSchemeNestedMovie = 1;
inline constexpr int kSchemePlayback = 3;

// The pane windows the main window keeps outside its controller (the structure panes): the
// bookkeeping of previews and layout changes reaches them through the controller.
class PaneHost {
public:
    virtual ~PaneHost() = default;
    virtual bool HandlesPane(PaneWindow pane) const = 0;
    virtual bool IsPaneOpen(PaneWindow pane) const = 0;
    virtual void ClosePane(PaneWindow pane) = 0;
    // Deletes every row of an open pane, which stays open.
    virtual void EmptyPane(PaneWindow pane) = 0;
    // Rebuilds an open pane from the document.
    virtual void RefreshPane(PaneWindow pane) = 0;
    virtual bool PaneNeedsRebuild(PaneWindow pane) const = 0;
    // The panes' own commands (opening, closing): nothing when the id is not one of them.
    virtual std::optional<bool> PaneCommandEnabled(int commandId) const = 0;
    virtual std::optional<bool> PaneCommandChecked(int commandId) const = 0;
    virtual std::optional<bool> RunPaneCommand(int commandId) = 0;
    // The ids the panes' commands answer for, and those whose check mark they give.
    virtual std::vector<int> PaneCommandIds() const = 0;
    virtual std::vector<int> PaneCheckedIds() const = 0;
};

// What the preview asks of the main window.
class PreviewShell {
public:
    virtual ~PreviewShell() = default;
    // State of the editor.
    virtual bool IsSymbolState() const = 0;
    virtual bool IsBonesState() const = 0;
    virtual bool IsMainMovieCurrent() const = 0;
    virtual int KeyFrameCount() const = 0;
    virtual int NavBarRangeMax() const = 0;
    virtual int CurrentFrameIndex() const = 0;
    // Commands and layout.
    virtual void PrepareForCommand(int endTracker, int endPointMode) = 0;
    virtual void ClearTrackerId() {}
    virtual bool IsPaneOpen(PaneWindow pane) const = 0;
    virtual void ClosePane(PaneWindow pane) = 0;
    virtual void EmptyPane(PaneWindow pane) { (void)pane; }
    virtual void RefreshPane(PaneWindow pane) { (void)pane; }
    virtual bool PaneNeedsRebuild(PaneWindow pane) const {
        (void)pane;
        return false;
    }
    virtual void RunCommand(int commandId) = 0;  // opens a pane window by its command
    virtual void PostCommand(int commandId) { RunCommand(commandId); }
    virtual void CloseToolWindows() {}         // pending tools, edit modes, numeric transform window
    virtual void CenterStage(float zoom) = 0;  // the stage at zoom, centred
    virtual void RestoreStagePlacement() = 0;  // the saved pan position and zoom
    virtual void RestoreCenteredStage() { RestoreStagePlacement(); }
    virtual void SetWorkspaceColours(int scheme) = 0;
    virtual void SetSuppressDrawing(bool on) = 0;
    virtual void ShowPlaybackNavBar(int titleId) = 0;
    virtual void ShowEditingNavBar() = 0;
    virtual void ShowSingleStepBar(bool show, bool stepButtons) = 0;
    virtual void ShowListsOrSpriteBar(bool show) = 0;  // the lists bar for the main movie, else the sprite bar
    virtual void ShowToolPalette(bool show) = 0;
    virtual void FocusView() {}
    virtual void InvalidateView() {}
    // The movie.
    virtual int PlayCurrentMovie() = 0;  // runs the play loop; the key frame to show afterwards
    virtual void SingleStep() = 0;       // prepares single stepping at the current frame
    virtual void GoToKeyFrame(int index) = 0;
    virtual bool StopTimerIfRunning() = 0;  // the document's playback timer
    virtual void CloseMainWindow() = 0;     // the close handler, run again after a preview
};

class PreviewController {
public:
    explicit PreviewController(PreviewShell& shell) : m_Shell(shell) {}

    // Commands.
    void OnPlayOnce();
    void OnPlayLoop();
    void OnSingleStep();
    void OnStopPlay();
    void OnEscStop();
    void OnFastestSpeed();
    void OnAntialiased() { m_bAntialiased = !m_bAntialiased; }
    // The close handler while a preview runs: true when it must not close now.
    bool OnCloseRequested();

    struct CommandState {
        bool enabled = false;
        bool checked = false;
    };
    CommandState UpdateCommand(int commandId) const;

    void StopPlayback();
    void EndPlayback(int keyFrameIndex);
    void EndSingleStep();
    void CloseAllPaneWindows();
    void HidePaneWindows();
    void RestorePaneWindows();
    bool Had(PaneWindow pane) const { return m_Had[static_cast<int>(pane)] != 0; }
    // What CloseAllPaneWindows or HidePaneWindows last found open, which RestorePaneWindows
    // reopens: kept aside by a window that must reopen them later whatever runs meanwhile.
    using PaneMemory = std::array<int, 7>;
    PaneMemory RememberedPanes() const {
        PaneMemory had{};
        std::copy(std::begin(m_Had), std::end(m_Had), had.begin());
        return had;
    }
    void RememberPanes(const PaneMemory& had) { std::copy(had.begin(), had.end(), std::begin(m_Had)); }

    // A preview is playing the movie (once, in a loop or a step at a time).
    bool IsPlaying() const { return m_bPlaying != 0; }

    // State, read by the play loop between message pumps.
    std::atomic<int> m_bPlaying{0};
    std::atomic<int> m_bPlayOnce{0};
    std::atomic<int> m_bPlayLoop{0};
    std::atomic<int> m_bSingleStep{0};
    std::atomic<int> m_bFastestSpeed{0};
    std::atomic<int> m_bCloseRequested{0};
    std::atomic<int> m_bAntialiased{1};
    int m_bReopenKeyFrameList = 0;
    int m_bReopenScore = 0;
    int m_bReopenSceneList = 0;

private:
    void StartTimedPreview(bool once);
    void ReopenPanes();
    PreviewShell& m_Shell;
    int m_Had[7] = {};
};

// The movie as the play loop sees it.
class PlaybackSource {
public:
    virtual ~PlaybackSource() = default;
    virtual int KeyFrameCount() = 0;
    virtual int TweenCount(int keyFrame) = 0;
    virtual void DeleteTweens() {}
    // Draws picture i (0 = the key frame itself) of key frame k into the view's
    // canvas and copies it to the window; the tweens are prepared at i = 0.
    virtual void DrawPicture(int keyFrame, int picture) = 0;
    virtual const RasterCanvas* Canvas() { return nullptr; }  // for frame captures
    virtual void PumpMessages(bool idle) = 0;
    virtual void IdleUntilDone() {}
};

// Frame period of the play loop: trunc(840 / frame rate) ms (a rate of 0 or
// less counts as 1).
unsigned PlaybackPeriodMs(double frameRate);

struct PlayLoopOptions {
    unsigned periodMs = 70;
    unsigned resolutionMs = 21;
    FrameCaptureWriter* capture = nullptr;  // set while the capture switch is on
    // How long a picture stays when the timer could not be started (two
    // periods, as the timer would give).
    std::function<std::chrono::steady_clock::time_point()> now = [] { return std::chrono::steady_clock::now(); };
};

// Plays key frames from 0 while Play Once or loop play is set; returns the key
// frame to show afterwards (0 after a complete pass of Play Once).
int RunPlayLoop(PlaybackSource& source, PreviewController& state, std::atomic<int>& waitingForFrame,
                DocumentPlaybackTimer& timer, PlayLoopOptions options);

}  // namespace glim::editor
