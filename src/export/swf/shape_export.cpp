#include "export/swf/shape_export.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "model/tween/tween_shape.h"

namespace glim::swf {

namespace {

RectI BoundsOf(const ShapeByFrame& state) { return state.Bounds(); }

// The gradient square mapped onto `box` (pixels), less the offset (none for a tween's frame).
FillStyle GradientFill(const CGradient& g, const RectI& box, PointD offset, const ShapeStateExport& how) {
    double W = box.Width(), H = box.Height();
    Matrix m;
    m.a = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fScaleX * W));
    m.d = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fScaleY * H));
    m.b = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fSkewB * W));
    m.c = Fixed16::FromRaw(TruncSaturated(40.0 * g.m_fSkewC * H));
    m.tx = Twips::FromPixels(Pixels(box.left + W * g.m_fCentreX - offset.x)) - how.originX;
    m.ty = Twips::FromPixels(Pixels(box.top + H * g.m_fCentreY - offset.y)) - how.originY;
    std::vector<GradientRecord> records;
    for (int i = 0; i < g.GetBandCount(); ++i) {
        const CGradientBand* band = g.GetBand(i);
        if (!band) continue;
        auto ratio = static_cast<uint8_t>(TruncSaturated(band->m_fPosition * 255.0) & 0xFF);
        records.push_back(GradientRecord{ratio, RgbaFromColorRef(band->m_Color, band->m_nTransparency)});
    }
    return FillStyle::Gradient(g.IsLinear() != 0, m, std::move(records));
}

// The translation of a tween frame's bitmap fill along one axis: the origin in twips, half a
// pixel more when the origin lies between two pixels.
Twips TweenFillTranslation(float origin) {
    const Twips t = Twips::FromPixels(Pixels(origin));
    return origin != std::trunc(origin) ? t + Twips(10) : t;
}

// The bitmap fill: one bitmap pixel to 20 twips, scaled and turned by the state's fill
// transform and then by the caller's, placed at the state's bitmap origin (a tween's frame: at
// its fill origin, without the state's offsets).
FillStyle BitmapFill(const AffineF& fill, uint16_t bitmapId, const ShapeStateExport& how, bool tweenFrame) {
    constexpr double K = 1310720.0;  // 20.0 in 16.16
    const double a = fill.a, d = fill.d, b = fill.b, c = fill.c;
    const float originX = fill.tx, originY = fill.ty;
    Matrix m;
    const AffineD& t = how.linear;
    m.a = Fixed16::FromRaw(TruncSaturated((a * t.a + b * t.c) * K));
    m.d = Fixed16::FromRaw(TruncSaturated((d * t.d + c * t.b) * K));
    m.b = Fixed16::FromRaw(TruncSaturated((a * t.b + b * t.d) * K));
    m.c = Fixed16::FromRaw(TruncSaturated((c * t.a + d * t.c) * K));
    if (tweenFrame) {
        const TwipsPoint corr = TweenBitmapFillCorrection(how.bitmapContext, how.version);
        m.tx = TweenFillTranslation(originX) + corr.x - how.originX;
        m.ty = TweenFillTranslation(originY) + corr.y - how.originY;
        return FillStyle::Bitmap(bitmapId, m);
    }
    TwipsPoint corr = BitmapFillCorrection(how.bitmapContext, how.version);
    m.tx = Twips::FromPixels(Pixels(originX - how.offset.x)) + corr.x - how.originX;
    m.ty = Twips::FromPixels(Pixels(originY - how.offset.y)) - Twips(20) + corr.y - how.originY;
    return FillStyle::Bitmap(bitmapId, m);
}

}  // namespace

const CShapeBitmap* FillBitmapOf(const ShapeByFrame& state) {
    const CShapeParent* parent = state.GetShapeParent();
    const CShapeBitmap* bitmap = parent ? parent->GetShapeBitmap() : nullptr;
    if (!bitmap || bitmap->m_nCharacterId < 1 || bitmap->m_nCharacterId > kMaxCharacterId) return nullptr;
    return bitmap;
}

