// The interface-component tools: the component each makes from a dragged box.

#include <memory>
#include <string>
#include <vector>

#include "document/media_resources.h"
#include "editor/commands/command_groups.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/tool_fixture.h"
#include "editor/state/main_window_services.h"
#include "editor/table/command_ids.h"
#include "editor/tools/components/component_tools.h"
#include "editor/tools/tool_set.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Checks how a dragged box becomes an interface component, first by calling the tools directly and
// then through mouse gestures on a stage. Create gets the tool for a command, lets it build a
// state from the box and returns that state as a CComponentByFrame. The test owns the state until
// AddShapeNoUndo files it in a key frame; tests that just measure it let it go. The gesture test
// sets the current tool and drags instead, and then looks for the new shape in the key frame.
class ComponentToolsTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        app.m_strMessageFontName = "DejaVu Sans";
        // The size test looks for 204 in components that take the application's font and for its
        // absence in the media player, so the value must differ from the one a component has
        // without these settings.
        app.m_nCharSet = 204;
    }
    // Returns null after recording a failure, because the fatal ASSERT macros cannot be used in a
    // function that returns a value. Callers have to check the result before they use it.
    std::unique_ptr<CComponentByFrame> Create(int command, RectI box) {
        auto tool = MakeComponentTool(command, controller);
        EXPECT_NE(tool, nullptr) << command;
        if (!tool) return nullptr;
        EXPECT_EQ(tool->CommandId(), command);
        std::unique_ptr<ShapeByFrame> state = tool->CreateShape(box);
        auto* component = dynamic_cast<CComponentByFrame*>(state.get());
        EXPECT_NE(component, nullptr) << command;
        if (!component) return nullptr;
        // Ownership moves from the base pointer to the derived one. Without the release both smart
        // pointers would delete the same object.
        state.release();
        return std::unique_ptr<CComponentByFrame>(component);
    }
};

// The check box is 12 x 12 whatever the box, while the content pane and the slide show raise a
// side below 75 to 75: a box of 30 x 120 gives 75 x 120. The other rows keep the box's size. The
// position is the box's top left corner throughout.
TEST_F(ComponentToolsTest, EachToolSizesItsComponentByItsRule) {
    struct Row {
        int command;
        // Left, top, right and bottom, so {10, 20, 110, 50} is 100 wide and 30 high.
        RectI box;
        float width, height;
        const char* label;
        bool font;
    } rows[] = {
        {cmd::ID_ADD_PUSH_BUTTON, {10, 20, 110, 50}, 100, 30, "Label", true},
        {cmd::ID_ADD_CHECK_BOX, {10, 20, 210, 120}, 12, 12, "Label", true},
        {cmd::ID_ADD_CHECK_BOX, {40, 50, 42, 51}, 12, 12, "Label", true},
        {cmd::ID_ADD_SLIDER, {0, 0, 40, 200}, 40, 200, "", true},
        {cmd::ID_ADD_LIST_BOX, {5, 5, 105, 85}, 100, 80, "", true},
        {cmd::ID_ADD_COMBO_BOX, {5, 5, 125, 25}, 120, 20, "", true},
        {cmd::ID_ADD_CONTENT_PANE, {10, 10, 40, 130}, 75, 120, "", true},
        {cmd::ID_ADD_CONTENT_PANE, {10, 10, 210, 20}, 200, 75, "", true},
        {cmd::ID_ADD_SLIDE_SHOW, {0, 0, 30, 30}, 75, 75, "", true},
        // Without a skin that gives limits the player takes the box.
        {cmd::ID_ADD_MEDIA_PLAYER, {0, 0, 600, 50}, 600, 50, "", false},
    };
    for (const Row& r : rows) {
        auto state = Create(r.command, r.box);
        ASSERT_NE(state, nullptr) << r.command;
        EXPECT_FLOAT_EQ(state->Position().x, static_cast<float>(r.box.left)) << r.command;
        EXPECT_FLOAT_EQ(state->Position().y, static_cast<float>(r.box.top)) << r.command;
        EXPECT_FLOAT_EQ(state->GetWidth(), r.width) << r.command;
        EXPECT_FLOAT_EQ(state->GetHeight(), r.height) << r.command;
        const CShapeComponent* c = state->GetComponent();
        EXPECT_EQ(c->GetLabel(), r.label) << r.command;
        if (r.font) {
            EXPECT_EQ(c->GetFontName(), "DejaVu Sans") << r.command;
            EXPECT_EQ(c->GetCharSet(), 204) << r.command;
        } else {
            EXPECT_NE(c->GetCharSet(), 204) << r.command;
        }
        // The state was never placed in a key frame, yet its component is already listed in the
        // movie: creating it is enough to file it there.
        EXPECT_GE(doc->GetCurrentMovie()->FindShapeParentIndex(c), 0) << r.command;
    }
    // A command that belongs to no component tool gives null. Create would record that as a
    // failure, so the factory is called directly.
    EXPECT_EQ(MakeComponentTool(cmd::ID_ADD_TEXT, controller), nullptr);
}

