// The tag records: bodies made with the writer's primitives, read back.

#include <gtest/gtest.h>

#include "formats/swf/import/record_readers.h"

#include "import_support.h"

namespace glim::swf::import::test {
namespace {

using W = SwfWriter;

// A point in twips. Expected outline points are absolute, though edges are stored as steps from
// the point before.
TwipsPoint P(int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; }

// Reads one record from a body without its tag header. Several tests pass the same `out` again, so
// they also check that nothing of an earlier read, such as an optional field or a list, is left in
// it.
template <typename Record>
bool Read(const Bytes& body, TagCode code, Record& out, int version = 6) {
    SwfInput in(body, version);
    return ReadRecord(in, code, out);
}

// Writes a straight edge in the shortest of its three forms. `n` is the width of a signed delta
// and must hold it: 4 bits reach from -8 to 7. An edge of 0, 0 goes out as a vertical one.
void StraightEdgeBits(W& w, int n, int dx, int dy) {
    w.WriteBits(0b11, 2);
    // The width is stored less 2, so 4 bits cover widths from 2 to 17.
    w.WriteBits(n - 2, 4);
    if (dx != 0 && dy != 0) {
        w.WriteBits(1, 1);
        w.WriteBits(dx, n);
        w.WriteBits(dy, n);
    } else if (dx == 0) {
        // The first bit says that this is not the general form, the second that the one delta is
        // vertical; 00 below is horizontal.
        w.WriteBits(0b01, 2);
        w.WriteBits(dy, n);
    } else {
        w.WriteBits(0b00, 2);
        w.WriteBits(dx, n);
    }
}

TEST(ShapeRecords, EdgeFormsNewStylesAndIndexesCountingOn) {
    const Bytes body = Written(6, [](W& w) {
        w.WriteU16(9);
        w.WriteRect(Rect{});
        w.WriteU8(1);  // one solid fill, RGB
        w.WriteU8(0x00);
        WriteBytes(w, {10, 20, 30});
        w.WriteU8(1);  // one line
        w.WriteU16(40);
        WriteBytes(w, {1, 2, 3});
        // Widths of the fill and line indexes that follow: one bit each, enough for the single
        // style of each kind.
        w.WriteBits(1, 4);
        w.WriteBits(1, 4);
        // After the 0 that marks a style change, the flags are new styles, line, fill 1, fill 0
        // and move. The fields follow in another order: move first, then fill 0, fill 1, line and
        // new styles.
        w.WriteBits(0b000101, 6);  // move and fill 1
        w.WriteBits(8, 5);
        w.WriteBits(10, 8);
        w.WriteBits(-10, 8);
        w.WriteBits(1, 1);
        StraightEdgeBits(w, 5, 7, -3);  // general
        StraightEdgeBits(w, 4, 0, 5);   // vertical
        StraightEdgeBits(w, 4, -6, 0);  // horizontal
        w.WriteBits(0b010100, 6);       // new styles, fill 1 (index read first)
        // This index still has the old width of one bit, since the new widths come after the new
        // styles.
        w.WriteBits(1, 1);
        w.WriteU8(1);  // styles are byte-aligned
        w.WriteU8(0x00);
        WriteBytes(w, {40, 50, 60});
        w.WriteU8(0);
        // New index widths replace the old ones. The next index needs two bits: read with the old
        // width of one, 2 (binary 10) would come out as 1.
        w.WriteBits(2, 4);
        w.WriteBits(0, 4);
        w.WriteBits(0b000100, 6);  // fill 1 = 2: the new style, counted after the first
        w.WriteBits(2, 2);
        w.WriteBits(0, 6);  // end
    });
    ShapeTag shape;
    ASSERT_TRUE(Read(body, TagCode::DefineShape, shape));
    EXPECT_EQ(shape.id, 9);
    ASSERT_EQ(shape.styles.fills.size(), 1u);
    // DefineShape stores no alpha, so the reader fills in 255.
    EXPECT_EQ(shape.styles.fills[0].color, (Rgba{10, 20, 30, 255}));
    ASSERT_EQ(shape.styles.lines.size(), 1u);
    EXPECT_EQ(shape.styles.lines[0].width, Twips(40));
    // The move, three edges, the new styles and the last fill change. The end record is not kept.
    ASSERT_EQ(shape.records.size(), 6u);
    const auto& move = std::get<StyleChangeRecord>(shape.records[0]);
    EXPECT_EQ(move.moveTo, P(10, -10));
    EXPECT_EQ(move.fillStyle1, 1u);
    EXPECT_FALSE(move.fillStyle0);
    // Steps are added up: (10, -10) + (7, -3) = (17, -13), then 5 down gives (17, -8) and 6 to the
    // left (11, -8).
    EXPECT_EQ(std::get<StraightEdge>(shape.records[1]).to, P(17, -13));
    EXPECT_EQ(std::get<StraightEdge>(shape.records[2]).to, P(17, -8));
    EXPECT_EQ(std::get<StraightEdge>(shape.records[3]).to, P(11, -8));
    const auto& styles = std::get<StyleChangeRecord>(shape.records[4]);
    EXPECT_EQ(styles.fillStyle1, 1u);
    ASSERT_TRUE(styles.newStyles);
    EXPECT_EQ(styles.newStyles->fills.at(0).color, (Rgba{40, 50, 60, 255}));
    EXPECT_TRUE(styles.newStyles->lines.empty());
    EXPECT_EQ(std::get<StyleChangeRecord>(shape.records[5]).fillStyle1, 2u);
}

TEST(ShapeRecords, MorphEndEdgesOnlyWhereTheOffsetSays) {
    // Builds a morph shape whose offset to the end edges is off by `offsetShift` bytes; 0 is
    // right.
    auto morph = [](int offsetShift) {
        return Written(6, [offsetShift](W& w) {
            w.WriteU16(4);
            w.WriteRect(Rect{});
            w.WriteRect(Rect{});
            const size_t offsetPos = w.Position();
            // A placeholder, as the distance is known only once the start edges are written;
            // PatchU32 fills it in.
            w.WriteU32(0);
            w.WriteU8(3);
            w.WriteU8(0x12);  // radial gradient of two records
            w.WriteMatrix(Matrix{});
            w.WriteMatrix(Matrix::Translate(Twips(5), Twips(5)));
            w.WriteU8(1);
            // One gradient record in 10 bytes: the start's ratio and RGBA, then the end's.
            WriteBytes(w, {0, 1, 2, 3, 4, 255, 5, 6, 7, 8});
            w.WriteU8(0x41);  // bitmap
            w.WriteU16(12);
            w.WriteMatrix(Matrix{});
            w.WriteMatrix(Matrix{});
            w.WriteU8(0x00);  // solid
            WriteBytes(w, {1, 1, 1, 255, 2, 2, 2, 128});
            w.WriteU8(0);
            w.WriteBits(2, 4);
            w.WriteBits(0, 4);
            // Fill 0 and move. The move comes first with 2 bits per coordinate, then index 3, the
            // solid fill, in 2 bits.
            w.WriteBits(0b000011, 6);  // move and fill 0
            w.WriteBits(2, 5);
            w.WriteBits(0, 2);
            w.WriteBits(0, 2);
            w.WriteBits(3, 2);
            StraightEdgeBits(w, 4, 4, 4);
            w.WriteBits(0, 6);
            // Position counts whole bytes, so the last bits of the start edges must be out before
            // the offset is worked out.
            w.FlushBits();
            // The offset counts from the byte after its own 4 bytes to the first byte of the end
            // edges.
            w.PatchU32(offsetPos, static_cast<uint32_t>(w.Position() - (offsetPos + 4) + offsetShift));
            // The end edges have index widths of their own, both 0 here, as end edges carry no
            // styles.
            w.WriteBits(0, 8);
            w.WriteBits(0b000001, 6);
            w.WriteBits(2, 5);
            w.WriteBits(0, 4);
            // 8 needs 5 bits, since 4 signed bits stop at 7.
            StraightEdgeBits(w, 5, 8, 8);
            w.WriteBits(0, 6);
        });
    };
    MorphShapeTag m;
    ASSERT_TRUE(Read(morph(0), TagCode::DefineMorphShape, m));
    ASSERT_EQ(m.fills.size(), 3u);
    EXPECT_EQ(m.fills[0].type, 0x12);
    ASSERT_EQ(m.fills[0].gradient.size(), 1u);
    EXPECT_EQ(m.fills[0].gradient[0].end.ratio, 255);
    EXPECT_EQ(m.fills[0].gradient[0].end.color, (Rgba{5, 6, 7, 8}));
    EXPECT_EQ(m.fills[0].endMatrix.tx, Twips(5));
    EXPECT_EQ(m.fills[1].bitmapId, 12);
    EXPECT_EQ(m.fills[2].endColor, (Rgba{2, 2, 2, 128}));
    EXPECT_EQ(std::get<StyleChangeRecord>(m.startEdges[0]).fillStyle0, 3u);
    EXPECT_EQ(std::get<StraightEdge>(m.startEdges[1]).to, P(4, 4));
    ASSERT_TRUE(m.hasEndEdges);
    ASSERT_EQ(m.endEdges.size(), 2u);
    EXPECT_EQ(std::get<StraightEdge>(m.endEdges[1]).to, P(8, 8));

    // An offset that misses the end of the start edges: no end edges.
    ASSERT_TRUE(Read(morph(1), TagCode::DefineMorphShape, m));
    EXPECT_FALSE(m.hasEndEdges);
    EXPECT_TRUE(m.endEdges.empty());
    // The bad offset costs just the end edges: the read succeeds and the start edges are there in
    // full. `m` still held the end edges of the first read, so they had to be cleared.
    EXPECT_EQ(m.startEdges.size(), 2u);
}

// One glyph outline: its bit counts, the records glyph writes, the end record.
Bytes Glyph(const std::function<void(W&)>& glyph) {
    // A glyph has no style lists, so it starts with the index widths: one fill bit, no line bits.
    // With a callback that writes nothing this makes 4 + 4 + 6 = 14 bits, padded to 2 bytes.
    return Written(6, [&](W& w) {
        w.WriteBits(1, 4);
        w.WriteBits(0, 4);
        glyph(w);
        w.WriteBits(0, 6);
    });
}

// DefineFont 300 of the glyphs, at the offsets given or one after the other.
Bytes Font(const std::vector<Bytes>& glyphs, std::vector<uint16_t> offsets = {}) {
    if (offsets.empty()) {
        // Offsets count from the start of the offset table, so the first glyph lies right behind 2
        // bytes per glyph. DefineFont stores no glyph count: it is the first offset over 2, here 4
        // / 2 = 2 for two glyphs.
        size_t at = 2 * glyphs.size();
        for (const Bytes& g : glyphs) {
            offsets.push_back(static_cast<uint16_t>(at));
            at += g.size();
        }
    }
    return Written(6, [&](W& w) {
        w.WriteU16(300);
        for (uint16_t o : offsets) w.WriteU16(o);
        for (const Bytes& g : glyphs) w.WriteBytes(g);
    });
}

TEST(FontRecords, DefineFontGlyphsAndTheirCounts) {
    // Glyph 0 is an "O" of two contours, glyph 1 is empty (its end record only).
    const Bytes body = Font({Glyph([](W& w) {
                                 // Each contour moves to (r, 0), goes to (r, r) and on to (0, r):
                                 // three records, six for both.
                                 for (int r : {8, 4}) {
                                     w.WriteBits(0b000001, 6);
                                     w.WriteBits(6, 5);
                                     w.WriteBits(r, 6);
                                     w.WriteBits(0, 6);
                                     StraightEdgeBits(w, 6, 0, r);
                                     StraightEdgeBits(w, 6, -r, 0);
                                 }
                             }),
                             Glyph([](W&) {})});
    DefineFontTag font;
    ASSERT_TRUE(Read(body, TagCode::DefineFont, font));
    EXPECT_EQ(font.id, 300);
    ASSERT_EQ(font.glyphs.size(), 2u);
    ASSERT_EQ(font.glyphs[0].size(), 6u);
    // The fourth record starts the second contour. A move is absolute: (4, 0) is not added to (0,
    // 8), where the first contour ended.
    EXPECT_EQ(std::get<StyleChangeRecord>(font.glyphs[0][3]).moveTo, P(4, 0));
    EXPECT_EQ(std::get<StraightEdge>(font.glyphs[0][5]).to, P(0, 4));
    EXPECT_TRUE(font.glyphs[1].empty());

    // A first offset below 2 makes a font without glyphs.
    const Bytes none = Written(6, [](W& w) {
        w.WriteU16(1);
        w.WriteU16(0);
    });
    // `font` still holds two glyphs from the read above, and they must be gone.
    ASSERT_TRUE(Read(none, TagCode::DefineFont, font));
    EXPECT_TRUE(font.glyphs.empty());

    // Glyphs sharing one outline get copies; but offsets that point a hundred
    // glyphs at one long outline fail instead of multiplying it.
    const Bytes step = Glyph([](W& w) { StraightEdgeBits(w, 4, 1, 1); });
    // Three offsets take 6 bytes, so 6 gives the right count and points at the one outline behind
    // the table.
    ASSERT_TRUE(Read(Font({step}, {6, 6, 6}), TagCode::DefineFont, font));
    ASSERT_EQ(font.glyphs.size(), 3u);
    EXPECT_EQ(font.glyphs[2], font.glyphs[0]);
    const Bytes zigzag = Glyph([](W& w) {
        for (int k = 0; k < 120; ++k) StraightEdgeBits(w, 2, k % 2 ? 1 : -1, 0);
    });
    // A hundred offsets take 200 bytes, and each is 200. The outline is 120 edges in about 150
    // bytes, so copies for all glyphs would make 12000 edges out of a body of some 350 bytes.
    const Bytes blowUp = Font({zigzag}, std::vector<uint16_t>(100, 200));
    EXPECT_FALSE(Read(blowUp, TagCode::DefineFont, font));
}

TEST(FontRecords, FontInfoCodesCountTheFontsGlyphs) {
    auto info = [](TagCode code, uint8_t flags, std::initializer_list<uint8_t> codes) {
        return Written(6, [=](W& w) {
            w.WriteU16(300);
            // The name's length counts its closing 0, which is not part of the name read back.
            w.WriteU8(6);
            WriteBytes(w, {'A', 'r', 'i', 'a', 'l', 0});
            w.WriteU8(flags);
            // DefineFontInfo2 has a language byte between the flags and the codes; reading it as a
            // code would shift all that follow.
            if (code == TagCode::DefineFontInfo2) w.WriteU8(2);
            WriteBytes(w, codes);
        });
    };
    DefineFontInfoTag r;
    const Bytes narrowBytes = info(TagCode::DefineFontInfo, 0x06, {'a', 'b'});
    SwfInput narrow(narrowBytes);
    // The tag does not say how many codes it has. The caller passes the glyph count of the
    // DefineFont with the same id, here 2.
    ASSERT_TRUE(ReadDefineFontInfo(narrow, TagCode::DefineFontInfo, 2, r));
    EXPECT_EQ(r.name, "Arial");
    EXPECT_TRUE(r.bold);
    EXPECT_TRUE(r.italic);
    EXPECT_FALSE(r.wideCodes);
    EXPECT_EQ(r.codes, (std::vector<uint16_t>{'a', 'b'}));

    // Flag 0x01 makes codes 16-bit little-endian: 0x42 0x30 is 0x3042.
    const Bytes wideBytes = info(TagCode::DefineFontInfo2, 0x01, {0x41, 0x00, 0x42, 0x30});
    SwfInput wide(wideBytes);
    ASSERT_TRUE(ReadDefineFontInfo(wide, TagCode::DefineFontInfo2, 2, r));
    EXPECT_FALSE(r.bold);
    EXPECT_EQ(r.languageCode, 2);
    EXPECT_EQ(CharSetOfLanguage(r.languageCode), 128);
    EXPECT_EQ(r.codes, (std::vector<uint16_t>{0x41, 0x3042}));

    // Without a DefineFont of the id no codes are read; more codes than the tag holds fail.
    const Bytes oneCode = info(TagCode::DefineFontInfo, 0, {'a'});
    SwfInput unknown(oneCode);
    // With no glyph count the read still succeeds and leaves the code byte unread; the codes of
    // the read before are cleared.
    ASSERT_TRUE(ReadDefineFontInfo(unknown, TagCode::DefineFontInfo, std::nullopt, r));
    EXPECT_TRUE(r.codes.empty());
    SwfInput tooMany(oneCode);
    // Five codes are asked for and one byte is there.
    EXPECT_FALSE(ReadDefineFontInfo(tooMany, TagCode::DefineFontInfo, 5, r));

    EXPECT_EQ(CharSetOfLanguage(5), 136);
    EXPECT_EQ(CharSetOfLanguage(6), 0);
}

// A font of two glyphs with layout. With `codeTableRight` false, the offset of the code table is
// one byte too far and all else is the same.
Bytes Font2(bool codeTableRight) {
    const Bytes empty = Glyph([](W&) {});
    const Bytes step = Glyph([](W& w) {
        w.WriteBits(0b11, 2);  // one horizontal edge of 4 bits
        w.WriteBits(2, 4);
        w.WriteBits(0, 2);
        w.WriteBits(-3, 4);
    });
    return Written(6, [&](W& w) {
        w.WriteU16(7);
        w.WriteU8(0x8F);  // layout, wide offsets, wide codes, italic, bold
        w.WriteU8(1);
        // The name has a length and no closing 0, unlike the one in DefineFontInfo.
        w.WriteU8(2);
        WriteBytes(w, {'F', 'n'});
        w.WriteU16(2);
        // Offsets count from the start of the offset table: two glyphs and the code table at 4
        // bytes each make 12.
        const uint32_t glyphs = 12;
        w.WriteU32(glyphs);
        w.WriteU32(glyphs + static_cast<uint32_t>(empty.size()));
        // The empty glyph takes 2 bytes and the step 4, so the code table is at 12 + 2 + 4 = 18;
        // the wrong offset says 19.
        w.WriteU32(glyphs + static_cast<uint32_t>(empty.size() + step.size()) + (codeTableRight ? 0 : 1));
        w.WriteBytes(empty);
        w.WriteBytes(step);
        w.WriteU16(0x3042);
        w.WriteU16('B');
        w.WriteU16(900);  // ascent
        w.WriteU16(200);
        // Leading, then one advance per glyph, and after them one RECT per glyph.
        w.WriteS16(-5);
        w.WriteS16(500);
        w.WriteS16(-1);
        w.WriteRect(Rect{});
        w.FlushBits();  // each RECT starts on a byte
        w.WriteRect(Rect{Twips(0), Twips(3), Twips(0), Twips(0)});
        w.WriteU16(1);
        // The two codes of a kerning pair are 16 bits wide because the font's codes are, then
        // comes the adjustment.
        w.WriteU16(0x3042);
        w.WriteU16('B');
        w.WriteS16(-40);
    });
}

TEST(FontRecords, DefineFont2CodesAndLayoutWhereTheCodeTableBegins) {
    DefineFont2Tag f;
    ASSERT_TRUE(Read(Font2(true), TagCode::DefineFont3, f));
    EXPECT_EQ(f.code, TagCode::DefineFont3);
    EXPECT_TRUE(f.wideOffsets && f.wideCodes && f.italic && f.bold && f.hasLayout);
    EXPECT_EQ(f.name, "Fn");
    ASSERT_EQ(f.glyphs.size(), 2u);
    EXPECT_TRUE(f.glyphs[0].empty());
    EXPECT_EQ(std::get<StraightEdge>(f.glyphs[1].at(0)).to, P(-3, 0));
    ASSERT_TRUE(f.codesRead);
    EXPECT_EQ(f.codes, (std::vector<uint16_t>{0x3042, 'B'}));
    ASSERT_TRUE(f.layout);
    EXPECT_EQ(f.layout->ascent, 900);
    EXPECT_EQ(f.layout->leading, -5);
    EXPECT_EQ(f.layout->advances, (std::vector<int16_t>{500, -1}));
    EXPECT_EQ(f.layout->bounds.at(1).xMax, Twips(3));
    ASSERT_EQ(f.layout->kerning.size(), 1u);
    EXPECT_EQ(f.layout->kerning[0].adjustment, -40);

    // A code table offset that misses: glyphs kept, no codes, no layout.
    ASSERT_TRUE(Read(Font2(false), TagCode::DefineFont2, f));
    EXPECT_EQ(f.glyphs.size(), 2u);
    EXPECT_FALSE(f.codesRead);
    EXPECT_TRUE(f.codes.empty());
    EXPECT_FALSE(f.layout);
}

TEST(TextRecords, StyleFieldsGlyphRunsAndTheOldForm) {
    const Bytes body = Written(6, [](W& w) {
        w.WriteU16(20);
        w.WriteRect(Rect{});
        w.WriteMatrix(Matrix::Translate(Twips(100), Twips(-60)));
        w.WriteU8(5);     // glyph bits
        w.WriteU8(9);     // advance bits
        w.WriteU8(0x8F);  // style: font, colour, y, x
        // Fields come in the order font id, colour, x, y, height, which is not the order of their
        // flags. The height has no flag of its own and goes with the font.
        w.WriteU16(300);
        WriteBytes(w, {255, 0, 0, 128});
        w.WriteS16(-40);
        w.WriteS16(30);
        w.WriteU16(240);
        w.WriteU8(2);  // glyphs
        w.WriteBits(3, 5);
        w.WriteBits(180, 9);
        // Indexes are unsigned and advances signed: five 1 bits are glyph 31, not -1, while -20
        // keeps its sign.
        w.WriteBits(31, 5);
        w.WriteBits(-20, 9);
        // Records start on a byte, so the four bits left after the two glyph entries are padding.
        w.WriteU8(0x80);  // a style that sets nothing, one glyph
        w.WriteU8(1);
        w.WriteBits(1, 5);
        w.WriteBits(100, 9);
        // Without the high bit the byte is itself the glyph count, and entries follow at once.
        w.WriteU8(0x02);  // the old form: two glyphs, no style
        w.WriteBits(4, 5);
        w.WriteBits(1, 9);
        w.WriteBits(5, 5);
        w.WriteBits(2, 9);
        // A 0 byte ends the list; it is not a record with no glyphs.
        w.WriteU8(0);
    });
    DefineTextTag t;
    ASSERT_TRUE(Read(body, TagCode::DefineText2, t));
    EXPECT_EQ(t.matrix.tx, Twips(100));
    ASSERT_EQ(t.records.size(), 3u);
    const TextRecord& first = t.records[0];
    EXPECT_EQ(first.fontId, 300);
    EXPECT_EQ(first.color, (Rgba{255, 0, 0, 128}));
    EXPECT_EQ(first.xOffset, Twips(-40));
    EXPECT_EQ(first.yOffset, Twips(30));
    EXPECT_EQ(first.height, Twips(240));
    ASSERT_EQ(first.glyphs.size(), 2u);
    EXPECT_EQ(first.glyphs[0].index, 3u);
    EXPECT_EQ(first.glyphs[0].advance, Twips(180));
    EXPECT_EQ(first.glyphs[1].index, 31u);
    EXPECT_EQ(first.glyphs[1].advance, Twips(-20));
    // A field that the record does not set stays empty and is not copied from the record before.
    EXPECT_FALSE(t.records[1].fontId);
    EXPECT_EQ(t.records[1].glyphs.size(), 1u);
    ASSERT_EQ(t.records[2].glyphs.size(), 2u);
    EXPECT_EQ(t.records[2].glyphs[1].index, 5u);

    // DefineText's colours have no alpha.
    const Bytes rgb = Written(6, [](W& w) {
        w.WriteU16(21);
        w.WriteRect(Rect{});
        w.WriteMatrix(Matrix{});
        w.WriteU8(1);
        w.WriteU8(1);
        w.WriteU8(0x84);
        // Three colour bytes, a glyph count of 0 and the end of the list. Reading a fourth colour
        // byte would take the count for alpha, and the alpha would not be 255.
        WriteBytes(w, {1, 2, 3, 0, 0});
    });
    ASSERT_TRUE(Read(rgb, TagCode::DefineText, t));
    EXPECT_EQ(t.records.at(0).color, (Rgba{1, 2, 3, 255}));
}

TEST(TextRecords, EditTextFields) {
    const Bytes body = Written(8, [](W& w) {
        w.WriteU16(30);
        w.WriteRect(Rect{Twips(-20), Twips(2000), Twips(0), Twips(400)});
        // With every flag set, each optional field is present, so a field read out of order or
        // with the wrong size shifts the ones after it.
        w.WriteU8(0xFF);  // text, wrap, multiline, password, read-only, colour, max length, font
        w.WriteU8(0xFF);  // font class, auto size, layout, no select, border, was static, html, outlines
        w.WriteU16(300);
        WriteBytes(w, {'S', 'a', 'n', 's', 0});
        w.WriteU16(240);
        WriteBytes(w, {0, 0, 255, 255});
        w.WriteU16(80);
        // The layout: alignment, left and right margin, indent and leading. Of these the leading
        // is read as signed.
        w.WriteU8(2);
        w.WriteU16(1);
        w.WriteU16(2);
        w.WriteU16(3);
        w.WriteS16(-4);
        // The variable name comes first and then the initial text, each closed by 0. The carriage
        // return is kept as it is.
        WriteBytes(w, {'v', 0, 'a', '\r', 'b', 0});
    });
    DefineEditTextTag e;
    ASSERT_TRUE(Read(body, TagCode::DefineEditText, e, 8));
    EXPECT_EQ(e.bounds.xMin, Twips(-20));
    EXPECT_TRUE(e.wordWrap && e.multiline && e.password && e.readOnly);
    EXPECT_TRUE(e.autoSize && e.noSelect && e.border && e.wasStatic && e.html && e.useOutlines);
    EXPECT_EQ(e.fontId, 300);
    EXPECT_EQ(e.fontClass, "Sans");
    EXPECT_EQ(e.fontHeight, Twips(240));
    EXPECT_EQ(e.color, (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(e.maxLength, 80);
    ASSERT_TRUE(e.layout);
    EXPECT_EQ(e.layout->align, 2);
    EXPECT_EQ(e.layout->leading, Twips(-4));
    EXPECT_EQ(e.variableName, "v");
    EXPECT_EQ(e.initialText, "a\rb");

    const Bytes bare = Written(6, [](W& w) {
        w.WriteU16(31);
        w.WriteRect(Rect{});
        w.WriteU8(0);
        w.WriteU8(0);
        // The variable name has no flag: even a bare field has it, as an empty string.
        w.WriteU8(0);
    });
    ASSERT_TRUE(Read(bare, TagCode::DefineEditText, e));
    // `e` was full from the read above, so each optional field has to be emptied again.
    EXPECT_FALSE(e.fontId || e.fontHeight || e.color || e.layout || e.initialText);
    EXPECT_TRUE(e.variableName.empty());
}

// A gradient's header byte holds its record count in the low four bits; the high ones are the
// spread and interpolation modes of later players (0x16: reflect, linear RGB, 6 records).
TEST(ShapeRecords, GradientCountIsTheHeaderByteLowBits) {
    // The headers share the low bits 0010 and differ above them. Taken whole, 0x42 would ask for
    // 66 records where the body has 2.
    for (const uint8_t header : {uint8_t{0x02}, uint8_t{0x42}, uint8_t{0x52}, uint8_t{0xD2}}) {
        // The cast makes the trace print a number, not a character.
        SCOPED_TRACE(static_cast<int>(header));
        const Bytes body = Written(15, [&](W& w) {
            w.WriteU16(9);
            w.WriteRect(Rect{});
            w.WriteU8(2);     // a gradient fill, then a solid one after it
            w.WriteU8(0x10);  // linear gradient
            w.WriteMatrix(Matrix{});
            w.WriteU8(header);
            // Two records of a ratio and RGBA, 10 bytes.
            WriteBytes(w, {0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
            w.WriteU8(0x00);
            WriteBytes(w, {1, 2, 3, 4});
            w.WriteU8(0);       // no lines
            w.WriteU8(0);       // no fill or line bits
            w.WriteBits(0, 6);  // end
        });
        ShapeTag shape;
        ASSERT_TRUE(Read(body, TagCode::DefineShape3, shape, 15));
        ASSERT_EQ(shape.styles.fills.size(), 2u);
        ASSERT_EQ(shape.styles.fills[0].gradient.size(), 2u);
        EXPECT_EQ(shape.styles.fills[0].gradient[1].color, (Rgba{0, 0, 255, 255}));
        // The solid fill is right only if the gradient took exactly its own 10 bytes.
        EXPECT_EQ(shape.styles.fills[1].color, (Rgba{1, 2, 3, 4}));
    }
}

// Writes one button record at depth 1. Records of DefineButton2 carry a colour transform and those
// of DefineButton do not, so `cxform` must match the tag the record goes into.
void ButtonRecordBytes(W& w, uint8_t flags, uint16_t id, bool cxform) {
    w.WriteU8(flags);
    w.WriteU16(id);
    w.WriteU16(1);
    w.WriteMatrix(Matrix{});
    if (cxform) w.WriteColorTransform(ColorTransform{});
}

TEST(ButtonRecords, StatesActionsAndConditions) {
    const Bytes button = Written(6, [](W& w) {
        w.WriteU16(40);
        // The state bits are 1 for up, 2 for over and 4 for down. The next record has just 8, the
        // hit area, which is never shown.
        ButtonRecordBytes(w, 0x07, 2, false);
        ButtonRecordBytes(w, 0x08, 3, false);
        // A flags byte of 0 ends the records; what is left of the tag is the actions, with their
        // own closing 0.
        w.WriteU8(0);
        WriteBytes(w, {0x07, 0x00});
    });
    DefineButtonTag b;
    ASSERT_TRUE(Read(button, TagCode::DefineButton, b));
    ASSERT_EQ(b.records.size(), 2u);
    EXPECT_TRUE(b.records[0].Up() && b.records[0].Over() && b.records[0].Down());
    EXPECT_FALSE(b.records[1].Up() || b.records[1].Over() || b.records[1].Down());
    EXPECT_EQ(b.records[1].characterId, 3);
    EXPECT_EQ(Bytes(b.actions.begin(), b.actions.end()), (Bytes{0x07, 0x00}));
    // A tag that ends after its last record, without the list's end byte or any action, is a
    // button without actions, as players take it.
    const Bytes noEnd = Written(6, [](W& w) {
        w.WriteU16(42);
        ButtonRecordBytes(w, 0x01, 2, false);
    });
    // `b` still has actions from the read before; they must not survive.
    ASSERT_TRUE(Read(noEnd, TagCode::DefineButton, b));
    ASSERT_EQ(b.records.size(), 1u);
    EXPECT_EQ(b.records[0].characterId, 2);
    EXPECT_TRUE(b.actions.empty());

    // `firstSize` is written as the first condition's size whether it fits or not, so that wrong
    // sizes can be tried.
    auto button2 = [](bool conditions, uint16_t firstSize) {
        return Written(6, [=](W& w) {
            w.WriteU16(41);
            w.WriteU8(0);
            const size_t offsetPos = w.Position();
            w.WriteU16(0);
            ButtonRecordBytes(w, 0x01, 2, true);
            w.WriteU8(0);
            // The offset then stays 0, which says that the button has no conditions.
            if (!conditions) return;
            // Counted from the offset field itself, not from the byte after it.
            w.PatchU16(offsetPos, static_cast<uint16_t>(w.Position() - offsetPos));
            w.WriteU16(firstSize);
            w.WriteU16(0x0008);
            WriteBytes(w, {0x07, 0x00});
            // A size of 0 marks the last condition; its actions run to the end of the tag.
            w.WriteU16(0);
            // The key code sits in the top 7 bits of the flags, above the 9 condition bits.
            w.WriteU16(0x0110 | (14 << 9));
            WriteBytes(w, {0x06, 0x00});
        });
    };
    DefineButton2Tag b2;
    // The right size is 6: 2 for the size itself, 2 for the flags and 2 for the actions.
    const Bytes twoConditions = button2(true, 6);
    ASSERT_TRUE(Read(twoConditions, TagCode::DefineButton2, b2));
    ASSERT_EQ(b2.records.size(), 1u);
    ASSERT_TRUE(b2.records[0].colorTransform);
    ASSERT_EQ(b2.conditions.size(), 2u);
    EXPECT_EQ(b2.conditions[0].flags, 0x0008);
    EXPECT_EQ(Bytes(b2.conditions[0].actions.begin(), b2.conditions[0].actions.end()), (Bytes{0x07, 0x00}));
    EXPECT_EQ(b2.conditions[1].flags >> 9, 14);
    EXPECT_EQ(Bytes(b2.conditions[1].actions.begin(), b2.conditions[1].actions.end()), (Bytes{0x06, 0x00}));

    ASSERT_TRUE(Read(button2(false, 0), TagCode::DefineButton2, b2));
    EXPECT_TRUE(b2.conditions.empty());
    // Sizes that cannot be: below the condition's own 4 bytes, or past the tag.
    EXPECT_FALSE(Read(button2(true, 3), TagCode::DefineButton2, b2));
    EXPECT_FALSE(Read(button2(true, 60), TagCode::DefineButton2, b2));
}

TEST(SoundRecords, DefineStartStreamHeadAndButtonSound) {
    const Bytes define = Written(6, [](W& w) {
        w.WriteU16(50);
        // 0x2E is 0010 11 1 0: compression 2, rate index 3, 16 bits, mono.
        w.WriteU8(0x2E);  // MP3, 44 kHz, 16 bit, mono
        w.WriteU32(1152);
        WriteBytes(w, {0, 0, 0xFF, 0xFB});
    });
    DefineSoundTag d;
    ASSERT_TRUE(Read(define, TagCode::DefineSound, d));
    EXPECT_EQ(d.id, 50);
    EXPECT_EQ(d.format.compression, kSoundMp3);
    EXPECT_EQ(d.format.rate, 3);
    EXPECT_TRUE(d.format.sixteenBit);
    EXPECT_FALSE(d.format.stereo);
    EXPECT_EQ(d.sampleCount, 1152u);
    // The two bytes before the first MP3 frame are still in the data; Mp3SoundFrames takes them
    // off.
    EXPECT_EQ(d.data.size(), 4u);

    const Bytes start = Written(6, [](W& w) {
        w.WriteU16(50);
        w.WriteU8(0x3F);  // stop, in, out, loops, envelope
        // The fields follow the flags from the lowest bit up: in point, out point, loops,
        // envelope. An envelope point is a 32-bit position, then the left and the right level.
        w.WriteU32(10);
        w.WriteU32(20);
        w.WriteU16(3);
        w.WriteU8(1);
        w.WriteU32(44);
        w.WriteU16(1000);
        w.WriteU16(2000);
    });
    StartSoundTag s;
    ASSERT_TRUE(Read(start, TagCode::StartSound, s));
    EXPECT_TRUE(s.info.syncStop);
    EXPECT_TRUE(s.info.syncNoMultiple);
    EXPECT_EQ(s.info.inPoint, 10u);
    EXPECT_EQ(s.info.outPoint, 20u);
    EXPECT_EQ(s.info.loopCount, 3);
    ASSERT_EQ(s.info.envelope.size(), 1u);
    EXPECT_EQ(s.info.envelope[0].right, 2000);

    SoundStreamHeadTag h;
    ASSERT_TRUE(Read(Written(6,
                             [](W& w) {
                                 // A byte for playback, a byte for the stream, the samples per
                                 // block, 0x0240 = 576, and for MP3 a signed latency, 0xFFFE = -2.
                                 WriteBytes(w, {0x0E, 0x2E, 0x40, 0x02, 0xFE, 0xFF});
                             }),
                     TagCode::SoundStreamHead2, h));
    EXPECT_EQ(h.stream.compression, kSoundMp3);
    EXPECT_EQ(h.sampleCount, 576);
    EXPECT_EQ(h.latencySeek, -2);
    ASSERT_TRUE(Read(Written(6, [](W& w) { WriteBytes(w, {0x0E, 0x2E, 0x40, 0x02}); }), TagCode::SoundStreamHead, h));
    // The tag may end before the latency. The field is then empty and not 0, and the -2 of the
    // read before is gone.
    EXPECT_FALSE(h.latencySeek);

    DefineButtonSoundTag bs;
    ASSERT_TRUE(Read(Written(6,
                             [](W& w) {
                                 w.WriteU16(41);
                                 // Four slots, one per change of button state. An id of 0 has no
                                 // sound info after it, so the next two bytes are already the next
                                 // slot's id; reading info there would shift the rest.
                                 w.WriteU16(0);
                                 w.WriteU16(50);
                                 w.WriteU8(0x04);
                                 w.WriteU16(2);
                                 w.WriteU16(51);
                                 w.WriteU8(0);
                                 w.WriteU16(0);
                             }),
                     TagCode::DefineButtonSound, bs));
    EXPECT_EQ(bs.soundIds, (std::array<uint16_t, 4>{0, 50, 51, 0}));
    EXPECT_EQ(bs.infos[1].loopCount, 2);
}

TEST(BitmapRecords, JpegAlphaOffsetAndLosslessTableSize) {
    DefineBitsJpegTag j;
    const Bytes jpeg3 = Written(6, [](W& w) {
        w.WriteU16(60);
        // The offset is the length of the JPEG data; what follows it, here 2 bytes, is the alpha.
        w.WriteU32(3);
        WriteBytes(w, {1, 2, 3, 4, 5});
    });
    ASSERT_TRUE(Read(jpeg3, TagCode::DefineBitsJpeg3, j));
    EXPECT_EQ(j.jpeg.size(), 3u);
    EXPECT_EQ(j.alpha.size(), 2u);
    const Bytes lying = Written(6, [](W& w) {
        w.WriteU16(60);
        // The tag has 3 bytes of data but the offset claims 9, so the read must fail and not cut
        // the JPEG short.
        w.WriteU32(9);
        WriteBytes(w, {1, 2, 3});
    });
    EXPECT_FALSE(Read(lying, TagCode::DefineBitsJpeg3, j));

    DefineBitsLosslessTag l;
    ASSERT_TRUE(Read(Written(6,
                             [](W& w) {
                                 // Id 61, format 3, 5 by 2 pixels, and a table size byte, which
                                 // this format alone has. It is given back as stored.
                                 WriteBytes(w, {61, 0, 3, 5, 0, 2, 0, 7, 0xAA});
                             }),
                     TagCode::DefineBitsLossless2, l));
    EXPECT_EQ(l.format, kLosslessColorMapped);
    EXPECT_EQ(l.width, 5);
    EXPECT_EQ(l.height, 2);
    EXPECT_EQ(l.colorTableSize, 7);
    EXPECT_EQ(l.data.size(), 1u);
    EXPECT_TRUE(l.HasAlpha());
    ASSERT_TRUE(Read(Written(6,
                             [](W& w) {
                                 WriteBytes(w, {61, 0, 5, 5, 0, 2, 0, 7, 0xAA});
                             }),
                     TagCode::DefineBitsLossless, l));
    EXPECT_EQ(l.colorTableSize, 0);
    // Format 5 has no table size, so the same 7 is the first byte of the pixel data.
    EXPECT_EQ(l.data.size(), 2u);
}

TEST(DisplayListRecords, PlaceObjectFormsAndClipActions) {
    PlaceObjectTag p;
    const Bytes plain = Written(6, [](W& w) {
        // PlaceObject has no flags: id, depth and matrix, and a colour transform if bytes are left
        // after the matrix. Appending those bytes below is all that turns one form into the other.
        w.WriteU16(5);
        w.WriteU16(2);
        w.WriteMatrix(Matrix::Translate(Twips(20), Twips(20)));
    });
    ASSERT_TRUE(Read(plain, TagCode::PlaceObject, p));
    EXPECT_EQ(p.characterId, 5);
    EXPECT_EQ(p.depth, 2);
    EXPECT_FALSE(p.colorTransform);
    Bytes withColour = plain;
    const Bytes cx = Written(6, [](W& w) {
        w.WriteBits(0b01, 2);  // multipliers only
        w.WriteBits(10, 4);
        for (int v : {128, 256, 256}) w.WriteBits(v, 10);
    });
    withColour.insert(withColour.end(), cx.begin(), cx.end());
    ASSERT_TRUE(Read(withColour, TagCode::PlaceObject, p));
    ASSERT_TRUE(p.colorTransform);
    EXPECT_EQ(UnpackColorTransform(*p.colorTransform).mult[0], 128);
    EXPECT_EQ(UnpackColorTransform(*p.colorTransform).mult[3], 256);

    // Clip actions: 32-bit event flags from SWF 6, a key code with key press.
    const Bytes clip6 = Written(6, [](W& w) {
        // Flags 0x80 for clip actions and 0x02 for a character. Depth and id follow, then a
        // reserved word and the union of all the events.
        w.WriteU8(0x82);
        w.WriteU16(1);
        w.WriteU16(7);
        w.WriteU16(0);
        w.WriteU32(0x20003);
        w.WriteU32(0x3);
        w.WriteU32(2);
        WriteBytes(w, {0x06, 0x00});
        w.WriteU32(0x20000);
        // The size of a key press record counts its key code: 1 + 2 = 3. The code is taken off,
        // which leaves 2 bytes of actions.
        w.WriteU32(3);
        WriteBytes(w, {14, 0x07, 0x00});
        w.WriteU32(0);
    });
    ASSERT_TRUE(Read(clip6, TagCode::PlaceObject2, p, 6));
    ASSERT_TRUE(p.clipActions);
    EXPECT_EQ(p.clipActions->allEvents, 0x20003u);
    ASSERT_EQ(p.clipActions->records.size(), 2u);
    EXPECT_EQ(p.clipActions->records[0].actions.size(), 2u);
    EXPECT_EQ(p.clipActions->records[1].keyCode, 14);
    EXPECT_EQ(p.clipActions->records[1].actions.size(), 2u);

    const Bytes clip5 = Written(5, [](W& w) {
        w.WriteU8(0x82);
        w.WriteU16(1);
        w.WriteU16(7);
        w.WriteU16(0);
        // Up to SWF 5 the event flags have 16 bits, and so does the 0 that ends the list. The
        // sizes are 32 bits in both.
        w.WriteU16(0x1);
        w.WriteU16(0x1);
        w.WriteU32(1);
        w.WriteU8(0);
        w.WriteU16(0);
    });
    ASSERT_TRUE(Read(clip5, TagCode::PlaceObject2, p, 5));
    ASSERT_EQ(p.clipActions->records.size(), 1u);
    EXPECT_EQ(p.clipActions->records[0].events, 1u);

    Bytes lying = clip6;
    // Byte 15 is the low byte of the first size: flags 1, depth 2, id 2, reserved 2, all events 4
    // and the record's events 4 make 15. 0x40 claims 64 bytes in a body of 36.
    lying[15] = 0x40;  // the first record's size past the tag
    EXPECT_FALSE(Read(lying, TagCode::PlaceObject2, p, 6));

    FrameLabelTag label;
    // A byte of 1 after the name marks a named anchor. Older labels end at the 0, which is no
    // failure.
    ASSERT_TRUE(Read(Bytes{'a', 0, 1}, TagCode::FrameLabel, label));
    EXPECT_EQ(label.name, "a");
    EXPECT_TRUE(label.namedAnchor);
    ASSERT_TRUE(Read(Bytes{'a', 0}, TagCode::FrameLabel, label));
    EXPECT_FALSE(label.namedAnchor);
}

}  // namespace
}  // namespace glim::swf::import::test
