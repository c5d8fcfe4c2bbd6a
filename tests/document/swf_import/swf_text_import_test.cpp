// Fonts, static texts and edit texts of imported SWF movies: the glyph
// outlines and codes of the font tags, the letters, size, colour and place of
// the texts, and the fields' settings.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/swf_import/import_fixture.h"
#include "document/swf_import/swf_text_import.h"
#include "formats/swf/edit_text.h"
#include "formats/swf/font.h"
#include "formats/swf/text.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"

namespace glim {
namespace {

namespace si = swf::import;
using namespace swfimport_test;

// A glyph outline: a square of `size` units, and a second, inner square when `hole`.
si::Outline TextSquareOutline(int size, bool hole) {
    si::Outline o;
    // Draws one closed contour: a move to the start corner, then four edges whose end points are
    // absolute, the last returning to the start. Y is negated because SWF's y axis points down, so
    // the square stands above the baseline at y = 0.
    auto square = [&o](int from, int to) {
        o.push_back(si::StyleChangeRecord{Tw(from, -to), std::nullopt, 1u, std::nullopt, std::nullopt});
        o.push_back(swf::StraightEdge{Tw(to, -to)});
        o.push_back(swf::StraightEdge{Tw(to, -from)});
        o.push_back(swf::StraightEdge{Tw(from, -from)});
        o.push_back(swf::StraightEdge{Tw(from, -to)});
    };
    square(0, size);
    // For size 1024 the inner square runs from 256 to 768. It begins with its own style change,
    // which is what makes it a separate contour.
    if (hole) square(size / 4, size * 3 / 4);
    return o;
}

// Turns the importer's outline records into those the font writer takes, so one square can feed
// both the direct tag tests and the whole-movie test. Only style changes need converting, since
// both sides share the edge types.
std::vector<swf::ShapeRecord> TextWriterOutline(const si::Outline& o) {
    std::vector<swf::ShapeRecord> out;
    for (const si::OutlineRecord& r : o) {
        if (const auto* c = std::get_if<si::StyleChangeRecord>(&r))
            out.push_back(swf::StyleChange{c->moveTo, c->fillStyle0, c->fillStyle1, c->lineStyle});
        else if (const auto* l = std::get_if<swf::StraightEdge>(&r))
            out.push_back(*l);
        else
            out.push_back(std::get<swf::CurvedEdge>(r));
    }
    return out;
}

// A font of "H" (one contour) and "O" (two) as DefineFont2 writes it.
swf::FontData TextHoFont() {
    // Glyph indexes follow the order of the pushes: 0 is "H" and 1 is "O". Text records refer to
    // these indexes, so swapping the two lines would change the letters the placed text spells.
    swf::FontData f;
    f.name = "Imported Sans";
    f.weight = 700;
    f.glyphs.push_back({'H', 30, 0, 40, TextWriterOutline(TextSquareOutline(1024, false))});
    f.glyphs.push_back({'O', 30, 0, 40, TextWriterOutline(TextSquareOutline(1024, true))});
    return f;
}

// Checks the two ways a font gets its name, style and codes: from a single DefineFont2 or
// DefineFont3 tag, or from a DefineFont completed by a later info tag.
TEST(SwfTextImport, FontTagsGiveGlyphOutlinesCodesAndStyle) {
    si::DefineFont2Tag two;
    two.id = 3;
    two.name = "Face";
    two.bold = true;
    two.languageCode = 2;
    two.glyphs = {TextSquareOutline(1024, false), TextSquareOutline(1024, true)};
    two.codesRead = true;
    two.codes = {'A', 'O'};
    ImportedFont f = FontFromDefineFont2(two);
    ASSERT_NE(f.font, nullptr);
    EXPECT_EQ(f.font->GetName(), "Face");
    EXPECT_EQ(f.font->GetWeight(), 700);
    EXPECT_EQ(f.font->GetItalic(), 0);
    EXPECT_EQ(f.font->GetCharSet(), 128);
    EXPECT_EQ(f.font->GetSwiFlag(), 1);
    ASSERT_EQ(f.font->GetGlyphCount(), 2);
    ASSERT_EQ(f.ownedParents.size(), 2u);
    const CCharGlyph* o = CharGlyphAt(*f.font, 1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetCharacterCode(), 'O');
    // Two contours in one shape, each opened by a restart vertex.
    ASSERT_EQ(o->GetVertexCount(), 10);
    // Each contour gives five vertices, its start and the ends of four edges, so two contours make
    // the ten asserted above. Only the two starting vertices count as restarts.
    int restarts = 0;
    for (int i = 0; i < o->GetVertexCount(); ++i) restarts += o->GetVertex(i)->GetParent()->IsRestart() ? 1 : 0;
    EXPECT_EQ(restarts, 2);
    // 1024 units of DefineFont2 and 20480 of DefineFont3 are both 51.2 pixels.
    EXPECT_FLOAT_EQ(o->GetVertex(1)->GetX(), 51.2f);
    // The copy keeps the name and the codes of the first tag, and the lines below override what
    // differs. DefineFont3 units are twenty times finer: 20480 / 20 / 20 = 51.2, as 1024 / 20 =
    // 51.2. Vertex 1 is the end of the first edge, so its x is the full side.
    si::DefineFont2Tag three = two;
    three.code = swf::TagCode::DefineFont3;
    three.glyphs = {TextSquareOutline(20480, false)};
    three.italic = true;
    three.bold = false;
    // The codes copied from the first tag are still in the list, so this flag alone has to keep
    // them from being used.
    three.codesRead = false;
    ImportedFont f3 = FontFromDefineFont2(three);
    ASSERT_EQ(f3.font->GetGlyphCount(), 1);
    EXPECT_FLOAT_EQ(CharGlyphAt(*f3.font, 0)->GetVertex(1)->GetX(), 51.2f);
    EXPECT_EQ(f3.font->GetWeight(), 400);
    EXPECT_EQ(f3.font->GetItalic(), 1);
    // Without its code table a glyph keeps no code.
    EXPECT_LE(CharGlyphAt(*f3.font, 0)->GetCharacterCode(), 0);

    // DefineFont, then its names and codes.
    struct InfoCase {
        swf::TagCode code;
        bool bold, italic;
        uint8_t language;
        int weight, charSet;
    };
    // Bold gives weight 700 and otherwise 400. The language counts only for DefineFontInfo2: there
    // 2 gives character set 128, 5 gives 136 and 6 falls back to 0, while the same 2 in a plain
    // DefineFontInfo gives 0.
    const InfoCase infos[] = {
        {swf::TagCode::DefineFontInfo, true, true, 2, 700, 0},
        {swf::TagCode::DefineFontInfo2, false, false, 2, 400, 128},
        {swf::TagCode::DefineFontInfo2, false, false, 6, 400, 0},
        {swf::TagCode::DefineFontInfo2, false, false, 5, 400, 136},
    };
    for (const InfoCase& c : infos) {
        SCOPED_TRACE(swf::TagName(c.code) + " " + std::to_string(c.language));
        si::DefineFontTag one;
        one.id = 4;
        one.glyphs = {TextSquareOutline(100, false)};
        ImportedFont plain = FontFromDefineFont(one);
        si::DefineFontInfoTag info;
        info.code = c.code;
        info.fontId = 4;
        info.name = "Old";
        info.bold = c.bold;
        info.italic = c.italic;
        info.languageCode = c.language;
        info.codes = {'x'};
        // The info is applied to a font that already has its outlines. Its codes pair up with the
        // glyphs by index, so glyph 0 receives 'x'.
        ApplyFontInfo(plain, info);
        EXPECT_EQ(plain.font->GetName(), "Old");
        EXPECT_EQ(plain.font->GetWeight(), c.weight);
        EXPECT_EQ(plain.font->GetItalic(), c.italic ? 1 : 0);
        EXPECT_EQ(plain.font->GetCharSet(), c.charSet);
        EXPECT_EQ(CharGlyphAt(*plain.font, 0)->GetCharacterCode(), 'x');
    }
}

// Two runs are merged into one text, which has a single font, height, offset and colour. The test
// fixes which run supplies each of them, and that the advances are written back into the font.
TEST(SwfTextImport, GlyphRunsGiveLinesWidthsOffsetsAndTheWideMark) {
    si::DefineFont2Tag tag;
    tag.id = 1;
    tag.glyphs = {TextSquareOutline(512, false), TextSquareOutline(512, false), TextSquareOutline(512, false)};
    tag.codesRead = true;
    tag.codes = {'a', '\t', 'b'};
    ImportedFont font = FontFromDefineFont2(tag);
    // The lookup refers to the local font instead of copying it, so the widths checked at the end
    // can be read from that font. Any id other than 1 yields null, as for a font that was never
    // defined.
    const FontLookup fonts = [&font](uint16_t id) { return id == 1 ? &font : nullptr; };

    auto glyph = [](uint32_t index, int advance) { return si::GlyphEntry{index, swf::Twips(advance)}; };
    si::DefineTextTag text;
    text.code = swf::TagCode::DefineText2;
    text.id = 7;
    text.matrix = swf::Matrix::Translate(swf::Twips(100), swf::Twips(200));
    si::TextRecord first;
    first.fontId = 1;
    first.height = swf::Twips(240);
    first.color = swf::Rgba{10, 20, 30, 200};
    first.xOffset = swf::Twips(-40);
    first.yOffset = swf::Twips(300);
    // "a", a tab (dropped), "b", and an index past the font (dropped).
    first.glyphs = {glyph(0, 180), glyph(1, 100), glyph(2, 180), glyph(9, 100)};
    // This run sets no height, so the 240 twips of the first run stay in force and its advance is
    // scaled by them.
    si::TextRecord second;
    second.fontId = 5;  // a later font is not taken
    second.xOffset = swf::Twips(400);
    second.color = swf::Rgba{1, 2, 3, 255};
    // Glyph 0 was already used with an advance of 180. The later 330 replaces it, so the font ends
    // up with 330 * 51 / 240 = 70.125 for this glyph and not 38.25.
    second.glyphs = {glyph(0, 330)};
    text.records = {first, second};

    const ImportedText t = TextFromDefineText(text, fonts);
    // The runs are joined by a line break, and the tab and the index past the font leave no gap in
    // the letters.
    EXPECT_EQ(t.text, "ab\r\na");
    EXPECT_TRUE(t.multiLine);
    EXPECT_EQ(t.fontId, 1);
    EXPECT_EQ(t.height, 12);
    // Twips become pixels at 20 to one: -40 gives -2 and 300 gives 15, while the matrix's (100,
    // 200) gives (5, 10) and stays separate from the offsets.
    EXPECT_EQ(t.xOffset, -2);  // the second run's offset comes after letters
    EXPECT_EQ(t.yOffset, 15);
    EXPECT_FLOAT_EQ(t.x, 5.0f);
    EXPECT_FLOAT_EQ(t.y, 10.0f);
    // The colour comes from the last run, unlike the font and the offsets. Its alpha of 255 gives
    // a transparency of 0.
    EXPECT_EQ(t.color, MakeRgb(1, 2, 3));
    EXPECT_EQ(t.transparency, 0u);
    // 180 twips at 12 pixels: 180 / (12 * 20 / 51); the last run's 330 gives 70.125, wide.
    EXPECT_FLOAT_EQ(CharGlyphAt(*font.font, 2)->m_fWidth, 38.25f);
    EXPECT_FLOAT_EQ(CharGlyphAt(*font.font, 0)->m_fWidth, 70.125f);
    EXPECT_TRUE(font.wideAdvance);

    // A run in a font the file never defined is dropped.
    text.records = {first};
    // The lookup returns null for font 2, so no glyph of the run can be turned into a letter and
    // the text stays empty.
    text.records[0].fontId = 2;
    EXPECT_EQ(TextFromDefineText(text, fonts).text, "");
}

// A font whose advances its outlines cannot carry is drawn from the system's face: a font of the
// movie sized by its characters' height (height mode 1), of the imported weight and slant, with
// its letters outlined at weight 500, upright.
TEST(SwfTextImport, AWideFontTakesItsLettersFromTheSystemFaceAtWeight500Upright) {
    si::DefineFont2Tag tag;
    tag.id = 1;
    tag.name = "DejaVu Sans";
    tag.bold = true;
    tag.italic = true;
    tag.glyphs = {TextSquareOutline(512, false)};
    tag.codesRead = true;
    tag.codes = {'l'};
    ImportedFont font = FontFromDefineFont2(tag);
    // Set by hand here; in an import it is reading a text's glyph runs that sets it, as the test
    // above shows. It makes AdoptFont build a new font for the movie instead of handing over the
    // imported one.
    font.wideAdvance = true;
    CFunMovie movie;
    CShapeFont* own = AdoptFont(font, movie, "l");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, font.font);
    EXPECT_EQ(own->GetHeightMode(), 1);
    EXPECT_EQ(own->GetWeight(), 700);
    EXPECT_EQ(own->GetItalic(), 1);
    const CCharGlyph* letter = FindCharGlyph(*own, 'l');
    ASSERT_NE(letter, nullptr);
    // The same letter outlined from the face at a given weight and slant, at the same height.
    const auto outlined = [&](int weight, bool italic) {
        // A movie of its own keeps the reference letters apart from those under test. It goes away
        // when the lambda ends, so the numbers are copied out and no glyph is returned.
        CFunMovie reference;
        auto made = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, own->GetCharSet(), 1);
        // The reference is taken before the font is moved into the movie, because the pointer is
        // empty afterwards.
        CShapeFont& f = *made;
        reference.AddShapeFont(std::move(made));
        LetterSplitSettings settings;
        settings.outline = LetterSplitSettings::Outline{weight, italic};
        SplitTextIntoLetters(reference, f, "l", settings);
        const CCharGlyph* g = FindCharGlyph(f, 'l');
        // A missing letter gives a list holding just -1, which can't match a real outline, so the
        // comparison fails without reading a null glyph.
        std::vector<float> xs{g ? g->m_fWidth : -1.0f};
        for (int i = 0; g && i < g->GetVertexCount(); ++i) xs.push_back(g->GetVertex(i)->GetX());
        return xs;
    };
    // Laid out like the reference list, width first and then the x of each vertex, so the two can
    // be compared whole.
    std::vector<float> taken{letter->m_fWidth};
    for (int i = 0; i < letter->GetVertexCount(); ++i) taken.push_back(letter->GetVertex(i)->GetX());
    EXPECT_EQ(taken, outlined(500, false));
    // Shows that the comparison is sensitive to weight and slant; without this, a face that
    // ignored both would let the check above pass.
    EXPECT_NE(taken, outlined(700, true)) << "the face's bold slanted letter is another";
}

