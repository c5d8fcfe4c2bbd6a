// The drawing view's pop-up menu: the points menu for a point tool or a point selection, a kind's
// own menu when every selected shape is of that kind, else the general one, each at the basic
// levels as they have it; no menu while a drag or single step runs.

#include <gtest/gtest.h>

#include <memory>

#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "kinds/clip/clip.h"
#include "kinds/group/group.h"
#include "kinds/text/static_text.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class ViewPopupTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        app.m_nSkillLevel = 33096;
        controller.GoToKeyFrame(0);
    }
    // A selected state of a new parent of the kind, in the first key frame.
    template <class Parent, class State, class... Args>
    void AddSelected(Args&&... args) {
        auto parent = std::make_unique<Parent>(std::forward<Args>(args)...);
        Parent* p = parent.get();
        Movie().AddShapeParent(std::move(parent));
        std::unique_ptr<ShapeByFrame> state = MakeState<State>(p);
        state->Select();
        doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    }
    template <class State, class Parent>
    static std::unique_ptr<ShapeByFrame> MakeState(Parent* p) {
        if constexpr (std::is_constructible_v<State, Parent*, int, int, int>)
            return std::make_unique<State>(p, 0, 0, 1);
        else
            return std::make_unique<State>(p);
    }
    void AddSquare() {
        auto p = std::make_unique<NSidedShape>("square", 1);
        CShapeParent* raw = p.get();
        Movie().AddShapeParent(std::move(p));
        AddSelectedSquare(*doc, 0, raw, 10, 10, 20);
    }
    void Clear() {
        CKeyFrame* kf = doc->GetKeyFrame(0);
        for (int i = 0; i < kf->GetShapeCount(); ++i) kf->GetShape(i)->Deselect();
    }
};

TEST_F(ViewPopupTest, TheSelectionsKindChoosesTheMenu) {
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewMenu) << "nothing selected";
    app.m_nSkillLevel = 33095;
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewBasicMenu);
    app.m_nSkillLevel = 33096;

    AddSquare();
    AddSquare();
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewShapesMenu);
    Clear();
    AddSelected<CShapeButton, CButtonByFrame>("button");
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewButtonsMenu);
    app.m_nSkillLevel = 779;
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewBasicButtonsMenu);
    app.m_nSkillLevel = 33096;
    // A button and a movie clip share no kind: the general menu.
    AddSelected<CShapeSprite, CSpriteByFrame>("clip");
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewMenu);
    Clear();
    AddSelected<CShapeSprite, CSpriteByFrame>("clip2");
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewClipsMenu);
    Clear();
    AddSelected<CShapeText, CTextByFrame>();
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewTextsMenu);
    Clear();
    AddSelected<CShapeGroupParent, CShapeGroup>("group");
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewGroupsMenu);

    // Points come first: a point selection, or a point tool armed.
    controller.Selection().m_bPointsSelected = true;
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewPointsMenu);
    controller.Selection().m_bPointsSelected = false;
    controller.m_Tools.currentTool = cmd::ID_ADD_POINT;
    EXPECT_EQ(controller.Input().ViewPopupMenu(), cmd::kViewPointsMenu);
    controller.m_Tools.currentTool = 0;

    // No menu while a drag runs.
    controller.m_bMouseDrag = true;
    EXPECT_EQ(controller.Input().ViewPopupMenu(), 0);
}

// Every menu the view opens is built, and Rename Shape is reached from each shape menu under the
// name of the kind.
TEST(ViewPopupMenus, EachMenuCarriesItsCommands) {
    const struct {
        int menu;
        int id;
        const char* text;
    } cases[] = {
        {cmd::kViewPointsMenu, cmd::ID_GET_POSITION, "Get Position..."},
        {cmd::kViewPointsMenu, cmd::ID_APPEND_TO_LINE, "Append to Line"},
        {cmd::kViewButtonsMenu, cmd::ID_RENAME_SHAPE, "Rename Button..."},
        {cmd::kViewBasicButtonsMenu, cmd::ID_EDIT_BUTTON_STATES, "Edit Button States..."},
        {cmd::kViewTextsMenu, cmd::ID_EDIT_TEXT, "Edit Text..."},
        {cmd::kViewTextsMenu, cmd::ID_RENAME_SHAPE, "Rename Text Object..."},
        {cmd::kViewShapesMenu, cmd::ID_RENAME_SHAPE, "Rename Shape..."},
        {cmd::kViewClipsMenu, cmd::ID_RENAME_SHAPE, "Rename Shape..."},
        {cmd::kViewGroupsMenu, cmd::ID_RENAME_SHAPE, "Rename Group..."},
        {cmd::kViewMenu, cmd::ID_RENAME_SHAPE, "Rename Shape..."},
        {cmd::kViewBasicMenu, cmd::ID_EDIT_TEXT, "Edit Text..."},
        {cmd::kViewMenu, cmd::ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
        {cmd::kViewMenu, cmd::ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
        {cmd::kViewBasicMenu, cmd::ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
        {cmd::kViewBasicMenu, cmd::ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
    };
    for (const auto& c : cases) {
        const auto menu = cmd::BuildMenu(c.menu);
        ASSERT_EQ(menu.size(), 1u) << c.menu;
        bool found = false;
        for (const cmd::MenuNode& n : menu.front().items) found = found || (n.id == c.id && n.text == c.text);
        EXPECT_TRUE(found) << c.menu << " " << c.text;
    }
}

}  // namespace
}  // namespace glim::test
