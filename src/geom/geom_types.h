#pragma once
// The geometry the shape model shares: points, rectangles, colours and the
// coordinate limit.

#include <cstdint>

#include "geom/color.h"
#include "geom/point.h"
#include "geom/rect.h"

namespace glim {

// The largest distance from the stage origin, in pixels, that a point read
// from a document may have (2^24). Floats hold every whole pixel up to there;
// a shape's offset plus its points stays well inside the 31-bit twip fields of
// a SWF file, and inside the view's integer pixels at the largest zoom.
inline constexpr double kMaxCoordinate = 16777216.0;

}  // namespace glim
