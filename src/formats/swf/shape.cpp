#include "formats/swf/shape.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr int kMaxMoveBits = 31;
// Style arrays with their index width in UB[4].
constexpr size_t kMaxStyles = 32767;

bool FitsEdge(int64_t d) { return d >= -kMaxEdgeDelta && d <= kMaxEdgeDelta; }

void WriteStyleCount(SwfWriterBase& w, size_t count) {
    if (count < 0xFF) {
        w.WriteU8(static_cast<uint32_t>(count));
    } else {
        w.WriteU8(0xFF);
        w.WriteU16(static_cast<uint32_t>(count));
    }
}

std::vector<GradientRecord> LimitGradient(const std::vector<GradientRecord>& in, size_t most) {
    std::vector<GradientRecord> out;
    if (in.size() <= most) {
        out = in;
    } else {
        for (size_t i = 0; i < most; ++i) out.push_back(in[i * (in.size() - 1) / (most - 1)]);
    }
    // Ratios must not decrease.
    for (size_t i = 1; i < out.size(); ++i) out[i].ratio = std::max(out[i].ratio, out[i - 1].ratio);
    return out;
}

void WriteFillStyle(SwfWriterBase& w, const FillStyle& f) {
    bool gradient = f.kind == FillKind::LinearGradient || f.kind == FillKind::RadialGradient;
    if (gradient && f.gradient.empty()) {
        // A gradient without colours cannot be written; its colour is the best stand-in.
        w.WriteU8(static_cast<uint32_t>(FillKind::Solid));
        w.WriteRgba(f.color);
        return;
    }
    w.WriteU8(static_cast<uint32_t>(f.kind));
    switch (f.kind) {
        case FillKind::Solid:
            w.WriteRgba(f.color);
            break;
        case FillKind::LinearGradient:
        case FillKind::RadialGradient: {
            w.WriteMatrix(f.matrix);
            auto records = LimitGradient(f.gradient, MaxGradientRecords(w.Version()));
            w.WriteU8(static_cast<uint32_t>(records.size()));
            for (const auto& r : records) {
                w.WriteU8(r.ratio);
                w.WriteRgba(r.color);
            }
            break;
        }
        case FillKind::RepeatingBitmap:
            w.WriteU16(f.bitmapId);
            w.WriteMatrix(f.matrix);
            break;
    }
}

// Bits through the writer's own field writes (any writer, any bit position).
class WriterBits {
public:
    explicit WriterBits(SwfWriterBase& w) : m_w(w) {}
    void Put(uint64_t bits, int n) { m_w.WriteBits(static_cast<int64_t>(bits), n); }

private:
    SwfWriterBase& m_w;
};

// A straight edge record of deltas that fit one record, as one or two writes of `put` (a delta has
// at most 17 bits).
template <class Put>
[[gnu::always_inline]] inline void PutLineRecord(int64_t dx, int64_t dy, Put put) {
    // The wider of the two signed fields is the width of their magnitudes together.
    const uint64_t mx = dx < 0 ? ~static_cast<uint64_t>(dx) : static_cast<uint64_t>(dx);
    const uint64_t my = dy < 0 ? ~static_cast<uint64_t>(dy) : static_cast<uint64_t>(dy);
    const int n = std::max(UnsignedBitCount(mx | my) + 1, 3);
    const uint64_t mask = (uint64_t{1} << n) - 1;
    // Edge, straight, the field size; then the general flag (and the vertical flag) and the deltas.
    const uint64_t head = (uint64_t{0b11} << 4) | static_cast<uint64_t>(n - 2);
    if (dx == 0) {
        put(((head << 2 | 0b01) << n) | (static_cast<uint64_t>(dy) & mask), 8 + n);  // vertical
    } else if (dy != 0) {
        put(((head << 1 | 1) << n) | (static_cast<uint64_t>(dx) & mask), 7 + n);  // general
        put(static_cast<uint64_t>(dy) & mask, n);
    } else {
        put(((head << 2 | 0b00) << n) | (static_cast<uint64_t>(dx) & mask), 8 + n);  // horizontal
    }
}

