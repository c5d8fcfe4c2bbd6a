// The vertex state's geometry: hit tests, bounds and the transforms of its
// points from a reference state.

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "kinds/vertex/vertex_shape.h"

#include "effects/canned/canned_effects.h"
#include "model/shape/gradient.h"

namespace glim {

namespace {

// The state's position is zoomed and cut to whole pixels apart from the vertices, and goes in the
// pivot: position 3.5 at zoom 1.5 is 5.25, so 5, and with origin 10 the pivot is 15. FindVertexAt,
// FindControlAt and Bounds cut it the same way, which keeps handles, box and outline on the same
// pixels.
OutlineMapping OutlineViewMapping(const ShapeByFrame& s, PointI origin, float zoom) {
    OutlineMapping m;
    m.depth = 3;
    m.scale = zoom;
    m.pivot =
        PointI{origin.x + static_cast<int>(zoom * s.Position().x), origin.y + static_cast<int>(zoom * s.Position().y)};
    return m;
}

// A straight vertex with v's coordinates stands in for v, so a spline's curve is not run just to
// learn where it ends. Only the advanced `cur` is kept; the points in `one` are dropped.
PointI ViewPointOf(const CVertexByFrame& v, const OutlineMapping& m) {
    // The vertex's own outline record gives its device point.
    CLineVertexByFrame tmp;
    tmp.m_x = v.m_x;
    tmp.m_y = v.m_y;
    PointI cur{};
    std::vector<OutlinePoint> one;
    tmp.AddOutlinePoints(m, cur, one);
    return cur;
}

// Half open: left and top belong to the rectangle, right and bottom do not, so one of no width or
// height holds no point.
bool InRect(PointI p, int left, int top, int right, int bottom) {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

PointI PointOf(PointI p) { return p; }
PointI PointOf(const OutlinePoint& o) { return {o.p.x, o.p.y}; }

// Crossing test over a closed polygon of points.
template <class P>
bool PolygonContains(const P* pts, std::size_t n, double px, double py) {
    // Even-odd rule: each edge crossed on one side of the point flips the result, so an area the
    // outline covers twice counts as outside. Starting j at the last point closes the polygon
    // without a repeated first point.
    bool inside = false;
    if (n == 0) return false;
    std::size_t j = n - 1;
    for (std::size_t i = 0; i < n; j = i++) {
        const PointI a = PointOf(pts[i]), b = PointOf(pts[j]);
        const double xi = a.x, yi = a.y, xj = b.x, yj = b.y;
        // The half-open range of y counts a corner shared by two edges once and passes over level
        // edges. The products replace a division: with a = (10,0), b = (10,10) and the point
        // (4,5), 10 * -6 < 0 * 5 holds, so the edge lies to the right and flips the result.
        if (yi <= py && py < yj && (yj - yi) * (px - xi) < (xj - xi) * (py - yi))
            inside = !inside;
        else if (yj <= py && py < yi && (xj - xi) * (py - yi) < (yj - yi) * (px - xi))
            inside = !inside;
    }
    return inside;
}

bool SegmentBandHit(PointI a, PointI b, PointI p) {
    // From (0,10) to (20,10) this takes x 0 to 19 and y 7 to 12. Two equal points also come here
    // and give a rectangle without width, which nothing hits.
    if (a.y == b.y) return InRect(p, std::min(a.x, b.x), a.y - 3, std::max(a.x, b.x), a.y + 3);
    if (a.x == b.x) return InRect(p, a.x - 3, std::min(a.y, b.y), a.x + 3, std::max(a.y, b.y));
    // e is 5. A slanted segment is widened along one axis only, x for a steep one and y otherwise,
    // so the reach straight across it is less than 5: about 3.5 pixels at 45 degrees.
    const int e = static_cast<int>(3 * 1.5 + 0.5);
    PointI q[4];
    if (std::abs(b.x - a.x) < std::abs(b.y - a.y)) {
        q[0] = {a.x - e, a.y};
        q[1] = {a.x + e, a.y};
        q[2] = {b.x + e, b.y};
        q[3] = {b.x - e, b.y};
    } else {
        q[0] = {a.x, a.y - e};
        q[1] = {a.x, a.y + e};
        q[2] = {b.x, b.y + e};
        q[3] = {b.x, b.y - e};
    }
    return PolygonContains(q, 4, p.x, p.y);
}

}  // namespace

// ============================================================================
// Hit tests and bounds
// ============================================================================

bool ShapeWVByFrame::GatherOutline(std::vector<OutlinePoint>& pts, PointI origin, float zoom) const {
    pts.clear();
    if (m_Vertices.empty()) return true;
    const OutlineMapping m = OutlineViewMapping(*this, origin, zoom);
    // Starting from the last vertex makes vertex 0 add the closing piece, so the points describe a
    // closed polygon even for a shape that is not closed.
    PointI cur = ViewPointOf(*m_Vertices.back(), m);
    for (const auto& v : m_Vertices) {
        // The limit is tested before a vertex adds its points, so the list can pass it by what one
        // vertex adds. On false the points gathered so far stay in `pts`, and ContainsViewPoint
        // goes on to use them.
        if (static_cast<int>(pts.size()) >= kMaxOutlinePoints) {
            ReportTooManyPoints();
            return false;
        }
        v->AddOutlinePoints(m, cur, pts);
    }
    return true;
}

int ShapeWVByFrame::ContainsViewPoint(PointI p, PointI origin, float zoom) const {
    // Without a fill only the line itself can be hit. HitTestOutline gives a vertex index, where 0
    // is a hit, so it has to be compared with -1.
    if (!IsFilled()) return HitTestOutline(p, origin, zoom) != -1 ? 1 : 0;
    std::vector<OutlinePoint> pts;
    GatherOutline(pts, origin, zoom);  // the points gathered are used either way
    return PolygonContains(pts.data(), pts.size(), p.x, p.y) ? 1 : 0;
}

// Stage coordinates are view coordinates at zoom 1 and origin 0. The casts cut towards zero, so
// 7.9 tests pixel 7 and -0.5 tests pixel 0.
int ShapeWVByFrame::ContainsPoint(float x, float y) const {
    return ContainsViewPoint(PointI{static_cast<int>(x), static_cast<int>(y)}, PointI{}, 1.0f);
}

int ShapeWVByFrame::FindVertexAt(PointI p, PointI origin, float zoom, int handleSize) const {
    const int tx = static_cast<int>(zoom * m_Position.x), ty = static_cast<int>(zoom * m_Position.y);
    // Where handles overlap, the vertex with the lowest index is found.
    for (int i = 0; i < GetVertexCount(); ++i)
        if (m_Vertices[static_cast<std::size_t>(i)]->HitTest(p, tx, ty, origin, zoom, 0, handleSize)) return i;
    return -1;
}

int ShapeWVByFrame::FindControlAt(PointI p, PointI origin, float zoom, int handleSize) const {
    const int tx = static_cast<int>(zoom * m_Position.x), ty = static_cast<int>(zoom * m_Position.y);
    for (int i = 0; i < GetVertexCount(); ++i)
        if (m_Vertices[static_cast<std::size_t>(i)]->HitTestControl(p, tx, ty, origin, zoom, 0, handleSize)) return i;
    return -1;
}

int ShapeWVByFrame::HitTestOutline(PointI p, PointI origin, float zoom) const {
    const int n = GetVertexCount();
    if (n == 0) return -1;
    const RectI r =
        Bounds({.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)}, .zoom = zoom});
    // Turns distant points away before any outline is built. The box comes from the same origin
    // and zoom as the mapping below, so both are in view pixels.
    if (!InRect(p, r.left - 3, r.top - 3, r.right + 3, r.bottom + 3)) return -1;
    const OutlineMapping m = OutlineViewMapping(*this, origin, zoom);
    PointI cur = ViewPointOf(*m_Vertices.back(), m);
    std::vector<OutlinePoint> pts;
    // A closed outline takes vertex 0 a second time, so that the piece from the last vertex back
    // to it is tested: with 3 vertices k runs to 3, and 3 % 3 reports vertex 0. The result is the
    // index of the vertex at which the hit piece ends.
    const int passes = n + (IsClosed() ? 1 : 0);
    for (int k = 0; k < passes; ++k) {
        const int i = k % n;
        if (static_cast<int>(pts.size()) >= kMaxOutlinePoints) {
            ReportTooManyPoints();
            return -1;
        }
        const std::size_t start = pts.size();
        m_Vertices[static_cast<std::size_t>(i)]->AddOutlinePoints(m, cur, pts);
        // Starting at `start` rather than after it tests the joint between the previous vertex's
        // last point and this one's first. The very first point has none before it, hence the
        // minimum of 1.
        for (std::size_t j = std::max<std::size_t>(start, 1); j < pts.size(); ++j) {
            if (SegmentBandHit(PointI{pts[j - 1].p.x, pts[j - 1].p.y}, PointI{pts[j].p.x, pts[j].p.y}, p)) return i;
        }
    }
    return -1;
}

