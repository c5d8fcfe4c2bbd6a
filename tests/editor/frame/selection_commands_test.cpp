// The Shapes menu's Ungroup, Select All and Unselect All, Last Segment Closed,
// and the point-area, Hide Selection and moving-mark options, run by id through
// the controller as the menus send them.

#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_ids.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/selected_square.h"
#include "editor/frame/selection_commands.h"
#include "editor/frame/view_option_commands.h"
#include "kinds/group/grouping.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_state.h"
#include "model/shape/kind.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Written as plain numbers, not through the cmd names, so renumbering a command makes these tests
// fail instead of following the change.
constexpr int kUngroupId = 32817;
constexpr int kSelectAllId = 32823;
constexpr int kUnselectAllId = 32824;
constexpr int kLastSegmentId = 32801;
constexpr int kHideSelectionId = 32865;
constexpr int kMarkMovingId = 32838;

// One key frame with three selected squares "a", "b", "c" (bottom first) under a controller.
class SelectionCommandsTest : public DocTest {
protected:
    // The controller gets the document before any shape exists and is sent to key frame 0 once the
    // squares are in. The host's records are cleared last, so what the setup caused does not count
    // towards a test.
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        controller.SetDocument(doc.get());
        CFunMovie& movie = *doc->GetCurrentMovie();
        for (const char* name : {"a", "b", "c"}) {
            auto p = std::make_unique<NSidedShape>(name, 1);
            p->AssignNextLevel(movie);
            // The raw pointer has to be taken before the move below empties p. From then on the
            // parents are the movie's, so this list is good only while doc keeps them.
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        // The x values come out as 10, 50 and 90. Shape i of the frame belongs to parents[i], and
        // the tests below lean on that pairing when they compare by index.
        for (int i = 0; i < 3; ++i) AddSelectedSquare(*doc, 0, parents[static_cast<std::size_t>(i)], 10.0f + 40 * i, 10, 20);
        controller.GoToKeyFrame(0);
        m_host.ClearRecords();
    }
    void TearDown() override {
        // The controller is a member and outlives TearDown, so it lets go of the document before
        // the base fixture is taken down.
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    CKeyFrame& Frame() const { return *doc->GetKeyFrame(0); }
    // One flag per shape, bottom first. Comparing the whole vector therefore also checks the
    // number of shapes.
    std::vector<bool> SelectedFlags() const {
        std::vector<bool> flags;
        for (int i = 0; i < Frame().GetShapeCount(); ++i) flags.push_back(Frame().GetShape(i)->IsSelected());
        return flags;
    }
    // Takes indices in the frame's order and clears everything first, so an empty list means
    // nothing selected. It works on the shapes alone and does not tell the controller, so an
    // enabled check that follows has to read the shapes' current state.
    void SelectOnly(std::vector<int> which) {
        for (int i = 0; i < Frame().GetShapeCount(); ++i) Frame().GetShape(i)->Deselect();
        for (int i : which) Frame().GetShape(i)->Select();
    }
    // The newest undo state is the last one. A null state gives an empty name, which turns up as a
    // failed comparison and not as a crash.
    std::string TopStateName() const {
        const glim::FrameState* s = Frame().GetState(Frame().GetStateCount() - 1);
        return s ? s->m_strAction : std::string();
    }

    // Members are destroyed in reverse order: the controller goes first, then the app it was built
    // on, and the document last.
    std::unique_ptr<CFunDoc> doc;
    std::vector<NSidedShape*> parents;
    app::CFunApp app;
    FrameController controller{app};
};

// Starts from an empty selection and off-default tools, so that each value checked after Select
// All must have been put there by the command.
TEST_F(SelectionCommandsTest, SelectAllResetsTheToolsAndSelectsEveryShapeUnselectAllClearsThem) {
    ToolState& tools = controller.Commands().tools;
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kUnselectAllId)) << "nothing selected";
    ASSERT_TRUE(controller.IsCommandEnabled(kSelectAllId));

    // A tracker, another scope and the points as edit target all go back to the shapes' select tool.
    tools.currentTool = cmd::ID_DRAW_LINE;
    tools.currentTracker = 4148;
    tools.pointMode = true;
    ASSERT_TRUE(controller.ExecuteCommand(kSelectAllId));
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(controller.m_bShapesSelected);
    EXPECT_EQ(tools.currentTracker, 0);
    EXPECT_EQ(tools.editTarget, 0);
    EXPECT_FALSE(tools.pointMode);
    EXPECT_EQ(controller.GetSelectionScope(), 0);
    EXPECT_EQ(tools.currentTool, cmd::ID_SELECT_SHAPES);

    // The same query was false at the start of the test; the three selected shapes are what turn
    // it on.
    ASSERT_TRUE(controller.IsCommandEnabled(kUnselectAllId));
    ASSERT_TRUE(controller.ExecuteCommand(kUnselectAllId));
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(controller.m_bShapesSelected);

    // Neither changes anything while a preview plays.
    controller.Preview().m_bPlaying = 1;
    // Select All would be on here if nothing played, since the frame has shapes. Had it run, the
    // flags read after the loop would all be true.
    for (int id : {kSelectAllId, kUnselectAllId, kLastSegmentId, kUngroupId}) {
        EXPECT_FALSE(controller.IsCommandEnabled(id)) << id;
        EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    }
    controller.Preview().m_bPlaying = 0;
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false}));
}

