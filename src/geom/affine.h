#pragma once
// A 2D affine transform in the SWF order of terms: a = scale x, b = rotate
// skew 0, c = rotate skew 1, d = scale y. A point maps to
// (a x + c y + tx, b x + d y + ty).

#include <optional>

#include "geom/point.h"

namespace glim {

template <class T>
struct BasicAffine {
    T a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr BasicPoint<T> Apply(BasicPoint<T> p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The linear part alone (directions and distances).
    constexpr BasicPoint<T> ApplyLinear(BasicPoint<T> p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // (m * n).Apply(p) == m.Apply(n.Apply(p)): n first.
    constexpr BasicAffine operator*(const BasicAffine& n) const {
        return {a * n.a + c * n.b, b * n.a + d * n.b,        a * n.c + c * n.d,
                b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
    }
    constexpr T Det() const { return a * d - b * c; }
    constexpr bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // None when the transform flattens the plane (determinant 0).
    constexpr std::optional<BasicAffine> Inverse() const {
        const T det = Det();
        if (det == 0) return std::nullopt;
        const BasicAffine lin{d / det, -b / det, -c / det, a / det, 0, 0};
        const BasicPoint<T> t = lin.ApplyLinear({tx, ty});
        return BasicAffine{lin.a, lin.b, lin.c, lin.d, -t.x, -t.y};
    }
    constexpr bool operator==(const BasicAffine&) const = default;

    static constexpr BasicAffine Translation(T x, T y) { return {1, 0, 0, 1, x, y}; }
    static constexpr BasicAffine Scale(T sx, T sy) { return {sx, 0, 0, sy, 0, 0}; }
};

using AffineF = BasicAffine<float>;
using AffineD = BasicAffine<double>;

}  // namespace glim
