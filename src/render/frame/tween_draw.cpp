/*
 * Draws a movie at a step between key frames and finds which key frame and step a running frame
 * number means. Vertex tweens are interpolated here into an outline for DrawOutlinePoints; for
 * other kinds a temporary state is made and drawn as a key frame's would be. StepSequence runs the
 * tweens in list order and remembers which mask the shared grid holds, so any other drawing into
 * that grid has to be reported to it. DrawMovieFrameAt prepares the tweens unless told they are
 * ready, and fits untweened states in among them.
 */
#include "render/frame/tween_draw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "geom/flatten.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/frame_tweens.h"
#include "render/frame/outline_draw.h"

namespace glim::draw {

namespace {

// NaN gives 0, and the clamp keeps the value within what int can hold; the fraction is cut towards
// zero.
int Trunc(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// The step's ramps, ready to read: the step gradient for steps 0..N (its ramps
// already carry the body transparency); past N the end state's own gradient.
// False for a solid fill.
bool StepRamp(const CTweenShapeWV& t, int step, int dimming, GradientRamp& ramp, FillMatrix& matrix) {
    const CGradient* g = nullptr;
    std::unique_ptr<CGradient> end;
    if (step <= t.GetStepCount()) {
        g = t.GetStepGradient(step);
    } else if (const ShapeByFrame* e = t.GetEndState(); e && e->GetGradient() && t.GetStepGradientCount() > 0) {
        // Building a ramp changes the gradient, so it is done on a clone and the end state stays
        // untouched. The clone is destroyed on return, so ramp has to hold its own values.
        end = e->GetGradient()->Clone();
        end->BuildColorRamp(std::clamp(t.GetBodyAlphaEnd(), 0, 255));
        g = end.get();
    }
    if (!g) return false;
    ramp.linear = g->IsLinear() != 0;
    ramp.gx = g->m_fCentreX;
    ramp.gy = g->m_fCentreY;
    ramp.red = g->m_Red;
    ramp.green = g->m_Green;
    ramp.blue = g->m_Blue;
    ramp.transparency = g->m_Trans;
    // Dims the values in ramp, not those of the tween's gradient, which would otherwise grow
    // fainter with each drawing.
    if (dimming > 0)
        for (int& v : ramp.transparency) v = Dim(v, dimming);
    matrix = {g->m_fScaleX, g->m_fScaleY, g->m_fSkewB, g->m_fSkewC};
    return true;
}

// The linear part of the step's placement and the point it keeps in place
// (stage units): X = C + M (q - C).
struct StepPlacement {
    OutlineMatrix m;
    double cx = 0.0, cy = 0.0;
};

StepPlacement PlacementOf(const CTweenShapeWV& t, int step) {
    float zoom = 1.0f, spinX = 1.0f, spinY = 1.0f, skew0 = 0.0f, skew1 = 0.0f;
    float px = 0.0f, py = 0.0f, ox = 0.0f, oy = 0.0f;
    t.GetPlacement(zoom, spinX, spinY, skew0, skew1, px, py, ox, oy, step, true);
    StepPlacement p;
    p.m = OutlineMatrix{static_cast<double>(zoom) * spinX, static_cast<double>(zoom) * skew1,
                        static_cast<double>(zoom) * spinY, static_cast<double>(zoom) * skew0};
    // With no linear change any fixed point gives the same result, so the centre can stay at 0.
    if (p.m.IsIdentity()) return p;
    // The centre the placement used: the placement point itself when the shape
    // turns; otherwise it is read back from the scaling about it (px came in
    // as 0), or is the centre of the step's bounds where the scale is 1.
    FRect r;
    t.GetBoundsAt(r, 1.0f, step);
    p.cx = (static_cast<double>(r.left) + r.right) / 2;
    p.cy = (static_cast<double>(r.top) + r.bottom) / 2;
    if (t.HasRotateEffect() || t.HasRotatingGroup()) {
        p.cx = px;
        p.cy = py;
    } else {
        // X = C + H(q - C) equals C(1 - H) + Hq, so the placement's offset px is C(1 - H) and
        // dividing gives C back. For H = 2 and C = 50, px is -50 and -50 / (1 - 2) = 50. At a
        // scale of exactly 1 the division is impossible and the bounds' centre stays.
        if (p.m.H != 1.0) p.cx = px / (1.0 - p.m.H);
        if (p.m.J != 1.0) p.cy = py / (1.0 - p.m.J);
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
    // Both the mask tween and the mask's ordinary tween clear the grid, even when nothing is then
    // drawn. A shown mask is drawn only by its mask tween and only into a grid; a mask that is not
    // shown is drawn by its ordinary tween like any other shape.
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
    // In a mask pass the step goes on without fill or border, because the area is needed for the
    // grid whatever the shape looks like.
    if (!t.IsFilled() && thickness == 0 && !maskPass) return;

    const float scale = a.scale;
    // Width 0 leaves out the border in a mask pass and also lets ChooseQuality pick the
    // oversampling meant for borderless shapes.
    const int W = maskPass ? 0 : BorderWidthAtZoom(thickness, scale);
    const Quality q = ChooseQuality(false, false, false, W, scale);
    const int F = q.factor;
    const StepPlacement place = PlacementOf(t, step);
    const OutlineMatrix& M = place.m;
    if (M.Det() == 0.0) return;  // flattened to nothing

    // Every point of the step, local to the start position.
    std::vector<FPoint> points(static_cast<size_t>(n)), controls(static_cast<size_t>(n));
    t.GetStepPoints(step, points.data(), controls.data());
    // Step points are local, so vertex 0 is asked for in both systems and the difference applied
    // to every point: if it is 30 on the stage and 5 locally, 25 is added.
    const double x0 = static_cast<double>(t.GetPointXAt(0, step)) - t.GetLocalPointXAt(0, step);
    const double y0 = static_cast<double>(t.GetPointYAt(0, step)) - t.GetLocalPointYAt(0, step);
    // Applies the linear part about the fixed centre, then scale, origin and oversampling. With
    // centre 50, H = 2 and no cross terms, 60 goes to 70; at scale 2, origin 10 and F = 4 that is
    // (10 + 140) * 4 = 600.
    auto map = [&](FPoint p) {
        const double u = p.x + x0 - place.cx, v = p.y + y0 - place.cy;
        const double X = place.cx + M.H * u + M.I * v, Y = place.cy + M.K * u + M.J * v;
        return DPoint{(a.origin.x + X * scale) * F, (a.origin.y + Y * scale) * F};
    };

    // The outline from vertex 0 round to vertex 0, as a key-frame state's.
    std::vector<OutlinePointF> pts;
    pts.reserve(static_cast<size_t>(n) * 4);
    std::vector<DPoint> curve;
    DPoint cur = map(points[0]);
    int openCount = 0;
    for (int k = 1; k <= n; ++k) {
        const int i = k == n ? 0 : k;
        // Counts the points before the closing segment: a triangle of straight sides has 2 of its
        // 3 points here.
        if (k == n) openCount = static_cast<int>(pts.size());
        const int restart = t.GetVertexRestart(i) ? 1 : 0;
        const DPoint anchor = map(points[static_cast<size_t>(i)]);
        if (t.IsVertexCurved(i)) {
            curve.clear();
            FlattenCurve(scale, q.depth, F, cur, map(controls[static_cast<size_t>(i)]), anchor, curve);
            for (const DPoint& p : curve)
                pts.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, restart});
        } else {
            pts.push_back({{static_cast<float>(anchor.x), static_cast<float>(anchor.y)}, restart});
        }
        // The next segment starts from the mapped anchor itself, not from the last flattened
        // point.
        cur = anchor;
    }
    if (pts.empty()) return;
    // A single vertex has nothing before its closing segment, so the count would be 0; the whole
    // list is used instead.
    if (openCount == 0) openCount = static_cast<int>(pts.size());

    const ShapeByFrame* start = t.GetStartState();
    OutlineStyle st;
    st.parent = maskPass ? nullptr : parent;
    // The fill is forced in a mask pass, because DrawOutlinePoints writes to the grid only for
    // filled outlines.
    st.filled = t.IsFilled() != 0 || maskPass;
    st.thickness = thickness;
    st.width = W;
    st.body = t.GetBodyColorAt(step);
    st.fillTrans = Dim(std::clamp(t.GetBodyAlphaAt(step), 0, 255), a.dimming);
    st.border = t.GetLineColorAt(step);
    st.borderTrans = Dim(std::clamp(t.GetLineAlphaAt(step), 0, 255), a.dimming);
    st.closed = t.IsClosed() != 0;
    st.skipBorder = start && start->GetLineStyleValue() != 0 && !st.closed && !t.IsFilled();
    st.useMask = start ? start->IsMasked() : 0;
    GradientRamp ramp;
    // The ramp must outlive the DrawOutlinePoints call, since the style only points to it. No box
    // is set, so the gradient box comes from the outline's bounds.
    if (st.filled && !maskPass && StepRamp(t, step, a.dimming, ramp, st.gradientMatrix)) st.gradient = &ramp;

    // The origin is not passed on because the points already contain it, and dimming is already
    // worked into the style's transparencies; applying either again would count it twice.
    StateDrawArgs sa;
    sa.canvas = canvas;
    sa.grid = a.grid;
    sa.noMarks = true;
    sa.maskPass = maskPass;
    sa.edgeFlag = a.edgeFlag;
    sa.zoom = scale;
    DrawOutlinePoints(pts, openCount, q, scale, M, st, sa);
}

void DrawShapeStep(const CTweenShape& t, int step, const StepDrawArgs& a) {
    if (const auto* wv = dynamic_cast<const CTweenShapeWV*>(&t)) {
        DrawVertexShapeStep(*wv, step, a);
        return;
    }
    if (!a.kinds) return;
    // The state made for this step belongs to this function and is freed after drawing. The new
    // FrameDrawer has no record of drawn masks, so a shown mask partner is drawn into the grid
    // again for each such state.
    std::unique_ptr<ShapeByFrame> state(t.MakeStateAt(step));
    if (!state) return;
    StateDrawArgs sa;
    sa.canvas = a.canvas;
    sa.grid = a.grid;
    sa.noMarks = true;
    sa.edgeFlag = a.edgeFlag;
    sa.origin = a.origin;
    sa.zoom = a.scale;
    sa.dimming = a.dimming;
    FrameDrawer(*a.kinds).DrawWithMask(*state, sa);
}

namespace {

// Draws the tweens of a frame one after another, keeping track of which mask
// fills the mask grid: a masked shape whose mask was cleared from the grid
// since its mask tween drew (the mask's own tween clears it) has the mask
// drawn into the grid again first.
class StepSequence {
public:
    StepSequence(CFunMovie& movie, int step) : m_Movie(movie), m_nStep(step) {}

