/*
 * Decodes SWF tag bodies into plain structs, field by field in file order, through a SwfInput that
 * carries the position and the failure state. ReadTagHeader frames a tag; the ReadRecord overload
 * chosen by the struct's type then fills it, with the tag code selecting between variants of one
 * layout. Shapes, morph shapes and glyphs share ReadOutline, which can call ReadShapeStyles in the
 * middle of an outline. Most reads are not checked one by one: loops stop on in.Failed() and the
 * functions report it at the end, so a struct is complete only after a true return.
 */
#include "formats/swf/import/record_readers.h"

#include <map>
#include <vector>

namespace glim::swf::import {

namespace {

// One byte holds counts up to 254; 0xFF is an escape for a 16-bit count behind it, so 300 styles
// are stored as 0xFF and then 300.
size_t ReadStyleCount(SwfInput& in) {
    size_t count = in.ReadU8();
    if (count == 0xFF) count = in.ReadU16();
    return count;
}

Rgba ReadColor(SwfInput& in, bool withAlpha) { return withAlpha ? in.ReadRgba() : in.ReadRgb(); }

// The number of a gradient's records is the low four bits of its header byte; the high ones
// (spread and interpolation modes) have no place in the imported gradient and are dropped.
size_t ReadGradientCount(SwfInput& in) { return in.ReadU8() & 0x0Fu; }

TwipsPoint Moved(TwipsPoint p, int32_t dx, int32_t dy) { return TwipsPoint{p.x + Twips(dx), p.y + Twips(dy)}; }

// Glyph outlines at offsets from base. An outline at an offset read before is
// copied instead of read again, and the records of all glyphs together may not
// pass what the tag's bits can hold: offsets that point into each other's data
// make the reader fail instead of multiplying its work.
bool ReadGlyphOutlines(SwfInput& in, size_t base, const std::vector<uint32_t>& offsets, std::vector<Outline>& out) {
    // The smallest record takes six bits, a type bit and five flags, and the added term allows one
    // end record per glyph. A 300-byte input with 10 glyphs gives 300 * 8 / 6 + 10 = 410.
    const size_t budget = in.Size() * 8 / 6 + offsets.size();
    size_t used = 0;
    // Maps an offset to an index in out, not to a pointer, because out may move its outlines when
    // it grows.
    std::map<uint32_t, size_t> readAt;
    for (uint32_t offset : offsets) {
        if (auto it = readAt.find(offset); it != readAt.end()) {
            // A copy costs as much of the budget as a fresh read, otherwise many equal offsets to
            // one large glyph could grow the result without limit.
            used += out[it->second].size() + 1;
            if (used > budget) {
                in.Fail();
                return false;
            }
            out.push_back(out[it->second]);
            continue;
        }
        // Offsets may come in any order, so the position is set for each glyph instead of running
        // on from the last one.
        if (!in.Seek(base + offset)) return false;
        const int fillBits = static_cast<int>(in.ReadUBits(4));
        const int lineBits = static_cast<int>(in.ReadUBits(4));
        Outline glyph;
        if (!ReadOutline(in, fillBits, lineBits, false, true, glyph)) return false;
        used += glyph.size() + 1;
        if (used > budget) {
            in.Fail();
            return false;
        }
        // out.size() is the index the glyph is about to get, so this has to come before the
        // push_back.
        readAt.emplace(offset, out.size());
        out.push_back(std::move(glyph));
    }
    return true;
}

// The length byte covers the whole stored name, and some names carry a terminating zero inside it.
// The cut at the first zero changes only the result, not the bytes consumed; without a zero, find
// gives npos and the name stays whole.
std::string ReadFontName(SwfInput& in) {
    const auto bytes = in.ReadBytes(in.ReadU8());
    std::string_view name(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    name = name.substr(0, name.find('\0'));
    return SwfInput::DecodeSwfString(name, in.Version());
}

// Reads records until a zero flags byte, the end of the tag or a failure. It returns nothing, and
// a record cut short may be the last in out, so the callers test in.Failed() themselves.
void ReadButtonRecords(SwfInput& in, bool withColorTransform, std::vector<ButtonRecord>& out) {
    // A flags byte of 0 ends the list, the first one too: a button may have no records.
    uint8_t flags = in.ReadU8();
    while (flags != 0 && !in.Failed()) {
        ButtonRecord r;
        r.flags = flags;
        r.characterId = in.ReadU16();
        r.depth = in.ReadU16();
        r.matrix = in.ReadMatrix();
        if (withColorTransform) r.colorTransform = in.ReadColorTransform(true);
        out.push_back(r);
        // A tag that ends after a record ends its list (and has no actions).
        if (in.Failed() || in.AtEnd()) break;
        flags = in.ReadU8();
    }
}

// The four fields share one byte, high bits first: 0x2F gives compression 2, rate 3, sixteen bits
// and stereo.
SoundFormat ReadSoundFormat(SwfInput& in) {
    SoundFormat f;
    f.compression = static_cast<uint8_t>(in.ReadUBits(4));
    f.rate = static_cast<uint8_t>(in.ReadUBits(2));
    f.sixteenBit = in.ReadUBits(1) != 0;
    f.stereo = in.ReadUBits(1) != 0;
    return f;
}

// Advances and bounds are parallel to the font's glyphs, so the caller passes the glyph count.
// wideCodes must be the value used for the code table, since kerning pairs name characters in the
// same width; a wrong one would shift all that follows.
FontLayout ReadFontLayout(SwfInput& in, size_t glyphs, bool wideCodes) {
    FontLayout layout;
    layout.ascent = in.ReadU16();
    layout.descent = in.ReadU16();
    layout.leading = in.ReadS16();
    for (size_t i = 0; i < glyphs && !in.Failed(); ++i) layout.advances.push_back(in.ReadS16());
    for (size_t i = 0; i < glyphs && !in.Failed(); ++i) layout.bounds.push_back(in.ReadRect());
    const size_t kerning = in.ReadU16();
    for (size_t i = 0; i < kerning && !in.Failed(); ++i) {
        KerningRecord k;
        k.left = wideCodes ? in.ReadU16() : in.ReadU8();
        k.right = wideCodes ? in.ReadU16() : in.ReadU8();
        k.adjustment = in.ReadS16();
        layout.kerning.push_back(k);
    }
    return layout;
}

}  // namespace

// The first 16 bits hold the code in the upper ten and the length in the lower six: 0x0085 is code
// 2 with 5 bytes. On success the position is at bodyStart and the body is still unread.
bool ReadTagHeader(SwfInput& in, TagHeader& out) {
    out = TagHeader{};
    out.start = in.Position();
    const uint16_t head = in.ReadU16();
    out.code = static_cast<TagCode>(head >> 6);
    out.length = head & 0x3F;
    // 0x3F is not a length but says that a 32-bit one follows, so the short form reaches 62 bytes
    // at most. longForm is kept because a small length can be written either way.
    if (out.length == 0x3F) {
        out.longForm = true;
        out.length = in.ReadU32();
    }
    out.bodyStart = in.Position();
    if (in.Failed()) return false;
    // A body that claims more than the input has left fails here, so callers can rely on bodyStart
    // + length lying inside the input.
    if (out.length > in.Remaining()) {
        in.Fail();
        return false;
    }
    return true;
}

// Appends to out without clearing it, so callers pass an empty ShapeStyles. withAlpha decides
// whether a colour takes four bytes or three and must match the tag, or the reads after the first
// colour go out of step.
bool ReadShapeStyles(SwfInput& in, bool withAlpha, ShapeStyles& out) {
    const size_t fills = ReadStyleCount(in);
    for (size_t i = 0; i < fills && !in.Failed(); ++i) {
        FillStyle f;
        const uint8_t type = in.ReadU8();
        f.kind = static_cast<FillKind>(type);
        // The type byte is sorted by bits, gradient before bitmap: 0x12 is a gradient, 0x41 a
        // bitmap, and 0x00, with neither bit, a solid colour. kind keeps the byte as read.
        if (type & 0x10) {
            f.matrix = in.ReadMatrix();
            const size_t n = ReadGradientCount(in);
            for (size_t k = 0; k < n && !in.Failed(); ++k) {
                GradientRecord g;
                g.ratio = in.ReadU8();
                g.color = ReadColor(in, withAlpha);
                f.gradient.push_back(g);
            }
        } else if (type & 0x40) {
            f.bitmapId = in.ReadU16();
            f.matrix = in.ReadMatrix();
        } else {
            f.color = ReadColor(in, withAlpha);
        }
        out.fills.push_back(std::move(f));
    }
    const size_t lines = ReadStyleCount(in);
    for (size_t i = 0; i < lines && !in.Failed(); ++i) {
        LineStyle l;
        l.width = Twips(in.ReadU16());
        l.color = ReadColor(in, withAlpha);
        out.lines.push_back(l);
    }
    return !in.Failed();
}

// Turns the bit-packed records into edges with absolute points by adding each delta to pen, which
// starts at the origin on every call. fillBits and lineBits are the widths of the style indexes;
// they are copies, so a change by new styles in the outline does not reach the caller. Records are
// appended to out, and the end record itself is not stored.
bool ReadOutline(SwfInput& in, int fillBits, int lineBits, bool withAlpha, bool readNewStyles, Outline& out) {
    TwipsPoint pen;
    while (!in.Failed()) {
        if (in.ReadUBits(1)) {
            const bool straight = in.ReadUBits(1) != 0;
            // The stored width is two less than the real one, so deltas have 2 to 17 bits.
            const int n = static_cast<int>(in.ReadUBits(4)) + 2;
            if (straight) {
                int32_t dx = 0, dy = 0;
                // The first bit marks a general line with both deltas. Without it a second bit
                // tells vertical from horizontal, and the missing delta stays 0.
                if (in.ReadUBits(1)) {
                    dx = in.ReadSBits(n);
                    dy = in.ReadSBits(n);
                } else if (in.ReadUBits(1)) {
                    dy = in.ReadSBits(n);
                } else {
                    dx = in.ReadSBits(n);
                }
                pen = Moved(pen, dx, dy);
                out.emplace_back(StraightEdge{pen});
            } else {
                // Initialisers in one declaration run from left to right, which keeps the reads in
                // file order. As arguments of a single call their order would be unspecified.
                const int32_t cdx = in.ReadSBits(n), cdy = in.ReadSBits(n);
                const int32_t adx = in.ReadSBits(n), ady = in.ReadSBits(n);
                const TwipsPoint control = Moved(pen, cdx, cdy);
                // The end point is relative to the control point, not to the old pen: from (0, 0),
                // deltas (10, 0) and (10, 10) give control (10, 0) and end (20, 10).
                pen = Moved(control, adx, ady);
                out.emplace_back(CurvedEdge{control, pen});
            }
            continue;
        }
        const uint32_t flags = in.ReadUBits(5);
        if (flags == 0) break;  // the end record
        StyleChangeRecord r;
        if (flags & 0x01) {
            const int n = static_cast<int>(in.ReadUBits(5));
            const int32_t x = in.ReadSBits(n);
            const int32_t y = in.ReadSBits(n);
            // A move is measured from the outline's origin, so it replaces pen instead of adding
            // to it.
            pen = TwipsPoint{Twips(x), Twips(y)};
            r.moveTo = pen;
        }
        // These indexes use the widths in force before this record; new widths come only after the
        // new styles below and hold from the next record on.
        if (flags & 0x02) r.fillStyle0 = in.ReadUBits(fillBits);
        if (flags & 0x04) r.fillStyle1 = in.ReadUBits(fillBits);
        if (flags & 0x08) r.lineStyle = in.ReadUBits(lineBits);
        // With readNewStyles false the flag is ignored and no style data is expected behind it, as
        // for the end edges of a morph shape.
        if ((flags & 0x10) && readNewStyles) {
            ShapeStyles styles;
            ReadShapeStyles(in, withAlpha, styles);
            r.newStyles = std::move(styles);
            fillBits = static_cast<int>(in.ReadUBits(4));
            lineBits = static_cast<int>(in.ReadUBits(4));
        }
        out.emplace_back(std::move(r));
    }
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode code, ShapeTag& out) {
    out = ShapeTag{};
    out.code = code;
    // Goes to both the style arrays and the outline, because styles replaced in mid-outline use
    // the same colour size as the first ones.
    const bool withAlpha = code == TagCode::DefineShape3;
    out.id = in.ReadU16();
    out.bounds = in.ReadRect();
    ReadShapeStyles(in, withAlpha, out.styles);
    const int fillBits = static_cast<int>(in.ReadUBits(4));
    const int lineBits = static_cast<int>(in.ReadUBits(4));
    return ReadOutline(in, fillBits, lineBits, withAlpha, true, out.records);
}

// Start and end values are stored in pairs in the style arrays, while the two outlines follow one
// after the other. A true return does not promise end edges: hasEndEdges tells whether they were
// found.
bool ReadRecord(SwfInput& in, TagCode, MorphShapeTag& out) {
    out = MorphShapeTag{};
    out.id = in.ReadU16();
    out.startBounds = in.ReadRect();
    out.endBounds = in.ReadRect();
    out.endEdgesOffset = in.ReadU32();
    // The offset counts from the byte behind its own field, so the position is taken after reading
    // it: a field ending at 30 with offset 120 puts the end edges at 150.
    const size_t endEdges = in.Position() + out.endEdgesOffset;
    const size_t fills = ReadStyleCount(in);
    for (size_t i = 0; i < fills && !in.Failed(); ++i) {
        MorphFill f;
        f.type = in.ReadU8();
        if (f.type & 0x10) {
            f.startMatrix = in.ReadMatrix();
            f.endMatrix = in.ReadMatrix();
            const size_t n = ReadGradientCount(in);
            for (size_t k = 0; k < n && !in.Failed(); ++k) {
                MorphGradientRecord g;
                g.start.ratio = in.ReadU8();
                g.start.color = in.ReadRgba();
                g.end.ratio = in.ReadU8();
                g.end.color = in.ReadRgba();
                f.gradient.push_back(g);
            }
        } else if (f.type & 0x40) {
            f.bitmapId = in.ReadU16();
            f.startMatrix = in.ReadMatrix();
            f.endMatrix = in.ReadMatrix();
        } else {
            f.startColor = in.ReadRgba();
            f.endColor = in.ReadRgba();
        }
        out.fills.push_back(std::move(f));
    }
    const size_t lines = ReadStyleCount(in);
    for (size_t i = 0; i < lines && !in.Failed(); ++i) {
        MorphLineStyle l;
        l.startWidth = Twips(in.ReadU16());
        l.endWidth = Twips(in.ReadU16());
        l.startColor = in.ReadRgba();
        l.endColor = in.ReadRgba();
        out.lines.push_back(l);
    }
    int fillBits = static_cast<int>(in.ReadUBits(4));
    int lineBits = static_cast<int>(in.ReadUBits(4));
    if (!ReadOutline(in, fillBits, lineBits, true, true, out.startEdges)) return false;
    // End edges are read only if the start outline stops exactly where the offset points.
    // Otherwise the shape is kept with its start edges alone, and this is not a failure.
    if (in.Position() != endEdges) return true;
    out.hasEndEdges = true;
    // The start outline can end inside a byte, while the end edges begin on a byte boundary with
    // widths of their own.
    in.ResetBits();
    fillBits = static_cast<int>(in.ReadUBits(4));
    lineBits = static_cast<int>(in.ReadUBits(4));
    return ReadOutline(in, fillBits, lineBits, true, false, out.endEdges);
}

// This tag has no glyph count. The first glyph comes right behind the table of 16-bit offsets, so
// the first offset is also the table's size in bytes: 20 means 10 glyphs, of which nine offsets
// are still to read. A first value below 2 gives a font without glyphs.
bool ReadRecord(SwfInput& in, TagCode, DefineFontTag& out) {
    out = DefineFontTag{};
    out.id = in.ReadU16();
    // Taken before the first offset is read, because offsets count from the start of the table.
    const size_t base = in.Position();
    const uint16_t first = in.ReadU16();
    std::vector<uint32_t> offsets;
    if (first >= 2) {
        offsets.push_back(first);
        for (size_t i = 1; i < first / 2u && !in.Failed(); ++i) offsets.push_back(in.ReadU16());
    }
    return !in.Failed() && ReadGlyphOutlines(in, base, offsets, out.glyphs);
}

// The codes are parallel to the glyphs of a font defined elsewhere, and the tag does not say how
// many there are. Without a glyphCount the codes stay empty and the call still succeeds.
bool ReadDefineFontInfo(SwfInput& in, TagCode code, std::optional<size_t> glyphCount, DefineFontInfoTag& out) {
    out = DefineFontInfoTag{};
    out.code = code;
    out.fontId = in.ReadU16();
    out.name = ReadFontName(in);
    const uint8_t flags = in.ReadU8();
    out.italic = flags & 0x04;
    out.bold = flags & 0x02;
    out.wideCodes = flags & 0x01;
    if (code == TagCode::DefineFontInfo2) out.languageCode = in.ReadU8();
    const size_t count = glyphCount.value_or(0);
    for (size_t i = 0; i < count && !in.Failed(); ++i) out.codes.push_back(out.wideCodes ? in.ReadU16() : in.ReadU8());
    return !in.Failed();
}

// Unlike DefineFontTag this layout states its glyph count and may carry codes and layout of its
// own. A true return with codesRead false and glyphs present means the code table was not where
// its offset said, and the layout was then left unread too.
bool ReadRecord(SwfInput& in, TagCode code, DefineFont2Tag& out) {
    out = DefineFont2Tag{};
    out.code = code;
    out.id = in.ReadU16();
    const uint8_t flags = in.ReadU8();
    out.hasLayout = flags & 0x80;
    out.wideOffsets = flags & 0x08;
    out.wideCodes = flags & 0x04;
    out.italic = flags & 0x02;
    out.bold = flags & 0x01;
    out.languageCode = in.ReadU8();
    out.name = ReadFontName(in);
    const size_t count = in.ReadU16();
    const size_t base = in.Position();
    // With no glyphs the offsets, the code table offset and the codes are all skipped, and the
    // layout is looked for right behind the count.
    if (count > 0) {
        auto offset = [&] { return out.wideOffsets ? in.ReadU32() : in.ReadU16(); };
        std::vector<uint32_t> offsets;
        for (size_t i = 0; i < count && !in.Failed(); ++i) offsets.push_back(offset());
        // Closes the offset list in the same width and from the same base, and has to be read
        // before the glyphs move the position. With base 40 and a value of 500, the codes are read
        // only if the glyphs end at 540.
        const uint32_t codeTable = offset();
        if (in.Failed() || !ReadGlyphOutlines(in, base, offsets, out.glyphs)) return false;
        // Codes and layout only where the code table really begins.
        if (in.Position() != base + codeTable) return true;
        out.codesRead = true;
        for (size_t i = 0; i < count && !in.Failed(); ++i)
            out.codes.push_back(out.wideCodes ? in.ReadU16() : in.ReadU8());
    }
    if (out.hasLayout) out.layout = ReadFontLayout(in, count, out.wideCodes);
    return !in.Failed();
}

// Turns the language code of a font tag into a Windows charset number. Codes outside 2 to 5 give
// 0.
int CharSetOfLanguage(uint8_t languageCode) {
    switch (languageCode) {
        case 2:
            return 128;  // SHIFTJIS_CHARSET
        case 3:
            return 129;  // HANGUL_CHARSET
        case 4:
            return 134;  // GB2312_CHARSET
        case 5:
            return 136;  // CHINESEBIG5_CHARSET
        default:
            return 0;  // ANSI_CHARSET
    }
}

bool ReadRecord(SwfInput& in, TagCode code, DefineTextTag& out) {
    out = DefineTextTag{};
    out.code = code;
    const bool withAlpha = code == TagCode::DefineText2;
    out.id = in.ReadU16();
    out.bounds = in.ReadRect();
    out.matrix = in.ReadMatrix();
    // The two widths hold for all glyph entries of the tag. With 5 and 9 bits, a record of 3
    // glyphs takes 42 bits.
    out.glyphBits = in.ReadU8();
    out.advanceBits = in.ReadU8();
    for (;;) {
        const uint8_t flags = in.ReadU8();
        if (flags == 0 || in.Failed()) break;
        TextRecord r;
        size_t glyphs = flags & 0x7F;
        // A record with style fields (the usual form) gives its glyph count
        // after them; the older form without is only a 7-bit count.
        if (flags & 0x80) {
            // File order differs from bit order here: the height belongs to the font bit but comes
            // after both offsets. Flags 0x8C mean font id, colour, height and then the glyph
            // count.
            if (flags & 0x08) r.fontId = in.ReadU16();
            if (flags & 0x04) r.color = ReadColor(in, withAlpha);
            if (flags & 0x01) r.xOffset = Twips(in.ReadS16());
            if (flags & 0x02) r.yOffset = Twips(in.ReadS16());
            if (flags & 0x08) r.height = Twips(in.ReadU16());
            glyphs = in.ReadU8();
        }
        for (size_t i = 0; i < glyphs && !in.Failed(); ++i) {
            GlyphEntry g;
            g.index = in.ReadUBits(out.glyphBits);
            g.advance = Twips(in.ReadSBits(out.advanceBits));
            r.glyphs.push_back(g);
        }
        out.records.push_back(std::move(r));
    }
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, DefineEditTextTag& out) {
    out = DefineEditTextTag{};
    out.id = in.ReadU16();
    out.bounds = in.ReadRect();
    const uint8_t f1 = in.ReadU8();
    const uint8_t f2 = in.ReadU8();
    // These bits say which optional fields follow, so they stay local; the other bits are
    // properties of the text field and go into out.
    const bool hasText = f1 & 0x80, hasColor = f1 & 0x04, hasMaxLength = f1 & 0x02, hasFont = f1 & 0x01;
    const bool hasFontClass = f2 & 0x80, hasLayout = f2 & 0x20;
    out.wordWrap = f1 & 0x40;
    out.multiline = f1 & 0x20;
    out.password = f1 & 0x10;
    out.readOnly = f1 & 0x08;
    out.autoSize = f2 & 0x40;
    out.noSelect = f2 & 0x10;
    out.border = f2 & 0x08;
    out.wasStatic = f2 & 0x04;
    out.html = f2 & 0x02;
    out.useOutlines = f2 & 0x01;
    if (hasFont) out.fontId = in.ReadU16();
    if (hasFontClass) out.fontClass = in.ReadString();
    // The height is stored once and belongs to either way of naming the font.
    if (hasFont || hasFontClass) out.fontHeight = Twips(in.ReadU16());
    if (hasColor) out.color = in.ReadRgba();
    if (hasMaxLength) out.maxLength = in.ReadU16();
    if (hasLayout) {
        DefineEditTextTag::Layout l;
        l.align = in.ReadU8();
        l.leftMargin = Twips(in.ReadU16());
        l.rightMargin = Twips(in.ReadU16());
        l.indent = Twips(in.ReadU16());
        l.leading = Twips(in.ReadS16());
        out.layout = l;
    }
    // No flag covers the variable name, so it is read in any case; skipping it would make it pass
    // for the initial text.
    out.variableName = in.ReadString();
    if (hasText) out.initialText = in.ReadString();
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, DefineButtonTag& out) {
    out = DefineButtonTag{};
    out.id = in.ReadU16();
    ReadButtonRecords(in, false, out.records);
    // Whatever follows the record list is the action code; this tag has no offset or length for
    // it.
    out.actions = in.ReadRest();
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, DefineButton2Tag& out) {
    out = DefineButton2Tag{};
    out.id = in.ReadU16();
    out.trackAsMenu = in.ReadU8();
    // actionOffset counts from the start of its own field, so the position is noted before the
    // read: a field at 5 with offset 20 puts the first condition at 25. An offset of 0 means there
    // are no conditions.
    const size_t offsetField = in.Position();
    out.actionOffset = in.ReadU16();
    ReadButtonRecords(in, true, out.records);
    if (out.actionOffset == 0 || in.Failed()) return !in.Failed();
    // Each condition gives the distance to the next one; 0 marks the last,
    // which runs to the end of the tag.
    size_t at = offsetField + out.actionOffset;
    for (;;) {
        if (!in.Seek(at)) return false;
        const uint16_t size = in.ReadU16();
        ButtonCondition c;
        c.flags = in.ReadU16();
        if (size == 0) {
            c.actions = in.ReadRest();
            out.conditions.push_back(c);
            break;
        }
        // size includes the 4 bytes of size and flags, so 30 leaves 26 bytes of actions. A smaller
        // value than 4 would wrap the subtraction below, and the test also ensures that at moves
        // forward each round, so the loop ends.
        if (size < 4) {
            in.Fail();
            return false;
        }
        c.actions = in.ReadBytes(size - 4u);
        if (in.Failed()) return false;
        out.conditions.push_back(c);
        at += size;
    }
    return !in.Failed();
}

// Optional fields follow the flags byte in the order of their bits, lowest first. A field whose
// bit is clear takes no bytes and keeps its default.
bool ReadSoundInfo(SwfInput& in, SoundInfo& out) {
    out = SoundInfo{};
    const uint8_t flags = in.ReadU8();
    out.syncStop = flags & 0x20;
    out.syncNoMultiple = flags & 0x10;
    if (flags & 0x01) out.inPoint = in.ReadU32();
    if (flags & 0x02) out.outPoint = in.ReadU32();
    if (flags & 0x04) out.loopCount = in.ReadU16();
    if (flags & 0x08) {
        const size_t n = in.ReadU8();
        for (size_t i = 0; i < n && !in.Failed(); ++i) {
            SoundEnvelopePoint p;
            p.pos44 = in.ReadU32();
            p.left = in.ReadU16();
            p.right = in.ReadU16();
            out.envelope.push_back(p);
        }
    }
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, DefineButtonSoundTag& out) {
    out = DefineButtonSoundTag{};
    out.buttonId = in.ReadU16();
    for (size_t i = 0; i < out.soundIds.size(); ++i) {
        out.soundIds[i] = in.ReadU16();
        // An id of 0 marks a slot without a sound and has no SoundInfo behind it; reading one
        // would swallow the ids of later slots. infos[i] belongs to soundIds[i].
        if (out.soundIds[i] != 0) ReadSoundInfo(in, out.infos[i]);
    }
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, DefineSoundTag& out) {
    out = DefineSoundTag{};
    out.id = in.ReadU16();
    out.format = ReadSoundFormat(in);
    out.sampleCount = in.ReadU32();
    // Kept as stored, so MP3 data still begins with its SeekSamples field, which Mp3SoundFrames
    // takes off.
    out.data = in.ReadRest();
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, StartSoundTag& out) {
    out = StartSoundTag{};
    out.soundId = in.ReadU16();
    return ReadSoundInfo(in, out.info);
}

bool ReadRecord(SwfInput& in, TagCode code, SoundStreamHeadTag& out) {
    out = SoundStreamHeadTag{};
    out.code = code;
    out.playback = ReadSoundFormat(in);  // its compression bits are reserved
    // This format describes the stream's data, so its compression, not that of playback, decides
    // about the latency field.
    out.stream = ReadSoundFormat(in);
    out.sampleCount = in.ReadU16();
    // Writers leave LatencySeek out now and then.
    if (out.stream.compression == kSoundMp3 && in.Remaining() >= 2) out.latencySeek = in.ReadS16();
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode code, DefineBitsJpegTag& out) {
    out = DefineBitsJpegTag{};
    out.code = code;
    out.id = in.ReadU16();
    if (code == TagCode::DefineBitsJpeg3) {
        // The offset counts from behind its own field and so equals the JPEG's length: with 1400
        // bytes left and an offset of 1000, the JPEG gets 1000 and the alpha data 400.
        const uint32_t alphaOffset = in.ReadU32();
        out.jpeg = in.ReadBytes(alphaOffset);
        out.alpha = in.ReadRest();
    } else {
        out.jpeg = in.ReadRest();
    }
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode code, DefineBitsLosslessTag& out) {
    out = DefineBitsLosslessTag{};
    out.code = code;
    out.id = in.ReadU16();
    out.format = in.ReadU8();
    out.width = in.ReadU16();
    out.height = in.ReadU16();
    // Only the colour-mapped format has this byte; in the others it would be the first byte of the
    // data.
    if (out.format == kLosslessColorMapped) out.colorTableSize = in.ReadU8();
    out.data = in.ReadRest();
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode code, PlaceObjectTag& out) {
    out = PlaceObjectTag{};
    out.code = code;
    // The first form has no flags byte. Its colour transform has no alpha, and its presence shows
    // only in bytes being left in the tag.
    if (code == TagCode::PlaceObject) {
        out.characterId = in.ReadU16();
        out.depth = in.ReadU16();
        out.matrix = in.ReadMatrix();
        if (!in.AtEnd()) out.colorTransform = in.ReadColorTransform(false);
        return !in.Failed();
    }
    // The fields guarded by flags follow the depth in the order of their bits, from 0x02 up to
    // 0x80.
    out.flags = in.ReadU8();
    out.depth = in.ReadU16();
    out.move = out.flags & 0x01;
    if (out.flags & 0x02) out.characterId = in.ReadU16();
    if (out.flags & 0x04) out.matrix = in.ReadMatrix();
    if (out.flags & 0x08) out.colorTransform = in.ReadColorTransform(true);
    if (out.flags & 0x10) out.ratio = in.ReadU16();
    if (out.flags & 0x20) out.name = in.ReadString();
    if (out.flags & 0x40) out.clipDepth = in.ReadU16();
    if (out.flags & 0x80) {
        // Event flags are 32 bits wide from SWF 6 on, 16 before.
        const bool wide = in.Version() > 5;
        auto events = [&] { return wide ? in.ReadU32() : in.ReadU16(); };
        ClipActions actions;
        in.ReadU16();  // reserved
        actions.allEvents = events();
        while (!in.Failed()) {
            ClipActionRecord r;
            r.events = events();
            if (r.events == 0) break;
            // The size limits the record, key code included: 21 bytes with a key press are one key
            // byte and 20 bytes of actions. The bit lies above the low 16, so it cannot be set in
            // narrow event flags.
            SwfInput body = in.Sub(in.ReadU32());
            constexpr uint32_t kKeyPress = 0x20000;
            if (r.events & kKeyPress) r.keyCode = body.ReadU8();
            r.actions = body.ReadRest();
            // body is an input of its own, so its failure has to be passed on to in for the loop
            // and the caller to see it.
            if (body.Failed()) in.Fail();
            actions.records.push_back(r);
        }
        out.clipActions = std::move(actions);
    }
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode code, RemoveObjectTag& out) {
    out = RemoveObjectTag{};
    out.code = code;
    // Only the RemoveObject form names the character; the other form identifies the object by its
    // depth alone.
    if (code == TagCode::RemoveObject) out.characterId = in.ReadU16();
    out.depth = in.ReadU16();
    return !in.Failed();
}

bool ReadRecord(SwfInput& in, TagCode, FrameLabelTag& out) {
    out = FrameLabelTag{};
    out.name = in.ReadString();
    // The anchor byte is optional and is looked for only if data is left after the name. Any value
    // other than 1 leaves namedAnchor false.
    if (!in.Failed() && !in.AtEnd()) out.namedAnchor = in.ReadU8() == 1;
    return !in.Failed();
}

// Stops behind the frame count, where the sprite's own tags begin, so the caller can go on from
// there with ReadTagHeader.
bool ReadRecord(SwfInput& in, TagCode, SpriteHeader& out) {
    out = SpriteHeader{};
    out.id = in.ReadU16();
    out.frameCount = in.ReadU16();
    return !in.Failed();
}

}  // namespace glim::swf::import
