// The mouse-tool framework: grid snapping, the arrow-key nudge as one "Move" gesture, the
// registry and the view's dispatch, the drag delay through the host's timers, the overlays, and
// the placement of a new shape with the Add Clip Art question.

#include <optional>
#include <vector>

#include "editor/commands/movie_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/add_clip_art.h"
#include "editor/tools/overlays.h"
#include "editor/tools/tool_set.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// A tool that records what reaches it and otherwise keeps the defaults.
class ProbeTool : public CMouseTool {
public:
    using CMouseTool::CMouseTool;
    // The base handler is not called, so a press leaves nothing but its x in the record.
    void OnButtonDown(unsigned, int x, int) override { calls.push_back("down " + std::to_string(x)); }
    void OnButtonUp(unsigned flags, int x, int y) override {
        // The flag is read before the base handler runs. The registry test relies on this: it
        // expects the flag set at the first release after a double click and clear at the next
        // one.
        const bool swallowed = m_bDoubleClick;
        CMouseTool::OnButtonUp(flags, x, y);
        calls.push_back(swallowed ? "up swallowed" : "up");
    }
    std::vector<std::string> calls;
};

// Records the bare kind of each input, so its list can be set beside a tool's list to see which of
// the two the dispatch reached.
class ProbeTracker : public ViewInputTarget {
public:
    void OnButtonDown(unsigned, int, int) override { calls.push_back("down"); }
    void OnDoubleClick(unsigned, int, int) override { calls.push_back("double"); }
    void OnKeyDown(unsigned, unsigned, unsigned) override { calls.push_back("key"); }
    std::vector<std::string> calls;
};

class MouseToolTest : public ToolStageTest {
protected:
    // A tool with the default key handler, current in the given scope.
    void UseProbe(int scope) {
        // The registry takes ownership of the tool; from here on the controller refers to it by
        // its id alone.
        controller.Input().Tools().Add(std::make_unique<ProbeTool>(kProbeId, controller));
        controller.m_Tools.currentTool = kProbeId;
        // With scope 0 the nudge moves the current key frame's square alone; with scope 1 it
        // reaches the other key frames too, after the question if that is switched on.
        controller.SetSelectionScope(scope);
        // Arrow keys move nothing while this flag is off, so without it the tests below would see
        // no nudge at all.
        controller.Selection().m_bShapesSelected = true;
    }
    static constexpr int kProbeId = 4999;
};

TEST(SnapCoordinateTable, HalfWayRoundsAwayFromTheOrigin) {
    // Grid 10 at zoom 2: a 20-pixel step laid from x 100.
    const struct {
        int in, out;
    } cases[] = {{109, 100}, {111, 120}, {90, 80}, {91, 100}, {100, 100}, {110, 120}, {130, 140}, {129, 120}};
    // The grid lines lie at 80, 100, 120 and 140. 109 is less than half a step past 100 and goes
    // back, 111 goes on to 120. The ties 110 and 90 go to 120 and 80, each away from 100, and 130
    // goes to 140 in the same way.
    for (const auto& c : cases) EXPECT_EQ(SnapCoordinate(c.in, 100, 20), c.out) << c.in;
    EXPECT_EQ(SnapCoordinate(57, 100, 0), 57) << "no step, no snap";
}

TEST_F(MouseToolTest, SnapToGridFollowsTheSettingTheZoomAndTheStageCorner) {
    MakeStage(1, {{10, 10, 20}});
    ProbeTool tool(4999, controller);
    controller.Stage().SetZoom(2.0f);
    // Expected points are given relative to this corner, so the test does not depend on where the
    // stage lies in the view.
    const PointI corner = controller.Stage().ReadoutOrigin();
    PointI p{corner.x + 9, corner.y + 11};
    tool.SnapToGrid(p);
    EXPECT_EQ(p, (PointI{corner.x + 9, corner.y + 11})) << "snapping is off";

    app.m_FrameSettings.m_bSnapToGrid = 1;
    app.m_FrameSettings.m_nGridSize = 10;
    tool.SnapToGrid(p);
    // Grid 10 at zoom 2 gives a step of 20 pixels from the corner: 9 across falls back to 0, 11
    // down goes on to 20. The point is still the one that the first call left alone.
    EXPECT_EQ(p, (PointI{corner.x, corner.y + 20}));
    app.m_FrameSettings.m_nGridSize = 0;
    // The point is set afresh because the last call moved it. Snapping is still on here, so the
    // zero grid size alone must leave the point as it is.
    p = PointI{corner.x + 9, corner.y + 9};
    tool.SnapToGrid(p);
    EXPECT_EQ(p, (PointI{corner.x + 9, corner.y + 9})) << "no grid";
}

