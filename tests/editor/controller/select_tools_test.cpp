// The select, point, joint, zoom, pan, pick and stage tools driven through the controller's view
// dispatch, with the drag delay fired by the scripted host and the questions answered by it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/select/select_tools.h"
#include "kinds/bones/bones.h"
#include "kinds/bones/bones_skeleton.h"
#include "model/movie/movie_objects.h"
#include "model/shape/paint_ops.h"
#include "model/shape/shape_symbol.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "support/turning_symbol.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The tests share one coordinate habit: View turns stage units into view pixels, and Click and
// Drag send those pixels through the controller. A plain Drag lets the drag delay run out before
// the release; passing false as the fourth argument releases within the delay. MakeStage leaves
// its squares selected, so a test that needs a clean start calls SelectOnly with an empty list.
class SelectToolsTest : public ToolStageTest {
protected:
    // Goes through the command instead of writing currentTool, so the command's own set-up runs
    // too. A failed ASSERT returns from this helper and not from the test, so the first failure
    // reported is the one to read.
    void Arm(int tool) {
        ASSERT_TRUE(controller.ExecuteCommand(tool));
        ASSERT_EQ(controller.m_Tools.currentTool, tool);
        ASSERT_NE(controller.Input().FindTool(tool), nullptr);
    }
    // One flag per shape of key frame k in index order. A higher index lies further up, so for two
    // squares {false, true} means that the upper one is selected.
    std::vector<bool> Selected(int k) const {
        std::vector<bool> out;
        for (int i = 0; i < KeyFrame(k).GetShapeCount(); ++i) out.push_back(ShapeAt(k, i)->IsSelected());
        return out;
    }
};

// The squares cover 10 to 50 and 30 to 70 on both axes, so (45, 45) lies in both and the click has
// to choose between them.
TEST_F(SelectToolsTest, AClickTakesTheUpperShapeAndAShiftClickSwapsToTheOneBelow) {
    MakeStage(1, {{10, 10, 40}, {30, 30, 40}});
    SelectOnly(0, {});
    Arm(cmd::ID_SELECT_SHAPES);
    Click(View(45, 45));
    EXPECT_EQ(Selected(0), (std::vector<bool>{false, true}));
    EXPECT_TRUE(controller.Selection().m_bShapesSelected);

    // The same pixel is clicked again, so the result depends on what the first click left. Shift
    // does not add to the selection here: the upper square loses it and the lower one gains it.
    Click(View(45, 45), kMkShift);
    EXPECT_EQ(Selected(0), (std::vector<bool>{true, false}));
    EXPECT_TRUE(controller.Selection().m_bShapesSelected);

    // A click on the empty stage drops the selection.
    Click(View(200, 200));
    // The shape flags and the summary flag on the selection are separate state, so both are
    // checked after each click.
    EXPECT_EQ(Selected(0), (std::vector<bool>{false, false}));
    EXPECT_FALSE(controller.Selection().m_bShapesSelected);
}

// The bands are built from the measured bounds. One pixel beyond the right and bottom edges
// selects the square, while a band that ends exactly on those edges, or starts exactly on the left
// and top ones, does not. The square at 100 lies outside all three bands and must stay unselected.
TEST_F(SelectToolsTest, ABandSelectsOnlyTheShapesStrictlyInsideIt) {
    MakeStage(1, {{10, 10, 20}, {100, 100, 20}});
    SelectOnly(0, {});
    Arm(cmd::ID_SELECT_SHAPES);
    const RectI b = BoundsOf(0, 0);
    const struct {
        PointI from, to;
        bool selected;
    } cases[] = {
        {View(float(b.left) - 5, float(b.top) - 5), View(float(b.right) + 1, float(b.bottom) + 1), true},
        {View(float(b.left) - 5, float(b.top) - 5), View(float(b.right), float(b.bottom)), false},
        {View(float(b.left), float(b.top)), View(float(b.right) + 5, float(b.bottom) + 5), false},
    };
    for (const auto& c : cases) {
        // The first case leaves the square selected, so the selection is emptied each time and a
        // true can come only from that case's own band.
        SelectOnly(0, {});
        Drag(c.from, c.to);
        EXPECT_EQ(Selected(0), (std::vector<bool>{c.selected, false})) << c.to.x;
        EXPECT_TRUE(controller.Input().Overlays().Of(cmd::ID_SELECT_SHAPES).empty()) << "the band is gone";
    }
}

// Press, moves and release are sent one by one, because Drag would already have released the
// button by the time the overlay could be read.
TEST_F(SelectToolsTest, TheBandIsAnOverlayWhileTheButtonIsDown) {
    MakeStage(1, {{10, 10, 20}});
    Arm(cmd::ID_SELECT_SHAPES);
    const PointI from = View(200, 200), to = View(250, 240);
    controller.Input().ViewButtonDown(kMkLButton, from.x, from.y);
    controller.Input().ViewMouseMove(kMkLButton, to.x, to.y);
    EXPECT_TRUE(controller.Input().Overlays().Of(cmd::ID_SELECT_SHAPES).empty()) << "not before the drag delay";
    m_host.FireAllTimers();
    // The same move is sent twice, once on each side of the timer. The first leaves no overlay and
    // this one makes the band, so it is the delay that decides and not the distance moved.
    controller.Input().ViewMouseMove(kMkLButton, to.x, to.y);
    const std::vector<Overlay> band = controller.Input().Overlays().Of(cmd::ID_SELECT_SHAPES);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].kind, Overlay::Kind::Rect);
    EXPECT_TRUE(band[0].dotted);
    // The overlay holds view pixels, the press point first and the latest mouse point second.
    EXPECT_EQ(band[0].points, (std::vector<PointI>{from, to}));
    controller.Input().ViewButtonUp(0, to.x, to.y);
}

