// Shapes / Add Text and Add Centered Text, driven through the view's dispatch with a scripted
// "Text and Font" dialog.

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/movie_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/add_clip_art.h"
#include "editor/tools/text/add_text_tool.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Drives the Add Text tool and the centred text job with a closure in place of the dialog. The
// closure logs in `opened` the choices it was given, then cancels or overwrites them with the
// scripted answer. A test makes a stage, installs the answer, and only then clicks, runs the
// command or calls the job, since that step is what opens the dialog. Results are read back from
// the key frames, the undo states, the posted commands and the messages.
class AddTextToolTest : public ToolStageTest {
protected:
    // The Add Text tool made current, answering `answer` (nothing: Cancel) to its dialog.
    CAddTextTool& UseAddText(std::optional<TextFontChoice> answer) {
        auto* tool = dynamic_cast<CAddTextTool*>(controller.Input().FindTool(cmd::ID_ADD_TEXT));
        EXPECT_NE(tool, nullptr);
        tool->dialog = Answer(std::move(answer));
        controller.m_Tools.currentTool = cmd::ID_ADD_TEXT;
        return *tool;
    }
    // The closure keeps its own copy of the answer, so it can serve several runs, but it also
    // holds `this` and must not outlive the fixture. Logging comes before the cancel check, so
    // cancelled runs are in `opened` too.
    TextFontDialog Answer(std::optional<TextFontChoice> answer) {
        return [this, answer](TextFontChoice& c) {
            opened.push_back(c);
            if (!answer) return false;
            // Saved before the whole struct is overwritten: an answer with an empty face keeps the
            // one the dialog opened with. Answers from Typed name a face and so skip this
            // fallback.
            const std::string typedFace = c.faceName;
            c = *answer;
            if (c.faceName.empty()) c.faceName = typedFace;
            return true;
        };
    }
    // Fields not set here keep the struct's defaults; a test that wants rich text sets the flag on
    // the result.
    static TextFontChoice Typed(const std::string& text, int size = 24) {
        TextFontChoice c;
        c.text = text;
        c.faceName = "DejaVu Sans";
        c.weight = 400;
        c.size = size;
        return c;
    }
    // Null when the shape is not a text, so callers assert on the result before using it.
    CTextByFrame* TextAt(int k, int i) const { return dynamic_cast<CTextByFrame*>(ShapeAt(k, i)); }
    std::vector<int> Posted() const { return m_host.PostedCommands(); }

    std::vector<TextFontChoice> opened;
};

TEST_F(AddTextToolTest, ATypedTextBecomesATextShapeAtTheClickInTheWindowsColours) {
    // The square takes index 0, so the new text is expected at index 1, and it gives the selection
    // check a shape that must stay unselected.
    MakeStage(1, {{10, 10, 20}});
    // Two different colours, so that swapping fill and line would fail the checks below.
    controller.Input().Gesture().drawing.fillColour = 0x00FF00;
    controller.Input().Gesture().drawing.lineColour = 0x0000FF;
    UseAddText(Typed("Hi there\r\n", 30));
    const int states = StateCount(0);
    Click(View(100, 50));

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kTextAndFontDialog);
    EXPECT_EQ(opened[0].text, "") << "the dialog opens on an empty text";
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 2);
    CTextByFrame* text = TextAt(0, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->Position().x, 100.0f);
    EXPECT_FLOAT_EQ(text->Position().y, 50.0f);
    EXPECT_EQ(text->GetBodyColor(), 0x0000FFu) << "a text is drawn in the line colour";
    EXPECT_EQ(text->GetText()->GetRawText(), "Hi there");
    EXPECT_EQ(text->GetText()->GetName(), "Hi there");
    EXPECT_EQ(text->GetText()->GetFontSize(), 30);
    // The fill colour is held by the glyphs in the text's font, not by the text shape, so a letter
    // of "Hi there" is looked up there.
    const CCharGlyph* h = FindCharGlyph(*text->GetText()->GetFont(), 'H');
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetBodyColor(), 0x00FF00u) << "the letters take the fill colour";
    EXPECT_GT(h->GetVertexCount(), 0);
    // One undo state, and the new text is the only selected shape.
    EXPECT_EQ(StateCount(0), states + 1);
    EXPECT_EQ(TopState(0), "Add to Movie");
    EXPECT_TRUE(text->IsSelected());
    EXPECT_FALSE(ShapeAt(0, 0)->IsSelected());
    EXPECT_EQ(Posted(), std::vector<int>{cmd::ID_SELECT_SHAPES});
    // The choices are the next text's defaults.
    EXPECT_EQ(app.m_strPrevFontName, "DejaVu Sans");
    EXPECT_EQ(app.m_nPrevFontSize, 30);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), 1);
}