TwipsPoint BitmapFillCorrection(BitmapFillContext context, int v) {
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

TwipsPoint TweenBitmapFillCorrection(BitmapFillContext context, int v) {
    auto P = [](int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; };
    switch (context) {
        case BitmapFillContext::NestedButton:
            return v < 6 ? P(-10, -10) : v == 6 ? P(-20, -10) : v == 7 ? P(-10, -10) : P(0, 0);
        case BitmapFillContext::ButtonMovie:
            return v < 7 ? P(-20, -20) : v == 7 ? P(-10, -10) : P(0, 0);
        case BitmapFillContext::MainMovie:
            return v < 7 ? P(-20, -20) : P(0, 0);
        case BitmapFillContext::MovieClip:
            return v < 8 ? P(-10, -10) : P(0, 0);
    }
    return P(0, 0);
}

namespace {

// The vertices of a state through its vertex list.
struct StateVertices {
    const std::vector<const CVertexByFrame*>& v;
    int Count() const { return static_cast<int>(v.size()); }
    double X(int i) const { return v[static_cast<size_t>(i)]->GetX(); }
    double Y(int i) const { return v[static_cast<size_t>(i)]->GetY(); }
    bool Restart(int i) const { return v[static_cast<size_t>(i)]->IsRestart() != 0; }
    bool Curved(int i) const { return v[static_cast<size_t>(i)]->IsSpline() != 0; }
    double ControlX(int i) const { return v[static_cast<size_t>(i)]->GetControlX(); }
    double ControlY(int i) const { return v[static_cast<size_t>(i)]->GetControlY(); }
};

// The vertices of an outline told without its state.
struct StepVertices {
    const std::vector<OutlineVertex>& v;
    int Count() const { return static_cast<int>(v.size()); }
    double X(int i) const { return v[static_cast<size_t>(i)].x; }
    double Y(int i) const { return v[static_cast<size_t>(i)].y; }
    bool Restart(int i) const { return v[static_cast<size_t>(i)].restart; }
    bool Curved(int i) const { return v[static_cast<size_t>(i)].curved; }
    double ControlX(int i) const { return v[static_cast<size_t>(i)].cx; }
    double ControlY(int i) const { return v[static_cast<size_t>(i)].cy; }
};

// Twips::FromPixelsPoint(pixels) - origin. Both terms well inside the 32-bit range (the usual
// case) need neither saturation: one range check replaces the conversion's and the sum's.
inline Twips PointTwipsLess(double pixels, Twips origin) {
    constexpr double kSafe = 1073741824.0;  // 2^30: a difference of two such values fits 32 bits
    const double t = pixels * kTwipsPerPixel + 0.5;
    if (t > -kSafe && t < kSafe && origin.value > -(1 << 30) && origin.value < (1 << 30))
        return Twips(static_cast<int32_t>(t) - origin.value);
    return Twips::FromPixelsPoint(Pixels(pixels)) - origin;
}

// The point conversion of a vertex (or control) point in the shape's own coordinates.
inline TwipsPoint ToTwips(const OutlineStyles& st, const ShapeStateExport& how, double x, double y) {
    double px = (x - how.offset.x) + st.x;
    double py = (y - how.offset.y) + st.y;
    const PointD p = how.linear.ApplyLinear(PointD{px, py});
    return TwipsPoint{PointTwipsLess(p.x, how.originX), PointTwipsLess(p.y, how.originY)};
}

// The direction rule of one contour of n vertices: from the first topmost vertex towards the side
// of its greater-x neighbour.
struct Topmost {
    int k = 0;
    double minY = std::numeric_limits<double>::infinity();

    void Take(int i, double y) {
        if (y < minY) {
            minY = y;
            k = i;
        }
    }
    template <class X>
    bool Forward(int n, const X& x) const {
        const int p = k == 0 ? n - 1 : k - 1;
        const int q = k + 1 == n ? 0 : k + 1;
        return x(q) > x(p);
    }
};

template <class Vertices>
bool RunsForward(const Vertices& v) {
    // Several contours run forward.
    const int n = v.Count();
    Topmost top;
    bool restarts = false;
    for (int i = 0; i < n; ++i) {
        top.Take(i, v.Y(i));
        restarts |= v.Restart(i);
    }
    return restarts || top.Forward(n, [&v](int i) { return v.X(i); });
}

// Twips summed without Twips' saturation, for values that cannot leave its range.
struct UncheckedTwips {
    int32_t value = 0;
    explicit UncheckedTwips(int32_t v) : value(v) {}
    explicit UncheckedTwips(Twips t) : value(t.value) {}
    static UncheckedTwips FromWholePixels(int32_t px) { return UncheckedTwips(px * kTwipsPerPixel); }
    UncheckedTwips operator+(UncheckedTwips o) const { return UncheckedTwips(value + o.value); }
    UncheckedTwips operator-(UncheckedTwips o) const { return UncheckedTwips(value - o.value); }
    UncheckedTwips& operator+=(UncheckedTwips o) { return *this = *this + o; }
    UncheckedTwips& operator-=(UncheckedTwips o) { return *this = *this - o; }
    operator Twips() const { return Twips(value); }
};

// A definition's bounds: whole pixels with a one-pixel margin, widened by half the border, in
// twips of type T.
template <class T>
Rect DefinitionBounds(const OutlineStyles& st, const ShapeStateExport& how, Twips offsetX, Twips offsetY) {
    const int thickness = st.thickness;
    const RectI& b = st.bounds;
    const T one(20);
    T left = T::FromWholePixels(b.left) - one, top = T::FromWholePixels(b.top) - one;
    T right = T::FromWholePixels(b.right) + one, bottom = T::FromWholePixels(b.bottom) + one;
    if (!how.solidOnly) {
        if (thickness == 1) {
            left -= one;
            top -= one;
        } else if (thickness > 1) {
            const T half(TruncSaturated(thickness * 10.0));
            left -= half;
            top -= half;
            right += half;
            bottom += half;
        }
    }
    // A tween's frame that its effects scale or turn has room for them.
    const T margin(st.margin);
    left -= margin;
    top -= margin;
    right += margin;
    bottom += margin;
    T ox(offsetX), oy(offsetY);
    ox += T(how.originX);
    oy += T(how.originY);
    return Rect{left - ox, right - ox, top - oy, bottom - oy};
}

// The bounds and styles of a definition (its records emptied): whether it has a line.
bool DefineBoundsAndStyles(ShapeDefinition& def, uint16_t id, const OutlineStyles& st, const ShapeStateExport& how) {
    def.id = id;
    def.fills.clear();
    def.lines.clear();
    def.records.clear();

    // Every sum of the bounds saturates. Where none can leave the 32-bit range (the values of
    // every shape a stage holds, below 2^24 each, sum to less than 2^30) they are made without
    // the checks, to the same values.
    const RectI& b = st.bounds;
    const Twips ox = Twips::FromPixels(Pixels(how.offset.x)), oy = Twips::FromPixels(Pixels(how.offset.y));
    constexpr int32_t kSmall = 1 << 24;
    const auto small = [](int32_t v) { return v > -kSmall && v < kSmall; };
    if (small(b.left) && small(b.top) && small(b.right) && small(b.bottom) && small(st.thickness) && small(st.margin) &&
        small(ox.value) && small(oy.value) && small(how.originX.value) && small(how.originY.value))
        def.bounds = DefinitionBounds<UncheckedTwips>(st, how, ox, oy);
    else
        def.bounds = DefinitionBounds<Twips>(st, how, ox, oy);

    // Styles.
    if (how.solidOnly) {
        def.fills.push_back(FillStyle::Solid(st.body));
    } else if (st.filled) {
        const CGradient* g = st.gradient;
        if (st.bitmap)
            def.fills.push_back(
                BitmapFill(st.bitmapFill, static_cast<uint16_t>(st.bitmap->m_nCharacterId), how, st.tweenFrame));
        else if (g && g->GetBandCount() > 0)
            def.fills.push_back(st.tweenFrame ? GradientFill(*g, st.gradientBox, PointD{}, how)
                                              : GradientFill(*g, b, how.offset, how));
        else
            def.fills.push_back(FillStyle::Solid(st.body));
    }
    // The line is the border thickness times the shape's line scale.
    Twips lineWidth = Twips::FromPixels(Pixels(st.lineWidth));
    bool hasLine = lineWidth.value != 0 && (!how.solidOnly || !st.filled);
    if (hasLine) def.lines.push_back(LineStyle{lineWidth, st.border});
    return hasLine;
}

template <class Vertices>
void MakeDefinition(ShapeDefinition& def, uint16_t id, const OutlineStyles& st, const Vertices* v,
                    const ShapeStateExport& how) {
    const bool hasLine = DefineBoundsAndStyles(def, id, st, how);

    // Records.
    const int n = v ? v->Count() : 0;
    if (n <= 0) return;
    const bool forward = how.forward ? *how.forward : RunsForward(*v);
    auto pointOf = [&](int i) { return ToTwips(st, how, v->X(i), v->Y(i)); };
    const bool closed = st.closed;
    const uint32_t fillIndex = def.fills.empty() ? 0 : 1;
    const std::optional<uint32_t> lineIndex = hasLine ? std::optional<uint32_t>(1) : std::nullopt;

    def.records.reserve(static_cast<size_t>(n) + 2);
    int first = forward ? 0 : n - 1;
    StyleChange start;
    start.moveTo = pointOf(first);
    if (fillIndex) start.fillStyle1 = fillIndex;
    start.lineStyle = lineIndex;
    def.records.emplace_back(start);
    bool contours = false;
    for (int i = 1; i < n; ++i) contours |= v->Restart(i);
    if (closed && forward && contours) {
        // Several contours, each closed on itself as the editor draws them: the first one back to
        // vertex 0 (curved by its control), the others straight back to their start. No edge joins
        // one contour to the next, so the inner ones cut holes.
        int s = 0;
        for (int i = 1; i <= n; ++i) {
            if (i == n || v->Restart(i)) {
                if (s == 0 && v->Curved(0))
                    def.records.emplace_back(CurvedEdge{ToTwips(st, how, v->ControlX(0), v->ControlY(0)), pointOf(0)});
                else
                    def.records.emplace_back(StraightEdge{pointOf(s)});
                if (i == n) break;
                StyleChange move;
                move.moveTo = pointOf(i);
                def.records.emplace_back(move);
                s = i;
            } else if (v->Curved(i)) {
                def.records.emplace_back(CurvedEdge{ToTwips(st, how, v->ControlX(i), v->ControlY(i)), pointOf(i)});
            } else {
                def.records.emplace_back(StraightEdge{pointOf(i)});
            }
        }
        return;
    }
    for (int i = 1; i <= n; ++i) {
        int vi = forward ? i : n - 1 - i;
        if (vi == n || vi == -1) {
            if (!closed && lineIndex) {
                StyleChange noLine;
                noLine.lineStyle = 0u;
                def.records.emplace_back(noLine);
            }
            vi = forward ? 0 : n - 1;
        }
        int c = forward ? vi : (vi + 1 == n ? 0 : vi + 1);
        if (v->Restart(vi)) {
            StyleChange move;
            move.moveTo = pointOf(vi);
            def.records.emplace_back(move);
        } else if (v->Curved(c)) {
            def.records.emplace_back(CurvedEdge{ToTwips(st, how, v->ControlX(c), v->ControlY(c)), pointOf(vi)});
        } else {
            def.records.emplace_back(StraightEdge{pointOf(vi)});
        }
    }
}

}  // namespace

void ShapeDefinitionFromState(ShapeDefinition& def, const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how,
                              double lineWidth) {
    OutlineStyles st;
    st.thickness = static_cast<int>(state.GetBorderThickness());
    st.filled = state.IsFilled() != 0;
    st.body = RgbaFromColorRef(state.GetBodyColor(), static_cast<int>(state.GetBodyTrans()));
    st.border = RgbaFromColorRef(state.m_BorderColor, static_cast<int>(state.m_nBorderTrans));
    st.gradient = state.GetGradient();
    st.bitmap = FillBitmapOf(state);
    st.bitmapFill = state.FillTransform();
    st.lineWidth = lineWidth;
    st.x = state.Position().x;
    st.y = state.Position().y;
    st.closed = state.IsClosedShape() != 0;
    st.bounds = BoundsOf(state);

    // A broken outline exports as an empty shape.
    const VertexOutline* outline = state.Outline();
    const int n = outline ? outline->GetVertexCount() : 0;
    thread_local std::vector<const CVertexByFrame*> list;
    list.clear();
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* vx = outline->GetVertex(i);
        if (!vx) {
            list.clear();
            break;
        }
        list.push_back(vx);
    }
    const StateVertices vertices{list};
    MakeDefinition(def, id, st, list.empty() ? nullptr : &vertices, how);
}