    void Draw(const CTweenShape& t, const StepDrawArgs& a) {
        const CShapeParent* parent = t.GetShapeParent();
        if (t.IsMaskTween()) {
            DrawShapeStep(t, m_nStep, a);
            // Repeats the conditions under which a shown mask reaches the grid in
            // DrawVertexShapeStep; the two must agree, or the sequence would believe in a mask
            // that is not there.
            m_pGridMask = a.drawMasks && a.grid && parent && parent->IsMaskShown() ? parent : nullptr;
            return;
        }
        const ShapeByFrame* start = t.GetStartState();
        const ShapeByFrame* mask = start ? start->m_pMaskPartner : nullptr;
        const CShapeParent* maskParent = mask ? mask->GetShapeParent() : nullptr;
        // The grid holds one mask at a time. If it is not the one this shape needs, that mask is
        // drawn again at the same step; with no mask tween found, the shape is drawn with the grid
        // as it stands.
        if (maskParent && maskParent->IsMaskShown() && a.drawMasks && a.grid && m_pGridMask != maskParent) {
            if (const CTweenShape* maskTween = FindMaskTween(maskParent)) {
                DrawShapeStep(*maskTween, m_nStep, a);
                m_pGridMask = maskParent;
            }
        }
        DrawShapeStep(t, m_nStep, a);
        // The ordinary tween of a mask has just cleared the grid, so nothing in it can be relied
        // on.
        if (parent && parent->IsMask()) m_pGridMask = nullptr;
    }
    // Something else drew into the grid.
    void Forget() { m_pGridMask = nullptr; }

private:
    // A mask parent can have an ordinary tween as well, so both the mask property and the parent
    // must match. The first match in list order is used.
    const CTweenShape* FindMaskTween(const CShapeParent* mask) const {
        for (int i = 0; i < m_Movie.GetTweenCount(); ++i)
            if (const CTweenShape* t = m_Movie.GetTween(i); t && t->IsMaskTween() && t->GetShapeParent() == mask)
                return t;
        return nullptr;
    }

