/*
 * Connects the preview logic in PreviewController to the main window: commands come in through the
 * registry, and what the preview asks of its shell goes on to the editor context, its panes, its
 * stage or the window shell. Continuous play runs in PlayCurrentMovie, which hands the view, the
 * timer and the application's waiting flag to the play loop. Single stepping instead keeps a
 * MovieStepper that reports its position back here. Calls for the window shell are dropped while
 * none is attached.
 */
#include "editor/state/window_preview.h"

#include "base/app/fun_app.h"
#include "base/text/messages.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/stage_view.h"
#include "editor/state/view_sink.h"
#include "editor/state/window_panes.h"
#include "editor/table/command_ids.h"
#include "export/swf/movie_queries.h"
#include "model/movie/fun_movie.h"
#include "model/tween/movie_stepper.h"

#include <functional>
#include <string>
#include <utility>

namespace glim::editor {

namespace {

// Handlers and check marks are both registered from this list, so a new command needs an entry
// here as well as a case in RunCommand.
constexpr int kPreviewCommands[] = {cmd::ID_PLAY_ONCE,     cmd::ID_PLAY_LOOP,   cmd::ID_STOP_PLAY,  cmd::ID_ESC_STOP,
                                    cmd::ID_FASTEST_SPEED, cmd::ID_SINGLE_STEP, cmd::ID_ANTIALIASED};

// The view as the play loop sees it, telling of each picture once it is drawn.
class PlayPositionSource : public PlaybackSource {
public:
    // The view is held by reference and must outlive this object, which PlayCurrentMovie keeps
    // only for the length of one play.
    PlayPositionSource(PlaybackSource& view, std::function<void(int, int)> shown)
        : m_View(view), m_Shown(std::move(shown)) {}
    int KeyFrameCount() override { return m_View.KeyFrameCount(); }
    int TweenCount(int keyFrame) override { return m_View.TweenCount(keyFrame); }
    void DeleteTweens() override { m_View.DeleteTweens(); }
    void DrawPicture(int keyFrame, int picture) override {
        // The picture is drawn before it is reported, so the step bar never runs ahead of the
        // view.
        m_View.DrawPicture(keyFrame, picture);
        m_Shown(keyFrame, picture);
    }
    const RasterCanvas* Canvas() override { return m_View.Canvas(); }
    void PumpMessages(bool idle) override { m_View.PumpMessages(idle); }
    void IdleUntilDone() override { m_View.IdleUntilDone(); }

private:
    PlaybackSource& m_View;
    std::function<void(int, int)> m_Shown;
};

}  // namespace

// PreviewShell is the first base and therefore already constructed when PreviewController receives
// it.
WindowPreview::WindowPreview(EditorContext& frame)
    : PreviewController(static_cast<PreviewShell&>(*this)), m_Frame(frame) {
    // The timer client is given the same flag that PlayCurrentMovie passes to the play loop; the
    // two must stay the same object for the loop to notice the ticks.
    m_TimerClient.SetWaitingFlag(&m_Frame.App().m_bWaitingForTick);
}

WindowPreview::~WindowPreview() = default;

void WindowPreview::ForgetStepper() { m_pStepper.reset(); }

void WindowPreview::Register(CommandRegistry& registry) {
    registry.Handle(std::vector<int>(std::begin(kPreviewCommands), std::end(kPreviewCommands)), m_Commands);
}

void WindowPreview::RegisterChecks(CommandRegistry& registry) const {
    registry.Check(std::vector<int>(std::begin(kPreviewCommands), std::end(kPreviewCommands)), m_Commands);
}

bool WindowPreview::Commands::IsCommandEnabled(int commandId) const {
    // The document is tested first, so without one every preview command is disabled and
    // UpdateCommand is not asked.
    return m_Preview.m_Frame.Document() && m_Preview.UpdateCommand(commandId).enabled;
}

bool WindowPreview::Commands::IsCommandChecked(int commandId) const {
    return m_Preview.UpdateCommand(commandId).checked;
}

bool WindowPreview::Commands::RunCommand(int commandId) {
    EditorContext& frame = m_Preview.m_Frame;
    PreviewController& preview = m_Preview;
    // The enabled state is asked again on running, so a command that arrives while disabled is
    // refused and reported as not run.
    if (!frame.IsCommandEnabled(commandId)) return false;
    switch (commandId) {
        case cmd::ID_PLAY_ONCE:
            preview.OnPlayOnce();
            break;
        case cmd::ID_PLAY_LOOP:
            preview.OnPlayLoop();
            break;
        case cmd::ID_STOP_PLAY:
            preview.OnStopPlay();
            break;
        case cmd::ID_ESC_STOP:
            preview.OnEscStop();
            break;
        case cmd::ID_FASTEST_SPEED:
            preview.OnFastestSpeed();
            break;
        case cmd::ID_SINGLE_STEP:
            preview.OnSingleStep();
            break;
        case cmd::ID_ANTIALIASED:
            // Always enabled, but a playing preview keeps the setting it started with.
            if (frame.Preview().IsPlaying()) return false;
            preview.OnAntialiased();
            break;
        default:
            break;
    }
    // Reached after each command that was not refused, so the view is repainted with the changed
    // preview state.
    frame.InvalidateView();
    return true;
}

bool WindowPreview::IsSymbolState() const { return m_Frame.IsSymbolState(); }

bool WindowPreview::IsBonesState() const { return m_Frame.IsBonesState(); }

bool WindowPreview::IsMainMovieCurrent() const { return m_Frame.IsMainMovieCurrent(); }

int WindowPreview::KeyFrameCount() const { return m_Frame.KeyFrameCount(); }

int WindowPreview::CurrentFrameIndex() const { return m_Frame.GetCurrentFrameIndex(); }

void WindowPreview::PrepareForCommand(int endTracker, int endPointMode) {
    m_Frame.PrepareForCommand(endTracker, endPointMode);
}

void WindowPreview::ClearTrackerId() { m_Frame.ClearTrackerTarget(); }

bool WindowPreview::IsPaneOpen(PaneWindow pane) const { return m_Frame.Panes().IsPaneOpen(pane); }

void WindowPreview::ClosePane(PaneWindow pane) { m_Frame.Panes().ClosePane(pane); }

void WindowPreview::EmptyPane(PaneWindow pane) { m_Frame.Panes().EmptyPane(pane); }

void WindowPreview::RefreshPane(PaneWindow pane) { m_Frame.Panes().RefreshPane(pane); }

bool WindowPreview::PaneNeedsRebuild(PaneWindow pane) const { return m_Frame.Panes().PaneNeedsRebuild(pane); }

void WindowPreview::RunCommand(int commandId) {
    // Panes with a seam are opened directly; ExecuteCommand is reached only when no seam answers
    // to the command. OpenBySeam also returns true for a pane already open, which keeps the
    // command from running on it.
    if (!m_Frame.Panes().OpenBySeam(commandId)) m_Frame.ExecuteCommand(commandId);
}

void WindowPreview::PostCommand(int commandId) { m_Frame.PostCommand(commandId); }

void WindowPreview::CenterStage(float zoom) { m_Frame.Stage().CenterStage(zoom); }

void WindowPreview::RestoreStagePlacement() { m_Frame.Stage().RestoreStagePlacement(); }

void WindowPreview::SetWorkspaceColours(int scheme) { m_Frame.Stage().SetWorkspaceColours(scheme); }

// The flag lives in the application object, so it is not limited to this preview.
void WindowPreview::SetSuppressDrawing(bool on) { m_Frame.App().m_bSuppressDraw = on ? 1 : 0; }

void WindowPreview::ShowSingleStepBar(bool show, bool stepButtons) {
    if (m_Frame.windowShell) m_Frame.windowShell->ShowSingleStepBar(show, stepButtons);
}

void WindowPreview::ShowPlaybackNavBar(int titleId) {
    // The title arrives as a plain number and must be a valid MessageId, since the cast does not
    // check it.
    if (m_Frame.windowShell) m_Frame.windowShell->ShowPlaybackNavBar(MessageText(static_cast<MessageId>(titleId)));
}

void WindowPreview::ShowEditingNavBar() {
    if (m_Frame.windowShell) m_Frame.windowShell->ShowEditingNavBar();
}

void WindowPreview::ShowListsOrSpriteBar(bool show) {
    if (m_Frame.windowShell) m_Frame.windowShell->ShowLevelBar(show);
}

void WindowPreview::InvalidateView() { m_Frame.InvalidateView(); }

void WindowPreview::GoToKeyFrame(int index) { m_Frame.GoToKeyFrame(index); }

void WindowPreview::CloseMainWindow() {
    if (m_Frame.windowShell) m_Frame.windowShell->CloseMainWindow();
}

int WindowPreview::PlayCurrentMovie() {
    CFunDoc* doc = m_Frame.Document();
    // Without a view or a document nothing is played, and the current frame index is returned as
    // the place where playing ended.
    if (!m_Frame.View() || !doc) return m_Frame.GetCurrentFrameIndex();
    PlayLoopOptions options;
    // The period between pictures is fixed here, before the loop starts, from the document's frame
    // rate.
    options.periodMs = PlaybackPeriodMs(doc->m_Settings.m_nFrameRate);
    PlayPositionSource source(*m_Frame.View(),
                              [this](int ordinal, int picture) { ShowPlayPosition(ordinal, picture); });
    std::atomic<int>& waiting = m_Frame.App().m_bWaitingForTick;
    // A symbol turned about one point from key frame to key frame turns about it in the tweens
    // played, as in the exported movie; the centres go again when the playing ends.
    CFunMovie* movie = doc->GetCurrentMovie();
    // With no current movie there are no centres to compute, but the loop is still run on the
    // view.
    if (!movie) return RunPlayLoop(source, *this, waiting, m_Timer, options);
    swf::ComputeRotationCentres(*movie, false);
    // The guard has to be a named local: it lives until RunPlayLoop has returned, whereas a
    // temporary would end on this line, before the first picture.
    const swf::ForgetRotationCentresAtEnd forgetCentres{*movie};
    return RunPlayLoop(source, *this, waiting, m_Timer, options);
}

void WindowPreview::ShowPlayPosition(int ordinal, int picture) {
    // The single-step bar follows the preview as it plays: the key frame, its tween and the
    // progress through the key frames.
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return;
    std::string name;
    // The play loop counts key frames only, while GetKeyFrame takes an index into the movie's
    // frames, so the ordinal is converted first. A negative index leaves the name empty.
    const int index = movie->FindNthKeyFrameIndex(ordinal);
    if (CKeyFrame* kf = index >= 0 ? movie->GetKeyFrame(index) : nullptr) kf->GetDisplayNameEx(name, ordinal + 1, 1, 0);
    MainWindowShell* shell = m_Frame.windowShell;
    if (!shell) return;
    shell->ShowStepPosition(name, std::to_string(picture));
    // Ordinals start at zero and the bar counts from one: ordinal 0 of five key frames shows as 1
    // of 5.
    shell->ShowStepProgress(ordinal + 1, movie->GetKeyFrameCount());
}

void WindowPreview::ShowStepStatus(const std::string& name, const std::string& counter) {
    MainWindowShell* shell = m_Frame.windowShell;
    if (!shell) return;
    // This goes straight to the shell, so StatusReadouts::StatusText() still returns the last
    // read-out and not the step position.
    shell->ShowStatusText(name + "  " + counter);
    shell->ShowStepPosition(name, counter);
}

void WindowPreview::RepaintStep() { m_Frame.InvalidateView(); }

void WindowPreview::SingleStep() {
    CFunDoc* doc = m_Frame.Document();
    if (!doc || !doc->GetCurrentMovie()) return;
    // Each call replaces the previous stepper. The new one refers to the current movie and
    // document and reports through this object as its StepPositionView.
    m_pStepper = std::make_unique<MovieStepper>(*doc->GetCurrentMovie(), *doc, *this);
    // The stepper is stored before it steps, so a callback or repaint during the step already
    // finds it through ActiveStepper. It starts from a key frame ordinal, hence the conversion of
    // the frame index.
    m_pStepper->SingleStep(doc->GetKeyFrameOrdinal(m_Frame.GetCurrentFrameIndex()));
}

const MovieStepper* WindowPreview::ActiveStepper() const {
    // A stepper stays stored after stepping ends, so its presence alone proves nothing: the
    // single-step mode must be on and the stepper itself active. Stepper() returns it without
    // these tests.
    return m_bSingleStep && m_pStepper && m_pStepper->IsActive() ? m_pStepper.get() : nullptr;
}

// The result tells the caller whether a running timer was stopped; with an idle timer the call
// changes nothing.
bool WindowPreview::StopTimerIfRunning() {
    if (!m_Timer.IsRunning()) return false;
    m_Timer.Stop();
    return true;
}

}  // namespace glim::editor
