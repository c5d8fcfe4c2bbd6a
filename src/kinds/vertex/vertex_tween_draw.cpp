#include "kinds/vertex/vertex_tween_draw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "geom/flatten.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_shape.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "render/frame/outline_draw.h"

namespace glim::draw {

namespace {

// The step's ramps, ready to read: the step gradient for steps 0..N (its ramps
// already carry the body transparency); past N the end state's own gradient.
// False for a solid fill.
bool StepRamp(const CTweenShapeWV& t, int step, int dimming, GradientRamp& ramp, AffineF& matrix) {
    const CGradient* g = nullptr;
    std::unique_ptr<CGradient> end;
    if (step <= t.GetStepCount()) {
        g = t.GetStepGradient(step);
    } else if (const ShapeByFrame* e = t.GetEndState(); e && e->GetGradient() && t.GetStepGradientCount() > 0) {
        end = e->GetGradient()->Clone();
        end->BuildColorRamp(std::clamp(t.GetBodyAlphaEnd(), 0, 255));
        g = end.get();
    }
    if (!g) return false;
    ramp = RampOf(*g);
    if (dimming > 0)
        for (int& v : ramp.transparency) v = Dim(v, dimming);
    matrix = g->GradientTransform();
    return true;
}

// The linear part of the step's placement and the point it keeps in place
// (stage units): X = C + M (q - C).
struct StepPlacement {
    AffineD m;
    double cx = 0.0, cy = 0.0;
};

StepPlacement PlacementOf(const CTweenShapeWV& t, int step) {
    float zoom = 1.0f, spinX = 1.0f, spinY = 1.0f, skew0 = 0.0f, skew1 = 0.0f;
    float px = 0.0f, py = 0.0f, ox = 0.0f, oy = 0.0f;
    t.GetPlacement(zoom, spinX, spinY, skew0, skew1, px, py, ox, oy, step, true);
    StepPlacement p;
    p.m = AffineD{static_cast<double>(zoom) * spinX,
                  static_cast<double>(zoom) * skew0,
                  static_cast<double>(zoom) * skew1,
                  static_cast<double>(zoom) * spinY,
                  0.0,
                  0.0};
    if (p.m.IsIdentity()) return p;
    // The centre the placement used: the placement point itself when the shape
    // turns; otherwise it is read back from the scaling about it (px came in
    // as 0), or is the centre of the step's bounds where the scale is 1.
    RectF r;
    t.GetBoundsAt(r, 1.0f, step);
    p.cx = (static_cast<double>(r.left) + r.right) / 2;
    p.cy = (static_cast<double>(r.top) + r.bottom) / 2;
    if (t.HasRotateEffect() || t.HasRotatingGroup()) {
        p.cx = px;
        p.cy = py;
    } else {
        if (p.m.a != 1.0) p.cx = px / (1.0 - p.m.a);
        if (p.m.d != 1.0) p.cy = py / (1.0 - p.m.d);
    }
    return p;
}

}  // namespace

void DrawVertexShapeStep(const CTweenShapeWV& t, int step, const StepDrawArgs& a) {
    RasterCanvas* canvas = a.canvas;
    if (!canvas) return;
    const CShapeParent* parent = t.GetShapeParent();
    const bool maskTween = t.IsMaskTween() != 0;
    bool maskPass = false;
    if (maskTween || (parent && parent->IsMask())) {
        if (a.grid) a.grid->Clear();
        if (!a.drawMasks) return;
        // A mask shows through the shapes it masks: only its mask tween draws,
        // into the grid, as the key frame's drawing does.
        if (!parent || !parent->IsMaskShown()) {
            if (maskTween) return;
        } else {
            if (!maskTween || !a.grid) return;
            maskPass = true;
        }
    }
    // The tween's own vertices (a line-outline tween has two per vertex of the line).
    int n = 0;
    while (t.GetTweenVertex(n)) ++n;
    if (n <= 0) return;
    const int thickness = std::max(t.GetThicknessAt(step), 0);
    if (!t.IsFilled() && thickness == 0 && !maskPass) return;

    const float scale = a.scale;
    const int W = maskPass ? 0 : BorderWidthAtZoom(thickness, scale);
    // A letter's outline is drawn as finely as its key frame's.
    const ShapeByFrame* start = t.GetStartState();
    const ShapeWVByFrame* startWV = start ? start->AsVertexState() : nullptr;
    const bool glyphQuality = startWV && startWV->UsesGlyphQuality();
    const Quality q = ChooseQuality(false, glyphQuality, false, W, scale);
    const int F = q.factor;
    const StepPlacement place = PlacementOf(t, step);
    const AffineD& M = place.m;
    if (M.Det() == 0.0) return;  // flattened to nothing

    // Every point of the step, local to the start position.
    std::vector<PointF> points(static_cast<size_t>(n)), controls(static_cast<size_t>(n));
    t.GetStepPoints(step, points.data(), controls.data());
    const double x0 = static_cast<double>(t.GetPointXAt(0, step)) - t.GetLocalPointXAt(0, step);
    const double y0 = static_cast<double>(t.GetPointYAt(0, step)) - t.GetLocalPointYAt(0, step);
    auto map = [&](PointF p) {
        const double u = p.x + x0 - place.cx, v = p.y + y0 - place.cy;
        const double X = place.cx + M.a * u + M.c * v, Y = place.cy + M.b * u + M.d * v;
        return PointD{(a.origin.x + X * scale) * F, (a.origin.y + Y * scale) * F};
    };

    // The outline from vertex 0 round to vertex 0, as a key-frame state's.
    std::vector<OutlinePointF> pts;
    pts.reserve(static_cast<size_t>(n) * 4);
    std::vector<PointD> curve;
    PointD cur = map(points[0]);
    int openCount = 0;
    for (int k = 1; k <= n; ++k) {
        const int i = k == n ? 0 : k;
        if (k == n) openCount = static_cast<int>(pts.size());
        const int restart = t.GetVertexRestart(i) ? 1 : 0;
        const PointD anchor = map(points[static_cast<size_t>(i)]);
        if (t.IsVertexCurved(i)) {
            curve.clear();
            FlattenCurve(scale, q.depth, F, cur, map(controls[static_cast<size_t>(i)]), anchor, curve);
            for (const PointD& p : curve) pts.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, restart});
        } else {
            pts.push_back({{static_cast<float>(anchor.x), static_cast<float>(anchor.y)}, restart});
        }
        cur = anchor;
    }
    if (pts.empty()) return;
    if (openCount == 0) openCount = static_cast<int>(pts.size());

    OutlineStyle st;
    st.parent = maskPass ? nullptr : parent;
    st.filled = t.IsFilled() != 0 || maskPass;
    st.thickness = thickness;
    st.width = W;
    st.body = t.GetBodyColorAt(step);
    st.fillTrans = Dim(std::clamp(t.GetBodyAlphaAt(step), 0, 255), a.dimming);
    st.border = t.GetLineColorAt(step);
    st.borderTrans = Dim(std::clamp(t.GetLineAlphaAt(step), 0, 255), a.dimming);
    st.closed = t.IsClosed() != 0;
    const VertexOutline* startOutline = start ? start->Outline() : nullptr;
    st.skipBorder = startOutline && startOutline->GetLineStyleValue() != 0 && !st.closed && !t.IsFilled();
    st.useMask = start ? start->IsMasked() : 0;
    st.averaged = glyphQuality;
    GradientRamp ramp;
    if (st.filled && !maskPass && StepRamp(t, step, a.dimming, ramp, st.gradientMatrix)) st.gradient = &ramp;

    StateDrawArgs sa;
    sa.canvas = canvas;
    sa.grid = a.grid;
    sa.noMarks = true;
    sa.maskPass = maskPass;
    sa.edgeFlag = a.edgeFlag;
    sa.zoom = scale;
    DrawOutlinePoints(pts, openCount, q, scale, M, st, sa);
}

}  // namespace glim::draw

namespace glim {

void DrawVertexTweenStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    if (const auto* wv = dynamic_cast<const CTweenShapeWV*>(&t))
        draw::DrawVertexShapeStep(*wv, step, a);
    else
        draw::DrawStepState(t, step, a);
}

}  // namespace glim