    CFunMovie& m_Movie;
    int m_nStep;
    // The shape parent of the mask now in the grid, or null when its content is unknown or
    // cleared. It is only compared, not owned.
    const CShapeParent* m_pGridMask = nullptr;
};

}  // namespace

void DrawTweenStep(CFunMovie& movie, int step, const TweenFrameArgs& args) {
    if (!args.canvas) return;
    StepDrawArgs a;
    a.canvas = args.canvas;
    a.grid = args.grid;
    a.origin = args.origin;
    a.scale = args.zoom;
    a.edgeFlag = args.antiAlias ? 1 : 0;
    StepSequence sequence(movie, step);
    for (int i = 0; i < movie.GetTweenCount(); ++i)
        if (const CTweenShape* t = movie.GetTween(i)) sequence.Draw(*t, a);
}

void DrawAltFramePreview(CFunMovie& movie, int step, const AltPreviewArgs& args) {
    RasterCanvas* canvas = args.canvas;
    if (!canvas || args.width <= 0 || args.height <= 0) return;
    canvas->EnsureSize(args.width, args.height);
    canvas->Fill(args.workspace);
    if (args.grid) args.grid->EnsureSize(args.width, args.height);
    // Tested after the canvas was sized and filled, so a view that is too small still gives a
    // plain preview and no division by a tiny size.
    if (args.viewWidth < 10 || args.viewHeight < 10) return;
    // The smaller ratio keeps the whole view inside the preview. For a 319 x 203 preview of a 638
    // x 406 view k is 0.5, the workspace starts at 0, 0 and the stage is centred on 159, 101.
    const double k = std::min(static_cast<double>(args.width) / args.viewWidth,
                              static_cast<double>(args.height) / args.viewHeight);
    const int cx = Trunc((args.width - 638.0 * k) / 2), cy = Trunc((args.height - 406.0 * k) / 2);
    const int midX = cx + Trunc(638.0 * k / 2), midY = cy + Trunc(406.0 * k / 2);
    const int halfW = Trunc(args.movieWidth * k / 2), halfH = Trunc(args.movieHeight * k / 2);
    canvas->SetLineWidth(2);
    canvas->SetColor(render::Rgb(204, 204, 153));
    // The frame is set 2 pixels outside the stage on every side, leaving room for its two-pixel
    // line.
    canvas->FrameRect({midX - halfW - 2, midY - halfH - 2, midX + halfW + 2, midY + halfH + 2});
    canvas->SetLineWidth(1);

    StepDrawArgs a;
    a.canvas = canvas;
    a.grid = args.grid;
    a.scale = static_cast<float>(k);
    const IPoint origin{cx + Trunc(args.xShift * k * 0.5), cy};
    const IPoint nested{origin.x + Trunc(k * (args.nestedOffset.x + args.repositionOffset.x)),
                        origin.y + Trunc(k * (args.nestedOffset.y + args.repositionOffset.y))};
    StepSequence sequence(movie, step);
    for (int i = 0; i < movie.GetTweenCount(); ++i) {
        const CTweenShape* t = movie.GetTween(i);
        if (!t) continue;
        // In a nested movie only the first m_nKeyFrameTweens tweens are moved by the offsets;
        // those after them keep the plain origin.
        a.origin = args.mainMovie || i >= movie.m_nKeyFrameTweens ? origin : nested;
        sequence.Draw(*t, a);
    }
}

namespace {

// Calls shown(ordinal, frames) for every top-level key frame in order with the
// number of frames it shows (itself and its in-between frames, as the
// stepping counts them) until it answers false; one pass over the list.
template <class Visit>
void ForEachShownKeyFrame(const CFunMovie& movie, const MovieContext& doc, Visit shown) {
    const int count = movie.GetKeyFrameCount();
    int ordinal = 0;
    for (int i = 0; i < count; ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf->GetGroup()) continue;
        // The key frame with ordinal count - 1 shows only itself, unless it is the sole one, whose
        // ordinal is 0. A negative tween count is taken as none, so each key frame shows at least
        // one frame.
        const int tweens = ordinal > 0 && ordinal == count - 1 ? 0 : std::max(kf->GetTweenCountFor(doc), 0);
        if (!shown(ordinal, 1 + static_cast<long long>(tweens))) return;
        ++ordinal;
    }
}

}  // namespace

// Subtracts whole key frames until the number falls inside one. If the first shows 5 frames and
// the second 3, frame 4 is step 4 of ordinal 0 and frame 6 is step 1 of ordinal 1. A negative
// number or one past the end returns the default position, whose ordinal DrawMovieFrame checks.
FramePosition LocateFrame(const CFunMovie& movie, const MovieContext& doc, int frame) {
    FramePosition at;
    if (frame < 0) return at;
    long long first = 0;
    ForEachShownKeyFrame(movie, doc, [&](int ordinal, long long frames) {
        if (frame < first + frames) {
            at = FramePosition{ordinal, static_cast<int>(frame - first)};
            return false;
        }
        first += frames;
        return true;
    });
    return at;
}

int CountMovieFrames(const CFunMovie& movie, const MovieContext& doc) {
    long long total = 0;
    ForEachShownKeyFrame(movie, doc, [&](int, long long frames) {
        total += frames;
        return true;
    });
    // The sum is kept in 64 bits and capped at the largest int, so a huge movie cannot wrap to a
    // negative count.
    return static_cast<int>(std::min<long long>(total, 0x7fffffff));
}

bool DrawMovieFrame(CFunMovie& movie, MovieContext& doc, int frame, const MovieFrameArgs& args) {
    const FramePosition at = LocateFrame(movie, doc, frame);
    return at.ordinal >= 0 && DrawMovieFrameAt(movie, doc, at.ordinal, at.step, args);
}

bool DrawMovieFrameAt(CFunMovie& movie, MovieContext& doc, int ordinal, int step, const MovieFrameArgs& args) {
    const int index = movie.FindNthKeyFrameIndex(ordinal);
    CKeyFrame* kf = index >= 0 ? movie.GetKeyFrame(index) : nullptr;
    // An ordinal without a key frame, or a step outside 0 to the tween count, is refused before
    // any tweens are prepared.
    if (!kf || step < 0 || step > std::max(StepTweenCount(movie, doc, ordinal), 0)) return false;
    if (!args.prepared) {
        PrepareFrameTweens(movie, doc, ordinal);
    }
    // Without a canvas the call still succeeds, having only prepared the tweens.
    if (!args.canvas) return true;

    // The key frame's order: a shape kind that has no tween shows its own
    // state, in its place among the tweened ones.
    std::unordered_map<const ShapeByFrame*, int> position;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i)) position.emplace(s, i);
    std::vector<bool> tweened(static_cast<size_t>(kf->GetShapeCount()), false);
    for (int i = 0; i < movie.GetTweenCount(); ++i) {
        const CTweenShape* t = movie.GetTween(i);
        // A mask tween shares its shape with an ordinary tween, so it does not make the state
        // count as tweened.
        if (!t || t->IsMaskTween()) continue;
        if (auto p = position.find(t->GetStartState()); p != position.end()) tweened[static_cast<size_t>(p->second)] = true;
    }

    StepDrawArgs a;
    a.kinds = &doc.Kinds();
    a.canvas = args.canvas;
    a.grid = args.grid;
    a.origin = args.origin;
    a.scale = args.zoom;
    a.edgeFlag = args.antiAlias ? 1 : 0;
    StateDrawArgs sa;
    sa.canvas = args.canvas;
    sa.grid = args.grid;
    sa.noMarks = true;
    sa.origin = args.origin;
    sa.zoom = args.zoom;
    sa.edgeFlag = a.edgeFlag;
    FrameDrawer drawer(doc.Kinds());
    drawer.BeginFrame();
    StepSequence sequence(movie, step);
    int next = 0;  // the first state not yet considered
    // Draws the untweened states up to end and moves next forward, so each state is considered
    // once and never again. Drawing a state may put its own mask into the grid, hence the Forget.
    auto drawStatesBefore = [&](int end) {
        for (; next < end; ++next)
            if (!tweened[static_cast<size_t>(next)])
                if (ShapeByFrame* s = kf->GetShape(next)) {
                    drawer.DrawWithMask(*s, sa);
                    sequence.Forget();
                }
    };
    for (int i = 0; i < movie.GetTweenCount(); ++i) {
        const CTweenShape* t = movie.GetTween(i);
        if (!t) continue;
        // With four shapes of which 1 and 3 are tweened, the tween of 1 first brings out state 0
        // and the tween of 3 brings out state 2. A mask tween is drawn where it stands and brings
        // out no states.
        if (!t->IsMaskTween())
            if (auto p = position.find(t->GetStartState()); p != position.end()) drawStatesBefore(p->second + 1);
        sequence.Draw(*t, a);
    }
    // Draws the untweened states that come after the last tweened one, or all of them when there
    // are no tweens.
    drawStatesBefore(kf->GetShapeCount());
    return true;
}

}  // namespace glim::draw
