/*
 * Turns font data into the SWF tags that define it: glyph shapes, character codes, names and
 * metrics. WriteFontTags is the main path: it checks the glyph count, encodes the outlines once
 * into a GlyphShapes, then picks DefineFont2 or the older pair of DefineFont and its info tag by
 * whether 16-bit offsets reach. WriteDefineFont2 goes through the same path, while WriteDefineFont
 * encodes for itself. Shapes, codes, advances and bounds are matched by position alone, so each
 * list is written in the order of `font.glyphs`.
 */
#include "formats/swf/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formats/swf/strings.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr size_t kNarrowOffsetLimit = 65535;

// Folds only the ASCII letters, whatever the locale. The sizes are compared first because
// std::equal takes no end for `b` and would read past a shorter one.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// FontNameLen and the name, in the version's encoding; a name longer than the
// length byte can count is cut at a character boundary.
void WriteFontName(SwfWriterBase& w, std::string_view face, uint8_t charSet) {
    std::string bytes = EncodeSwfString(ExportedFontName(face, charSet), w.Version());
    if (bytes.size() > 255) {
        // `bytes[cut]` is the first byte dropped. From version 6 on, while that is a UTF-8
        // continuation byte the cut moves back to the character's lead byte: a three-byte
        // character at 254 to 256 moves it from 255 to 254, so the whole character goes.
        size_t cut = 255;
        if (w.Version() >= 6)
            while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
        bytes.resize(cut);
    }
    w.WriteU8(static_cast<uint32_t>(bytes.size()));
    w.WriteBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

int32_t Round20(float v) { return TruncSaturated(static_cast<double>(v) * kTwipsPerPixel + 0.5); }

// The shapes of the glyphs, each one byte-aligned: NumFillBits 1, NumLineBits 1,
// the outline's records and the end record. `ends[i]` is where glyph i ends.
struct GlyphShapes {
    std::vector<uint8_t> bytes;
    // Ascending, one entry per glyph, counted from the start of `bytes`. Glyph i starts at `ends[i
    // - 1]`, the first at 0, and the last entry equals `bytes.size()`.
    std::vector<size_t> ends;
};

GlyphShapes EncodeGlyphShapes(const FontData& font, int version) {
    SwfWriter scratch;
    // The scratch writer's messages are swallowed; its output is only a source of bytes for the
    // real writer.
    scratch.SetMessageSink([](const std::string&) {});
    scratch.Open(version);
    // The scratch buffer opens with the 8 bytes of the file header. They are taken off each end
    // and left out of the copy, so that both count from the first glyph.
    constexpr size_t kHeader = 8;
    GlyphShapes out;
    out.ends.reserve(font.glyphs.size());
    for (const FontGlyphData& g : font.glyphs) {
        scratch.WriteBits(1, 4);
        scratch.WriteBits(1, 4);
        if (g.outline.empty()) {
            // Six zero bits after the two 4-bit counts make 14 bits, padded to two bytes: a space
            // still takes room and has an offset of its own.
            scratch.WriteBits(0, 6);  // only the end record
        } else {
            WriteShapeRecords(scratch, g.outline, 1, 1);
        }
        // The flush must come before the end is noted: bits still pending are not in the buffer,
        // and the next glyph has to start on a whole byte.
        scratch.FlushBits();
        out.ends.push_back(scratch.Buffer().size() - kHeader);
    }
    out.bytes.assign(scratch.Buffer().begin() + kHeader, scratch.Buffer().end());
    return out;
}

// The limit itself is not bold, and callers pass different ones: weight 500 is bold in the font
// info tags (above 400) but not in DefineFont2 (above 500).
bool Bold(int weight, int above) { return weight > above; }

}  // namespace

