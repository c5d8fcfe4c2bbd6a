#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"

namespace glim::swf {

// DefineShape3 (32) of the rectangle x1..x2 x y1..y2 (pixels) filled in opaque white, with no
// outline (its one line style is never selected): the hit area of a button and of a scroll bar's
// thumb. Coordinates are clamped to +-65535 twips.
void WriteBoxShape(SwfWriterBase& w, uint16_t id, int x1, int x2, int y1, int y2);

// DefineShape3 (32) of the rectangle left..right x top..bottom (pixels): outlined `line` pixels wide
// in `lineColour` when `line` is above 0, filled with `fill` when there is one.
void WriteRectangleShape(SwfWriterBase& w, uint16_t id, int left, int top, int right, int bottom, int line,
                         Rgba lineColour, std::optional<Rgba> fill);

// The outline of a filled rectangle: a move to its top-left corner that selects fill style 1,
// then its four sides clockwise back to that corner.
std::vector<ShapeRecord> RectangleRecords(TwipsPoint topLeft, TwipsPoint bottomRight);

}  // namespace glim::swf
