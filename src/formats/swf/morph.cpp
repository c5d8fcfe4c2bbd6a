#include "formats/swf/morph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

struct P64 {
    int64_t x = 0, y = 0;
};

// One edge in absolute coordinates; a straight edge has control == midpoint
// only when it was turned into a curve.
struct Edge {
    bool curved = false;
    P64 from, control, to;
};

P64 ToP(const TwipsPoint& p) { return P64{p.x.value, p.y.value}; }
TwipsPoint ToT(const P64& p) { return TwipsPoint{Twips(static_cast<int32_t>(p.x)), Twips(static_cast<int32_t>(p.y))}; }

int64_t LongestDelta(const Edge& e) {
    if (!e.curved) return std::max(std::llabs(e.to.x - e.from.x), std::llabs(e.to.y - e.from.y));
    return std::max({std::llabs(e.control.x - e.from.x), std::llabs(e.control.y - e.from.y),
                     std::llabs(e.to.x - e.control.x), std::llabs(e.to.y - e.control.y)});
}

P64 Lerp(const P64& a, const P64& b, double t) {
    return P64{static_cast<int64_t>(std::llround(a.x + (b.x - a.x) * t)),
               static_cast<int64_t>(std::llround(a.y + (b.y - a.y) * t))};
}

// Piece k of `pieces` equal parameter intervals of the edge.
Edge Piece(const Edge& e, int k, int pieces) {
    if (pieces == 1) return e;
    double t0 = static_cast<double>(k) / pieces, t1 = static_cast<double>(k + 1) / pieces;
    Edge out;
    out.curved = e.curved;
    auto at = [&](double t) {
        if (!e.curved) return Lerp(e.from, e.to, t);
        double a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
        return P64{static_cast<int64_t>(std::llround(a * e.from.x + b * e.control.x + c * e.to.x)),
                   static_cast<int64_t>(std::llround(a * e.from.y + b * e.control.y + c * e.to.y))};
    };
    out.from = k == 0 ? e.from : at(t0);
    out.to = k + 1 == pieces ? e.to : at(t1);
    if (e.curved) {
        // The control point of the sub-curve over [t0, t1].
        double a = (1 - t0) * (1 - t1), b = (1 - t0) * t1 + t0 * (1 - t1), c = t0 * t1;
        out.control = P64{static_cast<int64_t>(std::llround(a * e.from.x + b * e.control.x + c * e.to.x)),
                          static_cast<int64_t>(std::llround(a * e.from.y + b * e.control.y + c * e.to.y))};
    }
    return out;
}

// The edge of a record from the pen at `from`; a straight edge's control point is its middle.
Edge EdgeOf(const ShapeRecord& rec, const P64& from) {
    Edge e;
    e.from = from;
    if (const auto* c = std::get_if<CurvedEdge>(&rec)) {
        e.curved = true;
        e.control = ToP(c->control);
        e.to = ToP(c->anchor);
    } else {
        e.to = ToP(std::get<StraightEdge>(rec).to);
        e.control = Lerp(e.from, e.to, 0.5);
    }
    return e;
}

void AppendEdge(std::vector<ShapeRecord>& out, const Edge& e) {
    if (e.curved)
        out.emplace_back(CurvedEdge{ToT(e.control), ToT(e.to)});
    else
        out.emplace_back(StraightEdge{ToT(e.to)});
}