TEST_F(MouseToolTest, ThreeArrowPressesMoveThreePixelsAsOneMoveState) {
    MakeStage(1, {{10, 10, 20}});
    UseProbe(0);
    // Gives the frame an earlier state, so that the nudge adds a single state. A frame without one
    // gets two, as the next test shows.
    KeyFrame(0).PushState(0, "Earlier", 0, *doc);
    const int states = StateCount(0);
    for (int i = 0; i < 3; ++i) controller.Input().ViewKeyDown(kVkRight, 1, 0);
    EXPECT_EQ(BoundsOf(0, 0).left, 13);
    EXPECT_EQ(BoundsOf(0, 0).top, 10);
    // The first press adds the "Move" state and the other two move the square within it: left goes
    // from 10 to 13 with one state more.
    EXPECT_EQ(StateCount(0), states + 1);
    EXPECT_EQ(TopState(0), "Move");

    // A button down starts a new gesture; keys other than arrows and a held button do nothing.
    controller.PrepareForCommand(0, 0);
    controller.Input().ViewKeyDown(kVkUp, 1, 0);
    EXPECT_EQ(BoundsOf(0, 0).top, 9);
    // One state for each gesture: the three presses to the right share the first, the press up has
    // the second.
    EXPECT_EQ(StateCount(0), states + 2);
    controller.Input().ViewKeyDown('A', 1, 0);
    controller.m_bMouseButtonDown = true;
    controller.Input().ViewKeyDown(kVkLeft, 1, 0);
    // The button is released again before the selection flag is cleared, so that the last press is
    // refused for the missing selection and not for a held button.
    controller.m_bMouseButtonDown = false;
    controller.Selection().m_bShapesSelected = false;
    controller.Input().ViewKeyDown(kVkLeft, 1, 0);
    EXPECT_EQ(BoundsOf(0, 0).left, 13);
    EXPECT_EQ(StateCount(0), states + 2);
}

TEST_F(MouseToolTest, AFrameAtItsFirstStateGetsAStateToMoveFromAsWell) {
    MakeStage(1, {{10, 10, 20}});
    UseProbe(0);
    ASSERT_FALSE(KeyFrame(0).HasPreviousState());
    const int states = StateCount(0);
    controller.Input().ViewKeyDown(kVkDown, 1, 0);
    // One state to go back to and one for the move itself, against a single new state when the
    // frame already has a previous one.
    EXPECT_EQ(StateCount(0), states + 2);
    EXPECT_EQ(BoundsOf(0, 0).top, 11);
}

TEST_F(MouseToolTest, ArrowsInAllFramesAskOnceAndOneUndoTakesEveryFrameBack) {
    MakeStage(2, {{10, 10, 20}});
    UseProbe(1);
    controller.m_bAskOtherFrames = true;
    // One answer is queued for two presses: the second press belongs to the same gesture and must
    // not ask again.
    m_host.QueueAnswer(platform::IDYES);
    controller.Input().ViewKeyDown(kVkRight, 1, 0);
    controller.Input().ViewKeyDown(kVkRight, 1, 0);
    EXPECT_EQ(BoundsOf(0, 0).left, 12);
    EXPECT_EQ(BoundsOf(1, 0).left, 12);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Are you sure you want to change other frames?"}));

    // A single undo covers both presses in both key frames, taking each square from 12 back to 10.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(BoundsOf(0, 0).left, 10);
    EXPECT_EQ(BoundsOf(1, 0).left, 10);
}

