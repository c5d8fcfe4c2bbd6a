// The Shapes menu's Ungroup, Add to Group, Select All and Unselect All, Last Segment Closed,
// the point-area, Hide Selection and moving-mark options, and the Transforms
// menu's trackers and flips, run by id through the controller as the menus
// send them.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/tracker_commands.h"
#include "editor/commands/view_option_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/small_dialogs.h"
#include "editor/table/command_ids.h"
#include "editor/tools/selection_commands.h"
#include "kinds/group/group.h"
#include "kinds/group/grouping.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/frame_state.h"
#include "model/movie/scene.h"
#include "model/selection/instance_edit.h"
#include "model/shape/kind.h"
#include "model/shape/shape_members.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

constexpr int kGroupId = 32816;
constexpr int kUngroupId = 32817;
constexpr int kSelectAllId = 32823;
constexpr int kUnselectAllId = 32824;
constexpr int kLastSegmentId = 32801;
constexpr int kHideSelectionId = 32865;
constexpr int kMarkMovingId = 32838;
constexpr int kAddToGroupId = 33210;

// One key frame with three selected squares "a", "b", "c" (bottom first) under a controller.
class SelectionCommandsTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        controller.SetDocument(doc.get());
        for (const char* name : {"a", "b", "c"}) AddSquareShape(name);
        controller.GoToKeyFrame(0);
        m_host.ClearRecords();
    }
    void TearDown() override {
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    CKeyFrame& Frame() const { return *doc->GetKeyFrame(0); }
    // A new shape on top of the movie with a selected square in the first key frame, 40 px right
    // of the one before.
    void AddSquareShape(const char* name) {
        CFunMovie& movie = *doc->GetCurrentMovie();
        auto p = std::make_unique<NSidedShape>(name, 1);
        p->AssignNextLevel(movie);
        parents.push_back(p.get());
        movie.AddShapeParent(std::move(p));
        AddSelectedSquare(*doc, 0, parents.back(), 10.0f + 40 * (parents.size() - 1), 10, 20);
    }
    std::vector<bool> SelectedFlags() const {
        std::vector<bool> flags;
        for (int i = 0; i < Frame().GetShapeCount(); ++i) flags.push_back(Frame().GetShape(i)->IsSelected());
        return flags;
    }
    void SelectOnly(std::vector<int> which) {
        for (int i = 0; i < Frame().GetShapeCount(); ++i) Frame().GetShape(i)->Deselect();
        for (int i : which) Frame().GetShape(i)->Select();
    }
    std::string TopStateName() const {
        const glim::FrameState* s = Frame().GetState(Frame().GetStateCount() - 1);
        return s ? s->m_strAction : std::string();
    }

    std::unique_ptr<CFunDoc> doc;
    std::vector<NSidedShape*> parents;
    app::CFunApp app;
    MainWindowController controller{app};
};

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
    EXPECT_TRUE(controller.Selection().m_bShapesSelected);
    EXPECT_EQ(tools.currentTracker, 0);
    EXPECT_EQ(tools.editTarget, 0);
    EXPECT_FALSE(tools.pointMode);
    EXPECT_EQ(controller.GetSelectionScope(), 0);
    EXPECT_EQ(tools.currentTool, cmd::ID_SELECT_SHAPES);

    ASSERT_TRUE(controller.IsCommandEnabled(kUnselectAllId));
    ASSERT_TRUE(controller.ExecuteCommand(kUnselectAllId));
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(controller.Selection().m_bShapesSelected);

    // Neither changes anything while a preview plays.
    controller.Preview().m_bPlaying = 1;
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
    tools.currentTracker = 4148;
    tools.editTarget = 2;
    const bool flagBefore = controller.Selection().m_bShapesSelected;
    EXPECT_FALSE(controller.IsCommandEnabled(kSelectAllId));
    // Run without its menu (other commands post it), it still makes its resets.
    controller.Commands().Selection().Execute(kSelectAllId);
    EXPECT_EQ(tools.currentTracker, 0);
    EXPECT_EQ(tools.editTarget, 0);
    EXPECT_EQ(controller.Selection().m_bShapesSelected, flagBefore);
}

TEST_F(SelectionCommandsTest, LastSegmentClosedOpensAndClosesTheSelectedBoundariesWithOneUndoStateEach) {
    SelectOnly({0, 2});
    EXPECT_TRUE(controller.IsCommandChecked(kLastSegmentId));

    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    EXPECT_FALSE(controller.IsCommandChecked(kLastSegmentId));
    EXPECT_EQ(TopStateName(), "Open border");
    EXPECT_FALSE(parents[0]->IsClosed());
    EXPECT_TRUE(parents[1]->IsClosed()) << "unselected shapes keep their boundary";
    EXPECT_FALSE(parents[2]->IsClosed());
    const int states = Frame().GetStateCount();

    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    EXPECT_TRUE(controller.IsCommandChecked(kLastSegmentId));
    EXPECT_EQ(Frame().GetStateCount(), states + 1);
    EXPECT_EQ(TopStateName(), "Close border");
    for (const NSidedShape* p : parents) EXPECT_TRUE(p->IsClosed());
}

