#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "box_font.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_records.h"
#include "kinds/text/text_swf.h"
#include "model/movie/fun_movie.h"
#include "support/test_doc.h"

#include "box_font.h"

using namespace glim;
using namespace glim::test;

TEST(StaticText, BoxesAndWidthsFromTheGlyphMetrics) {
    BoxFont f;
    auto t = f.Text("AB\r\nA B");
    EXPECT_EQ(f.font->GetUseCount(), 1);
    // The top of a letter's box as the glyph's own box gives it.
    const int top = FindCharGlyph(*f.font, 'A')->Bounds({}).top;
    RectI box;
    ASSERT_TRUE(t->GetBounds(box));
    // Line 1: A at 0..30, B at 35..55; line 2 sixty lower: A, a space of 10, B at 45..65.
    EXPECT_EQ(box, (RectI{0, top, 65, 60}));
    EXPECT_EQ(t->GetMaxLineWidth(), 70);  // 35 + 10 + 25
    EXPECT_EQ(t->GetStringWidth("AB"), 55);

    // Size 102 doubles everything; spacing 10 adds 20 pixels after each letter.
    auto big = f.Text("AB", 102, 10);
    ASSERT_TRUE(big->GetBounds(box));
    EXPECT_EQ(box.right, 130);               // B at (35 + 10) * 2, 40 wide
    EXPECT_EQ(big->GetMaxLineWidth(), 160);  // (10 + 35 + 10 + 25) * 2

    // Line spacing 150 with line height 60 steps 90 units.
    auto spaced = f.Text("A\nA");
    spaced->SetLineSpacing(150);
    ASSERT_TRUE(spaced->GetBounds(box));
    EXPECT_EQ(box.bottom, 90);

    // One-byte texts: a letter without outline is (0, -10k, k·advance, 0); a
    // missing letter writes no box.
    ASSERT_TRUE(f.Text("-", 102)->GetBounds(box));
    EXPECT_EQ(box, (RectI{0, -20, 24, 0}));
    EXPECT_EQ(f.Text("x")->GetBounds(box), false);
    EXPECT_EQ(f.Text("x")->GetStringWidth(" "), 10);
    // A text of spaces alone is empty once trimmed.
    ASSERT_TRUE(f.Text("   ")->GetBounds(box));
    EXPECT_EQ(box.right - box.left, 1);
}

TEST(StaticText, LaidOutTextDropsBlanksBeforeLineBreaks) {
    BoxFont f;
    struct Case {
        const char* raw;
        const char* laid;
    } cases[] = {
        {"A \r\nB", "A\r\nB"},     {"A  \r\nB", "A \r\nB"}, {"A   \r\nB", "A\r\nB"},
        {"A    \r\nB", "A \r\nB"}, {"A\r\nB   ", "A\r\nB"}, {"\r\nA", "\r\nA"},
    };
    for (const Case& c : cases) {
        std::string out;
        f.Text(c.raw)->GetText(out);
        EXPECT_EQ(out, c.laid) << c.raw;
    }
    CShapeText named("a\r\nb\nc", "", nullptr, 12, 0);
    EXPECT_EQ(named.GetName(), "a b c");
}

TEST(StaticText, AlignmentAndJustificationOfLines) {
    BoxFont f;
    // Box width 65 (line 2 "A B"); line 1 "AB" is 55 wide.
    struct Case {
        int alignment;
        float start0;
        int extra0;
    } cases[] = {{kAlignLeft, 0, 0}, {kAlignRight, 10, 0}, {kAlignCentre, 5, 0}, {kAlignJustify, 0, 0}};
    for (const Case& c : cases) {
        auto t = f.Text("AB\nA B");
        t->SetAlignment(c.alignment);
        const auto starts = t->LineStarts();
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_FLOAT_EQ(starts[0].startX, c.start0) << c.alignment;
        EXPECT_EQ(starts[0].spaceExtra, c.extra0);
        EXPECT_FLOAT_EQ(starts[1].startX, 0) << "the widest line";
    }
    // Justified: the spaces of a line share what it lacks; the last line gets nothing.
    auto j = f.Text("A B\nAABB\nA B");  // widths 65, 130 (A at 0, 35, B at 70, 95 -> 0..115), 65
    j->SetAlignment(kAlignJustify);
    const auto starts = j->LineStarts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].spaceExtra, 115 - 65);
    EXPECT_EQ(starts[1].spaceExtra, 0);
    EXPECT_EQ(starts[2].spaceExtra, 0);
    // A one-line text is never aligned.
    auto one = f.Text("A");
    one->SetAlignment(kAlignRight);
    EXPECT_EQ(one->LineStarts()[0].startX, 0);
}

