/*
 * Turns the states of a key frame into pixels. DrawKeyFrame passes ghost frames and the frame
 * itself to FrameDrawer::DrawWithMask, which first lets a shape's mask fill the shared grid and
 * then draws the shape through the registry's draw function. For vertex shapes DrawVertexShape
 * flattens the vertices into an outline and settles colours and transparencies, and
 * DrawOutlinePoints paints shadow, fill, marks and border from that outline. The grid carries
 * state between shapes, so a mask must be drawn before what it masks. Outline points are in
 * oversampled pixels, factor times the canvas pixel, until the border is drawn.
 */
#include "render/frame/shape_draw.h"
#include "render/frame/outline_draw.h"
#include "base/text/messages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/host/host.h"
#include "base/memory/byte_buffer.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "render/raster/render_records.h"

namespace glim::draw {

namespace {

// A null grid gives an empty view, so the renderers below can be handed the address of a view in
// either case.
MaskView ViewOf(app::ByteGrid* grid) { return grid ? MaskView::Of(*grid) : MaskView{}; }

// Cuts towards zero, so 2.9 gives 2 and -0.5 gives 0. NaN becomes 0 and large values stop at one
// thousand million either way, because converting a double that int cannot hold is undefined.
int Trunc(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

}  // namespace

// Picks the oversampling factor, its base-2 logarithm as the shift, and the depth for flattening
// curves. Borderless shapes get less oversampling as the zoom grows: 8 below zoom 2, 4 from 2, 2
// from 3. With a border or from zoom 4 the factor is 1 and only the depth varies, so a bordered
// shape at zoom 5 gets {1, 0, 2}. Factor and shift must stay in step, since the fill receives
// both.
Quality ChooseQuality(bool plainRectangle, bool glyphQuality, bool outlineOnly, int borderWidth, float zoom) {
    if (plainRectangle) return {1, 0, 4};
    if (glyphQuality && outlineOnly) return {1, 0, 4};
    if (glyphQuality) return {4, 2, 4};
    if (borderWidth > 0 || zoom >= 4.0f) return {1, 0, zoom < 4.0f ? 4 : zoom > 10.0f ? 1 : 2};
    if (zoom >= 3.0f) return {2, 1, 3};
    if (zoom >= 2.0f) return {4, 2, 4};
    return {8, 3, 4};
}

// Moves a transparency towards 255 by dimming/256 of the distance left. With dimming 210, 0
// becomes 209 and 100 becomes 100 + (155 * 210 >> 8) = 227, so a more transparent shape stays the
// more transparent one.
int Dim(int t, int dimming) {
    if (dimming <= 0) return std::clamp(t, 0, 255);
    return std::clamp(t + (((255 - t) * dimming) >> 8), 0, 255);
}

// Borders grow with the zoom but do not shrink below their nominal width when zoomed out:
// thickness 3 gives 4 at zoom 1.5 and 3 at zoom 0.5. Zero stays zero, which callers read as no
// border.
int BorderWidthAtZoom(int thickness, float zoom) {
    if (zoom > 1.0f) return Trunc(static_cast<double>(thickness) * zoom);
    return thickness;
}

// Handles grow in whole steps, not smoothly: at zoom 8 the multiplier is Trunc(2.64) = 2, so a
// size of 3 becomes 6. Up to zoom 3 the size is used as given.
int GetScaledHandleSize(int handleSize, float zoom) {
    if (zoom > 3.0f) return handleSize * Trunc(zoom * 0.33);
    return handleSize;
}

StateDrawArgs FromShapeDrawArgs(const ShapeDrawArgs& d, app::ByteGrid* grid) {
    StateDrawArgs a;
    a.canvas = d.canvas;
    // A grid passed by the caller takes precedence over the one in the arguments.
    a.grid = grid ? grid : d.grid;
    a.edgeFlag = d.antiAlias ? 1 : 0;
    a.outlineOnly = d.wireFrame;
    a.origin = {Trunc(d.origin.x), Trunc(d.origin.y)};
    a.zoom = d.zoom;
    a.extent = d.extent;
    // The clamp also turns a negative value into 0, so the -1 that FrameDrawer::DrawInContext
    // treats as a request to choose the dimming cannot come from here.
    a.dimming = std::clamp(d.transparency, 0, 255);
    return a;
}

// The margin moves all four sides outwards, and the line style goes back to 0 after the last side
// so that later lines on this canvas are not drawn in style 2.
void DrawDashedRect(RasterCanvas& c, const IRect& r, int margin, ColorRef colour) {
    const int l = r.left - margin, t = r.top - margin, rt = r.right + margin, b = r.bottom + margin;
    const int red = render::RedOf(colour), green = render::GreenOf(colour), blue = render::BlueOf(colour);
    c.SetLineStyle(2);
    c.DrawLine(l, t, rt, t, red, green, blue);
    c.DrawLine(rt, t, rt, b, red, green, blue);
    c.DrawLine(rt, b, l, b, red, green, blue);
    c.DrawLine(l, b, l, t, red, green, blue);
    c.SetLineStyle(0);
}

// ---------------------------------------------------------------------------
// Vertex shape
// ---------------------------------------------------------------------------

void DrawVertexShape(ShapeWVByFrame& s, const StateDrawArgs& a) {
    RasterCanvas* canvas = a.canvas;
    if (!canvas) return;
    const int thickness = static_cast<int>(s.GetBorderThickness());
    // This test comes before the grid is cleared, so a disabled mask, or one with neither fill nor
    // border, leaves the grid as it was.
    if ((!s.IsFilled() && thickness == 0) || !s.IsEnabled()) return;
    CShapeParent* parent = s.GetShapeParent();
    const bool isMask = parent && parent->IsMask();
    // A mask empties the grid on either pass, before the return below. In the mask pass this gives
    // the fill a blank grid; in the ordinary pass a shown mask clears it and then draws nothing of
    // itself.
    if (isMask && a.grid) a.grid->Clear();
    if (isMask && parent->IsMaskShown() && !a.maskPass) return;
    const int n = s.GetVertexCount();
    if (n == 0) return;

    // Border width, scale and filled flag.
    int W = BorderWidthAtZoom(thickness, a.zoom);
    const float zoom = a.zoom;  // no effect scale applies here
    bool E = s.IsFilled() != 0;
    // Wire frame forces a one-pixel border even on a shape with none. Turning the fill off also
    // keeps the gradient from being built below.
    if (a.outlineOnly) {
        W = 1;
        E = false;
    }
    int A = static_cast<int>(s.GetBodyTrans());
    int B = static_cast<int>(s.GetBorderTrans());
    // kUnsetInt marks an override as absent, so 0 remains a usable override value.
    if (a.fillTransOverride != kUnsetInt) A = a.fillTransOverride;
    if (a.borderTransOverride != kUnsetInt) B = a.borderTransOverride;
    A = std::clamp(A, 0, 255);
    B = std::clamp(B, 0, 255);

    const Quality q = ChooseQuality(false, false, a.outlineOnly, W, zoom);
    const int F = q.factor;

    // Translation and centre shift.
    float x = s.GetX(), y = s.GetY();
    float csx = a.centreShiftX, csy = a.centreShiftY;
    // Normally the translation is added after the matrix. Moved into the centre shift, it goes
    // through the matrix and the extra scale together with the vertices; x and y are zeroed so
    // that it is not counted twice.
    if (a.translationIntoCentre) {
        csx += x;
        csy += y;
        x = y = 0.0f;
    }
    const double tx = static_cast<double>(x) * zoom, ty = static_cast<double>(y) * zoom;
    // The caller's matrix (no effect matrix applies here): H, I, J, K.
    const double H = a.a, I = a.d, J = a.b, K = a.c;
    const bool identity = H == 1.0 && J == 1.0 && I == 0.0 && K == 0.0;

    // Outline points. The translation is carried in the vertex offset, mapped
    // back through the matrix, so that it keeps its fraction of a pixel.
    OutlineMapping m;
    m.depth = q.depth;
    m.offset = a.origin;
    m.oversampling = static_cast<unsigned>(F);
    const double scale = static_cast<double>(zoom) * a.extraScale;
    m.scale = static_cast<float>(scale);
    m.matrix.a = static_cast<float>(H);
    m.matrix.c = static_cast<float>(I);
    m.matrix.b = static_cast<float>(K);
    m.matrix.d = static_cast<float>(J);
    // The shift is the translation multiplied by the inverse matrix and divided by the scale, so
    // that mapping it forward gives the translation back. With H = J = 2, no cross terms, scale 1
    // and tx = 10, det is 4, the shift is 2 * 10 / 4 = 5, and the matrix turns 5 into 10 again.
    const double det = H * J - I * K;
    if (det != 0.0 && scale != 0.0) {
        m.shift.x = static_cast<float>(csx + (J * tx - I * ty) / det / scale);
        m.shift.y = static_cast<float>(csy + (-K * tx + H * ty) / det / scale);
    } else {
        m.shift.x = csx;
        m.shift.y = csy;
        // A singular matrix or zero scale has no inverse, so the translation is added after the
        // matrix as a pivot instead, rounded to whole pixels.
        m.pivot = {Trunc(tx + 0.5), Trunc(ty + 0.5)};
    }
    std::vector<OutlinePointF> pts;
    pts.reserve(static_cast<size_t>(n) * 4);
    CVertexByFrame* v0 = s.GetVertex(0);
    if (!v0) return;
    FPoint cur;
    {
        // The starting point of the first segment, put through the same scale, matrix, pivot and
        // oversampling as the mapping describes; a curve into vertex 1 needs it in the units of
        // the outline points.
        const double u = (v0->GetX() + m.shift.x) * scale, v = (v0->GetY() + m.shift.y) * scale;
        cur = {static_cast<float>((a.origin.x + H * u + I * v + m.pivot.x) * F),
               static_cast<float>((a.origin.y + K * u + J * v + m.pivot.y) * F)};
    }
    bool hasCurves = false;
    int openCount = 0;
    bool tooMany = false;
    // Runs over vertices 1 to n-1 and then 0, so the last step adds the closing segment. openCount
    // records how many points came before that segment, which lets an open line be told apart from
    // its closed form.
    for (int k = 1; k <= n; ++k) {
        const int i = k == n ? 0 : k;
        // Tested before a vertex is added, so one curve can still carry the list past the limit;
        // the resize below cuts off that excess.
        if (static_cast<int>(pts.size()) >= kMaxOutlinePoints) {
            tooMany = true;
            break;
        }
        if (k == n) openCount = static_cast<int>(pts.size());
        CVertexByFrame* v = s.GetVertex(i);
        if (!v) continue;
        v->AddOutlinePointsF(m, cur, pts);
        if (v->IsSpline()) hasCurves = true;
    }
    if (tooMany) {
        // Breaking out of the loop leaves openCount at 0, and then all points count as belonging
        // to the open line. The value is taken before the resize and may exceed the final size,
        // which DrawOutlinePoints allows for by capping it.
        openCount = std::min<int>(openCount ? openCount : static_cast<int>(pts.size()), static_cast<int>(pts.size()));
        if (static_cast<int>(pts.size()) > kMaxOutlinePoints) pts.resize(kMaxOutlinePoints);
        platform::GetHost().MessageBox(MessageText(kMsgTooManyPoints), "", platform::MB_OK);
    }
    if (pts.empty()) return;
    (void)hasCurves;

    OutlineStyle st;
    st.parent = parent;
    st.filled = E;
    // Thickness is the shape's own value and width the one to draw. Both are needed: the width
    // depends on zoom and wire frame, while the fill decides about edge smoothing from the
    // thickness.
    st.thickness = thickness;
    st.width = W;
    st.body = s.GetBodyColor();
    st.fillTrans = Dim(A, a.dimming);
    st.border = s.GetBorderColor();
    st.borderTrans = Dim(B, a.dimming);
    st.closed = parent ? parent->IsClosed() != 0 : true;
    st.skipBorder = s.GetLineStyle() != 0 && !st.closed && !s.IsFilled();
    st.useMask = s.IsMasked();
    GradientRamp ramp;
    OutlineMatrix matrix{H, I, J, K};
    if (CGradient* g = s.GetGradient(); g && E) {
        // The ramps must be built with the dimmed transparency before they are read into ramp
        // below. The local ramp is only pointed to by the style, so it has to live until
        // DrawOutlinePoints returns.
        g->BuildColorRamp(st.fillTrans);
        ramp.linear = g->IsLinear() != 0;
        ramp.gx = g->m_fCentreX;
        ramp.gy = g->m_fCentreY;
        ramp.red = g->m_Red;
        ramp.green = g->m_Green;
        ramp.blue = g->m_Blue;
        ramp.transparency = g->m_Trans;
        st.gradient = &ramp;
        st.gradientMatrix = {g->m_fScaleX, g->m_fScaleY, g->m_fSkewB, g->m_fSkewC};
        // The shape's own bounds fit the gradient only when no matrix is applied. In the other
        // case the box is left unset and DrawOutlinePoints derives one from the drawn outline.
        if (identity) {
            IRect box;
            s.GetBoundsRect(box, FPoint{static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)}, zoom);
            st.box = CanvasRect{box.left, box.top, box.right, box.bottom};
        }
    }
    // Effect marks: a dashed box around the shape.
    if (!a.noMarks && !a.maskPass && parent) {
        // The callback holds references to this function's arguments, which is valid because
        // DrawOutlinePoints runs it before returning. The first colour wins when a shape has
        // effects of both groups, and the margin follows the zoom: 8 pixels at zoom 2.
        st.beforeBorder = [&s, &a, parent, canvas] {
            IRect box;
            s.GetBoundsRect(box, FPoint{static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)}, a.zoom);
            const int margin = Trunc(a.zoom * 4.0);
            if (parent->HasMotionScript() || parent->Has3dEffect() || parent->HasFilter() || parent->GetBlendMode() > 1)
                DrawDashedRect(*canvas, box, margin, render::Rgb(150, 130, 255));
            else if (parent->HasTransition() || parent->HasSpinRotate())
                DrawDashedRect(*canvas, box, margin, render::Rgb(0, 155, 70));
        };
    }
    DrawOutlinePoints(pts, openCount, q, zoom, matrix, st, a);
}

