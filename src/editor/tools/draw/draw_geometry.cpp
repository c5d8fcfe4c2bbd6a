/*
 * Computes outlines from gesture points with functions that share no state. The ellipse and the
 * curve circle start from RoundCentreOf, the star and the polygon from RegularFrameOf, and each
 * then lists its vertices around that centre. The closed outlines do not repeat their first vertex
 * at the end, so closing them is left to the shape that receives them. FitFreehandPath divides by
 * the zoom itself, so its result must not be converted to stage units again.
 */
#include "editor/tools/draw/draw_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "geom/curve_fitter.h"

namespace glim::editor::draw {

namespace {

// The round shapes take pi to ten places, the star and the polygon to four.
constexpr double kRoundPi = 3.1415926535;
constexpr double kStarPi = 3.1416;
constexpr double kControlFactor = 1.082;
constexpr double kDiagonal = 0.7071068;
constexpr double kSmallCircleControl = 0.95;

DrawVertex Corner(float x, float y) { return DrawVertex{x, y, false, 0.0f, 0.0f}; }
DrawVertex Curved(float x, float y, float cx, float cy) { return DrawVertex{x, y, true, cx, cy}; }

// The eight curve vertices of a circle of radius r about (cx, cy), the first at the top.
DrawOutline EightCurveCircle(int r, int cx, int cy) {
    const double angle = 22.5 * kRoundPi / 180.0;
    // With r 100, a is about 99.96, b 41.4 and d 70.7: each control point lies halfway in angle
    // between its two vertices, a little outside the circle.
    const auto a = static_cast<float>(r * std::cos(angle) * kControlFactor);
    const auto b = static_cast<float>(r * std::sin(angle) * kControlFactor);
    const auto d = static_cast<float>(r * kDiagonal);
    const auto x = static_cast<float>(cx);
    const auto y = static_cast<float>(cy);
    const auto rf = static_cast<float>(r);
    return {
        Curved(x, y - rf, x - b, y - a),    Curved(x + d, y - d, x + b, y - a), Curved(x + rf, y, x + a, y - b),
        Curved(x + d, y + d, x + a, y + b), Curved(x, y + rf, x + b, y + a),    Curved(x - d, y + d, x - b, y + a),
        Curved(x - rf, y, x - a, y + b),    Curved(x - d, y - d, x - a, y - b),
    };
}

struct RoundCentre {
    int r, cx, cy;
};
// Adding 0.5 before the cast rounds halves up for positive coordinates: left 10 and right 21 give
// radius 6 and centre 16.
RoundCentre RoundCentreOf(const DrawBox& box) {
    return {static_cast<int>(box.Width() / 2.0 + 0.5), static_cast<int>((box.right + box.left) / 2.0 + 0.5),
            static_cast<int>((box.bottom + box.top) / 2.0 + 0.5)};
}

// The square of the drag that the star and the polygon fill: centre and outer radius.
struct RegularFrame {
    float cx, cy, radius, step;
};
// Only the x distance sets the radius, since the frame is square. The casts drop halves: x from 10
// to 31 gives centre 20 and radius 10. The step is in radians, about 1.2566 for a count of 5; the
// floor of 1 keeps a count of zero from dividing by zero.
RegularFrame RegularFrameOf(PointI origin, PointI mouse, int count) {
    const int ys = SquareCornerY(origin, mouse);
    const float step = static_cast<float>(360.0 / std::max(count, 1) / 180.0 * kStarPi);
    return {static_cast<float>(static_cast<int>((mouse.x + origin.x) * 0.5)),
            static_cast<float>(static_cast<int>((ys + origin.y) * 0.5)),
            static_cast<float>(std::abs(static_cast<int>((mouse.x - origin.x) * 0.5))), step};
}

// Clockwise on the screen (y grows downwards).
PointF Rotated(PointF v, float sine, float cosine) { return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine}; }

}  // namespace

DrawBox BoxBetween(PointI origin, PointI corner) {
    DrawBox box{std::min(origin.x, corner.x), std::min(origin.y, corner.y), std::max(origin.x, corner.x),
                std::max(origin.y, corner.y)};
    // A purely vertical drag would otherwise give width 0, and EllipseOf divides by the width. The
    // extra pixel goes to the right and the bottom.
    box.right = std::max(box.right, box.left + 1);
    box.bottom = std::max(box.bottom, box.top + 1);
    return box;
}

