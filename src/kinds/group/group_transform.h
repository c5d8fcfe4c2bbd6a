#pragma once
// The point mappings of the transform trackers as a group applies them to the
// points of its own skeleton (its members map their own points). Each maps an
// absolute point of the copy saved when the drag began to its new place.

#include "geom/geom_types.h"

namespace glim {

// Scale and squish: a..d the box (left, right, top, bottom), e..h the moves of
// its sides: X' = X + f (X - a) + e (b - X), Y' = Y + h (Y - c) + g (d - Y).
PointF ScaleMapping(PointF p, const float v[8]);
// Slant: X' = X + h (Y - c) + g (d - Y), Y' = Y + f (X - a) + e (b - X).
PointF SlantMapping(PointF p, const float v[8]);
// Rotation about (a + (b - a) g, c + (d - c) h) by the angle whose sine and
// cosine are v[4] and v[5], worked in double precision.
PointF RotationMapping(PointF p, const float v[8]);
// Perspective (ten values: the box, e..h, and the fixed point's fractions l, m).
PointF PerspectiveMapping(PointF p, const float v[10]);

}  // namespace glim