// Shared by key-frame states and tween steps. Takes points that already include origin, zoom and
// matrix; the matrix is passed again only so that the gradient can be mapped back through it. The
// order is bounds, shadow, fill, callback, border, and in a mask pass only the grid is written.
void DrawOutlinePoints(const std::vector<OutlinePointF>& pts, int openCount, const Quality& q, float zoom,
                       const OutlineMatrix& matrix, const OutlineStyle& st, const StateDrawArgs& a) {
    RasterCanvas* canvas = a.canvas;
    if (!canvas || pts.empty()) return;
    const int F = q.factor;
    const double H = matrix.H, I = matrix.I, J = matrix.J, K = matrix.K;
    const bool identity = matrix.IsIdentity();
    const double det = matrix.Det();
    const CShapeParent* parent = st.parent;
    const bool E = st.filled;
    const int W = st.width;

    // Bounds, widening the caller's extent, and culling.
    float minX = pts[0].p.x, maxX = pts[0].p.x, minY = pts[0].p.y, maxY = pts[0].p.y;
    for (const auto& p : pts) {
        minX = std::min(minX, p.p.x);
        maxX = std::max(maxX, p.p.x);
        minY = std::min(minY, p.p.y);
        maxY = std::max(maxY, p.p.y);
    }
    // Widened before culling, so shapes outside the canvas still count in the extent. The division
    // by F brings the bounds back to canvas pixels.
    if (a.extent) a.extent->Widen(Trunc(minX / F), Trunc(minY / F), Trunc(maxX / F), Trunc(maxY / F));
    const bool visible = static_cast<float>(F) * canvas->Width() > minX && maxX >= 0.0f &&
                         static_cast<float>(F) * canvas->Height() > minY && maxY >= 0.0f;
    if (!visible) {
        // A mask that lies wholly off the canvas still sets the flag, as the filling path does.
        if (a.maskPass && a.grid) a.grid->SetFlag(1);
        return;
    }
    // The span is widened to whole canvas pixels but kept in oversampled units. With F = 8, bounds
    // 13 to 21 become 8 to 24, so the buffer covers two complete pixels.
    const int spanLeft = Trunc(std::floor(minX / F) * F);
    const int spanRight = Trunc(std::ceil(maxX / F) * F);

    // Integer points for the fill: each contour closed explicitly when the
    // outline has several, since a contour start carries no edge from the
    // point before it.
    std::vector<RasterPoint> fill;
    fill.reserve(pts.size() + 8);
    // One restart mark is enough to make the outline count as several contours.
    const bool several = std::count_if(pts.begin(), pts.end(), [](const OutlinePointF& p) { return p.restart != 0; }) > 0;
    auto rnd = [](float v) { return Trunc(static_cast<double>(v) + 0.5); };
    if (several) {
        // The outline starts at vertex 1 and ends at vertex 0: rotate so that
        // it starts at vertex 0 (the last point), then close each contour.
        std::vector<OutlinePointF> ring;
        ring.push_back(pts.back());
        ring.insert(ring.end(), pts.begin(), pts.end() - 1);
        ring.front().restart = 1;
        size_t start = 0;
        // At each restart the finished contour gets its first point again, unmarked, before the
        // new one begins; the line after the loop does this for the last contour. Two contours of
        // three points thus become eight fill points. Only the first point of a contour carries
        // the mark 1.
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

    MaskView mask = ViewOf(a.grid);
    const int useMask = st.useMask;

    // Fill.
    if (E && fill.size() > 2) {
        PolygonRenderArgs r;
        r.canvas = canvas;
        r.mask = &mask;
        r.useMask = useMask;
        // Fill edges are smoothed only for shapes without border thickness. The thickness is
        // tested rather than the width, so the drawn border width does not affect the choice.
        r.antiAlias = st.thickness > 0 ? 0 : (a.edgeFlag ? 1 : 0);
        r.factor = F;
        r.shift = q.shift;
        r.colour = st.body;
        r.transparency = st.fillTrans;
        r.bufferOrigin = spanLeft;
        r.bufferWidth = spanRight - spanLeft;
        r.tintGreen = a.tintGreen;
        r.tintBlue = a.tintBlue;
        r.zoom = zoom;
        if (st.gradient) {
            r.matrixTwo = st.gradientMatrix;
            if (identity) {
                // Tween steps set no box, so for them the outline's bounds in canvas pixels stand
                // in.
                r.shapeBox = st.box ? *st.box
                                    : CanvasRect{Trunc(minX / F), Trunc(minY / F), Trunc(maxX / F), Trunc(maxY / F)};
            } else {
                // The filler maps pixels back through the caller's matrix: the
                // box is the drawn outline's box mapped back the same way.
                r.matrixOne = {static_cast<float>(H), static_cast<float>(J), static_cast<float>(K),
                               static_cast<float>(I)};
                // Replacing a zero determinant only avoids dividing by zero.
                const double dt = det == 0.0 ? 1.0 : det;
                const double xs[2] = {minX / F, maxX / F}, ys[2] = {minY / F, maxY / F};
                // All four corners are mapped because a turn can make any of them the extreme one.
                // For a quarter turn (H = J = 0, I = -1, K = 1) a box of 0..10 by 0..4 maps back
                // to 0..4 by -10..0.
                double l = 1e300, t = 1e300, rr = -1e300, bb = -1e300;
                for (double px : xs)
                    for (double py : ys) {
                        const double u = (J * px - I * py) / dt, v = (-K * px + H * py) / dt;
                        l = std::min(l, u), rr = std::max(rr, u), t = std::min(t, v), bb = std::max(bb, v);
                    }
                r.shapeBox = {Trunc(l), Trunc(t), Trunc(rr), Trunc(bb)};
            }
            r.gradient = st.gradient;
        }
        // The shadow is a shifted copy of the fill in one flat colour, drawn first so that the
        // fill lies over it. Offsets are multiplied by F because the fill points are oversampled:
        // an offset of 3 at zoom 2 with F = 4 is 24 units, or 6 pixels.
        if (parent && parent->HasShadow() && !a.maskPass) {
            const int sx = Trunc(parent->GetShadowX() * zoom * F), sy = Trunc(parent->GetShadowY() * zoom * F);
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
            sh.gradient = nullptr;
            sh.matrixTwo = {};
            PolygonRender(sh).Fill();
        }
        // The mask pass writes coverage to the grid through the view and leaves the canvas alone;
        // colour, transparency and gradient play no part in it.
        if (a.maskPass) {
            if (a.grid) {
                SimplePolygonFill(&mask, F, q.shift, static_cast<int>(fill.size()), fill.data()).Fill();
                a.grid->SetFlag(1);
            }
        } else {
            r.points = fill.data();
            r.count = static_cast<int>(fill.size());
            PolygonRender(r).Fill();
        }
    }

    // Runs before the skipBorder test, so a shape whose border is left out still shows its effect
    // marks.
    if (st.beforeBorder) st.beforeBorder();

    // Border.
    if (W > 0 && !a.maskPass) {
        const bool closed = st.closed;
        if (st.skipBorder) return;
        std::vector<LinePoint> line;
        line.reserve(fill.size());
        int outlineCount;
        // Dividing by F returns the points to canvas pixels. The closed ring already contains the
        // repeated points, so its whole length is the outline count; in the other branch the
        // points keep their original order, to which openCount refers.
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
        OutlineRender(canvas, &mask, useMask, a.edgeFlag, closed ? 1 : 0, E ? 1 : 0, outlineCount, count,
                      line.data(), st.body, st.border, W, st.borderTrans)
            .Draw();
        // A filled shape has already cast its shadow from the fill, so only unfilled ones cast it
        // from the line. The points are shifted in place, so the border itself has to be drawn
        // before this. No factor F applies, as these are canvas pixels.
        if (parent && parent->HasShadow() && !E) {
            const int sx = Trunc(parent->GetShadowX() * zoom), sy = Trunc(parent->GetShadowY() * zoom);
            for (auto& p : line) {
                p.x += sx;
                p.y += sy;
            }
            OutlineRender(canvas, &mask, useMask, a.edgeFlag, closed ? 1 : 0, 0, outlineCount, count,
                          line.data(), st.body, parent->GetShadowColor(), W,
                          static_cast<int>(parent->GetShadowTrans()))
                .Draw();
        }
    }
}

// ---------------------------------------------------------------------------
// Marks
// ---------------------------------------------------------------------------

void DrawVertexMarks(const ShapeWVByFrame& s, const MarkArgs& a) {
    RasterCanvas* c = a.canvas;
    if (!c || !s.IsEnabled()) return;
    const CShapeParent* parent = s.GetShapeParent();
    if (parent && parent->IsMask() && parent->IsMaskShown()) return;
    const int n = s.GetVertexCount();
    if (n == 0) return;
    // The shape's translation is cut to whole pixels once and added to each vertex, so all marks
    // of a shape move together.
    const int cx = Trunc(a.zoom * s.GetX()), cy = Trunc(a.zoom * s.GetY());
    if (a.noDraw) return;
    const ColorRef pointColour = s.IsLocked() ? render::Rgb(102, 102, 102) : a.pointColour;
    const ColorRef restartColour = render::Rgb(102, 102, 204);
    c->SetLineWidth(1);
    c->SetColor(pointColour);
    const int r = GetScaledHandleSize(a.handleSize, a.zoom);
    const bool whole = s.IsSelected() != 0;
    // Showing all points needs both the caller's request and the shape's own flag.
    const bool showAll = a.showAll && s.m_bFlagB != 0;
    const bool big = a.zoom > 6.0f;
    auto dot = [&](int x, int y) {
        if (!big) {
            c->SetPixel(x, y, a.dotColour);
            return;
        }
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) c->SetPixel(x + dx, y + dy, a.dotColour);
    };
    const bool closedOrFilled = (parent && parent->IsClosed()) || s.IsFilled();
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = s.GetVertex(i);
        if (!v) continue;
        const int px = v->GetViewX(a.origin, a.zoom) + cx, py = v->GetViewY(a.origin, a.zoom) + cy;
        // A selected vertex, or any vertex of a selected shape, gets a frame; the others get eight
        // dots at the corners and side middles, and only when all points are shown. The colour is
        // put back after the frame because a contour start uses its own.
        if (whole || v->IsSelected()) {
            c->SetColor(v->IsRestart() ? restartColour : pointColour);
            c->FrameRect({px - r, py - r, px + r, py + r});
            c->SetColor(pointColour);
        } else if (showAll) {
            const int ring[8][2] = {{-r, -r}, {0, -r}, {r, -r}, {r, 0}, {r, r}, {0, r}, {-r, r}, {-r, 0}};
            for (auto& d : ring) dot(px + d[0], py + d[1]);
        }
        if (!v->IsSpline()) continue;
        if (i == 0 && !closedOrFilled) continue;  // vertex 0's control point belongs to the closing segment
        const bool controlShown = showAll || whole || v->IsControlSelected();
        if (!controlShown) continue;
        const int qx = v->GetControlViewX(a.origin, a.zoom) + cx, qy = v->GetControlViewY(a.origin, a.zoom) + cy;
        // Control points differ from vertices by outline: a bevelled box when selected, otherwise
        // eight dots in an octagon. Above zoom 6 the octagon is three times as large and its dots
        // are 3 x 3 pixels.
        if (whole || v->IsControlSelected()) {
            c->FrameBevelBox(qx - r, qy - r, qx + r, qy + r);
        } else if (!big) {
            const int oct[8][2] = {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}};
            for (auto& d : oct) c->SetPixel(qx + d[0], qy + d[1], a.dotColour);
        } else {
            const int oct[8][2] = {{-3, -6}, {3, -6}, {6, -3}, {6, 3}, {3, 6}, {-3, 6}, {-6, 3}, {-6, -3}};
            for (auto& d : oct) dot(qx + d[0], qy + d[1]);
        }
    }
}

