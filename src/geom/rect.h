#pragma once
// One rectangle type: left and top inside, right and bottom outside.

#include <algorithm>
#include <span>

#include "geom/point.h"

namespace glim {

template <class T>
struct BasicRect {
    T left{};
    T top{};
    T right{};
    T bottom{};

    constexpr T Width() const { return right - left; }
    constexpr T Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return !(left < right && top < bottom); }
    constexpr bool Contains(BasicPoint<T> p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // The smallest rectangle holding both; an empty side does not count.
    constexpr BasicRect Union(BasicRect o) const {
        if (o.IsEmpty()) return *this;
        if (IsEmpty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    constexpr BasicRect Inflated(T d) const { return {left - d, top - d, right + d, bottom + d}; }
    constexpr bool operator==(const BasicRect&) const = default;
};

using RectI = BasicRect<int>;
using RectF = BasicRect<float>;

// The smallest and largest coordinates of the points (right and bottom are the
// largest values themselves); the empty rectangle when there are none.
template <class T>
constexpr BasicRect<T> BoundsOf(std::span<const BasicPoint<T>> points) {
    if (points.empty()) return {};
    BasicRect<T> r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const BasicPoint<T>& p : points) {
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

}  // namespace glim