// Two selected instances of one symbol whose shape is a square: the boundary of the symbol's
// shape changes after one question for the command, and only when the answer is Yes.
TEST_F(SelectionCommandsTest, LastSegmentClosedAsksOnceBeforeChangingASymbolsShape) {
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto glyphParent = std::make_unique<CNonTextGlyphParent>("S1", 1);
    CNonTextGlyphParent* symbolShape = glyphParent.get();
    auto drawing = std::make_unique<CNonTextGlyph>(glyphParent.get(), MakeRgb(0, 0, 255), 1, MakeRgb(0, 0, 0), 1);
    for (PointF p : {PointF{0, 0}, PointF{10, 0}, PointF{10, 10}, PointF{0, 10}}) drawing->AddLineVertexAt(p.x, p.y, 0);
    movie.AddSymbolGlyphParent(std::move(glyphParent));
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(drawing));
    CGlyphHolder* drawings = holder.get();
    movie.AddGlyphHolder(std::move(holder));
    for (const char* name : {"NT1", "NT2"}) {
        auto symbol = std::make_unique<CShapeNonText>(name, drawings);
        CShapeNonText* instanceParent = symbol.get();
        instanceParent->AssignNextLevel(movie);
        movie.AddShapeParent(std::move(symbol));
        auto instance = std::make_unique<CNonTextByFrame>(instanceParent, MakeRgb(255, 0, 0), MakeRgb(0, 0, 0), 1);
        instance->Select();
        std::unique_ptr<ShapeByFrame> state = std::move(instance);
        Frame().AddShapeNoUndo(state, doc.get());
    }
    SelectOnly({3, 4});
    app.m_bChangeAllInstances = 1;
    ASSERT_TRUE(symbolShape->IsClosed());

    // The option flips with each run whatever the answer; the symbol's boundary follows only a Yes.
    struct Step {
        bool optionAfter;
        int answer;
        bool closedAfter;
    };
    for (const Step step : {Step{false, platform::IDNO, true}, Step{true, platform::IDYES, true},
                            Step{false, platform::IDYES, false}, Step{true, platform::IDNO, false}}) {
        m_host.ClearRecords();
        m_host.QueueAnswer(step.answer);
        ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
        EXPECT_EQ(controller.IsCommandChecked(kLastSegmentId), step.optionAfter);
        std::size_t questions = 0;
        for (const auto& m : m_host.Messages()) questions += m.text == kChangeAllInstancesQuestion;
        EXPECT_EQ(questions, 1u) << "one question for both instances";
        EXPECT_EQ(symbolShape->IsClosed(), step.closedAfter);
        EXPECT_EQ(m_host.PendingAnswers(), 0u);
    }
    // Without the preference the symbol changes without a question: open, then closed.
    app.m_bChangeAllInstances = 0;
    m_host.ClearRecords();
    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    EXPECT_TRUE(m_host.Messages().empty());
    EXPECT_TRUE(symbolShape->IsClosed());
}

TEST_F(SelectionCommandsTest, GroupSinksTheUnselectedShapesBetweenAndGroupsTheRunInEveryKeyFrame) {
    // Shapes 0 to 4 (bottom first) in the first key frame; 1, 2 and 3 also in a second one.
    for (const char* name : {"d", "e"}) AddSquareShape(name);
    AddFrame(*doc, 0);
    if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(2);
    for (int i = 1; i <= 3; ++i)
        AddSelectedSquare(*doc, 1, parents[static_cast<std::size_t>(i)], 10.0f + 40 * i, 50, 20);
    controller.GoToKeyFrame(0);

    SelectOnly({1});
    EXPECT_FALSE(controller.IsCommandEnabled(kGroupId)) << "one selected shape";
    SelectOnly({1, 3});
    ASSERT_TRUE(controller.IsCommandEnabled(kGroupId));
    ASSERT_TRUE(controller.ExecuteCommand(kGroupId));
    // The new group is selected as a click selects it, members too: the commands on a selection
    // take it at once.
    EXPECT_TRUE(controller.IsCommandEnabled(kUnselectAllId)) << "the new group is selected";

    // Shape 2 sank below shape 1; the group stands where shape 3 stood; shape 4 stays on top.
    const auto parentsOf = [&](int frame) {
        std::vector<CShapeParent*> out;
        for (int i = 0; i < doc->GetKeyFrame(frame)->GetShapeCount(); ++i)
            out.push_back(doc->GetKeyFrame(frame)->GetShape(i)->GetShapeParent());
        return out;
    };
    const std::vector<CShapeParent*> first = parentsOf(0);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], parents[0]);
    EXPECT_EQ(first[1], parents[2]);
    ASSERT_TRUE(first[2]->Is(KindTrait::Group));
    EXPECT_EQ(first[3], parents[4]);
    EXPECT_TRUE(Frame().GetShape(2)->IsSelected());
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1]->GetLevel(), first[i]->GetLevel()) << i;

    // The second key frame has its own group state of its own members.
    const std::vector<CShapeParent*> second = parentsOf(1);
    EXPECT_EQ(second, (std::vector<CShapeParent*>{parents[2], first[2]}));
    EXPECT_EQ(doc->m_Actions.GetAt(doc->m_Actions.GetCount() - 1), "Group Objects");
}

