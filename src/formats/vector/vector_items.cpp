#include "formats/vector/vector_items.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace glim::formats {

void VectorShape::AddLine(double x, double y, bool restart) {
    VectorVertex v;
    v.x = static_cast<float>(x);
    v.y = static_cast<float>(y);
    v.restart = restart;
    vertices.push_back(v);
}

void VectorShape::AddCurve(double x, double y, double cx, double cy, bool restart) {
    VectorVertex v;
    v.x = static_cast<float>(x);
    v.y = static_cast<float>(y);
    v.cx = static_cast<float>(cx);
    v.cy = static_cast<float>(cy);
    v.curve = true;
    v.restart = restart;
    vertices.push_back(v);
}

namespace {

// Widens [lo, hi] by the extreme of the quadratic p0-p1-p2 on one axis.
void AddQuadraticExtreme(float p0, float p1, float p2, float& lo, float& hi) {
    const float denominator = p0 - 2.0f * p1 + p2;
    if (denominator == 0.0f) return;
    const float t = (p0 - p1) / denominator;
    if (!(t > 0.0f && t < 1.0f)) return;
    const float u = 1.0f - t;
    const float value = u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
    lo = std::min(lo, value);
    hi = std::max(hi, value);
}

template <class Fn>
void ForEachPoint(VectorShape& shape, Fn fn) {
    for (VectorVertex& v : shape.vertices) {
        fn(v.x, v.y);
        if (v.curve) fn(v.cx, v.cy);
    }
}

float InRange(float value) {
    if (std::isnan(value)) return 0.0f;
    const float limit = static_cast<float>(kMaxCoordinate);
    return std::clamp(value, -limit, limit);
}

}  // namespace

bool GetOutlineBounds(const VectorShape& shape, OutlineBounds& bounds) {
    bounds = OutlineBounds{};
    const auto& vs = shape.vertices;
    if (vs.empty()) return false;
    float left = vs[0].x, right = vs[0].x, top = vs[0].y, bottom = vs[0].y;
    for (size_t i = 0; i < vs.size(); ++i) {
        left = std::min(left, vs[i].x);
        right = std::max(right, vs[i].x);
        top = std::min(top, vs[i].y);
        bottom = std::max(bottom, vs[i].y);
        // A curve is drawn from the anchor before it: the previous vertex of its contour, or the
        // last vertex for the first vertex of a closed shape.
        const VectorVertex* from = nullptr;
        if (i > 0 && !vs[i].restart)
            from = &vs[i - 1];
        else if (i == 0 && shape.closed && vs.size() > 1)
            from = &vs.back();
        if (vs[i].curve && from) {
            AddQuadraticExtreme(from->x, vs[i].cx, vs[i].x, left, right);
            AddQuadraticExtreme(from->y, vs[i].cy, vs[i].y, top, bottom);
        }
    }
    bounds = OutlineBounds{left, top, right, bottom};
    return true;
}

std::vector<VectorVertex> CircleVertices(double cx, double cy, double r) {
    const double angle = 22.5 / (180.0 / 3.1415926535);
    const double c = 1.082 * r * std::cos(angle), s = 1.082 * r * std::sin(angle), d = 0.7071068 * r;
    const double points[8][4] = {
        {cx, cy - r, cx - s, cy - c},     {cx + d, cy - d, cx + s, cy - c}, {cx + r, cy, cx + c, cy - s},
        {cx + d, cy + d, cx + c, cy + s}, {cx, cy + r, cx + s, cy + c},     {cx - d, cy + d, cx - s, cy + c},
        {cx - r, cy, cx - c, cy + s},     {cx - d, cy - d, cx - c, cy - s},
    };
    std::vector<VectorVertex> out;
    for (const auto& p : points) {
        VectorVertex v;
        v.x = static_cast<float>(p[0]);
        v.y = static_cast<float>(p[1]);
        v.cx = static_cast<float>(p[2]);
        v.cy = static_cast<float>(p[3]);
        v.curve = true;
        out.push_back(v);
    }
    return out;
}

void ScaleVertically(VectorShape& shape, float factor, float y0) {
    ForEachPoint(shape, [&](float&, float& y) { y = y0 + factor * (y - y0); });
}

void ScaleAbout(VectorShape& shape, float factor, float x0, float y0) {
    ForEachPoint(shape, [&](float& x, float& y) {
        x = x0 + factor * (x - x0);
        y = y0 + factor * (y - y0);
    });
}

void MoveBy(VectorShape& shape, float dx, float dy) {
    ForEachPoint(shape, [&](float& x, float& y) {
        x += dx;
        y += dy;
    });
}

void FlipVertical(VectorShape& shape, float y0) {
    ForEachPoint(shape, [&](float&, float& y) { y = 2.0f * y0 - y; });
}

void KeepCoordinatesInRange(VectorItem& item) {
    if (auto* shape = std::get_if<VectorShape>(&item)) {
        ForEachPoint(*shape, [](float& x, float& y) {
            x = InRange(x);
            y = InRange(y);
        });
    } else if (auto* text = std::get_if<VectorText>(&item)) {
        text->x = InRange(text->x);
        text->y = InRange(text->y);
    }
}

void KeepCoordinatesInRange(std::vector<VectorItem>& items) {
    for (VectorItem& item : items) KeepCoordinatesInRange(item);
}

int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int TransparencyOf(float opacity) {
    if (!(opacity < 1.0f)) return 0;
    return 255 - TruncToInt(std::max(opacity, 0.0f) * 255.0f);
}

}  // namespace glim::formats