TEST_F(MouseToolTest, AnsweringNoKeepsTheMoveInThisFrameAndPutsTheScopeBack) {
    MakeStage(2, {{10, 10, 20}});
    UseProbe(1);
    controller.m_bAskOtherFrames = true;
    m_host.QueueAnswer(platform::IDNO);
    controller.Input().ViewKeyDown(kVkRight, 1, 0);
    controller.Input().ViewKeyDown(kVkRight, 1, 0);
    // Both presses count in this frame, 10 to 12. The first goes ahead here in spite of the No,
    // and the second finds the scope already back at 0, so it neither asks nor touches the other
    // frame.
    EXPECT_EQ(BoundsOf(0, 0).left, 12);
    EXPECT_EQ(BoundsOf(1, 0).left, 10);
    EXPECT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(controller.GetSelectionScope(), 0);
}

TEST_F(MouseToolTest, TheRegistryFindsObjectsByIdAndTheDispatchPrefersTheTracker) {
    MakeStage(1, {{10, 10, 20}});
    ToolSet& set = controller.Input().Tools();
    EXPECT_EQ(controller.Input().FindTool(0), nullptr);
    EXPECT_EQ(controller.Input().FindTool(4999), nullptr);
    EXPECT_EQ(controller.Input().FindTracker(0), nullptr);
    auto owned = std::make_unique<ProbeTool>(4999, controller);
    // The plain pointer is taken before the registry becomes the owner, since the unique pointer
    // is empty after the move.
    ProbeTool* tool = owned.get();
    set.Add(std::move(owned));
    auto ownedTracker = std::make_unique<ProbeTracker>();
    ProbeTracker* tracker = ownedTracker.get();
    set.AddTracker(4998, std::move(ownedTracker));
    EXPECT_EQ(controller.Input().FindTool(4999), tool);
    EXPECT_EQ(controller.Input().FindTracker(4998), tracker);

    controller.m_Tools.currentTool = 4999;
    controller.Input().ViewButtonDown(kMkLButton, 5, 5);
    controller.Input().ViewDoubleClick(kMkLButton, 5, 5);
    controller.Input().ViewButtonUp(0, 5, 5);
    controller.Input().ViewButtonUp(0, 5, 5);
    // The double click leaves no entry of its own but marks the release that follows it. The
    // second release finds the mark gone and counts as an ordinary one.
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"down 5", "up swallowed", "up"}));

    controller.m_Tools.currentTracker = 4998;
    // The tool chosen above is still current, yet the tracker comes first.
    EXPECT_EQ(controller.Input().InputTargetFor(false), tracker);
    // The zoom-rectangle tool keeps the buttons while a tracker is active, not the double click.
    auto zoomRect = std::make_unique<ProbeTool>(cmd::ID_ZOOM_DRAGGED_RECT, controller);
    ProbeTool* zoom = zoomRect.get();
    set.Add(std::move(zoomRect));
    controller.m_Tools.currentTool = cmd::ID_ZOOM_DRAGGED_RECT;
    controller.Input().ViewButtonDown(kMkLButton, 7, 7);
    controller.Input().ViewDoubleClick(kMkLButton, 7, 7);
    controller.Input().ViewKeyDown(kVkLeft, 1, 0);
    EXPECT_EQ(zoom->calls, (std::vector<std::string>{"down 7"}));
    // The tracker records presses too, so the missing "down" shows that the press went to the zoom
    // tool alone and not to both.
    EXPECT_EQ(tracker->calls, (std::vector<std::string>{"double", "key"}));
}

TEST_F(MouseToolTest, TheDragDelayRunsOnTheHostsTimer) {
    MakeStage(1, {{10, 10, 20}});
    DragTimer& timer = controller.Input().DragDelay();
    // Set beforehand so that the next check proves that starting the timer clears it.
    controller.Input().Gesture().dragReady = true;
    timer.Start();
    EXPECT_FALSE(controller.Input().Gesture().dragReady);
    ASSERT_TRUE(timer.Running());
    EXPECT_EQ(m_host.TimerInterval(timer.HostTimerId()), std::optional<unsigned>(50u));
    // The id is kept in a local because the host is asked about it again after the timer has fired
    // and stopped.
    const int id = timer.HostTimerId();
    EXPECT_TRUE(m_host.FireTimer(id));
    EXPECT_TRUE(controller.Input().Gesture().dragReady);
    EXPECT_FALSE(timer.Running()) << "one shot";
    EXPECT_FALSE(m_host.IsTimerRunning(id));
}