// ---------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------

void DrawState(const KindRegistry& kinds, ShapeByFrame& state, const StateDrawArgs& a) {
    // A kind that is not registered, or has no draw function, is passed over silently.
    const KindEntry* entry = kinds.Find(state);
    if (entry && entry->draw) entry->draw(state, a);
}

// Draws the state's shown mask into the grid first, then the state. The set of drawn masks lets
// several shapes under one mask share a single mask pass.
void FrameDrawer::DrawWithMask(ShapeByFrame& state, const StateDrawArgs& a) {
    ShapeByFrame* mask = state.m_pMaskPartner;
    if (mask && mask->GetShapeParent() && mask->GetShapeParent()->IsMaskShown() && !m_DrawnMasks.count(mask)) {
        m_DrawnMasks.insert(mask);
        StateDrawArgs m = a;
        m.noMarks = false;
        m.maskPass = true;
        m.edgeFlag = 1;
        // The mask must cover its full area whatever the view options are: in wire frame a vertex
        // shape loses its fill, and nothing would reach the grid.
        m.outlineOnly = false;
        m.dimming = 0;
        DrawState(*mask, m);
    }
    StateDrawArgs own = a;
    // Reset so that a caller's arguments cannot send the state itself into the grid.
    own.maskPass = false;
    DrawState(state, own);
}