template <class Bits>
class RecordWriter {
public:
    RecordWriter(SwfWriterBase& w, Bits& bits, int fillBits, int lineBits)
        : m_w(w), m_bits(bits), m_nFillBits(fillBits), m_nLineBits(lineBits) {}

    // False when the shape cannot be written (the writer failed).
    bool Write(const StyleChange& s) {
        // Not an edge, no new styles, then the line, fill 1, fill 0 and move flags.
        m_bits.Put(static_cast<uint64_t>((s.lineStyle ? 8 : 0) | (s.fillStyle1 ? 4 : 0) | (s.fillStyle0 ? 2 : 0) |
                                         (s.moveTo ? 1 : 0)),
                   6);
        if (s.moveTo) {
            int n = std::max(SignedBitCount(s.moveTo->x.value), SignedBitCount(s.moveTo->y.value));
            if (n > kMaxMoveBits) {
                m_w.Fail("A shape of the movie lies outside the range a SWF file can hold.");
                return false;
            }
            m_bits.Put(static_cast<uint64_t>(n), 5);
            m_bits.Put(Low(s.moveTo->x.value, n), n);
            m_bits.Put(Low(s.moveTo->y.value, n), n);
            m_x = s.moveTo->x.value;
            m_y = s.moveTo->y.value;
        }
        if (s.fillStyle0) m_bits.Put(Low(*s.fillStyle0, m_nFillBits), m_nFillBits);
        if (s.fillStyle1) m_bits.Put(Low(*s.fillStyle1, m_nFillBits), m_nFillBits);
        if (s.lineStyle) m_bits.Put(Low(*s.lineStyle, m_nLineBits), m_nLineBits);
        return true;
    }

    bool Write(const StraightEdge& e) {
        // Most edges fit one record: they go straight to it.
        const int64_t x = e.to.x.value, y = e.to.y.value;
        if (FitsEdge(x - m_x) && FitsEdge(y - m_y))
            LineRecord(x, y);
        else
            Line(x, y);
        return true;
    }

    bool Write(const CurvedEdge& e) {
        Curve(m_x, m_y, e.control.x.value, e.control.y.value, e.anchor.x.value, e.anchor.y.value, 0);
        return true;
    }

    int64_t PenX() const { return m_x; }
    int64_t PenY() const { return m_y; }
    void SetPen(int64_t x, int64_t y) {
        m_x = x;
        m_y = y;
    }

private:
    // The low n bits of a value, as a bit field holds it.
    static uint64_t Low(int64_t v, int n) { return static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1); }

    void Line(int64_t x, int64_t y) {
        int64_t dx = x - m_x, dy = y - m_y;
        // A record holds deltas of at most 17 signed bits: longer edges go in pieces.
        int64_t longest = std::max(std::llabs(dx), std::llabs(dy));
        if (longest <= kMaxEdgeDelta) {
            LineRecord(x, y);
            return;
        }
        int64_t pieces = (longest + kMaxEdgeDelta - 1) / kMaxEdgeDelta;
        int64_t x0 = m_x, y0 = m_y;
        for (int64_t i = 1; i <= pieces; ++i) LineRecord(x0 + dx * i / pieces, y0 + dy * i / pieces);
    }

    void LineRecord(int64_t x, int64_t y) {
        PutLineRecord(x - m_x, y - m_y, [this](uint64_t bits, int n) { m_bits.Put(bits, n); });
        m_x = x;
        m_y = y;
    }

    void Curve(int64_t x0, int64_t y0, int64_t cx, int64_t cy, int64_t ax, int64_t ay, int depth) {
        int64_t d[4] = {cx - x0, cy - y0, ax - cx, ay - cy};
        if (!std::all_of(std::begin(d), std::end(d), FitsEdge)) {
            if (depth < 40) {
                // Split at the middle (de Casteljau) until each half fits.
                int64_t q0x = (x0 + cx) / 2, q0y = (y0 + cy) / 2;
                int64_t q1x = (cx + ax) / 2, q1y = (cy + ay) / 2;
                int64_t mx = (q0x + q1x) / 2, my = (q0y + q1y) / 2;
                Curve(x0, y0, q0x, q0y, mx, my, depth + 1);
                Curve(mx, my, q1x, q1y, ax, ay, depth + 1);
                return;
            }
            Line(ax, ay);
            return;
        }
        int n = std::max({SignedBitCount(d[0]), SignedBitCount(d[1]), SignedBitCount(d[2]), SignedBitCount(d[3]), 3});
        // Edge, curved, the field size and the first delta in one write.
        const uint64_t head = (uint64_t{0b10} << 4) | static_cast<uint64_t>(n - 2);
        m_bits.Put((head << n) | Low(d[0], n), 6 + n);
        for (int k = 1; k < 4; ++k) m_bits.Put(Low(d[k], n), n);
        m_x = ax;
        m_y = ay;
    }

    SwfWriterBase& m_w;
    Bits& m_bits;
    int m_nFillBits;
    int m_nLineBits;
    int64_t m_x = 0, m_y = 0;
};

