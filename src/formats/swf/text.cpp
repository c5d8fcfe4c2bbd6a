#include "formats/swf/text.h"

#include <algorithm>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr int kMaxBoxFieldBits = 31;  // the widest RECT and MATRIX field (its width has 5 bits)

// The byte fields of the tag, one call through the writer each.
struct WriterBytes {
    SwfWriterBase& w;
    void U8(uint32_t v) { w.WriteU8(v); }
    void U16(uint32_t v) { w.WriteU16(v); }
};

// The byte fields among the bits gathered in a word: each starts on a byte boundary (the bits
// before it are closed by Align), a UI16 low byte first.
struct GatheredBytes {
    BufferBits::Regs& r;
    BitWriter& out;
    void Put(uint64_t bits, int n) { BufferBits::Put(r, out, bits, n); }
    void U8(uint32_t v) { Put(v & 0xFF, 8); }
    void U16(uint32_t v) { Put(((v & 0xFF) << 8) | ((v >> 8) & 0xFF), 16); }
    // Zero bits up to the next byte boundary, as FlushBits leaves a partly used byte. The words
    // stored hold whole bytes, so the bits still gathered tell where the boundary is.
    void Align() { Put(0, (8 - (r.count & 7)) & 7); }
};

template <class Bytes>
void WriteRecordHead(Bytes& b, const TextRecord& r, std::optional<int32_t> x, bool withStyle) {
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

// Where the pen stops matters only to a run that goes on in a further record, and to a next
// record that names no x of its own.
bool NextTakesPen(const TextDefinition& text, size_t ri) {
    return ri + 1 < text.records.size() && !text.records[ri + 1].x;
}

// The body after the tag's header, field by field through the writer.
void WriteBodyByFields(SwfWriterBase& w, const TextDefinition& text, int glyphBits, int advanceBits) {
    w.WriteU16(text.id);
    w.WriteRect(text.bounds);
    w.FlushBits();
    w.WriteMatrix(text.matrix);
    w.FlushBits();
    WriterBytes b{w};
    b.U8(static_cast<uint32_t>(glyphBits));
    b.U8(static_cast<uint32_t>(advanceBits));
    std::optional<int32_t> penX;  // where the next glyph goes, once an x offset is known
    for (size_t ri = 0; ri < text.records.size(); ++ri) {
        const TextRecord& r = text.records[ri];
        if (r.x) penX = r.x;
        size_t at = 0;
        do {
            const size_t count = std::min(kMaxGlyphsPerRecord, r.glyphs.size() - at);
            // A continuation names its x, so that every player puts it where the run stopped.
            WriteRecordHead(b, r, at == 0 ? r.x : penX, at == 0);
            b.U8(static_cast<uint32_t>(count));
            for (size_t i = at; i < at + count; ++i) {
                w.WriteBits(r.glyphs[i].index, glyphBits);
                w.WriteBits(r.glyphs[i].advance, advanceBits);
            }
            if (penX)
                for (size_t i = at; i < at + count; ++i) *penX += r.glyphs[i].advance;
            w.FlushBits();
            at += count;
        } while (at < r.glyphs.size());
    }
    b.U8(0);  // EndOfRecordsFlag
}

// The same body gathered in words straight into the file's buffer, from its id to the end flag:
// a text is a dozen small fields and a run of glyph entries, each no more than a few bits.
// `rectBits` and `translateBits` are the field widths of the bounds and of the matrix, which is
// a translation alone.
void WriteBodyGathered(BitWriter& out, const TextDefinition& text, int glyphBits, int advanceBits, int rectBits,
                       int translateBits) {
    BufferBits bits(out);
    // The bits' state in locals, so that it stays in registers through the loops.
    BufferBits::Regs regs = bits.Save();
    GatheredBytes b{regs, out};
    b.U16(text.id);
    const uint64_t rectMask = (uint64_t{1} << rectBits) - 1;
    b.Put(static_cast<uint64_t>(rectBits), 5);
    for (const Twips v : {text.bounds.xMin, text.bounds.xMax, text.bounds.yMin, text.bounds.yMax})
        b.Put(static_cast<uint64_t>(static_cast<int64_t>(v.value)) & rectMask, rectBits);
    b.Align();
    // The two zero flags of scale and rotation and the width in one field.
    const uint64_t translateMask = (uint64_t{1} << translateBits) - 1;
    b.Put(static_cast<uint64_t>(translateBits), 7);
    b.Put(static_cast<uint64_t>(static_cast<int64_t>(text.matrix.tx.value)) & translateMask, translateBits);
    b.Put(static_cast<uint64_t>(static_cast<int64_t>(text.matrix.ty.value)) & translateMask, translateBits);
    b.Align();
    b.U8(static_cast<uint32_t>(glyphBits));
    b.U8(static_cast<uint32_t>(advanceBits));
    const uint64_t glyphMask = (uint64_t{1} << glyphBits) - 1;
    const uint64_t advanceMask = (uint64_t{1} << advanceBits) - 1;
    std::optional<int32_t> penX;  // where the next glyph goes, once an x offset is known
    for (size_t ri = 0; ri < text.records.size(); ++ri) {
        const TextRecord& r = text.records[ri];
        if (r.x) penX = r.x;
        const bool nextTakesPen = NextTakesPen(text, ri);
        size_t at = 0;
        do {
            const size_t count = std::min(kMaxGlyphsPerRecord, r.glyphs.size() - at);
            // A continuation names its x, so that every player puts it where the run stopped.
            WriteRecordHead(b, r, at == 0 ? r.x : penX, at == 0);
            b.U8(static_cast<uint32_t>(count));
            int64_t advances = 0;
            const GlyphEntry* g = r.glyphs.data() + at;
            const GlyphEntry* const end = g + count;
            // The state in a copy of its own through the entries: the fields above hand theirs
            // about by reference, which would keep it in memory.
            BufferBits::Regs entries = regs;
            if (glyphBits + advanceBits <= 32) {
                // Both fields of an entry in one go, and two entries in one go where they fit in a
                // word together (as they mostly do: a font of a few hundred glyphs at a common size).
                const int width = glyphBits + advanceBits;
                auto entry = [&](const GlyphEntry& e) {
                    return ((e.index & glyphMask) << advanceBits) |
                           (static_cast<uint64_t>(static_cast<int64_t>(e.advance)) & advanceMask);
                };
                if (width <= 16)
                    for (; end - g >= 2; g += 2)
                        BufferBits::Put(entries, out, (entry(g[0]) << width) | entry(g[1]), 2 * width);
                for (; g != end; ++g) BufferBits::Put(entries, out, entry(*g), width);
                if (penX && (at + count < r.glyphs.size() || nextTakesPen))
                    for (g = r.glyphs.data() + at; g != end; ++g) advances += g->advance;
            } else {
                for (; g != end; ++g) {
                    BufferBits::Put(entries, out, g->index & glyphMask, glyphBits);
                    BufferBits::Put(entries, out, static_cast<uint64_t>(static_cast<int64_t>(g->advance)) & advanceMask,
                                    advanceBits);
                    advances += g->advance;
                }
            }
            regs = entries;
            b.Align();
            if (penX) *penX = static_cast<int32_t>(*penX + advances);
            at += count;
        } while (at < r.glyphs.size());
    }
    b.U8(0);  // EndOfRecordsFlag
    bits.Restore(regs);
    bits.Finish();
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
    const Rect& box = text.bounds;
    const int rectBits = std::max({SignedBitCount(box.xMin.value), SignedBitCount(box.xMax.value),
                                   SignedBitCount(box.yMin.value), SignedBitCount(box.yMax.value)});
    const Matrix& m = text.matrix;
    const bool translationOnly = m.a == Fixed16::One() && m.d == Fixed16::One() && m.b.raw == 0 && m.c.raw == 0;
    const int translateBits = std::max(SignedBitCount(m.tx.value), SignedBitCount(m.ty.value));
    BitWriter* out = w.DirectBits();
    // A text's own matrix is the identity: any other, or a box or place too wide for its fields
    // (which fails the export), goes the long way.
    if (out && out->BitPosition() == 0 && translationOnly && rectBits <= kMaxBoxFieldBits &&
        translateBits <= kMaxBoxFieldBits) {
        try {
            WriteBodyGathered(*out, text, glyphBits, advanceBits, rectBits, translateBits);
        } catch (const OutputBufferFull&) {
            w.Overflow();
        }
    } else {
        WriteBodyByFields(w, text, glyphBits, advanceBits);
    }
    w.EndTag(false);
}

}  // namespace glim::swf
