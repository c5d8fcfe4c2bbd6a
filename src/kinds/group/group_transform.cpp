/*
 * Computes where a point lands under scaling, slanting, rotation and perspective, and moves a
 * group's own bones by such a mapping. The mappings depend only on the point and the value array
 * and keep no state. MapSkeletonFrom reads from the saved copy when one is given, so repeated
 * steps of a drag do not add up.
 */
#include "kinds/group/group_transform.h"

#include <functional>

#include "kinds/group/group.h"

namespace glim {

PointF ScaleMapping(PointF p, const float v[8]) {
    const float a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5], g = v[6], h = v[7];
    // With a = 0, b = 10, f = 0.5 and e = 0, x = 10 moves to 15 while x = 0 stays.
    return {p.x + f * (p.x - a) + e * (b - p.x), p.y + h * (p.y - c) + g * (d - p.y)};
}

PointF SlantMapping(PointF p, const float v[8]) {
    const float a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5], g = v[6], h = v[7];
    return {p.x + h * (p.y - c) + g * (d - p.y), p.y + f * (p.x - a) + e * (b - p.x)};
}

PointF RotationMapping(PointF p, const float v[8]) {
    const double a = v[0], b = v[1], c = v[2], d = v[3], s = v[4], k = v[5], g = v[6], h = v[7];
    const double ox = a + (b - a) * g, oy = c + (d - c) * h;
    // w is measured upward, against y. With sine 1 and cosine 0 about (0, 0), the point (1, 0)
    // goes to (0, -1).
    const double u = p.x - ox, w = oy - p.y;
    return {static_cast<float>(ox + u * k - w * s), static_cast<float>(oy - (u * s + w * k))};
}

PointF PerspectiveMapping(PointF p, const float v[10]) {
    const float a = v[0], b = v[1], c = v[2], d = v[3], e = v[4], f = v[5], g = v[6], h = v[7], l = v[8], m = v[9];
    const float px = a + (b - a) * l, py = c + (d - c) * m;
    const double cx = (static_cast<double>(a) + b) * 0.5, cy = (static_cast<double>(c) + d) * 0.5;
    // The box must have a width and a height other than zero, whichever branch runs.
    const double rw = 1.0 / (static_cast<double>(b) - a), rh = 1.0 / (static_cast<double>(d) - c);
    const float X = p.x, Y = p.y;
    // A nonzero e or f selects this branch, and g and h are then ignored. For a box from 0 to 10
    // both ways with l = 0, e = 0 and f = 0.1, (10, 10) goes to (11, 10.5) and (10, 0) to (11,
    // -0.5).
    if (f != 0.0f || e != 0.0f) {
        const float nx = X + f * (X - px) + e * (px - X);
        const double ny = Y + (X - px) * (f * (Y - cy)) * rw - rw * ((px - X) * (e * (Y - cy)));
        return {nx, static_cast<float>(ny)};
    }
    const float ny = Y + h * (Y - py) + g * (py - Y);
    const double nx = X + (Y - py) * (h * (X - cx)) * rh - rh * ((py - Y) * (g * (X - cx)));
    return {static_cast<float>(nx), ny};
}

// ---- the group's own skeleton ---------------------------------------------------

namespace {

const CSkeleton* SkeletonOf(const ShapeByFrame* state) {
    const ShapeBones* bones = state ? state->Bones() : nullptr;
    return bones ? bones->GetSkeleton() : nullptr;
}

}  // namespace

void CShapeGroup::MapSkeletonFrom(const ShapeByFrame* saved, const std::function<PointF(PointF)>& map) {
    // Only a selected, editable group moves its own bones.
    if (!m_pSkeleton || !IsSelected() || !IsEditable()) return;
    // A saved copy without a skeleton leaves the bones where they are.
    const CSkeleton* source = saved ? SkeletonOf(saved) : m_pSkeleton.get();
    if (source) m_pSkeleton->MapPointsFrom(source, map);
}

}  // namespace glim