// Lock and Lock All reach the shapes inside a group: while the group is locked neither it nor a
// member is editable and a nudge leaves the group where it is; unlocking frees them again.
TEST_F(SelectionCommandsTest, LockingAGroupLocksItsMembers) {
    SelectOnly({0, 1});
    ASSERT_TRUE(controller.ExecuteCommand(kGroupId));
    ASSERT_EQ(Frame().GetShapeCount(), 2);
    // A nudge keeps the key frame's states for its undo: the group is looked up each time.
    const auto group = [&] { return Frame().GetShape(0); };
    ASSERT_NE(group()->Members(), nullptr);
    ASSERT_EQ(group()->Members()->GetMemberCount(), 2);
    const auto membersEditable = [&] {
        int editable = 0;
        for (int i = 0; i < group()->Members()->GetMemberCount(); ++i)
            editable += group()->Members()->GetMember(i)->IsEditable() ? 1 : 0;
        return editable;
    };

    struct Step {
        int command;
        bool locked;
    };
    // Lock toggles the selected group; Lock All sets every shape, then clears it.
    for (const Step& step : {Step{cmd::ID_LOCK_SHAPES, true}, Step{cmd::ID_LOCK_SHAPES, false},
                             Step{cmd::ID_LOCK_ALL_SHAPES, true}, Step{cmd::ID_LOCK_ALL_SHAPES, false}}) {
        SCOPED_TRACE(std::to_string(step.command) + (step.locked ? " locks" : " unlocks"));
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES));
        SelectOnly({0});
        controller.Selection().UpdateSelectionFlags();
        ASSERT_TRUE(controller.ExecuteCommand(step.command));
        EXPECT_EQ(group()->IsEditable(), !step.locked);
        EXPECT_EQ(membersEditable(), step.locked ? 0 : 2);
        EXPECT_EQ(group()->IsSelectedAndEditable(), !step.locked);
        const int left = group()->Bounds().left;
        controller.ExecuteCommand(cmd::ID_NUDGE_RIGHT);
        EXPECT_EQ(group()->Bounds().left, step.locked ? left : left + 10);
    }
}

TEST_F(SelectionCommandsTest, UngroupBreaksUpTheSelectedGroupAndRecordsTheAction) {
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kUngroupId)) << "no group";
    SelectOnly({0, 1});
    ASSERT_NE(GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc), nullptr);
    ASSERT_EQ(Frame().GetShapeCount(), 2);
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kUngroupId)) << "the group is not selected";

    Frame().GetShape(0)->Select();
    ASSERT_TRUE(Frame().GetShape(0)->GetShapeParent()->Is(KindTrait::Group));
    ASSERT_TRUE(controller.IsCommandEnabled(kUngroupId));
    ASSERT_TRUE(controller.ExecuteCommand(kUngroupId));
    ASSERT_EQ(Frame().GetShapeCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame().GetShape(i)->GetShapeParent(), parents[static_cast<std::size_t>(i)]);
    EXPECT_EQ(doc->m_Actions.GetAt(doc->m_Actions.GetCount() - 1), "Ungroup Objects");
}

// Add to Group: squares "a" to "e" (bottom first) with "c" and "d" grouped as "G" in the first
// key frame; a second key frame shows "a" and "e" without the group.
class AddToGroupTest : public SelectionCommandsTest {
protected:
    void SetUp() override {
        SelectionCommandsTest::SetUp();
        for (const char* name : {"d", "e"}) AddSquareShape(name);
        SelectOnly({2, 3});
        group = GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc);
        ASSERT_NE(group, nullptr);
        group->SetName("G");
        AddFrame(*doc, 0);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(2);
        for (std::size_t i : {0u, 4u}) AddSelectedSquare(*doc, 1, parents[i], 10.0f + 40 * i, 50, 20)->Deselect();
        controller.GoToKeyFrame(0);
        ASSERT_EQ(Describe(0), "a b G*[c d] e");
        m_host.ClearRecords();
    }
    // The frame's shapes bottom first by name, "*" after a selected one, a group's members in
    // brackets after it.
    std::string Describe(int frame) const {
        std::string out;
        const CKeyFrame& kf = *doc->GetKeyFrame(frame);
        for (int i = 0; i < kf.GetShapeCount(); ++i) out += (i ? " " : "") + Named(*kf.GetShape(i), true);
        return out;
    }
    static std::string Named(const ShapeByFrame& s, bool top) {
        std::string out = s.GetShapeParent()->GetName() + (top && s.IsSelected() ? "*" : "");
        if (const ShapeMembers* members = s.Members()) {
            out += "[";
            for (int m = 0; m < members->GetMemberCount(); ++m)
                out += (m ? " " : "") + Named(*members->GetMember(m), false);
            out += "]";
        }
        return out;
    }
    std::vector<std::string> ActionsSince(int count) const {
        std::vector<std::string> out;
        for (int i = count; i < doc->m_Actions.GetCount(); ++i) out.push_back(doc->m_Actions.GetAt(i));
        return out;
    }

    CShapeParent* group = nullptr;
};