TEST_F(AddTextToolTest, CancelEmptyAndRichTextsMakeNothing) {
    struct Row {
        const char* what;
        std::optional<TextFontChoice> answer;
        bool drawModeAfter;
        std::vector<int> posted;
    };
    TextFontChoice rich = Typed("bold words");
    rich.richText = true;
    // With the same draw mode setting, a cancel posts the return to the selection tool, while an
    // accepted answer that yields no text posts nothing.
    const Row rows[] = {
        {"cancel", std::nullopt, false, {cmd::ID_SELECT_SHAPES}},
        {"cancel, staying in drawing mode", std::nullopt, true, {}},
        {"only line breaks", Typed("\r\n\r\r\n"), false, {}},
        {"rich text", rich, false, {}},
    };
    for (const Row& r : rows) {
        MakeStage(1, {});
        app.m_bDrawModeAfter = r.drawModeAfter ? 1 : 0;
        // Counted apart from the shapes, because a text object could stay in the movie without
        // being placed on a key frame.
        const int parents = doc->GetCurrentMovie()->GetShapeParentCount();
        const int states = StateCount(0);
        UseAddText(r.answer);
        Click(View(40, 40));
        EXPECT_EQ(KeyFrame(0).GetShapeCount(), 0) << r.what;
        EXPECT_EQ(doc->GetCurrentMovie()->GetShapeParentCount(), parents) << r.what;
        EXPECT_EQ(StateCount(0), states) << r.what;
        EXPECT_EQ(Posted(), r.posted) << r.what;
        EXPECT_TRUE(MessageTexts().empty()) << r.what;
        controller.SetDocument(nullptr);
    }
}

TEST_F(AddTextToolTest, SizesBelowSixAreRaisedAndTheGridSnapsTheClick) {
    MakeStage(1, {});
    app.m_FrameSettings.m_bSnapToGrid = 1;
    app.m_FrameSettings.m_nGridSize = 10;
    UseAddText(Typed("x", 2));
    // 14 pixels right and 16 down from the stage's corner: the grid's nearest point is (10, 20).
    const PointI corner = controller.Stage().ReadoutOrigin();
    Click({corner.x + 14, corner.y + 16});
    CTextByFrame* text = TextAt(0, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText()->GetFontSize(), 6);
    // The position is in model coordinates, so it is mapped back to view pixels before being
    // compared with the stage corner.
    const PointF model = text->Position();
    const PointI back = View(model.x, model.y);
    EXPECT_EQ(back.x - corner.x, 10);
    EXPECT_EQ(back.y - corner.y, 20);
}

TEST_F(AddTextToolTest, ACancelledPlacementLeavesNoTextBehind) {
    MakeStage(2, {});
    FakeDrawingChoosers choosers(controller);
    // The text dialog is accepted here; it is the placement step after it that refuses.
    choosers.addClipArt = [](AddClipArtModel&) { return false; };
    const int parents = doc->GetCurrentMovie()->GetShapeParentCount();
    UseAddText(Typed("gone"));
    Click(View(40, 40));
    EXPECT_EQ(KeyFrame(0).GetShapeCount() + KeyFrame(1).GetShapeCount(), 0);
    EXPECT_EQ(doc->GetCurrentMovie()->GetShapeParentCount(), parents);
    // Unlike a cancel in the text dialog, this one posts no tool change.
    EXPECT_TRUE(Posted().empty());
}

TEST_F(AddTextToolTest, CenteredTextIsMadeEvenRichAndCentredOnTheStage) {
    MakeStage(1, {});
    TextFontChoice rich = Typed("Middle");
    // The same flag makes the Add Text tool produce nothing.
    rich.richText = true;
    CCenteredTextJob job(controller);
    job.dialog = Answer(rich);
    ASSERT_TRUE(job.AddCenteredText());
    CTextByFrame* text = TextAt(0, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsSelected());
    const RectF box = text->BoundsF();
    const float width = static_cast<float>(doc->m_Settings.m_nMovieWidth);
    const float height = static_cast<float>(doc->m_Settings.m_nMovieHeight);
    const PointI offset = doc->GetStageOffset();
    // Shape coordinates include the stage offset: a movie 500 wide at offset 20 has its middle at
    // 20 + 250 = 270.
    EXPECT_NEAR((box.left + box.right) / 2, offset.x + width / 2, 1.0f);
    EXPECT_NEAR((box.top + box.bottom) / 2, offset.y + height / 2, 1.0f);

    // Cancel makes nothing.
    CCenteredTextJob cancelled(controller);
    cancelled.dialog = Answer(std::nullopt);
    EXPECT_FALSE(cancelled.AddCenteredText());
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), 1);
}

TEST_F(AddTextToolTest, TheWindowsDialogServesAddTextAndEditText) {
    MakeStage(1, {});
    // Installed through the controller instead of on the tool, so one dialog reaches both
    // commands.
    InstallTextAndFontDialog(controller, Answer(Typed("first")));
    controller.m_Tools.currentTool = cmd::ID_ADD_TEXT;
    Click(View(60, 60));
    CTextByFrame* text = TextAt(0, 0);
    ASSERT_NE(text, nullptr);
    // Enabled without a further click, since a newly added text is left selected.
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_TEXT));

    InstallTextAndFontDialog(controller, Answer(Typed("second\r\n")));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_TEXT));
    EXPECT_EQ(text->GetText()->GetRawText(), "second");
    // The last entry is the Edit Text run; the first, from Add Text, opened on an empty text.
    EXPECT_EQ(opened.back().text, "first") << "Edit Text opens on the shape's text";

    InstallTextAndFontDialog(controller, Answer(Typed("\r\n")));
    // Add Text drops a text of line breaks silently, whereas Edit Text fails with a message and
    // keeps the old string.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_TEXT));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Text string cannot be empty."});
    EXPECT_EQ(text->GetText()->GetRawText(), "second");
}

}  // namespace
}  // namespace glim::test
