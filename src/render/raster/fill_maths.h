#pragma once
// Pixel arithmetic the span fillers share: mixing and transparency of colours,
// checked truncation and the inverse of a fill matrix. For the fillers' own
// files; inline so that their runs keep it inline.

#include <algorithm>
#include <cmath>

#include "render/canvas/raster_canvas.h"
#include "render/raster/span_filler.h"

namespace glim::fill_maths {

inline int TruncD(double v) {
    if (!(v == v)) return 0;
    if (v >= 1073741823.0) return 1073741823;
    if (v <= -1073741823.0) return -1073741823;
    return static_cast<int>(v);
}

// Per channel (a * wa + b * wb) >> sh.
inline ColorRef Mix(ColorRef a, int wa, ColorRef b, int wb, int sh) {
    return render::Rgb((render::RedOf(a) * wa + render::RedOf(b) * wb) >> sh,
                       (render::GreenOf(a) * wa + render::GreenOf(b) * wb) >> sh,
                       (render::BlueOf(a) * wa + render::BlueOf(b) * wb) >> sh);
}

inline int MaskedTransparency(int t, int m) {
    if (m == 255) return t;
    return std::clamp((((255 - t) * (255 - m)) >> 8) + t, 0, 255);
}

// The inverse of the linear part of m times scale, as [[out0, out1], [out2, out3]].
inline void Invert(const AffineF& m, double scale, double out[4]) {
    // Matrix [[a, c], [b, d]] (times scale); a zero determinant counts as 1.
    double a = m.a * scale, b = m.c * scale, c = m.b * scale, d = m.d * scale;
    double det = a * d - c * b;
    if (det == 0.0) det = 1.0;
    out[0] = d / det;
    out[1] = -b / det;
    out[2] = -c / det;
    out[3] = a / det;
}

// Truncations as function objects, so that the runs inline them: TruncD, and a
// plain one for values known to lie well inside TruncD's range.
struct CheckedTrunc {
    int operator()(double v) const { return TruncD(v); }
};
struct PlainTrunc {
    int operator()(double v) const { return static_cast<int>(v); }
};

// Values below this in size truncate the same with TruncD and with PlainTrunc.
constexpr double kPlainLimit = 1.0e9;

// Whether, along columns c0..c1 of a row, both stages of a fill's mapping stay
// well inside TruncD's range, so that PlainTrunc serves: first
// (inv1[0] * dx + bu, inv1[2] * dx + bv) with dx = x - originX, truncated and
// less (offU, offV); then inv2 applied to that. Each value grows or shrinks
// steadily along the run, so the run's ends bound it.
inline bool PlainRun(const double inv1[4], const double inv2[4], double bu, double bv, int originX, int c0, int c1,
                     double offU, double offV) {
    double uMax = 0, vMax = 0;
    for (int x : {c0, c1}) {
        const double dx = static_cast<double>(x) - originX;
        const double su = inv1[0] * dx + bu, sv = inv1[2] * dx + bv;
        if (!(std::fabs(su) < kPlainLimit && std::fabs(sv) < kPlainLimit)) return false;
        uMax = std::max(uMax, std::fabs(static_cast<int>(su) - offU));
        vMax = std::max(vMax, std::fabs(static_cast<int>(sv) - offV));
    }
    return std::fabs(inv2[0]) * uMax + std::fabs(inv2[1]) * vMax < kPlainLimit &&
           std::fabs(inv2[2]) * uMax + std::fabs(inv2[3]) * vMax < kPlainLimit;
}

}  // namespace glim::fill_maths