namespace {
// The translation can go two ways. In the pivot it is multiplied by the zoom alone and added last;
// moved into the shift it is added to the vertices first, so how.scale and the matrix act on it
// too. Both tx and ty are cleared in that case, or it would count twice.
OutlineMapping BoundsMap(float tx, float ty, const BoundsMapping& how, bool truncateTranslation) {
    OutlineMapping m;
    m.depth = 3;
    float g = how.offset.x, h = how.offset.y;
    if (how.translationIntoOffset) {
        g += tx;
        h += ty;
        tx = ty = 0.0f;
    }
    const float zoom = how.zoom;
    m.scale = zoom * how.scale;
    m.matrix.a = how.m.a;
    m.matrix.d = how.m.d;
    m.matrix.b = how.m.b;
    m.matrix.c = how.m.c;
    m.shift.x = g;
    m.shift.y = h;
    // Cutting before the origin is added matters when the origin has a fraction: 3.5 at zoom 1.5
    // with origin 10.75 gives 5 + 10.75, so pixel 15, while the uncut sum 16.0 would give 16.
    // BoundsF, the one caller passing false, replaces the pivot afterwards.
    const float ptx = truncateTranslation ? std::trunc(zoom * tx) : zoom * tx;
    const float pty = truncateTranslation ? std::trunc(zoom * ty) : zoom * ty;
    m.pivot = PointI{static_cast<int>(how.origin.x + ptx), static_cast<int>(how.origin.y + pty)};
    return m;
}

// A box of no width or height still covers one pixel on each side, so it can be hit and redrawn.
RectI WidenedBox(int minX, int minY, int maxX, int maxY) {
    if (minX == maxX) {
        --minX;
        ++maxX;
    }
    if (minY == maxY) {
        --minY;
        ++maxY;
    }
    return RectI{minX, minY, maxX, maxY};
}

// The inverted box leaves another box unchanged when the two are joined by minimum and maximum. A
// state without vertices does not get here: the callers return an all-zero rectangle for it first.
RectI BoxOfPoints(const std::vector<OutlinePoint>& pts) {
    // Without a point the box stays inside out.
    if (pts.empty()) return RectI{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    const RectI b = BoundsOf(pts);
    return WidenedBox(b.left, b.top, b.right, b.bottom);
}

}  // namespace

RectI ShapeWVByFrame::Bounds(const BoundsMapping& how) const {
    if (m_Vertices.empty()) return RectI{};
    const OutlineMapping m = BoundsMap(Position().x, Position().y, how, true);
    PointI cur = ViewPointOf(*m_Vertices.front(), m);
    std::vector<OutlinePoint> pts;
    for (const auto& v : m_Vertices) v->AddOutlinePoints(m, cur, pts);
    return BoxOfPoints(pts);
}

// Works from a position and plain outline vertices, so no state object is needed. If
// OutlinePointsBox finds no box, the result is the zero rectangle, not the inverted one of
// BoxOfPoints.
RectI ShapeWVByFrame::BoundsOfOutline(float x, float y, const OutlineVertex* vertices, std::size_t count) {
    RectI rect{};
    const OutlineMapping m = BoundsMap(x, y, BoundsMapping{}, true);
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!OutlinePointsBox(m, vertices, count, minX, minY, maxX, maxY)) return rect;
    return WidenedBox(minX, minY, maxX, maxY);
}

