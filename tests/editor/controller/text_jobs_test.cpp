// The text jobs: Edit Text, the dynamic text field's font and embedded characters, the
// component texts and the text effects wizard's texts, each through a scripted dialog.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/controller/controller_doc.h"
#include "editor/tools/text/text_jobs.h"
#include "kinds/component/component.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "model/shape/vertex.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Drives the text jobs against a test movie, with a scripted lambda standing where the text and
// font dialog would be. A test builds a shape, field or button, constructs a job on it with the
// controller, sets the job's dialog where the job asks something, then calls the job and checks
// the target, the movie's fonts and the messages shown. The scripted dialog logs the choice it was
// opened with before overwriting it, so one run shows both what the job offered and what it did
// with the answer. The wizard and embedding jobs open no dialog here and take their settings from
// arguments or from the field.
class TextJobsTest : public ControllerDocTest {
protected:
    // A text shape of the movie in DejaVu Sans 400, size 20, spacing 2.
    CShapeText& AddText(const std::string& text) {
        // The font is looked up in the movie before it is made, so texts added with these same
        // settings share one font and the movie's font count does not grow with the number of
        // texts.
        CShapeFont& font = FindOrMakeFont(Movie(), "DejaVu Sans", 400, 0, 0, 0, 0, 0);
        auto p = std::make_unique<CShapeText>("t", text, &font, 20, 2);
        // The reference is taken before the move: afterwards p is null, while the object lives on
        // in the movie, which owns it.
        CShapeText& ref = *p;
        Movie().AddShapeParent(std::move(p));
        return ref;
    }
    // A dialog that records what it was opened with and answers `answer` (nothing: Cancel).
    TextFontDialog Dialog(std::optional<TextFontChoice> answer) {
        // The answer is captured by value, so changing the caller's variable later does not change
        // this dialog. The fixture is captured by pointer, so the job must not outlive the test.
        return [this, answer](TextFontChoice& c) {
            opened.push_back(c);
            if (!answer) return false;
            // The whole choice is replaced, templateId included. What the dialog opened on can
            // therefore be read from `opened` alone, not from the choice afterwards.
            c = *answer;
            return true;
        };
    }

    // One entry per opening, cancelled ones too, in order. A test that asks several times clears
    // it or counts on.
    std::vector<TextFontChoice> opened;
};

// The outline of a letter as the font holds it: each vertex's position.
std::vector<std::pair<float, float>> OutlineOf(const CShapeFont& font, char letter) {
    std::vector<std::pair<float, float>> points;
    const CCharGlyph* g = FindCharGlyph(font, letter);
    // A missing glyph gives an empty list, the same as a glyph without vertices, so callers check
    // for emptiness before comparing outlines.
    if (!g) return points;
    for (int i = 0; i < g->GetVertexCount(); ++i) points.emplace_back(g->GetVertex(i)->GetX(), g->GetVertex(i)->GetY());
    return points;
}