struct AddToGroupCase {
    std::vector<int> selected;  // indexes in the first key frame
    const char* first;
    const char* second;
    std::vector<std::string> actions;
};
void PrintTo(const AddToGroupCase& c, std::ostream* os) { *os << c.first; }

class AddToGroupSidesTest : public AddToGroupTest, public ::testing::WithParamInterface<AddToGroupCase> {};

// Below the group the shapes join under its members, above it on top of them, each side one
// recorded action; the unselected "b" between "a" and the group stays out, and a key frame
// without the group gets one holding its shapes.
TEST_P(AddToGroupSidesTest, SelectedShapesJoinTheGroupInEveryKeyFrame) {
    const AddToGroupCase& c = GetParam();
    SelectOnly(c.selected);
    const int actions = doc->m_Actions.GetCount();
    ASSERT_TRUE(controller.IsCommandEnabled(kAddToGroupId));
    ASSERT_TRUE(controller.ExecuteCommand(kAddToGroupId));
    EXPECT_EQ(Describe(0), c.first);
    EXPECT_EQ(Describe(1), c.second);
    EXPECT_EQ(ActionsSince(actions), c.actions);
    EXPECT_NE(doc->GetCurrentMovie()->CheckLevelsAgainstFrames(), 0) << "levels follow every key frame's order";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(m_host.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AddToGroupSidesTest,
    ::testing::Values(AddToGroupCase{{0, 2}, "b G*[a c d] e", "G[a] e", {"Add to Group - part1"}},
                      AddToGroupCase{{2, 3}, "a b G*[c d e]", "a G[e]", {"Add to Group - part2"}},
                      AddToGroupCase{
                          {0, 2, 3}, "b G*[a c d e]", "G[a e]", {"Add to Group - part1", "Add to Group - part2"}}));

TEST_F(AddToGroupTest, EnabledForTwoSelectedShapesAndRefusedWithoutAGroup) {
    struct Row {
        std::vector<int> selected;
        bool playing, busy, enabled;
    };
    for (const Row& row :
         {Row{{0, 2}, false, false, true}, Row{{0, 1}, false, false, true}, Row{{2}, false, false, false},
          Row{{0}, false, false, false}, Row{{0, 2}, true, false, false}, Row{{0, 2}, false, true, false}}) {
        SelectOnly(row.selected);
        controller.Preview().m_bPlaying = row.playing ? 1 : 0;
        controller.m_bBusy = row.busy;
        EXPECT_EQ(controller.IsCommandEnabled(kAddToGroupId), row.enabled)
            << row.selected.size() << row.playing << row.busy;
    }
    controller.Preview().m_bPlaying = 0;
    controller.m_bBusy = false;

    SelectOnly({0, 1});
    const int actions = doc->m_Actions.GetCount();
    EXPECT_FALSE(controller.ExecuteCommand(kAddToGroupId));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "No group was selected. Select the group to be added to and all shapes to add to the group."}));
    EXPECT_EQ(Describe(0), "a* b* G[c d] e");
    EXPECT_EQ(doc->m_Actions.GetCount(), actions);
}

TEST_F(AddToGroupTest, WithTwoGroupsTheChooserPicksTheOneAddedToAndCancelChangesNothing) {
    // "a" and "b" grouped as "F" too: F[a b] G[c d] e, all selected.
    SelectOnly({0, 1});
    CShapeParent* other = GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc);
    ASSERT_NE(other, nullptr);
    other->SetName("F");
    SelectOnly({0, 1, 2});
    const std::string before = Describe(0);
    ASSERT_EQ(before, "F*[a b] G*[c d] e*");
    const int actions = doc->m_Actions.GetCount();

    // No chooser, Cancel, and a shape that was not offered all leave everything as it was.
    EXPECT_FALSE(controller.ExecuteCommand(kAddToGroupId));
    std::vector<std::vector<CShapeParent*>> offered;
    CShapeParent* answer = nullptr;
    FakeSmallValueDialogs values(controller);
    values.chooseGroup = [&](const std::vector<CShapeParent*>& groups) {
        offered.push_back(groups);
        return answer;
    };
    EXPECT_FALSE(controller.ExecuteCommand(kAddToGroupId));
    answer = parents[4];
    EXPECT_FALSE(controller.ExecuteCommand(kAddToGroupId));
    EXPECT_EQ(Describe(0), before);
    EXPECT_EQ(doc->m_Actions.GetCount(), actions);
    EXPECT_EQ(offered, (std::vector<std::vector<CShapeParent*>>(2, {group, other}))) << "the highest first";

    // Choosing the lower group puts the other group and "e" on top of its members.
    answer = other;
    ASSERT_TRUE(controller.ExecuteCommand(kAddToGroupId));
    EXPECT_EQ(Describe(0), "F*[a b G[c d] e]");
    EXPECT_EQ(Describe(1), "F[a e]");
    EXPECT_EQ(ActionsSince(actions), (std::vector<std::string>{"Add to Group - part2"}));
    EXPECT_NE(doc->GetCurrentMovie()->CheckLevelsAgainstFrames(), 0);
}