// Runs the same drag twice, first with the delay still pending and then with it expired, and
// compares both the position and the number of undo states.
TEST_F(SelectToolsTest, DraggingTheSelectionMovesItOnlyAfterTheDragDelay) {
    MakeStage(1, {{10, 10, 20}});
    Arm(cmd::ID_SELECT_SHAPES);
    // The square was selected directly and not by a click, so the selection's summary flag is set
    // by hand to match.
    controller.Selection().m_bShapesSelected = true;
    const int states = StateCount(0);
    Drag(View(20, 20), View(50, 35), 0, false);
    EXPECT_EQ(BoundsOf(0, 0).left, 10) << "a release within the delay never moves";
    EXPECT_EQ(StateCount(0), states);

    // Selection and flag are set afresh, so the second drag does not depend on what the short one
    // left behind.
    SelectOnly(0, {0});
    controller.Selection().m_bShapesSelected = true;
    Drag(View(20, 20), View(50, 35));
    // The drag covers 30 pixels right and 15 down at zoom 1, so the left edge goes from 10 to 40
    // and the top from 10 to 25.
    EXPECT_EQ(BoundsOf(0, 0).left, 40);
    EXPECT_EQ(BoundsOf(0, 0).top, 25);
    // The whole drag adds a single undo state, however many mouse moves it is made of. Both drag
    // flags must be down after the release, or the next gesture would start in the middle of a
    // move.
    EXPECT_EQ(StateCount(0), states + 1);
    EXPECT_EQ(TopState(0), "Move");
    EXPECT_FALSE(controller.m_bMouseDrag);
    EXPECT_FALSE(controller.m_bMoveStatePushed);
}

// Two drags of 10 units run with the all-frames tool over three key frames. The question belongs
// to the first drag, while each drag keeps an undo step of its own.
TEST_F(SelectToolsTest, AMoveInAllFramesAsksOnceAndOneUndoRestoresEveryFrame) {
    MakeStage(3, {{10, 10, 20}});
    Arm(cmd::ID_SELECT_SHAPES_ALL);
    SelectOnly(0, {});
    Click(View(20, 20));
    ASSERT_TRUE(ShapeAt(2, 0)->IsSelected()) << "selected in every frame";
    controller.m_bAskOtherFrames = true;
    // One answer is queued for two drags. The message list further down holds a single question,
    // which shows that the second drag went ahead on the first answer.
    m_host.QueueAnswer(platform::IDYES);
    Drag(View(20, 20), View(30, 20));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(BoundsOf(k, 0).left, 20) << k;
    controller.Selection().m_bShapesSelected = true;
    // The square now covers 20 to 40, so this press at 25 is inside it again and the drag takes
    // the left edge from 20 to 30.
    Drag(View(25, 20), View(35, 20));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(BoundsOf(k, 0).left, 30) << k;
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Are you sure you want to change other frames?"}));

    // One undo takes all three frames from 30 back to 20, and the next takes them from 20 to 10. A
    // separate state for each frame would leave some frames behind after a single undo.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(BoundsOf(k, 0).left, 20) << k;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(BoundsOf(k, 0).left, 10) << k;
}

// Answering No does not cancel the drag. It narrows the drag to the current key frame: frame 0
// moves from 10 to 20 and frame 1 stays at 10.
TEST_F(SelectToolsTest, AnsweringNoKeepsTheMoveInTheCurrentFrameOnly) {
    MakeStage(2, {{10, 10, 20}});
    Arm(cmd::ID_SELECT_SHAPES_ALL);
    controller.Selection().m_bShapesSelected = true;
    controller.m_bAskOtherFrames = true;
    m_host.QueueAnswer(platform::IDNO);
    Drag(View(20, 20), View(30, 20));
    EXPECT_EQ(BoundsOf(0, 0).left, 20);
    EXPECT_EQ(BoundsOf(1, 0).left, 10);
    // The scope itself falls back to 0, the current frame alone, so the answer outlasts the drag
    // that asked for it.
    EXPECT_EQ(controller.GetSelectionScope(), 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(BoundsOf(0, 0).left, 10);
}

// No shapes are made, so a press can meet nothing but the stage. Each drag starts at the middle of
// an edge, which keeps it clear of the corners and changes one dimension only.
TEST_F(SelectToolsTest, DraggingAStageEdgeResizesTheMovieWithinItsLimits) {
    MakeStage(1, {});
    Arm(cmd::ID_SELECT_SHAPES);
    const unsigned height = doc->m_Settings.m_nMovieHeight;
    const StagePlacement stage = controller.Stage().CurrentPlacement();
    const int midY = (stage.top + stage.bottom) / 2, midX = (stage.left + stage.right) / 2;
    Drag(PointI{stage.right, midY}, PointI{stage.right - 300, midY});
    // The width stops at 10. The document's settings and the application's own copy of the size
    // must agree after the drag, and the height must be as it was.
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 10u);
    EXPECT_EQ(app.m_nMovieWidth, 10);
    EXPECT_EQ(doc->m_Settings.m_nMovieHeight, height);

    // The first drag changed the stage's width, so the placement is read again before the bottom
    // edge is used.
    const StagePlacement now = controller.Stage().CurrentPlacement();
    Drag(PointI{midX, now.bottom}, PointI{midX, now.bottom + 3000});
    // The pull of 3000 pixels asks for more than the movie may have, and the height stops at 2000.
    EXPECT_EQ(doc->m_Settings.m_nMovieHeight, 2000u);
    EXPECT_EQ(app.m_nMovieHeight, 2000);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(controller.Input().FindTool(cmd::ID_SELECT_SHAPES) != nullptr, true);
    // 0 stands for no edge; this point lies up and to the left of the view's own corner.
    EXPECT_EQ(static_cast<CSelectShapesTool*>(controller.Input().FindTool(cmd::ID_SELECT_SHAPES))
                  ->StageEdgeAt(PointI{-50, -50}),
              0);
}

