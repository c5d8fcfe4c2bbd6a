#pragma once
// How a state's bounds are taken: where its points land on the view.

#include "geom/affine.h"
#include "geom/point.h"

namespace glim {

// A point (x, y) of a state at position (tx, ty) maps to
//   u = (x + offset.x) * zoom * scale, v = (y + offset.y) * zoom * scale,
//   X = m.a u + m.c v + zoom * tx + origin.x, Y = m.b u + m.d v + zoom * ty + origin.y
// (only the linear part of m counts). With translationIntoOffset the position
// joins the offset and (tx, ty) is zero.
struct BoundsMapping {
    PointF origin{};
    float zoom = 1.0f;
    float scale = 1.0f;
    AffineF m{};
    PointF offset{};
    bool translationIntoOffset = false;
};

}  // namespace glim
