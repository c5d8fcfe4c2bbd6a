// Font and static-text tags against hand-laid bytes: the face-name suffixes, DefineFontInfo and
// DefineFontInfo2 by version, DefineFont and DefineFont2 of a space glyph, the device font,
// wide offsets for glyph data past 64 KB, DefineText2 records with runs split at 255 glyphs, and
// DefineEditText.

#include <gtest/gtest.h>

#include "support/swf/swf_reader.h"

#include <string>
#include <vector>

#include "formats/swf/bit_writer.h"
#include "formats/swf/edit_text.h"
#include "formats/swf/font.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/text.h"
#include "formats/swf/written.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;
using test::Written;

uint16_t U16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The one tag of the bytes: its code and body (short or long header).
struct FontTextTag {
    TagCode code = TagCode::End;
    Bytes body;
};
FontTextTag OnlyTag(const Bytes& b) {
    FontTextTag t;
    EXPECT_GE(b.size(), 2u);
    if (b.size() < 2) return t;
    t.code = static_cast<TagCode>(U16(b, 0) >> 6);
    size_t length = U16(b, 0) & 0x3F, start = 2;
    if (length == 0x3F) {
        length = U32(b, 2);
        start = 6;
    }
    EXPECT_EQ(start + length, b.size());
    t.body.assign(b.begin() + static_cast<long>(start), b.end());
    return t;
}

FontGlyphData Glyph(uint16_t code, float advance = 10, bool outlined = false) {
    FontGlyphData g;
    g.code = code;
    g.advance = advance;
    g.minY = -2;
    g.maxY = 30;
    if (outlined) {
        g.outline = {StyleChange{TwipsPoint{}, std::nullopt, 1u, 0u}, StraightEdge{TwipsPoint{Twips(200), Twips(0)}},
                     StraightEdge{TwipsPoint{Twips(200), Twips(-600)}}, StraightEdge{TwipsPoint{}}};
    }
    return g;
}

FontData Font(std::string name, std::vector<uint16_t> codes, int weight = 400, bool italic = false,
              uint8_t charSet = 0) {
    FontData f;
    f.name = std::move(name);
    f.weight = weight;
    f.italic = italic;
    f.charSet = charSet;
    for (uint16_t c : codes) f.glyphs.push_back(Glyph(c));
    return f;
}

