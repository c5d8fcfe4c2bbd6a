#include "formats/swf/text.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

// The byte fields of the tag, one call through the writer each.
struct WriterBytes {
    SwfWriterBase& w;
    void U8(uint32_t v) { w.WriteU8(v); }
    void U16(uint32_t v) { w.WriteU16(v); }
};

// The byte fields stored straight into room of the file's buffer, a UI16 low byte first.
struct StoredBytes {
    uint8_t* p;
    void U8(uint32_t v) { *p++ = static_cast<uint8_t>(v); }
    void U16(uint32_t v) {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p += 2;
    }
};
// The most bytes a record's head and glyph count take.
constexpr size_t kMaxRecordHeadBytes = 1 + 2 + 4 + 2 + 2 + 2 + 1;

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

// The widths of a text's glyph entries, with their masks and scales (2^bits, for BufferBits::
// PutScaled).
struct EntryWidths {
    uint64_t glyphMask, advanceMask;
    uint64_t advanceScale, entryScale, pairScale;
    int width;
};

// Glyph entries of at most 32 bits: both fields of an entry in one go, and two entries in one go
// where they fit in a word together (as they mostly do: a font of a few hundred glyphs at a common
// size). A function of its own, so that the loop has the registers to itself; moving up by the
// scales handed in, it shifts by no count but when it stores a word. The bits' room holds them
// all (BufferBits made with room for the record's entries).
[[gnu::noinline]] void PutEntries(BufferBits::Regs& state, const GlyphEntry* g, const GlyphEntry* const end,
                                  const EntryWidths& widths) {
    BufferBits::Regs regs = state;
    const EntryWidths k = widths;
    auto entry = [&k](const GlyphEntry& e) {
        return (e.index & k.glyphMask) * k.advanceScale |
               (static_cast<uint64_t>(static_cast<int64_t>(e.advance)) & k.advanceMask);
    };
    if (k.width <= 16)
        for (size_t pairs = static_cast<size_t>(end - g) / 2; pairs > 0; --pairs, g += 2)
            BufferBits::PutScaledInRoom(regs, entry(g[0]) * k.entryScale | entry(g[1]), 2 * k.width, k.pairScale);
    for (; g != end; ++g) BufferBits::PutScaledInRoom(regs, entry(*g), k.width, k.entryScale);
    state = regs;
}

// The same body straight into the file's buffer: its head (the id, and the box and the matrix
// encoded beforehand) and each record's head stored as bytes, the glyph entries gathered in words.
void WriteBodyStored(BitWriter& out, const TextDefinition& text, int glyphBits, int advanceBits,
                     std::span<const uint8_t> boxAndMatrix) {
    StoredBytes head{out.Room(2 + boxAndMatrix.size() + 2)};
    head.U16(text.id);
    std::memcpy(head.p, boxAndMatrix.data(), boxAndMatrix.size());
    head.p += boxAndMatrix.size();
    head.U8(static_cast<uint32_t>(glyphBits));
    head.U8(static_cast<uint32_t>(advanceBits));
    out.Commit(head.p);
    const uint64_t glyphMask = (uint64_t{1} << glyphBits) - 1;
    const uint64_t advanceMask = (uint64_t{1} << advanceBits) - 1;
    EntryWidths widths{glyphMask, advanceMask, uint64_t{1} << advanceBits, 0, 0, glyphBits + advanceBits};
    if (widths.width <= 32) widths.entryScale = uint64_t{1} << widths.width;
    if (widths.width <= 16) widths.pairScale = uint64_t{1} << (2 * widths.width);
    std::optional<int32_t> penX;  // where the next glyph goes, once an x offset is known
    for (size_t ri = 0; ri < text.records.size(); ++ri) {
        const TextRecord& r = text.records[ri];
        if (r.x) penX = r.x;
        const bool nextTakesPen = NextTakesPen(text, ri);
        size_t at = 0;
        do {
            const size_t count = std::min(kMaxGlyphsPerRecord, r.glyphs.size() - at);
            StoredBytes b{out.Room(kMaxRecordHeadBytes)};
            // A continuation names its x, so that every player puts it where the run stopped.
            WriteRecordHead(b, r, at == 0 ? r.x : penX, at == 0);
            b.U8(static_cast<uint32_t>(count));
            out.Commit(b.p);
            int64_t advances = 0;
            const GlyphEntry* g = r.glyphs.data() + at;
            const GlyphEntry* const end = g + count;
            if (count > 0) {
                // Room for the record's entries at once (a few bytes more for the last word's).
                BufferBits bits(out, count * static_cast<size_t>(glyphBits + advanceBits) / 8 + 8);
                // The bits' state in locals, so that it stays in registers through the loop.
                BufferBits::Regs regs = bits.Save();
                if (glyphBits + advanceBits <= 32) {
                    PutEntries(regs, g, end, widths);
                    if (penX && (at + count < r.glyphs.size() || nextTakesPen))
                        for (g = r.glyphs.data() + at; g != end; ++g) advances += g->advance;
                } else {
                    for (; g != end; ++g) {
                        BufferBits::Put(regs, out, g->index & glyphMask, glyphBits);
                        BufferBits::Put(regs, out,
                                        static_cast<uint64_t>(static_cast<int64_t>(g->advance)) & advanceMask,
                                        advanceBits);
                        advances += g->advance;
                    }
                }
                bits.Restore(regs);
                bits.Finish();
                out.FlushBits();
            }
            if (penX) *penX = static_cast<int32_t>(*penX + advances);
            at += count;
        } while (at < r.glyphs.size());
    }
    out.WriteU8(0);  // EndOfRecordsFlag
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
    // The box and the matrix encoded first: one too wide for its fields fails the export, the long
    // way.
    uint8_t boxAndMatrix[kMaxRectBytes + kMaxMatrixBytes];
    const int boxBits = EncodeRect(text.bounds, boxAndMatrix);
    const size_t boxBytes = static_cast<size_t>(boxBits + 7) / 8;
    const int matrixBits = boxBits > 0 ? EncodeMatrix(text.matrix, boxAndMatrix + boxBytes) : 0;
    BitWriter* out = w.DirectBits();
    if (out && out->BitPosition() == 0 && matrixBits > 0) {
        try {
            WriteBodyStored(*out, text, glyphBits, advanceBits,
                            std::span<const uint8_t>(boxAndMatrix, boxBytes + static_cast<size_t>(matrixBits + 7) / 8));
        } catch (const OutputBufferFull&) {
            w.Overflow();
        }
    } else {
        WriteBodyByFields(w, text, glyphBits, advanceBits);
    }
    w.EndTag(false);
}

}  // namespace glim::swf
