#pragma once
// One point type for every unit: stage pixels (float), view pixels (int) and
// the curve fitter's doubles. Plain aggregates, so {x, y} builds one.

#include <compare>

namespace glim {

template <class T>
struct BasicPoint {
    T x{};
    T y{};

    constexpr BasicPoint operator+(BasicPoint o) const { return {x + o.x, y + o.y}; }
    constexpr BasicPoint operator-(BasicPoint o) const { return {x - o.x, y - o.y}; }
    constexpr BasicPoint operator-() const { return {-x, -y}; }
    constexpr BasicPoint operator*(T f) const { return {x * f, y * f}; }
    constexpr BasicPoint operator/(T f) const { return {x / f, y / f}; }
    constexpr BasicPoint& operator+=(BasicPoint o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr BasicPoint& operator-=(BasicPoint o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const BasicPoint&) const = default;
    // Ordered by x, then y (for sorting and ordered containers).
    constexpr auto operator<=>(const BasicPoint&) const = default;
};

using PointI = BasicPoint<int>;
using PointF = BasicPoint<float>;
using PointD = BasicPoint<double>;

}  // namespace glim
