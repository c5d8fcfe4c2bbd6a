// A group's members as the editor reaches them: points selected inside a member, the Movie
// Overview's member rows, the select tool's frame scopes, the drop shadow removal and the score's
// effects on a group and its members, and the List of Shapes when a member gives its place to
// another state.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/structure_panes.h"
#include "editor/structure/tree_ctrl.h"
#include "editor/table/command_ids.h"
#include "kinds/group/group.h"
#include "kinds/group/grouping.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

namespace cmd = editor::cmd;
namespace es = editor::structure;

// Squares "s0" (20, 20) and "s1" (120, 20), 40 wide, grouped in every key frame; nothing selected.
class GroupMembersEditingTest : public ToolStageTest {
protected:
    void Build(int frames) {
        // A stage made again for the next case: the controller lets the last document go first.
        if (doc) controller.SetDocument(nullptr);
        MakeStage(frames, {{20, 20, 40}, {120, 20, 40}});
        group = GroupSelectedShapes(*doc->GetCurrentMovie(), KeyFrame(0), *doc);
        ASSERT_NE(group, nullptr);
        for (int k = 0; k < frames; ++k) {
            ASSERT_EQ(KeyFrame(k).GetShapeCount(), 1) << k;
            ASSERT_EQ(Group(k)->Members()->GetMemberCount(), 2) << k;
            KeyFrame(k).DeselectShapesDeep();
        }
        controller.Selection().UpdateSelectionFlags();
    }
    void TearDown() override {
        controller.Panes().SetPaneHost(nullptr);
        ToolStageTest::TearDown();
    }
    ShapeByFrame* Group(int k) const { return ShapeAt(k, 0); }
    // Member `i` of the group in key frame `k`: 0 is "s0".
    ShapeByFrame* Member(int k, int i) const {
        ShapeByFrame* m = Group(k)->Members()->GetMember(i);
        EXPECT_EQ(m->GetShapeParent(), parents[static_cast<std::size_t>(i)]);
        return m;
    }
    CVertexByFrame* Corner(int k, int i, int v) const { return Member(k, i)->Outline()->GetVertex(v); }
    editor::FrameCommandGroups& Groups() { return controller.Commands(); }

    CShapeGroupParent* group = nullptr;
};

// Points selected in a member reach Get and Set Position and the Delete key, as the points of a
// shape outside any group do; two selected points anywhere in the group leave no single position.
TEST_F(GroupMembersEditingTest, PointsSelectedInsideAGroupAreThePointCommandsPoints) {
    Build(1);
    Groups().tools.editTarget = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_GET_POSITION));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_DELETE_KEY));

    Corner(0, 1, 2)->Select();
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_GET_POSITION));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_SET_POSITION));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_DELETE_KEY)) << "a point is selected";
    EXPECT_FALSE(controller.Selection().ShapesSelectedNow());
    EXPECT_TRUE(controller.Selection().PointsSelectedNow());

    FakeSmallValueDialogs values(controller);
    std::optional<PointF> shown;
    values.showPointPosition = [&](PointF p) { shown = p; };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GET_POSITION));
    ASSERT_TRUE(shown);
    // Set Position proposes the point taken and moves it where the user says, 5 to the right.
    values.setPointPosition = [&](PointF, PointF p) { return std::optional<PointF>(PointF{p.x + 5.0f, p.y}); };
    const float x = Corner(0, 1, 2)->m_x, y = Corner(0, 1, 2)->m_y;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SET_POSITION));
    EXPECT_FLOAT_EQ(Corner(0, 1, 2)->m_x, x + 5.0f);
    EXPECT_FLOAT_EQ(Corner(0, 1, 2)->m_y, y);
    EXPECT_FLOAT_EQ(Corner(0, 0, 2)->m_x, 60.0f) << "the other member's point stays";

    // A second selected point, in the other member: no single position, the Delete key still on.
    Corner(0, 0, 0)->Select();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_GET_POSITION));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_DELETE_KEY));
}

// A member's row in the Movie Overview selects that member alone; the rows not selected take the
// group and its other members out of the selection, in this frame and across the frames.
TEST_F(GroupMembersEditingTest, AMembersOverviewRowSelectsThatMemberAndTheOtherRowsDeselect) {
    Build(1);
    es::StructurePanes panes{controller};
    controller.Panes().SetPaneHost(&panes);
    panes.OpenOverview();
    es::MovieTreeCtrl& tree = panes.Overview()->Tree();
    const auto rowOf = [&](const ShapeByFrame* state) {
        for (es::TreeHandle h : tree.AllRows())
            if (const es::CMovieItem* item = tree.GetMovieItem(h); item && item->GetShape() == state) return h;
        return es::TreeHandle{};
    };
    ShapeByFrame* s0 = Member(0, 0);
    ShapeByFrame* s1 = Member(0, 1);
    ASSERT_NE(rowOf(s0), es::TreeHandle{});

    tree.SelectByClick(rowOf(s0), 0);
    EXPECT_TRUE(s0->IsSelected());
    EXPECT_FALSE(s1->IsSelected());
    EXPECT_FALSE(Group(0)->IsSelected());

    // The whole group selected, "s1" in all frames; a click on "s0" alone leaves only "s0".
    Group(0)->Select();
    s1->SelectInAllFrames();
    ASSERT_TRUE(s1->IsSelected());
    tree.SelectByClick(rowOf(s0), 0);
    EXPECT_TRUE(s0->IsSelected());
    EXPECT_FALSE(s1->IsSelected());
    EXPECT_EQ(parents[1]->m_bSelectedAll, 0);
    EXPECT_FALSE(Group(0)->IsSelected());

    // The group's own row takes its members with it.
    tree.SelectByClick(rowOf(Group(0)), 0);
    EXPECT_TRUE(Group(0)->IsSelected());
    EXPECT_TRUE(s0->IsSelected());
    EXPECT_TRUE(s1->IsSelected());
    panes.CloseOverview();
}

