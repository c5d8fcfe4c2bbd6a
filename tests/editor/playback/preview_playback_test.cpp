// Preview playback: the commands and their state, the pane windows around a
// preview, and the play loop paced by the playback timer.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/playback/preview_playback.h"
#include "render/canvas/raster_canvas.h"

namespace glim::editor {
namespace {

// Stands in for the editor around PreviewController: fields supply the state the controller asks
// about, and calls that would change the interface are written to log as short strings. Pane state
// goes full circle, since ClosePane clears an entry in open and RunCommand sets it again. A test
// can therefore compare what was open before, during and after a preview.
class FakeShell : public PreviewShell {
public:
    int keyFrames = 3, navMax = 5, currentFrame = 2, playResult = 0;
    bool symbol = false, bones = false, mainMovie = true;
    std::map<PaneWindow, bool> open;
    std::vector<std::string> log;
    std::vector<int> commands;
    // Runs inside PlayCurrentMovie, so a test that replaces it can check flags or press commands
    // in the middle of a preview. The default captures this, so it reads the playResult of the
    // shell it was created in.
    std::function<int()> play = [this] { return playResult; };
    bool timerRunning = false;

    bool IsSymbolState() const override { return symbol; }
    bool IsBonesState() const override { return bones; }
    bool IsMainMovieCurrent() const override { return mainMovie; }
    int KeyFrameCount() const override { return keyFrames; }
    int NavBarRangeMax() const override { return navMax; }
    int CurrentFrameIndex() const override { return currentFrame; }
    void PrepareForCommand(int a, int b) override { log.push_back("prepare " + std::to_string(a) + std::to_string(b)); }
    // A pane that was never mentioned counts as closed. The lookup uses find because operator[] is
    // not const and would add an entry.
    bool IsPaneOpen(PaneWindow p) const override {
        auto it = open.find(p);
        return it != open.end() && it->second;
    }
    void ClosePane(PaneWindow p) override { open[p] = false; }
    // Records the command before the pane lookup. A command id outside the table makes at() throw,
    // so a controller that runs an unexpected command fails the test instead of passing unnoticed.
    void RunCommand(int id) override {
        commands.push_back(id);
        static const std::map<int, PaneWindow> byCommand = {{cmd::ID_VIEW_PROPERTIES, PaneWindow::PropertiesPanel},
                                                            {cmd::ID_VIEW_SHAPE_LIST, PaneWindow::ShapeList},
                                                            {cmd::ID_VIEW_KEYFRAME_LIST, PaneWindow::KeyFrameList},
                                                            {cmd::ID_VIEW_SCORE, PaneWindow::Score},
                                                            {cmd::ID_VIEW_SCENE_LIST, PaneWindow::SceneList},
                                                            {cmd::ID_VIEW_SYMBOL_LIBRARY, PaneWindow::SymbolLibrary},
                                                            {cmd::ID_VIEW_MOVIE_OVERVIEW, PaneWindow::MovieOverview}};
        open[byCommand.at(id)] = true;
    }
    // The cast drops the fraction so that a zoom of 1.0 is logged as "center 1"; to_string on the
    // float would give "1.000000".
    void CenterStage(float zoom) override { log.push_back("center " + std::to_string(static_cast<int>(zoom))); }
    void RestoreStagePlacement() override { log.push_back("restore stage"); }
    void SetWorkspaceColours(int s) override { log.push_back("scheme " + std::to_string(s)); }
    void SetSuppressDrawing(bool on) override { log.push_back(on ? "suppress" : "unsuppress"); }
    void ShowPlaybackNavBar(int title) override { log.push_back("playback bar " + std::to_string(title)); }
    void ShowEditingNavBar() override { log.push_back("editing bar"); }
    // The two flags give distinct strings: (true, false) logs "step bar on" and (true, true) logs
    // "step bar on buttons".
    void ShowSingleStepBar(bool show, bool steps) override {
        log.push_back(std::string("step bar ") + (show ? "on" : "off") + (steps ? " buttons" : ""));
    }
    void ShowListsOrSpriteBar(bool show) override { log.push_back(show ? "lists on" : "lists off"); }
    void ShowToolPalette(bool show) override { log.push_back(show ? "palette on" : "palette off"); }
    int PlayCurrentMovie() override {
        log.push_back("play");
        return play();
    }
    void SingleStep() override { log.push_back("single step"); }
    void GoToKeyFrame(int i) override { log.push_back("go " + std::to_string(i)); }
    // Reports whether the timer was running and clears the flag in one step, so a second call
    // returns false. It changes only this flag and has no link to a real PlaybackTimer.
    bool StopTimerIfRunning() override {
        log.push_back("stop timer");
        return std::exchange(timerRunning, false);
    }
    void CloseMainWindow() override { log.push_back("close window"); }