// Walks both outlines in step, splitting long edges alike and turning a
// straight edge into a curve where its counterpart is curved. False when the
// two outlines do not correspond.
bool Pair(const std::vector<ShapeRecord>& start, const std::vector<ShapeRecord>& end,
          std::vector<ShapeRecord>& outStart, std::vector<ShapeRecord>& outEnd) {
    P64 ps, pe;
    size_t j = 0;
    for (const auto& r : start) {
        if (const auto* s = std::get_if<StyleChange>(&r)) {
            outStart.push_back(r);
            if (!s->moveTo) continue;
            if (j >= end.size()) return false;
            const auto* m = std::get_if<StyleChange>(&end[j]);
            if (!m || !m->moveTo) return false;
            outEnd.push_back(end[j++]);
            ps = ToP(*s->moveTo);
            pe = ToP(*m->moveTo);
            continue;
        }
        if (j >= end.size() || std::holds_alternative<StyleChange>(end[j])) return false;
        Edge a = EdgeOf(r, ps), b = EdgeOf(end[j++], pe);
        if (a.curved != b.curved) a.curved = b.curved = true;
        int pieces = 1;
        while (pieces < 1 << 16) {
            bool fits = true;
            for (int k = 0; k < pieces && fits; ++k)
                fits = LongestDelta(Piece(a, k, pieces)) <= kMaxEdgeDelta &&
                       LongestDelta(Piece(b, k, pieces)) <= kMaxEdgeDelta;
            if (fits) break;
            int64_t longest = std::max(LongestDelta(a), LongestDelta(b));
            pieces = std::max(pieces + 1, static_cast<int>(std::min<int64_t>(longest / kMaxEdgeDelta + 1, 1 << 16)));
        }
        for (int k = 0; k < pieces; ++k) {
            AppendEdge(outStart, Piece(a, k, pieces));
            AppendEdge(outEnd, Piece(b, k, pieces));
        }
        ps = a.to;
        pe = b.to;
    }
    return j == end.size();
}

bool FitsDelta(int64_t d) { return d >= -kMaxEdgeDelta && d <= kMaxEdgeDelta; }

// Whether an edge from the pen at (x, y) fits one record; the pen moves to its end.
bool EdgeFitsFrom(const ShapeRecord& rec, int64_t& x, int64_t& y) {
    if (const auto* c = std::get_if<CurvedEdge>(&rec)) {
        const int64_t cx = c->control.x.value, cy = c->control.y.value;
        const int64_t ax = c->anchor.x.value, ay = c->anchor.y.value;
        const bool fits = FitsDelta(cx - x) && FitsDelta(cy - y) && FitsDelta(ax - cx) && FitsDelta(ay - cy);
        x = ax;
        y = ay;
        return fits;
    }
    const TwipsPoint& to = std::get<StraightEdge>(rec).to;
    const bool fits = FitsDelta(to.x.value - x) && FitsDelta(to.y.value - y);
    x = to.x.value;
    y = to.y.value;
    return fits;
}

// Whether Pair would hand both outlines back as they are: they correspond edge for edge, each pair
// of the same kind and short enough for one record.
bool PairedAsTheyAre(const std::vector<ShapeRecord>& start, const std::vector<ShapeRecord>& end) {
    int64_t sx = 0, sy = 0, ex = 0, ey = 0;
    size_t j = 0;
    const size_t endCount = end.size();
    for (const auto& r : start) {
        if (const auto* s = std::get_if<StyleChange>(&r)) {
            if (!s->moveTo) continue;
            if (j >= endCount) return false;
            const auto* m = std::get_if<StyleChange>(&end[j++]);
            if (!m || !m->moveTo) return false;
            sx = s->moveTo->x.value;
            sy = s->moveTo->y.value;
            ex = m->moveTo->x.value;
            ey = m->moveTo->y.value;
            continue;
        }
        if (j >= endCount || end[j].index() != r.index()) return false;
        const auto* a = std::get_if<StraightEdge>(&r);
        if (a) {
            // Two straight edges, most of an outline: checked here without a visit.
            const auto& b = std::get<StraightEdge>(end[j++]);
            const int64_t ax = a->to.x.value, ay = a->to.y.value, bx = b.to.x.value, by = b.to.y.value;
            if (!FitsDelta(ax - sx) || !FitsDelta(ay - sy) || !FitsDelta(bx - ex) || !FitsDelta(by - ey)) return false;
            sx = ax;
            sy = ay;
            ex = bx;
            ey = by;
            continue;
        }
        if (!EdgeFitsFrom(r, sx, sy) || !EdgeFitsFrom(end[j++], ex, ey)) return false;
    }
    return j == endCount;
}