// A group that is not selected is offered too, and the selected groups can join it.
TEST_F(AddToGroupTest, TheChooserOffersEveryGroupOfTheFrame) {
    SelectOnly({0, 1});
    CShapeParent* lower = GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc);
    ASSERT_NE(lower, nullptr);
    lower->SetName("F");
    AddSquareShape("f");
    SelectOnly({2, 3});
    CShapeParent* upper = GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc);
    ASSERT_NE(upper, nullptr);
    upper->SetName("H");
    SelectOnly({0, 1});
    ASSERT_EQ(Describe(0), "F*[a b] G*[c d] H[e f]");
    std::vector<CShapeParent*> offered;
    FakeSmallValueDialogs values(controller);
    values.chooseGroup = [&](const std::vector<CShapeParent*>& groups) {
        offered = groups;
        return upper;
    };
    ASSERT_TRUE(controller.ExecuteCommand(kAddToGroupId));
    EXPECT_EQ(offered, (std::vector<CShapeParent*>{upper, group, lower})) << "every group, the highest first";
    EXPECT_EQ(Describe(0), "H[F[a b] G[c d] e f]");
    EXPECT_NE(doc->GetCurrentMovie()->CheckLevelsAgainstFrames(), 0);
}

// Bring Forward Selection and Send Backward Selection list the shapes beyond the selection, the
// highest first, and Cancel changes nothing; with none there the chooser does not open. The
// chosen row is where the selection goes.
TEST_F(AddToGroupTest, DepthChoosersListTheShapesBeyondTheSelectionHighestFirst) {
    struct Row {
        std::vector<int> selected;
        int command;
        std::vector<std::string> rows;
    };
    const Row table[] = {
        {{1}, cmd::ID_BRING_FORWARD_SELECTION, {"e", "G"}},
        {{1}, cmd::ID_SEND_BACKWARD_SELECTION, {"a"}},
        {{0, 1}, cmd::ID_BRING_FORWARD_SELECTION, {"e", "G"}},
        {{3}, cmd::ID_SEND_BACKWARD_SELECTION, {"G", "b", "a"}},
        {{3}, cmd::ID_BRING_FORWARD_SELECTION, {}},
        {{0}, cmd::ID_SEND_BACKWARD_SELECTION, {}},
        // A selected group is refused before any chooser.
        {{0, 2}, cmd::ID_BRING_FORWARD_SELECTION, {}},
    };
    std::vector<std::string> names;
    std::optional<bool> above;
    std::optional<int> answer;
    FakeSmallValueDialogs values(controller);
    values.chooseDepthTarget = [&](bool up, const std::vector<CShapeParent*>& rows) {
        above = up;
        for (const CShapeParent* p : rows) names.push_back(p->GetName());
        return answer;
    };
    for (const Row& r : table) {
        SelectOnly(r.selected);
        const std::string before = Describe(0);
        names.clear();
        above.reset();
        EXPECT_FALSE(controller.ExecuteCommand(r.command)) << before;
        EXPECT_EQ(names, r.rows) << before;
        if (!r.rows.empty()) {
            EXPECT_EQ(above, r.command == cmd::ID_BRING_FORWARD_SELECTION) << before;
        }
        EXPECT_EQ(Describe(0), before);
    }

    SelectOnly({1});
    answer = 1;  // above G, the nearer of the two
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BRING_FORWARD_SELECTION));
    EXPECT_EQ(Describe(0), "a G[c d] b* e");
    names.clear();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SEND_BACKWARD_SELECTION));  // below a, the lower of G and a
    EXPECT_EQ(names, (std::vector<std::string>{"G", "a"}));
    EXPECT_EQ(Describe(0), "b* a G[c d] e");
}