bool IsDrawDrag(PointI origin, PointI release) {
    return std::abs(origin.x - release.x) > 1 || std::abs(origin.y - release.y) > 1;
}

// The x distance sets the side and the mouse's y only picks the direction: origin (10, 10) and
// mouse (40, 0) give 40 or -20, and -20 is nearer to 0.
int SquareCornerY(PointI origin, PointI mouse) {
    const int dx = mouse.x - origin.x;
    const int below = origin.y + dx;
    const int above = origin.y - dx;
    return std::abs(below - mouse.y) < std::abs(above - mouse.y) ? below : above;
}

DrawOutline RectangleOutline(PointI o, PointI corner) {
    const auto f = [](int v) { return static_cast<float>(v); };
    return {Corner(f(o.x), f(o.y)), Corner(f(corner.x), f(o.y)), Corner(f(corner.x), f(corner.y)),
            Corner(f(o.x), f(corner.y))};
}

DrawOutline SquareOutline(PointI o, PointI mouse) { return RectangleOutline(o, {mouse.x, SquareCornerY(o, mouse)}); }

int RoundedCornerRadius(int width, int height) {
    // In double: 100 x 0.06 must come to 6, which single precision misses.
    const double byWidth = std::abs(width) * 0.06;
    // A 200 by 100 drag compares 12 with 40 and gives 12; 200 by 20 compares 12 with 8 and gives
    // 8. The signs are dropped, so callers may pass raw differences.
    const double byHeight = std::abs(height) * 0.4;
    return static_cast<int>(byHeight < byWidth ? byHeight : byWidth);
}

DrawOutline RoundedRectangleOutline(PointI o, PointI corner) {
    const int r = RoundedCornerRadius(o.x - corner.x, o.y - corner.y);
    const float h = static_cast<float>(r) * 0.95f;
    const float k = static_cast<float>(r) - h;
    const int sx = o.x < corner.x ? 1 : -1;
    const int sy = o.y < corner.y ? 1 : -1;
    const auto f = [](int v) { return static_cast<float>(v); };
    const float kx = static_cast<float>(sx) * k;
    const float ky = static_cast<float>(sy) * k;
    // The first vertex ends the arc that begins at the last one, so the corner at the press
    // appears only when the outline is closed.
    return {
        Curved(f(o.x + sx * r), f(o.y), f(o.x) + kx, f(o.y) + ky),
        Corner(f(corner.x - sx * r), f(o.y)),
        Curved(f(corner.x), f(o.y + sy * r), f(corner.x) + kx, f(o.y) + ky),
        Corner(f(corner.x), f(corner.y - sy * r)),
        Curved(f(corner.x - sx * r), f(corner.y), f(corner.x) - kx, f(corner.y) - ky),
        Corner(f(o.x + sx * r), f(corner.y)),
        Curved(f(o.x), f(corner.y - sy * r), f(o.x) + kx, f(corner.y) - ky),
        Corner(f(o.x), f(o.y + sy * r)),
    };
}

DrawOutline StarOutline(PointI origin, PointI mouse, int points) {
    const RegularFrame fr = RegularFrameOf(origin, mouse, points);
    const float sine = std::sin(fr.step);
    const float cosine = std::cos(fr.step);
    // The inner points lie half a step on, on the line joining alternate outer points.
    PointF outer{0.0f, -fr.radius};
    // For 5 points and radius 100 this is about (22.5, -30.9), 38.2 from the centre.
    PointF inner{fr.radius * cosine * std::tan(fr.step / 2.0f), -fr.radius * cosine};
    DrawOutline out;
    // The outer point is turned before it is added, so the list starts with an inner point and the
    // point at the top comes last. Each turn adds two vertices, so 5 points give 10.
    for (int i = 0; i < points; ++i) {
        out.push_back(Corner(fr.cx + inner.x, fr.cy + inner.y));
        outer = Rotated(outer, sine, cosine);
        out.push_back(Corner(fr.cx + outer.x, fr.cy + outer.y));
        inner = Rotated(inner, sine, cosine);
    }
    return out;
}

