/*
 * Builds outlines from straight and quadratic vertices, measures them, and moves, scales or clamps
 * them in place. A vertex holds the end of its segment, and the segment starts at the vertex
 * before it, so the order of the vertices is the drawing. The point edits go through one helper
 * that takes control points along with their anchors. Fitting to the stage runs in two passes: the
 * bounds of the whole drawing first, then one common fit for its parts, which keeps their relative
 * places.
 */
#include "formats/vector/vector_items.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace glim::formats {

void VectorShape::AddLine(double x, double y, bool restart) {
    VectorVertex v;
    v.x = static_cast<float>(x);
    v.y = static_cast<float>(y);
    v.restart = restart;
    vertices.push_back(v);
}

// (x, y) is where the curve ends and (cx, cy) its control point; the start is whatever vertex
// precedes it.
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
    // With a zero denominator the curve runs evenly along this axis, so its ends, which the caller
    // has counted, are the extremes.
    if (denominator == 0.0f) return;
    // Where the derivative is zero: for 0, 10, 0 the denominator is -20, t is 0.5 and the value 5,
    // half the control point's height.
    const float t = (p0 - p1) / denominator;
    // Written as a negation so that a NaN is turned away too.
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
        // The control point of a straight vertex carries no meaning and stays untouched.
        if (v.curve) fn(v.cx, v.cy);
    }
}

float InRange(float value) {
    // NaN has to go first, because clamp would hand it back unchanged; infinities end at the
    // limit.
    if (std::isnan(value)) return 0.0f;
    const float limit = static_cast<float>(kMaxCoordinate);
    return std::clamp(value, -limit, limit);
}

}  // namespace

// The box is that of the drawn line, without the control points, which may lie outside it. For an
// empty shape the bounds are reset and the result is false.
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

// Eight curves of 45 degrees each, their control points at about 1 / cos(22.5°) = 1.082 radii from
// the centre. For r = 100, c is about 99.96, s 41.41 and d 70.71. The first vertex is a curve too
// and starts from the last one, so the shape that takes these must be closed.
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

// Mirrors about the line y = y0: with y0 = 100, 30 becomes 170. The direction in which a contour
// runs is reversed by this.
void FlipVertical(VectorShape& shape, float y0) {
    ForEachPoint(shape, [&](float&, float& y) { y = 2.0f * y0 - y; });
}

std::string RefusedDrawingMessage(const std::string& path, const std::string& cause) {
    return "The file " + path + " is not imported: " + cause + ".";
}

// The point at angle t is c + a cos t + b sin t, so a and b are half-axes as vectors and may be
// slanted. If start asks for neither a new contour nor a line, the arc goes on from the last
// vertex, which must already lie at the arc's start.
void AddEllipticArc(VectorShape& shape, PointD c, PointD a, PointD b, double t0, double t1, ArcStart start) {
    const auto at = [&](double t, double reach) {
        return PointD{c.x + (a.x * std::cos(t) + b.x * std::sin(t)) * reach,
                      c.y + (a.y * std::cos(t) + b.y * std::sin(t)) * reach};
    };
    const PointD first = at(t0, 1.0);
    // An empty shape needs a first point whatever start says, and that one is not marked as a
    // restart.
    if (start == ArcStart::NewContour || shape.vertices.empty())
        shape.AddLine(first.x, first.y, !shape.vertices.empty());
    else if (start == ArcStart::LineTo)
        shape.AddLine(first.x, first.y);
    const double sweep = t1 - t0;
    if (!std::isfinite(sweep)) return;
    // One piece per started eighth of a turn. The small subtraction keeps a rounding error from
    // adding a piece: a half turn may come out a hair above 4 and would be rounded up to 5. The
    // count ignores the sign; a negative sweep gives a negative step and runs backwards.
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / (3.14159265358979 / 4) - 1e-9)), 1, 64);
    const double step = sweep / pieces;
    // The tangents at a piece's ends meet on its middle ray, 1 / cos(half the piece) out.
    const double reach = 1.0 / std::cos(step / 2);
    for (int i = 0; i < pieces; ++i) {
        const double from = t0 + step * i;
        const PointD end = at(from + step, 1.0), control = at(from + step / 2, reach);
        shape.AddCurve(end.x, end.y, control.x, control.y);
    }
}

// For a shape just the points are transformed; its border width stays as it is.
void TransformItem(VectorItem& item, const AffineD& m) {
    const auto apply = [&m](float& x, float& y) {
        const PointD p = m.Apply(PointD{x, y});
        x = static_cast<float>(p.x);
        y = static_cast<float>(p.y);
    };
    if (auto* shape = std::get_if<VectorShape>(&item)) {
        ForEachPoint(*shape, apply);
    } else if (auto* text = std::get_if<VectorText>(&item)) {
        apply(text->x, text->y);
        const double size = text->fontSize * std::hypot(m.c, m.d);
        // Rounded to the nearest whole size and held between 1 and 100000; a NaN ends up as 1.
        text->fontSize = std::max(1, TruncToInt(std::min(size, 100000.0) + 0.5));
    }
}

