#include "render/frame/outline_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "model/shape/shape_parent.h"
#include "render/raster/render_records.h"

namespace glim::draw {

namespace {

MaskView ViewOf(app::ByteGrid* grid) { return grid ? MaskView::Of(*grid) : MaskView{}; }

// Copies a plain rectangle's picture straight into the canvas when the picture, zoomed, lies
// inside the canvas clear of its edges and covers exactly the rectangle's pixels (the box of
// its whole-pixel corners): there the fill would lay the same pixels one by one. False, with
// nothing drawn, otherwise.
bool CopyPictureInside(RasterCanvas& canvas, const PixelBlock& picture, PointF corner, float zoom,
                       const std::vector<RasterPoint>& corners) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return false;
    const int px = Trunc(corner.x), py = Trunc(corner.y);
    const bool zoomed = zoom != 1.0f;
    const int w = zoomed ? Trunc(static_cast<double>(picture.width) * zoom) : picture.width;
    const int h = zoomed ? Trunc(static_cast<double>(picture.height) * zoom) : picture.height;
    const long long right = static_cast<long long>(px) + w, bottom = static_cast<long long>(py) + h;
    if (px <= 0 || py <= 0 || px >= canvas.Width() || py >= canvas.Height() || right >= canvas.Width() ||
        bottom >= canvas.Height() || w <= 0 || h <= 0)
        return false;
    const auto [minX, maxX] = std::minmax_element(corners.begin(), corners.end(),
                                                  [](const RasterPoint& a, const RasterPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(corners.begin(), corners.end(),
                                                  [](const RasterPoint& a, const RasterPoint& b) { return a.y < b.y; });
    if (minX->x != px || maxX->x != right || minY->y != py || maxY->y != bottom) return false;
    canvas.GetDC()->StretchBlt(px, py, w, h, picture);
    return true;
}

// The box of an outline's points.
struct PointBounds {
    float minX, maxX, minY, maxY;
};

PointBounds BoundsOf(const std::vector<OutlinePointF>& pts) {
    PointBounds b{pts[0].p.x, pts[0].p.x, pts[0].p.y, pts[0].p.y};
    for (const auto& p : pts) {
        b.minX = std::min(b.minX, p.p.x);
        b.maxX = std::max(b.maxX, p.p.x);
        b.minY = std::min(b.minY, p.p.y);
        b.maxY = std::max(b.maxY, p.p.y);
    }
    return b;
}

int RoundPoint(float v) { return Trunc(static_cast<double>(v) + 0.5); }

// Integer points for the fill: each contour closed explicitly when the outline has several,
// since a contour start carries no edge from the point before it.
std::vector<RasterPoint> FillPointsOf(const std::vector<OutlinePointF>& pts, bool several) {
    std::vector<RasterPoint> fill;
    fill.reserve(pts.size() + 8);
    auto rnd = RoundPoint;
    if (several) {
        // The outline starts at vertex 1 and ends at vertex 0: rotate so that
        // it starts at vertex 0 (the last point), then close each contour.
        std::vector<OutlinePointF> ring;
        ring.push_back(pts.back());
        ring.insert(ring.end(), pts.begin(), pts.end() - 1);
        ring.front().restart = 1;
        size_t start = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            if (i > 0 && ring[i].restart) {
                fill.push_back({rnd(ring[start].p.x), rnd(ring[start].p.y), 0});
                start = i;
            }
            fill.push_back({rnd(ring[i].p.x), rnd(ring[i].p.y), i == start ? 1 : 0});
        }
        fill.push_back({rnd(ring[start].p.x), rnd(ring[start].p.y), 0});
    } else {
        for (const auto& p : pts) fill.push_back({rnd(p.p.x), rnd(p.p.y), 0});
    }
    return fill;
}

// The gradient's reference box: the style's own, or the drawn outline's box mapped back through
// the style's matrix (the outline's when it gives none).
RectI GradientBox(const OutlineStyle& st, const AffineD& matrix, const PointBounds& b, int F) {
    const AffineD back = st.boxBack ? *st.boxBack : matrix;
    if (st.box) return *st.box;
    if (back.IsIdentity()) return RectI{Trunc(b.minX / F), Trunc(b.minY / F), Trunc(b.maxX / F), Trunc(b.maxY / F)};
    // The drawn outline's box mapped back through the matrix and replaced by the box of its
    // four corners.
    const double bdet = back.Det() == 0.0 ? 1.0 : back.Det();
    const double xs[2] = {b.minX / F, b.maxX / F}, ys[2] = {b.minY / F, b.maxY / F};
    double l = 1e300, t = 1e300, rr = -1e300, bb = -1e300;
    for (double px : xs)
        for (double py : ys) {
            const double u = (back.d * px - back.c * py) / bdet, v = (-back.b * px + back.a * py) / bdet;
            l = std::min(l, u), rr = std::max(rr, u), t = std::min(t, v), bb = std::max(bb, v);
        }
    return {Trunc(l), Trunc(t), Trunc(rr), Trunc(bb)};
}

void FillOutline(const std::vector<RasterPoint>& fill, const PointBounds& b, const Quality& q, float zoom,
                 const AffineD& matrix, const OutlineStyle& st, const StateDrawArgs& a, MaskView& mask) {
    RasterCanvas* canvas = a.canvas;
    const int F = q.factor;
    const double H = matrix.a, I = matrix.c, J = matrix.d, K = matrix.b;
    const bool identity = matrix.IsIdentity();
    const CShapeParent* parent = st.parent;
    const int spanLeft = Trunc(std::floor(b.minX / F) * F);
    const int spanRight = Trunc(std::ceil(b.maxX / F) * F);
    const int useMask = st.useMask;
    PolygonRenderArgs r;
    r.canvas = canvas;
    r.mask = &mask;
    r.useMask = useMask;
    r.antiAlias = st.thickness > 0 ? 0 : (a.edgeFlag ? 1 : 0);
    r.factor = F;
    r.shift = q.shift;
    r.colour = st.body;
    r.transparency = st.fillTrans;
    r.supersample = st.averaged ? 1 : 0;
    r.bufferOrigin = spanLeft;
    r.bufferWidth = spanRight - spanLeft;
    r.tintGreen = a.tintGreen;
    r.tintBlue = a.tintBlue;
    r.zoom = zoom;
    const AffineF outline{
        static_cast<float>(H), static_cast<float>(K), static_cast<float>(I), static_cast<float>(J), 0.0f, 0.0f};
    if (!st.fillTurnsItself && !identity) r.matrixOne = outline;
    if (st.bitmap) {
        r.bitmap = st.bitmap;
        r.matrixTwo = st.bitmapMatrix;
        r.tx = st.bitmapCorner.x;
        r.ty = st.bitmapCorner.y;
    } else if (st.gradient) {
        r.matrixTwo = st.gradientMatrix;
        r.shapeBox = GradientBox(st, matrix, b, F);
        r.gradient = st.gradient;
    }
    if (parent && parent->HasShadow() && !a.maskPass) {
        const int sx = Trunc(parent->ShadowOffset().x * zoom * F), sy = Trunc(parent->ShadowOffset().y * zoom * F);
        std::vector<RasterPoint> shadow = fill;
        for (auto& p : shadow) {
            p.x += sx;
            p.y += sy;
        }
        PolygonRenderArgs sh = r;
        sh.points = shadow.data();
        sh.count = static_cast<int>(shadow.size());
        sh.colour = parent->GetShadowColor();
        sh.transparency = static_cast<int>(parent->GetShadowTrans());
        sh.antiAlias = 1;
        sh.supersample = 0;
        sh.gradient = nullptr;
        sh.bitmap = nullptr;
        sh.matrixTwo = {};
        PolygonRender(sh).Fill();
    }
    if (a.maskPass) {
        if (a.grid) {
            SimplePolygonFill(&mask, F, q.shift, static_cast<int>(fill.size()), fill.data()).Fill();
            a.grid->SetFlag(1);
        }
    } else if (!(st.picture && F == 1 && CopyPictureInside(*canvas, *st.picture, st.bitmapCorner, zoom, fill))) {
        r.points = fill.data();
        r.count = static_cast<int>(fill.size());
        PolygonRender(r).Fill();
    }
}

void DrawBorder(const std::vector<OutlinePointF>& pts, const std::vector<RasterPoint>& fill, bool several,
                int openCount, int F, float zoom, const OutlineStyle& st, const StateDrawArgs& a, MaskView& mask) {
    RasterCanvas* canvas = a.canvas;
    const CShapeParent* parent = st.parent;
    const bool E = st.filled;
    const int W = st.width;
    const int useMask = st.useMask;
    auto rnd = RoundPoint;
    const bool closed = st.closed;
    if (st.skipBorder) return;
    std::vector<LinePoint> line;
    line.reserve(fill.size());
    int outlineCount;
    if (several && closed) {
        // Each contour closed on itself (the fill's explicitly closed ring):
        // no segment joins the end of one contour to the start of another.
        for (const auto& p : fill) line.push_back({p.x / F, p.y / F, p.brk, 1});
        outlineCount = static_cast<int>(line.size());
    } else {
        for (const auto& p : pts) line.push_back({rnd(p.p.x) / F, rnd(p.p.y) / F, p.restart, 1});
        outlineCount = std::min(openCount, static_cast<int>(line.size()));
    }
    const int count = static_cast<int>(line.size());
    // OpenGL smooths slanted and curved outlines; straight axis-aligned ones, outlines of
    // several contours and masked ones keep the canvas's own lines.
    const auto share = [&](int i, int j) { return line[i].x == line[j].x || line[i].y == line[j].y; };
    const bool axisAligned = W == 1 && ((count == 2 && share(0, 1)) ||
                                        (count == 4 && share(0, 1) && share(1, 2) && share(2, 3) && share(3, 0)));
    if (canvas->IsReady() && !axisAligned && !several && !(useMask && mask.active)) {
        std::vector<GLLinePoint> smooth;
        smooth.reserve(pts.size());
        const float h = static_cast<float>(canvas->Height());
        // Pixel centres, so that the smoothed line lies where the canvas's line would.
        for (const auto& p : pts) smooth.push_back({p.p.x / F + 0.5f, h - (p.p.y / F + 0.5f), p.restart, 1});
        GLOutlineRender(canvas, &mask, useMask, a.edgeFlag, closed ? 1 : 0, E ? 1 : 0, outlineCount, count,
                        smooth.data(), st.body, st.border, W, st.borderTrans)
            .Draw();
    } else {
        OutlineRender(canvas, &mask, useMask, a.edgeFlag, closed ? 1 : 0, E ? 1 : 0, outlineCount, count, line.data(),
                      st.body, st.border, W, st.borderTrans)
            .Draw();
    }
    if (parent && parent->HasShadow() && !E) {
        const int sx = Trunc(parent->ShadowOffset().x * zoom), sy = Trunc(parent->ShadowOffset().y * zoom);
        for (auto& p : line) {
            p.x += sx;
            p.y += sy;
        }
        OutlineRender(canvas, &mask, useMask, a.edgeFlag, closed ? 1 : 0, 0, outlineCount, count, line.data(), st.body,
                      parent->GetShadowColor(), W, static_cast<int>(parent->GetShadowTrans()))
            .Draw();
    }
}

}  // namespace

void DrawOutlinePoints(const std::vector<OutlinePointF>& pts, int openCount, const Quality& q, float zoom,
                       const AffineD& matrix, const OutlineStyle& st, const StateDrawArgs& a) {
    RasterCanvas* canvas = a.canvas;
    if (!canvas || pts.empty()) return;
    const int F = q.factor;

    // Bounds, widening the caller's extent, and culling.
    const PointBounds b = BoundsOf(pts);
    if (a.extent) a.extent->Widen(Trunc(b.minX / F), Trunc(b.minY / F), Trunc(b.maxX / F), Trunc(b.maxY / F));
    const bool visible = static_cast<float>(F) * canvas->Width() > b.minX && b.maxX >= 0.0f &&
                         static_cast<float>(F) * canvas->Height() > b.minY && b.maxY >= 0.0f;
    if (!visible) {
        if (a.maskPass && a.grid) a.grid->SetFlag(1);
        return;
    }
    const bool several =
        std::count_if(pts.begin(), pts.end(), [](const OutlinePointF& p) { return p.restart != 0; }) > 0;
    const std::vector<RasterPoint> fill = FillPointsOf(pts, several);
    MaskView mask = ViewOf(a.grid);
    if (st.filled && fill.size() > 2) FillOutline(fill, b, q, zoom, matrix, st, a, mask);
    if (st.beforeBorder) st.beforeBorder();
    if (st.width > 0 && !a.maskPass) DrawBorder(pts, fill, several, openCount, q.factor, zoom, st, a, mask);
}

}  // namespace glim::draw