void ShapeDefinitionFromOutline(ShapeDefinition& def, uint16_t id, const OutlineStyles& styles,
                                const std::vector<OutlineVertex>& outline, const ShapeStateExport& how) {
    const StepVertices vertices{outline};
    MakeDefinition(def, id, styles, outline.empty() ? nullptr : &vertices, how);
}

namespace {

// The points of an outline told without its state, each coordinate as a float.
struct StepPoints {
    const OutlineVertex* v;
    float X(std::size_t i) const { return v[i].x; }
    float Y(std::size_t i) const { return v[i].y; }
};

// Both coordinates of a point at once, lane by lane the same operations as on each alone (the
// compilers' vector extensions, lowered to plain code where the machine has no vectors).
using Floats4 = float __attribute__((vector_size(16)));
using Floats2 = float __attribute__((vector_size(8)));
using Doubles2 = double __attribute__((vector_size(16)));
using Longs2 = int64_t __attribute__((vector_size(16)));
using Ints2 = int32_t __attribute__((vector_size(8)));

// Whether both lanes of a comparison hold.
[[gnu::always_inline]] inline bool BothSet(Longs2 mask) {
#if defined(__SSE2__)
    return _mm_movemask_pd(reinterpret_cast<__m128d>(mask)) == 3;
#else
    return (mask[0] & mask[1]) != 0;
#endif
}

// The corners' conversion of an outline's points: ToTwips, without the linear part where there is
// none (the same values), its range checks on the origin made once.
struct CornerConversion {
    const OutlineStyles& styles;
    const ShapeStateExport& how;
    Doubles2 offset, position;
    Ints2 origin;
    // 2^30 (a difference of two such values fits 32 bits) where the origin is as near as that, else
    // 0, which no corner is nearer than.
    Doubles2 safe;