// The select tool of the scopes "this frame to the first" and "to the last": a click on a group
// selects it and its members here, only the group's own state in the other frames of the scope,
// and the members are no longer selected in all frames.
TEST_F(GroupMembersEditingTest, ScopedSelectionMarksTheGroupInTheOtherFramesAndEndsAllFrames) {
    struct Case {
        int tool;
        int current;
        std::vector<bool> groupSelected;
    };
    const Case cases[] = {
        {cmd::ID_SELECT_SHAPES_TO_FIRST, 1, {true, true, false}},
        {cmd::ID_SELECT_SHAPES_TO_LAST, 1, {false, true, true}},
    };
    for (const Case& c : cases) {
        Build(3);
        controller.GoToKeyFrame(c.current);
        ASSERT_TRUE(controller.ExecuteCommand(c.tool));
        // "s1" is selected in all frames.
        parents[1]->m_bSelectedAll = 1;
        Click(View(40, 40));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Group(k)->IsSelected(), c.groupSelected[static_cast<std::size_t>(k)]) << c.tool << " " << k;
            const bool here = k == c.current;
            EXPECT_EQ(Member(k, 0)->IsSelected(), here) << c.tool << " " << k;
            EXPECT_EQ(Member(k, 1)->IsSelected(), here) << c.tool << " " << k;
        }
        EXPECT_EQ(parents[1]->m_bSelectedAll, 0) << c.tool;
        EXPECT_EQ(group->m_bSelectedAll, 0) << c.tool;
    }
}

// Remove Drop Shadow reaches the shapes inside a group, never the group's own shape, whether the
// group itself or one member is selected.
TEST_F(GroupMembersEditingTest, RemoveDropShadowReachesTheMembersOnly) {
    struct Case {
        bool groupSelected;
        std::vector<bool> shadowsLeft;  // "s0", "s1"
    };
    const Case cases[] = {{true, {false, false}}, {false, {false, true}}};
    for (const Case& c : cases) {
        Build(1);
        for (CShapeParent* p : {static_cast<CShapeParent*>(group), static_cast<CShapeParent*>(parents[0]),
                                static_cast<CShapeParent*>(parents[1])})
            p->SetShadow(true);
        if (c.groupSelected)
            Group(0)->Select();
        else
            Member(0, 0)->Select();
        controller.Selection().UpdateSelectionFlags();
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_REMOVE_DROP_SHADOW)) << c.groupSelected;
        EXPECT_TRUE(group->HasShadow()) << c.groupSelected;
        EXPECT_EQ(parents[0]->HasShadow(), c.shadowsLeft[0]) << c.groupSelected;
        EXPECT_EQ(parents[1]->HasShadow(), c.shadowsLeft[1]) << c.groupSelected;
    }
}

// The score's Add effect commands: a marked group takes the effect as one shape and the shapes
// inside it none, even marked themselves; a marked member of a group that is not marked takes it.
TEST_F(GroupMembersEditingTest, AScoreEffectOnAMarkedGroupGoesToTheGroupAlone) {
    struct Case {
        bool groupMarked, memberMarked;
        int onGroup, onMember;
    };
    const Case cases[] = {{true, true, 1, 0}, {true, false, 1, 0}, {false, true, 0, 1}};
    for (const Case& c : cases) {
        Build(1);
        FakeEffectDialogs effects(Groups().Effects());
        effects.AcceptWithoutAddedFrames();
        group->m_bScoreMark = c.groupMarked ? 1 : 0;
        parents[0]->m_bScoreMark = c.memberMarked ? 1 : 0;
        const int fadeIn = editor::ScoreAddCommands()[0].id;
        EXPECT_TRUE(Groups().Effects().RunScoreAdd(fadeIn));
        EXPECT_EQ(group->EffectCount(EffectList::Transitions), c.onGroup) << c.groupMarked << c.memberMarked;
        EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), c.onMember) << c.groupMarked << c.memberMarked;
        EXPECT_EQ(parents[1]->EffectCount(EffectList::Transitions), 0);
    }
}

// A member replaced by another state of its shape: the List of Shapes shows the new state and
// keeps no row of the one replaced.
TEST_F(GroupMembersEditingTest, TheListOfShapesFollowsAReplacedMember) {
    Build(1);
    es::StructurePanes panes{controller};
    controller.Panes().SetPaneHost(&panes);
    panes.ShapeList().Open();
    es::CTreeCtrlEx& tree = *panes.ShapeList().Tree();
    const auto rowsOf = [&](const ShapeByFrame* state) {
        int n = 0;
        for (es::TreeHandle h : tree.AllRows())
            if (const es::CTreeItem* item = tree.GetItemObject(h); item && item->Wrapped() == state) ++n;
        return n;
    };
    ShapeByFrame* old = Member(0, 1);
    ASSERT_EQ(rowsOf(old), 1);
    std::unique_ptr<ShapeByFrame> copy = old->Clone();
    ShapeByFrame* replacement = copy.get();
    std::unique_ptr<ShapeByFrame> back = KeyFrame(0).ReplaceShapeOfParent(parents[1], std::move(copy), doc.get());
    ASSERT_EQ(back.get(), old);
    ASSERT_EQ(Member(0, 1), replacement);
    EXPECT_EQ(rowsOf(old), 0) << "no row stands for the state given back";
    EXPECT_EQ(rowsOf(replacement), 1);
    panes.ShapeList().Close();
}

}  // namespace
}  // namespace glim::test