TEST(OverlayListTable, EachOwnerReplacesAndClearsItsOwnOverlays) {
    OverlayList list;
    struct CountingView final : OverlayView {
        int changes = 0;
        void OverlaysChanged() override { ++changes; }
    } view;
    // Attached before the first change, so that every change below is counted.
    list.view = &view;
    int& changes = view.changes;
    list.Set(1, {OverlayList::Band({0, 0}, {10, 10})});
    list.Set(2, {OverlayList::HandleAt({5, 5}, 4), OverlayList::MarkerAt({6, 6}, 8)});
    list.Set(1, {OverlayList::LineOf({0, 0}, {3, 3})});
    // The line took the place of owner 1's band instead of joining it, and owner 2's two overlays
    // were left alone.
    ASSERT_EQ(list.Of(1).size(), 1u);
    EXPECT_EQ(list.Of(1)[0].kind, Overlay::Kind::Line);
    EXPECT_EQ(list.Of(2).size(), 2u);
    list.Clear(2);
    list.Clear(2);
    EXPECT_TRUE(list.Of(2).empty());
    // Three calls of Set and the first Clear make four; the second Clear finds nothing to remove.
    EXPECT_EQ(changes, 4) << "clearing what is not there repaints nothing";
    // Owner 1's line is still in the list, so there is something left for this call to clear.
    list.ClearAll();
    EXPECT_TRUE(list.Empty());
}

// The placement of new shapes: a tool hands a complete state to PlaceNewShape.
class PlaceNewShapeTest : public ToolStageTest {
protected:
    // A new square shape made the way the drawing tools make one: a parent in the movie and a
    // state still to place.
    std::unique_ptr<ShapeByFrame> NewSquare(NSidedShape*& parentOut) {
        CFunMovie& movie = *doc->GetCurrentMovie();
        auto p = std::make_unique<NSidedShape>("new", 1);
        p->AssignNextLevel(movie);
        // The movie owns the parent from the next line on. The state and the caller keep only this
        // plain pointer, which is good for as long as the movie keeps the parent.
        parentOut = p.get();
        movie.AddShapeParent(std::move(p));
        auto s = std::make_unique<NSidedByFrame>(parentOut, 0, 1, 0, 1);
        for (PointF q : {PointF{50, 50}, PointF{60, 50}, PointF{60, 60}, PointF{50, 60}})
            s->AddLineVertexAt(q.x, q.y, 0);
        return s;
    }
    int FramesShowing(CShapeParent* parent) const {
        int n = 0;
        for (int k = 0; k < doc->GetCurrentMovie()->GetKeyFrameCount(); ++k) {
            // Starts from zero in each key frame, so that a frame using the parent twice still
            // counts once.
            int uses = 0;
            KeyFrame(k).CountParentUses(parent, uses);
            n += uses > 0 ? 1 : 0;
        }
        return n;
    }
    std::vector<int> asked;
};

TEST_F(PlaceNewShapeTest, OneKeyFrameTakesTheShapeWithoutAQuestion) {
    MakeStage(1, {});
    ProbeTool tool(4999, controller);
    FakeDrawingChoosers choosers(controller);
    choosers.addClipArt = [&](AddClipArtModel& m) {
        asked.push_back(m.TemplateId());
        // Answers as OK would, so the shape would be placed even if the question came up; only the
        // empty list of asked templates proves that it did not.
        return true;
    };
    NSidedShape* parent = nullptr;
    auto state = NewSquare(parent);
    const int states = StateCount(0);
    ASSERT_TRUE(tool.PlaceNewShape(KeyFrame(0), std::move(state)));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(FramesShowing(parent), 1);
    EXPECT_EQ(StateCount(0), states + 1);
    EXPECT_EQ(TopState(0), "Add to Movie");
    EXPECT_TRUE(controller.Score().stale.shapeRows);
}

