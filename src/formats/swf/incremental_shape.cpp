/*
 * Builds a shape in SWF's bit-packed form as its points arrive, then wraps it in one tag.
 * Beginning a face writes its style arrays and first move, later edges are stored as steps from
 * the pen in m_cur, and every converted point widens the running bounds. Moves and edges count
 * only once a face has begun. The records gather in a writer of their own because the bounds stand
 * before them in the tag but are known only at the end, when Write puts the two together.
 */
#include "formats/swf/incremental_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr size_t kFileHeader = 8;
// Points are held within this many pixels of the origin, so that every move fits its
// record and every edge splits into a bounded number of records.
constexpr double kSafePixels = 100000.0;
// The longest delta of one edge record (17 signed bits).
constexpr int32_t kMaxDelta = 65535;

}  // namespace

IncrementalShape::IncrementalShape(int version, Twips originX, Twips originY) : m_originX(originX), m_originY(originY) {
    m_records.SetMessageSink([](const std::string&) {});
    m_records.Open(version);
}

// NaN becomes 0 and huge or infinite values are clamped before they turn into integers. The result
// is clamped again because taking off the origin can push it out once more: at 20 twips to a
// pixel, 100000 pixels with an origin of -500 gives 2000500, held to 2000000.
TwipsPoint IncrementalShape::Convert(double x, double y) const {
    auto safe = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kSafePixels, kSafePixels); };
    auto held = [](Twips t) {
        return Twips(std::clamp(t.value, static_cast<int32_t>(-kSafePixels * kTwipsPerPixel),
                                static_cast<int32_t>(kSafePixels * kTwipsPerPixel)));
    };
    return {held(Twips::FromPixelsPoint(Pixels(safe(x))) - m_originX),
            held(Twips::FromPixelsPoint(Pixels(safe(y))) - m_originY)};
}

void IncrementalShape::Include(TwipsPoint p) {
    m_minX = std::min(m_minX, p.x.value);
    m_maxX = std::max(m_maxX, p.x.value);
    m_minY = std::min(m_minY, p.y.value);
    m_maxY = std::max(m_maxY, p.y.value);
}

// Stops in the middle of a style change record: the last six bits announce a move and fill 1, and
// a line if there is one. The caller must write the move next, then the fill index, then the line
// index, as BeginFirstFace does.
void IncrementalShape::Styles(const FaceStyle& style) {
    SwfWriter& w = m_records;
    // Style arrays start on a whole byte, while the record that announces them can end inside one.
    w.FlushBits();
    w.WriteU8(1);  // one solid fill
    w.WriteU8(0x00);
    w.WriteRgba(style.fill);
    const int32_t width = style.lineWidth * kTwipsPerPixel;
    w.WriteU8(width != 0 ? 1 : 0);
    if (width != 0) {
        w.WriteU16(static_cast<uint32_t>(std::clamp(width, 0, 65535)));
        w.WriteRgba(style.line);
    }
    // One line style takes a one-bit index and none takes no bits; BeginFirstFace writes the line
    // index with this width.
    m_lineBits = UnsignedBitCount(width != 0 ? 1 : 0);
    w.WriteBits(1, 4);
    w.WriteBits(m_lineBits, 4);
    // Style change: line (when there is one), fill 1, move.
    w.WriteBits(0, 1);
    w.WriteBits(0, 1);
    w.WriteBits(width > 0 ? 1 : 0, 1);
    w.WriteBits(1, 1);
    w.WriteBits(0, 1);
    w.WriteBits(1, 1);
}

// A move holds the point itself, not a step from the pen, so both coordinates share a width that
// fits the larger one.
void IncrementalShape::MoveRecord(double x, double y) {
    const TwipsPoint p = Convert(x, y);
    Include(p);
    m_cur = p;
    const int bits = std::max(SignedBitCount(m_cur.x.value), SignedBitCount(m_cur.y.value));
    m_records.WriteBits(bits, 5);
    m_records.WriteBits(m_cur.x.value, bits);
    m_records.WriteBits(m_cur.y.value, bits);
}

void IncrementalShape::BeginFirstFace(const FaceStyle& style, double x, double y) {
    m_begun = true;
    Styles(style);
    MoveRecord(x, y);
    m_records.WriteBits(1, 1);  // FillStyle1
    if (style.lineWidth > 0) m_records.WriteBits(1, m_lineBits);
}

void IncrementalShape::BeginNextFace(const FaceStyle& style, double x, double y) {
    if (!m_begun) return BeginFirstFace(style, x, y);
    m_records.WriteBits(0, 1);
    // 16 is 10000 in five bits. The arrays that follow replace the earlier ones, so index 1 then
    // means this face's own fill and line.
    m_records.WriteBits(16, 5);  // StateNewStyles only
    BeginFirstFace(style, x, y);
}

void IncrementalShape::MoveTo(double x, double y) {
    if (!m_begun) return;
    m_records.WriteBits(0, 1);
    m_records.WriteBits(1, 5);  // StateMoveTo only
    MoveRecord(x, y);
}