TEST(StaticText, StateBoxFollowsPositionAndTransform) {
    BoxFont f;
    auto t = f.Text("AB");
    CTextByFrame s(t.get(), 0, 0, 1);
    s.m_Position = {100, 50};
    EXPECT_EQ(s.Bounds({}), (RectI{100, 10, 155, 50}));
    s.SetScaleX(2);
    EXPECT_EQ(s.Bounds({}), (RectI{100, 10, 210, 50}));
    EXPECT_EQ(s.Bounds({.origin = {5, 5}, .zoom = 2}), (RectI{205, 25, 425, 105}));
    EXPECT_EQ(s.GetWidth(), 110);
}

TEST(StaticText, FontUsesFollowTheText) {
    BoxFont f;
    CShapeFont other("Other", 400, 0, 0, 1);
    {
        auto t = f.Text("A");
        auto copy = t->Clone();
        EXPECT_EQ(f.font->GetUseCount(), 2);
        t->ReplaceFont(f.font, &other);
        EXPECT_EQ(f.font->GetUseCount(), 1);
        EXPECT_EQ(other.GetUseCount(), 1);
    }
    EXPECT_EQ(f.font->GetUseCount(), 0);
    EXPECT_EQ(other.GetUseCount(), 0);
}

TEST(StaticText, SvgElementIsEscaped) {
    BoxFont f;
    f.font->SetName("Q\"&<Sans>");
    auto t = f.Text("a<b");
    CTextByFrame s(t.get(), MakeRgb(5, 10, 255), 0, 1);
    s.m_Position = {10.7f, 20.2f};
    EXPECT_EQ(TextSvgElement(s, 1, 2),
              "<text x=\"11\" y=\"22\" fill=\"#050aff\" font-weight=\"400\" font-size=\"51\" font-style=\"normal\" "
              "font-family=\"Q&quot;&amp;&lt;Sans&gt;\">a&lt;b</text>\n");
}

TEST(TextRecords, TextRoundTripsAtEachVersion) {
    TestDoc doc;
    BoxFont f;
    doc.SetCurrentMovie(nullptr, &f.movie);
    auto t = f.Text("$txe$\r\nA\r\n$dce$\r\n\r\nB");
    t->SetAlignment(kAlignCentre);
    t->SetLineSpacing(120);
    t->SetLeading(3);
    FunWriter out(doc);
    ASSERT_TRUE(fun::WriteShapeText(*t, out, doc, true)) << (doc.bugs.empty() ? "" : doc.bugs.back());
    const std::string text = out.TakeText();
    {
        FunReader in(text, doc);
        std::string_view tag;
        in.NextLine(tag);
        CShapeText back;
        ASSERT_TRUE(fun::ReadShapeText(in, doc, back)) << doc.LastMessage();
        EXPECT_EQ(back.GetRawText(), t->GetRawText());
        EXPECT_EQ(back.GetFont(), f.font);
        EXPECT_EQ(back.GetAlignment(), kAlignCentre);
        EXPECT_EQ(back.GetLineSpacing(), 120);
        EXPECT_EQ(back.GetLeading(), 3);
        EXPECT_TRUE(in.AtEnd());
    }
    // Version 17 has no "$lp$" nor "$al$"; 14 no "$le$" either.
    for (int version : {17, 14}) {
        TestDoc old(version);
        old.SetCurrentMovie(nullptr, &f.movie);
        std::string cut = text.substr(text.find("$f$"));
        if (version < 15) cut.erase(cut.find("$le$"), cut.find("$lp$") - cut.find("$le$"));
        cut.erase(cut.find("$lp$"), cut.find("$txm$") - cut.find("$lp$"));
        CShapeText back;
        FunReader in(cut, old);
        // The symbol block of these versions is read as its own test covers; start at the font.
        ASSERT_TRUE(in.Expect("$f$", "CShapeText"));
        (void)in.ReadInt();
        back.SetFont(f.font);
        int v = 0;
        ASSERT_TRUE(in.TagInt("$z$", "ShapeText", v));
        ASSERT_TRUE(in.TagInt("$sp$", "ShapeText", v));
        if (version >= 15) {
            ASSERT_TRUE(in.TagInt("$le$", "ShapeText", v));
        }
        std::string_view next;
        in.NextLine(next);
        EXPECT_EQ(next, "$txm$") << version;
    }
    // A missing text tag names both forms.
    TestDoc bad;
    bad.SetCurrentMovie(nullptr, &f.movie);
    std::string broken = text;
    broken.replace(broken.find("$txm$"), 5, "$tq$");
    FunReader in(broken, bad);
    std::string_view tag;
    in.NextLine(tag);
    CShapeText back;
    EXPECT_FALSE(fun::ReadShapeText(in, bad, back));
    EXPECT_EQ(bad.LastMessage(), "expected $tx$ or $txm$ in ShapeText");
}

