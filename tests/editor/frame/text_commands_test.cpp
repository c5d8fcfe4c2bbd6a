// The text commands of the property rows and the guide, through the window's text dialog: a
// component font asked on the first selected component reaches every selected one (the label
// text only with the label command), Cancel changes nothing, and a centred text is asked for at
// once and placed, selected, with the Add Text tool armed.

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/command_ids.h"
#include "editor/frame/tool_fixture.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/text/text_commands.h"
#include "kinds/component/component.h"
#include "kinds/text/static_text.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class TextCommandsTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        app.m_nSkillLevel = app::kSkillAdvanced;
        app.m_bDrawModeAfter = 1;
        MakeStage(1, {});
    }
    // The window's dialog: records the choice it opened on and answers `answer` (nothing: Cancel).
    void InstallDialog() {
        InstallTextAndFontDialog(controller, [this](TextFontChoice& c) {
            opened.push_back(c);
            if (!answer) return false;
            const int templateId = c.templateId;
            c = *answer;
            c.templateId = templateId;
            return true;
        });
    }
    CShapeComponent* ComponentAt(int i) const {
        auto* s = ShapeAt(0, i);
        return s ? dynamic_cast<CShapeComponent*>(s->GetShapeParent()) : nullptr;
    }

    std::vector<TextFontChoice> opened;
    std::optional<TextFontChoice> answer;
};

TEST_F(TextCommandsTest, AComponentFontReachesEverySelectedComponent) {
    InstallDialog();
    for (int i = 0; i < 3; ++i) {
        controller.m_Tools.currentTool = cmd::ID_ADD_PUSH_BUTTON;
        Drag({150 + 120 * i, 200}, {250 + 120 * i, 240}, 0, false);
    }
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 3);
    ComponentAt(0)->SetLabel("First");
    SelectOnly(0, {0, 2});
    controller.UpdateSelectionFlags();

    TextFontChoice typed;
    typed.text = "Go";
    typed.text2 = "_serif";
    typed.faceName = "DejaVu Serif";
    typed.weight = 700;
    typed.italic = 1;
    typed.size = 18;
    typed.charSet = 204;
    answer = typed;
    ASSERT_TRUE(controller.IsCommandEnabled(kListFontCommand));
    ASSERT_TRUE(controller.ExecuteCommand(kListFontCommand));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kListTextDialog);
    EXPECT_EQ(opened[0].text, kFirstListItem);
    for (int i : {0, 2}) {
        const CShapeComponent& c = *ComponentAt(i);
        EXPECT_EQ(c.GetFontName(), "DejaVu Serif") << i;
        EXPECT_EQ(c.GetScriptFontName(), "_serif") << i;
        EXPECT_EQ(c.GetWeight(), 700) << i;
        EXPECT_EQ(c.GetItalic(), 1) << i;
        EXPECT_EQ(c.GetSize(), 18) << i;
        EXPECT_EQ(c.GetCharSet(), 204) << i;
    }
    EXPECT_EQ(ComponentAt(0)->GetLabel(), "First") << "only the label command changes the label";
    EXPECT_NE(ComponentAt(1)->GetWeight(), 700) << "an unselected component keeps its font";

    // The label command opens on the first selected component's label and sets it.
    ASSERT_TRUE(controller.ExecuteCommand(kLabelFontCommand));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].templateId, kLabelTextDialog);
    EXPECT_EQ(opened[1].text, "First");
    EXPECT_EQ(ComponentAt(2)->GetLabel(), "Go");

    // Cancel changes nothing.
    answer.reset();
    EXPECT_FALSE(controller.ExecuteCommand(kCaptionFontCommand));
    EXPECT_EQ(opened.back().templateId, kCaptionTextDialog);
    EXPECT_EQ(ComponentAt(0)->GetSize(), 18);
}

TEST_F(TextCommandsTest, ACentredTextIsAskedAtOnceAndPlacedWithTheTextToolArmed) {
    InstallDialog();
    TextFontChoice typed;
    typed.text = "Hi";
    typed.faceName = "DejaVu Sans";
    typed.size = 20;
    answer = typed;
    ASSERT_TRUE(controller.IsCommandEnabled(kCenteredTextCommand));
    ASSERT_TRUE(controller.ExecuteCommand(kCenteredTextCommand));
    EXPECT_EQ(controller.CurrentTool(), kAddTextTool);
    EXPECT_TRUE(controller.IsCommandChecked(kCenteredTextCommand));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kTextAndFontDialog);
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
    auto* text = dynamic_cast<CShapeText*>(ShapeAt(0, 0)->GetShapeParent());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetRawText(), "Hi");
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected());
}

}  // namespace
}  // namespace glim::test