DrawOutline PolygonOutline(PointI origin, PointI mouse, int sides) {
    const RegularFrame fr = RegularFrameOf(origin, mouse, sides);
    const float sine = std::sin(fr.step);
    const float cosine = std::cos(fr.step);
    PointF v{0.0f, -fr.radius};
    DrawOutline out;
    for (int i = 0; i < sides; ++i) {
        out.push_back(Corner(fr.cx + v.x, fr.cy + v.y));
        v = Rotated(v, sine, cosine);
    }
    return out;
}

EllipseOutline EllipseOf(const DrawBox& box) {
    const RoundCentre c = RoundCentreOf(box);
    EllipseOutline e;
    e.vertices = EightCurveCircle(c.r, c.cx, c.cy);
    // The vertices are still a true circle; the caller must apply this scale. A 100 by 50 box
    // gives radius 50 and aspect 0.5.
    e.aspect = static_cast<float>(box.Height()) / static_cast<float>(box.Width());
    e.centreY = c.cy;
    return e;
}

DrawOutline LineCircleOutline(const DrawBox& box) {
    const double r = box.Width() / 2.0;
    const double cx = (box.right + box.left) / 2.0;
    const double cy = (box.bottom + box.top) / 2.0;
    const int step = r > 100.0 ? 10 : 15;
    DrawOutline out;
    for (int degrees = 0; degrees < 360; degrees += step) {
        const double angle = degrees * kRoundPi / 180.0;
        out.push_back(
            Corner(static_cast<float>(cx + r * std::cos(angle)), static_cast<float>(cy - r * std::sin(angle))));
    }
    return out;
}

DrawOutline CurveCircleOutline(const DrawBox& box, float zoom) {
    const RoundCentre c = RoundCentreOf(box);
    // The box is in view pixels, so the limit grows with the zoom: 40 pixels at zoom 2.
    if (static_cast<float>(box.Width()) >= 20.0f * zoom) return EightCurveCircle(c.r, c.cx, c.cy);
    const auto k = static_cast<float>(c.r * kSmallCircleControl);
    const auto x = static_cast<float>(c.cx);
    const auto y = static_cast<float>(c.cy);
    const auto r = static_cast<float>(c.r);
    return {Curved(x, y - r, x - k, y - k), Curved(x + r, y, x + k, y - k), Curved(x, y + r, x + k, y + k),
            Curved(x - r, y, x - k, y + k)};
}

// The control is the drag point moved by half the chord from anchor to previous: previous (0, 0),
// drag (100, 40) and anchor (100, 0) give (50, 40).
PointI BendControl(PointI previous, PointI drag, PointI anchor) {
    return {(previous.x + 2 * drag.x - anchor.x) / 2, (previous.y + 2 * drag.y - anchor.y) / 2};
}

DrawOutline FitFreehandPath(const std::vector<PointI>& samples, PointI stageOrigin, float zoom) {
    // Whole groups only: 26 samples make 2 and are too few, 30 make 3 and the last 3 samples are
    // not fitted.
    const int groups = static_cast<int>(samples.size()) / kFreehandGroup;
    DrawOutline out;
    if (groups <= 2) return out;
    // Of each group of nine, these six are fitted.
    constexpr std::array<bool, kFreehandGroup> kTaken{true, true, false, true, false, true, false, true, true};
    std::array<PointD, 6> buffer{};
    int held = 0;
    for (int i = 0; i < groups * kFreehandGroup; ++i) {
        if (!kTaken[static_cast<std::size_t>(i % kFreehandGroup)]) continue;
        const PointI s = samples[static_cast<std::size_t>(i)];
        buffer[static_cast<std::size_t>(held++)] = {(s.x - stageOrigin.x) / static_cast<double>(zoom),
                                                    (s.y - stageOrigin.y) / static_cast<double>(zoom)};
        // Six are taken from each group, so the buffer fills exactly at a group's end and each
        // group is fitted by itself.
        if (held < 6) continue;
        held = 0;
        CurveFitter fitter;
        // A group that cannot be fitted adds no vertex; the next curve then starts from the last
        // vertex that was added.
        if (!fitter.FitCurve(buffer.data(), 6, 4.0)) continue;
        const PointD q = fitter.QuadraticControl();
        out.push_back(Curved(static_cast<float>(fitter.m_endX), static_cast<float>(fitter.m_endY),
                             static_cast<float>(q.x), static_cast<float>(q.y)));
    }
    return out;
}

}  // namespace glim::editor::draw