// The width must be strictly greater for a horizontal slider; the 100 x 100 box gives a vertical
// one.
TEST_F(ComponentToolsTest, SliderLiesAlongItsLongerSide) {
    struct Row {
        RectI box;
        int horizontal;
    } rows[] = {{{0, 0, 40, 200}, 0}, {{0, 0, 200, 40}, 1}, {{0, 0, 100, 100}, 0}};
    for (const Row& r : rows) {
        auto state = Create(cmd::ID_ADD_SLIDER, r.box);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(dynamic_cast<CShapeSlider*>(state->GetComponent())->IsHorizontal(), r.horizontal)
            << r.box.right << " x " << r.box.bottom;
    }
}

// Width and height are limited independently: 600 x 200 loses width alone and becomes 400 x 200,
// while 100 x 50 is raised on both sides to 150 x 100.
TEST_F(ComponentToolsTest, MediaPlayerKeepsWithinItsSkinsLimits) {
    CMediaPlayerStyle skin;
    // The test never picks a skin for the player, so the limits have to be listed under the
    // default name to take effect.
    skin.name = kDefaultSkin;
    skin.hasLimits = true;
    skin.minWidth = 150;
    skin.maxWidth = 400;
    skin.minHeight = 100;
    skin.maxHeight = 300;
    doc->m_MediaPlayerStyles.push_back(skin);
    struct Row {
        RectI box;
        float width, height;
    } rows[] = {{{0, 0, 600, 200}, 400, 200}, {{0, 0, 100, 50}, 150, 100}, {{0, 0, 300, 500}, 300, 300}};
    for (const Row& r : rows) {
        auto state = Create(cmd::ID_ADD_MEDIA_PLAYER, r.box);
        ASSERT_NE(state, nullptr);
        EXPECT_FLOAT_EQ(state->GetWidth(), r.width) << r.box.right;
        EXPECT_FLOAT_EQ(state->GetHeight(), r.height) << r.box.right;
    }
}

TEST_F(ComponentToolsTest, InstanceNamesFollowOneAnotherAndAComponentWithoutItsClipStaysReadable) {
    // Each button is placed (as the release does) before the next is drawn.
    std::vector<CComponentByFrame*> placed;
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<ShapeByFrame> state = Create(cmd::ID_ADD_PUSH_BUTTON, {0, 30 * i, 50, 30 * i + 20});
        ASSERT_NE(state, nullptr);
        // The plain pointer is taken before AddShapeNoUndo receives the state. The key frame keeps
        // the shape alive for the checks below.
        placed.push_back(static_cast<CComponentByFrame*>(state.get()));
        doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    }
    CComponentByFrame* first = placed[0];
    CComponentByFrame* second = placed[1];
    EXPECT_EQ(first->GetComponent()->GetName(), "pushbutton1");
    EXPECT_EQ(second->GetComponent()->GetName(), "pushbutton2");
    EXPECT_GT(second->GetComponent()->GetLevel(), first->GetComponent()->GetLevel()) << "each on the top level";
    for (const CComponentByFrame* s : placed) {
        const CShapeComponent* c = s->GetComponent();
        // Bound to its clip, or (no components document here) the version that needs none,
        // with the user told once per button.
        EXPECT_EQ(c->IsConverted(), c->HasNestedMovie());
    }
    // Whether the clip can be attached depends on the data available to the run, so the messages
    // are checked just for the unbound case: one per button, two in all.
    if (!first->GetComponent()->HasNestedMovie()) {
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>(2, kCantAttachComponent)));
    }
    // The check box has no clip: nothing is attached and nothing is said.
    m_host.ClearRecords();
    auto check = Create(cmd::ID_ADD_CHECK_BOX, {0, 0, 5, 5});
    EXPECT_FALSE(check->GetComponent()->IsConverted());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ComponentToolsTest, APushButtonMadeWithoutItsClipIsSavedAndReadBack) {
    // No components document: the button cannot be bound to its clip.
    controller.SetDocument(nullptr);
    fs::create_directories(m_dir / "no-data");
    // The override is a local object that lasts to the end of the test, so it covers both the
    // document made next and the one that reads the file back.
    DataFolderOverride noData(m_dir / "no-data");
    // This replaces the document the controller was working on, which is why the controller is
    // detached beforehand and attached again afterwards.
    doc = NewDoc();
    controller.SetDocument(doc.get());
    // Drops whatever was recorded during the setup, so that the single message expected below can
    // come from the button alone.
    m_host.ClearRecords();
    std::unique_ptr<ShapeByFrame> state = Create(cmd::ID_ADD_PUSH_BUTTON, {10, 10, 90, 40});
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kCantAttachComponent});
    EXPECT_FALSE(static_cast<CComponentByFrame&>(*state).GetComponent()->IsConverted());
    doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    ASSERT_TRUE(doc->OnSave(Path("button.fun")));

    // Reading into a second document makes the checks depend on the file and not on objects still
    // in memory.
    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(Path("button.fun"))) << (MessageTexts().empty() ? "" : MessageTexts().back());
    ASSERT_EQ(read->GetKeyFrame(0)->GetShapeCount(), 1);
    const auto* button = dynamic_cast<CComponentByFrame*>(read->GetKeyFrame(0)->GetShape(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent()->GetLabel(), "Label");
    // The box ran from 10 to 90, so the width must come back as 80.
    EXPECT_FLOAT_EQ(button->GetWidth(), 80.0f);
}

