/*
 * Turns a quadratic into line end points by halving it until a piece is small enough or the depth
 * runs out. Flatten finishes the left half before the right, so points come out in curve order; p0
 * is not appended, and the caller must already have it.
 */
#include "geom/flatten.h"

#include <algorithm>
#include <cmath>

namespace glim {

namespace {

double BoxSpan(PointD a, PointD b, PointD c) {
    const double w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    const double h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    return w + h;
}

// The middle point m lies on the curve and is shared by both halves: (0, 0), (4, 8), (8, 0) meet
// at (4, 4).
void Split(PointD p0, PointD p1, PointD p2, PointD (&l)[3], PointD (&r)[3]) {
    const PointD a{(p0.x + p1.x) * 0.5, (p0.y + p1.y) * 0.5};
    const PointD b{(p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5};
    const PointD m{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
    l[0] = p0;
    l[1] = a;
    l[2] = m;
    r[0] = m;
    r[1] = b;
    r[2] = p2;
}

void Flatten(double threshold, int depth, PointD p0, PointD p1, PointD p2, std::vector<PointD>& out) {
    if (depth > 0 && BoxSpan(p0, p1, p2) >= threshold) {
        PointD l[3], r[3];
        Split(p0, p1, p2, l, r);
        Flatten(threshold, depth - 1, l[0], l[1], l[2], out);
        Flatten(threshold, depth - 1, r[0], r[1], r[2], out);
        return;
    }
    out.push_back(p2);
}

// Scale 1.5 with oversampling 2 gives 6 * 2 = 12; at scale 1, oversampling 1 and 2 both give 8.
double Threshold(double scale, int oversampling) {
    int e;
    if (scale > 1.0)
        e = static_cast<int>(4.0 * scale);
    else
        e = (oversampling == 1) ? 8 : 4;
    return static_cast<double>(e) * oversampling;
}

}  // namespace

void FlattenCurve(double scale, int depth, int oversampling, PointD p0, PointD p1, PointD p2,
                  std::vector<PointD>& out) {
    Flatten(Threshold(scale, oversampling), std::max(depth, 0), p0, p1, p2, out);
}

void FlattenCurveFine(double scale, int depth, int oversampling, PointD p0, PointD p1, PointD p2,
                      std::vector<PointD>& out) {
    // At scale 1 and oversampling 1, a span of 5 is halved here once, where FlattenCurve would
    // keep it whole.
    if (depth > 0 && BoxSpan(p0, p1, p2) >= static_cast<double>(oversampling)) {
        PointD l[3], r[3];
        Split(p0, p1, p2, l, r);
        FlattenCurve(scale, depth - 1, oversampling, l[0], l[1], l[2], out);
        FlattenCurve(scale, depth - 1, oversampling, r[0], r[1], r[2], out);
        return;
    }
    out.push_back(p2);
}

}  // namespace glim