    // Matches a whole entry anywhere in the log, so "step bar on" is not satisfied by "step bar on
    // buttons". It says nothing about order or about how often the entry occurs.
    bool Logged(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }
};

TEST(PreviewPlayback, CommandStates) {
    FakeShell shell;
    PreviewController c(shell);
    auto state = [&](int id) { return c.UpdateCommand(id); };
    EXPECT_TRUE(state(cmd::ID_PLAY_ONCE).enabled);
    EXPECT_TRUE(state(cmd::ID_PLAY_LOOP).enabled);
    EXPECT_TRUE(state(cmd::ID_SINGLE_STEP).enabled);
    EXPECT_FALSE(state(cmd::ID_STOP_PLAY).enabled);
    EXPECT_FALSE(state(cmd::ID_ESC_STOP).enabled);
    EXPECT_TRUE(state(cmd::ID_FASTEST_SPEED).enabled);
    EXPECT_TRUE(state(cmd::ID_ANTIALIASED).checked);
    shell.keyFrames = 1;  // one key frame: Play Once off, loop play still on
    EXPECT_FALSE(state(cmd::ID_PLAY_ONCE).enabled);
    EXPECT_TRUE(state(cmd::ID_PLAY_LOOP).enabled);
    shell.keyFrames = 3;
    // Each setter breaks one condition on a fresh shell, so every condition is shown to disable
    // the three commands by itself. The unary plus turns the lambdas into plain function pointers;
    // without it their types differ and the braced list has no common element type.
    for (auto set : {+[](FakeShell& s) { s.symbol = true; }, +[](FakeShell& s) { s.bones = true; },
                     +[](FakeShell& s) { s.mainMovie = false; }}) {
        FakeShell other;
        set(other);
        PreviewController oc(other);
        EXPECT_FALSE(oc.UpdateCommand(cmd::ID_PLAY_ONCE).enabled);
        EXPECT_FALSE(oc.UpdateCommand(cmd::ID_PLAY_LOOP).enabled);
        EXPECT_FALSE(oc.UpdateCommand(cmd::ID_SINGLE_STEP).enabled);
    }
    // The flags are set by hand to give the state of a running loop preview without entering the
    // play call.
    c.m_bPlayLoop = 1;
    c.m_bPlaying = 1;
    EXPECT_FALSE(state(cmd::ID_PLAY_ONCE).enabled);
    EXPECT_FALSE(state(cmd::ID_SINGLE_STEP).enabled);
    EXPECT_TRUE(state(cmd::ID_PLAY_LOOP).checked);
    EXPECT_TRUE(state(cmd::ID_STOP_PLAY).enabled);
    EXPECT_TRUE(state(cmd::ID_ESC_STOP).enabled);
}

TEST(PreviewPlayback, PlayOnceLayoutAndPanesReopened) {
    FakeShell shell;
    shell.open = {{PaneWindow::ShapeList, true}, {PaneWindow::MovieOverview, true}, {PaneWindow::Score, false}};
    PreviewController c(shell);
    // The hook is called from within OnPlayOnce, so its checks see the state after the panes are
    // hidden and before they are restored.
    shell.play = [&] {
        // While the movie plays, the panes are closed and the flags are set.
        EXPECT_FALSE(shell.IsPaneOpen(PaneWindow::ShapeList));
        EXPECT_TRUE(c.m_bPlaying && c.m_bPlayOnce && !c.m_bPlayLoop);
        c.OnPlayOnce();  // pressing Play Once during a preview does nothing
        return 0;
    };
    c.OnPlayOnce();
    // A count is needed here because Logged would also accept two plays. The nested OnPlayOnce in
    // the hook must not reach the shell's play again.
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "play"), 1);
    EXPECT_TRUE(shell.Logged("center 1"));
    EXPECT_TRUE(shell.Logged("scheme 3"));
    EXPECT_TRUE(shell.Logged("playback bar 2896"));
    EXPECT_TRUE(shell.Logged("step bar on"));
    EXPECT_TRUE(shell.Logged("prepare 11"));
    // The frame comes from the value the play call returned, here 0. The loop test below returns 1
    // and expects "go 1".
    EXPECT_TRUE(shell.Logged("go 0"));
    EXPECT_TRUE(shell.Logged("scheme 0"));
    EXPECT_FALSE(c.m_bPlaying || c.m_bPlayOnce);
    // Open panes are open again, in the reopening order; closed ones stay closed.
    EXPECT_EQ(shell.commands, (std::vector<int>{cmd::ID_VIEW_SHAPE_LIST, cmd::ID_VIEW_MOVIE_OVERVIEW}));
    EXPECT_FALSE(shell.IsPaneOpen(PaneWindow::Score));
}