    CornerConversion(const OutlineStyles& st, const ShapeStateExport& h)
        : styles(st),
          how(h),
          offset{h.offset.x, h.offset.y},
          position{st.x, st.y},
          origin{h.originX.value, h.originY.value} {
        constexpr int32_t kNear = 1 << 30;
        const bool near =
            h.originX.value > -kNear && h.originX.value < kNear && h.originY.value > -kNear && h.originY.value < kNear;
        const double limit = near ? 1073741824.0 : 0.0;
        safe = Doubles2{limit, limit};
    }
    static bool Plain(const ShapeStateExport& how) {
        const AffineD& t = how.linear;
        return t.a == 1.0 && t.b == 0.0 && t.c == 0.0 && t.d == 1.0;
    }
    // The plain conversion's pixels and twips before truncation, of a point's two coordinates.
    [[gnu::always_inline]] Doubles2 PixelsOf(Doubles2 p) const { return (p - offset) + position; }
    static Doubles2 TwipsOf(Doubles2 pixels) { return pixels * static_cast<double>(kTwipsPerPixel) + 0.5; }
    // Both coordinates' twips strictly within `safe` of 0 (which no number that is not one is).
    [[gnu::always_inline]] Longs2 Near(Doubles2 twips) const {
        const Doubles2 magnitude = reinterpret_cast<Doubles2>(reinterpret_cast<Longs2>(twips) & INT64_MAX);
        return magnitude < safe;
    }
    [[gnu::always_inline]] TwipsPoint Truncated(Doubles2 twips) const {
        const Ints2 k = __builtin_convertvector(twips, Ints2) - origin;
        return TwipsPoint{Twips(k[0]), Twips(k[1])};
    }
    [[gnu::always_inline]] TwipsPoint Far(Doubles2 pixels) const {
        return TwipsPoint{PointTwipsLess(pixels[0], how.originX), PointTwipsLess(pixels[1], how.originY)};
    }
    template <bool kPlain>
    [[gnu::always_inline]] TwipsPoint Corner(float x, float y) const {
        if constexpr (!kPlain) return ToTwips(styles, how, x, y);
        const Doubles2 p = PixelsOf(Doubles2{x, y});
        const Doubles2 t = TwipsOf(p);
        return BothSet(Near(t)) ? Truncated(t) : Far(p);
    }
};

// The box of the pixels an outline's bounds are made of, gathered as its corners are. A point's
// pixel, (int)((x + bx) + 0.5), never falls as x grows: with kExtremes the box is made from the
// least and greatest coordinates alone (Take), which holds where every coordinate is a number
// whose pixel fits an int; elsewhere each point's pixel is taken as it comes.
template <bool kExtremes>
struct PixelBox {
    double bx = 0, by = 0;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -INT_MAX, y1 = -INT_MAX;
    float loX = INFINITY, loY = INFINITY, hiX = -INFINITY, hiY = -INFINITY;
    float sum = 0;  // not a finite number where a coordinate is not one