// Hovering a stage edge offers the resize cursor of that edge, but not over a selected shape that
// overlaps the edge, and not while bones mode is on.
TEST_F(SelectToolsTest, TheStageEdgeCursorGivesWayToTheSelectedShapes) {
    MakeStage(1, {{0, 100, 40}});
    Arm(cmd::ID_SELECT_SHAPES);
    const StagePlacement stage = controller.Stage().CurrentPlacement();
    // The square straddles the stage's left edge.
    const float edgeX = static_cast<float>(stage.left - View(0, 0).x) / controller.Stage().Zoom();
    // The square starts at x 0 to 40. Moving it by edgeX - 20 puts it from edgeX - 20 to edgeX +
    // 20, with the stage's edge through its middle. edgeX is in stage units, which is why the
    // pixel distance was divided by the zoom.
    ShapeAt(0, 0)->MoveBy(edgeX - 20.0f, 0.0f);
    // The square covers y 100 to 140, so a point on the edge at y 120 is over it and one at y 200
    // is below it. Both lie on the same stage edge, and only the shape makes them differ.
    const PointI onShape{stage.left, View(0, 120).y};
    const PointI belowShape{stage.left, View(0, 200).y};
    const PointI onTop{(stage.left + stage.right) / 2, stage.top};
    // The move is sent with no button down, which makes it a hover. The cursor is then read from
    // the gesture state, where 0 means that no edge cursor is offered.
    auto cursorAt = [&](PointI p) {
        controller.Input().ViewMouseMove(0, p.x, p.y);
        return controller.Input().Gesture().frameCursor;
    };
    EXPECT_EQ(cursorAt(onShape), 0) << "the selected shape wins";
    EXPECT_EQ(cursorAt(belowShape), kCursorSizeWE);
    EXPECT_EQ(cursorAt(onTop), kCursorSizeNS);
    // The shape stays where it is and only loses its selection, and the edge cursor comes back at
    // the same pixel. So it is the selection that holds the cursor off, not the shape.
    SelectOnly(0, {});
    EXPECT_EQ(cursorAt(onShape), kCursorSizeWE);
    // Bones mode is switched on by its flag alone, and switched off again below so that the
    // fixture is not torn down inside it.
    controller.Commands().Bones().bones.active = true;
    EXPECT_EQ(cursorAt(onTop), 0);
    controller.Commands().Bones().bones.active = false;
}

// The command is expected in the host's list of posted commands, exactly once. No click comes
// first, because MakeStage has left the square selected.
TEST_F(SelectToolsTest, ADoubleClickOnASelectedShapeAsksForItsProperties) {
    MakeStage(1, {{10, 10, 20}});
    Arm(cmd::ID_SELECT_SHAPES);
    const PointI at = View(20, 20);
    controller.Input().ViewDoubleClick(kMkLButton, at.x, at.y);
    EXPECT_EQ(m_host.PostedCommands(), (std::vector<int>{cmd::ID_VIEW_PROPERTIES}));
}

// The square's corners are vertex 0 at (10, 10), vertex 1 at (30, 10) and so on round. Vertex 0 is
// selected and moved, and vertex 1 serves as the control that must stay put.
TEST_F(SelectToolsTest, ClickingAPointSelectsItAndADragMovesTheSelectedPoints) {
    MakeStage(1, {{10, 10, 20}});
    Arm(cmd::ID_SELECT_POINTS);
    const VertexOutline* outline = ShapeAt(0, 0)->Outline();
    ASSERT_NE(outline, nullptr);
    Click(View(10, 10));
    EXPECT_TRUE(controller.Selection().m_bPointsSelected);
    int selected = 0;
    for (int v = 0; v < outline->GetVertexCount(); ++v) selected += outline->GetVertex(v)->IsSelected() ? 1 : 0;
    // Counting over the whole outline also catches neighbours taken along with the clicked point,
    // since MakeStage selects the shape and not one given point.
    EXPECT_EQ(selected, 1);

    const int states = StateCount(0);
    // The drag starts at (60, 60), well away from the square, and is released within the delay.
    // The selected point still moves by (5, 8), from (10, 10) to (15, 18): moving points needs
    // neither a press on them nor the delay.
    Drag(View(60, 60), View(65, 68), 0, false);
    outline = ShapeAt(0, 0)->Outline();  // the drag's undo state holds the shape as it was
    EXPECT_FLOAT_EQ(outline->GetVertex(0)->m_x, 15.0f);
    EXPECT_FLOAT_EQ(outline->GetVertex(0)->m_y, 18.0f);
    EXPECT_FLOAT_EQ(outline->GetVertex(1)->m_x, 30.0f) << "only the selected point moved";
    EXPECT_FLOAT_EQ(outline->GetVertex(1)->m_y, 10.0f);
    EXPECT_EQ(StateCount(0), states + 1);

    // The arrows move the selected points even while the button is held.
    controller.m_bMouseButtonDown = true;
    controller.Input().ViewKeyDown(kVkRight, 1, 0);
    controller.Input().ViewKeyDown(kVkRight, 1, 0);
    controller.m_bMouseButtonDown = false;
    outline = ShapeAt(0, 0)->Outline();
    // Each key press moves the point by one unit, so two take x from 15 to 17.
    EXPECT_FLOAT_EQ(outline->GetVertex(0)->m_x, 17.0f);
    EXPECT_FLOAT_EQ(outline->GetVertex(1)->m_x, 30.0f);
}