TEST(PreviewPlayback, LoopStopsOnSecondPressAndIgnoresSingleKeyFrame) {
    FakeShell shell;
    PreviewController c(shell);
    shell.play = [&] {
        c.OnPlayLoop();  // Ctrl+Enter again: a stop
        // The second press clears the flags at once, while the play call is still on the stack.
        EXPECT_FALSE(c.m_bPlaying || c.m_bPlayLoop);
        return 1;
    };
    c.OnPlayLoop();
    EXPECT_TRUE(shell.Logged("playback bar 2894"));
    EXPECT_TRUE(shell.Logged("go 1"));
    FakeShell single;
    single.keyFrames = 1;
    PreviewController s(single);
    s.OnPlayLoop();
    // The command stays enabled with one key frame, as CommandStates checks, so the handler itself
    // has to turn the request down before it touches the shell.
    EXPECT_TRUE(single.log.empty());
}

TEST(PreviewPlayback, SingleStepStopAndEsc) {
    FakeShell shell;
    shell.open = {{PaneWindow::KeyFrameList, true}};
    PreviewController c(shell);
    c.OnSingleStep();
    // Single step counts as playing too, although no timed play loop is running. That is why Stop
    // Play has to tell the two cases apart.
    EXPECT_TRUE(c.m_bSingleStep && c.m_bPlaying);
    EXPECT_TRUE(shell.Logged("step bar on buttons"));
    EXPECT_TRUE(shell.Logged("single step"));
    c.OnStopPlay();  // in single step: only ends single step
    EXPECT_FALSE(c.m_bSingleStep || c.m_bPlaying);
    // The log is never cleared in this test, so this check has to come before the timed stop at
    // the end, which does log "stop timer".
    EXPECT_FALSE(shell.Logged("stop timer"));
    // After single step the editor goes to the shell's current frame, 2 by default, and not to a
    // value returned by a play call.
    EXPECT_TRUE(shell.Logged("go 2"));
    EXPECT_EQ(shell.commands, std::vector<int>{cmd::ID_VIEW_KEYFRAME_LIST});
    // Esc Stop ends single step too.
    c.OnSingleStep();
    c.OnEscStop();
    EXPECT_FALSE(c.m_bSingleStep);
    // Single step needs a range of at least 2.
    FakeShell narrow;
    narrow.navMax = 1;
    PreviewController n(narrow);
    n.OnSingleStep();
    EXPECT_FALSE(n.m_bSingleStep);
    // Stop Play during a timed preview stops the timer and clears the flags.
    c.m_bPlaying = 1;
    c.m_bPlayOnce = 1;
    shell.timerRunning = true;
    c.OnStopPlay();
    EXPECT_TRUE(shell.Logged("stop timer"));
    EXPECT_FALSE(c.m_bPlaying || c.m_bPlayOnce);
}

