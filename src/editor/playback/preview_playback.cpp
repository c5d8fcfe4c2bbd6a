/*
 * Runs a movie preview inside the editor window and puts the editing layout back afterwards. The
 * timed commands set the state flags, store which panes are open, close them and then block in the
 * shell's PlayCurrentMovie. RunPlayLoop draws each picture and pumps messages, so a stop, Esc or
 * close command arrives while the loop is still on the stack. Those handlers mostly just clear
 * flags; the loop notices, returns a key frame, and EndPlayback rebuilds the bars and panes.
 * Single stepping has no loop here: its mode lasts between commands until EndSingleStep.
 */
#include "editor/playback/preview_playback.h"

#include <algorithm>
#include <cmath>

namespace glim::editor {

namespace {
// Holds all seven panes, so CloseAllPaneWindows also walks it to record every slot of m_Had. A
// pane left out here would be neither remembered nor reopened.
constexpr PaneWindow kReopenOrder[] = {PaneWindow::ShapeList,    PaneWindow::KeyFrameList, PaneWindow::PropertiesPanel,
                                       PaneWindow::Score,        PaneWindow::SceneList,    PaneWindow::SymbolLibrary,
                                       PaneWindow::MovieOverview};
int CommandOf(PaneWindow p) {
    switch (p) {
        case PaneWindow::PropertiesPanel:
            return cmd::ID_VIEW_PROPERTIES;
        case PaneWindow::ShapeList:
            return cmd::ID_VIEW_SHAPE_LIST;
        case PaneWindow::KeyFrameList:
            return cmd::ID_VIEW_KEYFRAME_LIST;
        case PaneWindow::Score:
            return cmd::ID_VIEW_SCORE;
        case PaneWindow::SceneList:
            return cmd::ID_VIEW_SCENE_LIST;
        case PaneWindow::SymbolLibrary:
            return cmd::ID_VIEW_SYMBOL_LIBRARY;
        case PaneWindow::MovieOverview:
            return cmd::ID_VIEW_MOVIE_OVERVIEW;
    }
    return 0;
}
}  // namespace

// ---- pane windows ---------------------------------------------------------------

void PreviewController::CloseAllPaneWindows() {
    // The open panes are recorded before anything is closed; read afterwards, they would count as
    // closed and ReopenPanes would bring none of them back.
    for (PaneWindow p : kReopenOrder) m_Had[static_cast<int>(p)] = m_Shell.IsPaneOpen(p) ? 1 : 0;
    m_Shell.CloseToolWindows();
    for (PaneWindow p : {PaneWindow::PropertiesPanel, PaneWindow::MovieOverview, PaneWindow::KeyFrameList,
                         PaneWindow::SceneList, PaneWindow::SymbolLibrary, PaneWindow::ShapeList, PaneWindow::Score})
        if (m_Shell.IsPaneOpen(p)) m_Shell.ClosePane(p);
}

// Lighter than CloseAllPaneWindows: the scene list and the properties panel are closed, while the
// shape list, key frame list, score and movie overview stay open with their rows deleted.
// RestorePaneWindows is the counterpart that fills them again.
void PreviewController::HidePaneWindows() {
    m_Shell.CloseToolWindows();
    if (m_Shell.IsPaneOpen(PaneWindow::SceneList)) {
        m_Had[static_cast<int>(PaneWindow::SceneList)] = 1;
        m_Shell.ClosePane(PaneWindow::SceneList);
    }
    auto note = [this](PaneWindow p, bool close) {
        const bool open = m_Shell.IsPaneOpen(p);
        m_Had[static_cast<int>(p)] = open ? 1 : 0;
        if (!open) return;
        if (close)
            m_Shell.ClosePane(p);
        else
            m_Shell.EmptyPane(p);
    };
    note(PaneWindow::PropertiesPanel, true);
    note(PaneWindow::ShapeList, false);
    note(PaneWindow::KeyFrameList, false);
    note(PaneWindow::Score, false);
    note(PaneWindow::MovieOverview, false);
}

// A remembered pane that is still open is refreshed, and one that is closed is opened by its
// command. The key frame list, score and scene list are skipped in the symbol state; their
// m_bReopen flags then stay set, so a later call outside that state still opens them.
void PreviewController::RestorePaneWindows() {
    const bool symbol = m_Shell.IsSymbolState();
    if (Had(PaneWindow::ShapeList)) {
        if (m_Shell.IsPaneOpen(PaneWindow::ShapeList))
            m_Shell.RefreshPane(PaneWindow::ShapeList);
        else
            m_Shell.RunCommand(cmd::ID_VIEW_SHAPE_LIST);
    }
    if ((Had(PaneWindow::KeyFrameList) || m_bReopenKeyFrameList) && !symbol) {
        if (m_Shell.IsPaneOpen(PaneWindow::KeyFrameList)) {
            if (m_Shell.PaneNeedsRebuild(PaneWindow::KeyFrameList)) {
                m_Shell.ClosePane(PaneWindow::KeyFrameList);
                // Posted rather than run, so that a shell with a command queue can finish closing
                // the pane before it is opened again. The base PostCommand runs the command at
                // once.
                m_Shell.PostCommand(cmd::ID_VIEW_KEYFRAME_LIST);
            } else {
                m_Shell.RefreshPane(PaneWindow::KeyFrameList);
            }
        } else {
            m_Shell.RunCommand(cmd::ID_VIEW_KEYFRAME_LIST);
        }
        m_bReopenKeyFrameList = 0;
    }
    if ((Had(PaneWindow::Score) || m_bReopenScore) && !symbol) {
        if (m_Shell.IsPaneOpen(PaneWindow::Score))
            m_Shell.RefreshPane(PaneWindow::Score);
        else
            m_Shell.RunCommand(cmd::ID_VIEW_SCORE);
        m_bReopenScore = 0;
    }
    if (Had(PaneWindow::MovieOverview)) {
        if (m_Shell.IsPaneOpen(PaneWindow::MovieOverview))
            m_Shell.RefreshPane(PaneWindow::MovieOverview);
        else
            m_Shell.RunCommand(cmd::ID_VIEW_MOVIE_OVERVIEW);
    }
    if (Had(PaneWindow::SymbolLibrary) && !m_Shell.IsPaneOpen(PaneWindow::SymbolLibrary))
        m_Shell.RunCommand(cmd::ID_VIEW_SYMBOL_LIBRARY);
    if ((Had(PaneWindow::SceneList) || m_bReopenSceneList) && !m_Shell.IsPaneOpen(PaneWindow::SceneList) && !symbol) {
        m_Shell.RunCommand(cmd::ID_VIEW_SCENE_LIST);
        m_bReopenSceneList = 0;
    }
}

// Runs the command of each remembered pane without asking whether it is open, so it relies on
// CloseAllPaneWindows having closed them before.
void PreviewController::ReopenPanes() {
    for (PaneWindow p : kReopenOrder)
        if (Had(p)) m_Shell.RunCommand(CommandOf(p));
}

// ---- commands ---------------------------------------------------------------------

void PreviewController::StartTimedPreview(bool once) {
    if (once) {
        m_Shell.PrepareForCommand(1, 1);
        m_Shell.ClearTrackerId();
    } else {
        m_Shell.PrepareForCommand(0, 0);
    }
    CloseAllPaneWindows();
    // The flags must be set before PlayCurrentMovie, because RunPlayLoop runs only while
    // m_bPlayOnce or m_bPlayLoop is set and leaves as soon as it sees m_bPlaying at 0.
    m_bPlaying = 1;
    m_bPlayOnce = once ? 1 : 0;
    m_bPlayLoop = once ? 0 : 1;
    m_Shell.CenterStage(1.0f);
    m_Shell.SetWorkspaceColours(kSchemePlayback);
    // Drawing is held back while the bars are exchanged and must be released again before the
    // movie plays.
    m_Shell.SetSuppressDrawing(true);
    m_Shell.ShowPlaybackNavBar(once ? kMsgPlayOnceTitle : kMsgPlayLoopTitle);
    m_Shell.ShowSingleStepBar(true, false);
    m_Shell.ShowListsOrSpriteBar(false);
    m_Shell.SetSuppressDrawing(false);
    m_Shell.ShowToolPalette(false);
    m_Shell.FocusView();
    // Returns only when the preview has ended, by itself or through a command handled in a message
    // pump; everything below is the way back to editing.
    const int index = m_Shell.PlayCurrentMovie();
    EndPlayback(index);
    // A close asked for during the preview is carried out here, once the play loop has returned
    // and no longer uses the movie or the window.
    if (m_bCloseRequested) m_Shell.CloseMainWindow();
}

void PreviewController::OnPlayOnce() {
    // m_bPlaying is also set while single stepping, so this refuses that case too.
    if (m_bPlaying) return;
    StartTimedPreview(true);
}

void PreviewController::OnPlayLoop() {
    if (m_bPlayLoop) {
        // Only lowers the flags. The StartTimedPreview call that began the loop is still on the
        // stack and restores the layout when the loop returns.
        StopPlayback();
        return;
    }
    if (m_bPlaying) return;  // another preview runs (the command is disabled then)
    if (m_Shell.KeyFrameCount() == 1) return;
    StartTimedPreview(false);
}

void PreviewController::StopPlayback() {
    m_bPlaying = 0;
    m_bPlayLoop = 0;
    m_bPlayOnce = 0;
    m_Shell.SetWorkspaceColours(kSchemeMainMovie);
}

// Clears the flags even after a normal end: RunPlayLoop drops m_bPlayOnce after a full pass but
// leaves m_bPlaying at 1, and with that left set OnPlayOnce would refuse the next preview.
void PreviewController::EndPlayback(int keyFrameIndex) {
    m_bPlaying = 0;
    m_bPlayOnce = 0;
    m_bPlayLoop = 0;
    const bool main = m_Shell.IsMainMovieCurrent();
    m_Shell.SetWorkspaceColours(main ? kSchemeMainMovie : kSchemeNestedMovie);
    m_Shell.RestoreStagePlacement();
    m_Shell.ShowToolPalette(true);
    m_Shell.SetSuppressDrawing(true);
    m_Shell.ShowEditingNavBar();
    m_Shell.ShowSingleStepBar(false, false);
    m_Shell.ShowListsOrSpriteBar(true);
    m_Shell.SetSuppressDrawing(false);
    m_Shell.GoToKeyFrame(keyFrameIndex);
    // Panes are not reopened when the main window is about to close.
    if (!m_bCloseRequested) ReopenPanes();
}

void PreviewController::OnSingleStep() {
    if (m_bPlayOnce || m_bPlayLoop) return;
    m_Shell.PrepareForCommand(0, 0);
    if (m_Shell.NavBarRangeMax() < 2) return;
    // The command is a toggle: the first call enters the mode and returns, the next one leaves it.
    if (!m_bSingleStep) {
        CloseAllPaneWindows();
        m_bSingleStep = 1;
        m_bPlaying = 1;
        m_Shell.CenterStage(1.0f);
        m_Shell.SetWorkspaceColours(kSchemePlayback);
        m_Shell.SetSuppressDrawing(true);
        m_Shell.ShowPlaybackNavBar(kMsgSingleStepTitle);
        m_Shell.ShowSingleStepBar(true, true);
        m_Shell.ShowListsOrSpriteBar(false);
        m_Shell.SetSuppressDrawing(false);
        m_Shell.ShowToolPalette(false);
        m_Shell.FocusView();
        m_Shell.SingleStep();
        m_Shell.InvalidateView();
    } else {
        EndSingleStep();
    }
    if (m_bCloseRequested) m_Shell.CloseMainWindow();
}

void PreviewController::EndSingleStep() {
    if (m_bPlayOnce || m_bPlayLoop) return;
    m_bSingleStep = 0;
    m_bPlaying = 0;
    m_Shell.RestoreCenteredStage();
    m_Shell.SetWorkspaceColours(m_Shell.IsMainMovieCurrent() ? kSchemeMainMovie : kSchemeNestedMovie);
    m_Shell.ShowToolPalette(true);
    m_Shell.SetSuppressDrawing(true);
    m_Shell.ShowSingleStepBar(false, false);
    m_Shell.ShowListsOrSpriteBar(true);
    m_Shell.SetSuppressDrawing(false);
    m_Shell.ShowEditingNavBar();
    m_Shell.GoToKeyFrame(m_Shell.CurrentFrameIndex());
    if (!m_bCloseRequested) ReopenPanes();
}

void PreviewController::OnStopPlay() {
    if (m_bSingleStep) {
        EndSingleStep();
        return;
    }
    m_Shell.StopTimerIfRunning();
    // Stopping the timer only ends the wait for the picture on show; the flags must fall too, or
    // the loop would go on to the next picture.
    m_bPlaying = 0;
    m_bPlayLoop = 0;
    m_bPlayOnce = 0;
}

void PreviewController::OnEscStop() {
    if (m_bPlayLoop || m_bPlayOnce)
        StopPlayback();
    else if (m_bSingleStep)
        EndSingleStep();
}

void PreviewController::OnFastestSpeed() {
    m_bFastestSpeed = !m_bFastestSpeed;
    // Switching fastest speed on turns antialiasing off; switching it off again does not bring
    // antialiasing back.
    if (m_bFastestSpeed) m_bAntialiased = 0;
}

// False lets the caller close now. After a true answer m_bPlaying is 0, so the close handler, run
// again when the preview has unwound, gets false and goes ahead.
bool PreviewController::OnCloseRequested() {
    if (!m_bPlaying) return false;
    StopPlayback();
    m_bCloseRequested = 1;
    return true;
}

PreviewController::CommandState PreviewController::UpdateCommand(int id) const {
    const bool editable = !m_Shell.IsSymbolState() && !m_Shell.IsBonesState() && m_Shell.IsMainMovieCurrent();
    switch (id) {
        case cmd::ID_PLAY_ONCE:
            return {m_Shell.KeyFrameCount() > 1 && !m_bSingleStep && !m_bPlayLoop && editable, m_bPlayOnce != 0};
        case cmd::ID_PLAY_LOOP:
            return {!m_bSingleStep && !m_bPlayOnce && editable, m_bPlayLoop != 0};
        case cmd::ID_SINGLE_STEP:
            return {!m_bPlayOnce && !m_bPlayLoop && editable, m_bSingleStep != 0};
        case cmd::ID_STOP_PLAY:
            // Single stepping counts as well, since it sets m_bPlaying.
            return {m_bPlayLoop || m_bPlayOnce || m_bPlaying, false};
        case cmd::ID_FASTEST_SPEED:
            return {true, m_bFastestSpeed != 0};
        case cmd::ID_ESC_STOP:
            return {m_bPlaying != 0, false};
        case cmd::ID_ANTIALIASED:
            return {true, m_bAntialiased != 0};
        default:
            return {};
    }
}

// ---- the play loop -------------------------------------------------------------------

unsigned PlaybackPeriodMs(double frameRate) {
    // Written as a negated test so that a NaN rate also becomes 1 and gives 840 ms.
    if (!(frameRate > 0.0)) frameRate = 1.0;
    const double ms = std::floor(840.0 / frameRate);
    // Clamped before the cast to 1 to 60000 ms: 12 frames a second give 70, 1000 give 0.84,
    // floored to 0 and raised to 1, and 0.01 gives 84000, cut to 60000.
    return ms < 1.0 ? 1u : ms > 60000.0 ? 60000u : static_cast<unsigned>(ms);
}

int RunPlayLoop(PlaybackSource& source, PreviewController& state, std::atomic<int>& waiting,
                DocumentPlaybackTimer& timer, PlayLoopOptions options) {
    int k = 0;
    const int count = source.KeyFrameCount();
    if (count <= 0) return 0;
    while (state.m_bPlayOnce || state.m_bPlayLoop) {
        source.DeleteTweens();
        const bool last = k == count - 1;
        // The last of several key frames has nothing to move towards and shows only itself; a lone
        // key frame keeps its tweens. With tween counts 4, 2 and 5 a pass shows 5 + 3 + 1 = 9
        // pictures.
        const int tweens = last && count > 1 ? 0 : std::max(0, source.TweenCount(k));
        for (int i = 0; i <= tweens; ++i) {
            // The previous picture's timer is stopped before the flag is set:
            // stopping it clears the flag, and that must not end this picture
            // before it is drawn.
            timer.Stop();
            waiting = 1;
            // A timer that cannot be started would leave the picture on screen
            // for good: the loop then times the picture itself.
            const bool timed = timer.Start(options.periodMs, options.resolutionMs);
            // Two periods, as with the timer, so 70 ms gives 140. Taken before drawing, so the
            // drawing time counts as part of the wait.
            const auto deadline = options.now() + std::chrono::milliseconds(2ull * options.periodMs);
            bool drawn = false;
            while (waiting && state.m_bPlaying) {
                if (!drawn) {
                    source.DrawPicture(k, i);
                    if (options.capture && source.Canvas()) options.capture->WriteNext(*source.Canvas());
                    drawn = true;
                }
                source.PumpMessages(true);
                // Ends the wait after one round, yet the second pump still runs, so a stop command
                // gets through at full speed.
                if (state.m_bFastestSpeed) waiting = 0;
                source.PumpMessages(false);
                if (!timed && options.now() >= deadline) waiting = 0;
            }
            if (!state.m_bPlaying) {
                timer.Stop();
                options.capture = nullptr;
                source.IdleUntilDone();
                // The key frame reached is handed back, so the editor opens where the preview was
                // stopped.
                return k;
            }
        }
        if (++k >= count) {
            k = 0;
            state.m_bPlayOnce = 0;
            // Capture covers the first pass only; loop play goes on without writing. The options
            // are a copy, so the caller's pointer is untouched.
            options.capture = nullptr;
        }
    }
    timer.Stop();
    return k;
}

}  // namespace glim::editor