// Through a writer's own field writes.
void WriteRecordsThroughWriter(SwfWriterBase& w, const std::vector<ShapeRecord>& records, int fillBits, int lineBits) {
    WriterBits bits(w);
    RecordWriter<WriterBits> rw(w, bits, fillBits, lineBits);
    for (const auto& r : records)
        if (!std::visit([&](const auto& rec) { return rw.Write(rec); }, r)) break;
    bits.Put(0, 6);  // end of shape
}

// Straight into the file's buffer. Straight edges that fit one record, most of an outline, are
// written with the pen and the bits in locals (registers); the other records through the record
// writer, which takes the state over and hands it back.
void WriteRecordsDirect(SwfWriterBase& w, BitWriter& out, const std::vector<ShapeRecord>& records, int fillBits,
                        int lineBits) {
    BufferBits bits(out);
    RecordWriter<BufferBits> rw(w, bits, fillBits, lineBits);
    BufferBits::Regs regs = bits.Save();
    int64_t x = 0, y = 0;
    auto put = [&regs, &out ](uint64_t field, int n) __attribute__((always_inline)) {
        BufferBits::Put(regs, out, field, n);
    };
    for (const auto& r : records) {
        if (const auto* edge = std::get_if<StraightEdge>(&r)) {
            const int64_t dx = edge->to.x.value - x, dy = edge->to.y.value - y;
            if (FitsEdge(dx) && FitsEdge(dy)) {
                PutLineRecord(dx, dy, put);
                x = edge->to.x.value;
                y = edge->to.y.value;
                continue;
            }
        }
        bits.Restore(regs);
        rw.SetPen(x, y);
        const bool written = std::visit([&](const auto& rec) { return rw.Write(rec); }, r);
        regs = bits.Save();
        x = rw.PenX();
        y = rw.PenY();
        if (!written) break;
    }
    put(0, 6);  // end of shape
    bits.Restore(regs);
    bits.Finish();
}

bool PolygonMoveFits(const TwipsPoint& p) {
    return std::max(SignedBitCount(p.x.value), SignedBitCount(p.y.value)) <= kMaxMoveBits;
}

// Whether an edge fits one record: both its deltas, each moved up by the limit, lie within twice it.
inline bool EdgeFits(int64_t dx, int64_t dy) {
    constexpr uint64_t kSpan = 2 * static_cast<uint64_t>(kMaxEdgeDelta);
    return (static_cast<uint64_t>(dx + kMaxEdgeDelta) <= kSpan) & (static_cast<uint64_t>(dy + kMaxEdgeDelta) <= kSpan);
}

// Whether a polygon's outline moves to its first corner and draws its edges round to it again
// with one record each.
bool PolygonCornersFit(const std::vector<TwipsPoint>& corners) {
    if (corners.empty() || !PolygonMoveFits(corners[0])) return false;
    constexpr auto fits = EdgeFits;
    const TwipsPoint* p = corners.data();
    const size_t n = corners.size();
    int64_t x = p[0].x.value, y = p[0].y.value;
    for (size_t i = 1; i < n; ++i) {
        const int64_t px = p[i].x.value, py = p[i].y.value;
        if (!fits(px - x, py - y)) return false;
        x = px;
        y = py;
    }
    return fits(p[0].x.value - x, p[0].y.value - y);
}

}  // namespace

