#pragma once
// Points along outlines, to compare two outlines of the same letter: a vertex outline (lines and
// quadratic curves, contours opened by restart vertices) sampled along every segment, and the
// distance of a point to the nearest segment of a sampled outline.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "geom/geom_types.h"
#include "model/shape/vertex.h"

namespace glim::test {

// An outline as polylines, one per contour.
using SampledOutline = std::vector<std::vector<PointF>>;

// The vertices of `shape` (anything with GetVertexCount and GetVertex), each segment sampled at
// `steps` steps of its parameter, every contour closed back to its first point; `place` maps each
// sampled point (the identity by default).
template <class Shape>
SampledOutline SampleVertexOutline(
    const Shape& shape, int steps, const std::function<PointF(PointF)>& place = [](PointF p) { return p; }) {
    SampledOutline out;
    PointF current{}, start{};
    const auto close = [&] {
        if (out.empty()) return;
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            out.back().push_back(place({current.x + (start.x - current.x) * t, current.y + (start.y - current.y) * t}));
        }
    };
    for (int i = 0; i < shape.GetVertexCount(); ++i) {
        const CVertexByFrame* v = shape.GetVertex(i);
        if (!v) continue;
        const PointF end{v->GetX(), v->GetY()};
        if (i == 0 || v->IsRestart()) {
            close();
            out.emplace_back();
            out.back().push_back(place(end));
            current = start = end;
            continue;
        }
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps), u = 1 - t;
            PointF p{current.x * u + end.x * t, current.y * u + end.y * t};
            if (v->IsSpline()) {
                const float cx = v->GetControlX(), cy = v->GetControlY();
                p = {u * u * current.x + 2 * u * t * cx + t * t * end.x,
                     u * u * current.y + 2 * u * t * cy + t * t * end.y};
            }
            out.back().push_back(place(p));
        }
        current = end;
    }
    close();
    return out;
}

inline double DistanceToSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The distance of `p` to the nearest segment of `outline`.
inline double DistanceToOutline(PointF p, const SampledOutline& outline) {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& line : outline) {
        if (line.size() == 1) best = std::min(best, DistanceToSegment(p, line[0], line[0]));
        for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
    }
    return best;
}

// The largest distance of a point of `from` to `to`: how far `from` strays from `to`.
inline double FarthestStray(const SampledOutline& from, const SampledOutline& to) {
    double worst = 0;
    for (const auto& line : from)
        for (PointF p : line) worst = std::max(worst, DistanceToOutline(p, to));
    return worst;
}

}  // namespace glim::test
