// The select-joints tool on a shape's skeleton, and Shapes/Last Selection.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/move_gesture.h"
#include "editor/tools/select/select_tools.h"
#include "kinds/bones/bones_skeleton.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::test {
namespace {

using editor::kMkLButton;
namespace cmd = editor::cmd;

class JointToolTest : public ToolStageTest {
protected:
    // A square at (100, 100), side 100, whose skeleton has one bone across its middle with
    // joints at (120, 150), (150, 150) and (180, 150).
    void MakeRig() {
        MakeStage(1, {{100, 100, 100}});
        SelectOnly(0, {});
        CFunMovie& movie = *doc->GetCurrentMovie();
        auto* boneShape =
            static_cast<CBonesShape*>(movie.GetBonesParent(movie.AddBonesParent(std::make_unique<CBonesShape>("B1"))));
        auto bone = std::make_unique<CBonesByFrame>(boneShape);
        for (PointF p : {PointF{120, 150}, PointF{150, 150}, PointF{180, 150}}) bone->AddLineVertexAt(p.x, p.y, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        skeleton->AddBone(std::move(bone));
        static_cast<NSidedByFrame*>(ShapeAt(0, 0))->SetSkeleton(std::move(skeleton));
        controller.Selection().UpdateSelectionFlags();
    }
    CBonesByFrame* Bone() const { return BonesSkeletonOf(*ShapeAt(0, 0))->GetBone(0); }
    std::vector<int> SelectedJoints() const {
        std::vector<int> out;
        for (int j = 0; j < Bone()->GetVertexCount(); ++j) out.push_back(Bone()->GetVertex(j)->IsSelected() ? 1 : 0);
        return out;
    }
    PointF Joint(int j) const { return {Bone()->GetVertex(j)->GetX(), Bone()->GetVertex(j)->GetY()}; }
};

TEST_F(JointToolTest, ClicksAndBandsSelectJointsAndADragFromOneMovesThem) {
    MakeRig();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_JOINTS));
    ASSERT_EQ(controller.m_Tools.currentTool, unsigned(cmd::ID_SELECT_JOINTS));
    Click(View(150, 150));
    EXPECT_EQ(SelectedJoints(), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(controller.Input().Gesture().jointsSelected);
    EXPECT_FALSE(controller.Selection().m_bPointsSelected) << "the square's own points stay unselected";
    Click(View(180, 150), editor::kMkShift);
    EXPECT_EQ(SelectedJoints(), (std::vector<int>{0, 1, 1}));
    Click(View(400, 400));
    EXPECT_EQ(SelectedJoints(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(controller.Input().Gesture().jointsSelected);
    // A band around the first two joints.
    Drag(View(110, 140), View(160, 160), 0, false);
    EXPECT_EQ(SelectedJoints(), (std::vector<int>{1, 1, 0}));

    // A click on the last joint, then a drag from it turns it about the one before.
    Click(View(180, 150));
    const int states = StateCount(0);
    Drag(View(180, 150), View(180, 180), 0, false);
    EXPECT_EQ(StateCount(0), states + 1);
    EXPECT_EQ(TopState(0), editor::kMoveBonesUndoName);
    const PointF moved = Joint(2);
    EXPECT_GT(moved.y, 150.0f);
    EXPECT_NEAR(std::hypot(moved.x - 150.0f, moved.y - 150.0f), 30.0f, 0.01f) << "the bone keeps its length";
    KeyFrame(0).Undo(1, *doc);
    EXPECT_FLOAT_EQ(Joint(2).x, 180.0f);
    EXPECT_FLOAT_EQ(Joint(2).y, 150.0f);
}

TEST_F(JointToolTest, ABoneDrawnAsAShapeHasItsPointsForJoints) {
    // As in the bones editing frame: the bone is a shape of the key frame, placed at (10, 0).
    MakeStage(1, {});
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto* boneShape =
        static_cast<CBonesShape*>(movie.GetBonesParent(movie.AddBonesParent(std::make_unique<CBonesShape>("B1"))));
    auto bone = std::make_unique<CBonesByFrame>(boneShape);
    for (PointF p : {PointF{100, 100}, PointF{150, 100}}) bone->AddLineVertexAt(p.x, p.y, 0);
    bone->SetPosition({10, 0});
    CBonesByFrame* raw = bone.get();
    std::unique_ptr<ShapeByFrame> state = std::move(bone);
    KeyFrame(0).AddShapeNoUndo(state, doc.get());
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_JOINTS));
    Click(View(160, 100));
    EXPECT_FALSE(raw->GetVertex(0)->IsSelected());
    ASSERT_TRUE(raw->GetVertex(1)->IsSelected());
    Drag(View(160, 100), View(160, 120), 0, false);
    auto* moved = static_cast<CBonesByFrame*>(ShapeAt(0, 0));
    EXPECT_FLOAT_EQ(moved->GetVertex(1)->GetY(), 120.0f);
    EXPECT_FLOAT_EQ(moved->GetVertex(0)->GetY(), 100.0f);
    KeyFrame(0).Undo(1, *doc);
    EXPECT_FLOAT_EQ(static_cast<CBonesByFrame*>(ShapeAt(0, 0))->GetVertex(1)->GetY(), 100.0f);
}

TEST_F(JointToolTest, LastSelectionBringsBackTheSelectionBeforeTheLastClick) {
    MakeStage(2, {{20, 20, 40}, {120, 20, 40}});
    SelectOnly(0, {0});
    SelectOnly(1, {});
    controller.Selection().UpdateSelectionFlags();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_LAST_SELECTION)) << "nothing saved yet";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES));
    Click(View(140, 40));
    ASSERT_FALSE(ShapeAt(0, 0)->IsSelected());
    ASSERT_TRUE(ShapeAt(0, 1)->IsSelected());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_LAST_SELECTION));
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected());
    EXPECT_FALSE(ShapeAt(0, 1)->IsSelected()) << "the selection there is dropped first";
    EXPECT_TRUE(controller.Selection().m_bShapesSelected);
    // In another key frame the same shapes are selected.
    controller.GoToKeyFrame(1);
    editor::RestoreLastSelection(controller, true);
    EXPECT_TRUE(ShapeAt(1, 0)->IsSelected());
    EXPECT_FALSE(ShapeAt(1, 1)->IsSelected());
    // The scope all frames restores nothing.
    SelectOnly(1, {});
    controller.SetSelectionScope(1);
    editor::RestoreLastSelection(controller, true);
    EXPECT_FALSE(ShapeAt(1, 0)->IsSelected());
    EXPECT_FALSE(editor::PrepareShapesForFrameEdit(controller)) << "only in the scope this frame";
}

