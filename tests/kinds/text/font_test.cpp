/*
 * Checks fonts, character glyphs and their saved records, first one object at a time and then
 * through whole documents that are saved and opened. A font owns its glyphs, while each glyph here
 * points to a parent that the movie owns, so the helpers fill both and keep raw pointers across
 * the moves. The record tests feed tagged lines to a reader tied to a test document, whose version
 * selects the format and whose current movie resolves parent indexes. A glyph record gives just
 * the number of its vertices, and the caller must consume the vertex records that follow. The
 * document tests save, reopen and save again, and expect the same text both times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/text/codepage.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/glyph_outline.h"
#include "kinds/text/text_records.h"
#include "model/movie/fun_movie.h"
#include "support/test_doc.h"

using namespace glim;
using namespace glim::test;

namespace {

// The test document is pointed at the movie beside it, so glyph records read through the document
// find their parents there. The version can be lowered to read older records.
struct FontDoc {
    TestDoc doc;
    CFunMovie movie;
    explicit FontDoc(int version = kProgramVersion) : doc(version) { doc.SetCurrentMovie(nullptr, &movie); }

    // A font with glyphs for the letters, outlines from DejaVu Sans.
    CShapeFont* AddFont(const std::string& letters) {
        auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
        // One glyph and one parent are made for each character, repeats included, so a glyph's
        // index equals the position of its letter in the string.
        for (char c : letters) {
            auto parent = std::make_unique<CGlyphParent>(std::string(1, c));
            // The cast keeps characters above 127 from becoming negative codes where char is
            // signed.
            auto glyph = std::make_unique<CCharGlyph>(parent.get(), static_cast<unsigned char>(c), 0, 1, 0, 1);
            GlyphOutline o;
            // A glyph whose outline fails to load is still added, without vertices, so the indexes
            // of the later letters do not shift.
            if (o.LoadGlyph(static_cast<unsigned char>(c), GlyphFont{"DejaVu Sans", -51, 400, false})) {
                o.AppendToShape(*glyph);
                glyph->m_fWidth = static_cast<float>(o.Metrics().cellIncX);
            }
            // Moving the pointer does not move the object, so the address that the glyph holds
            // stays right once the movie owns the parent.
            movie.AddCharGlyphParent(std::move(parent));
            font->AddGlyph(std::move(glyph));
        }
        CShapeFont* raw = font.get();
        movie.AddShapeFont(std::move(font));
        return raw;
    }
};

}  // namespace

TEST(Font, GlyphsFoundByCodeAndDroppedUnmarked) {
    FontDoc d;
    // The list holds c, a, b, b, so indexes 2 and 3 carry the same code.
    CShapeFont* f = d.AddFont("cabb");
    // Of two glyphs with one code, the first in the list is found.
    EXPECT_EQ(f->FindGlyph('b'), f->GlyphAt(2));
    EXPECT_EQ(f->FindGlyph('z'), nullptr);
    EXPECT_EQ(FindCharGlyph(*f, 'c'), CharGlyphAt(*f, 0));
    // Clearing removes the marks of the four glyphs and nothing marks them again, so the deletion
    // empties the font.
    f->ClearGlyphMarks();
    f->DeleteUnmarkedGlyphs();
    EXPECT_EQ(f->GetGlyphCount(), 0);
}

TEST(Font, LineHeightIsComputedOnce) {
    // A new font has line height 0, which stands for not yet computed.
    CShapeFont f("DejaVu Sans", 400, 0, 0, 1);
    EXPECT_EQ(f.GetLineHeight(), 0);
    ComputeLineHeight(f);
    // 2384 * 51 is 121584, and divided by 2048 that gives about 59.4, kept as 59.
    EXPECT_EQ(f.GetLineHeight(), 59);  // (ascent 1901 + descent 483) * 51 / 2048
    // A height that is already set, here 70, is left alone by the second call.
    f.SetLineHeight(70);
    ComputeLineHeight(f);
    EXPECT_EQ(f.GetLineHeight(), 70);
}

TEST(Font, CloneIntoMovieCopiesGlyphsAndTheirParents) {
    FontDoc d;
    CShapeFont* f = d.AddFont("ab");
    f->SetLineHeight(59);
    CFunMovie other;
    CShapeFont* copy = CloneFontIntoMovie(*f, other);
    ASSERT_EQ(copy->GetGlyphCount(), 2);
    EXPECT_EQ(other.GetShapeFontCount(), 1);
    EXPECT_EQ(other.GetCharGlyphParentCount(), 2);
    EXPECT_EQ(copy->GetLineHeight(), 59);
    const CCharGlyph* g = CharGlyphAt(*copy, 1);
    // The copied glyph must point to the other movie's parent. Pointing to the source's would tie
    // the copy to the lifetime of the source movie.
    EXPECT_EQ(g->GetShapeParent(), other.GetCharGlyphParent(1));
    EXPECT_EQ(g->GetLetter(), 'b');
    EXPECT_EQ(g->GetVertexCount(), CharGlyphAt(*f, 1)->GetVertexCount());
    EXPECT_TRUE(copy->SameFontAs(*f));
}

TEST(CharGlyph, CodePointsLettersAndCentre) {
    // A letter is a byte in the active code page, so the code page must be set before the code
    // points are turned into letters.
    platform::SetActiveCodePage(1252);
    CCharGlyph g;
    g.SetCodePoint(0x20AC);  // the euro sign is 0x80 in Windows-1252
    EXPECT_EQ(g.GetLetter(), 0x80);
    // The character code gives the full code point here, not the byte 0x80.
    EXPECT_EQ(g.GetCharacterCode(), 0x20AC);
    g.SetCodePoint(0x4E00);  // not in the code page: its replacement
    EXPECT_EQ(g.GetLetter(), '?');
    CCharGlyph old;
    old.SetLetter('Q');
    // With just a letter set, the character code falls back to that letter.
    EXPECT_EQ(old.GetCharacterCode(), 'Q');

    ShapeWV parent("o");
    CCharGlyph o(&parent, 'o', 0, 1, 0, 1);
    o.AddLineVertexAt(0, -10, 1);
    o.AddLineVertexAt(20, -10, 0);
    o.AddLineVertexAt(20, 0, 0);
    o.ComputeCenterOffset();
    float x = 0, y = 0;
    o.GetCenterOffset(x, y);
    // The centre is the middle of the bounds: x runs from 0 to 20 and y from -10 to 0, giving 10
    // and -5. The average of the three vertices would have x near 13.3.
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, -5);
    // This vertex widens the bounds to x 100, but the centre found earlier is kept.
    o.AddLineVertexAt(100, -100, 0);
    o.ComputeCenterOffset();  // computed once
    o.GetCenterOffset(x, y);
    EXPECT_EQ(x, 10);
    // The clone takes over the vertices but not the finished centre, so it computes its own from x
    // 0 to 100, which gives 50.
    auto clone = o.CloneGlyph();
    auto* c = dynamic_cast<CCharGlyph*>(clone.get());
    ASSERT_NE(c, nullptr);
    c->ComputeCenterOffset();
    c->GetCenterOffset(x, y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(c->GetLetter(), 'o');
}

TEST(FontRecords, FontWithGlyphsRoundTrips) {
    FontDoc d;
    CShapeFont* f = d.AddFont("oB");
    f->SetLineHeight(59);
    f->SetSmallText(1);
    // Just the first glyph gets a code point through this call, so the records cover a glyph with
    // it and one without.
    CharGlyphAt(*f, 0)->SetCodePointOnly('o');
    // The minimum lies above the maximum on purpose of the check below: the reader must return it
    // as written, not swapped or measured anew.
    CharGlyphAt(*f, 1)->m_fMinY = 5000;
    CharGlyphAt(*f, 1)->m_fMaxY = -5000;
    FunWriter out(d.doc);
    ASSERT_TRUE(fun::WriteShapeFont(*f, out, d.doc, true)) << (d.doc.bugs.empty() ? "" : d.doc.bugs.back());
    const std::string text = out.TakeText();
    // Searching backwards from position 0 can match just at the start, so this tests the prefix of
    // the text.
    EXPECT_EQ(text.rfind("$f$\r\n$n$\r\nDejaVu Sans\r\n$w$\r\n400\r\n", 0), 0u);

    FunReader in(text, d.doc);
    std::string_view tag;
    // Steps over the opening $f$ line, because the font reader expects the name tag as its first
    // line.
    in.NextLine(tag);
    CShapeFont back;
    ASSERT_TRUE(fun::ReadShapeFont(in, back)) << d.doc.LastMessage();
    // The font read back has no glyphs yet, so SameFontAs compares settings and not glyph lists.
    EXPECT_TRUE(back.SameFontAs(*f));
    EXPECT_EQ(back.GetLineHeight(), 59);
    for (int i = 0; i < 2; ++i) {
        in.NextLine(tag);
        ASSERT_EQ(tag, "$gs$");
        CCharGlyph g;
        int vertices = 0;
        ASSERT_TRUE(fun::ReadCharGlyph(in, d.doc, g, vertices)) << d.doc.LastMessage();
        const CCharGlyph* was = CharGlyphAt(*f, i);
        // The record stores the parent as an index. The same movie is current while reading, so
        // the very same parent object must come back.
        EXPECT_EQ(g.GetShapeParent(), was->GetShapeParent());
        EXPECT_EQ(g.GetLetter(), was->GetLetter());
        EXPECT_EQ(g.GetCodePoint(), was->GetCodePoint());
        EXPECT_EQ(g.m_fWidth, was->m_fWidth);
        EXPECT_EQ(g.m_fMinY, was->m_fMinY);
        EXPECT_EQ(vertices, was->GetVertexCount());
        ASSERT_TRUE(in.SkipLines(0));
        // Skip the vertex records of this glyph.
        for (int v = 0; v < vertices; ++v) {
            // The vertex records have to be passed over here, or the next glyph would start in the
            // middle of them. After its tag, $pl$ is followed by 6 lines and $ps$ by 10.
            in.NextLine(tag);
            ASSERT_TRUE(tag == "$pl$" || tag == "$ps$") << tag;
            ASSERT_TRUE(in.SkipLines(tag == "$pl$" ? 6 : 10));
        }
    }
    // Reaching the end proves that the vertex counts matched the records and that no line was left
    // over.
    EXPECT_TRUE(in.AtEnd());
}

TEST(FontRecords, OldVersionsAndBadValues) {
    // Each call reads with its own document, so a message cannot remain from an earlier case. The
    // message is copied out before that document goes away.
    const auto read = [](int version, const std::string& text, CShapeFont& f, std::string& message) {
        TestDoc doc(version);
        FunReader in(text, doc);
        const bool ok = fun::ReadShapeFont(in, f);
        message = doc.LastMessage();
        return ok;
    };
    std::string msg;
    {
        // Version 27 keeps the character set as a character: empty gives 255.
        CShapeFont f("x", 400, 0, 7, 0);
        ASSERT_TRUE(read(27, "$n$\r\nArial\r\n$w$\r\n700\r\n$cs$\r\n\r\n$i$\r\n1\r\n$lh$\r\n12\r\n", f, msg)) << msg;
        EXPECT_EQ(f.GetCharSet(), 255);
        EXPECT_EQ(f.GetItalic(), 1);
        // The font was built with weight 400, so 700 must come from the record.
        EXPECT_EQ(f.GetWeight(), 700);
    }
    {
        // Version 26 has no character set: the constructor's stays.
        CShapeFont f("x", 400, 0, 7, 0);
        // The tags are spelled out in this version, $name$ where the newer text has $n$.
        ASSERT_TRUE(read(26, "$name$\r\nArial\r\n$weight$\r\n400\r\n$italic$\r\n0\r\n$lh$\r\n12\r\n", f, msg)) << msg;
        EXPECT_EQ(f.GetCharSet(), 7);
    }
    // The text stops after the last tag, so each case appends its own value: 0 is accepted and 2
    // is refused.
    const std::string current =
        "$n$\r\nArial\r\n$w$\r\n400\r\n$cs$\r\n0\r\n$sm$\r\n5\r\n$f2$\r\n0\r\n$i$\r\n0\r\n$lh$\r\n12\r\n$u$\r\n1\r\n"
        "$swi$\r\n";
    CShapeFont f;
    ASSERT_TRUE(read(kProgramVersion, current + "0\r\n", f, msg)) << msg;
    // The 5 stored under $sm$ comes back as 1.
    EXPECT_EQ(f.IsSmallText(), 1);
    EXPECT_EQ(f.GetHeightMode(), 1);
    CShapeFont bad;
    EXPECT_FALSE(read(kProgramVersion, current + "2\r\n", bad, msg));
    EXPECT_EQ(msg, "bad value for $swi$ in CShapeFont");
    EXPECT_FALSE(read(kProgramVersion, "$x$\r\n", bad, msg));
    // The message gives the long tag name even though the current format writes $n$.
    EXPECT_EQ(msg, "expected $name$ in ShapeFont");
}

TEST(FontRecords, GlyphOfOldVersionAndBadParent) {
    FontDoc d(88);
    // Puts exactly one glyph parent into the movie, so index 0 resolves and the 3 used further
    // down is out of range.
    d.AddFont("a");
    CCharGlyph g;
    int n = 0;
    {
        FunReader in("$p$\r\n0\r\n$l$\r\n97\r\n$w$\r\n10\r\n$y1$\r\n0\r\n$y2$\r\n20\r\n$nv$\r\n0\r\n", d.doc);
        ASSERT_TRUE(fun::ReadCharGlyph(in, d.doc, g, n)) << d.doc.LastMessage();
    }
    // A version 88 record carries no code point, so it reads as -1 and the character code comes
    // from the letter, 97 for "a".
    EXPECT_EQ(g.GetCodePoint(), -1);
    EXPECT_EQ(g.GetCharacterCode(), 'a');
    CCharGlyph bad;
    FunReader in("$p$\r\n3\r\n", d.doc);
    EXPECT_FALSE(fun::ReadCharGlyph(in, d.doc, bad, n));
    EXPECT_EQ(d.doc.LastMessage(), "bad value for $parent$ in CCharGlyph");
}

#include "kinds/text/static_text.h"
#include "kinds/text/text_kind.h"
#include "support/live_doc.h"

// The save keeps the fonts that texts use, each with the glyphs of its texts' characters.
TEST(FontDocument, FontsAndGlyphsSaveOpenAndSaveAgainUnchanged) {
    test::LiveDoc doc(test::LiveDoc::Start::NoKeyFrames);
    CFunMovie& m = doc.MainMovie();
    m.AddShapeFont(std::make_unique<CShapeFont>("DejaVu Serif", 400, 0, 0, 1));  // no text uses it
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    CShapeFont* used = font.get();
    font->SetLineHeight(59);
    for (char c : std::string("oB ")) {
        auto parent = std::make_unique<CGlyphParent>(c == ' ' ? "space" : std::string(1, c));
        auto glyph = std::make_unique<CCharGlyph>(parent.get(), c, 0, 1, 0, 1);
        GlyphOutline o;
        // A space must load as well; it succeeds with an empty outline.
        ASSERT_TRUE(o.LoadGlyph(static_cast<unsigned char>(c), GlyphFont{"DejaVu Sans", -51, 400, false}));
        o.AppendToShape(*glyph);
        glyph->SetCodePointOnly(c);
        glyph->m_fWidth = static_cast<float>(o.Metrics().cellIncX);
        m.AddCharGlyphParent(std::move(parent));
        font->AddGlyph(std::move(glyph));
    }
    m.AddShapeFont(std::move(font));
    // "B o" uses each of the three characters, so the save has no glyph of this font to leave out.
    m.AddShapeParent(std::make_unique<CShapeText>("t", "B o", used, 20, 0));
    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
    EXPECT_EQ(text.find("DejaVu Serif"), std::string::npos);

    test::LiveDoc read(test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << read.FirstMessage();
    CFunMovie& r = read.MainMovie();
    // The unused font was first in the movie, so after opening, the used one has moved from index
    // 1 to index 0.
    ASSERT_EQ(r.GetShapeFontCount(), 1);
    ASSERT_EQ(r.GetCharGlyphParentCount(), 3);
    const CShapeFont* f = r.GetShapeFont(0);
    ASSERT_EQ(f->GetGlyphCount(), 3);
    const CCharGlyph* o = CharGlyphAt(*f, 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetShapeParent(), r.GetCharGlyphParent(0));
    EXPECT_EQ(o->GetVertexCount(), CharGlyphAt(*used, 0)->GetVertexCount());
    // The space keeps its glyph although it has no vertices; its record still carries the advance.
    EXPECT_EQ(CharGlyphAt(*f, 2)->GetVertexCount(), 0);
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

#include "kinds/text/letter_splitter.h"

TEST(FontDocument, TextGlyphsOfHoldersSaveWithoutButtonSettingsAndReadBack) {
    test::LiveDoc doc(test::LiveDoc::Start::NoKeyFrames);
    CFunMovie& m = doc.MainMovie();
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    CShapeFont* f = font.get();
    m.AddShapeFont(std::move(font));
    SplitTextIntoLetters(m, *f, "Over$tx");  // a glyph for every character of the text
    auto glyphParent = std::make_unique<CTextGlyphParent>();
    // The text has a line break and a second line shaped like a record tag, which the reader must
    // take as text. The letters split above cover its visible characters.
    glyphParent->SetRawText("Over\r\n$txe$");
    glyphParent->SetFont(f);
    glyphParent->SetFontSize(20);
    glyphParent->MakeButton();  // a holder's drawing is saved without it
    CTextGlyphParent* gp = glyphParent.get();
    m.AddSymbolGlyphParent(std::move(glyphParent));
    auto glyph = std::make_unique<CTextGlyph>(gp, MakeRgb(9, 8, 7), 0, 1);
    glyph->m_Position = {3.5f, -2};
    glyph->SetScaleY(1.5f);
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(glyph));
    m.AddGlyphHolder(std::move(holder));
    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();

    test::LiveDoc read(test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << read.FirstMessage();
    CFunMovie& r = read.MainMovie();
    ASSERT_EQ(r.GetSymbolGlyphParentCount(), 1);
    ASSERT_EQ(r.GetGlyphHolderCount(), 1);
    auto* back = dynamic_cast<CTextGlyphParent*>(r.GetSymbolGlyphParent(0));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->HasButtonStates());
    EXPECT_EQ(back->GetRawText(), "Over\r\n$txe$");
    EXPECT_EQ(back->GetFont(), r.GetShapeFont(0));
    // The one state pushed into the holder is its current glyph after opening.
    auto* g = dynamic_cast<CTextGlyph*>(r.GetGlyphHolder(0)->GetCurrentGlyph());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetShapeParent(), back);
    EXPECT_EQ(g->Position(), (PointF{3.5f, -2}));
    EXPECT_EQ(g->GetBodyColor(), MakeRgb(9, 8, 7));
    EXPECT_EQ(g->GetScaleY(), 1.5f);
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    // The texts match although the first document still has the button settings and the opened one
    // does not, since neither save writes them.
    EXPECT_EQ(again, text);
}

#include "kinds/clip/clip.h"
#include "kinds/clip/glyph_wrap.h"

// A text drawing of a button state becomes a movie clip whose one frame shows it as a static
// text of its own, with its font, text, colour and place; the drawing itself stays as it was.
TEST(FontDocument, ATextGlyphWrapsIntoAMovieClipOfItsText) {
    test::LiveDoc doc(test::LiveDoc::Start::NoKeyFrames);
    CFunMovie& m = doc.MainMovie();
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    CShapeFont* f = font.get();
    m.AddShapeFont(std::move(font));
    SplitTextIntoLetters(m, *f, "Over");
    auto glyphParent = std::make_unique<CTextGlyphParent>();
    glyphParent->SetRawText("Over");
    glyphParent->SetFont(f);
    glyphParent->SetFontSize(20);
    CTextGlyphParent* gp = glyphParent.get();
    m.AddSymbolGlyphParent(std::move(glyphParent));
    // The glyph is on the stack and in no holder, so the wrapping has to work from the state
    // alone.
    CTextGlyph glyph(gp, MakeRgb(9, 8, 7), 0, 1);
    glyph.m_Position = {30, 40};
    // Counted after the text's own parent was filed, so the one extra glyph parent expected below
    // belongs to the new sprite glyph.
    const int shapes = m.GetShapeParentCount(), glyphParents = m.GetSymbolGlyphParentCount();

    std::unique_ptr<CSpriteGlyph> wrapped = WrapGlyphInSpriteGlyph(doc, m, glyph);
    ASSERT_NE(wrapped, nullptr) << doc.LastMessage();
    EXPECT_EQ(m.GetShapeParentCount(), shapes) << "the stand-alone copy leaves the movie";
    EXPECT_EQ(m.GetSymbolGlyphParentCount(), glyphParents + 1);
    // A missing sprite turns into a null movie, which the next check reports instead of a crash.
    CFunMovie* inner = wrapped->GetSprite() ? wrapped->GetSprite()->GetMovie() : nullptr;
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->GetKeyFrameCount(), 1);
    ASSERT_EQ(inner->GetKeyFrame(0)->GetShapeCount(), 1);
    const ShapeByFrame* shown = inner->GetKeyFrame(0)->GetShape(0);
    // A kind is recognised by the address of its kind object.
    EXPECT_EQ(shown->Kind(), &kTextKind);
    const auto* text = dynamic_cast<const CShapeText*>(shown->GetShapeParent());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetRawText(), "Over");
    EXPECT_EQ(text->GetFontSize(), 20);
    ASSERT_NE(text->GetFont(), nullptr);
    // The font is compared by name, so the inner text may hold a font object of its own.
    EXPECT_EQ(text->GetFont()->GetName(), "DejaVu Sans");
    EXPECT_EQ(shown->GetBodyColor(), MakeRgb(9, 8, 7));
    EXPECT_EQ(shown->Position(), (PointF{30, 40}));
    EXPECT_EQ(glyph.GetShapeParent(), gp);
}
