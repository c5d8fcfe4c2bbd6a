// The text commands of the property rows and the guide, through the window's text dialog: a
// component font asked on the first selected component reaches every selected one (the label
// text only with the label command), Cancel changes nothing, and a centred text is asked for at
// once and placed, selected, with the Add Text tool armed.

#include <optional>
#include <string>
#include <vector>

#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/text/text_commands.h"
#include "kinds/component/component.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "render/text/font_cache.h"
#include "support/outline_samples.h"

namespace glim::test {
namespace {

using namespace glim::editor;

constexpr int kRectangleToolForTextTest = 32775;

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
    // A text typed into the centred-text command's dialog, in DejaVu Sans 20 unless told.
    bool PlaceCentredText(const std::string& text, const std::string& face = "DejaVu Sans", int size = 20) {
        InstallDialog();
        TextFontChoice typed;
        typed.text = text;
        typed.faceName = face;
        typed.size = size;
        answer = typed;
        return controller.IsCommandEnabled(cmd::ID_CENTERED_TEXT) && controller.ExecuteCommand(cmd::ID_CENTERED_TEXT);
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
    controller.Selection().UpdateSelectionFlags();

    TextFontChoice typed;
    typed.text = "Go";
    typed.text2 = "_serif";
    typed.faceName = "DejaVu Serif";
    typed.weight = 700;
    typed.italic = 1;
    typed.size = 18;
    typed.charSet = 204;
    answer = typed;
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_LIST_FONT));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_LIST_FONT));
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
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_LABEL_FONT));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].templateId, kLabelTextDialog);
    EXPECT_EQ(opened[1].text, "First");
    EXPECT_EQ(ComponentAt(2)->GetLabel(), "Go");

    // Cancel changes nothing.
    answer.reset();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CAPTION_FONT));
    EXPECT_EQ(opened.back().templateId, kCaptionTextDialog);
    EXPECT_EQ(ComponentAt(0)->GetSize(), 18);
}

TEST_F(TextCommandsTest, ACentredTextIsAskedAtOnceAndPlacedWithTheTextToolArmed) {
    ASSERT_TRUE(PlaceCentredText("Hi"));
    EXPECT_EQ(controller.Input().CurrentTool(), cmd::ID_ADD_TEXT);
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_CENTERED_TEXT));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kTextAndFontDialog);
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
    auto* text = dynamic_cast<CShapeText*>(ShapeAt(0, 0)->GetShapeParent());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetRawText(), "Hi");
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected());
}

// Break Apart Text turns the selected text into one text per character, or each selected text
// into one shape with points, as one undoable step, and hands the pieces to the select tool.
TEST_F(TextCommandsTest, BreakApartTextReplacesTheSelectedTextsByTheirPieces) {
    ASSERT_TRUE(PlaceCentredText("Hi"));
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
    const int statesBefore = KeyFrame(0).GetStateCount();

    m_host.ClearRecords();
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_BREAK_INTO_CHARACTERS));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BREAK_INTO_CHARACTERS));
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 2);
    std::string letters;
    for (int i = 0; i < 2; ++i) {
        auto* letter = dynamic_cast<CShapeText*>(ShapeAt(0, i)->GetShapeParent());
        ASSERT_NE(letter, nullptr) << i;
        letters += letter->GetRawText();
        ShapeAt(0, i)->Select();
    }
    EXPECT_EQ(letters, "Hi");
    EXPECT_EQ(KeyFrame(0).GetStateCount(), statesBefore + 1);
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
    EXPECT_TRUE(doc->IsModified());

    // Each selected letter becomes a shape with points, which is no text to break again.
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TEXT_TO_SHAPE));
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(dynamic_cast<CShapeText*>(ShapeAt(0, i)->GetShapeParent()), nullptr) << i;
        ShapeAt(0, i)->Select();
    }
    controller.Selection().UpdateSelectionFlags();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_BREAK_INTO_CHARACTERS));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_CONVERT_TEXT_TO_SHAPE));
}