PointI ShapeWVByFrame::OutlineBoxPivot(float x, float y) {
    // The plain mapping moves a point by its pivot only (OutlinePointsBox's straight case).
    return BoundsMap(x, y, BoundsMapping{}, true).pivot;
}

RectI ShapeWVByFrame::BoundsOfBox(int minX, int minY, int maxX, int maxY) { return WidenedBox(minX, minY, maxX, maxY); }

// Measures the control polygons instead of the curves, so the box takes in control points that lie
// off the outline.
RectI ShapeWVByFrame::ControlBounds(const BoundsMapping& how) const {
    if (m_Vertices.empty()) return RectI{};
    const OutlineMapping m = BoundsMap(Position().x, Position().y, how, true);
    std::vector<OutlinePoint> pts;
    for (const auto& v : m_Vertices) v->AddControlPolygon(m, pts);
    return BoxOfPoints(pts);
}

RectI ShapeWVByFrame::EffectBounds(PointI origin, float zoom, const AppliedEffects& given) const {
    if (m_Vertices.empty()) return RectI{};
    AppliedEffects fx;
    float x = Position().x, y = Position().y, dx = 0.0f, dy = 0.0f;
    // x and y come back as the place the effects give, dx and dy as the centre shift. INT_MAX and
    // the unset values match the call in DrawVertexShape, so the box follows what is drawn.
    ApplyEffects(*this, fx, x, y, dx, dy, GetShapeParent(), INT_MAX, INT_MAX, given, kUnsetInt, kUnsetInt);
    BoundsMapping how;
    how.origin = PointF{static_cast<float>(origin.x), static_cast<float>(origin.y)};
    // The effects' scale goes into the zoom, not into how.scale, because drawing multiplies the
    // translation by it as well: at zoom 2 with effect scale 0.5, an x of 30 lands 30 pixels from
    // the origin, not 60.
    how.zoom = zoom * fx.scale;
    how.m = AffineF{fx.scaleX, fx.angleA, fx.angleB, fx.scaleY, 0.0f, 0.0f};
    how.offset = PointF{dx, dy};
    const OutlineMapping m = BoundsMap(x, y, how, true);
    PointI cur = ViewPointOf(*m_Vertices.front(), m);
    std::vector<OutlinePoint> pts;
    for (const auto& v : m_Vertices) v->AddOutlinePoints(m, cur, pts);
    return BoxOfPoints(pts);
}