// Points/Selection Area sets the hit square of the point tools: half its side is 2, 3 or 4
// pixels, so a click that many pixels left of and above a point reaches it only with a larger area.
TEST_F(SelectToolsTest, TheSelectionAreaSetsHowFarAClickMayMissAPoint) {
    const struct {
        int area;
        int offset;  // pixels left of and above the point
        bool selected;
    } cases[] = {
        {cmd::ID_SELECTION_AREA_SMALL, 2, true},  {cmd::ID_SELECTION_AREA_SMALL, 3, false},
        {cmd::ID_SELECTION_AREA_MEDIUM, 3, true}, {cmd::ID_SELECTION_AREA_MEDIUM, 4, false},
        {cmd::ID_SELECTION_AREA_BIG, 4, true},    {cmd::ID_SELECTION_AREA_BIG, 5, false},
    };
    // Each area is tried at its half side and at one pixel more: medium takes a miss of 3 and
    // refuses 4. The limit itself therefore still counts as a hit.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "area " << c.area << ", " << c.offset << " pixels off");
        // The controller lets go of the previous pass's document before MakeStage replaces it, so
        // that it never points at a document already destroyed. On the first pass there is none.
        if (doc) controller.SetDocument(nullptr);
        MakeStage(1, {{10, 10, 20}});
        SelectOnly(0, {});
        ASSERT_TRUE(controller.ExecuteCommand(c.area));
        Arm(cmd::ID_SELECT_POINTS);
        const PointI p = View(10, 10);
        // The offset is taken off after View has converted the point, so it is in screen pixels
        // and does not scale with the zoom.
        Click({p.x - c.offset, p.y - c.offset});
        EXPECT_EQ(ShapeAt(0, 0)->Outline()->GetVertex(0)->IsSelected(), c.selected);
    }
}

// One square in three key frames whose states share its points, the middle frame current: a click
// on a point selects it through the key frames of the tool's scope, and a later click on another
// point leaves the first selected nowhere.
TEST_F(SelectToolsTest, AClickOnAPointSelectsItThroughTheKeyFramesOfTheScope) {
    const struct {
        int tool;
        std::vector<int> frames;
    } cases[] = {
        {cmd::ID_SELECT_POINTS, {1}},
        {cmd::ID_SELECT_POINTS_ALL, {0, 1, 2}},
        {cmd::ID_SELECT_POINTS_TO_FIRST, {0, 1}},
        {cmd::ID_SELECT_POINTS_TO_LAST, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        if (doc) controller.SetDocument(nullptr);
        // The key frames start empty, so the square built below is shape 0 in each of them.
        MakeStage(3, {});
        CFunMovie& movie = *doc->GetCurrentMovie();
        auto owned = std::make_unique<NSidedShape>("shared", 1);
        owned->AssignNextLevel(movie);
        NSidedShape* parent = owned.get();
        movie.AddShapeParent(std::move(owned));
        const NSidedByFrame* first = AddSelectedSquare(*doc, 0, parent, 10, 10, 20);
        // The first state is copied into the other two frames, and the copies keep the same parent
        // points. That link is what lets the tool find one point in several frames, so it is
        // asserted below before anything is clicked.
        for (int k = 1; k < 3; ++k) {
            auto copy = std::make_unique<NSidedByFrame>(parent, 0, 1, 0, 1);
            first->CopyTo(copy.get());
            // AddShapeNoUndo is handed a named pointer of the base type, so the copy is moved into
            // one first.
            std::unique_ptr<ShapeByFrame> state = std::move(copy);
            KeyFrame(k).AddShapeNoUndo(state, doc.get());
        }
        ASSERT_EQ(ShapeAt(2, 0)->Outline()->GetVertex(0)->GetParent(), first->GetVertex(0)->GetParent());
        // With frame 1 current, the four scopes give four different lists: {1}, {0, 1, 2}, {0, 1}
        // and {1, 2}. From frame 0 or 2 some of them would be the same.
        controller.GoToKeyFrame(1);
        Arm(c.tool);
        // The key frames that hold vertex v of the square selected.
        const auto selectedIn = [this](int v) {
            std::vector<int> frames;
            for (int k = 0; k < 3; ++k)
                if (ShapeAt(k, 0)->Outline()->GetVertex(v)->IsSelected()) frames.push_back(k);
            return frames;
        };
        // (30, 30) is the corner with index 2 and (10, 10) the one with index 0, which is why the
        // two clicks are checked with selectedIn(2) and selectedIn(0).
        Click(View(30, 30));
        EXPECT_EQ(selectedIn(2), c.frames);
        EXPECT_TRUE(selectedIn(0).empty());
        EXPECT_TRUE(controller.Selection().m_bPointsSelected);

        Click(View(10, 10));
        EXPECT_EQ(selectedIn(0), c.frames);
        EXPECT_TRUE(selectedIn(2).empty()) << "the point the second click left is selected in no frame";
    }
}

// The squares stand at x 10 to 30 and 30 to 50 with the same top, so a corner of each lies at (30,
// 10). They are added to the bones frame by hand and the document is given to the controller
// afterwards.
TEST_F(SelectToolsTest, ShareJointsJoinsOneJointOfEachOfTwoBones) {
    doc = NewDoc();
    CFunMovie& movie = *doc->GetCurrentMovie();
    CKeyFrame* bones = movie.AppendNewBonesFrame();
    ASSERT_NE(bones, nullptr);
    // The bones frame's index is looked up, so the test does not assume where the movie puts it
    // among the key frames.
    const int index = movie.FindKeyFrameIndex(bones);
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<NSidedShape>("bone" + std::to_string(i), 1);
        p->AssignNextLevel(movie);
        parents.push_back(p.get());
        movie.AddShapeParent(std::move(p));
        AddSelectedSquare(*doc, index, parents.back(), 10.0f + 20 * i, 10, 20);
    }
    controller.SetDocument(doc.get());
    controller.Stage().SetViewSize(800, 600);
    controller.GoToKeyFrame(index);
    ASSERT_EQ(controller.CurrentKeyFrame(), bones);
    // The tool is set directly here; the next test reaches it through its command.
    controller.m_Tools.currentTool = cmd::ID_SHARE_JOINTS;
    ASSERT_NE(controller.Input().FindTool(cmd::ID_SHARE_JOINTS), nullptr);

    // Around (30, 10): the top-right corner of the first and the top-left of the second.
    Drag(View(27, 7), View(33, 13), 0, false);
    ASSERT_EQ(bones->GetSharedJointCount(), 1);
    EXPECT_EQ(bones->GetSharedJoint(0)->GetPointCount(), 2);
    // Around both top corners of the first only, and a box too narrow: nothing more.
    Drag(View(7, 7), View(31, 13), 0, false);
    Drag(View(28, 7), View(30, 13), 0, false);
    EXPECT_EQ(bones->GetSharedJointCount(), 1);
}

