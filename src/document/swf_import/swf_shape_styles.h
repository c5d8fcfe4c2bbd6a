#pragma once
// The fill and line styles of SWF shapes and morph shapes on the drawn shapes
// of the document. A style's colours and matrices are kept as the shape's own
// body, border, gradient and bitmap-fill values.

#include <cstdint>
#include <variant>

#include "formats/swf/import/swf_records.h"
#include "formats/swf/shape.h"
#include "geom/affine.h"

namespace glim {

class NSidedByFrame;

// A solid fill gives the body colour and transparency; a gradient (type bit
// 0x10, radial unless the type is 0x10) or a bitmap (type bit 0x40) leaves the
// body white and opaque. A bitmap fill's transform is set on the shape; its
// bitmap is looked up when the shape is placed.
void ApplySwfFillStyle(NSidedByFrame& shape, const swf::FillStyle& fill);

// The border keeps a whole thickness (at least 1 for any visible line) and a
// scale that gives the exact width.
void ApplySwfLineStyle(NSidedByFrame& shape, const swf::LineStyle& line);

// The gradient's matrix as the shape keeps it: scale and skew as parts of the
// shape's box (a gradient square is 32768 twips wide), the centre as a place
// in the box. Done once the outline is complete.
void PlaceSwfGradient(NSidedByFrame& shape, const swf::Matrix& m);

// A bitmap fill's transform in pixels: scale 1 draws one bitmap pixel per
// 20 twips. The origin is moved on by one pixel, or by half a pixel when one
// pixel would leave it off the whole pixels.
AffineF SwfBitmapFillTransform(const swf::Matrix& m);

// Walks an outline: onChange(style change) for each style change, onEdge(end
// point, control point or null) for each edge.
template <class Change, class Edge>
void WalkSwfOutline(const swf::import::Outline& records, Change onChange, Edge onEdge) {
    for (const swf::import::OutlineRecord& record : records) {
        if (const auto* change = std::get_if<swf::import::StyleChangeRecord>(&record))
            onChange(*change);
        else if (const auto* line = std::get_if<swf::StraightEdge>(&record))
            onEdge(line->to, static_cast<const swf::TwipsPoint*>(nullptr));
        else if (const auto* curve = std::get_if<swf::CurvedEdge>(&record))
            onEdge(curve->anchor, &curve->control);
    }
}

}  // namespace glim