RectF ShapeWVByFrame::BoundsF(const BoundsMapping& how) const {
    if (m_Vertices.empty()) return RectF{};
    OutlineMapping m = BoundsMap(Position().x, Position().y, how, false);
    // Float points keep the untruncated translation: pass it as a float pivot.
    float tx = Position().x, ty = Position().y;
    // In this case BoundsMap has already put the position into the shift, and adding it again
    // would move the box twice.
    if (how.translationIntoOffset) tx = ty = 0.0f;
    // The mapping now gives points without origin or translation; both are added below as floats.
    // Position 3.5 at zoom 1.5 thus keeps its 5.25, where Bounds uses 5. Unlike the integer boxes,
    // a flat result is not widened.
    m.pivot = PointI{};
    m.offset = PointI{};
    std::vector<OutlinePointF> pts;
    PointF cur{};
    {
        // Start at vertex 0.
        std::vector<OutlinePointF> first;
        CLineVertexByFrame tmp;
        tmp.m_x = m_Vertices.front()->m_x;
        tmp.m_y = m_Vertices.front()->m_y;
        tmp.AddOutlinePointsF(m, cur, first);
    }
    for (const auto& v : m_Vertices) v->AddOutlinePointsF(m, cur, pts);
    float minX = 2147483648.0f, maxX = -2147483648.0f, minY = 2147483648.0f, maxY = -2147483648.0f;
    const float ox = how.origin.x + how.zoom * tx, oy = how.origin.y + how.zoom * ty;
    for (const auto& p : pts) {
        minX = std::min(minX, p.p.x + ox);
        maxX = std::max(maxX, p.p.x + ox);
        minY = std::min(minY, p.p.y + oy);
        maxY = std::max(maxY, p.p.y + oy);
    }
    return RectF{minX, minY, maxX, maxY};
}