void FrameDrawer::DrawInContext(ShapeByFrame& state, const CShapeParent* edited, StateDrawArgs a) {
    // -1 asks for a choice: states of the edited parent are drawn at full strength and others
    // dimmed by 210, while any other value is kept.
    if (a.dimming == -1) a.dimming = state.GetShapeParent() == edited ? 0 : 210;
    DrawWithMask(state, a);
}

// The range includes lowestLevel but not maskLevel: with 2 and 5, levels 2, 3 and 4 are linked.
// Linking also changes the shape parent, which stops being a mask itself and loses its shadow, so
// the effect reaches beyond this one state.
void LinkToMask(ShapeByFrame& state, ShapeByFrame& mask, int maskLevel, int lowestLevel) {
    const int level = state.GetLevel();
    if (level >= maskLevel || level < lowestLevel) return;
    state.m_pMaskPartner = &mask;
    if (CShapeParent* p = state.GetShapeParent()) {
        p->SetMask(0);
        p->SetMdValue(-1);
        p->SetShadow(false);
    }
}

void LinkMaskedShapes(ShapeByFrame& state, const CFunMovie& movie, CKeyFrame& frame) {
    CShapeParent* parent = state.GetShapeParent();
    if (!parent || !parent->IsMask()) return;
    const int L = parent->GetLevel(), N = parent->GetMaskDepth();
    // Without key frames the limit stays at -1. Otherwise it becomes the highest level any key
    // frame reports, so the linked range is the narrowest of them; a key frame that lacks the mask
    // reports 0.
    int lowest = movie.GetKeyFrameCount() > 0 ? 0 : -1;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        int count = 0, level = 0;
        bool below = false;
        // Walks the list from its end down, and starts counting only after the mask's own state
        // has been passed, so shapes later in the list than the mask are ignored.
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            const ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            if (below) s->CountMaskedLayer(N, &count, &level);
            else if (s->GetShapeParent() == parent) below = true;
        }
        lowest = std::max(lowest, level);
    }
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* s = frame.GetShape(i);
        if (s && s != &state && s->GetLevel() <= L) LinkToMask(*s, state, L, lowest);
    }
}