// Each case varies the font reference and the alignment code. The other settings are the same
// throughout and must come out the same.
TEST(SwfTextImport, EditTextSettings) {
    si::DefineFont2Tag tag;
    tag.id = 1;
    tag.name = "Serif";
    tag.italic = true;
    ImportedFont font = FontFromDefineFont2(tag);
    const FontLookup fonts = [&font](uint16_t id) { return id == 1 ? &font : nullptr; };

    struct Case {
        std::optional<uint16_t> fontId;
        uint8_t align;
        std::string face;
        int height, italic, alignment;
    };
    // Only a font that is found turns the 240 twips into height 12 and passes on its slant. With
    // no font id the face is empty, with unknown id 9 it is "arial", and both get height 16.
    // Alignment codes 1 and 2 swap places, 3 stays, and the unlisted 7 falls back to 0.
    const Case cases[] = {
        {std::nullopt, 0, "", 16, 0, 0}, {1, 1, "Serif", 12, 1, 2}, {1, 2, "Serif", 12, 1, 1},
        {9, 3, "arial", 16, 0, 3},       {1, 7, "Serif", 12, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        si::DefineEditTextTag e;
        e.id = 2;
        // The order is x min, x max, y min, y max, so the left edge is -40 / 20 = -2 and the
        // bottom 420 / 20 = 21.
        e.bounds = {swf::Twips(-40), swf::Twips(2000), swf::Twips(20), swf::Twips(420)};
        e.fontId = c.fontId;
        e.fontHeight = swf::Twips(240);
        e.layout = si::DefineEditTextTag::Layout{c.align, {}, {}, {}, {}};
        e.noSelect = true;
        e.password = true;
        // Mixes both kinds of line break: the lone carriage return must gain a line feed, and the
        // existing pair must not be doubled.
        e.initialText = "a\rb\r\nc";
        e.variableName = "v";
        const ImportedEditText t = EditTextFromTag(e, fonts);
        EXPECT_EQ(t.faceName, c.face);
        EXPECT_EQ(t.height, c.height);
        EXPECT_EQ(t.italic, c.italic);
        EXPECT_EQ(t.alignment, c.alignment);
        EXPECT_EQ(t.initialText, "a\r\nb\r\nc");
        // The flags are compared as one list in the order selectable, password, multiline, border.
        // Multiline stays 0 although the text has breaks, since it follows the tag's switch and
        // not the content.
        EXPECT_EQ((std::vector<int>{t.selectable, t.password, t.multiLine, t.border}), (std::vector<int>{0, 1, 0, 0}));
        EXPECT_FLOAT_EQ(t.left, -2.0f);
        EXPECT_FLOAT_EQ(t.bottom, 21.0f);
    }
}

// Runs the whole path from written tags to the movie's shapes: two fonts, a static text and a
// field are defined, both are placed, and the text is then moved.
TEST(SwfTextImport, PlacedTextsBecomeTextShapesAndFieldsOfTheMovie) {
    const Bytes bytes = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineFont2(w, TextHoFont(), 1);
        swf::FontData unused = TextHoFont();
        unused.name = "Unused";
        swf::WriteDefineFont2(w, unused, 2);
        swf::TextDefinition text;
        text.id = 3;
        // One bit is enough for the glyph indexes 0 and 1 used below.
        text.glyphBits = 1;
        swf::TextRecord r;
        r.fontId = 1;
        r.height = 400;
        r.color = swf::Rgba{0, 0, 255, 255};
        r.x = 60;
        r.y = 400;
        // Index 1 comes first, so the text must read "OH". A reader that ignored the indexes and
        // took the font's order would give "HO".
        r.glyphs = {{1, 300}, {0, 300}};
        text.records = {r};
        swf::WriteDefineText2(w, text);
        swf::EditTextData field;
        field.id = 4;
        field.fontId = 1;
        field.height = 240;
        field.bounds = {swf::Twips(40), swf::Twips(2040), swf::Twips(0), swf::Twips(400)};
        field.variableName = "answer";
        field.text = "42";
        swf::WriteDefineEditText(w, field);
        swf::WritePlaceObject2(w, PlaceAt(3, 1, 1000, 2000));
        swf::WritePlaceObject2(w, PlaceAt(4, 2, 200, 300));
        w.WriteShowFrame();
        // Moves only what stands at depth 1, the static text; the field at depth 2 is untouched.
        swf::WritePlaceObject2(w, MoveTo(1, 1200, 2000));
        w.WriteShowFrame();
    });
    ImportedMovie m(bytes);
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    // The font the text uses joins the movie; the other is dropped.
    ASSERT_EQ(m.movie.GetShapeFontCount(), 1);
    const CShapeFont* font = m.movie.GetShapeFont(0);
    EXPECT_EQ(font->GetName(), "Imported Sans");
    // One parent each for "H" and "O" of the font in use; the dropped font must leave none behind.
    EXPECT_EQ(m.movie.GetCharGlyphParentCount(), 2);

    ASSERT_EQ(m.Frame(0).GetShapeCount(), 2);
    const auto* text = dynamic_cast<const CTextByFrame*>(m.Frame(0).GetShape(0));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetText(), nullptr);
    EXPECT_EQ(text->GetText()->GetRawText(), "OH");
    EXPECT_EQ(text->GetText()->GetFont(), font);
    EXPECT_EQ(text->GetText()->GetFontSize(), 20);
    EXPECT_EQ(text->GetBodyColor(), MakeRgb(0, 0, 255));
    // The text's own offset plus the placement's translation.
    EXPECT_EQ(m.TwipsOf(*text), std::make_pair(1060, 2400));
    // The move replaces the placement's translation but keeps the text's own offset of (60, 400):
    // x goes from 1000 + 60 = 1060 to 1200 + 60 = 1260.
    const auto* moved = dynamic_cast<const CTextByFrame*>(m.Frame(1).GetShape(0));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(m.TwipsOf(*moved), std::make_pair(1260, 2400));

    const auto* field = dynamic_cast<const CTextFieldByFrame*>(m.Frame(0).GetShape(1));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->GetField(), nullptr);
    EXPECT_EQ(field->GetField()->m_strVariableName, "answer");
    EXPECT_EQ(field->GetField()->GetRawText(), "42");
    // The field refers to its font by name, whereas the static text above points to the movie's
    // font object.
    EXPECT_EQ(field->GetField()->m_strFontName, "Imported Sans");
    EXPECT_EQ(field->GetField()->GetFontSize(), 12);
    EXPECT_FALSE(field->GetField()->GetName().empty());
    // The box is the size of the bounds in pixels: (2040 - 40) / 20 = 100 by 400 / 20 = 20. The
    // left bound of 40 is not lost but joins the position below, 200 + 40 = 240.
    EXPECT_FLOAT_EQ(field->m_fBoxWidth, 100.0f);
    EXPECT_FLOAT_EQ(field->m_fBoxHeight, 20.0f);
    EXPECT_EQ(m.TwipsOf(*field), std::make_pair(240, 300));
}

}  // namespace
}  // namespace glim