// Stepping between key frames carries the selection: with "retain selections" on and the scope
// this frame it moves to the new frame; otherwise it is only saved for Shapes/Last Selection.
class CarrySelectionTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        MakeStage(3, {{20, 20, 40}, {120, 20, 40}});
        Reset();
    }
    // Key frame 0 current, nothing selected, the setting on and the scope this frame.
    void Reset() {
        app.m_bRetainSelection = 1;
        controller.SetSelectionScope(0);
        controller.GoToKeyFrame(0);
        for (int k = 0; k < 3; ++k) SelectOnly(k, {});
        controller.Selection().UpdateSelectionFlags();
    }
    std::vector<int> ShapesSelectedIn(int k) const {
        std::vector<int> out;
        for (int i = 0; i < KeyFrame(k).GetShapeCount(); ++i) out.push_back(ShapeAt(k, i)->IsSelected() ? 1 : 0);
        return out;
    }
    CVertexByFrame* Point(int k, int shape, int v) const { return ShapeAt(k, shape)->Outline()->GetVertex(v); }
};

TEST_F(CarrySelectionTest, ShapesMoveWithNextAndPreviousFrameWhenRetained) {
    struct Case {
        const char* name;
        int retain, scope;
        std::vector<int> frame0After, frame1After;
        bool lastSelectionSaved;
    };
    const Case cases[] = {
        {"retained", 1, 0, {0, 0}, {0, 1}, true},
        {"setting off: saved only", 0, 0, {0, 1}, {0, 0}, true},
        {"scope to the last frame: saved nothing", 1, 3, {0, 1}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        app.m_bRetainSelection = c.retain;
        controller.SetSelectionScope(c.scope);
        SelectOnly(0, {1});
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NEXT_KEY_FRAME));
        EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
        EXPECT_EQ(ShapesSelectedIn(0), c.frame0After);
        EXPECT_EQ(ShapesSelectedIn(1), c.frame1After);
        EXPECT_EQ(controller.Selection().m_bShapesSelected, c.frame1After[1] == 1);
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_LAST_SELECTION), c.lastSelectionSaved);
    }
    // And back again, to a frame whose shapes were all unselected.
    Reset();
    SelectOnly(1, {0});
    controller.GoToKeyFrame(1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PREVIOUS_KEY_FRAME));
    EXPECT_EQ(ShapesSelectedIn(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(ShapesSelectedIn(1), (std::vector<int>{0, 0}));
    // A frame change that does not carry the selection forgets the saved one.
    controller.GoToKeyFrame(2);
    EXPECT_EQ(ShapesSelectedIn(2), (std::vector<int>{0, 0}));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_LAST_SELECTION));
}

TEST_F(CarrySelectionTest, SelectedPointsMoveToTheSamePointsOfTheNextFrame) {
    // The next key frame a copy of this one: its squares have the same points.
    doc->GetCurrentMovie()->InsertKeyFrame(KeyFrame(0).CreateCopyWithCurrentState(*doc), 1);
    if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(4);
    Point(0, 0, 2)->Select();
    Point(3, 1, 0)->Select();  // a stale point selection elsewhere goes too
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.Selection().m_bPointsSelected);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NEXT_KEY_FRAME));
    EXPECT_FALSE(Point(0, 0, 2)->IsSelected());
    EXPECT_FALSE(Point(3, 1, 0)->IsSelected());
    EXPECT_TRUE(Point(1, 0, 2)->IsSelected());
    for (int v = 0; v < ShapeAt(1, 0)->Outline()->GetVertexCount(); ++v)
        if (v != 2) {
            EXPECT_FALSE(Point(1, 0, v)->IsSelected()) << v;
        }
    EXPECT_TRUE(controller.Selection().m_bPointsSelected);
    EXPECT_FALSE(controller.Selection().m_bShapesSelected);
}

}  // namespace
}  // namespace glim::test