// "Select Which Shape": the group at the root, then its members the highest first, nested
// groups one level deeper; a member picked takes the selection, the root leaves it.
TEST_F(AddToGroupTest, SelectWhichShapeTreeAndPick) {
    SelectOnly({0, 1, 2});
    CShapeParent* outer = GroupSelectedShapes(*doc->GetCurrentMovie(), Frame(), *doc);
    ASSERT_NE(outer, nullptr);
    outer->SetName("F");
    ASSERT_EQ(Describe(0), "F*[a b G[c d]] e");
    ShapeByFrame& f = *Frame().GetShape(0);
    std::vector<std::string> tree;
    for (const GroupMemberRow& row : GroupMemberRows(f)) tree.push_back(std::to_string(row.depth) + row.name);
    EXPECT_EQ(tree, (std::vector<std::string>{"0F", "1G", "2d", "2c", "1b", "1a"}));

    EXPECT_FALSE(PickGroupMember(f, &f));
    EXPECT_FALSE(PickGroupMember(f, nullptr));
    EXPECT_TRUE(f.IsSelected());
    ShapeByFrame* c = GroupMemberRows(f)[3].state;
    ASSERT_TRUE(PickGroupMember(f, c));
    EXPECT_FALSE(f.IsSelected());
    EXPECT_TRUE(c->IsSelected());
}

TEST_F(AddToGroupTest, UndoCannotGoBackPastTheGatheredLevels) {
    // An undoable edit first, so that a stale state could bring "a" back beside the group.
    SelectOnly({0, 2});
    ASSERT_TRUE(controller.ExecuteCommand(kLastSegmentId));
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO));
    ASSERT_TRUE(controller.ExecuteCommand(kAddToGroupId));
    const std::string after = Describe(0);
    EXPECT_EQ(after, "b G*[a c d] e");
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Describe(0), after);
}

TEST_F(SelectionCommandsTest, PointAreaAndHideSelectionSetTheViewOptions) {
    struct Row {
        int id;
        int size;
    };
    for (const Row row : {Row{32832, 2}, Row{32834, 4}, Row{32833, 3}}) {
        ASSERT_TRUE(controller.ExecuteCommand(row.id)) << row.id;
        EXPECT_EQ(controller.Edit().handleSize, row.size);
        for (int other : {32832, 32833, 32834})
            EXPECT_EQ(controller.IsCommandChecked(other), other == row.id) << row.id << " " << other;
    }

    std::vector<std::string> texts;
    FakeMainWindowShell window(controller);
    window.menuText = [&](int id, const std::string& text) {
        EXPECT_EQ(id, kHideSelectionId);
        texts.push_back(text);
    };
    ASSERT_TRUE(controller.ExecuteCommand(kHideSelectionId));
    EXPECT_TRUE(controller.IsCommandChecked(kHideSelectionId));
    ASSERT_TRUE(controller.ExecuteCommand(kHideSelectionId));
    EXPECT_FALSE(controller.Selection().m_bHideSelection);
    EXPECT_EQ(texts, (std::vector<std::string>{"Show Points", "Hide Points"}));

    controller.Preview().m_bPlaying = 1;
    for (int id : {32832, kHideSelectionId, kMarkMovingId}) EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    controller.Preview().m_bPlaying = 0;
    EXPECT_EQ(controller.Edit().handleSize, 3);
    EXPECT_FALSE(controller.Selection().m_bHideSelection);
}

TEST_F(SelectionCommandsTest, FilledShapeTogglesTheFillAndTransparentFillKeepsTheOption) {
    SelectOnly({0});
    // Each command pushes a state of new shapes: the square is looked up afresh.
    const auto squareFilled = [&] { return Frame().GetShape(0)->IsFilled(); };
    ASSERT_TRUE(squareFilled());
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_FILLED_SHAPE));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_TRANSPARENT_FILL));

    controller.m_bRefreshHandles = false;
    controller.m_bHandlesShown = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FILLED_SHAPE));
    EXPECT_FALSE(squareFilled());
    EXPECT_FALSE(controller.m_bFilled);
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_TRANSPARENT_FILL));
    EXPECT_TRUE(controller.m_bRefreshHandles);
    EXPECT_FALSE(controller.m_bHandlesShown);
    EXPECT_TRUE(Frame().GetShape(1)->IsFilled()) << "unselected shapes keep their fill";

    // No border on a shape without fill is refused.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NO_BORDER));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"No fill with no border is not allowed."}));

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FILLED_SHAPE));
    EXPECT_TRUE(squareFilled());
    EXPECT_TRUE(controller.m_bFilled);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TRANSPARENT_FILL));
    EXPECT_FALSE(squareFilled());
    EXPECT_TRUE(controller.m_bFilled) << "Transparent Fill leaves the option as it is";

    // Enabled without a selection, never while a preview plays.
    SelectOnly({});
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_FILLED_SHAPE));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_NO_BORDER));
    controller.Preview().m_bPlaying = 1;
    for (int id : {int{cmd::ID_FILLED_SHAPE}, int{cmd::ID_TRANSPARENT_FILL}, int{cmd::ID_NO_BORDER}, 32844})
        EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    controller.Preview().m_bPlaying = 0;
    EXPECT_TRUE(controller.m_bFilled);
}

