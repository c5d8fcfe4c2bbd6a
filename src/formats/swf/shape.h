#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"
#include "formats/swf/units.h"

// Writer-level description of a shape (styles and outline records in twips)
// and its encoding as DefineShape3.
namespace glim::swf {

struct GradientRecord {
    uint8_t ratio = 0;  // 0..255 along the gradient square
    Rgba color;
    friend bool operator==(const GradientRecord&, const GradientRecord&) = default;
};

// Most gradient records a gradient may hold before SWF 8, and a morph's gradient in any version;
// longer gradients are thinned to this many, keeping the first and the last.
inline constexpr size_t kMaxGradientRecords = 8;
// Most records a DefineShape3 gradient holds from SWF 8 on: its count has four bits.
inline constexpr size_t kMaxGradientRecordsSwf8 = 15;
// The most a DefineShape3 gradient holds in a SWF version.
inline constexpr size_t MaxGradientRecords(int version) {
    return version >= 8 ? kMaxGradientRecordsSwf8 : kMaxGradientRecords;
}

enum class FillKind : uint8_t {
    Solid = 0x00,
    LinearGradient = 0x10,
    RadialGradient = 0x12,
    RepeatingBitmap = 0x40,
};

struct FillStyle {
    FillKind kind = FillKind::Solid;
    Rgba color;                            // Solid
    Matrix matrix;                         // gradients and bitmaps
    std::vector<GradientRecord> gradient;  // gradients
    uint16_t bitmapId = 0;                 // RepeatingBitmap

    static FillStyle Solid(Rgba c) {
        FillStyle f;
        f.color = c;
        return f;
    }
    static FillStyle Gradient(bool linear, const Matrix& m, std::vector<GradientRecord> records) {
        FillStyle f;
        f.kind = linear ? FillKind::LinearGradient : FillKind::RadialGradient;
        f.matrix = m;
        f.gradient = std::move(records);
        return f;
    }
    static FillStyle Bitmap(uint16_t id, const Matrix& m) {
        FillStyle f;
        f.kind = FillKind::RepeatingBitmap;
        f.bitmapId = id;
        f.matrix = m;
        return f;
    }
    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct LineStyle {
    Twips width;
    Rgba color;
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

// Style indexes are 1-based into the shape's arrays; 0 means none.
struct StyleChange {
    std::optional<TwipsPoint> moveTo;
    std::optional<uint32_t> fillStyle0;
    std::optional<uint32_t> fillStyle1;
    std::optional<uint32_t> lineStyle;
    friend bool operator==(const StyleChange&, const StyleChange&) = default;
};
// Edges end at absolute points; the writer turns them into deltas.
struct StraightEdge {
    TwipsPoint to;
    friend bool operator==(const StraightEdge&, const StraightEdge&) = default;
};
struct CurvedEdge {
    TwipsPoint control;
    TwipsPoint anchor;
    friend bool operator==(const CurvedEdge&, const CurvedEdge&) = default;
};
using ShapeRecord = std::variant<StyleChange, StraightEdge, CurvedEdge>;

// Two outlines of straight edges of the same structure told by their corners in drawing order:
// a move to the first corner (with `first`'s styles in the start outline, a move only in the
// end outline), edges to the others and one back to the first; when `lineOffBeforeClosing`, a
// style change turns the line off before that last edge (in the start outline only).
struct Polygon {
    std::vector<TwipsPoint> start, end;
    StyleChange first;
    bool lineOffBeforeClosing = false;
};

// The records of one outline of a polygon (its start or end outline), appended to `out`.
void PolygonRecords(const Polygon& polygon, bool end, std::vector<ShapeRecord>& out);
// Whether both outlines have as many corners, every edge fits one record and the moves fit.
bool PolygonFitsRecords(const Polygon& polygon);
// One outline of a polygon that fits its records, written as WriteShapeRecords writes them.
void WritePolygonOutline(SwfWriterBase& w, const Polygon& polygon, bool end, int fillBits, int lineBits);
// Both outlines, as WritePolygonOutline writes them, with the byte `between` after the start
// outline, straight into the file's buffer, each edge checked as it is written; `startBytes` is
// the start outline's length. False, and nothing written, for a writer without a buffer to hand
// out, outlines without corners or of different corner counts, or a move or edge that does not
// fit its record.
bool WritePolygonOutlinesIfFit(SwfWriterBase& w, const Polygon& polygon, int fillBits, int lineBits, uint8_t between,
                               size_t& startBytes);

struct ShapeDefinition {
    uint16_t id = 0;
    Rect bounds;
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    std::vector<ShapeRecord> records;  // without the end record
    friend bool operator==(const ShapeDefinition&, const ShapeDefinition&) = default;
};

// Largest edge delta a straight or curved edge record can hold (NumBits <= 17).
inline constexpr int32_t kMaxEdgeDelta = 65535;

// Writes SHAPERECORDs from the pen at (0, 0) with the given index widths, and
// the end record. Edges too long for one record are split into pieces.
void WriteShapeRecords(SwfWriterBase& w, const std::vector<ShapeRecord>& records, int fillBits, int lineBits);

// One complete DefineShape3 tag (code 32).
void WriteDefineShape3(SwfWriterBase& w, const ShapeDefinition& shape);

}  // namespace glim::swf