namespace {

// The smallest and largest stage coordinate the vertices give through `at`, one pixel apart at
// least; (50000, -50000) for no vertex.
template <class Vertices, class At>
void RangeOf(const Vertices& vertices, At at, float& lo, float& hi) {
    lo = 50000.0f;
    hi = -50000.0f;
    for (const auto& v : vertices) {
        lo = std::min(lo, at(*v));
        hi = std::max(hi, at(*v));
    }
    // If every vertex has the same coordinate, say 40, the range becomes 39 to 41.
    if (lo == hi) {
        lo -= 1.0f;
        hi += 1.0f;
    }
}

}  // namespace

// Takes the vertices alone, in stage units without zoom; control points are not counted, so a
// curve may bulge out of this range.
RectF ShapeWVByFrame::StageRange() const {
    RectF r;
    RangeOf(
        m_Vertices, [&](const CVertexByFrame& v) { return v.m_x + m_Position.x; }, r.left, r.right);
    RangeOf(
        m_Vertices, [&](const CVertexByFrame& v) { return v.m_y + m_Position.y; }, r.top, r.bottom);
    return r;
}

// ============================================================================
// Geometric transforms
// ============================================================================

bool ShapeWVByFrame::VertexTakesPart(const CVertexByFrame* v) const {
    return IsEditable() && (IsSelected() || (v && v->IsSelected()));
}

// The reference decides whether there is a control point to read, while the selection is read from
// the vertex being changed.
bool ShapeWVByFrame::ControlTakesPart(const CVertexByFrame* refVertex, const CVertexByFrame* v) const {
    return IsEditable() && refVertex && refVertex->IsSpline() && (IsSelected() || (v && v->IsControlSelected()));
}

// Reads each point from the reference and writes it here, so calling again with the same reference
// replaces the earlier result instead of adding to it. f works on stage coordinates: a reference x
// of 10 at position 5 is passed as 15, and the result has this state's own position taken off.
// Vertices beyond the shorter list stay as they are.
template <class F>
void ShapeWVByFrame::TransformFrom(const ShapeWVByFrame* ref, F f, bool) {
    if (!ref) return;
    const int n = std::min(GetVertexCount(), ref->GetVertexCount());
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        const CVertexByFrame* r = ref->GetVertex(i);
        if (VertexTakesPart(v)) {
            float X = r->m_x + ref->m_Position.x, Y = r->m_y + ref->m_Position.y;
            f(X, Y);
            v->m_x = X - m_Position.x;
            v->m_y = Y - m_Position.y;
        }
        // Tested apart from the vertex, since a control point can be selected while its vertex is
        // not.
        if (ControlTakesPart(r, v) && v->IsSpline()) {
            float X = r->GetControlX() + ref->m_Position.x, Y = r->GetControlY() + ref->m_Position.y;
            f(X, Y);
            v->SetControlX(X - m_Position.x);
            v->SetControlY(Y - m_Position.y);
        }
    }
}