TEST(PreviewPlayback, FastestSpeedTurnsAntialiasingOff) {
    FakeShell shell;
    PreviewController c(shell);
    c.OnFastestSpeed();
    EXPECT_TRUE(c.m_bFastestSpeed);
    EXPECT_FALSE(c.m_bAntialiased);
    c.OnFastestSpeed();
    EXPECT_FALSE(c.m_bFastestSpeed);
    EXPECT_FALSE(c.m_bAntialiased);  // stays off until switched on again
    c.OnAntialiased();
    EXPECT_TRUE(c.m_bAntialiased);
}

TEST(PreviewPlayback, ClosingDuringAPreviewClosesWithoutReopening) {
    FakeShell shell;
    shell.open = {{PaneWindow::ShapeList, true}};
    PreviewController c(shell);
    // The close request arrives while the movie is still playing, so OnPlayOnce has yet to unwind
    // when it is accepted.
    shell.play = [&] {
        EXPECT_TRUE(c.OnCloseRequested());
        return 0;
    };
    c.OnPlayOnce();
    // The shape list was open before the preview, so an ordinary end would have run its view
    // command. An empty list shows that closing skips the reopening.
    EXPECT_TRUE(shell.commands.empty());
    EXPECT_EQ(shell.log.back(), "close window");
}

TEST(PreviewPlayback, HideAndRestorePaneWindows) {
    FakeShell shell;
    shell.open = {{PaneWindow::SceneList, true}, {PaneWindow::PropertiesPanel, true}, {PaneWindow::ShapeList, true}};
    PreviewController c(shell);
    c.HidePaneWindows();
    EXPECT_FALSE(shell.IsPaneOpen(PaneWindow::SceneList));
    EXPECT_FALSE(shell.IsPaneOpen(PaneWindow::PropertiesPanel));
    EXPECT_TRUE(shell.IsPaneOpen(PaneWindow::ShapeList));  // emptied, not closed
    c.RestorePaneWindows();
    // The scene list reopens; the properties panel does not.
    EXPECT_EQ(shell.commands, std::vector<int>{cmd::ID_VIEW_SCENE_LIST});
    EXPECT_FALSE(shell.IsPaneOpen(PaneWindow::PropertiesPanel));
    // In symbol editing the key-frame list is not reopened even on request.
    shell.symbol = true;
    // The request is set by hand because HidePaneWindows found no open key-frame list here. It
    // isolates the symbol check in RestorePaneWindows.
    c.m_bReopenKeyFrameList = 1;
    c.RestorePaneWindows();
    EXPECT_FALSE(shell.IsPaneOpen(PaneWindow::KeyFrameList));
}

// The expected values are 840 divided by the rate, rounded down: 840 / 16 = 52.5 gives 52. Rates
// below 1 behave as 1, which avoids a division by zero, and the result never falls below 1 ms, as
// 840 / 100000 would.
TEST(PreviewPlayback, PeriodFromTheFrameRate) {
    EXPECT_EQ(PlaybackPeriodMs(12), 70u);
    EXPECT_EQ(PlaybackPeriodMs(16), 52u);
    EXPECT_EQ(PlaybackPeriodMs(25), 33u);
    EXPECT_EQ(PlaybackPeriodMs(1), 840u);
    EXPECT_EQ(PlaybackPeriodMs(0), 840u);
    EXPECT_EQ(PlaybackPeriodMs(-3), 840u);
    EXPECT_EQ(PlaybackPeriodMs(100000), 1u);
}

