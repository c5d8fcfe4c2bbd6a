#include "formats/swf/text.h"

#include <algorithm>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

// The byte fields of the tag: straight into the file's buffer when the writer has one (a text
// has a dozen of them, each a virtual call through the writer otherwise).
struct TextBytes {
    SwfWriterBase& w;
    BitWriter* out;  // null: through the writer
    void U8(uint32_t v) {
        if (out)
            out->WriteU8(v);
        else
            w.WriteU8(v);
    }
    void U16(uint32_t v) {
        if (out)
            out->WriteU16(v);
        else
            w.WriteU16(v);
    }
};

void WriteRecordHead(TextBytes& b, const TextRecord& r, std::optional<int32_t> x, bool withStyle) {
    const bool font = withStyle && r.fontId.has_value();
    const bool color = withStyle && r.color.has_value();
    const bool y = withStyle && r.y.has_value();
    uint32_t flags = 0x80;
    if (font) flags |= 0x08;
    if (color) flags |= 0x04;
    if (y) flags |= 0x02;
    if (x) flags |= 0x01;
    b.U8(flags);
    if (font) b.U16(*r.fontId);
    if (color) {
        b.U8(r.color->r);
        b.U8(r.color->g);
        b.U8(r.color->b);
        b.U8(r.color->a);
    }
    if (x) b.U16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(*x, -32768, 32767))));
    if (y) b.U16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(*r.y, -32768, 32767))));
    if (font) b.U16(r.height);
}

}  // namespace

void WriteDefineText2(SwfWriterBase& w, const TextDefinition& text) {
    // The widest value has as many bits as all of them or-ed together (for the advances, their
    // magnitudes as SignedBitCount takes them).
    int glyphBits = std::min(std::max(text.glyphBits, 0), 32);
    int advanceBits = std::min(text.advanceBits, 32);
    if (advanceBits <= 0) {
        uint32_t indices = 0, magnitudes = 0;
        bool anyGlyph = false;
        for (const TextRecord& r : text.records) {
            anyGlyph = anyGlyph || !r.glyphs.empty();
            for (const GlyphEntry& g : r.glyphs) {
                indices |= g.index;
                magnitudes |= static_cast<uint32_t>(g.advance ^ (g.advance >> 31));  // ~advance when negative
            }
        }
        glyphBits = std::min(std::max(glyphBits, UnsignedBitCount(indices)), 32);
        advanceBits = anyGlyph ? std::min(UnsignedBitCount(magnitudes) + 1, 32) : 0;
    }

    // The fewest bytes the body can take (its id, the smallest box and matrix, the two widths,
    // the end flag and the glyph entries): a text of any length has its long header at once.
    size_t atLeast = 7;
    for (const TextRecord& r : text.records)
        atLeast += r.glyphs.size() * static_cast<size_t>(glyphBits + advanceBits) / 8;
    w.FlushBits();
    if (atLeast >= 63)
        w.BeginLongTag(TagCode::DefineText2);
    else
        w.BeginTag(TagCode::DefineText2);
    w.WriteU16(text.id);
    w.WriteRect(text.bounds);
    w.FlushBits();
    w.WriteMatrix(text.matrix);
    w.FlushBits();
    TextBytes b{w, w.DirectBits()};
    b.U8(static_cast<uint32_t>(glyphBits));
    b.U8(static_cast<uint32_t>(advanceBits));
    std::optional<int32_t> penX;  // where the next glyph goes, once an x offset is known
    for (size_t ri = 0; ri < text.records.size(); ++ri) {
        const TextRecord& r = text.records[ri];
        if (r.x) penX = r.x;
        // Where the pen stops matters only to a run that goes on in a further record, and to a
        // next record that names no x of its own.
        const bool nextTakesPen = ri + 1 < text.records.size() && !text.records[ri + 1].x;
        size_t at = 0;
        do {
            const size_t count = std::min(kMaxGlyphsPerRecord, r.glyphs.size() - at);
            // A continuation names its x, so that every player puts it where the run stopped.
            WriteRecordHead(b, r, at == 0 ? r.x : penX, at == 0);
            b.U8(static_cast<uint32_t>(count));
            if (BitWriter* out = b.out) {
                // Straight into the file's buffer: a text's glyph entries are most of its bytes.
                const uint64_t glyphMask = (uint64_t{1} << glyphBits) - 1;
                const uint64_t advanceMask = (uint64_t{1} << advanceBits) - 1;
                int64_t advances = 0;
                BufferBits bits(*out);
                // The bits' state in locals, so that it stays in registers through the loop.
                BufferBits::Regs regs = bits.Save();
                const GlyphEntry* g = r.glyphs.data() + at;
                const GlyphEntry* const end = g + count;
                if (glyphBits + advanceBits <= 32) {
                    // Both fields of an entry in one go.
                    const int width = glyphBits + advanceBits;
                    for (; g != end; ++g) {
                        const int32_t advance = g->advance;
                        BufferBits::Put(regs, *out,
                                        ((g->index & glyphMask) << advanceBits) |
                                            (static_cast<uint64_t>(static_cast<int64_t>(advance)) & advanceMask),
                                        width);
                    }
                    if (penX && (at + count < r.glyphs.size() || nextTakesPen))
                        for (g = r.glyphs.data() + at; g != end; ++g) advances += g->advance;
                } else {
                    for (; g != end; ++g) {
                        BufferBits::Put(regs, *out, g->index & glyphMask, glyphBits);
                        BufferBits::Put(regs, *out,
                                        static_cast<uint64_t>(static_cast<int64_t>(g->advance)) & advanceMask,
                                        advanceBits);
                        advances += g->advance;
                    }
                }
                bits.Restore(regs);
                bits.Finish();
                if (penX) *penX = static_cast<int32_t>(*penX + advances);
            } else {
                for (size_t i = at; i < at + count; ++i) {
                    w.WriteBits(r.glyphs[i].index, glyphBits);
                    w.WriteBits(r.glyphs[i].advance, advanceBits);
                }
                if (penX)
                    for (size_t i = at; i < at + count; ++i) *penX += r.glyphs[i].advance;
            }
            w.FlushBits();
            at += count;
        } while (at < r.glyphs.size());
    }
    b.U8(0);  // EndOfRecordsFlag
    w.EndTag(false);
}

}  // namespace glim::swf
