/*
 * Converts a shape state, with its vertices, border and fill, into a definition in twips with
 * bounds, styles and edge records. Shape points and control points go through one transform, while
 * bounds and fill matrices apply the offsets and origin themselves. The outline is walked in a
 * chosen direction and returns to its starting vertex. Glyph outlines take a simpler path: stored
 * order, no styles beyond the fixed indices and no placement.
 */
#include "swf/export/shape_export.h"

#include <cmath>
#include <limits>

#include "model/geom/gradient.h"
#include "model/geom/vertex.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_wv.h"
#include "model/shape/shape_by_frame.h"

namespace glim::swf {

namespace {

// Holds references, so the state and the settings must outlive it.
struct Transform {
    const ShapeByFrame& state;
    const ShapeStateExport& how;

    // Point conversion of a vertex (or control) point in the shape's own coordinates.
    TwipsPoint operator()(double x, double y) const
    {
        // Order matters: the offset and the state's position are applied in pixels before the
        // matrix, the origin in twips after it. With x 10, position 5, m11 of 2 and the other
        // terms 0, X is 30 pixels, or 600 twips less the origin.
        double px = (x - how.offX.value) + state.GetX();
        double py = (y - how.offY.value) + state.GetY();
        double X = how.m11 * px + how.m12 * py;
        double Y = how.m21 * px + how.m22 * py;
        return TwipsPoint{Twips::FromPixelsPoint(Pixels(X)) - how.originX, Twips::FromPixelsPoint(Pixels(Y)) - how.originY};
    }
};

IRect BoundsOf(const ShapeByFrame& state)
{
    IRect r;
    state.GetBoundsRect(r);
    return r;
}

FillStyle GradientFill(const CGradient& g, const IRect& box, const ShapeStateExport& how)
{
    double W = box.Width(), H = box.Height();
    Matrix m;
    // The SWF gradient square is 32768 twips wide, so 40 is 20 twips per pixel times 65536 /
    // 32768. At scale 1 a box 100 pixels wide gives raw 4000, and 4000 / 65536 * 32768 is 2000
    // twips, the full 100 pixels.
    m.a = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fScaleX * W));
    m.d = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fScaleY * H));
    m.b = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fSkewB * W));
    m.c = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fSkewC * H));
    // The centre is a fraction of the box: 0.5 puts it in the middle.
    m.tx = Twips::FromPixels(Pixels(box.left + W * g.m_fCentreX - how.offX.value)) - how.originX;
    m.ty = Twips::FromPixels(Pixels(box.top + H * g.m_fCentreY - how.offY.value)) - how.originY;
    std::vector<GradientRecord> records;
    for (int i = 0; i < g.GetBandCount(); ++i) {
        const CGradientBand* band = g.GetBand(i);
        if (!band)
            continue;
        // Positions from 0 to 1 become ratios from 0 to 255, cut down to whole numbers: 0.5 gives
        // 127.
        auto ratio = static_cast<uint8_t>(TruncSaturated(band->m_fPosition * 255.0) & 0xFF);
        records.push_back(GradientRecord{ratio, RgbaFromColorRef(band->m_Color, band->m_nTransparency)});
    }
    return FillStyle::Gradient(g.IsLinear() != 0, m, std::move(records));
}

// The bitmap fill: one bitmap pixel to 20 twips, turned by the caller's
// transform, placed at the state's bitmap origin.
FillStyle BitmapFill(const ShapeByFrame& state, uint16_t bitmapId, const ShapeStateExport& how)
{
    constexpr double K = 1310720.0; // 20.0 in 16.16
    const double a = 1.0, d = 1.0, b = 0.0, c = 0.0;
    Matrix m;
    m.a = Fixed16::FromRaw(TruncSaturated((a * how.m11 + b * how.m12) * K));
    m.d = Fixed16::FromRaw(TruncSaturated((d * how.m22 + c * how.m21) * K));
    // SWF's b carries x into y and c carries y into x, hence m21 for b and m12 for c. With an
    // identity transform, a and d are both K and these two are 0.
    m.b = Fixed16::FromRaw(TruncSaturated((a * how.m21 + b * how.m22) * K));
    m.c = Fixed16::FromRaw(TruncSaturated((c * how.m11 + d * how.m12) * K));
    TwipsPoint corr = BitmapFillCorrection(how.bitmapContext, how.version);
    m.tx = Twips::FromPixels(Pixels(state.GetBitmapOriginX() - how.offX.value)) + corr.x - how.originX;
    m.ty = Twips::FromPixels(Pixels(state.GetBitmapOriginY() - how.offY.value)) - Twips(20) + corr.y - how.originY;
    return FillStyle::Bitmap(bitmapId, m);
}

// The defined fill bitmap of the state's shape, if any.
const CShapeBitmap* FillBitmapOf(const ShapeByFrame& state)
{
    const CShapeParent* parent = state.GetShapeParent();
    const CShapeBitmap* bitmap = parent ? parent->GetShapeBitmap() : nullptr;
    // A bitmap whose id is outside 1 to kMaxCharacterId counts as absent, and the caller goes on
    // to the gradient or the body colour.
    if (!bitmap || bitmap->m_nCharacterId < 1 || bitmap->m_nCharacterId > kMaxCharacterId)
        return nullptr;
    return bitmap;
}

} // namespace