// The face keeps its own spelling and only gains the suffix: "ARIAL" with character set 238 gives
// "ARIAL CE", while any face but these three comes back unchanged.
std::string ExportedFontName(std::string_view face, uint8_t charSet) {
    std::string name(face);
    if (!EqualsIgnoringCase(face, "arial") && !EqualsIgnoringCase(face, "times new roman") &&
        !EqualsIgnoringCase(face, "courier new"))
        return name;
    switch (charSet) {
        case 238:
            return name + " CE";
        case 186:
            return name + " Baltic";
        case 161:
            return name + " Greek";
        case 162:
            return name + " TUR";
        case 204:
            return name + " CYR";
        default:
            return name;
    }
}

uint8_t FontLanguageCode(uint8_t charSet, int version) {
    if (version < 6) return 0;
    switch (charSet) {
        case 0:
            return 1;  // Latin
        case 128:
            return 2;  // Japanese
        case 129:
            return 3;  // Korean
        case 134:
            return 4;  // simplified Chinese
        case 136:
            return 5;  // traditional Chinese
        default:
            return 0;
    }
}

namespace {

bool NeedsWideOffsets(const FontData& font, const GlyphShapes& shapes) {
    // The largest narrow offset is CodeTableOffset, which follows n glyph offsets and itself and
    // points past the shapes. With 100 glyphs the table is 202 bytes, so 65333 bytes of shapes
    // still fit and one more needs wide offsets.
    return 2 * font.glyphs.size() + 2 + shapes.bytes.size() > kNarrowOffsetLimit;
}

void WriteDefineFontOf(SwfWriterBase& w, const FontData& font, uint16_t id, const GlyphShapes& shapes) {
    const size_t table = 2 * font.glyphs.size();
    // Checked before the tag is begun, so a failure leaves no half-written tag. WriteFontTags
    // never gets here with too much data, since its own test counts two bytes more.
    if (table + shapes.bytes.size() > kNarrowOffsetLimit) {
        w.Fail("The font \"" + font.name + "\" has too many glyph outlines for a DefineFont tag.");
        return;
    }
    w.BeginTag(TagCode::DefineFont);
    w.WriteU16(id);
    size_t start = 0;
    for (size_t end : shapes.ends) {
        // Offsets count from the start of the table, so its size is added to each start. Three
        // glyphs ending at 10, 12 and 30 give a table of 6 bytes and the offsets 6, 16 and 18.
        w.WriteU16(static_cast<uint32_t>(table + start));
        start = end;
    }
    // Readers take the glyph count from the first offset, which they always read: a font
    // without glyphs says so with a first offset of 0.
    if (font.glyphs.empty()) w.WriteU16(0);
    w.WriteBytes(shapes.bytes);
    w.EndTag(false);
}

}  // namespace

void WriteDefineFont(SwfWriterBase& w, const FontData& font, uint16_t id) {
    WriteDefineFontOf(w, font, id, EncodeGlyphShapes(font, w.Version()));
}

void WriteDefineFontInfo(SwfWriterBase& w, const FontData& font, uint16_t id) {
    if (w.Version() >= 6) {
        WriteDefineFontInfo2(w, font, id);
        return;
    }
    w.BeginTag(TagCode::DefineFontInfo);
    w.WriteU16(id);
    WriteFontName(w, font.name, font.charSet);
    // One code above 255 makes all codes two bytes wide. The flag below has to agree, as readers
    // take the size of each entry from it.
    const bool wide =
        std::any_of(font.glyphs.begin(), font.glyphs.end(), [](const FontGlyphData& g) { return g.code > 255; });
    uint32_t flags = 0;
    if (font.charSet == 128) flags |= 0x10;  // ShiftJIS
    if (font.italic) flags |= 0x04;
    if (Bold(font.weight, 400)) flags |= 0x02;
    if (wide) flags |= 0x01;
    w.WriteU8(flags);
    for (const FontGlyphData& g : font.glyphs) {
        if (wide)
            w.WriteU16(g.code);
        else
            w.WriteU8(g.code);
    }
    w.EndTag(false);
}