    explicit PixelBox(const CornersBox* box) {
        if (box) {
            bx = box->pivot.x;
            by = box->pivot.y;
        }
    }
    [[gnu::always_inline]] void Widen(float x, float y) {
        if constexpr (kExtremes) {
            loX = std::min(loX, x);
            hiX = std::max(hiX, x);
            loY = std::min(loY, y);
            hiY = std::max(hiY, y);
            sum += x + y;
        } else {
            const int ax = static_cast<int>((x + bx) + 0.5), ay = static_cast<int>((y + by) + 0.5);
            x0 = std::min(x0, ax);
            x1 = std::max(x1, ax);
            y0 = std::min(y0, ay);
            y1 = std::max(y1, ay);
        }
    }
    // The extremes and sum gathered in lanes `lane` (x) and `lane` + 1 (y) of a walk's vectors.
    void TakeLanes(const Floats4& lo, const Floats4& hi, const Floats4& sums, int lane) {
        loX = lo[lane];
        loY = lo[lane + 1];
        hiX = hi[lane];
        hiY = hi[lane + 1];
        sum += sums[lane] + sums[lane + 1];
    }
    // The box of the extremes; false where the points' pixels are to be taken one by one.
    bool Take() {
        if (!std::isfinite(sum)) return false;
        const double l = (loX + bx) + 0.5, h = (hiX + bx) + 0.5, t = (loY + by) + 0.5, b = (hiY + by) + 0.5;
        constexpr double kBelow = -2147483649.0, kAbove = 2147483648.0;
        if (!(l > kBelow && t > kBelow && h < kAbove && b < kAbove)) return false;
        x0 = static_cast<int>(l);
        x1 = static_cast<int>(h);
        y0 = static_cast<int>(t);
        y1 = static_cast<int>(b);
        return true;
    }
};

// The bounds (from `box`, when given) and styles of a polygon's outline once its corners are made.
template <bool kExtremes>
void FinishPolygon(ShapeDefinition& def, OutlineStyles& styles, const ShapeStateExport& how, Polygon& polygon, bool end,
                   const CornersBox* box, const PixelBox<kExtremes>& pixels) {
    if (box) styles.bounds = box->bounds(pixels.x0, pixels.y0, pixels.x1, pixels.y1);
    const bool hasLine = DefineBoundsAndStyles(def, 0, styles, how);
    if (!end) {
        polygon.first = StyleChange{};
        if (!def.fills.empty()) polygon.first.fillStyle1 = 1u;
        if (hasLine) polygon.first.lineStyle = 1u;
        polygon.lineOffBeforeClosing = !styles.closed && hasLine;
    }
}

// The corners of `n` points in the order MakeDefinition's records visit the vertices in: from
// the first forwards, or from the last backwards.
template <bool kPlain, class Points>
void PutCorners(const CornerConversion& convert, const Points& points, std::size_t n, bool forward, TwipsPoint* out,
                PixelBox<false>* box) {
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = forward ? i : n - 1 - i;
        const float x = points.X(j), y = points.Y(j);
        if (box) box->Widen(x, y);
        out[i] = convert.Corner<kPlain>(x, y);
    }
}