// The results are in twips, so 10 is half a pixel. For the main movie, version 6 gives (-20, 0)
// and version 7 gives (-10, 10).
TwipsPoint BitmapFillCorrection(BitmapFillContext context, int v)
{
    auto P = [](int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; };
    switch (context) {
    case BitmapFillContext::NestedButton:
        return v < 6 ? P(0, -10) : v == 6 ? P(-10, 0) : P(0, 10);
    case BitmapFillContext::ButtonMovie:
        return v < 7 ? P(-10, 0) : P(-10, 10);
    case BitmapFillContext::MainMovie:
        return v < 7 ? P(-20, 0) : P(-10, 10);
    case BitmapFillContext::MovieClip:
        return v < 6 ? P(0, 0) : v == 6 ? P(-10, 0) : P(0, 10);
    }
    return P(0, 0);
}

ShapeDefinition ShapeDefinitionFromState(const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how)
{
    ShapeDefinition def;
    def.id = id;
    const int thickness = static_cast<int>(state.GetBorderThickness());
    const bool filled = state.IsFilled() != 0;

    // Bounds: whole pixels with a one-pixel margin, widened by half the border.
    IRect b = BoundsOf(state);
    const Twips one(20);
    Twips left = Twips::FromWholePixels(b.left) - one, top = Twips::FromWholePixels(b.top) - one;
    Twips right = Twips::FromWholePixels(b.right) + one, bottom = Twips::FromWholePixels(b.bottom) + one;
    if (!how.solidOnly) {
        // A border of 1 widens just the left and top, by a whole pixel. A border of 3 adds 30
        // twips on each side: a left edge at 10 pixels becomes 200 - 20 - 30 = 150.
        if (thickness == 1) {
            left -= one;
            top -= one;
        } else if (thickness > 1) {
            const Twips half(TruncSaturated(thickness * 10.0));
            left -= half;
            top -= half;
            right += half;
            bottom += half;
        }
    }
    // Offset and origin are joined so that the bounds move with the points.
    Twips ox = Twips::FromPixels(how.offX), oy = Twips::FromPixels(how.offY);
    ox += how.originX;
    oy += how.originY;
    def.bounds = Rect{left - ox, right - ox, top - oy, bottom - oy};

    // Styles.
    if (how.solidOnly) {
        def.fills.push_back(FillStyle::Solid(RgbaFromColorRef(state.GetBodyColor(), static_cast<int>(state.GetBodyTrans()))));
    } else if (filled) {
        // A defined bitmap wins over a gradient, and a gradient with at least one band wins over
        // the body colour. An unfilled state adds no fill here.
        const CGradient* g = state.GetGradient();
        if (const CShapeBitmap* bitmap = FillBitmapOf(state))
            def.fills.push_back(BitmapFill(state, static_cast<uint16_t>(bitmap->m_nCharacterId), how));
        else if (g && g->GetBandCount() > 0)
            def.fills.push_back(GradientFill(*g, b, how));
        else
            def.fills.push_back(FillStyle::Solid(RgbaFromColorRef(state.GetBodyColor(), static_cast<int>(state.GetBodyTrans()))));
    }
    // The line is the border thickness times the shape's line scale.
    double width = thickness;
    if (const auto* wv = dynamic_cast<const ShapeWVByFrame*>(&state))
        width = wv->GetEffectiveBorderWidth();
    Twips lineWidth = Twips::FromPixels(Pixels(width));
    // A width that comes to 0 twips adds no line style, and a solid-only export of a filled state
    // drops its border.
    bool hasLine = lineWidth.value != 0 && (!how.solidOnly || !filled);
    if (hasLine)
        def.lines.push_back(LineStyle{lineWidth, RgbaFromColorRef(state.GetBorderColor(), static_cast<int>(state.GetBorderTrans()))});

    // Records.
    const int n = state.GetVertexCount();
    // Without vertices the definition still carries its bounds and styles, but no records.
    if (n <= 0)
        return def;
    std::vector<const CVertexByFrame*> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* vx = state.GetVertex(i);
        if (!vx)
            return def; // a broken outline exports as an empty shape
        v.push_back(vx);
    }
    // Direction: from the first topmost vertex towards the side of its greater-x neighbour.
    int k = 0;
    double minY = std::numeric_limits<double>::infinity();
    bool restarts = false;
    for (int i = 0; i < n; ++i) {
        // The strict comparison keeps the first of several equally high vertices; y grows
        // downwards, so the least y is the top.
        if (v[static_cast<size_t>(i)]->GetY() < minY) {
            minY = v[static_cast<size_t>(i)]->GetY();
            k = i;
        }
        restarts |= v[static_cast<size_t>(i)]->IsRestart() != 0;
    }
    int p = k == 0 ? n - 1 : k - 1;
    int q = k + 1 == n ? 0 : k + 1;
    // A caller's choice comes first; otherwise an outline with restarts keeps its stored order.
    // For (0,0), (10,0), (10,10), (0,10) the neighbours of vertex 0 have x 10 after and 0 before,
    // so it runs forward. The same square stored the other way runs backward, so both are walked
    // in the same sense and the fill can stay in fillStyle1.
    const bool forward = how.forward ? *how.forward
                                     : restarts || v[static_cast<size_t>(q)]->GetX() > v[static_cast<size_t>(p)]->GetX();

    Transform tf{state, how};
    auto at = [&](int i) { return v[static_cast<size_t>(i)]; };
    auto pointOf = [&](int i) { return tf(at(i)->GetX(), at(i)->GetY()); };
    const bool closed = state.IsClosedShape() != 0;
    const uint32_t fillIndex = def.fills.empty() ? 0 : 1;
    const std::optional<uint32_t> lineIndex = hasLine ? std::optional<uint32_t>(1) : std::nullopt;

    int first = forward ? 0 : n - 1;
    StyleChange start;
    start.moveTo = pointOf(first);
    if (fillIndex)
        start.fillStyle1 = fillIndex;
    start.lineStyle = lineIndex;
    def.records.emplace_back(start);
    // The n steps visit the other n - 1 vertices and then the first one again, which closes the
    // outline.
    for (int i = 1; i <= n; ++i) {
        int vi = forward ? i : n - 1 - i;
        if (vi == n || vi == -1) {
            // An open shape still needs the closing edge for its fill, so the line is switched off
            // before that edge.
            if (!closed && lineIndex) {
                StyleChange noLine;
                noLine.lineStyle = 0u;
                def.records.emplace_back(noLine);
            }
            vi = forward ? 0 : n - 1;
        }
        // A vertex holds the curve data of the edge that reaches it in stored order. Walking
        // backward, that edge is left from vi + 1, so the data comes from there: with 4 vertices,
        // the edge from 3 to 2 reads vertex 3, and the closing edge from 0 to 3 reads vertex 0.
        int c = forward ? vi : (vi + 1 == n ? 0 : vi + 1);
        // A restart draws no edge. The move sets no styles, so the current ones carry on into the
        // next contour.
        if (at(vi)->IsRestart()) {
            StyleChange move;
            move.moveTo = pointOf(vi);
            def.records.emplace_back(move);
        } else if (at(c)->IsSpline()) {
            def.records.emplace_back(CurvedEdge{tf(at(c)->GetControlX(), at(c)->GetControlY()), pointOf(vi)});
        } else {
            def.records.emplace_back(StraightEdge{pointOf(vi)});
        }
    }
    return def;
}