void WriteDefineFontInfo2(SwfWriterBase& w, const FontData& font, uint16_t id) {
    w.BeginTag(TagCode::DefineFontInfo2);
    w.WriteU16(id);
    WriteFontName(w, font.name, font.charSet);
    uint32_t flags = 0x01;  // wide codes
    if (font.smallText) flags |= 0x20;
    if (font.italic) flags |= 0x04;
    if (Bold(font.weight, 400)) flags |= 0x02;
    w.WriteU8(flags);
    w.WriteU8(FontLanguageCode(font.charSet, w.Version()));
    for (const FontGlyphData& g : font.glyphs) w.WriteU16(g.code);
    w.EndTag(false);
}

namespace {

// The flag byte of DefineFont2 after HasLayout (given) up to Bold.
void WriteFont2Flags(SwfWriterBase& w, bool hasLayout, uint8_t charSet, bool wideOffsets, bool wideCodes, bool italic,
                     int weight) {
    // Before version 6 exactly one of the ShiftJIS and ANSI bits is set; from 6 on both are 0 and
    // the language code byte speaks for the character set. The eight bits fill one byte: version
    // 5, character set 0, layout, narrow offsets, wide codes and no style give 10010100.
    const bool old = w.Version() < 6;
    w.WriteBits(hasLayout ? 1 : 0, 1);
    w.WriteBits(old && charSet == 128 ? 1 : 0, 1);  // ShiftJIS
    w.WriteBits(0, 1);                              // SmallText
    w.WriteBits(old && charSet != 128 ? 1 : 0, 1);  // ANSI
    w.WriteBits(wideOffsets ? 1 : 0, 1);
    w.WriteBits(wideCodes ? 1 : 0, 1);
    w.WriteBits(italic ? 1 : 0, 1);
    w.WriteBits(Bold(weight, 500) ? 1 : 0, 1);
    w.FlushBits();
}

void WriteDefineFont2Of(SwfWriterBase& w, const FontData& font, uint16_t id, const std::function<void()>& pump,
                        const GlyphShapes& shapes) {
    const size_t n = font.glyphs.size();
    const bool wide = NeedsWideOffsets(font, shapes);
    const size_t offsetSize = wide ? 4 : 2;
    // Three glyphs with narrow offsets make a table of 8 bytes; shapes ending at 10, 12 and 30
    // then give the offsets 8, 18 and 20, and 38 for the code table.
    const size_t tableSize = offsetSize * (n + 1);  // the glyph offsets and CodeTableOffset

    w.BeginTag(TagCode::DefineFont2);
    w.WriteU16(id);
    WriteFont2Flags(w, true, font.charSet, wide, true, font.italic, font.weight);
    w.WriteU8(FontLanguageCode(font.charSet, w.Version()));
    WriteFontName(w, font.name, font.charSet);
    w.WriteU16(static_cast<uint32_t>(n));
    auto writeOffset = [&](size_t v) {
        if (wide)
            w.WriteU32(static_cast<uint32_t>(v));
        else
            w.WriteU16(static_cast<uint32_t>(v));
    };
    size_t start = 0;
    for (size_t end : shapes.ends) {
        writeOffset(tableSize + start);
        start = end;
    }
    writeOffset(tableSize + shapes.bytes.size());
    // The shapes go out in slices, so that a long font lets the window breathe between them.
    const bool pumping = pump && n > 250;
    for (size_t i = 0; i < n; i += 100) {
        if (pumping) pump();
        // Each slice runs from the end of the glyph before it to the end of its own last glyph:
        // 260 glyphs go out as 0 to 99, 100 to 199 and 200 to 259. Without glyphs the loop is
        // skipped, so `ends` is not indexed.
        const size_t from = i == 0 ? 0 : shapes.ends[i - 1];
        const size_t to = shapes.ends[std::min(n, i + 100) - 1];
        w.WriteBytes(std::span<const uint8_t>(shapes.bytes).subspan(from, to - from));
    }
    if (pump) pump();
    for (const FontGlyphData& g : font.glyphs) w.WriteU16(g.code);

    // Layout: ascent and descent are the largest extents of the outlined glyphs.
    int32_t ascent = 0, descent = 0;
    // One rectangle per glyph, because the bounds table has no count of its own; a glyph without
    // an outline keeps the default one and does not affect ascent or descent.
    std::vector<Rect> bounds(n);
    for (size_t i = 0; i < n; ++i) {
        const FontGlyphData& g = font.glyphs[i];
        if (g.outline.empty()) continue;
        Rect& r = bounds[i];
        r.xMax = Twips(Round20(g.advance));
        // Glyph units grow upwards and SWF's y downwards, so the top of the glyph becomes the
        // smallest y: a maxY of 36 gives a yMin of -720 twips.
        r.yMin = Twips(-Round20(g.maxY));
        r.yMax = Twips(-Round20(g.minY));
        ascent = std::max(ascent, std::abs(r.yMin.value));
        descent = std::max(descent, std::abs(r.yMax.value));
    }
    w.WriteU16(static_cast<uint32_t>(std::min(ascent, 65535)));
    w.WriteU16(static_cast<uint32_t>(std::min(descent, 65535)));
    w.WriteU16(0);  // leading
    // Advances are signed 16-bit twips, so one above 1638.35 pixels is held at 32767 instead of
    // wrapping to a negative width.
    for (const FontGlyphData& g : font.glyphs)
        w.WriteS16(static_cast<int16_t>(std::clamp(Round20(g.advance), -32768, 32767)));
    for (const Rect& r : bounds) {
        w.WriteRect(r);
        // A rectangle is packed in bits; the flush puts the next one, and the kerning count after
        // the last, on a byte boundary.
        w.FlushBits();
    }
    w.WriteU16(0);  // KerningCount
    w.EndTag(false);
}

}  // namespace