// The corners (and, with `box`, the styles' bounds) and styles of PolygonFromOutline, from the n
// points of `points`.
template <class Points>
bool PolygonFromPoints(ShapeDefinition& def, OutlineStyles& styles, const Points& points, std::size_t n,
                       const ShapeStateExport& how, Polygon& polygon, bool end, const CornersBox* box) {
    std::vector<TwipsPoint>& corners = end ? polygon.end : polygon.start;
    corners.resize(n);
    const CornerConversion convert(styles, how);
    PixelBox<false> pixels(box);
    PixelBox<false>* widen = box ? &pixels : nullptr;
    if (CornerConversion::Plain(how))
        PutCorners<true>(convert, points, n, *how.forward, corners.data(), widen);
    else
        PutCorners<false>(convert, points, n, *how.forward, corners.data(), widen);
    FinishPolygon(def, styles, how, polygon, end, box, pixels);
    return true;
}

// Both outlines of straight ends in one walk from the first point forwards, each point's vertices
// read once for both, and the start outline's topmost point found on the way; the lanes hold the
// start point's x and y, then the end point's.
template <bool kPlain, bool kExtremes>
void PutStraightCorners(const CornerConversion& startConvert, const CornerConversion& endConvert,
                        const TweenStraightEnds& ends, TwipsPoint* startOut, TwipsPoint* endOut,
                        PixelBox<kExtremes>& startBox, PixelBox<kExtremes>& endBox, Topmost& top) {
    using Along = TweenStraightEnds::Along;
    const std::size_t n = ends.count;
    const float f0 = ends.startFraction, f1 = ends.endFraction;
    const Floats4 f{f0, f0, f1, f1}, shift{ends.shiftX, ends.shiftY, ends.shiftX, ends.shiftY};
    Floats4 lo{startBox.loX, startBox.loY, endBox.loX, endBox.loY};
    Floats4 hi{startBox.hiX, startBox.hiY, endBox.hiX, endBox.hiY};
    Floats4 sum{};
    for (std::size_t i = 0; i < n; ++i) {
        const CVertexByFrame &a = *ends.start[i], &b = *ends.end[i];
        // Each point's x and y as one pair, twice over.
        const Floats2 pa{a.GetX(), a.GetY()}, pb{b.GetX(), b.GetY()};
        const Floats4 start = __builtin_shufflevector(pa, pa, 0, 1, 0, 1);
        const Floats4 at =
            Along::Step(f, Along::Change(start, __builtin_shufflevector(pb, pb, 0, 1, 0, 1), shift), start);
        top.Take(static_cast<int>(i), at[1]);
        if constexpr (kExtremes) {
            // As std::min and std::max, lane by lane; the sum is no finite number where a lane is not.
            lo = at < lo ? at : lo;
            hi = hi < at ? at : hi;
            sum += at;
        } else {
            startBox.Widen(at[0], at[1]);
            endBox.Widen(at[2], at[3]);
        }
        if constexpr (kPlain) {
            // Both corners' range checks in one test.
            const Doubles2 ps = startConvert.PixelsOf(Doubles2{at[0], at[1]});
            const Doubles2 pe = endConvert.PixelsOf(Doubles2{at[2], at[3]});
            const Doubles2 ts = CornerConversion::TwipsOf(ps), te = CornerConversion::TwipsOf(pe);
            const Longs2 ns = startConvert.Near(ts), ne = endConvert.Near(te);
            if (BothSet(ns & ne)) [[likely]] {
                startOut[i] = startConvert.Truncated(ts);
                endOut[i] = endConvert.Truncated(te);
            } else {
                startOut[i] = BothSet(ns) ? startConvert.Truncated(ts) : startConvert.Far(ps);
                endOut[i] = BothSet(ne) ? endConvert.Truncated(te) : endConvert.Far(pe);
            }
        } else {
            startOut[i] = startConvert.Corner<false>(at[0], at[1]);
            endOut[i] = endConvert.Corner<false>(at[2], at[3]);
        }
    }
    if constexpr (kExtremes) {
        startBox.TakeLanes(lo, hi, sum, 0);
        endBox.TakeLanes(lo, hi, sum, 2);
    }
}

}  // namespace

