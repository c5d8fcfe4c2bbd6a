#pragma once

#include <cstdint>
#include <vector>

#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"

namespace glim::swf {

// DefineShape3 (32) of the rectangle x1..x2 x y1..y2 (pixels) filled in opaque white, with no
// outline (its one line style is never selected): the hit area of a button and of a scroll bar's
// thumb. Coordinates are clamped to +-65535 twips.
void WriteBoxShape(SwfWriterBase& w, uint16_t id, int x1, int x2, int y1, int y2);

// The outline of a filled rectangle: a move to its top-left corner that selects fill style 1,
// then its four sides clockwise back to that corner.
std::vector<ShapeRecord> RectangleRecords(TwipsPoint topLeft, TwipsPoint bottomRight);

}  // namespace glim::swf