// The tools through the view's dispatch: a drag makes the component in the current frame.
class ComponentGestureTest : public ToolStageTest {};

TEST_F(ComponentGestureTest, ADraggedBoxBecomesTheSelectedComponentAndAClickMakesNothing) {
    MakeStage(1, {{10, 10, 20}});
    struct Row {
        int tool;
        // Stage coordinates, which View converts for the mouse. The check box row drags up and to
        // the left, and its shape must still stand at the upper left corner, 30, 40.
        PointF from, to;
        float x, y, width, height;
    } rows[] = {
        {cmd::ID_ADD_CHECK_BOX, {130, 90}, {30, 40}, 30, 40, 12, 12},
        {cmd::ID_ADD_CONTENT_PANE, {50, 50}, {80, 170}, 50, 50, 75, 120},
        {cmd::ID_ADD_LIST_BOX, {50, 50}, {150, 130}, 50, 50, 100, 80},
    };
    for (const Row& r : rows) {
        // The previous component's panel rebuild runs first.
        m_host.FireAllTimers();
        m_host.ClearRecords();
        controller.m_Tools.currentTool = r.tool;
        ASSERT_NE(controller.Input().FindTool(r.tool), nullptr) << r.tool;
        // The count before the drag is also the index of the shape the drag adds.
        const int shapes = KeyFrame(0).GetShapeCount();
        Drag(View(r.from.x, r.from.y), View(r.to.x, r.to.y));
        ASSERT_EQ(KeyFrame(0).GetShapeCount(), shapes + 1) << r.tool;
        auto* made = dynamic_cast<CComponentByFrame*>(ShapeAt(0, shapes));
        ASSERT_NE(made, nullptr) << r.tool;
        EXPECT_FLOAT_EQ(made->Position().x, r.x) << r.tool;
        EXPECT_FLOAT_EQ(made->Position().y, r.y) << r.tool;
        EXPECT_FLOAT_EQ(made->GetWidth(), r.width) << r.tool;
        EXPECT_FLOAT_EQ(made->GetHeight(), r.height) << r.tool;
        EXPECT_TRUE(made->IsSelected()) << r.tool;
        // The shape that MakeStage put there must not stay selected beside the new one.
        EXPECT_FALSE(ShapeAt(0, 0)->IsSelected()) << r.tool;
        EXPECT_EQ(TopState(0), "Add to Movie") << r.tool;
        EXPECT_TRUE(controller.Input().Overlays().Empty()) << "the band goes with the release";
        // Making a component posts one command, the change to the selection tool. The loop
        // therefore sets its tool anew for each row.
        EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES}) << r.tool;
        // A timer is still pending here, which is why the next round starts by firing the timers.
        EXPECT_NE(controller.Commands().Timers().PanelRebuildTimer(), 0) << "the properties follow the new shape";
    }
    // A click, or a 1-pixel drag, makes nothing.
    const int shapes = KeyFrame(0).GetShapeCount();
    controller.m_Tools.currentTool = cmd::ID_ADD_PUSH_BUTTON;
    Click(View(200, 200));
    Drag(View(200, 200), View(201, 201));
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), shapes);
}

}  // namespace
}  // namespace glim::test