void ShapeWVByFrame::FlipHorizontal(float line) {
    for (auto& v : m_Vertices) {
        if (!VertexTakesPart(v.get())) continue;
        // Mirrors in stage coordinates: with the line at 100, position 20 and x 30, the stage x of
        // 50 becomes 150 and is stored as 130. This changes the state in place, so a second flip
        // about the same line undoes the first. The control point follows its vertex, whatever its
        // own selection.
        v->m_x = line + (line - (v->m_x + m_Position.x)) - m_Position.x;
        if (v->IsSpline()) v->SetControlX(line + (line - (v->GetControlX() + m_Position.x)) - m_Position.x);
    }
}

void ShapeWVByFrame::FlipVertical(float line) {
    for (auto& v : m_Vertices) {
        if (!VertexTakesPart(v.get())) continue;
        v->m_y = line + (line - (v->m_y + m_Position.y)) - m_Position.y;
        if (v->IsSpline()) v->SetControlY(line + (line - (v->GetControlY() + m_Position.y)) - m_Position.y);
    }
}

// Scales every vertex, selected or not. The centre is given in stage coordinates and brought into
// the state's own, because m_Position itself is not scaled.
int ShapeWVByFrame::ScaleAbout(float factor, int cx, int cy) {
    for (auto& v : m_Vertices)
        v->ScaleAbout(factor, static_cast<float>(cx) - m_Position.x, static_cast<float>(cy) - m_Position.y);
    return GetVertexCount();
}

void ShapeWVByFrame::ScaleYAbout(float factor, int cy) {
    for (auto& v : m_Vertices) v->ScaleYAbout(factor, static_cast<float>(cy) - m_Position.y);
}

void ShapeWVByFrame::ScaleFrom(const ShapeByFrame* refState, float a, float b, float c, float d, float e, float f,
                               float g, float h) {
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    if (!ref) return;
    // f stretches away from a, and e pulls towards b, so the edge named stays in place. With a =
    // 0, b = 100 and X = 40, f = 0.5 gives 60, while e = 0.5 gives 70. Y does the same with h from
    // c and g towards d.
    TransformFrom(ref, [&](float& X, float& Y) {
        X = X + f * (X - a) + e * (b - X);
        Y = Y + h * (Y - c) + g * (d - Y);
    });
    // The picture belongs to the whole shape, so it is left alone when only some vertices are
    // selected.
    if (m_pShapeParent && m_pShapeParent->GetShapeBitmap() && IsEditable() && IsSelected()) {
        const RectI B = ref->Bounds();
        const int W0 = B.Width(), H0 = B.Height();
        if (W0 != 0 && H0 != 0) {
            const AffineF was = ref->FillTransform();
            AffineF fill;
            const float ox = was.tx, oy = was.ty;
            // The fill's origin is a stage point and takes the same mapping as the vertices, which
            // keeps the picture in place against the outline.
            fill.tx = ox + f * (ox - a) + e * (b - ox);
            fill.ty = oy + h * (oy - c) + g * (d - oy);
            const float dx = W0 * f - W0 * e, dy = H0 * h - H0 * g;
            float sx = 1.0f, sy = 1.0f;
            // The factors come from the change in box size: 200 wide with f = 0.25 gives dx = 50
            // and sx = 1.25. A width change of one pixel or less leaves sx at 1.
            if (std::abs(dx) > 1.0f && std::abs(dy) > 1.0f) {
                sx = dx / W0 + 1.0f;
                sy = dy / H0 + 1.0f;
            } else if (std::abs(dx) > 1.0f) {
                sx = dx / W0 + 1.0f;
            } else {
                sy = dy / H0 + 1.0f;
            }
            fill.a = was.a * sx;
            fill.d = was.d * sy;
            // a and c make up x, b and d make up y, so each pair takes the factor of its own axis.
            fill.b = was.b * sy;
            fill.c = was.c * sx;
            SetFillTransform(fill);
        }
    }
}