void IncrementalShape::LineTo(double x, double y) {
    if (!m_begun) return;
    const TwipsPoint from = m_cur;
    const TwipsPoint to = Convert(x, y);
    Include(to);
    const int64_t dx = int64_t(to.x.value) - from.x.value, dy = int64_t(to.y.value) - from.y.value;
    const int64_t longest = std::max(std::abs(dx), std::abs(dy));
    // Rounds up, so that no piece passes kMaxDelta, and gives at least one record even for a line
    // of no length. A dx of 131071 takes 3 pieces, ending at 43690, 87380 and 131071; writing
    // differences of these ends (43690, 43690, 43691) keeps rounding from adding up.
    const int64_t pieces = std::max<int64_t>(1, (longest + kMaxDelta - 1) / kMaxDelta);
    int32_t doneX = 0, doneY = 0;
    for (int64_t i = 1; i <= pieces; ++i) {
        const auto px = static_cast<int32_t>(dx * i / pieces), py = static_cast<int32_t>(dy * i / pieces);
        StraightRecord(px - doneX, py - doneY);
        doneX = px;
        doneY = py;
    }
    m_cur = to;
}

void IncrementalShape::StraightRecord(int32_t dx, int32_t dy) {
    const int bits = std::max({3, SignedBitCount(dx), SignedBitCount(dy)});
    SwfWriter& w = m_records;
    w.WriteBits(1, 1);
    w.WriteBits(1, 1);
    // The width is stored less 2 in four bits, so the 17 bits of the longest delta go in as 15. An
    // upright or level edge leaves out its zero delta.
    w.WriteBits(bits - 2, 4);
    if (dx == 0) {
        w.WriteBits(0, 1);
        w.WriteBits(1, 1);
        w.WriteBits(dy, bits);
    } else if (dy == 0) {
        w.WriteBits(0, 1);
        w.WriteBits(0, 1);
        w.WriteBits(dx, bits);
    } else {
        w.WriteBits(1, 1);
        w.WriteBits(dx, bits);
        w.WriteBits(dy, bits);
    }
}

void IncrementalShape::CurveTo(double x, double y, double cx, double cy) {
    if (!m_begun) return;
    const TwipsPoint control = Convert(cx, cy);
    const TwipsPoint to = Convert(x, y);
    Include(to);
    // A quadratic curve stays within the triangle of its three points, so counting the control
    // point keeps the curve inside the bounds.
    Include(control);
    CurveRecords(m_cur, control, to);
    m_cur = to;
}

// A curve whose deltas do not fit one record is split in halves until they do.
void IncrementalShape::CurveRecords(TwipsPoint from, TwipsPoint control, TwipsPoint to) {
    const int64_t d[4] = {int64_t(control.x.value) - from.x.value, int64_t(control.y.value) - from.y.value,
                          int64_t(to.x.value) - control.x.value, int64_t(to.y.value) - control.y.value};
    if (std::any_of(std::begin(d), std::end(d), [](int64_t v) { return std::abs(v) > kMaxDelta; })) {
        auto mid = [](TwipsPoint a, TwipsPoint b) {
            return TwipsPoint{Twips(static_cast<int32_t>((int64_t(a.x.value) + b.x.value) / 2)),
                              Twips(static_cast<int32_t>((int64_t(a.y.value) + b.y.value) / 2))};
        };
        // Halving at the curve's middle keeps its form up to rounding to whole twips, and both
        // halves share m, so no gap opens. Each level about halves the longest delta, which ends
        // the recursion.
        const TwipsPoint c1 = mid(from, control), c2 = mid(control, to), m = mid(c1, c2);
        CurveRecords(from, c1, m);
        CurveRecords(m, c2, to);
        return;
    }
    int bits = 3;
    for (int64_t v : d) bits = std::max(bits, SignedBitCount(v));
    SwfWriter& w = m_records;
    w.WriteBits(1, 1);
    w.WriteBits(0, 1);
    w.WriteBits(bits - 2, 4);
    // The anchor's delta counts from the control point, not from the start of the curve.
    for (int64_t v : d) w.WriteBits(static_cast<int32_t>(v), bits);
}

Rect IncrementalShape::Bounds() const {
    if (!m_begun) return Rect{};
    return Rect{Twips(m_minX - 50), Twips(m_maxX + 50), Twips(m_minY - 50), Twips(m_maxY + 50)};
}

void IncrementalShape::Write(SwfWriterBase& w, uint16_t id) {
    if (!m_begun) {
        // No face: empty fill and line style arrays and no index bits.
        m_records.WriteU8(0);
        m_records.WriteU8(0);
        m_records.WriteU8(0);
    }
    // This closes the stored records themselves, so a second call would append a second end.
    m_records.WriteBits(0, 1);
    m_records.WriteBits(0, 5);  // end of shape
    m_records.FlushBits();
    w.FlushBits();
    w.BeginTag(TagCode::DefineShape3);
    w.WriteU16(id);
    w.WriteRect24(Bounds());
    w.FlushBits();
    // The inner writer's own file header is skipped; the style arrays start on the byte after the
    // bounds.
    w.WriteBytes(m_records.Buffer().subspan(kFileHeader));
    w.EndTag(false);
}

}  // namespace glim::swf
