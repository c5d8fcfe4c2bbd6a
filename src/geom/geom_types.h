#pragma once
// Small value types shared by the shape model: points and rectangles in stage
// pixels (floats) or view pixels (ints). FPoint, IPoint, IRect and FRect are the
// older names of the point and rectangle types and are being replaced by them.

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

struct FPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct IPoint {
    int x = 0;
    int y = 0;
};

struct IRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct FRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

}  // namespace glim