bool PolygonFromOutline(ShapeDefinition& def, OutlineStyles& styles, const std::vector<OutlineVertex>& outline,
                        const ShapeStateExport& how, Polygon& polygon, bool end, const CornersBox* box) {
    const std::size_t n = outline.size();
    if (n == 0 || !how.forward) return false;
    for (const OutlineVertex& v : outline)
        if (v.curved || v.restart) return false;
    return PolygonFromPoints(def, styles, StepPoints{outline.data()}, n, how, polygon, end, box);
}

bool PolygonFromStraightEnds(ShapeDefinition& startDef, OutlineStyles& startStyles, const CornersBox& startBox,
                             ShapeDefinition& endDef, OutlineStyles& endStyles, const CornersBox& endBox,
                             const TweenStraightEnds& ends, const ShapeStateExport& how, Polygon& polygon,
                             bool& forward) {
    const std::size_t n = ends.count;
    if (n == 0) return false;
    polygon.start.resize(n);
    polygon.end.resize(n);
    const CornerConversion startConvert(startStyles, how), endConvert(endStyles, how);
    Topmost top;
    const auto put = [&]<bool kExtremes>(PixelBox<kExtremes>& startPixels, PixelBox<kExtremes>& endPixels) {
        if (CornerConversion::Plain(how))
            PutStraightCorners<true>(startConvert, endConvert, ends, polygon.start.data(), polygon.end.data(),
                                     startPixels, endPixels, top);
        else
            PutStraightCorners<false>(startConvert, endConvert, ends, polygon.start.data(), polygon.end.data(),
                                      startPixels, endPixels, top);
    };
    const auto finish = [&]<bool kExtremes>(PixelBox<kExtremes>& startPixels, PixelBox<kExtremes>& endPixels) {
        // The corners backwards, from the last: the walk's reversed (the bounds have no order).
        forward = how.forward ? *how.forward : top.Forward(static_cast<int>(n), [&ends](int i) {
            return static_cast<double>(ends.X(static_cast<std::size_t>(i), ends.startFraction));
        });
        if (!forward) {
            std::reverse(polygon.start.begin(), polygon.start.end());
            std::reverse(polygon.end.begin(), polygon.end.end());
        }
        FinishPolygon(startDef, startStyles, how, polygon, false, &startBox, startPixels);
        FinishPolygon(endDef, endStyles, how, polygon, true, &endBox, endPixels);
        return true;
    };
    PixelBox<true> startExtremes(&startBox), endExtremes(&endBox);
    put(startExtremes, endExtremes);
    if (startExtremes.Take() && endExtremes.Take()) return finish(startExtremes, endExtremes);
    // A coordinate that is not a number, or whose pixel is past an int's range: the walk again,
    // each point's pixel taken.
    PixelBox<false> startPixels(&startBox), endPixels(&endBox);
    put(startPixels, endPixels);
    return finish(startPixels, endPixels);
}