std::vector<ShapeRecord> GlyphRecords(const ShapeByFrame& glyph)
{
    std::vector<ShapeRecord> out;
    const int n = glyph.GetVertexCount();
    auto point = [&](const CVertexByFrame* v, bool control) {
        double x = control ? v->GetControlX() : v->GetX(), y = control ? v->GetControlY() : v->GetY();
        return TwipsPoint{Twips::FromPixelsPoint(Pixels(x)), Twips::FromPixelsPoint(Pixels(y))};
    };
    const CVertexByFrame* first = n > 0 ? glyph.GetVertex(0) : nullptr;
    if (!first)
        return out;
    out.emplace_back(StyleChange{point(first, false), std::nullopt, 1u, 0u});
    for (int i = 1; i <= n; ++i) {
        const CVertexByFrame* v = glyph.GetVertex(i == n ? 0 : i);
        // A missing vertex discards the whole glyph, including the records built so far.
        if (!v)
            return {};
        // On the closing step vertex 0 is reached by an edge even if it is marked as a restart.
        if (v->IsRestart() && i < n)
            out.emplace_back(StyleChange{point(v, false), std::nullopt, std::nullopt, std::nullopt});
        else if (v->IsSpline())
            out.emplace_back(CurvedEdge{point(v, true), point(v, false)});
        else
            out.emplace_back(StraightEdge{point(v, false)});
    }
    return out;
}

// Makes the same choice as ShapeDefinitionFromState does without a caller's direction, so the two
// must change together. No vertices, a missing vertex or a restart all give true.
bool OutlineRunsForward(const ShapeByFrame& state)
{
    const int n = state.GetVertexCount();
    int k = 0;
    double minY = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* vx = state.GetVertex(i);
        if (!vx)
            return true;
        if (vx->IsRestart())
            return true;
        if (vx->GetY() < minY) {
            minY = vx->GetY();
            k = i;
        }
    }
    if (n <= 0)
        return true;
    // Neither neighbour can be null here, because the loop has checked every vertex.
    const CVertexByFrame* p = state.GetVertex(k == 0 ? n - 1 : k - 1);
    const CVertexByFrame* q = state.GetVertex(k + 1 == n ? 0 : k + 1);
    return q->GetX() > p->GetX();
}

void WriteDefineShape3(SwfWriterBase& w, const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how)
{
    WriteDefineShape3(w, ShapeDefinitionFromState(state, id, how));
}

} // namespace glim::swf