// The bones palette's Share Joints on two bones of a square's skeleton, their ends a little apart:
// the box brings the two points together at once, the document is changed, and the joint is the
// skeleton's once the bones are left, through a save and an open.
TEST_F(SelectToolsTest, SharedJointsComeTogetherAndAreSavedWithTheSkeleton) {
    MakeStage(1, {{20, 20, 40}});
    SelectOnly(0, {0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    CKeyFrame* bonesFrame = controller.CurrentKeyFrame();
    ASSERT_NE(bonesFrame, nullptr);
    CFunMovie& movie = *doc->GetCurrentMovie();
    std::vector<ShapeByFrame*> bones;
    // The facing ends are (40, 40) and (43, 42), 3 units apart across and 2 down. The far ends at
    // x 25 and 55 lie outside the box dragged below.
    for (const auto& [from, to] :
         {std::pair{PointF{25, 40}, PointF{40, 40}}, std::pair{PointF{43, 42}, PointF{55, 42}}}) {
        auto parent = std::make_unique<CBonesShape>("B" + std::to_string(bones.size() + 1));
        // The bone takes the parent's address before the parent is moved into the movie. Moving
        // the owning pointer does not move the object, so the address stays good.
        auto bone = std::make_unique<CBonesByFrame>(parent.get());
        movie.AddBonesParent(std::move(parent));
        bone->AddLineVertexAt(from.x, from.y, 0);
        bone->AddLineVertexAt(to.x, to.y, 0);
        // The plain pointer is kept before ownership passes to the frame, so that the bone's
        // points can still be read after the drag.
        bones.push_back(bone.get());
        std::unique_ptr<ShapeByFrame> state = std::move(bone);
        ASSERT_TRUE(bonesFrame->AddShapeNoUndo(state, doc.get()));
    }
    // A vertex is stored relative to its shape's position. The position is added so that points of
    // two different bones can be compared.
    const auto stageOf = [](const ShapeByFrame& s, int v) {
        const CVertexByFrame* p = s.Outline()->GetVertex(v);
        return PointF{s.Position().x + p->GetX(), s.Position().y + p->GetY()};
    };
    // Building the bones may have marked the document, so the mark is cleared here and the later
    // check speaks for the joint alone.
    doc->SetModifiedFlag(false);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SHARE_JOINTS));
    ASSERT_EQ(controller.Input().CurrentTool(), cmd::ID_SHARE_JOINTS);
    // The box covers x 37 to 46 and y 37 to 45, which takes in one end of each bone and leaves
    // both far ends out.
    Drag(View(37, 37), View(46, 45), 0, false);
    ASSERT_EQ(bonesFrame->GetSharedJointCount(), 1);
    EXPECT_EQ(stageOf(*bones[0], 1), stageOf(*bones[1], 0)) << "the two joints are one point";
    EXPECT_TRUE(doc->IsModified());

    // The bones are left before saving, since the joint is looked for in the skeleton of the
    // body's shape and no longer in the bones frame.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BACK_TO_BODY));
    ASSERT_TRUE(doc->OnSave(Path("joined.fun")));
    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(Path("joined.fun"))) << (MessageTexts().empty() ? "" : MessageTexts().back());
    const CBonesSkeleton* skeleton = BonesSkeletonOf(*read->GetKeyFrame(0)->GetShape(0));
    ASSERT_NE(skeleton, nullptr);
    ASSERT_EQ(skeleton->GetBoneCount(), 2);
    ASSERT_EQ(skeleton->GetJointCount(), 1);
    CSharedJoint* joint = skeleton->GetJoint(0);
    ASSERT_EQ(joint->GetPointCount(), 2);
    const CSharedJoint::Point &a = joint->GetPoint(0), &b = joint->GetPoint(1);
    // A joint's point names its shape and its vertex by pointer, so the index that stageOf wants
    // is found first. The two places are compared with each other, which holds whichever bone the
    // file lists first.
    EXPECT_EQ(stageOf(*a.shape, a.shape->Outline()->IndexOfVertex(a.vertex)),
              stageOf(*b.shape, b.shape->Outline()->IndexOfVertex(b.vertex)));
}