TEST_F(SelectionCommandsTest, MarkMovingMarksOnlyTheSelectedShapesParents) {
    parents[1]->m_bMark = 1;
    SelectOnly({0, 2});
    ASSERT_TRUE(controller.ExecuteCommand(kMarkMovingId));
    EXPECT_EQ(parents[0]->m_bMark, 1);
    EXPECT_EQ(parents[1]->m_bMark, 0);
    EXPECT_EQ(parents[2]->m_bMark, 1);
    SelectOnly({});
    EXPECT_FALSE(controller.IsCommandEnabled(kMarkMovingId));
}

// ---- transform trackers ----

struct ArmedTracker {
    int id;
    RectI box;
    std::optional<PointF> centre;
};

// Keeps every start the commands ask for, with the box and pivot they measured.
struct RecordedStarts : TrackerStarter {
    void StartTracker(int id, const RectI& box, std::optional<PointF> centre) override {
        started.push_back({id, box, centre});
    }
    std::vector<ArmedTracker> started;
};

class TrackerCommandsTest : public SelectionCommandsTest {
protected:
    void SetUp() override {
        SelectionCommandsTest::SetUp();
        TrackerCommands& trackers = controller.Commands().Trackers();
        trackers.starter = &starts;
        window = std::make_unique<FakeMainWindowShell>(controller);
        window->transformButton = [this](bool aux, int image, int id) {
            EXPECT_FALSE(aux);
            buttonImages.push_back(image);
            buttonCommands.push_back(id);
        };
    }
    void AddSelectedTextField() {
        auto owned = std::make_unique<CTextField>();
        CTextField* field = owned.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CTextFieldByFrame>(field, 0, 0, 1);
        state->Select();
        Frame().AddShapeNoUndo(state, doc.get());
    }
    ToolState& Tools() { return controller.Commands().tools; }

    RecordedStarts starts;
    std::vector<ArmedTracker>& started = starts.started;
    std::vector<int> buttonImages;
    std::vector<int> buttonCommands;
    std::unique_ptr<FakeMainWindowShell> window;
};

TEST_F(TrackerCommandsTest, EachTransformArmsItsTrackerAroundTheSelectionAndShowsOnTheButton) {
    struct Row {
        int id;
        int image;
        bool refreshesHandles;
    };
    const Row rows[] = {{146, 28, true}, {4147, 24, false}, {32840, 29, false}, {32878, 30, true}, {4148, 25, false}};
    for (const Row& row : rows) {
        started.clear();
        controller.m_bRefreshHandles = false;
        controller.m_bHandlesShown = true;
        ASSERT_TRUE(controller.IsCommandEnabled(row.id)) << row.id;
        ASSERT_TRUE(controller.ExecuteCommand(row.id)) << row.id;
        EXPECT_EQ(Tools().currentTool, row.id);
        EXPECT_EQ(Tools().currentTracker, row.id);
        ASSERT_EQ(started.size(), 1u) << row.id;
        EXPECT_EQ(started[0].id, row.id);
        EXPECT_GT(started[0].box.Width(), 0);
        EXPECT_GT(started[0].box.Height(), 0);
        EXPECT_FALSE(started[0].centre.has_value()) << "no pivot of their own";
        EXPECT_EQ(buttonImages.back(), row.image);
        EXPECT_EQ(controller.Commands().Trackers().transformCommand, row.id);
        EXPECT_EQ(controller.m_bRefreshHandles, row.refreshesHandles) << row.id;
    }
    EXPECT_TRUE(MessageTexts().empty());

    // Nothing selected, or a preview playing: all six are disabled.
    const int ids[] = {146, 4147, 32840, 32878, 4148, 33235};
    SelectOnly({});
    for (int id : ids) EXPECT_FALSE(controller.IsCommandEnabled(id)) << id;
    SelectOnly({0});
    controller.Preview().m_bPlaying = 1;
    for (int id : ids) EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    controller.Preview().m_bPlaying = 0;
}

TEST_F(TrackerCommandsTest, OneSelectedPointGivesAnEmptyBoxAndArmsNoTracker) {
    SelectOnly({});
    Tools().editTarget = 1;
    static_cast<NSidedByFrame*>(Frame().GetShape(1))->GetVertex(2)->Select();
    ASSERT_TRUE(controller.IsCommandEnabled(4147)) << "a selected point enables the transforms";
    EXPECT_FALSE(controller.ExecuteCommand(4147));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Tools().currentTool, 0);
    EXPECT_EQ(Tools().currentTracker, 0);
}