TEST_F(SelectionCommandsTest, SelectAllInAnEmptyFrameResetsTheToolsButSelectsNothing) {
    while (Frame().GetShapeCount() > 0) Frame().RemoveShape(Frame().GetShape(0));
    ToolState& tools = controller.Commands().tools;
    // Both values are nonzero, so the zeros expected below can only come from the command's
    // resets.
    tools.currentTracker = 4148;
    tools.editTarget = 2;
    // Read after the frame was emptied, so the later comparison covers the command alone and not
    // the removals.
    const bool flagBefore = controller.m_bShapesSelected;
    EXPECT_FALSE(controller.IsCommandEnabled(kSelectAllId));
    // Run without its menu (other commands post it), it still makes its resets.
    controller.Commands().Selection().Execute(kSelectAllId);
    EXPECT_EQ(tools.currentTracker, 0);
    EXPECT_EQ(tools.editTarget, 0);
    EXPECT_EQ(controller.m_bShapesSelected, flagBefore);
}

TEST_F(SelectionCommandsTest, LastSegmentClosedOpensAndClosesTheSelectedBoundariesWithOneUndoStateEach) {
    // The middle square is left out, so a command that ignored the selection would show on
    // parents[1].
    SelectOnly({0, 2});
    EXPECT_TRUE(controller.IsCommandChecked(kLastSegmentId));

    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    EXPECT_FALSE(controller.IsCommandChecked(kLastSegmentId));
    // The undo state is named after what was done: the first run opens the boundaries, the second
    // closes them.
    EXPECT_EQ(TopStateName(), "Open border");
    EXPECT_FALSE(parents[0]->IsClosed());
    EXPECT_TRUE(parents[1]->IsClosed()) << "unselected shapes keep their boundary";
    EXPECT_FALSE(parents[2]->IsClosed());
    const int states = Frame().GetStateCount();

    // Both selected boundaries are open now, so the same id goes the other way. Two shapes change
    // but the count grows by one: the state belongs to the command, not to the shape.
    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    EXPECT_TRUE(controller.IsCommandChecked(kLastSegmentId));
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
    EXPECT_EQ(TopStateName(), "Close border");
    // All three are closed again: 0 and 2 by this run, and 1 because it was never opened.
    for (const NSidedShape* p : parents) EXPECT_TRUE(p->IsClosed());
}