// The box and click tools have different ceilings: a small box stops at 10, while clicking can
// reach 32.
TEST_F(SelectToolsTest, TheZoomToolsStayWithinTheControllersLimits) {
    MakeStage(1, {});
    controller.Stage().SetViewSize(600, 400);
    // The tool is set without its command, so the tool to go back to is filled in by hand as well.
    controller.Input().m_nReturnTool = cmd::ID_SELECT_SHAPES;
    controller.m_Tools.currentTool = cmd::ID_ZOOM_DRAGGED_RECT;
    // A box of 10 by 10 in a view of 600 by 400 would fit at 60 across and 40 down; both are over
    // the limit and the zoom stops at 10.
    Drag(PointI{300, 200}, PointI{310, 210}, 0, false);
    EXPECT_FLOAT_EQ(controller.Stage().Zoom(), 10.0f);
    EXPECT_EQ(controller.m_Tools.currentTool, cmd::ID_SELECT_SHAPES) << "the temporary tool gives way";

    controller.Stage().SetZoom(1.0f);
    // The zoom tool gives way after each use, so it is put back before each drag. The zoom is
    // reset as well, because the last box left it at 10.
    controller.m_Tools.currentTool = cmd::ID_ZOOM_DRAGGED_RECT;
    Drag(PointI{0, 0}, PointI{599, 399}, 0, false);
    // 600 / 599 is about 1.0017, which this comparison would reject, so the result has to be a
    // whole 1.
    EXPECT_FLOAT_EQ(controller.Stage().Zoom(), 6.0f / 6.0f) << "600 / 599 and 400 / 399 are 1";
    controller.m_Tools.currentTool = cmd::ID_ZOOM_DRAGGED_RECT;
    Drag(PointI{-100, -100}, PointI{700, 500}, 0, false);
    EXPECT_FLOAT_EQ(controller.Stage().Zoom(), 0.5f) << "a box larger than the view";

    const struct {
        int tool;
        float from, to;
        bool placedAsAtStart;
    } steps[] = {
        {cmd::ID_ZOOM_IN_ON_CLICK, 0.5f, 1.0f, true},    {cmd::ID_ZOOM_IN_ON_CLICK, 1.0f, 2.0f, false},
        {cmd::ID_ZOOM_IN_ON_CLICK, 32.0f, 32.0f, false}, {cmd::ID_ZOOM_OUT_ON_CLICK, 2.0f, 1.0f, true},
        {cmd::ID_ZOOM_OUT_ON_CLICK, 1.0f, 0.5f, false},
    };
    // A click doubles or halves the zoom, and at 32 a further click in changes nothing. The two
    // steps that arrive at exactly 1, from 0.5 and from 2, must also leave the scroll at (0, 0).
    for (const auto& s : steps) {
        controller.Stage().SetZoom(s.from);
        controller.Stage().SetScroll(0, 0);
        controller.m_Tools.currentTool = s.tool;
        Click(PointI{100, 100});
        EXPECT_FLOAT_EQ(controller.Stage().Zoom(), s.to) << s.tool << " from " << s.from;
        if (s.placedAsAtStart) {
            EXPECT_EQ(PointI(controller.Stage().ScrollX(), controller.Stage().ScrollY()), (PointI{0, 0})) << s.from;
        }
    }
}

// View depends on zoom and scroll, so the pixel to click is worked out beforehand. Afterwards the
// same stage point is converted again and must fall on (300, 200), the middle of a 600 by 400
// view.
TEST_F(SelectToolsTest, ZoomingInPutsTheClickedPointAtTheCentre) {
    MakeStage(1, {});
    controller.Stage().SetViewSize(600, 400);
    controller.m_Tools.currentTool = cmd::ID_ZOOM_IN_ON_CLICK;
    const PointI at = View(100, 50);
    Click(at);
    EXPECT_FLOAT_EQ(controller.Stage().Zoom(), 2.0f);
    EXPECT_EQ(View(100, 50), (PointI{300, 200}));
}

TEST_F(SelectToolsTest, PanningMovesTheViewNotTheZoomAndGivesTheToolBack) {
    MakeStage(1, {});
    // A tool is in place before the pan command runs, so there is one to give back at the release.
    controller.m_Tools.currentTool = cmd::ID_SELECT_SHAPES_ALL;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PAN));
    ASSERT_EQ(controller.m_Tools.currentTool, cmd::ID_PAN);
    Drag(PointI{100, 100}, PointI{130, 80}, 0, false);
    // The scroll follows the mouse with the same sign: 30 right and 20 up give (30, -20). The drag
    // delay plays no part, as the release comes within it.
    EXPECT_EQ(PointI(controller.Stage().ScrollX(), controller.Stage().ScrollY()), (PointI{30, -20}));
    EXPECT_FLOAT_EQ(controller.Stage().Zoom(), 1.0f);
    EXPECT_EQ(controller.m_Tools.currentTool, cmd::ID_SELECT_SHAPES_ALL);
}

