#pragma once
// The outlines the drawing tools make from a gesture, as plain lists of points in view pixels
// (the freehand fit in stage units): no document, no window. The tools hand them to the new
// shape's vertex holder, which converts them to stage units.

#include <vector>

#include "geom/point.h"

namespace glim::editor::draw {

// One vertex of a drawn outline; a curve vertex carries the control point of the quadratic
// segment that ends at it.
struct DrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    bool curve = false;
    float cx = 0.0f;
    float cy = 0.0f;
};
using DrawOutline = std::vector<DrawVertex>;

// A box dragged from the gesture origin to a corner, normalised; a straight drag keeps at least
// one pixel each way, so that nothing built from it divides by a zero extent.
struct DrawBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
DrawBox BoxBetween(PointI origin, PointI corner);

// Whether a release at `release` is far enough from `origin` to make a shape (more than one
// pixel in either direction).
bool IsDrawDrag(PointI origin, PointI release);

// The corner's y that keeps the box square: origin y ± (x - origin x), whichever lies nearer to
// the mouse's y; the minus one on a tie.
int SquareCornerY(PointI origin, PointI mouse);

DrawOutline RectangleOutline(PointI origin, PointI corner);
DrawOutline SquareOutline(PointI origin, PointI mouse);
// The corner radius of a rounded rectangle of that drag: 6 % of the width, or 40 % of the
// height when that is smaller, truncated.
int RoundedCornerRadius(int width, int height);
DrawOutline RoundedRectangleOutline(PointI origin, PointI corner);
// The star of `points` points and the polygon of `sides` sides inside the square of the drag.
DrawOutline StarOutline(PointI origin, PointI mouse, int points);
DrawOutline PolygonOutline(PointI origin, PointI mouse, int sides);

// The ellipse of a box: a circle of the box's width in eight curves; `aspect` is the vertical
// scale (height / width) and `centreY` the view line it is applied about.
struct EllipseOutline {
    DrawOutline vertices;
    float aspect = 1.0f;
    int centreY = 0;
};
EllipseOutline EllipseOf(const DrawBox& box);
// The circle of straight segments: 24, or 36 once the radius is above 100 pixels.
DrawOutline LineCircleOutline(const DrawBox& box);
// The circle of curves: eight, or four for a circle under 20 stage pixels wide.
DrawOutline CurveCircleOutline(const DrawBox& box, float zoom);

// The control point of a segment bent by dragging from the new vertex `anchor` to `drag`, the
// segment starting at `previous`; in view pixels.
PointI BendControl(PointI previous, PointI drag, PointI anchor);

// Freehand paths: the press point is sample 0.
inline constexpr int kMaxFreehandSamples = 5000;
inline constexpr int kFreehandGroup = 9;
// The fitted curve vertices of a path of at least three whole groups of samples, in stage
// units; empty for a shorter path (it is kept as a polygon of its samples).
DrawOutline FitFreehandPath(const std::vector<PointI>& samples, PointI stageOrigin, float zoom);

}  // namespace glim::editor::draw