void WriteMorphFill(SwfWriterBase& w, const MorphFillStyle& f) {
    bool gradient = (f.kind == FillKind::LinearGradient || f.kind == FillKind::RadialGradient) && !f.gradient.empty();
    if (!gradient) {
        w.WriteU8(static_cast<uint32_t>(FillKind::Solid));
        w.WriteRgba(f.startColor);
        w.WriteRgba(f.endColor);
        return;
    }
    w.WriteU8(static_cast<uint32_t>(f.kind));
    w.WriteMatrix(f.startMatrix);
    w.WriteMatrix(f.endMatrix);
    size_t n = std::min(f.gradient.size(), kMaxGradientRecords);
    w.WriteU8(static_cast<uint32_t>(n));
    uint8_t lastStart = 0, lastEnd = 0;
    for (size_t i = 0; i < n; ++i) {
        // Thin long gradients as DefineShape3 does, keeping the first and last.
        const auto& r = f.gradient.size() <= kMaxGradientRecords
                            ? f.gradient[i]
                            : f.gradient[i * (f.gradient.size() - 1) / (kMaxGradientRecords - 1)];
        lastStart = std::max(lastStart, r.start.ratio);
        lastEnd = std::max(lastEnd, r.end.ratio);
        w.WriteU8(lastStart);
        w.WriteRgba(r.start.color);
        w.WriteU8(lastEnd);
        w.WriteRgba(r.end.color);
    }
}

// The offset's placeholder, the styles and the byte of their counts' widths straight into the
// file's buffer, where there is one fill at most, not a gradient, and one line at most (most
// tweens): the bytes of the writes field by field, without a call for each. False when they go
// field by field.
bool PutPlainStyles(SwfWriterBase& w, const MorphShapeDefinition& morph, int countBits) {
    if (morph.fills.size() > 1 || morph.lines.size() > 1) return false;
    for (const MorphFillStyle& f : morph.fills)
        if ((f.kind == FillKind::LinearGradient || f.kind == FillKind::RadialGradient) && !f.gradient.empty())
            return false;
    BitWriter* out = w.DirectBits();
    if (!out || out->BitPosition() != 0) return false;
    uint8_t* const start = out->Room(0);
    constexpr std::ptrdiff_t kMost = 4 + 1 + 9 + 1 + 12 + 1;
    if (out->RoomEnd() - start < kMost) return false;
    uint8_t* p = start;
    auto put8 = [&p](uint32_t v) { *p++ = static_cast<uint8_t>(v); };
    auto put16 = [&put8](uint32_t v) {
        put8(v);
        put8(v >> 8);
    };
    // A colour's four bytes, red first, in one copy.
    static_assert(sizeof(Rgba) == 4 && offsetof(Rgba, r) == 0 && offsetof(Rgba, g) == 1 && offsetof(Rgba, b) == 2 &&
                  offsetof(Rgba, a) == 3);
    auto putRgba = [&p](const Rgba& c) {
        std::memcpy(p, &c, 4);
        p += 4;
    };
    put16(0);  // the offset, patched when the start outline is written
    put16(0);
    put8(static_cast<uint32_t>(morph.fills.size()));
    for (const MorphFillStyle& f : morph.fills) {
        put8(static_cast<uint32_t>(FillKind::Solid));
        putRgba(f.startColor);
        putRgba(f.endColor);
    }
    put8(static_cast<uint32_t>(morph.lines.size()));
    for (const MorphLineStyle& l : morph.lines) {
        put16(static_cast<uint32_t>(std::clamp(l.startWidth.value, 0, 0xFFFF)));
        put16(static_cast<uint32_t>(std::clamp(l.endWidth.value, 0, 0xFFFF)));
        putRgba(l.startColor);
        putRgba(l.endColor);
    }
    put8(static_cast<uint32_t>(countBits));
    out->Commit(p);
    return true;
}

}  // namespace

std::vector<ShapeRecord> MorphEndRecords(const std::vector<ShapeRecord>& records) {
    std::vector<ShapeRecord> out;
    MorphEndRecords(records, out);
    return out;
}