void ShapeWVByFrame::ScalePointsFrom(const ShapeByFrame* refState, float a, float b, float c, float d, float e, float f,
                                     float g, float h) {
    // The selected points only, whether or not the whole state is selected.
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    if (!ref || !IsEditable()) return;
    auto map = [&](float& X, float& Y) {
        X = X + f * (X - a) + e * (b - X);
        Y = Y + h * (Y - c) + g * (d - Y);
    };
    // TransformFrom is not used here because it would take every vertex once the whole state is
    // selected. The fill is not touched.
    const int n = std::min(GetVertexCount(), ref->GetVertexCount());
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        const CVertexByFrame* r = ref->GetVertex(i);
        if (v->IsSelected()) {
            float X = r->m_x + ref->m_Position.x, Y = r->m_y + ref->m_Position.y;
            map(X, Y);
            v->m_x = X - m_Position.x;
            v->m_y = Y - m_Position.y;
        }
        if (r->IsSpline() && v->IsSpline() && v->IsControlSelected()) {
            float X = r->GetControlX() + ref->m_Position.x, Y = r->GetControlY() + ref->m_Position.y;
            map(X, Y);
            v->SetControlX(X - m_Position.x);
            v->SetControlY(Y - m_Position.y);
        }
    }
}

void ShapeWVByFrame::ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy) {
    if (!all && !(m_pShapeParent && m_pShapeParent->m_bMark)) return;
    for (auto& v : m_Vertices) v->ScaleAbout(scale, cx - m_Position.x, cy - m_Position.y);
    // Moving comes after scaling, so dx and dy are not multiplied by the scale.
    MoveBy(dx, dy);
}

// Maps the points as ScaleFrom does but leaves a picture fill unchanged. A null reference is
// turned away by TransformFrom.
void ShapeWVByFrame::SquishFrom(const ShapeByFrame* refState, float a, float b, float c, float d, float e, float f,
                                float g, float h) {
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    TransformFrom(ref, [&](float& X, float& Y) {
        X = X + f * (X - a) + e * (b - X);
        Y = Y + h * (Y - c) + g * (d - Y);
    });
}

void ShapeWVByFrame::SlantPart(const ShapeByFrame* refState, float a, float b, float c, float d, float e, float f,
                               float g, float h) {
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    TransformFrom(ref, [&](float& X, float& Y) {
        const float x0 = X, y0 = Y;  // both from the reference position
        // The sideways shift grows with the distance from row c or d: with c = 0 and h = 0.5, a
        // point at y = 40 moves 20 in x, and row 0 stays.
        X = x0 + h * (y0 - c) + g * (d - y0);
        Y = y0 + f * (x0 - a) + e * (b - x0);
    });
}

void ShapeWVByFrame::PerspectivePart(const ShapeByFrame* refState, float a, float b, float c, float d, float e, float f,
                                     float g, float h, float l, float m) {
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    // v and w are the lines that stay fixed, at the fractions l and m of the box's width and
    // height.
    const float v = a + (b - a) * l, w = c + (d - c) * m;
    const float cx = (a + b) / 2.0f, cy = (c + d) / 2.0f;
    TransformFrom(ref, [&](float& X, float& Y) {
        if (f != 0.0f || e != 0.0f) {
            const float x0 = X, y0 = Y;
            const float p1 = (x0 - v) * f;
            const float p2 = p1 * (y0 - cy);
            const float p3 = (v - x0) * e;
            const float p4 = p3 * (y0 - cy);
            // The spread is divided by the box's width, so b must differ from a. With a box of 0
            // to 100 both ways, l = 0 and f = 0.5, the corner (100,100) has p2 = 50 * 50 and q =
            // 25 and goes to (150,125); (100,0) goes to (150,-25). Points at mid height keep their
            // y.
            const float q = (p2 - p4) / (b - a);
            X = x0 + f * (x0 - v) + e * (v - x0);
            Y = y0 + q;
        } else {
            // Reached only when f and e are both zero; the same mapping with the axes exchanged,
            // so here d must differ from c.
            const float x0 = X, y0 = Y;
            const float p1 = (y0 - w) * h;
            const float p2 = p1 * (x0 - cx);
            const float p3 = (w - y0) * g;
            const float p4 = p3 * (x0 - cx);
            const float q = (p2 - p4) / (d - c);
            Y = y0 + h * (y0 - w) + g * (w - y0);
            X = x0 + q;
        }
    });
}