bool OutlineRunsForward(const TweenStraightEnds& ends) {
    // No contour starts again: the direction rule alone.
    struct Start {
        const TweenStraightEnds& e;
        int Count() const { return static_cast<int>(e.count); }
        double X(int i) const { return e.X(static_cast<std::size_t>(i), e.startFraction); }
        double Y(int i) const { return e.Y(static_cast<std::size_t>(i), e.startFraction); }
        bool Restart(int) const { return false; }
    };
    if (ends.count == 0) return true;
    return RunsForward(Start{ends});
}

bool OutlineRunsForward(const TweenStepOutline& step) {
    if (step.vertices.empty()) return true;
    for (const OutlineVertex& v : step.vertices)
        if (v.restart) return true;
    return RunsForward(StepVertices{step.vertices});
}

std::vector<ShapeRecord> GlyphRecords(const ShapeByFrame& glyph) {
    std::vector<ShapeRecord> out;
    const VertexOutline* outline = glyph.Outline();
    const int n = outline ? outline->GetVertexCount() : 0;
    auto point = [&](const CVertexByFrame* v, bool control) {
        double x = control ? v->GetControlX() : v->GetX(), y = control ? v->GetControlY() : v->GetY();
        return TwipsPoint{Twips::FromPixelsPoint(Pixels(x)), Twips::FromPixelsPoint(Pixels(y))};
    };
    const CVertexByFrame* first = n > 0 ? outline->GetVertex(0) : nullptr;
    if (!first) return out;
    out.emplace_back(StyleChange{point(first, false), std::nullopt, 1u, 0u});
    for (int i = 1; i <= n; ++i) {
        const CVertexByFrame* v = outline->GetVertex(i == n ? 0 : i);
        if (!v) return {};
        if (v->IsRestart() && i < n)
            out.emplace_back(StyleChange{point(v, false), std::nullopt, std::nullopt, std::nullopt});
        else if (v->IsSpline())
            out.emplace_back(CurvedEdge{point(v, true), point(v, false)});
        else
            out.emplace_back(StraightEdge{point(v, false)});
    }
    return out;
}

bool OutlineRunsForward(const ShapeByFrame& state) {
    const VertexOutline* outline = state.Outline();
    const int n = outline ? outline->GetVertexCount() : 0;
    int k = 0;
    double minY = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* vx = outline->GetVertex(i);
        if (!vx) return true;
        if (vx->IsRestart()) return true;
        if (vx->GetY() < minY) {
            minY = vx->GetY();
            k = i;
        }
    }
    if (n <= 0) return true;
    const CVertexByFrame* p = outline->GetVertex(k == 0 ? n - 1 : k - 1);
    const CVertexByFrame* q = outline->GetVertex(k + 1 == n ? 0 : k + 1);
    return q->GetX() > p->GetX();
}

ShapeDefinition ShadowDefinition(const KindEntry& kind, const ShapeByFrame& s, const CShapeParent& P,
                                 ShapeStateExport how) {
    how.solidOnly = true;
    how.originX -= Twips::FromWholePixels(P.ShadowOffset().x);
    how.originY -= Twips::FromWholePixels(P.ShadowOffset().y);
    ShapeDefinition def;
    kind.defineSwf(s, 0, how, def);
    Rgba colour = RgbaFromColorRef(P.GetShadowColor(), static_cast<int>(P.GetShadowTrans()));
    for (auto& f : def.fills) f.color = colour;
    for (auto& l : def.lines) l.color = colour;
    return def;
}

}  // namespace glim::swf