TEST_F(TrackerCommandsTest, ResetRotateCenterForgetsTheShapesPivotAndArmsRotateAgain) {
    Frame().SetShapesPivot({30.0f, 25.0f});
    ASSERT_TRUE(controller.ExecuteCommand(4148));
    ASSERT_EQ(started.size(), 1u);
    ASSERT_TRUE(started[0].centre.has_value());
    EXPECT_FLOAT_EQ(started[0].centre->x, 30.0f);
    EXPECT_FLOAT_EQ(started[0].centre->y, 25.0f);

    // The posted Rotate runs once Reset Rotate Center has returned, on the box alone.
    ASSERT_TRUE(controller.ExecuteCommand(33235));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].id, 4148);
    EXPECT_FALSE(started[1].centre.has_value());
    EXPECT_EQ(started[1].box, started[0].box);
    EXPECT_EQ(Tools().currentTracker, 4148);
}

TEST_F(TrackerCommandsTest, TextRefusesSlantOnceAndMixedTextFieldsEndScale) {
    AddSelectedTextField();
    ASSERT_TRUE(controller.ExecuteCommand(146));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Slant and perspective transforms do not apply to text."}));
    EXPECT_EQ(Tools().currentTracker, 146) << "the tracker is armed all the same";
    EXPECT_FALSE(controller.Commands().Trackers().transformFrameState);

    m_host.ClearRecords();
    ASSERT_TRUE(controller.ExecuteCommand(4147));
    EXPECT_EQ(
        MessageTexts(),
        (std::vector<std::string>{"You are not allowed to scale dynamic text and other types at the same time."}));
    // The posted Select/Move ended the tracker.
    EXPECT_EQ(Tools().currentTracker, 0);
    EXPECT_EQ(Tools().currentTool, cmd::ID_SELECT_SHAPES);
    EXPECT_EQ(buttonCommands.back(), 4147);
}

TEST_F(TrackerCommandsTest, FlipHorizontallyTwiceReturnsTheSelectionAndShowsTheFlipImage) {
    SelectOnly({0, 2});
    const RectI a = Frame().GetShape(0)->Bounds();
    const RectI c = Frame().GetShape(2)->Bounds();
    Tools().currentTracker = 4147;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
    EXPECT_EQ(Tools().currentTracker, 0);
    EXPECT_EQ(Frame().GetShape(0)->Bounds().left, c.left) << "the outer squares change places";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
    EXPECT_EQ(Frame().GetShape(0)->Bounds(), a);
    EXPECT_EQ(Frame().GetShape(2)->Bounds(), c);
    EXPECT_EQ(buttonImages, (std::vector<int>{26, 26}));
    EXPECT_EQ(controller.Commands().Trackers().transformCommand, cmd::ID_FLIP_HORIZONTALLY);

    // The quarter turns leave the button as it is.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ROTATE_LEFT_90));
    EXPECT_EQ(buttonImages.size(), 2u);
}

TEST_F(SelectionCommandsTest, TheZoomBoxKeepsTheSelectionsCentreInTheMiddleOfTheView) {
    controller.Stage().SetViewSize(800, 600);
    // The model point under a view point, at the controller's zoom and scroll.
    const auto modelAt = [&](int x, int y) {
        const PointI o = controller.Stage().ViewOrigin();
        return PointF{static_cast<float>(x - o.x) / controller.Stage().Zoom(),
                      static_cast<float>(y - o.y) / controller.Stage().Zoom()};
    };
    controller.Readouts().m_fExtentMinX = 480;
    controller.Readouts().m_fExtentMaxX = 520;
    controller.Readouts().m_fExtentMinY = 250;
    controller.Readouts().m_fExtentMaxY = 290;
    const PointF selected = modelAt(500, 270);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_BOX, "2"));
    EXPECT_EQ(controller.Stage().Zoom(), 2.0f);
    EXPECT_NEAR(modelAt(400, 300).x, selected.x, 1.0f);
    EXPECT_NEAR(modelAt(400, 300).y, selected.y, 1.0f);

    // Without a selection the middle of the view stays where it is, in a view of any size.
    for (int i = 0; i < 3; ++i) Frame().GetShape(i)->Deselect();
    for (const auto& [width, height, zoom] : {std::tuple{800, 600, "0.5"}, std::tuple{1700, 900, "3"}}) {
        controller.Stage().SetViewSize(width, height);
        const PointF middle = modelAt(width / 2, height / 2);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_BOX, zoom));
        EXPECT_NEAR(modelAt(width / 2, height / 2).x, middle.x, 2.0f) << zoom;
        EXPECT_NEAR(modelAt(width / 2, height / 2).y, middle.y, 2.0f) << zoom;
    }

    // 1.0 puts the stage home, whatever the selection; no factor, or a bad one, changes nothing.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_BOX, "1"));
    EXPECT_EQ(controller.Stage().ScrollX(), 0);
    EXPECT_EQ(controller.Stage().ScrollY(), 0);
    for (const char* bad : {"", "0", "-2", "2x", "nan"})
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ZOOM_BOX, bad)) << bad;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ZOOM_BOX));
    EXPECT_EQ(controller.Stage().Zoom(), 1.0f);
}

}  // namespace
}  // namespace glim::test