// The eyedropper takes the topmost editable shape under the click: its body colour unless it has
// an image fill (a gradient fill gives the body colour too), and a locked shape lets the one below
// answer. The gradient pick hands over the gradient of the shape clicked (none for a plain one),
// of a group's member under the click and of the drawing a symbol instance shows.
TEST_F(SelectToolsTest, ThePickToolsHandOverWhatTheTopmostEditableShapeUnderTheClickHolds) {
    // The first two squares overlap from 30 to 50, so (45, 45) tests which is on top and (15, 15)
    // reaches the lower one alone. The third stands apart and carries the gradient.
    MakeStage(1, {{10, 10, 40}, {30, 30, 40}, {200, 10, 40}});
    ShapeAt(0, 0)->SetBodyColor(0x112233);
    ShapeAt(0, 1)->SetBodyColor(0x445566);
    ShapeAt(0, 2)->SetBodyColor(0x778899);
    paint::GradientValues sunset;
    sunset.linear = false;
    sunset.bands = {{MakeRgb(250, 120, 0), 0.0f, 0}, {MakeRgb(90, 0, 160), 1.0f, 64}};
    ShapeAt(0, 2)->SetGradient(paint::MakeGradient(sunset));
    std::vector<PickResult> picked;
    std::vector<PointI> read;
    controller.Input().Gesture().readPixel = [&](PointI p) -> std::optional<ColorRef> {
        read.push_back(p);
        return ColorRef{0xABCDEF};
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PICK_COLOUR));
    EXPECT_EQ(controller.m_Tools.cursor, 174);
    Click(View(45, 45));
    EXPECT_TRUE(picked.empty()) << "no pick asked for";
    controller.Input().Gesture().pickActive = true;
    controller.Input().Gesture().pick = [&](const PickResult& r) { picked.push_back(r); };
    // Returns the colours picked so far and empties the list, so each check sees just the clicks
    // made since the one before.
    const auto colours = [&] {
        std::vector<ColorRef> out;
        for (const PickResult& r : picked) out.push_back(r.colour);
        picked.clear();
        return out;
    };
    Click(View(45, 45));
    Click(View(15, 15));
    // This click hits the empty stage and hands over nothing, which is why the four clicks give
    // three colours.
    Click(View(300, 300));
    Click(View(220, 30));
    EXPECT_EQ(colours(), (std::vector<ColorRef>{0x445566, 0x112233, 0x778899}));
    EXPECT_TRUE(read.empty()) << "no pixel is read for a solid or a gradient fill";
    ShapeAt(0, 1)->SetLock(1);
    Click(View(45, 45));
    EXPECT_EQ(colours(), std::vector<ColorRef>{0x112233}) << "the locked shape is passed over";
    // The lock is taken off again, because this square is grouped further down.
    ShapeAt(0, 1)->SetLock(0);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PICK_GRADIENT));
    controller.Input().Gesture().pickActive = true;
    Click(View(220, 30));
    Click(View(15, 15));
    ASSERT_EQ(picked.size(), 2u);
    ASSERT_TRUE(picked[0].gradient);
    // The kind and the bands are checked as well as the presence of a gradient, so a default one
    // handed over in its place would fail.
    EXPECT_FALSE(picked[0].gradient->linear);
    ASSERT_EQ(picked[0].gradient->bands.size(), 2u);
    EXPECT_EQ(picked[0].gradient->bands[1].colour, MakeRgb(90, 0, 160));
    EXPECT_FALSE(picked[1].gradient) << "a plain shape hands over no gradient";
    picked.clear();

    // Grouped, the member under the click hands over its gradient.
    SelectOnly(0, {1, 2});
    // SelectOnly works on the shapes themselves, so the selection's flags are brought up to date
    // before the group command relies on them.
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GROUP));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PICK_GRADIENT));
    controller.Input().Gesture().pickActive = true;
    controller.Input().Gesture().pick = [&](const PickResult& r) { picked.push_back(r); };
    Click(View(220, 30));
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_TRUE(picked[0].gradient) << "the group's member";
    EXPECT_EQ(picked[0].gradient->bands[0].colour, MakeRgb(250, 120, 0));
    picked.clear();

    // A symbol instance hands over the gradient of the drawing it shows.
    CShapeNonText* wheel = AddTurningSymbol(*doc, *doc->GetCurrentMovie(), {400, 300}, 1);
    ASSERT_NE(wheel, nullptr);
    // Grouping has changed how many shapes the frame holds, so the new instance is found as the
    // last one and not by a fixed index.
    ShapeByFrame* instance = ShapeAt(0, KeyFrame(0).GetShapeCount() - 1);
    ASSERT_NE(instance->Symbol(), nullptr);
    ASSERT_NE(instance->Symbol()->InnerShape(), nullptr);
    // The gradient goes on the inner drawing and not on the instance, so a pick that looked no
    // further than the instance would find none.
    instance->Symbol()->InnerShape()->SetGradient(paint::MakeGradient(sunset));
    Click(View(400, 300));
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_TRUE(picked[0].gradient) << "the symbol's drawing";
    EXPECT_EQ(picked[0].gradient->bands.size(), 2u);
    picked.clear();

    // The eyedropper over the instance: its own body colour while its drawing has a gradient, the
    // view's pixel once the drawing has an image fill.
    instance->SetBodyColor(0x224466);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PICK_COLOUR));
    controller.Input().Gesture().pickActive = true;
    controller.Input().Gesture().pick = [&](const PickResult& r) { picked.push_back(r); };
    Click(View(400, 300));
    // The drawing is given a plain pointer to this local image, which is destroyed before the
    // fixture's document. It must therefore be taken off again after the click.
    CShapeBitmap photo{"photo.png"};
    instance->Symbol()->InnerShape()->GetShapeParent()->SetShapeBitmap(&photo);
    read.clear();
    Click(View(400, 300));
    instance->Symbol()->InnerShape()->GetShapeParent()->SetShapeBitmap(nullptr);
    // The same spot is clicked twice. With a gradient inside, the instance's own body colour comes
    // back; with an image inside, the pixel does.
    EXPECT_EQ(colours(), (std::vector<ColorRef>{0x224466, 0xABCDEF}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], (PointI{View(400, 300).x, View(400, 300).y})) << "the pixel under the mouse";
}

TEST_F(SelectToolsTest, TheStageIsRepositionedByDraggingItThenTheSelectToolComesBack) {
    MakeStage(1, {});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_REPOSITION_STAGE));
    controller.Stage().SetZoom(2.0f);
    // Measured after the zoom is set, since the origin depends on the zoom and the drag is to be
    // judged at zoom 2.
    const PointI homeAtZoom2 = controller.Stage().ViewOrigin();
    controller.Input().ViewButtonDown(kMkLButton, 100, 100);
    controller.Input().ViewMouseMove(kMkLButton, 109, 100);
    // 9 px at zoom 2: the offset moves 4 stage units, the stage follows the mouse by 9 px.
    EXPECT_EQ(controller.Stage().stageOffset, (PointI{4, 0}));
    // The offset of 4 units accounts for just 8 pixels at zoom 2, so the ninth has to be made up
    // outside the offset for the stage to keep up with the mouse.
    EXPECT_EQ(controller.Stage().ViewOrigin(), (PointI{homeAtZoom2.x + 9, homeAtZoom2.y}));
    controller.Input().ViewButtonUp(0, 109, 100);
    EXPECT_EQ(controller.m_Tools.currentTool, cmd::ID_SELECT_SHAPES);

    // Back at zoom 1 without a pan the stage stands where the offset puts it.
    controller.Stage().SetZoom(1.0f);
    controller.Stage().SetScroll(0, 0);
    // The offset is cleared to measure the home position and then set to 4, so the drag below
    // starts from a known offset that is not zero.
    controller.Stage().stageOffset = {};
    const PointI home = controller.Stage().ViewOrigin();
    controller.Stage().stageOffset = {4, 0};
    EXPECT_EQ(controller.Stage().ViewOrigin(), (PointI{home.x + 4, home.y}));
    controller.m_Tools.currentTool = cmd::ID_REPOSITION_STAGE;
    // A scroll of 7 is set so that the drag has something to remove. The offset goes from (4, 0)
    // by (9, -5) to (13, -5), and the origin stands at home + 13, with none of the 7 left in it.
    controller.Stage().SetScroll(7, 0);
    controller.Input().ViewButtonDown(kMkLButton, 100, 100);
    controller.Input().ViewMouseMove(kMkLButton, 109, 95);
    EXPECT_EQ(controller.Stage().ScrollX(), 0) << "at zoom 1 the stage is placed from the workspace";
    EXPECT_EQ(controller.Stage().stageOffset, (PointI{13, -5}));
    EXPECT_EQ(controller.Stage().ViewOrigin(), (PointI{home.x + 13, home.y - 5}));
    controller.Input().ViewButtonUp(0, 109, 95);
}