namespace {

// The fit of FitIntoStageBox for the bounds: the factor and the centre it scales about.
struct StageFit {
    // Never above 1: a drawing is made smaller but not larger.
    float scale = 1.0f;
    int cx = 0, cy = 0;
};

std::optional<StageFit> StageFitOf(const OutlineBounds& all) {
    // Rounded outwards, so that the whole-number box still encloses the drawing.
    const int left = TruncToInt(std::floor(all.left)), top = TruncToInt(std::floor(all.top));
    const int right = TruncToInt(std::ceil(all.right)), bottom = TruncToInt(std::ceil(all.bottom));
    // The edges are tested, not the size: a drawing from 550 to 650 across is fitted as well,
    // keeps scale 1 and is just moved to the centre.
    if (right <= 600 && bottom <= 400) return std::nullopt;
    // Made smaller when it is wider or taller than the box, and centred there.
    const double width = static_cast<double>(right) - left, height = static_cast<double>(bottom) - top;
    StageFit fit;
    // The smaller factor wins, which keeps the proportions: 1200 by 500 gives 0.5 and 0.8, so 0.5.
    if (width > 600) fit.scale = std::min(fit.scale, static_cast<float>(600.0 / width));
    if (height > 400) fit.scale = std::min(fit.scale, static_cast<float>(400.0 / height));
    fit.cx = TruncToInt((static_cast<double>(left) + right) / 2.0 + 0.5);
    fit.cy = TruncToInt((static_cast<double>(top) + bottom) / 2.0 + 0.5);
    return fit;
}

void Widen(OutlineBounds& all, const OutlineBounds& b, bool& any) {
    // The first box replaces the start value, which would otherwise count as part of the drawing.
    if (!any) {
        all = b;
        any = true;
        return;
    }
    all.left = std::min(all.left, b.left);
    all.top = std::min(all.top, b.top);
    all.right = std::max(all.right, b.right);
    all.bottom = std::max(all.bottom, b.bottom);
}

void ApplyStageFit(VectorShape& s, const StageFit& fit) {
    // Scaling comes first, while the centre is still at (cx, cy); the move then brings that centre
    // to (300, 200).
    ScaleAbout(s, fit.scale, static_cast<float>(fit.cx), static_cast<float>(fit.cy));
    MoveBy(s, static_cast<float>(300.0 - fit.cx), static_cast<float>(200.0 - fit.cy));
    const int width0 = s.borderWidth;
    s.borderWidth = TruncToInt(width0 * fit.scale + 0.5);
    // A visible border must not vanish by rounding: width 1 at scale 0.3 gives 0 and is set back
    // to 1.
    if (s.borderWidth == 0 && width0 > 0) s.borderWidth = 1;
}

}  // namespace

void FitIntoStageBox(std::vector<VectorShape>& shapes) {
    OutlineBounds all;
    bool any = false;
    for (const VectorShape& s : shapes) {
        OutlineBounds b;
        if (GetOutlineBounds(s, b)) Widen(all, b, any);
    }
    const std::optional<StageFit> fit = any ? StageFitOf(all) : std::nullopt;
    if (!fit) return;
    for (VectorShape& s : shapes) ApplyStageFit(s, *fit);
}

void FitIntoStageBox(std::vector<VectorItem>& items) {
    OutlineBounds all;
    bool any = false;
    for (const VectorItem& item : items) {
        OutlineBounds b;
        if (const auto* shape = std::get_if<VectorShape>(&item)) {
            if (GetOutlineBounds(*shape, b)) Widen(all, b, any);
        } else if (const auto* text = std::get_if<VectorText>(&item)) {
            // A text counts with its position alone, not with the extent of its letters.
            Widen(all, OutlineBounds{text->x, text->y, text->x, text->y}, any);
        }
    }
    const std::optional<StageFit> fit = any ? StageFitOf(all) : std::nullopt;
    if (!fit) return;
    for (VectorItem& item : items) {
        if (auto* shape = std::get_if<VectorShape>(&item)) {
            ApplyStageFit(*shape, *fit);
        } else if (auto* text = std::get_if<VectorText>(&item)) {
            // The same scaling and move as for shapes, in one step: with cx = 600 and scale 0.5, x
            // = 1200 lands at 600.
            text->x = static_cast<float>(fit->cx + (text->x - fit->cx) * fit->scale + 300.0 - fit->cx);
            text->y = static_cast<float>(fit->cy + (text->y - fit->cy) * fit->scale + 200.0 - fit->cy);
            text->fontSize = std::max(1, TruncToInt(text->fontSize * fit->scale + 0.5));
        }
    }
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

// Converting a double outside the range of int is undefined in C++, so NaN and both ends are dealt
// with before the cast.
int TruncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int TransparencyOf(float opacity) {
    // The negated test makes a NaN opaque, like 1 and above. Below that, 0.5 gives 255 - 127 =
    // 128, and negative values give 255.
    if (!(opacity < 1.0f)) return 0;
    return 255 - TruncToInt(std::max(opacity, 0.0f) * 255.0f);
}

}  // namespace glim::formats