// ---- the play loop -------------------------------------------------------------

// Events fire when the source pumps messages.
class PumpDevice : public TimerDevice {
public:
    bool refuse = false;
    std::map<unsigned, Callback> events;
    unsigned nextId = 0;
    int starts = 0;
    unsigned GetDevCaps(Caps& c) override {
        c = Caps{};
        return 0;
    }
    unsigned BeginPeriod(unsigned) override { return 0; }
    void EndPeriod(unsigned) override {}
    unsigned SetEvent(unsigned, unsigned, Callback cb) override {
        // Counts refused attempts as well, so starts is the number of times the timer asked for an
        // event.
        ++starts;
        if (refuse) return 0;
        // The id is incremented before use, so the first is 1 and no live event gets 0, which
        // reports a refusal.
        events[++nextId] = std::move(cb);
        return nextId;
    }
    void KillEvent(unsigned id) override { events.erase(id); }
    void Fire() {
        // A callback may stop its timer, which erases the event from the map. Walking a copy keeps
        // the iterator and the running callback alive; an event killed earlier in the same pass
        // still fires once.
        auto copy = events;
        for (auto& [id, cb] : copy) cb();
    }
};

// Plays the part of the document and the message queue. It records each picture as a (key frame,
// tween index) pair, and its idle pumps are what move the fake timer forward, so the tests need no
// second thread and no real time.
class FakeSource : public PlaybackSource {
public:
    std::vector<int> tweens{2, 0, 5};
    std::vector<std::pair<int, int>> pictures;
    PumpDevice* device = nullptr;
    std::function<void()> onPump;
    int pumps = 0;
    int KeyFrameCount() override { return static_cast<int>(tweens.size()); }
    // Uses at(), so a loop that runs past the last key frame throws instead of reading outside the
    // vector.
    int TweenCount(int k) override { return tweens.at(k); }
    void DrawPicture(int k, int i) override { pictures.emplace_back(k, i); }
    void PumpMessages(bool idle) override {
        ++pumps;
        // Events fire before onPump runs, so a hook sees the state after the tick. Without a
        // device no event arrives, and a loop that waits for one would never end.
        if (idle && device) device->Fire();
        if (onPump) onPump();
    }
};

// Member order matters. The controller, client and timer hold on to members declared above them,
// and destruction runs in reverse, so a timer that is still running can stop while its client and
// device exist. The client and the loop share waiting: a tick clears it and lets the loop go on.
struct LoopFixture {
    FakeShell shell;
    PreviewController state{shell};
    PumpDevice device;
    std::atomic<int> waiting{0};
    DocumentTimerClient client{&waiting};
    DocumentPlaybackTimer timer{&client, &device};
    FakeSource source;
    LoopFixture() { source.device = &device; }
};

TEST(PlayLoop, PlayOnceShowsEveryPictureOnceAndEndsOnKeyFrameZero) {
    LoopFixture f;
    f.state.m_bPlaying = 1;
    f.state.m_bPlayOnce = 1;
    const int k = RunPlayLoop(f.source, f.state, f.waiting, f.timer, {});
    EXPECT_EQ(k, 0);
    // 2 tweens: 3 pictures; 0 tweens: 1; the last key frame shows itself only.
    EXPECT_EQ(f.source.pictures, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}));
    // The timer is started anew for each picture, five in all, rather than left running across the
    // movie.
    EXPECT_EQ(f.device.starts, 5);
    // The loop clears this flag itself when the last picture is done; nothing pressed Stop here.
    EXPECT_FALSE(f.state.m_bPlayOnce);
    EXPECT_FALSE(f.timer.IsRunning());
}