TEST_F(PlaceNewShapeTest, ContinueUntouchedPlacesToTheLastFrameAndOneUndoTakesItBack) {
    MakeStage(3, {});
    controller.GoToKeyFrame(1);
    ProbeTool tool(4999, controller);
    // Empty until the question is asked, so that a question left out cannot pass for a choice.
    std::optional<int> choice;
    FakeDrawingChoosers choosers(controller);
    choosers.addClipArt = [&](AddClipArtModel& m) {
        asked.push_back(m.TemplateId());
        EXPECT_EQ(m.Caption(), "Add to Movie");
        // Read without choosing anything first, so this is the choice the model starts with.
        choice = m.Choice();
        return true;
    };
    NSidedShape* parent = nullptr;
    auto state = NewSquare(parent);
    ASSERT_TRUE(tool.PlaceNewShape(KeyFrame(1), std::move(state)));
    EXPECT_EQ(asked, (std::vector<int>{kAddClipArtTemplate}));
    EXPECT_EQ(choice, std::optional<int>(AddClipArtModel::CurrentToLast));
    // The shape goes from the current key frame, 1, to the last, 2; the frame before the current
    // one stays empty.
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), 0);
    EXPECT_EQ(KeyFrame(1).GetShapeCount(), 1);
    EXPECT_EQ(KeyFrame(2).GetShapeCount(), 1);
    EXPECT_FALSE(KeyFrame(2).GetShape(0)->IsSelected()) << "the clones come deselected";

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(KeyFrame(1).GetShapeCount(), 0);
    EXPECT_EQ(KeyFrame(2).GetShapeCount(), 0);
}

TEST_F(PlaceNewShapeTest, ACancelledQuestionLeavesNothingBehind) {
    MakeStage(2, {});
    ProbeTool tool(4999, controller);
    FakeDrawingChoosers choosers(controller);
    choosers.addClipArt = [](AddClipArtModel&) { return false; };
    NSidedShape* parent = nullptr;
    auto state = NewSquare(parent);
    // Counted after the new parent joined the movie, so a cancelled placement must leave one
    // fewer.
    const int parentsBefore = doc->GetCurrentMovie()->GetShapeParentCount();
    const int states0 = StateCount(0), states1 = StateCount(1);
    EXPECT_FALSE(tool.PlaceNewShape(KeyFrame(0), std::move(state)));
    EXPECT_EQ(doc->GetCurrentMovie()->GetShapeParentCount(), parentsBefore - 1);
    // The pointer serves only as a value to search for; the movie has let go of the parent, so
    // nothing may be read through it.
    EXPECT_EQ(doc->GetCurrentMovie()->FindShapeParentIndex(parent), -1);
    EXPECT_EQ(KeyFrame(0).GetShapeCount() + KeyFrame(1).GetShapeCount(), 0);
    // Neither frame gains a state, so a cancelled placement leaves no step to undo.
    EXPECT_EQ(StateCount(0), states0);
    EXPECT_EQ(StateCount(1), states1);
}

TEST(AddClipArtModelTable, TheChoiceStaysWithinTheTemplatesDestinations) {
    AddClipArtModel plain(kAddClipArtTemplate);
    EXPECT_EQ(plain.Choice(), AddClipArtModel::CurrentToLast);
    EXPECT_FALSE(plain.Choose(AddClipArtModel::ToSceneEnd));
    // A refused choice returns false and leaves the earlier one standing.
    EXPECT_EQ(plain.Choice(), AddClipArtModel::CurrentToLast);
    EXPECT_TRUE(plain.Choose(AddClipArtModel::ToNextLabel));
    EXPECT_EQ(plain.ChoiceCount(), 4);
    AddClipArtModel scenes(kAddClipArtScenesTemplate);
    // The same destination that the plain template refused is accepted under this one.
    EXPECT_TRUE(scenes.Choose(AddClipArtModel::ToSceneEnd));
    EXPECT_EQ(scenes.Caption(), plain.Caption());
}

}  // namespace
}  // namespace glim::test
