/*
 * Decodes shape and morph shape bodies into structs that keep raw deltas and bit widths beside
 * absolute positions, so tests can check both the geometry and its encoding. The decoder of a body
 * reads the fixed fields and styles, then passes the index widths to one shared record loop; a
 * morph runs that loop twice, for the start and the end edges. One BitReader goes through all the
 * helpers, so each must leave it exactly at the next field. When data runs out, the functions
 * return false with a message that was set beforehand.
 */
#include "support/swf/shape_reader.h"

#include "support/swf/swf_reader.h"

namespace glim::swf::test {

namespace {

// Steps over a MATRIX and keeps none of it: the optional scale and rotate pairs, then the
// translation, which has no presence bit. It has to be walked because its length depends on the
// widths inside it.
bool ReadMatrix(BitReader& r) {
    r.Align();
    uint32_t has = 0, n = 0;
    int32_t v = 0;
    if (!r.ReadUB(1, has)) return false;
    if (has && (!r.ReadUB(5, n) || !r.ReadSB(n, v) || !r.ReadSB(n, v))) return false;
    if (!r.ReadUB(1, has)) return false;
    if (has && (!r.ReadUB(5, n) || !r.ReadSB(n, v) || !r.ReadSB(n, v))) return false;
    return r.ReadUB(5, n) && r.ReadSB(n, v) && r.ReadSB(n, v);
}

bool ReadCount(BitReader& r, int& count) {
    uint8_t c = 0;
    if (!r.ReadU8(c)) return false;
    count = c;
    // 0xFF announces a 16-bit count: FF 2C 01 gives 300, while FE is simply 254.
    if (c == 0xFF) {
        uint16_t c16 = 0;
        if (!r.ReadU16(c16)) return false;
        count = c16;
    }
    return true;
}

// The fill and line style arrays and the index widths that follow them.
bool ReadStyleArrays(BitReader& r, std::vector<ReadFill>& fills, std::vector<uint16_t>& lineWidths, uint32_t& fb,
                     uint32_t& lb, std::string& error) {
    int fillCount = 0;
    if (!ReadCount(r, fillCount)) return false;
    for (int i = 0; i < fillCount; ++i) {
        ReadFill f;
        if (!r.ReadU8(f.type)) return false;
        if (f.type == 0x00) {
            for (auto& c : f.rgba)
                if (!r.ReadU8(c)) return false;
        } else if (f.type == 0x10 || f.type == 0x12) {
            uint8_t count = 0;
            if (!ReadMatrix(r) || !r.ReadU8(count)) return false;
            f.gradientCount = count;
            // Only the low four bits count the stops, while gradientCount keeps the whole byte:
            // 0x42 gives two ratios.
            for (int k = 0; k < (count & 0x0F); ++k) {
                uint8_t ratio = 0, c = 0;
                if (!r.ReadU8(ratio)) return false;
                f.ratios.push_back(ratio);
                for (int j = 0; j < 4; ++j)
                    if (!r.ReadU8(c)) return false;
            }
        } else if (f.type >= 0x40 && f.type <= 0x43) {
            if (!r.ReadU16(f.bitmapId) || !ReadMatrix(r)) return false;
        } else {
            error = "unknown fill type";
            return false;
        }
        fills.push_back(f);
    }
    int lineCount = 0;
    if (!ReadCount(r, lineCount)) return false;
    for (int i = 0; i < lineCount; ++i) {
        uint16_t width = 0;
        uint8_t c = 0;
        if (!r.ReadU16(width)) return false;
        for (int j = 0; j < 4; ++j)
            if (!r.ReadU8(c)) return false;
        lineWidths.push_back(width);
    }
    // Both widths share one byte. They apply to the style indexes in the records after it, not to
    // the edge deltas, which carry their own widths.
    r.Align();
    if (!r.ReadUB(4, fb) || !r.ReadUB(4, lb)) return false;
    return true;
}

}  // namespace

// The caller reads the index widths first and leaves r on the first record bit, with no alignment
// in between. The end record is consumed but not added. error is filled on entry and stays filled
// on success, so go by the return value.
bool ReadShapeRecords(BitReader& r, int fbits, int lbits, std::vector<ReadEdge>& records, std::string& error) {
    uint32_t fb = static_cast<uint32_t>(fbits), lb = static_cast<uint32_t>(lbits);
    error = "truncated shape records";
    int32_t x = 0, y = 0;
    while (true) {
        uint32_t isEdge = 0;
        if (!r.ReadUB(1, isEdge)) return false;
        ReadEdge e;
        if (!isEdge) {
            uint32_t flags = 0;
            if (!r.ReadUB(5, flags)) return false;
            if (flags == 0) break;  // end of shape
            e.kind = ReadEdge::Move;
            if (flags & 0x01) {
                uint32_t mb = 0;
                // A move gives the new position itself, not a step from the old one, so x and y
                // are overwritten. Without this flag the position carries over.
                if (!r.ReadUB(5, mb) || !r.ReadSB(mb, x) || !r.ReadSB(mb, y)) return false;
            }
            uint32_t v = 0;
            if (flags & 0x02) {
                // Indexes use the widths in force before this record, since new styles are read
                // after them. An index of 0 is stored as 0, while -1 means the record did not set
                // it.
                if (!r.ReadUB(fb, v)) return false;
                e.fill0 = static_cast<int>(v);
            }
            if (flags & 0x04) {
                if (!r.ReadUB(fb, v)) return false;
                e.fill1 = static_cast<int>(v);
            }
            if (flags & 0x08) {
                if (!r.ReadUB(lb, v)) return false;
                e.line = static_cast<int>(v);
            }
            if (flags & 0x10) {
                // New style arrays: the index widths change for the records that follow.
                e.newStyles = true;
                uint32_t nfb = 0, nlb = 0;
                if (!ReadStyleArrays(r, e.newFills, e.newLineWidths, nfb, nlb, error)) return false;
                error = "truncated shape records";
                fb = nfb;
                lb = nlb;
            }
        } else {
            uint32_t straight = 0, nb = 0;
            if (!r.ReadUB(1, straight) || !r.ReadUB(4, nb)) return false;
            // The field stores the width less 2, so 0 to 15 stands for 2 to 17 bits.
            e.numBits = static_cast<int>(nb) + 2;
            if (straight) {
                e.kind = ReadEdge::Line;
                uint32_t general = 0, vert = 0;
                if (!r.ReadUB(1, general)) return false;
                e.general = general;
                if (general) {
                    if (!r.ReadSB(e.numBits, e.dx) || !r.ReadSB(e.numBits, e.dy)) return false;
                } else {
                    if (!r.ReadUB(1, vert)) return false;
                    e.vertical = vert;
                    // Only one axis is written; the other delta keeps its default 0, so the
                    // additions below work for both forms.
                    if (!r.ReadSB(e.numBits, vert ? e.dy : e.dx)) return false;
                }
                x += e.dx;
                y += e.dy;
            } else {
                e.kind = ReadEdge::Curve;
                if (!r.ReadSB(e.numBits, e.cdx) || !r.ReadSB(e.numBits, e.cdy) || !r.ReadSB(e.numBits, e.dx) ||
                    !r.ReadSB(e.numBits, e.dy))
                    return false;
                // The control point is relative to the current position and the anchor is relative
                // to the control point. From (10, 10), deltas 5, 0 and 5, 5 give control (15, 10)
                // and end (20, 15).
                e.cx = x + e.cdx;
                e.cy = y + e.cdy;
                x = e.cx + e.dx;
                y = e.cy + e.dy;
            }
        }
        e.x = x;
        e.y = y;
        records.push_back(e);
    }
    return true;
}

bool ReadDefineShape3(const std::vector<uint8_t>& body, ReadShape& out, std::string& error) {
    BitReader r(body.data(), body.size());
    uint32_t n = 0;
    error = "truncated shape";
    if (!r.ReadU16(out.id) || !r.ReadUB(5, n) || !r.ReadSB(n, out.xMin) || !r.ReadSB(n, out.xMax) ||
        !r.ReadSB(n, out.yMin) || !r.ReadSB(n, out.yMax))
        return false;
    uint32_t fb = 0, lb = 0;
    if (!ReadStyleArrays(r, out.fills, out.lineWidths, fb, lb, error)) return false;
    out.fillBits = static_cast<int>(fb);
    out.lineBits = static_cast<int>(lb);
    if (!ReadShapeRecords(r, out.fillBits, out.lineBits, out.records, error)) return false;
    r.Align();
    if (r.BytePos() != body.size()) {
        error = "bytes after the end of the shape";
        return false;
    }
    error.clear();
    return true;
}

bool ReadDefineMorphShape(const std::vector<uint8_t>& body, ReadMorph& out, std::string& error) {
    BitReader r(body.data(), body.size());
    error = "truncated morph shape";
    uint32_t n = 0;
    int32_t v = 0;
    if (!r.ReadU16(out.id) || !r.ReadUB(5, n)) return false;
    for (int i = 0; i < 4; ++i)
        if (!r.ReadSB(static_cast<int>(n), v)) return false;
    // ReadUB does not align, so the padding after the first bounds has to be skipped by hand.
    r.Align();
    if (!r.ReadUB(5, n)) return false;
    for (int i = 0; i < 4; ++i)
        if (!r.ReadSB(static_cast<int>(n), v)) return false;
    if (!r.ReadU32(out.offset)) return false;
    // The offset is counted from the byte after its own field, so this position is its base.
    size_t afterOffset = r.BytePos();
    uint8_t fillCount = 0;
    if (!r.ReadU8(fillCount)) return false;
    for (int i = 0; i < fillCount; ++i) {
        uint8_t type = 0, c = 0;
        if (!r.ReadU8(type)) return false;
        out.fillTypes.push_back(type);
        if (type != 0x00) {
            error = "only solid morph fills are decoded";
            return false;
        }
        for (int k = 0; k < 8; ++k)
            if (!r.ReadU8(c)) return false;
    }
    uint8_t lineCount = 0;
    if (!r.ReadU8(lineCount)) return false;
    for (int i = 0; i < lineCount; ++i) {
        uint16_t w0 = 0, w1 = 0;
        uint8_t c = 0;
        if (!r.ReadU16(w0) || !r.ReadU16(w1)) return false;
        for (int k = 0; k < 8; ++k)
            if (!r.ReadU8(c)) return false;
    }
    uint32_t fb = 0, lb = 0;
    if (!r.ReadUB(4, fb) || !r.ReadUB(4, lb)) return false;
    if (!ReadShapeRecords(r, static_cast<int>(fb), static_cast<int>(lb), out.startRecords, error)) return false;
    // The end edges start on a byte boundary, so padding is dropped before the position is
    // compared.
    r.Align();
    if (r.BytePos() - afterOffset != out.offset) {
        error = "Offset does not point at EndEdges";
        return false;
    }
    if (!r.ReadUB(4, fb) || !r.ReadUB(4, lb)) return false;
    if (!ReadShapeRecords(r, static_cast<int>(fb), static_cast<int>(lb), out.endRecords, error)) return false;
    r.Align();
    if (r.BytePos() != body.size()) {
        error = "bytes after the end edges";
        return false;
    }
    error.clear();
    return true;
}

}  // namespace glim::swf::test