TEST(PlayLoop, StopLeavesTheEditorOnThePlayingKeyFrame) {
    LoopFixture f;
    f.state.m_bPlaying = 1;
    f.state.m_bPlayLoop = 1;
    f.source.onPump = [&] {
        // One round shows five pictures, so the sixth to eighth are (0, 0), (0, 1) and (0, 2). The
        // stop comes in a pump after the eighth is drawn, and no ninth may follow.
        if (f.source.pictures.size() == 8) f.state.OnStopPlay();  // on its way round again
    };
    f.shell.timerRunning = true;
    const int k = RunPlayLoop(f.source, f.state, f.waiting, f.timer, {});
    // Loop play wrapped to key frame 0 and went on until stopped at picture 8: (0, 2).
    EXPECT_EQ(f.source.pictures.size(), 8u);
    EXPECT_EQ(f.source.pictures[5], (std::pair<int, int>{0, 0}));
    // The result is the key frame being shown when the stop came; the eighth picture belongs to
    // key frame 0.
    EXPECT_EQ(k, 0);
    EXPECT_FALSE(f.timer.IsRunning());
}

TEST(PlayLoop, FastestSpeedAndFailedTimerDoNotWaitForEvents) {
    // Covers two ways of running without timer events. At fastest speed the device accepts the
    // timer but nothing fires it; otherwise the device refuses, and the loop must measure time
    // with opt.now.
    for (bool fastest : {true, false}) {
        LoopFixture f;
        f.device.refuse = !fastest;  // the timer cannot start: the loop times itself
        f.source.device = nullptr;   // no events ever fire
        f.state.m_bPlaying = 1;
        f.state.m_bPlayOnce = 1;
        f.state.m_bFastestSpeed = fastest ? 1 : 0;
        auto clock = std::chrono::steady_clock::time_point{};
        PlayLoopOptions opt;
        opt.periodMs = 50;
        // Each reading moves the clock on by 7 ms, so time passes only as fast as the loop asks
        // for it and the result does not depend on the machine.
        opt.now = [&] {
            clock += std::chrono::milliseconds(7);
            return clock;
        };
        RunPlayLoop(f.source, f.state, f.waiting, f.timer, opt);
        EXPECT_EQ(f.source.pictures.size(), 5u) << fastest;
        if (!fastest) {
            // Two periods are 100 ms. Integer division gives 100 / 7 = 14 and 14 / 2 = 7, so the
            // bound is 5 * 2 * 7 = 70 pumps, or 14 for each of the five pictures.
            EXPECT_GE(f.source.pumps, 5 * 2 * (100 / 7 / 2)) << "a picture left before two periods";
        }
    }
}

TEST(PlayLoop, CapturesEveryShownPicture) {
    LoopFixture f;
    f.state.m_bPlaying = 1;
    f.state.m_bPlayOnce = 1;
    // This source has no device set, so no timer event can fire. Fastest speed lets the loop
    // finish without one.
    f.state.m_bFastestSpeed = 1;
    class CanvasSource : public FakeSource {
    public:
        RasterCanvas canvas;
        const RasterCanvas* Canvas() override { return &canvas; }
    } source;
    // Asserted because the loop captures from this canvas; without its pixels the later checks
    // would mean nothing.
    ASSERT_EQ(source.canvas.Create(4, 4), 1);
    source.canvas.Fill(0x336699);
    FrameCaptureWriter writer(CaptureName{::testing::TempDir() + "glim_play", "bmp", 1},
                              DecimalDigits(CapturePictureCount(source.tweens)));
    PlayLoopOptions opt;
    opt.capture = &writer;
    RunPlayLoop(source, f.state, f.waiting, f.timer, opt);
    // The counter holds the next number to use: it starts at 1 and five pictures are captured,
    // which leaves 6. The tween counts are the defaults, so the pictures are those of the
    // play-once test.
    EXPECT_EQ(writer.Counter(), 6);
    EXPECT_EQ(writer.NextPath(), ::testing::TempDir() + "glim_play6.bmp");
}

}  // namespace
}  // namespace glim::editor