void PolygonRecords(const Polygon& polygon, bool end, std::vector<ShapeRecord>& out) {
    const std::vector<TwipsPoint>& corners = end ? polygon.end : polygon.start;
    if (corners.empty()) return;
    StyleChange first = end ? StyleChange{} : polygon.first;
    first.moveTo = corners[0];
    out.emplace_back(first);
    for (size_t i = 1; i < corners.size(); ++i) out.emplace_back(StraightEdge{corners[i]});
    if (!end && polygon.lineOffBeforeClosing) {
        StyleChange off;
        off.lineStyle = 0u;
        out.emplace_back(off);
    }
    out.emplace_back(StraightEdge{corners[0]});
}

bool PolygonFitsRecords(const Polygon& polygon) {
    return polygon.start.size() == polygon.end.size() && PolygonCornersFit(polygon.start) &&
           PolygonCornersFit(polygon.end);
}

namespace {

// The fixed parts of a straight edge record whose deltas need `width` bits besides their sign
// (0..16), on one cache line: the bits before the deltas in place above them (edge, straight, the
// field size n - 2 (n at least 3), then the general flag, or that flag off and the vertical flag),
// the mask of a field of n bits, 2^n, and each record's length with 2^length, for
// WholeByteBits::PutScaled.
struct alignas(64) LineRecordParts {
    uint64_t general, vertical, horizontal;
    uint64_t mask, deltaScale;
    uint64_t generalScale, axisScale;
    int32_t generalBits, axisBits;
};
static_assert(sizeof(LineRecordParts) == 64);

constexpr std::array<LineRecordParts, 17> MakeLineRecordParts() {
    std::array<LineRecordParts, 17> parts{};
    for (int width = 0; width < 17; ++width) {
        const int n = std::max(width + 1, 3);
        const uint64_t head = (uint64_t{0b11} << 4) | static_cast<uint64_t>(n - 2);
        LineRecordParts& k = parts[static_cast<size_t>(width)];
        k.mask = (uint64_t{1} << n) - 1;
        k.deltaScale = uint64_t{1} << n;
        k.general = (head << 1 | 1) << (2 * n);
        k.vertical = (head << 2 | 0b01) << n;
        k.horizontal = (head << 2) << n;
        k.generalBits = 7 + 2 * n;
        k.axisBits = 8 + n;
        k.generalScale = uint64_t{1} << k.generalBits;
        k.axisScale = uint64_t{1} << k.axisBits;
    }
    return parts;
}

constexpr std::array<LineRecordParts, 17> kLineRecordParts = MakeLineRecordParts();

// The most bytes one outline of `corners` corners takes in the buffer, with the eight bytes past
// its last field's first byte that WholeByteBits stores: a record takes under 16 bytes, the move
// and styles under 64.
size_t OutlineRoom(size_t corners) { return 64 + 16 * corners; }

// The records WriteRecordsDirect writes for PolygonRecords of one outline (the start outline, with
// its styles and the line turned off before the closing edge, or the end outline), each record one
// field of WholeByteBits, into room asked for beforehand (OutlineRoom): no field tests the end of
// the room. Checked, it stops at a move or an edge that does not fit its record and answers false,
// nothing counted as written.
template <bool kChecked, bool kStart>
[[gnu::always_inline]] inline bool PutOutline(WholeByteBits& bits, const Polygon& polygon, int fillBits, int lineBits) {
    const std::vector<TwipsPoint>& corners = kStart ? polygon.start : polygon.end;
    auto low = [](int64_t v, int n) { return static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1); };
    auto magnitude = [](int64_t v) { return v < 0 ? ~static_cast<uint64_t>(v) : static_cast<uint64_t>(v); };
    const TwipsPoint* const p = corners.data();
    const int64_t x = p[0].x.value, y = p[0].y.value;
    // The wider of the two signed fields is the width of their magnitudes together.
    const int moveBits = UnsignedBitCount(magnitude(x) | magnitude(y)) + 1;
    if constexpr (kChecked)
        if (moveBits > kMaxMoveBits) return false;
    const StyleChange& first = polygon.first;
    const bool fill0 = kStart && first.fillStyle0, fill1 = kStart && first.fillStyle1, line = kStart && first.lineStyle;
    const uint64_t move = static_cast<uint64_t>((line ? 8 : 0) | (fill1 ? 4 : 0) | (fill0 ? 2 : 0) | 1) << 5 |
                          static_cast<uint64_t>(moveBits);
    // The flags, the width and both offsets in one field where they take 57 bits at most.
    if (moveBits <= 23) {
        bits.Put((move << moveBits | low(x, moveBits)) << moveBits | low(y, moveBits), 11 + 2 * moveBits);
    } else {
        bits.Put(move, 11);
        bits.Put(low(x, moveBits), moveBits);
        bits.Put(low(y, moveBits), moveBits);
    }
    if constexpr (kStart) {
        // The style indices in one field (of 24 bits at most); none of no bits at all.
        uint64_t indices = 0;
        int indexBits = 0;
        auto index = [&](uint32_t value, int n) {
            indices = indices << n | low(value, n);
            indexBits += n;
        };
        if (fill0) index(*first.fillStyle0, fillBits);
        if (fill1) index(*first.fillStyle1, fillBits);
        if (line) index(*first.lineStyle, lineBits);
        if (indexBits > 0) bits.Put(indices, indexBits);
    }
    // The edge from corner a to corner b as one record, its parts for the field size taken from a
    // table, and `tail` zero bits after it; false where it does not fit its record. The width of
    // the wider delta comes from 2v + 1 for the magnitudes v of both (never zero, so its highest
    // bit needs no test for zero): 2v + 1 is 2d for d >= 0 and ~2d for d < 0.
    auto edge = [&bits](const TwipsPoint& a, const TwipsPoint& b, int tail) __attribute__((always_inline)) {
        const int64_t dx = int64_t{b.x.value} - a.x.value, dy = int64_t{b.y.value} - a.y.value;
        const uint64_t wide = ((static_cast<uint64_t>(dx) ^ static_cast<uint64_t>(dx >> 63)) |
                               (static_cast<uint64_t>(dy) ^ static_cast<uint64_t>(dy >> 63)))
                                  << 1 |
                              1;
        // An edge that does not fit its record has a delta of at least 2^16 - 1 in magnitude, so
        // 16 bits or more besides its sign: only such edges are checked in full.
        if constexpr (kChecked)
            if (wide > 0xFFFF && !EdgeFits(dx, dy)) [[unlikely]]
                return false;
        const LineRecordParts& k = kLineRecordParts[static_cast<uint64_t>(__builtin_clzll(wide)) ^ 63];
        if (dx != 0 && dy != 0) [[likely]]
            bits.PutScaled(
                (k.general | (static_cast<uint64_t>(dx) & k.mask) * k.deltaScale | (static_cast<uint64_t>(dy) & k.mask))
                    << tail,
                k.generalBits + tail, k.generalScale << tail);
        else if (dx == 0)
            bits.PutScaled((k.vertical | (static_cast<uint64_t>(dy) & k.mask)) << tail, k.axisBits + tail,
                           k.axisScale << tail);
        else
            bits.PutScaled((k.horizontal | (static_cast<uint64_t>(dx) & k.mask)) << tail, k.axisBits + tail,
                           k.axisScale << tail);
        return true;
    };
    const TwipsPoint* const last = p + corners.size() - 1;
    for (const TwipsPoint* q = p; q != last; ++q)
        if (!edge(q[0], q[1], 0)) return false;
    if (kStart && polygon.lineOffBeforeClosing) bits.Put(uint64_t{8} << lineBits, 6 + lineBits);  // the line off
    return edge(*last, p[0], 6);  // the closing edge and the end of the shape
}

}  // namespace