void ShapeWVByFrame::RotateFrom(const ShapeByFrame* refState, float a, float b, float c, float d, float sine,
                                float cosine, float g, float h) {
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    if (!ref) return;
    // The pivot is given as fractions of the box: a = 0, b = 200 and g = 0.5 put it at x = 100.
    // With sine 1 and cosine 0, a point 10 to the right of the pivot goes to cy - 10.
    const float cx = a + (b - a) * g, cy = c + (d - c) * h;
    const float e = sine, f = cosine;
    TransformFrom(ref, [&](float& X, float& Y) {
        const float dx = X - cx, dy = Y - cy;
        X = cx + dx * f + dy * e;
        Y = cy - dx * e + dy * f;
    });
    const bool whole = IsEditable() && IsSelected();
    if (!whole) return;
    if (m_pShapeParent && m_pShapeParent->GetShapeBitmap()) {
        const AffineF was = ref->FillTransform();
        const float dx = was.tx - cx, dy = was.ty - cy;
        const float sx = was.a, sy = was.d;
        const float kx = was.b, ky = was.c;
        // Both matrix columns, (a, b) and (c, d), take the same turn as the points, and the origin
        // turns about the pivot, so the picture stays fixed to the outline.
        SetFillTransform({kx * e + sx * f, -sx * e + kx * f, sy * e + ky * f, -ky * e + sy * f, cx + dx * f + dy * e,
                          cy - dx * e + dy * f});
    } else if (CGradient* gr = GetGradient()) {
        const CGradient* rg = ref->GetGradient();
        if (!rg) return;
        // The gradient's centre is stored as the fractions themselves, not as a stage point.
        gr->m_fCentreX = g;
        gr->m_fCentreY = h;
        if (gr->IsLinear()) {
            // Terms are taken from the reference's gradient, so repeated calls do not add up the
            // turn. A gradient that is not linear gets only the new centre.
            const float g0 = rg->m_fScaleX, g1 = rg->m_fScaleY, g2 = rg->m_fSkewB, g3 = rg->m_fSkewC;
            gr->m_fScaleX = g0 * f + g2 * e;
            gr->m_fScaleY = g1 * f - g3 * e;
            gr->m_fSkewB = g2 * f - g0 * e;
            gr->m_fSkewC = g3 * f + g1 * e;
        }
    }
}

void ShapeWVByFrame::MovePointsFrom(const ShapeByFrame* refState, float dx, float dy) {
    const auto* ref = dynamic_cast<const ShapeWVByFrame*>(refState);
    if (!ref) return;
    const int n = std::min(GetVertexCount(), ref->GetVertexCount());
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* v = GetVertex(i);
        const CVertexByFrame* r = ref->GetVertex(i);
        if (!IsEditable()) return;
        if (v->IsSelected()) {
            // dx and dy are the whole distance from the reference, not a step: a reference x of 10
            // moved by 3 and then by 5 ends at 15. No positions are converted, so both states are
            // taken to share the same one.
            v->m_x = r->m_x + dx;
            v->m_y = r->m_y + dy;
        }
        if (r->IsSpline() && v->IsControlSelected()) {
            v->SetControlX(r->GetControlX() + dx);
            v->SetControlY(r->GetControlY() + dy);
        }
    }
}

}  // namespace glim