TEST(FontName, SuffixByCharacterSetForTheThreeFacesOnly) {
    struct Case {
        const char* face;
        uint8_t set;
        const char* expected;
    } cases[] = {
        {"Arial", 204, "Arial CYR"},
        {"Arial Black", 204, "Arial Black"},
        {"ARIAL", 238, "ARIAL CE"},
        {"Arial", 0, "Arial"},
        {"Times New Roman", 161, "Times New Roman Greek"},
        {"courier new", 162, "courier new TUR"},
        {"Courier New", 186, "Courier New Baltic"},
        {"Verdana", 204, "Verdana"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExportedFontName(c.face, c.set), c.expected) << c.face;
    EXPECT_EQ(FontLanguageCode(0, 6), 1);
    EXPECT_EQ(FontLanguageCode(128, 6), 2);
    EXPECT_EQ(FontLanguageCode(136, 8), 5);
    EXPECT_EQ(FontLanguageCode(204, 8), 0);
    EXPECT_EQ(FontLanguageCode(0, 5), 0);
}

TEST(DefineFontInfo, ByteCodesBeforeVersionSixWideWhenACodeNeedsIt) {
    const Bytes narrow = Written(
        [](SwfWriter& w) {
            WriteDefineFontInfo(w, Font("Arial", {65, 66, 160}, 700, true), 1);
        },
        nullptr, 5);
    EXPECT_EQ(narrow, (Bytes{0x4C, 0x03, 0x01, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l', 0x06, 65, 66, 160}));

    const Bytes wide = Written(
        [](SwfWriter& w) {
            WriteDefineFontInfo(w, Font("A", {65, 0x8140}, 400, false, 128), 2);
        },
        nullptr, 5);
    EXPECT_EQ(wide, (Bytes{0x49, 0x03, 0x02, 0x00, 0x01, 'A', 0x11, 65, 0, 0x40, 0x81}));
}

TEST(DefineFontInfo, VersionSixWritesInfo2WithLanguageAndWideCodes) {
    const Bytes b = Written(
        [](SwfWriter& w) {
            WriteDefineFontInfo(w, Font("A", {65, 233}, 700, true), 3);
        },
        nullptr, 6);
    EXPECT_EQ(b, (Bytes{0x8A, 0x0F, 0x03, 0x00, 0x01, 'A', 0x07, 0x01, 65, 0, 233, 0}));
    // Weight 450 is bold here but not in DefineFont2 (its bit is the last of the flag byte).
    const Bytes info = Written([](SwfWriter& w) { WriteDefineFontInfo2(w, Font("A", {}, 450), 1); }, nullptr, 6);
    EXPECT_EQ(info.at(6), 0x03);
    const Bytes font2 = Written([](SwfWriter& w) { WriteDefineFont2(w, Font("A", {}, 450), 1); }, nullptr, 6);
    EXPECT_EQ(OnlyTag(font2).body.at(2) & 0x01, 0);
}

TEST(DefineFont, OneSpaceGlyph) {
    FontData f = Font("A", {32});
    f.glyphs[0].advance = 5.3f;
    const Bytes font1 = Written([&](SwfWriter& w) { WriteDefineFont(w, f, 1); }, nullptr, 6);
    // Offset table [2], then NumFillBits 1 and NumLineBits 1 and the end record.
    EXPECT_EQ(font1, (Bytes{0x86, 0x02, 0x01, 0x00, 0x02, 0x00, 0x11, 0x00}));

    const FontTextTag font2 = OnlyTag(Written([&](SwfWriter& w) { WriteDefineFont2(w, f, 1); }, nullptr, 6));
    EXPECT_EQ(font2.code, TagCode::DefineFont2);
    EXPECT_EQ(font2.body, (Bytes{0x01, 0x00, 0x84, 0x01, 0x01, 'A',   // id, flags, language, name
                                 0x01, 0x00, 0x04, 0x00, 0x06, 0x00,  // one glyph, its offset, CodeTableOffset
                                 0x11, 0x00, 0x20, 0x00,              // the shape, the code
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // ascent, descent, leading
                                 0x6A, 0x00, 0x08, 0x00,              // advance 106, bounds (0, 0, 0, 0)
                                 0x00, 0x00}));                       // no kerning
    // Before version 6 the ANSI bit is set and there is no language.
    const FontTextTag old = OnlyTag(Written([&](SwfWriter& w) { WriteDefineFont2(w, f, 1); }, nullptr, 5));
    EXPECT_EQ(old.body.at(2), 0x94);
    EXPECT_EQ(old.body.at(3), 0x00);
}

// Fonts of no glyph, of a blank glyph and of an outlined one, in both tags, read field by
// field by the tests' own reader: the first offset of a DefineFont is there even without glyphs.
TEST(DefineFont, EveryFontTagReadsBackWholeIncludingTheEmptyFont) {
    FontData outlined = Font("B", {});
    outlined.glyphs = {Glyph(32, 5), Glyph(65, 10, true)};
    const FontData fonts[] = {Font("E", {}), Font("A", {32}), outlined};
    for (const FontData& f : fonts) {
        for (const bool font2 : {false, true}) {
            SCOPED_TRACE(f.name + (font2 ? " DefineFont2" : " DefineFont"));
            const Bytes bytes = Written(
                [&](SwfWriter& w) {
                    if (font2)
                        WriteDefineFont2(w, f, 1);
                    else
                        WriteDefineFont(w, f, 1);
                },
                nullptr, 6);
            const FontTextTag t = OnlyTag(bytes);
            test::ReadTag tag;
            tag.code = t.code;
            tag.body = t.body;
            size_t glyphs = 99;
            std::string error;
            EXPECT_TRUE(test::ReadFontBody(tag, glyphs, error)) << error;
            EXPECT_EQ(glyphs, f.glyphs.size());
        }
    }
    const FontTextTag empty = OnlyTag(Written([&](SwfWriter& w) { WriteDefineFont(w, Font("E", {}), 3); }, nullptr, 6));
    EXPECT_EQ(empty.body, (Bytes{0x03, 0x00, 0x00, 0x00}));
}

TEST(DefineFont2, LayoutOfOutlinedGlyphs) {
    FontData f = Font("A", {});
    f.glyphs = {Glyph(32, 5), Glyph(65, 10, true)};
    const FontTextTag t = OnlyTag(Written([&](SwfWriter& w) { WriteDefineFont2(w, f, 1); }, nullptr, 8));
    const Bytes& b = t.body;
    const size_t table = 8;  // after id, flags, language and the name
    ASSERT_EQ(U16(b, 6), 2);
    const size_t codes = table + U16(b, table + 4);
    EXPECT_EQ(U16(b, codes), 32);
    EXPECT_EQ(U16(b, codes + 2), 65);
    // Ascent = highest y × 20 (600); descent from lowest y -2: -trunc(-40 + 0.5) = 39; advances 100, 200.
    EXPECT_EQ(U16(b, codes + 4), 600);
    EXPECT_EQ(U16(b, codes + 6), 39);
    EXPECT_EQ(U16(b, codes + 8), 0);
    EXPECT_EQ(U16(b, codes + 10), 100);
    EXPECT_EQ(U16(b, codes + 12), 200);
}

TEST(DefineFont2, DeviceFontHasNoGlyphs) {
    const DeviceFontData d{"Arial", 700, true, 204};
    const FontTextTag t = OnlyTag(Written([&](SwfWriter& w) { WriteDeviceFont2(w, d, 7); }, nullptr, 6));
    EXPECT_EQ(t.code, TagCode::DefineFont2);
    ASSERT_EQ(t.body.size(), 17u + 9u);
    EXPECT_EQ(t.body.at(2), 0x83);  // layout, italic, bold; neither wide codes nor wide offsets
    EXPECT_EQ(t.body.at(3), 0x00);
    EXPECT_EQ(std::string(t.body.begin() + 5, t.body.begin() + 14), "Arial CYR");
    EXPECT_EQ(U16(t.body, 14), 0);  // NumGlyphs
    EXPECT_EQ(U16(t.body, 16), 2);  // CodeTableOffset
}

// A font whose glyph outlines pass 64 KB: DefineFont2 switches to 32-bit offsets that point
// at each glyph, DefineFont refuses it (the font's tags are DefineFont2 then), and the pump runs
// before every hundredth glyph.
TEST(DefineFont2, GlyphDataPast64KBUsesWideOffsets) {
    auto firstTagOfFontTags = [](const FontData& font) {
        const Bytes b = Written([&](SwfWriter& w) { WriteFontTags(w, font, 1, false); }, nullptr, 8);
        return b.size() < 2 ? -1 : (b[0] | b[1] << 8) >> 6;
    };
    FontData f = Font("Big", {});
    for (int i = 0; i < 300; ++i) {
        FontGlyphData g = Glyph(static_cast<uint16_t>(0x100 + i), 10, true);
        for (int k = 0; k < 60; ++k)
            g.outline.push_back(StraightEdge{TwipsPoint{Twips(30000 * (k % 2)), Twips(-30000 * ((k / 2) % 2))}});
        f.glyphs.push_back(std::move(g));
    }
    ASSERT_EQ(firstTagOfFontTags(f), static_cast<int>(TagCode::DefineFont2));
    int pumps = 0;
    const FontTextTag t =
        OnlyTag(Written([&](SwfWriter& w) { WriteDefineFont2(w, f, 1, [&] { ++pumps; }); }, nullptr, 8));
    EXPECT_EQ(pumps, 4);
    const Bytes& b = t.body;
    EXPECT_EQ(b.at(2) & 0x08, 0x08);
    const size_t table = 4 + 1 + 3 + 2;
    EXPECT_EQ(U32(b, table), 4u * 301u);
    const uint32_t codeOffset = U32(b, table + 4 * 300);
    EXPECT_GT(codeOffset, 65535u);
    EXPECT_EQ(U16(b, table + codeOffset), 0x100);
    EXPECT_EQ(U16(b, table + codeOffset + 2 * 299), 0x100 + 299);
    for (int i = 1; i < 300; ++i) EXPECT_GT(U32(b, table + 4 * i), U32(b, table + 4 * (i - 1)));
    // Each glyph's shape starts with its NumFillBits and NumLineBits.
    EXPECT_EQ(b.at(table + U32(b, table + 4 * 150)), 0x11);

    std::string failure;
    Written([&](SwfWriter& w) { WriteDefineFont(w, f, 1); }, &failure, 8);
    EXPECT_NE(failure.find("Big"), std::string::npos);

    FontData small = Font("S", {65});
    EXPECT_EQ(firstTagOfFontTags(small), static_cast<int>(TagCode::DefineFont));
    pumps = 0;
    Written([&](SwfWriter& w) { WriteDefineFont2(w, small, 1, [&] { ++pumps; }); });
    EXPECT_EQ(pumps, 1);
}

TEST(DefineText2, OneRecordOfTwoGlyphs) {
    TextDefinition t;
    t.id = 5;
    t.glyphBits = 1;
    TextRecord r;
    r.fontId = 2;
    r.height = 1020;
    r.color = Rgba{255, 0, 0, 255};
    r.x = 0;
    r.y = -40;
    r.glyphs = {{0, 200}, {1, 300}};
    t.records = {r};
    const FontTextTag tag = OnlyTag(Written([&](SwfWriter& w) { WriteDefineText2(w, t); }));
    EXPECT_EQ(tag.code, TagCode::DefineText2);
    EXPECT_EQ(tag.body, (Bytes{0x05, 0x00, 0x08, 0x00, 0x02, 0x00,        // id, bounds 0, identity matrix
                               0x01, 0x0A,                                // GlyphBits 1, AdvanceBits 10
                               0x8F, 0x02, 0x00, 0xFF, 0x00, 0x00, 0xFF,  // style: font, colour
                               0x00, 0x00, 0xD8, 0xFF, 0xFC, 0x03,        // x 0, y -40, height 1020
                               0x02, 0x19, 0x14, 0xB0,                    // two entries: (0, 200), (1, 300)
                               0x00}));
}

// GlyphBits and AdvanceBits are those of the widest index and advance over every record, a
// negative advance counted as its sign field needs; a text without glyphs has no advance bits.
TEST(DefineText2, FieldWidthsComeFromTheWidestEntryOfAnyRecord) {
    struct Case {
        int glyphBits;
        std::vector<std::vector<GlyphEntry>> records;
        int wantGlyphBits, wantAdvanceBits;
    } cases[] = {
        {0, {}, 0, 0},
        {3, {{}}, 3, 0},
        {0, {{{5, -1}}}, 3, 1},
        {0, {{{0, -200}, {0, 100}}}, 0, 9},
        {0, {{{0, -201}}}, 0, 9},
        {4, {{{2, 0}}}, 4, 1},
        {0, {{{1, 3}}, {{6, -256}}}, 3, 9},
        {0, {{{1, 256}}, {}, {{2, -257}}}, 2, 10},
    };
    for (const Case& c : cases) {
        TextDefinition t;
        t.glyphBits = c.glyphBits;
        for (const auto& glyphs : c.records) {
            TextRecord r;
            r.x = 0;
            r.glyphs = glyphs;
            t.records.push_back(r);
        }
        const FontTextTag tag = OnlyTag(Written([&](SwfWriter& w) { WriteDefineText2(w, t); }));
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(tag.body.at(6), c.wantGlyphBits);
        EXPECT_EQ(tag.body.at(7), c.wantAdvanceBits);
    }
}

// Reads back the records of a DefineText2 body (flags, x when present, glyph count).
struct ReadRecord {
    uint8_t flags = 0;
    int x = 0;
    int count = 0;
};
std::vector<ReadRecord> Records(const Bytes& body, int headerBytes) {
    std::vector<ReadRecord> out;
    const int glyphBits = body[headerBytes - 2], advanceBits = body[headerBytes - 1];
    for (size_t at = static_cast<size_t>(headerBytes); at < body.size() && body[at] != 0;) {
        ReadRecord r;
        r.flags = body[at++];
        if (r.flags & 0x08) at += 2;
        if (r.flags & 0x04) at += 4;
        if (r.flags & 0x01) {
            r.x = static_cast<int16_t>(U16(body, at));
            at += 2;
        }
        if (r.flags & 0x02) at += 2;
        if (r.flags & 0x08) at += 2;
        r.count = body[at++];
        at += (static_cast<size_t>(r.count) * static_cast<size_t>(glyphBits + advanceBits) + 7) / 8;
        out.push_back(r);
    }
    return out;
}

TEST(DefineText2, RunsLongerThan255GlyphsGoOnInRecordsThatNameTheirX) {
    TextDefinition t;
    t.id = 1;
    TextRecord r;
    r.fontId = 1;
    r.height = 240;
    r.color = Rgba{};
    r.x = 100;
    r.y = 0;
    for (int i = 0; i < 600; ++i) r.glyphs.push_back({static_cast<uint32_t>(i % 3), 10});
    TextRecord second;
    second.x = -50;
    second.y = 300;
    second.glyphs = {{2, 10}};
    // A record that names no x starts where the one before it stopped, and its own run goes on
    // from there.
    TextRecord third;
    third.glyphs.assign(300, GlyphEntry{1, 10});
    t.records = {r, second, third};
    const FontTextTag tag = OnlyTag(Written([&](SwfWriter& w) { WriteDefineText2(w, t); }));
    const auto read = Records(tag.body, 2 + 2 + 2 + 2);
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[0].flags, 0x8F);
    EXPECT_EQ(read[0].count, 255);
    EXPECT_EQ(read[1].flags, 0x81);
    EXPECT_EQ(read[1].x, 100 + 2550);
    EXPECT_EQ(read[1].count, 255);
    EXPECT_EQ(read[2].x, 100 + 5100);
    EXPECT_EQ(read[2].count, 90);
    EXPECT_EQ(read[3].flags, 0x83);
    EXPECT_EQ(read[3].x, -50);
    EXPECT_EQ(read[4].flags, 0x80);
    EXPECT_EQ(read[4].count, 255);
    EXPECT_EQ(read[5].flags, 0x81);
    EXPECT_EQ(read[5].x, -50 + 10 + 2550);
    EXPECT_EQ(read[5].count, 45);
    EXPECT_EQ(tag.body.at(6), 2);  // GlyphBits from the largest index
}

}  // namespace
}  // namespace glim::swf

namespace glim::swf {
namespace {

// The file's writer stores the whole body at once (its head and the records' heads as bytes, the
// entries gathered in words); its bytes are those of the fields one by one, wherever the entries
// leave the bits: entries two to a word or one, fields past 32 bits together, runs split at 255
// glyphs, boxes and matrices of every width, records without glyphs.
TEST(DefineText2, GatheredBodyIsTheFieldByFieldBody) {
    auto glyphs = [](size_t n, uint32_t index, int32_t advance) {
        std::vector<GlyphEntry> g;
        for (size_t i = 0; i < n; ++i)
            g.push_back({static_cast<uint32_t>((index + i * 7) % (index + 1)),
                         static_cast<int32_t>(advance - static_cast<int32_t>(i % 5) * 3)});
        return g;
    };
    struct Case {
        const char* what;
        int glyphBits, advanceBits;
        Rect bounds;
        Matrix matrix;
        std::vector<std::vector<GlyphEntry>> records;
    } cases[] = {
        {"no records", 0, 0, {}, {}, {}},
        {"a record without glyphs", 3, 0, {Twips(-1), Twips(1), Twips(0), Twips(0)}, {}, {{}}},
        {"odd width, odd count", 3, 0, {Twips(-40), Twips(900), Twips(-300), Twips(20)}, {}, {glyphs(7, 5, 301)}},
        {"sixteen bits an entry",
         6,
         10,
         {},
         Matrix::Translate(Twips(5), Twips(-7)),
         {glyphs(40, 60, 500), glyphs(1, 3, 12)}},
        {"past sixteen bits an entry", 7, 0, {}, {}, {glyphs(9, 100, -511)}},
        {"thirty-two bits", 16, 16, {}, {}, {glyphs(5, 65000, -32000)}},
        {"past thirty-two bits", 20, 20, {}, {}, {glyphs(6, 1000000, 500000), glyphs(3, 9, 1)}},
        {"widest box and place",
         0,
         0,
         {Twips(-1073741824), Twips(1073741823), Twips(0), Twips(1)},
         Matrix::Translate(Twips(-1073741824), Twips(77)),
         {glyphs(3, 2, 40)}},
        {"scaled and turned",
         0,
         0,
         {},
         {Fixed16::FromRaw(-3), Fixed16::FromRaw(70000), Fixed16::FromRaw(-1), Fixed16::FromRaw(1 << 29), Twips(9),
          Twips(0)},
         {glyphs(2, 1, 20)}},
        {"runs past a record",
         0,
         0,
         {Twips(0), Twips(100), Twips(0), Twips(100)},
         {},
         {glyphs(600, 2, 10), glyphs(1, 1, 3), glyphs(256, 4, -9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextDefinition t;
        t.id = 77;
        t.bounds = c.bounds;
        t.matrix = c.matrix;
        t.glyphBits = c.glyphBits;
        t.advanceBits = c.advanceBits;
        for (size_t i = 0; i < c.records.size(); ++i) {
            TextRecord r;
            if (i == 0) {
                r.fontId = 3;
                r.height = 480;
                r.color = Rgba{1, 2, 3, 4};
            }
            // The second record names no x: it starts where the first stopped.
            if (i != 1) r.x = -40000 + static_cast<int32_t>(i) * 41000;
            r.y = static_cast<int32_t>(i) * 200;
            r.glyphs = c.records[i];
            t.records.push_back(r);
        }
        test::FieldByFieldWriter fields;
        WriteDefineText2(fields, t);
        const Bytes byFields(fields.out.Bytes().begin(), fields.out.Bytes().end());
        const FontTextTag tag = OnlyTag(Written([&](SwfWriter& w) { WriteDefineText2(w, t); }));
        EXPECT_EQ(tag.body, byFields);
    }
}

TEST(DefineEditText, FlagsLayoutVariableAndTextWithoutLineFeeds) {
    EditTextData f;
    f.id = 3;
    f.fontId = 1;
    f.height = 240;
    f.color = Rgba{1, 2, 3, 255};
    f.readOnly = true;
    f.selectable = false;
    f.border = true;
    f.align = EditTextAlign::Center;
    f.leading = -40;
    f.variableName = "v";
    const FontTextTag bare = OnlyTag(Written([&](SwfWriter& w) { WriteDefineEditText(w, f); }));
    EXPECT_EQ(bare.code, TagCode::DefineEditText);
    EXPECT_EQ(bare.body, (Bytes{0x03, 0x00, 0x08, 0x00,  // id, empty bounds
                                0x0F, 0x38,              // read-only; no select, border, layout
                                0x01, 0x00, 0xF0, 0x00,  // font 1, height 240
                                0x01, 0x02, 0x03, 0xFF,  // colour
                                0x00, 0x00, 0x02,        // MaxLength 0, centred
                                0x10, 0x00, 0x10, 0x00,  // margins 16, 16
                                0x00, 0x00, 0x00, 0x00,  // indent, leading (negative: 0)
                                'v',  0x00}));           // variable, no initial text
    f.readOnly = false;
    f.selectable = true;
    f.border = false;
    f.multiline = f.wordWrap = f.password = f.html = f.useOutlines = true;
    f.text = "a\r\nb";
    const FontTextTag full = OnlyTag(Written([&](SwfWriter& w) { WriteDefineEditText(w, f); }));
    EXPECT_EQ(full.body.at(4), 0x80 | 0x40 | 0x20 | 0x10 | 0x07);
    EXPECT_EQ(full.body.at(5), 0x20 | 0x02 | 0x01);
    EXPECT_EQ(Bytes(full.body.end() - 6, full.body.end()), (Bytes{'v', 0, 'a', '\r', 'b', 0}));
}

}  // namespace
}  // namespace glim::swf