void WritePolygonOutline(SwfWriterBase& w, const Polygon& polygon, bool end, int fillBits, int lineBits) {
    BitWriter* out = w.DirectBits();
    const std::vector<TwipsPoint>& corners = end ? polygon.end : polygon.start;
    if (!out || out->BitPosition() != 0 || corners.empty()) {
        std::vector<ShapeRecord> records;
        PolygonRecords(polygon, end, records);
        WriteShapeRecords(w, records, fillBits, lineBits);
        return;
    }
    WholeByteBits bits;
    bits.p = out->Room(OutlineRoom(corners.size()));
    if (end)
        PutOutline<false, false>(bits, polygon, fillBits, lineBits);
    else
        PutOutline<false, true>(bits, polygon, fillBits, lineBits);
    bits.Finish(*out);
    out->FlushBits();
}

bool WritePolygonOutlinesIfFit(SwfWriterBase& w, const Polygon& polygon, int fillBits, int lineBits, uint8_t between,
                               size_t& startBytes) {
    BitWriter* out = w.DirectBits();
    const size_t corners = polygon.start.size();
    if (!out || out->BitPosition() != 0 || corners == 0 || polygon.end.size() != corners) return false;
    // Both outlines and the byte between them in room asked for at once.
    uint8_t* const begin = out->Room(2 * OutlineRoom(corners) + 1);
    WholeByteBits bits;
    bits.p = begin;
    if (!PutOutline<true, true>(bits, polygon, fillBits, lineBits)) return false;
    uint8_t* const middle = bits.p + (bits.count > 0 ? 1 : 0);  // the start outline ends on a whole byte
    *middle = between;
    bits = WholeByteBits{};
    bits.p = middle + 1;
    if (!PutOutline<true, false>(bits, polygon, 0, 0)) return false;
    bits.Finish(*out);
    out->FlushBits();
    startBytes = static_cast<size_t>(middle - begin);
    return true;
}