TEST(LetterSplitter, FontGetsOneGlyphPerCharacter) {
    CFunMovie movie;
    auto owned = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    CShapeFont* font = owned.get();
    movie.AddShapeFont(std::move(owned));
    EXPECT_EQ(SplitTextIntoLetters(movie, *font, "CAB\r\nB \"A"), 1);
    ASSERT_EQ(font->GetGlyphCount(), 5);  // C, A, B, space, double quote
    // The export lists them in code order.
    std::vector<std::uint16_t> codes;
    for (const auto& g : FontDataOf(*font, 8).glyphs) codes.push_back(g.code);
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{' ', '"', 'A', 'B', 'C'}));
    EXPECT_EQ(movie.GetCharGlyphParentCount(), 5);
    EXPECT_EQ(movie.GetCharGlyphParent(3)->GetName(), "space");
    EXPECT_EQ(movie.GetCharGlyphParent(4)->GetName(), "double quote");
    const CCharGlyph* space = FindCharGlyph(*font, ' ');
    EXPECT_EQ(space->m_fMinY, 5000);
    EXPECT_EQ(space->GetVertexCount(), 0);
    const CCharGlyph* b = FindCharGlyph(*font, 'B');
    EXPECT_GT(b->m_fWidth, 0);
    EXPECT_GT(b->m_fMaxY, b->m_fMinY);
    EXPECT_EQ(font->GetLineHeight(), 59);
    // Glyphs made before are kept as they are.
    SplitTextIntoLetters(movie, *font, "ABC");
    EXPECT_EQ(font->GetGlyphCount(), 5);
}

#include "kinds/text/text_convert.h"
#include "model/movie/key_frame.h"

namespace {

// "AB" over "C" in DejaVu Sans at size 102, selected in a key frame.
struct TwoLines {
    TestDoc doc;
    CFunMovie movie;
    CKeyFrame frame{0};
    CShapeFont* font = nullptr;
    std::unique_ptr<CShapeText> text;
    std::unique_ptr<CTextByFrame> state;
    TwoLines() {
        doc.SetCurrentMovie(nullptr, &movie);
        frame.CreateInitialState();
        auto f = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
        font = f.get();
        movie.AddShapeFont(std::move(f));
        SplitTextIntoLetters(movie, *font, "AB\nC");
        text = std::make_unique<CShapeText>("t", "AB\nC", font, 102, 4);
        state = std::make_unique<CTextByFrame>(text.get(), MakeRgb(1, 2, 3), 0, 1);
        state->m_Position = {100, 200};
        state->Select();
    }
    float Advance(char c) const { return FindCharGlyph(*font, c)->m_fWidth; }
};

}  // namespace

