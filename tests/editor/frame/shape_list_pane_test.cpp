// The List of Shapes without a window: the current key frame's shapes as a tree, the topmost
// first, whose clicks select shapes, and the buttons that run the window's shape commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/command_ids.h"
#include "editor/frame/tool_fixture.h"
#include "editor/structure/structure_panes.h"
#include "editor/structure/tree_ctrl.h"
#include "model/movie/key_frame.h"

namespace glim::test {
namespace {

namespace cmd = editor::cmd;
namespace es = editor::structure;

class ShapeListPaneTest : public ToolStageTest {
protected:
    // Squares "s0" (bottom) and "s1" in two key frames, nothing selected, the pane open.
    void SetUp() override {
        ToolStageTest::SetUp();
        MakeStage(2, {{20, 20, 40}, {120, 20, 40}});
        SelectOnly(0, {});
        SelectOnly(1, {});
        controller.UpdateSelectionFlags();
        panes.OpenShapeList();
    }
    void TearDown() override {
        panes.CloseShapeList();
        ToolStageTest::TearDown();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (es::TreeHandle h : panes.ShapeTree()->AllRows()) out.push_back(panes.ShapeTree()->GetItemText(h));
        return out;
    }
    void ClickRow(const std::string& label) {
        es::CTreeCtrlEx& tree = *panes.ShapeTree();
        for (es::TreeHandle h : tree.AllRows())
            if (tree.GetItemText(h) == label) {
                tree.OnLButtonDown(h, true, 0, 0, 0);
                tree.OnLButtonUp(0);
                return;
            }
        ADD_FAILURE() << label;
    }

    es::StructurePanes panes{controller};
};

TEST_F(ShapeListPaneTest, ListsTheTopmostShapeFirstAndAClickSelectsItsShape) {
    ASSERT_TRUE(panes.IsShapeListOpen());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Shapes", "s1", "s0"}));
    ClickRow("s0");
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected());
    EXPECT_FALSE(ShapeAt(0, 1)->IsSelected());
    EXPECT_FALSE(ShapeAt(1, 0)->IsSelected()) << "only in the current key frame";
    EXPECT_TRUE(panes.ShapeTree()->IsItemSelected(panes.ShapeTree()->AllRows()[2]));

    // Another key frame's selection shows once the panes are refreshed.
    SelectOnly(1, {1});
    controller.GoToKeyFrame(1);
    panes.RefreshAll();
    EXPECT_TRUE(panes.ShapeTree()->IsItemSelected(panes.ShapeTree()->AllRows()[1]));
    EXPECT_FALSE(panes.ShapeTree()->IsItemSelected(panes.ShapeTree()->AllRows()[2]));

    // An empty key frame shows the root alone.
    while (KeyFrame(1).GetShapeCount() > 0) KeyFrame(1).RemoveShape(KeyFrame(1).GetShape(0));
    panes.RefreshAll();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Shapes"}));
}

TEST_F(ShapeListPaneTest, ButtonsFollowTheirCommandsAndRunThem) {
    // Nothing selected: the selection's commands are off, "lock all" is not.
    for (int id : {cmd::ID_CUT_SHAPES, cmd::ID_COPY_SHAPES, cmd::ID_DELETE_SHAPES})
        EXPECT_FALSE(panes.IsShapeListButtonEnabled(id)) << id;
    EXPECT_TRUE(panes.IsShapeListButtonEnabled(cmd::ID_LOCK_ALL_SHAPES));

    ClickRow("s1");
    ASSERT_TRUE(panes.IsShapeListButtonEnabled(cmd::ID_DELETE_SHAPES));
    panes.RunShapeListButton(cmd::ID_DELETE_SHAPES);
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), 1);
    EXPECT_TRUE(panes.TakeRefreshRequest()) << "the panes show what the button changed";
    panes.RefreshAll();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Shapes", "s0"}));

    // While the movie plays the list neither opens nor runs anything.
    panes.CloseShapeList();
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(panes.CanOpenShapeList());
    panes.OpenShapeList();
    EXPECT_FALSE(panes.IsShapeListOpen());
    controller.Preview().m_bPlaying = 0;
}

}  // namespace
}  // namespace glim::test