void WriteShapeRecords(SwfWriterBase& w, const std::vector<ShapeRecord>& records, int fillBits, int lineBits) {
    if (BitWriter* out = w.DirectBits(); out && out->BitPosition() == 0)
        WriteRecordsDirect(w, *out, records, fillBits, lineBits);
    else
        WriteRecordsThroughWriter(w, records, fillBits, lineBits);
    w.FlushBits();
}

void WriteDefineShape3(SwfWriterBase& w, const ShapeDefinition& shape) {
    if (shape.fills.size() > kMaxStyles || shape.lines.size() > kMaxStyles) {
        w.Fail("A shape of the movie has more styles than a SWF file can hold.");
        return;
    }
    for (const auto& r : shape.records) {
        const auto* s = std::get_if<StyleChange>(&r);
        if (!s) continue;
        for (const auto& fill : {s->fillStyle0, s->fillStyle1})
            if (fill && *fill > shape.fills.size()) {
                w.Fail("A shape of the movie refers to a fill style it does not have.");
                return;
            }
        if (s->lineStyle && *s->lineStyle > shape.lines.size()) {
            w.Fail("A shape of the movie refers to a line style it does not have.");
            return;
        }
    }
    w.BeginTag(TagCode::DefineShape3);
    w.WriteU16(shape.id);
    w.WriteRect(shape.bounds);
    WriteStyleCount(w, shape.fills.size());
    for (const auto& f : shape.fills) WriteFillStyle(w, f);
    WriteStyleCount(w, shape.lines.size());
    for (const auto& l : shape.lines) {
        w.WriteU16(static_cast<uint32_t>(std::clamp(l.width.value, 0, 0xFFFF)));
        w.WriteRgba(l.color);
    }
    int fillBits = UnsignedBitCount(shape.fills.size());
    int lineBits = UnsignedBitCount(shape.lines.size());
    w.WriteBits(fillBits, 4);
    w.WriteBits(lineBits, 4);
    WriteShapeRecords(w, shape.records, fillBits, lineBits);
    w.EndTag();
}

}  // namespace glim::swf