void WriteDefineFont2(SwfWriterBase& w, const FontData& font, uint16_t id, const std::function<void()>& pump) {
    WriteFontTags(w, font, id, true, pump);
}

void WriteFontTags(SwfWriterBase& w, const FontData& font, uint16_t id, bool font2, const std::function<void()>& pump) {
    // The glyph count is a 16-bit field in DefineFont2. Testing it first spares the encoding and
    // lets the writers below cast the count without loss.
    if (font.glyphs.size() > 65535) {
        w.Fail("The font \"" + font.name + "\" has more glyphs than a SWF font can hold.");
        return;
    }
    const GlyphShapes shapes = EncodeGlyphShapes(font, w.Version());
    // When this is false the shapes also fit DefineFont, whose table lacks the code table offset
    // and is two bytes shorter.
    if (font2 || NeedsWideOffsets(font, shapes)) {
        WriteDefineFont2Of(w, font, id, pump, shapes);
    } else {
        WriteDefineFontOf(w, font, id, shapes);
        WriteDefineFontInfo(w, font, id);
    }
}

void WriteDeviceFont2(SwfWriterBase& w, const DeviceFontData& font, uint16_t id) {
    w.BeginTag(TagCode::DefineFont2);
    w.WriteU16(id);
    // The layout flag is set, so the ascent, descent, leading and kerning count must follow even
    // though all are 0.
    WriteFont2Flags(w, true, font.charSet, false, false, font.italic, font.weight);
    w.WriteU8(FontLanguageCode(font.charSet, w.Version()));
    WriteFontName(w, font.name, font.charSet);
    w.WriteU16(0);  // NumGlyphs
    // With no glyphs the offset table is only this field, so the empty code table starts 2 bytes
    // in, right after it.
    w.WriteU16(2);  // CodeTableOffset
    w.WriteU16(0);  // FontAscent
    w.WriteU16(0);  // FontDescent
    w.WriteU16(0);  // FontLeading
    w.WriteU16(0);  // KerningCount
    w.EndTag(false);
}

}  // namespace glim::swf