// A text converted to a shape with points keeps its letters: the shape's outline is the glyphs'
// outlines placed as the text draws them (each curve with its own control point), inside the
// text's box, for a TrueType face and for the CFF face fontconfig gives Helvetica, one letter and
// a word.
TEST_F(TextCommandsTest, ConvertToAShapeWithPointsKeepsTheLettersOutlines) {
    const struct {
        const char* face;
        const char* file;  // the face's file ends so
        const char* text;
    } cases[] = {{"DejaVu Sans", ".ttf", "O"},
                 {"DejaVu Sans", ".ttf", "Og"},
                 {"Helvetica", ".otf", "O"},
                 {"Helvetica", ".otf", "Og"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + c.text);
        const std::string file = FindFontFile(c.face, false, false);
        ASSERT_TRUE(file.ends_with(c.file)) << file;
        controller.SetDocument(nullptr);
        MakeStage(1, {});
        constexpr int kSize = 200;
        ASSERT_TRUE(PlaceCentredText(c.text, c.face, kSize));
        ShapeByFrame* textState = ShapeAt(0, 0);
        auto* text = dynamic_cast<CShapeText*>(textState->GetShapeParent());
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->GetFont(), nullptr);
        const RectI box = textState->Bounds();
        const PointF at = textState->Position();
        // The glyphs' outlines where the text draws them: letter after letter at the reference
        // height, scaled to the text's size.
        const float scale = static_cast<float>(kSize) / kGlyphReferenceHeight;
        SampledOutline letters;
        float pen = 0;
        for (const char ch : std::string(c.text)) {
            const CCharGlyph* g = FindCharGlyph(*text->GetFont(), static_cast<unsigned char>(ch));
            ASSERT_NE(g, nullptr) << ch;
            ASSERT_GT(g->GetVertexCount(), 0) << ch;
            const SampledOutline one = SampleVertexOutline(*g, 16, [&](PointF p) {
                return PointF{at.x + (p.x + pen) * scale, at.y + p.y * scale};
            });
            letters.insert(letters.end(), one.begin(), one.end());
            pen += static_cast<float>(text->GetSpacing()) + g->m_fWidth;
        }

        ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_CONVERT_TEXT_TO_SHAPE));
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TEXT_TO_SHAPE));
        ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
        const auto* shape = dynamic_cast<const NSidedByFrame*>(ShapeAt(0, 0));
        ASSERT_NE(shape, nullptr);
        const PointF placed = shape->Position();
        const SampledOutline made = SampleVertexOutline(*shape, 16, [&](PointF p) {
            return PointF{placed.x + p.x, placed.y + p.y};
        });
        // A tenth of a pixel is float rounding at 200 pixels; a control point out of place
        // strays by tens of pixels.
        EXPECT_LE(FarthestStray(made, letters), 0.1);
        EXPECT_LE(FarthestStray(letters, made), 0.1);
        int outside = 0;
        for (const auto& line : made)
            for (PointF p : line)
                outside +=
                    p.x < box.left - 1.0f || p.x > box.right + 1.0f || p.y < box.top - 1.0f || p.y > box.bottom + 1.0f;
        EXPECT_EQ(outside, 0) << "outside the text's box " << box.left << "," << box.top << " " << box.right << ","
                              << box.bottom;
    }
}

TEST_F(TextCommandsTest, ADynamicTextFontReachesEverySelectedField) {
    InstallDialog();
    for (int i = 0; i < 2; ++i) {
        controller.m_Tools.currentTool = 33063;
        Drag({150 + 150 * i, 200}, {270 + 150 * i, 240}, 0, false);
    }
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 2);
    SelectOnly(0, {0, 1});
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_FIELD_FONT));
    TextFontChoice typed;
    typed.text = "Score";
    typed.text2 = "_serif";
    typed.faceName = "DejaVu Serif";
    typed.weight = 700;
    typed.size = 24;
    answer = typed;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FIELD_FONT));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kDynamicTextDialog);
    for (int i : {0, 1}) {
        auto* field = dynamic_cast<CTextField*>(ShapeAt(0, i)->GetShapeParent());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->m_strFontName, "DejaVu Serif") << i;
        EXPECT_EQ(field->m_strExportFontName, "_serif") << i;
        EXPECT_EQ(field->m_nWeight, 700) << i;
        EXPECT_EQ(field->GetFontSize(), 24) << i;
        EXPECT_EQ(field->GetRawText(), "Score") << i;
    }
    // A selected shape that is no dynamic text turns the command off.
    controller.m_Tools.currentTool = kRectangleToolForTextTest;
    Drag({150, 350}, {250, 400}, 0, false);
    SelectOnly(0, {0, 2});
    controller.Selection().UpdateSelectionFlags();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_FIELD_FONT));
}

// A field that embeds characters gets its embedded font rebuilt for the new settings; another
// weight (not another size) asks for its characters again.
TEST_F(TextCommandsTest, ADynamicTextFontRebuildsTheEmbeddedFontAndAsksAgainWhenTheFontChanged) {
    InstallDialog();
    controller.m_Tools.currentTool = 33063;
    Drag({150, 200}, {270, 240}, 0, false);
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
    auto* field = dynamic_cast<CTextField*>(ShapeAt(0, 0)->GetShapeParent());
    ASSERT_NE(field, nullptr);
    field->m_strFontName = "DejaVu Sans";
    field->m_nWeight = 400;
    field->m_nItalic = 0;
    field->m_nEmbedFlags = kEmbedDigits;
    SelectOnly(0, {0});
    controller.Selection().UpdateSelectionFlags();
    TextFontChoice typed;
    typed.text = "hi";
    typed.faceName = "DejaVu Sans";
    typed.weight = 400;
    typed.size = 24;
    answer = typed;
    m_host.ClearRecords();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FIELD_FONT));
    EXPECT_TRUE(m_host.Messages().empty());
    ASSERT_NE(field->GetFont(), nullptr);
    EXPECT_EQ(field->GetFont()->GetWeight(), 400);
    EXPECT_NE(FindCharGlyph(*field->GetFont(), '7'), nullptr);

    typed.weight = 700;
    answer = typed;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FIELD_FONT));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text,
              "The dynamic text font has changed since embed characters was selected. Select embed characters again.");
    ASSERT_NE(field->GetFont(), nullptr);
    EXPECT_EQ(field->GetFont()->GetWeight(), 700);
    EXPECT_NE(FindCharGlyph(*field->GetFont(), '7'), nullptr);
}

}  // namespace
}  // namespace glim::test