TEST_F(SelectToolsTest, SelectSameColorMatchesTheFirstNinetyColoursOfTheSelection) {
    std::vector<SquareAt> squares;
    // The grid is 19 across and 10 down, with squares of 20 every 25 units, so none of them
    // overlap.
    for (int i = 0; i < 190; ++i) squares.push_back({float(i % 19) * 25, float(i / 19) * 25, 20});
    MakeStage(1, squares);
    // Shapes 0..94 selected with 95 colours; 95..189 unselected with the same colours.
    for (int i = 0; i < 190; ++i) {
        ShapeAt(0, i)->SetBodyColor(static_cast<ColorRef>(i % 95));
        if (i >= 95) ShapeAt(0, i)->Deselect();
    }
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_SELECT_SAME_COLOR));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SAME_COLOR));
    // Colours 0 to 89 are matched, so squares 95 to 184 become selected. Squares 185 to 189 carry
    // colours 90 to 94, which are in the selection too but beyond the first ninety.
    for (int i = 95; i < 190; ++i) EXPECT_EQ(ShapeAt(0, i)->IsSelected(), i < 95 + 90) << i;
    SelectOnly(0, {});
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_SELECT_SAME_COLOR)) << "nothing selected";
}

TEST_F(SelectToolsTest, SelectSameColorSelectsOverTheFrameScope) {
    // Two key frames of three shapes; the first and the third share a colour.
    MakeStage(2, {{10, 10, 20}, {40, 10, 20}, {70, 10, 20}});
    // The middle square is recoloured in both frames. The other two keep the colour they were made
    // with and so match each other.
    for (int k = 0; k < 2; ++k) ShapeAt(k, 1)->SetBodyColor(0x00FF00);
    for (int k = 0; k < 2; ++k) SelectOnly(k, {});
    ShapeAt(0, 0)->Select();
    controller.SetSelectionScope(1);
    // Any tracker other than 0 serves here; the command has to end it, because the selection it
    // stood round has changed.
    controller.m_Tools.currentTracker = 5;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SAME_COLOR));
    EXPECT_EQ(Selected(0), (std::vector<bool>{true, false, true}));
    // The first square of frame 1 has the matching colour as well but stays unselected: it is the
    // same shape as the one the search started from.
    EXPECT_EQ(Selected(1), (std::vector<bool>{false, false, true})) << "the matching shape in every key frame";
    EXPECT_EQ(controller.m_Tools.currentTracker, 0);
}

// At scope 0 the joints tool has colours of its own. At any of the wider scopes in the table,
// joints and points share one family, as the rows for scopes 1, 2 and 3 show.
TEST(PointMarkColourTable, TheScopeTheJointsToolAndTheShadeChooseTheColour) {
    const struct {
        int scope, tool, shade;
        ColorRef colour;
    } cases[] = {
        {0, cmd::ID_SELECT_POINTS, cmd::ID_SEL_POINTS_DEFAULT, 0xCC33CC},
        {0, cmd::ID_SELECT_POINTS, cmd::ID_SEL_POINTS_LIGHT, 0xFF66FF},
        {0, cmd::ID_SELECT_POINTS, cmd::ID_SEL_POINTS_DARK, 0x663366},
        {0, cmd::ID_SELECT_JOINTS, cmd::ID_SEL_POINTS_DEFAULT, 0x647800},
        {0, cmd::ID_SELECT_JOINTS, cmd::ID_SEL_POINTS_LIGHT, 0x788C00},
        {0, cmd::ID_SELECT_JOINTS, cmd::ID_SEL_POINTS_DARK, 0x506400},
        {1, cmd::ID_SELECT_JOINTS_ALL, cmd::ID_SEL_POINTS_DEFAULT, 0x3333FF},
        {3, cmd::ID_SELECT_POINTS_TO_LAST, cmd::ID_SEL_POINTS_LIGHT, 0x6666FF},
        {2, cmd::ID_SELECT_POINTS_TO_FIRST, cmd::ID_SEL_POINTS_DARK, 0x000066},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectedPointColour(c.scope, c.tool, c.shade), c.colour) << c.scope << " " << c.tool;
    // The second argument is the custom colour. It is ignored for the default shade and handed
    // back unchanged for the custom one.
    EXPECT_EQ(UnselectedPointColour(cmd::ID_UNSEL_POINTS_DEFAULT, 0x123456), 0x333333u);
    EXPECT_EQ(UnselectedPointColour(cmd::ID_UNSEL_POINTS_CUSTOM, 0x123456), 0x123456u);
}

}  // namespace
}  // namespace glim::test