TEST_F(SelectionCommandsTest, UngroupBreaksUpTheSelectedGroupAndRecordsTheAction) {
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kUngroupId)) << "no group";
    SelectOnly({0, 1});
    // Grouping "a" and "b" turns three shapes into two, with the group at index 0 and "c" above
    // it.
    ASSERT_NE(GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc), nullptr);
    ASSERT_EQ(Frame().GetShapeCount(), 2);
    // A group now exists but is not selected, which separates this case from the one before, where
    // there was no group at all.
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kUngroupId)) << "the group is not selected";

    Frame().GetShape(0)->Select();
    ASSERT_TRUE(Frame().GetShape(0)->GetShapeParent()->Is(KindTrait::Group));
    ASSERT_TRUE(controller.IsCommandEnabled(kUngroupId));
    ASSERT_TRUE(controller.ExecuteCommand(kUngroupId));
    ASSERT_EQ(Frame().GetShapeCount(), 3);
    // The pointers are compared, so ungrouping must bring back the very same parents, in their old
    // order from the bottom up, and not copies.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame().GetShape(i)->GetShapeParent(), parents[static_cast<std::size_t>(i)]);
    EXPECT_EQ(doc->m_Actions.GetAt(doc->m_Actions.GetCount() - 1), "Ungroup Objects");
}

TEST_F(SelectionCommandsTest, PointAreaAndHideSelectionSetTheViewOptions) {
    struct Row {
        int id;
        int size;
    };
    // Each id is 32830 plus its size, for example 32834 gives 4. The rows run 2, 4, 3, so every
    // step is a real change, and the 3 left at the end is what the check during play expects to
    // find.
    for (const Row row : {Row{32832, 2}, Row{32834, 4}, Row{32833, 3}}) {
        ASSERT_TRUE(controller.ExecuteCommand(row.id)) << row.id;
        EXPECT_EQ(controller.m_nPointSize, row.size);
        // The three ids act as a radio group: exactly the one just run is checked.
        for (int other : {32832, 32833, 32834})
            EXPECT_EQ(controller.IsCommandChecked(other), other == row.id) << row.id << " " << other;
    }

    std::vector<std::string> texts;
    // The hook keeps the local list by reference, so it is only good until the test body ends.
    controller.Commands().ViewOptions().onMenuText = [&](int id, const std::string& text) {
        EXPECT_EQ(id, kHideSelectionId);
        texts.push_back(text);
    };
    ASSERT_TRUE(controller.ExecuteCommand(kHideSelectionId));
    EXPECT_TRUE(controller.IsCommandChecked(kHideSelectionId));
    ASSERT_TRUE(controller.ExecuteCommand(kHideSelectionId));
    EXPECT_FALSE(controller.m_bHideSelection);
    // The menu text names what the next choice will do. The first run hides the points and so
    // offers "Show Points"; the second shows them and offers "Hide Points".
    EXPECT_EQ(texts, (std::vector<std::string>{"Show Points", "Hide Points"}));

    controller.Preview().m_bPlaying = 1;
    for (int id : {32832, kHideSelectionId, kMarkMovingId}) EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    controller.Preview().m_bPlaying = 0;
    // Had id 32832 run during play, the size would be 2 here.
    EXPECT_EQ(controller.m_nPointSize, 3);
    EXPECT_FALSE(controller.m_bHideSelection);
}

TEST_F(SelectionCommandsTest, MarkMovingMarksOnlyTheSelectedShapesParents) {
    // Marked beforehand although it will not be selected, so the test also sees old marks being
    // cleared: 0, 1, 0 becomes 1, 0, 1.
    parents[1]->m_bMark = 1;
    SelectOnly({0, 2});
    ASSERT_TRUE(controller.ExecuteCommand(kMarkMovingId));
    EXPECT_EQ(parents[0]->m_bMark, 1);
    EXPECT_EQ(parents[1]->m_bMark, 0);
    EXPECT_EQ(parents[2]->m_bMark, 1);
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kMarkMovingId));
}

}  // namespace
}  // namespace glim::test