TEST(TextToolText, TrailingBreaksAndShapeNames) {
    struct Row {
        const char* typed;
        const char* trimmed;
        const char* name;
    } rows[] = {
        {"abc", "abc", "abc"},
        {"abc\r\n", "abc", "abc"},
        {"abc\r\r\n", "abc", "abc"},
        // CR CR LF followed by CR LF: both go.
        {"abc\r\r\n\r\n", "abc", "abc"},
        {"\r\n\r\n", "", ""},
        // A break inside stays in the text but not in the name.
        {"ab\r\ncd\r\n", "ab\r\ncd", "abcd"},
        // A lone LF at the end is no line break of the dialog.
        {"abc\n", "abc\n", "abc\n"},
        {"a very long text indeed", "a very long text indeed", "a very long "},
    };
    // The name is taken from the already trimmed text, in the order the rows expect. For
    // "ab\r\ncd\r\n" trimming leaves "ab\r\ncd", and the name then drops the inner break to give
    // "abcd". The long row is cut after twelve characters, which keeps the trailing space in "a
    // very long ".
    for (const Row& r : rows) {
        std::string text = r.typed;
        TrimTrailingLineBreaks(text);
        EXPECT_EQ(text, r.trimmed) << r.typed;
        EXPECT_EQ(TextShapeName(text), r.name) << r.typed;
    }
    // Twelve characters, not twelve bytes.
    EXPECT_EQ(TextShapeName("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                            "\xC3\xA9\xC3\xA9"),
              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST_F(TextJobsTest, EditTextAsksWithTheShapesValuesAndSetsTextFontAndGlyphs) {
    CShapeText& text = AddText("old");
    TextFontChoice answer;
    // The final CR LF is there to be trimmed: neither the stored text nor the name may contain it.
    answer.text = "Hello world again\r\n";
    answer.faceName = "DejaVu Serif";
    answer.weight = 700;
    answer.italic = 1;
    answer.size = 30;
    answer.letterSpacing = 4;
    CEditTextJob job(text, controller);
    job.dialog = Dialog(answer);
    ASSERT_TRUE(job.EditText());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kTextAndFontDialog);
    EXPECT_EQ(opened[0].text, "old");
    EXPECT_EQ(opened[0].faceName, "DejaVu Sans");
    EXPECT_EQ(opened[0].size, 20);
    EXPECT_EQ(opened[0].letterSpacing, 2);
    EXPECT_EQ(text.GetRawText(), "Hello world again");
    // The shape is renamed from the new text, cut at twelve characters: "Hello" is 5, the space 6,
    // "world" 11 and the next space 12.
    EXPECT_EQ(text.GetName(), "Hello world ");
    EXPECT_EQ(text.GetFontSize(), 30);
    EXPECT_EQ(text.GetSpacing(), 4);
    ASSERT_NE(text.GetFont(), nullptr);
    // Face, weight and italic all differ from the font the text began with, so the text has to
    // point at another font, not just carry new numbers.
    EXPECT_EQ(text.GetFont()->GetName(), "DejaVu Serif");
    EXPECT_EQ(text.GetFont()->GetWeight(), 700);
    EXPECT_EQ(text.GetFont()->GetItalic(), 1);
    // "H", "e", "l", "o", " ", "w", "r", "d", "a", "g", "i", "n".
    EXPECT_EQ(text.GetFont()->GetGlyphCount(), 12);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(TextJobsTest, EditTextRefusesAnEmptyTextAndCancelChangesNothing) {
    CShapeText& text = AddText("keep");
    // The font pointer and the font count are read before any job runs, as the baseline for both
    // the refused and the cancelled edit.
    CShapeFont* font = text.GetFont();
    const int fonts = Movie().GetShapeFontCount();
    TextFontChoice empty;
    // Nothing but line breaks, in both forms the trimming knows, so the string is not empty as
    // typed and becomes empty once trimmed.
    empty.text = "\r\n\r\r\n";
    empty.faceName = "DejaVu Serif";
    CEditTextJob job(text, controller);
    job.dialog = Dialog(empty);
    EXPECT_FALSE(job.EditText());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Text string cannot be empty."});
    // Cancel: no message, nothing changed.
    CEditTextJob cancelled(text, controller);
    cancelled.dialog = Dialog(std::nullopt);
    EXPECT_FALSE(cancelled.EditText());
    // Still the one message from the refused edit: Cancel adds none of its own.
    EXPECT_EQ(MessageTexts().size(), 1u);
    for (const CShapeText* t : {&text}) {
        EXPECT_EQ(t->GetRawText(), "keep");
        EXPECT_EQ(t->GetFont(), font);
    }
    // The refused answer named DejaVu Serif, which the movie lacks, so looking up the font before
    // checking the text would raise this count.
    EXPECT_EQ(Movie().GetShapeFontCount(), fonts) << "a refused edit adds no font";
}

TEST_F(TextJobsTest, OutlinesFollowTheWeightAndItalicAskedFor) {
    CWizardTextJob job(controller);
    struct Style {
        int weight;
        int italic;
    } styles[] = {{400, 0}, {700, 0}, {400, 1}};
    // Outlines and advances are copied out as plain values in the order of `styles`, so index 0 is
    // regular, 1 bold and 2 italic in the comparisons below.
    std::vector<std::vector<std::pair<float, float>>> outlines;
    std::vector<float> advances;
    for (const Style& s : styles) {
        auto state = job.CreateText("a", 24, s.weight, s.italic, "DejaVu Sans", 0, 0, 0);
        ASSERT_NE(state, nullptr);
        const CShapeFont* font = state->GetText()->GetFont();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetWeight(), s.weight);
        EXPECT_EQ(font->GetItalic(), s.italic);
        outlines.push_back(OutlineOf(*font, 'a'));
        ASSERT_FALSE(outlines.back().empty());
        advances.push_back(FindCharGlyph(*font, 'a')->m_fWidth);
    }
    EXPECT_NE(outlines[0], outlines[1]) << "bold";
    EXPECT_NE(outlines[0], outlines[2]) << "italic";
    EXPECT_GT(advances[1], advances[0]) << "a bold letter is wider";
    // One font per style: weight and italic are part of what tells fonts apart, even with the same
    // face and letter.
    EXPECT_EQ(Movie().GetShapeFontCount(), 3);
}

TEST_F(TextJobsTest, AFailedOutlineFetchLeavesTheGlyphWithZeroMetrics) {
    // A font without a face has no outline to give.
    CWizardTextJob job(controller);
    auto state = job.CreateText("q", 24, 400, 0, "", 0, 0, 0);
    ASSERT_NE(state, nullptr);
    const CShapeFont* font = state->GetText()->GetFont();
    const CCharGlyph* g = FindCharGlyph(*font, 'q');
    // Code that looks up a character finds an entry even when its outline could not be fetched,
    // and has to cope with zero vertices and zero width.
    ASSERT_NE(g, nullptr) << "the glyph stays in the font";
    EXPECT_EQ(g->GetVertexCount(), 0);
    EXPECT_EQ(g->m_fWidth, 0.0f);
    EXPECT_EQ(g->m_fMinY, 0.0f);
    EXPECT_EQ(g->m_fMaxY, 0.0f);
}

TEST_F(TextJobsTest, WizardTextsAreMadeEvenEmptyAndUpdatedInPlace) {
    CWizardTextJob job(controller);
    // A lone line break trims to nothing. Unlike Edit Text, the wizard job accepts that and
    // returns a state whose text has a font without glyphs.
    auto empty = job.CreateText("\r\n", 24, 400, 0, "DejaVu Sans", 0, 0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetText()->GetRawText(), "");
    EXPECT_EQ(empty->GetText()->GetFont()->GetGlyphCount(), 0);
    EXPECT_EQ(empty->GetBodyColor(), 0u);
    EXPECT_GE(Movie().FindShapeParentIndex(empty->GetText()), 0)
        << "the parent is in the movie; the caller places the state";

    auto made = job.CreateText("ab", 24, 400, 0, "DejaVu Sans", 0, 0, 3);
    CShapeText& text = *made->GetText();
    CShapeFont* font = text.GetFont();
    job.UpdateText(text, "abc\r\n", 30, 400, 0, "DejaVu Sans", 0, 0, 5);
    EXPECT_EQ(text.GetRawText(), "abc");
    // Size and spacing are not among the settings that identify a font: they go from 24 to 30 and
    // from 3 to 5 here, yet the pointer stays. Only "c" is new, so the glyphs grow from two to
    // three.
    EXPECT_EQ(text.GetFont(), font) << "the same settings keep the font";
    EXPECT_EQ(font->GetGlyphCount(), 3);
    EXPECT_EQ(text.GetFontSize(), 30);
    EXPECT_EQ(text.GetSpacing(), 5);
}

TEST_F(TextJobsTest, EmbeddedCharactersGetAFontOfTheirOwnSharedBetweenFields) {
    auto makeField = [this](int flags) {
        auto field = std::make_unique<CTextField>();
        field->m_strFontName = "DejaVu Sans";
        field->m_nWeight = 400;
        field->m_nEmbedFlags = flags;
        // Taken before the move, as the movie owns the field from then on; the returned pointer is
        // valid as long as the movie keeps it.
        CTextField& ref = *field;
        Movie().AddShapeParent(std::move(field));
        return &ref;
    };
    CTextField* a = makeField(kEmbedDigits);
    CTextField* b = makeField(kEmbedDigits);
    CTextFieldFontJob(*a, controller).EmbedCharacters();
    CTextFieldFontJob(*b, controller).EmbedCharacters();
    ASSERT_NE(a->GetFont(), nullptr);
    // The second job finds the font the first one made and adds no digit twice, which is why the
    // count below is 11 and not 22.
    EXPECT_EQ(a->GetFont(), b->GetFont());
    EXPECT_EQ(a->GetFont()->GetStyleFlag(), 1);
    EXPECT_EQ(a->GetFont()->GetHeightMode(), 1);
    // A space and the ten digits.
    EXPECT_EQ(a->GetFont()->GetGlyphCount(), 11);
    // A static text of the same face keeps to fonts of style 0.
    auto text = CWizardTextJob(controller).CreateText("1", 20, 400, 0, "DejaVu Sans", 0, 1, 0);
    EXPECT_NE(text->GetText()->GetFont(), a->GetFont());

    // With the option off the field drops its font and nothing is built.
    const int glyphs = a->GetFont()->GetGlyphCount();
    // The pointer is saved because the field is about to let go of the font, while the other field
    // still uses it; its glyphs must survive.
    CShapeFont* shared = a->GetFont();
    a->m_nEmbedFlags = kEmbedNothing;
    CTextFieldFontJob(*a, controller).EmbedCharacters();
    EXPECT_EQ(a->GetFont(), nullptr);
    EXPECT_EQ(shared->GetGlyphCount(), glyphs);
}

TEST_F(TextJobsTest, FieldAndComponentDialogsOpenWithTheTargetsValues) {
    auto field = std::make_unique<CTextField>();
    field->m_strFontName = "DejaVu Sans";
    field->m_strExportFontName = "_sans";
    field->m_nWeight = 700;
    field->SetRawText("value");
    TextFontChoice answer;
    answer.faceName = "DejaVu Serif";
    answer.text = "typed";
    answer.text2 = "_serif";
    answer.weight = 400;
    answer.size = 14;
    CTextFieldFontJob fieldJob(*field, controller);
    fieldJob.dialog = Dialog(answer);
    ASSERT_TRUE(fieldJob.AskFont());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].templateId, kDynamicTextDialog);
    EXPECT_TRUE(opened[0].dynamicText);
    // The export name wins over m_strFontName, which is "DejaVu Sans" here.
    EXPECT_EQ(opened[0].faceName, "_sans") << "the face the field is exported with";
    EXPECT_EQ(opened[0].heightMode, 1);
    EXPECT_EQ(opened[0].weight, 700);
    EXPECT_EQ(opened[0].text, "value");
    // The answer lands in the job's own members and the field stays as it was; copying it over is
    // left to the caller.
    EXPECT_EQ(fieldJob.m_strFaceName, "DejaVu Serif");
    EXPECT_EQ(fieldJob.m_strText, "typed");
    EXPECT_EQ(fieldJob.m_strText2, "_serif");
    EXPECT_EQ(fieldJob.m_nFontSize, 14);
    EXPECT_EQ(field->m_strFontName, "DejaVu Sans") << "the command applies the answer";

    CShapePushButton button("b");
    button.SetLabel("Press");
    button.SetFontName("DejaVu Sans");
    button.SetScriptFontName("_sans");
    button.SetSize(11);
    struct Row {
        int templateId;
        // The label dialog opens on the button's own label, the other two on a fixed first item.
        const char* firstText;
    } rows[] = {{kLabelTextDialog, "Press"}, {kListTextDialog, "Item 1"}, {kCaptionTextDialog, "Item 1"}};
    for (const Row& r : rows) {
        // Emptied for each row, since the size check below expects exactly one opening.
        opened.clear();
        CLabelTextJob label(button, controller);
        CListTextJob list(button, controller);
        CCaptionTextJob caption(button, controller);
        // The three job classes are siblings, so the conditional needs the casts to a common base.
        // The Ask methods differ by class and are called on the concrete objects further down.
        CTextJob& job = r.templateId == kLabelTextDialog  ? static_cast<CTextJob&>(label)
                        : r.templateId == kListTextDialog ? static_cast<CTextJob&>(list)
                                                          : static_cast<CTextJob&>(caption);
        job.dialog = Dialog(answer);
        const bool ok = r.templateId == kLabelTextDialog  ? label.AskLabelText()
                        : r.templateId == kListTextDialog ? list.AskListText()
                                                          : caption.AskCaptionText();
        ASSERT_TRUE(ok);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].templateId, r.templateId);
        EXPECT_EQ(opened[0].text, r.firstText);
        EXPECT_EQ(opened[0].text2, "_sans");
        EXPECT_EQ(opened[0].size, 11);
        EXPECT_EQ(job.m_strText2, "_serif");
        // Only the label job takes over the typed text; the list and caption jobs leave m_strText
        // empty although the answer held "typed".
        EXPECT_EQ(job.m_strText, r.templateId == kLabelTextDialog ? "typed" : "") << r.templateId;
    }
    // Cancel keeps what was read.
    CLabelTextJob cancelled(button, controller);
    cancelled.dialog = Dialog(std::nullopt);
    EXPECT_FALSE(cancelled.AskLabelText());
    // The job reads the button's values into its members before the dialog opens, so they hold the
    // old label even after Cancel.
    EXPECT_EQ(cancelled.m_strText, "Press");
    EXPECT_EQ(button.GetLabel(), "Press");
}

}  // namespace
}  // namespace glim::test