TEST(TextConvert, BreaksIntoLettersWhereTheLayoutPutsThem) {
    TwoLines t;
    ASSERT_EQ(BreakTextIntoLetters(*t.state, t.frame, t.doc), 1);
    ASSERT_EQ(t.movie.GetShapeParentCount(), 3);
    ASSERT_EQ(t.frame.GetShapeCount(), 3);
    const float k = 2.0f;  // size 102 over 51
    const float step = static_cast<float>(static_cast<int>(t.font->GetLineHeight() * 2.0));
    struct Expect {
        const char* name;
        float x, y;
    } expected[] = {{"A", 100, 200}, {"B", 100 + (4 + t.Advance('A')) * k, 200}, {"C", 100, 200 + step}};
    for (int i = 0; i < 3; ++i) {
        auto* s = dynamic_cast<CTextByFrame*>(t.frame.GetShape(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetShapeParent()->GetName(), expected[i].name);
        EXPECT_FLOAT_EQ(s->Position().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(s->Position().y, expected[i].y) << i;
        EXPECT_EQ(s->GetBodyColor(), MakeRgb(1, 2, 3));
        EXPECT_TRUE(s->IsSelected());
        EXPECT_EQ(s->GetText()->GetFont(), t.font);
    }
    EXPECT_EQ(t.font->GetUseCount(), 4);
    // Not selected: nothing happens.
    t.state->Deselect();
    EXPECT_EQ(BreakTextIntoLetters(*t.state, t.frame, t.doc), 0);
}

TEST(TextConvert, ConvertsToOneOutlineOfAllLetters) {
    TwoLines t;
    ASSERT_EQ(ConvertTextToOutline(*t.state, t.frame, t.doc), 1);
    ASSERT_EQ(t.frame.GetShapeCount(), 1);
    auto* out = dynamic_cast<ShapeWVByFrame*>(t.frame.GetShape(0));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetShapeParent()->GetName(), "AB C");
    EXPECT_EQ(out->Position(), (PointF{100, 200}));
    // Each letter starts a contour where its first vertex lies, at its pen.
    int contours = 0;
    std::vector<const CVertexByFrame*> starts;
    for (int i = 0; i < out->GetVertexCount(); ++i)
        if (out->GetVertex(i)->IsRestart()) starts.push_back(out->GetVertex(i));
    contours = static_cast<int>(starts.size());
    EXPECT_EQ(contours, 2 + 3 + 1);  // A has two contours, B three, C one
    const float step = static_cast<float>(static_cast<int>(t.font->GetLineHeight()));
    const auto firstOf = [&](char c, float u, float v) {
        const CVertexByFrame* g = FindCharGlyph(*t.font, c)->GetVertex(0);
        return PointF{(g->GetX() + u) * 2, (g->GetY() + v) * 2};
    };
    const PointF a = firstOf('A', 0, 0), b = firstOf('B', 4 + t.Advance('A'), 0), c = firstOf('C', 0, step);
    EXPECT_FLOAT_EQ(starts[0]->GetX(), a.x);
    EXPECT_FLOAT_EQ(starts[2]->GetX(), b.x);
    EXPECT_FLOAT_EQ(starts[5]->GetX(), c.x);
    EXPECT_FLOAT_EQ(starts[5]->GetY(), c.y);
    EXPECT_EQ(t.movie.GetShapeParent(0)->GetVertexParentCount(), out->GetVertexCount());
}

TEST(LetterSplitter, BuildTextGlyphsFillsTheFontsOfTheMoviesTexts) {
    CFunMovie movie;
    auto owned = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    CShapeFont* font = owned.get();
    movie.AddShapeFont(std::move(owned));
    movie.AddShapeParent(std::make_unique<CShapeText>("t", "Hi\r\nyo", font, 20, 0));
    movie.AddSymbolGlyphParent(std::make_unique<CShapeText>("s", "Ho", font, 20, 0));
    BuildTextGlyphs(movie);
    EXPECT_EQ(font->GetGlyphCount(), 4);  // H, i, y, o from the text; nothing new from "Ho"
    EXPECT_NE(FindCharGlyph(*font, 'y'), nullptr);
    EXPECT_EQ(font->GetLineHeight(), 59);
}

#include "kinds/text/text_kind.h"
#include "model/movie/key_frame_edit.h"
#include "model/movie/text_break_up.h"

TEST(TextConvert, KeyFrameBreaksItsSelectedTextsApartThroughTheirKind) {
    // The selected "AB\nC" is replaced (three letters, or one outline); an
    // unselected text stays, and so does a selected letter when broken into
    // letters (it becomes an outline of its own when converted).
    struct Case {
        void (*command)(CKeyFrame&, MovieContext&);
        const char* stateName;
        int shapesAfter;
        bool letterStays;
    } cases[] = {{frameops::BreakTextIntoCharacters, kBreakIntoCharactersAction, 2 + 3, true},
                 {frameops::ConvertTextToShapes, kConvertTextToShapesAction, 1 + 1 + 1, false}};
    for (const Case& c : cases) {
        TwoLines t;
        ASSERT_TRUE(RegisterText(t.doc.Kinds()));
        // The frame's undo states keep copies of the broken text's state: the movie owns the text.
        CShapeText* broken = t.text.get();
        t.movie.AddShapeParent(std::move(t.text));
        auto ownOther = std::make_unique<CShapeText>("o", "AB", t.font, 51, 0);
        auto ownSingle = std::make_unique<CShapeText>("s", "A", t.font, 51, 0);
        CShapeText& other = *ownOther;
        CShapeText& single = *ownSingle;
        t.movie.AddShapeParent(std::move(ownOther));
        t.movie.AddShapeParent(std::move(ownSingle));
        std::unique_ptr<ShapeByFrame> unselected = std::make_unique<CTextByFrame>(&other, 0, 0, 1);
        auto oneByte = std::make_unique<CTextByFrame>(&single, 0, 0, 1);
        oneByte->Select();
        std::unique_ptr<ShapeByFrame> filed[] = {std::move(unselected), std::move(oneByte), std::move(t.state)};
        for (auto& s : filed) t.frame.AddShapeNoUndo(s, &t.doc);
        const int statesBefore = t.frame.GetStateCount();

        c.command(t.frame, t.doc);
        EXPECT_EQ(t.frame.GetStateCount(), statesBefore + 1);
        EXPECT_EQ(t.frame.GetCurrentState()->m_strAction, c.stateName);
        ASSERT_EQ(t.frame.GetShapeCount(), c.shapesAfter) << c.stateName;
        EXPECT_EQ(t.frame.GetShape(0)->GetShapeParent(), &other);
        EXPECT_EQ(t.frame.GetShape(1)->GetShapeParent() == &single, c.letterStays);
        for (int i = 1; i < t.frame.GetShapeCount(); ++i)
            EXPECT_NE(t.frame.GetShape(i)->GetShapeParent(), broken) << "the broken text has left";
        // Only the state kept for undo still uses the broken text.
        EXPECT_EQ(broken->GetUseCount(), 1);
    }
}