// Ghosts fade with distance j, the farthest on the longer side always getting 230. For N = 4 the
// step is 34, giving 128, 162, 196 and 230; a single ghost gets 230. Both sides share N, so equal
// distances look equally faint.
int GhostTransparency(int before, int after, int j) {
    const int N = std::max(before, after);
    const int step = N > 1 ? 102 / (N - 1) : 0;
    return std::clamp(230 - (N - j) * step, 0, 255);
}

// Draws a cross of four arms, from 2 to 6 pixels out, leaving the point itself and its nearest
// pixels uncovered.
void DrawRegistrationMark(RasterCanvas& c, IPoint o) {
    for (int d = 2; d <= 6; ++d) {
        c.SetPixel(o.x - d, o.y, 0);
        c.SetPixel(o.x + d, o.y, 0);
        c.SetPixel(o.x, o.y - d, 0);
        c.SetPixel(o.x, o.y + d, 0);
    }
}

void DrawKeyFrame(CKeyFrame& frame, const KeyFrameDrawArgs& a) {
    if (!a.canvas) return;
    // The empty registry is declared before the drawer and therefore outlives it. Without kinds no
    // state is drawn, though vertex marks and the registration mark still are.
    const KindRegistry none;
    FrameDrawer drawer(a.kinds ? *a.kinds : none);
    StateDrawArgs base;
    base.canvas = a.canvas;
    base.grid = a.grid;
    base.origin = a.origin;
    base.zoom = a.zoom;
    base.edgeFlag = a.antiAlias ? 1 : 0;
    DrawExtent extent;
    base.extent = &extent;
    auto drawAll = [&](CKeyFrame& kf, int dimming) {
        drawer.BeginFrame();
        for (int i = 0; i < kf.GetShapeCount(); ++i) {
            ShapeByFrame* s = kf.GetShape(i);
            if (!s) continue;
            // One extent object serves all shapes, so it is cleared for each; otherwise it would
            // keep growing over the frame.
            extent.Clear();
            StateDrawArgs sa = base;
            sa.dimming = dimming;
            drawer.DrawWithMask(*s, sa);
        }
    };
    const int before = static_cast<int>(a.ghostsBefore.size()), after = static_cast<int>(a.ghostsAfter.size());
    // An empty key frame shows neither ghosts nor marks. Later ghosts are painted over the frame
    // and the marks over everything, so handles stay visible.
    if (frame.GetShapeCount() > 0) {
        for (int j = 1; j <= before; ++j)
            if (a.ghostsBefore[j - 1]) drawAll(*a.ghostsBefore[j - 1], GhostTransparency(before, after, j));
        drawAll(frame, 0);
        for (int j = 1; j <= after; ++j)
            if (a.ghostsAfter[j - 1]) drawAll(*a.ghostsAfter[j - 1], GhostTransparency(before, after, j));
        if (a.drawMarks) {
            MarkArgs marks = a.marks;
            marks.canvas = a.canvas;
            marks.origin = a.origin;
            marks.zoom = a.zoom;
            for (int i = 0; i < frame.GetShapeCount(); ++i)
                if (auto* wv = dynamic_cast<ShapeWVByFrame*>(frame.GetShape(i))) DrawVertexMarks(*wv, marks);
        }
    }
    if (a.nestedMovie) DrawRegistrationMark(*a.canvas, a.origin);
}

}  // namespace glim::draw