void MorphEndRecords(const std::vector<ShapeRecord>& records, std::vector<ShapeRecord>& out) {
    out.assign(records.begin(), records.end());
    ToMorphEndRecords(out);
}

void ToMorphEndRecords(std::vector<ShapeRecord>& records) {
    size_t kept = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (const auto* s = std::get_if<StyleChange>(&records[i])) {
            if (s->moveTo) records[kept++] = StyleChange{s->moveTo, std::nullopt, std::nullopt, std::nullopt};
            continue;
        }
        if (kept != i) records[kept] = records[i];
        ++kept;
    }
    records.resize(kept);
}

namespace {

// The id and both bounds straight into the file's buffer, each RECT on a byte of its own: the bytes
// of the writes field by field. False, nothing written, where they go field by field (a box too
// wide for its record among them, which fails the export there).
bool PutIdAndBounds(SwfWriterBase& w, const MorphShapeDefinition& morph) {
    BitWriter* out = w.DirectBits();
    if (!out || out->BitPosition() != 0) return false;
    uint8_t* p = out->Room(0);
    if (out->RoomEnd() - p < static_cast<std::ptrdiff_t>(2 + 2 * kMaxRectBytes)) return false;
    p[0] = static_cast<uint8_t>(morph.id);
    p[1] = static_cast<uint8_t>(morph.id >> 8);
    p += 2;
    for (const Rect* bounds : {&morph.startBounds, &morph.endBounds}) {
        const int bits = EncodeRect(*bounds, p);
        if (bits == 0) return false;
        p += (bits + 7) / 8;
    }
    out->Commit(p);
    return true;
}

// The fewest bytes the tag's body can take for a polygon of `corners` corners: the id, two boxes
// of 9 bits or more, the offset, the styles (a fill of nine bytes at least, a line of twelve), the
// byte of their widths, and two outlines of a move of 13 bits, an edge of 11 bits or more for each
// corner (the closing one included; a straight edge has fields of 3 bits at least, a curve takes
// more) and the end of 6 bits.
size_t FewestPolygonBodyBytes(const MorphShapeDefinition& morph, size_t corners) {
    const size_t outline = (13 + 11 * corners + 6 + 7) / 8;
    return 2 + 2 + 2 + 4 + 1 + 9 * morph.fills.size() + 1 + 12 * morph.lines.size() + 1 + 2 * outline;
}

// The head of the tag: its id, its bounds, the offset's placeholder and the styles with the byte
// of their counts' widths; where the offset goes. `longTag`: the body is certain to take 63 bytes
// or more, so its header goes in long at once.
size_t WriteMorphHead(SwfWriterBase& w, const MorphShapeDefinition& morph, int fillBits, int lineBits,
                      bool longTag = false) {
    if (longTag)
        w.BeginLongTag(TagCode::DefineMorphShape);
    else
        w.BeginTag(TagCode::DefineMorphShape);
    if (!PutIdAndBounds(w, morph)) {
        w.WriteU16(morph.id);
        w.WriteRect(morph.startBounds);
        w.FlushBits();  // each RECT starts on a byte
        w.WriteRect(morph.endBounds);
        w.FlushBits();
    }
    const size_t offsetPos = w.Position();
    if (!PutPlainStyles(w, morph, fillBits << 4 | lineBits)) {
        w.WriteU32(0);
        w.WriteU8(static_cast<uint32_t>(morph.fills.size()));
        for (const auto& f : morph.fills) WriteMorphFill(w, f);
        w.WriteU8(static_cast<uint32_t>(morph.lines.size()));
        for (const auto& l : morph.lines) {
            w.WriteU16(static_cast<uint32_t>(std::clamp(l.startWidth.value, 0, 0xFFFF)));
            w.WriteU16(static_cast<uint32_t>(std::clamp(l.endWidth.value, 0, 0xFFFF)));
            w.WriteRgba(l.startColor);
            w.WriteRgba(l.endColor);
        }
        // The two 4-bit counts fill the byte after the styles.
        w.WriteU8(static_cast<uint32_t>(fillBits << 4 | lineBits));
    }
    return offsetPos;
}

// After the start outline: the offset, from the end of the Offset field to the start of
// EndEdges, and the end outline's two 4-bit style widths, both 0 (the start outline ended on a
// whole byte).
void WriteMorphMiddle(SwfWriterBase& w, size_t offsetPos) {
    w.PatchU32(offsetPos, static_cast<uint32_t>(w.Position() - (offsetPos + 4)));
    w.WriteU8(0);
}

}  // namespace

