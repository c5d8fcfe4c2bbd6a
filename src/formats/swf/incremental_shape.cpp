#include "formats/swf/incremental_shape.h"

#include <algorithm>

#include "formats/swf/bit_writer.h"

namespace glim::swf {

namespace {

constexpr int kDefineShape3 = 32;
constexpr size_t kFileHeader = 8;
constexpr int32_t kMaxMove = 65535;

int32_t Clamped(int32_t v) { return std::clamp(v, -kMaxMove, kMaxMove); }

}  // namespace

IncrementalShape::IncrementalShape(int version, Twips originX, Twips originY) : m_originX(originX), m_originY(originY) {
    m_records.SetMessageSink([](const std::string&) {});
    m_records.Open(version);
}

TwipsPoint IncrementalShape::Convert(double x, double y) const {
    return {Twips::FromPixelsPoint(Pixels(x)) - m_originX, Twips::FromPixelsPoint(Pixels(y)) - m_originY};
}

void IncrementalShape::Include(TwipsPoint p) {
    m_minX = std::min(m_minX, p.x.value);
    m_maxX = std::max(m_maxX, p.x.value);
    m_minY = std::min(m_minY, p.y.value);
    m_maxY = std::max(m_maxY, p.y.value);
}

void IncrementalShape::Styles(const FaceStyle& style) {
    SwfWriter& w = m_records;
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

void IncrementalShape::MoveRecord(double x, double y) {
    const TwipsPoint p = Convert(x, y);
    Include(p);
    m_cur = {Twips(Clamped(p.x.value)), Twips(Clamped(p.y.value))};
    const int bits = std::max(SignedBitCount(m_cur.x.value), SignedBitCount(m_cur.y.value));
    m_records.WriteBits(bits, 5);
    m_records.WriteBits(m_cur.x.value, bits);
    m_records.WriteBits(m_cur.y.value, bits);
}

void IncrementalShape::BeginFirstFace(const FaceStyle& style, double x, double y) {
    Styles(style);
    MoveRecord(x, y);
    m_records.WriteBits(1, 1);  // FillStyle1
    if (style.lineWidth > 0) m_records.WriteBits(1, m_lineBits);
}

void IncrementalShape::BeginNextFace(const FaceStyle& style, double x, double y) {
    m_records.WriteBits(0, 1);
    m_records.WriteBits(16, 5);  // StateNewStyles only
    BeginFirstFace(style, x, y);
}

void IncrementalShape::MoveTo(double x, double y) {
    m_records.WriteBits(0, 1);
    m_records.WriteBits(1, 5);  // StateMoveTo only
    MoveRecord(x, y);
}

void IncrementalShape::LineTo(double x, double y) {
    const TwipsPoint from = m_cur;
    m_cur = Convert(x, y);
    Include(m_cur);
    const int32_t dx = m_cur.x.value - from.x.value, dy = m_cur.y.value - from.y.value;
    const int bits = std::max({3, SignedBitCount(dx), SignedBitCount(dy)});
    SwfWriter& w = m_records;
    w.WriteBits(1, 1);
    w.WriteBits(1, 1);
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
    const TwipsPoint from = m_cur;
    const TwipsPoint control = Convert(cx, cy);
    m_cur = Convert(x, y);
    Include(m_cur);
    Include(control);
    const int32_t d[4] = {Clamped(control.x.value - from.x.value), Clamped(control.y.value - from.y.value),
                          Clamped(m_cur.x.value - control.x.value), Clamped(m_cur.y.value - control.y.value)};
    int bits = 3;
    for (int32_t v : d) bits = std::max(bits, SignedBitCount(v));
    SwfWriter& w = m_records;
    w.WriteBits(1, 1);
    w.WriteBits(0, 1);
    w.WriteBits(bits - 2, 4);
    for (int32_t v : d) w.WriteBits(v, bits);
}

Rect IncrementalShape::Bounds() const {
    return Rect{Twips(m_minX - 50), Twips(m_maxX + 50), Twips(m_minY - 50), Twips(m_maxY + 50)};
}

void IncrementalShape::Write(SwfWriterBase& w, uint16_t id) {
    m_records.WriteBits(0, 1);
    m_records.WriteBits(0, 5);  // end of shape
    m_records.FlushBits();
    w.FlushBits();
    w.BeginTag(kDefineShape3);
    w.WriteU16(id);
    w.WriteRect24(Bounds());
    w.FlushBits();
    w.WriteBytes(m_records.Buffer().subspan(kFileHeader));
    w.EndTag(false);
}

}  // namespace glim::swf