void WriteDefineMorphShape(SwfWriterBase& w, const MorphShapeDefinition& morph) {
    const int fillBits = UnsignedBitCount(morph.fills.size());
    const int lineBits = UnsignedBitCount(morph.lines.size());
    const bool polygon = !morph.polygon.start.empty();
    // Polygons of as many corners each go into the file's buffer from their corners, each edge
    // checked as it is written; where a move or an edge does not fit its record, nothing of the
    // outlines counts as written and they go as records after the same head.
    size_t offsetPos = 0;
    bool headWritten = false;
    if (polygon && morph.polygon.start.size() == morph.polygon.end.size() && morph.fills.size() <= 254 &&
        morph.lines.size() <= 254 && w.DirectBits()) {
        offsetPos = WriteMorphHead(w, morph, fillBits, lineBits,
                                   FewestPolygonBodyBytes(morph, morph.polygon.start.size()) >= 63);
        const size_t outlines = w.Position();
        // The end outline's two 4-bit style widths, both 0, in the byte between.
        size_t startBytes = 0;
        if (WritePolygonOutlinesIfFit(w, morph.polygon, fillBits, lineBits, 0, startBytes)) {
            w.PatchU32(offsetPos, static_cast<uint32_t>(outlines + startBytes - (offsetPos + 4)));
            w.EndTag();
            return;
        }
        if (!w.DirectBits()) return;  // the export failed meanwhile
        headWritten = true;
    }
    // Polygons whose edges fit their records are written from their corners; others as records.
    const bool cornersAsTheyAre = !headWritten && polygon && PolygonFitsRecords(morph.polygon);
    std::vector<ShapeRecord> polygonStart, polygonEnd;
    if (polygon && !cornersAsTheyAre) {
        PolygonRecords(morph.polygon, false, polygonStart);
        PolygonRecords(morph.polygon, true, polygonEnd);
    }
    const std::vector<ShapeRecord>& givenStart = polygon ? polygonStart : morph.startRecords;
    const std::vector<ShapeRecord>& givenEnd = polygon ? polygonEnd : morph.endRecords;
    // Outlines whose edges already pair up are written as they are.
    std::vector<ShapeRecord> pairedStart, pairedEnd;
    const bool asTheyAre = cornersAsTheyAre || PairedAsTheyAre(givenStart, givenEnd);
    if (!asTheyAre && !Pair(givenStart, givenEnd, pairedStart, pairedEnd)) {
        w.Fail("The two outlines of a shape tween do not correspond.");
        return;
    }
    const std::vector<ShapeRecord>& start = asTheyAre ? givenStart : pairedStart;
    const std::vector<ShapeRecord>& end = asTheyAre ? givenEnd : pairedEnd;
    if (morph.fills.size() > 254 || morph.lines.size() > 254) {
        w.Fail("A shape tween of the movie has more styles than a SWF file can hold.");
        return;
    }
    if (!headWritten) offsetPos = WriteMorphHead(w, morph, fillBits, lineBits);
    if (cornersAsTheyAre)
        WritePolygonOutline(w, morph.polygon, false, fillBits, lineBits);
    else
        WriteShapeRecords(w, start, fillBits, lineBits);
    WriteMorphMiddle(w, offsetPos);
    if (cornersAsTheyAre)
        WritePolygonOutline(w, morph.polygon, true, 0, 0);
    else
        WriteShapeRecords(w, end, 0, 0);
    w.EndTag();
}

}  // namespace glim::swf
