#include "kinds/vertex/vertex_draw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/host/host.h"
#include "base/memory/byte_buffer.h"
#include "base/text/messages.h"
#include "effects/canned/canned_effects.h"
#include "kinds/vertex/vertex_shape.h"
#include "kinds/vertex/vertex_tween_draw.h"
#include "model/effect/effect.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "render/frame/outline_draw.h"
#include "render/raster/bitmap_fillers.h"
#include "render/raster/render_records.h"

namespace glim::draw {

namespace {

// What a bitmap fill reads of a shape's picture: its colours (0x00RRGGBB in
// the picture, COLORREF for the filler) and its alpha plane. Empty while the
// picture is not loaded.
class ShapeBitmapTexture : public BitmapTexture {
public:
    explicit ShapeBitmapTexture(const CShapeBitmap* bitmap)
        : m_pBitmap(bitmap && bitmap->GetPixels() && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0 &&
                            bitmap->GetPixelCount() >= bitmap->GetWidth() * bitmap->GetHeight()
                        ? bitmap
                        : nullptr) {}
    int GetWidth() const override { return m_pBitmap ? m_pBitmap->GetWidth() : 0; }
    int GetHeight() const override { return m_pBitmap ? m_pBitmap->GetHeight() : 0; }
    ColorRef GetPixelClamped(int u, int v) const override {
        if (!m_pBitmap) return 0xFFFFFF;
        const std::uint32_t p = m_pBitmap->GetPixels()[Index(u, v)];
        return render::Rgb(static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                           static_cast<int>(p & 0xFF));
    }
    bool HasAlpha() const override { return m_pBitmap && m_pBitmap->GetAlphaPlane(); }
    int AlphaAt(int u, int v) const override { return HasAlpha() ? m_pBitmap->GetAlphaPlane()[Index(u, v)] : 255; }

private:
    size_t Index(int u, int v) const {
        u = std::clamp(u, 0, m_pBitmap->GetWidth() - 1);
        v = std::clamp(v, 0, m_pBitmap->GetHeight() - 1);
        return static_cast<size_t>(v) * static_cast<size_t>(m_pBitmap->GetWidth()) + static_cast<size_t>(u);
    }
    const CShapeBitmap* m_pBitmap;
};

// What the frame's effects and the caller make of a shape, as its outline and its fill take it.
struct ShapePlacement {
    AppliedEffects fx;
    float zoom;         // the drawing zoom times the effects' scale
    double tx, ty;      // the translation, zoomed
    float csx, csy;     // the centre shift
    PointF fillShift;   // what the translation into the centre took from the fill
    PointF position0;   // the shape's own position
    RectI refBox;       // the reference box of a turned bitmap fill
    double H, I, J, K;  // the effect's terms, then the caller's matrix: X = H u + I v, Y = K u + J v
    bool identity;
    bool plainRectangle;
    bool turned;  // a rotate effect, or a turn the caller gives
};

// Outline points. The translation is carried in the vertex offset, mapped back through the
// matrix, so that it keeps its fraction of a pixel.
OutlineMapping MappingOf(const ShapePlacement& p, const Quality& q, const StateDrawArgs& a) {
    const double H = p.H, I = p.I, J = p.J, K = p.K, tx = p.tx, ty = p.ty;
    const float csx = p.csx, csy = p.csy;
    const int F = q.factor;
    OutlineMapping m;
    m.depth = q.depth;
    m.offset = a.origin;
    m.oversampling = static_cast<unsigned>(F);
    const double scale = static_cast<double>(p.zoom);
    m.scale = static_cast<float>(scale);
    m.matrix.a = static_cast<float>(H);
    m.matrix.c = static_cast<float>(I);
    m.matrix.b = static_cast<float>(K);
    m.matrix.d = static_cast<float>(J);
    const double det = H * J - I * K;
    if (det != 0.0 && scale != 0.0) {
        m.shift.x = static_cast<float>(csx + (J * tx - I * ty) / det / scale);
        m.shift.y = static_cast<float>(csy + (-K * tx + H * ty) / det / scale);
    } else {
        m.shift.x = csx;
        m.shift.y = csy;
        m.pivot = {Trunc(tx + 0.5), Trunc(ty + 0.5)};
    }
    return m;
}

// The outline's points from vertex 1 round to vertex 0, reporting an outline with too many; false
// when there are none.
bool GatherOutlinePoints(ShapeWVByFrame& s, const ShapePlacement& p, const OutlineMapping& m, const StateDrawArgs& a,
                         std::vector<OutlinePointF>& pts, int& openCount) {
    const double H = p.H, I = p.I, J = p.J, K = p.K;
    const double scale = static_cast<double>(p.zoom);
    const int F = static_cast<int>(m.oversampling);
    const int n = s.GetVertexCount();
    pts.reserve(static_cast<size_t>(n) * 4);
    CVertexByFrame* v0 = s.GetVertex(0);
    if (!v0) return false;
    PointF cur;
    {
        const double u = (v0->GetX() + m.shift.x) * scale, v = (v0->GetY() + m.shift.y) * scale;
        cur = {static_cast<float>((a.origin.x + H * u + I * v + m.pivot.x) * F),
               static_cast<float>((a.origin.y + K * u + J * v + m.pivot.y) * F)};
    }
    bool hasCurves = false;
    openCount = 0;
    bool tooMany = false;
    for (int k = 1; k <= n; ++k) {
        const int i = k == n ? 0 : k;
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
        openCount = std::min<int>(openCount ? openCount : static_cast<int>(pts.size()), static_cast<int>(pts.size()));
        if (static_cast<int>(pts.size()) > kMaxOutlinePoints) pts.resize(kMaxOutlinePoints);
        platform::GetHost().MessageBox(MessageText(kMsgTooManyPoints), "", platform::MB_OK);
    }
    if (pts.empty()) return false;
    (void)hasCurves;
    return true;
}

// A turned fill's own matrix with the effect's terms composed into it (f: scales a and d, skews
// b and c).
AffineF WithEffect(const AffineF& f, const AppliedEffects& fx) {
    const double sx = fx.scaleX, sy = fx.scaleY, r0 = fx.angleB, r1 = fx.angleA;
    const double m0 = f.a * sx + f.b * r1, m3 = f.d * r0 + f.c * sx, m1 = f.d * sy + f.c * r0, m2 = f.b * sy + f.a * r1;
    return AffineF{
        static_cast<float>(m0), static_cast<float>(m2), static_cast<float>(m3), static_cast<float>(m1), 0.0f, 0.0f};
}

// The picture's place, scale and turn for a bitmap fill.
void SetBitmapFill(OutlineStyle& st, const ShapeWVByFrame& s, const CShapeBitmap& picture,
                   const ShapeBitmapTexture& texture, const ShapePlacement& p, const StateDrawArgs& a) {
    const CShapeBitmap* bitmap = &picture;
    const AppliedEffects& fx = p.fx;
    const float zoom = p.zoom;
    const double H = p.H, I = p.I, J = p.J, K = p.K, tx = p.tx, ty = p.ty;
    const float csx = p.csx, csy = p.csy;
    const PointF fillShift = p.fillShift, position0 = p.position0;
    const bool turned = p.turned, identity = p.identity, plainRectangle = p.plainRectangle;
    const AffineF caller{a.matrix.a, a.matrix.b, a.matrix.c, a.matrix.d, 0.0f, 0.0f};
    const AffineF fill = s.FillTransform();
    const PointF fillOrigin{fill.tx, fill.ty};
    const double q1 = fx.scale != 0.0f ? 1.0 / fx.scale : 1.0;
    st.bitmap = &texture;
    if (plainRectangle) st.picture = PixelBlock{bitmap->GetPixels(), bitmap->GetWidth(), bitmap->GetHeight()};
    if (fx.scale == 1.0f && identity && !turned) {
        st.bitmapMatrix = AffineF{static_cast<float>(fill.a * q1),
                                  static_cast<float>(fill.b * q1),
                                  static_cast<float>(fill.c * q1),
                                  static_cast<float>(fill.d * q1),
                                  0.0f,
                                  0.0f};
        const PointF at = a.noMarks ? fillOrigin : PointF{fillOrigin.x + fillShift.x, fillOrigin.y + fillShift.y};
        st.bitmapCorner = {static_cast<float>(Trunc(at.x * zoom * q1 + a.origin.x + 0.5)),
                           static_cast<float>(Trunc(at.y * zoom * q1 + a.origin.y + 0.5))};
        if (!a.noMarks) {
            // The picture moves with the outline's centre shift.
            st.bitmapCorner.x += static_cast<float>(csx * zoom);
            st.bitmapCorner.y += static_cast<float>(csy * zoom);
        }
    } else {
        // The reference box's corner, with the fill origin taken from it, through the
        // outline's own mapping: the picture is placed, scaled and turned with the outline.
        const RectI ref = turned ? p.refBox : RectI{};
        const double s1 = zoom;
        auto map = [&](double u, double v) {
            return PointF{static_cast<float>(H * u * s1 + I * v * s1), static_cast<float>(K * u * s1 + J * v * s1)};
        };
        const PointF corner = map(ref.left + csx, ref.top + csy);
        const PointF rel = map(fillOrigin.x - ref.left - position0.x, fillOrigin.y - ref.top - position0.y);
        st.bitmapCorner = {static_cast<float>(corner.x + rel.x + tx + a.origin.x),
                           static_cast<float>(corner.y + rel.y + ty + a.origin.y)};
        AffineF m = WithEffect(fill, fx);
        if (a.noMarks) m = caller * m;
        st.bitmapMatrix = m;
        st.fillTurnsItself = true;
    }
}

// The ramp, the matrix and the reference box of a gradient fill.
void SetGradientFill(OutlineStyle& st, GradientRamp& ramp, CGradient* g, ShapeWVByFrame& s, const ShapePlacement& p,
                     const StateDrawArgs& a) {
    const AffineF caller{a.matrix.a, a.matrix.b, a.matrix.c, a.matrix.d, 0.0f, 0.0f};
    const bool plainCaller = caller.IsIdentity();
    const bool turned = p.turned, identity = p.identity;
    g->BuildColorRamp(st.fillTrans);
    ramp = RampOf(*g);
    st.gradient = &ramp;
    st.gradientMatrix = g->GradientTransform();
    if (turned) {
        st.gradientMatrix = WithEffect(st.gradientMatrix, p.fx);
        st.fillTurnsItself = true;
    }
    // The reference box: the outline as the effects place it, or with the caller's
    // matrix the drawn outline's box mapped back through that matrix. The filler maps
    // pixels back through the outline's matrix before it reads the box, so a box taken
    // while that matrix still scales (a spin) is the drawn box mapped back through it.
    if (turned || identity)
        st.box = s.EffectBounds(a.origin, a.zoom, GivenEffectInputs(a.effects));
    else if (!plainCaller)
        st.boxBack = AffineD{caller.a, caller.b, caller.c, caller.d, 0.0, 0.0};
}

// Effect marks: a dashed box around the shape.
void AddEffectMarks(OutlineStyle& st, ShapeWVByFrame& s, const StateDrawArgs& a, CShapeParent* parent,
                    RasterCanvas* canvas) {
    st.beforeBorder = [&s, &a, parent, canvas] {
        const RectI box = s.Bounds(
            {.origin = PointF{static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)}, .zoom = a.zoom});
        const int margin = Trunc(a.zoom * 4.0);
        if (parent->HasMotionScript() || parent->Has3dEffect() || parent->HasFilter() || parent->GetBlendMode() > 1)
            DrawDashedRect(*canvas, box, margin, render::Rgb(150, 130, 255));
        else if (parent->HasTransition() || parent->HasSpinRotate())
            DrawDashedRect(*canvas, box, margin, render::Rgb(0, 155, 70));
    };
}

}  // namespace

void DrawVertexShape(ShapeWVByFrame& s, const StateDrawArgs& a) {
    RasterCanvas* canvas = a.canvas;
    if (!canvas) return;
    const int thickness = static_cast<int>(s.GetBorderThickness());
    if ((!s.IsFilled() && thickness == 0) || !s.IsEnabled()) return;
    CShapeParent* parent = s.GetShapeParent();
    const bool isMask = parent && parent->IsMask();
    if (isMask && a.grid) a.grid->Clear();
    if (isMask && parent->IsMaskShown() && !a.maskPass) return;
    const int n = s.GetVertexCount();
    if (n == 0) return;

    // The frame's transitions, spins and rotations (values the caller gives stand): an overall
    // scale, x and y scales with two turning terms about the middle of the shape, a new place
    // and, for a turning shape, its offset from that middle as the centre shift.
    // The reference box of a turned bitmap fill: the outline untranslated, unscaled and unturned.
    const PointF position0 = s.Position();
    RectI refBox{};
    if (parent && parent->GetShapeBitmap() && (parent->HasRotate() || a.effects[3] != kUnsetFloat)) {
        s.m_Position = PointF{};
        refBox = s.Bounds();
        s.m_Position = position0;
    }
    AppliedEffects fx;
    float x = s.Position().x, y = s.Position().y;
    PointF fillShift{};
    float csx = a.centreShift.x, csy = a.centreShift.y;
    ApplyEffects(s, fx, x, y, csx, csy, parent, INT_MAX, INT_MAX, GivenEffectInputs(a.effects), kUnsetInt, kUnsetInt);

    // Border width, scale and filled flag. The border keeps the width of the drawing zoom.
    int W = BorderWidthAtZoom(thickness, a.zoom);
    const float zoom = a.zoom * fx.scale;
    bool E = s.IsFilled() != 0;
    if (a.outlineOnly) {
        W = 1;
        E = false;
    }
    // The transitions fade the fill and the border at this frame; values the caller gives stand.
    int A = static_cast<int>(s.GetBodyTrans());
    int B = static_cast<int>(s.GetBorderTrans());
    if (parent)
        for (const auto& e : parent->Effects(EffectList::Transitions))
            if (e) e->ApplyColorFade(s.m_nEffectFrame, 0, parent->m_nEffectBase, 0, &A, &B);
    if (a.fillTransOverride != kUnsetInt) A = a.fillTransOverride;
    if (a.borderTransOverride != kUnsetInt) B = a.borderTransOverride;
    A = std::clamp(A, 0, 255);
    B = std::clamp(B, 0, 255);

    // Translation and centre shift.
    if (a.translationIntoCentre) {
        csx += x;
        csy += y;
        fillShift.x -= x;
        fillShift.y -= y;
        x = y = 0.0f;
    }
    const bool plainRectangle = IsPlainRectangle(s, a,
                                                 {.fillTrans = A,
                                                  .filled = E,
                                                  .centreShift = {csx, csy},
                                                  .sx = fx.scaleX,
                                                  .sy = fx.scaleY,
                                                  .r0 = fx.angleB,
                                                  .r1 = fx.angleA});
    const Quality q = ChooseQuality(plainRectangle, s.UsesGlyphQuality(), a.outlineOnly, W, zoom);
    const double tx = static_cast<double>(x) * zoom, ty = static_cast<double>(y) * zoom;
    // The effect's terms, then the caller's matrix: X = H u + I v, Y = K u + J v.
    AffineF outer = a.matrix;
    outer.tx = outer.ty = 0;
    const AffineF linear = outer * AffineF{fx.scaleX, fx.angleA, fx.angleB, fx.scaleY, 0, 0};
    const double H = linear.a, I = linear.c, J = linear.d, K = linear.b;
    const bool identity = H == 1.0 && J == 1.0 && I == 0.0 && K == 0.0;

    const ShapePlacement placement{fx,
                                   zoom,
                                   tx,
                                   ty,
                                   csx,
                                   csy,
                                   fillShift,
                                   position0,
                                   refBox,
                                   H,
                                   I,
                                   J,
                                   K,
                                   identity,
                                   plainRectangle,
                                   (parent && parent->HasRotate()) || a.effects[3] != kUnsetFloat};
    const OutlineMapping m = MappingOf(placement, q, a);
    std::vector<OutlinePointF> pts;
    int openCount = 0;
    if (!GatherOutlinePoints(s, placement, m, a, pts, openCount)) return;

    OutlineStyle st;
    st.parent = parent;
    st.filled = E;
    st.thickness = thickness;
    st.width = W;
    st.body = s.GetBodyColor();
    st.fillTrans = Dim(A, a.dimming);
    st.border = s.GetBorderColor();
    st.borderTrans = Dim(B, a.dimming);
    st.closed = parent ? parent->IsClosed() != 0 : true;
    st.skipBorder = s.GetLineStyle() != 0 && !st.closed && !s.IsFilled();
    st.useMask = s.IsMasked();
    st.averaged = s.UsesGlyphQuality();
    GradientRamp ramp;
    const AffineD matrix{H, K, I, J, 0.0, 0.0};
    CShapeBitmap* bitmap = parent ? parent->GetShapeBitmap() : nullptr;
    const ShapeBitmapTexture texture(bitmap);
    if (bitmap && E && texture.GetWidth() > 0 && texture.GetHeight() > 0)
        SetBitmapFill(st, s, *bitmap, texture, placement, a);
    else if (CGradient* g = s.GetGradient(); g && E)
        SetGradientFill(st, ramp, g, s, placement, a);
    if (!a.noMarks && !a.maskPass && parent) AddEffectMarks(st, s, a, parent, canvas);
    DrawOutlinePoints(pts, openCount, q, zoom, matrix, st, a);
}

bool IsPlainRectangle(const ShapeWVByFrame& s, const StateDrawArgs& a, const RectangleTerms& t) {
    const CShapeParent* parent = s.GetShapeParent();
    const CShapeBitmap* bitmap = parent ? parent->GetShapeBitmap() : nullptr;
    if (!bitmap || bitmap->HasAlphaPlane() || bitmap->HasTransparency()) return false;
    if (s.GetVertexCount() != 4 || t.fillTrans != 0 || !t.filled) return false;
    const AffineF& m = a.matrix;
    if (m.a != 1.0f || m.b != 0.0f || m.c != 0.0f || m.d != 1.0f) return false;
    if (t.sx != 1.0f || t.sy != 1.0f || t.r0 != 0.0f || t.r1 != 0.0f) return false;
    const AffineF fill = s.FillTransform();
    if (fill.a != 1.0f || fill.d != 1.0f || fill.b != 0.0f || fill.c != 0.0f) return false;
    if (t.centreShift.x != 0.0f || t.centreShift.y != 0.0f) return false;
    if (a.dimming != 0 || s.IsMasked() || a.maskPass) return false;
    const CVertexByFrame* v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = s.GetVertex(i);
        if (!v[i] || v[i]->IsSpline()) return false;
    }
    for (int i = 0; i < 4; ++i) {
        const CVertexByFrame* p = v[i];
        const CVertexByFrame* q = v[(i + 1) % 4];
        if (p->GetX() != q->GetX() && p->GetY() != q->GetY()) return false;
    }
    return true;
}

GradientRamp RampOf(const CGradient& g) {
    GradientRamp ramp;
    ramp.linear = g.IsLinear() != 0;
    ramp.gx = g.m_fCentreX;
    ramp.gy = g.m_fCentreY;
    ramp.red = g.m_Red;
    ramp.green = g.m_Green;
    ramp.blue = g.m_Blue;
    ramp.transparency = g.m_Trans;
    return ramp;
}

void DrawVertexMarks(const ShapeWVByFrame& s, const MarkArgs& a) {
    RasterCanvas* c = a.canvas;
    if (!c || !s.IsEnabled()) return;
    const CShapeParent* parent = s.GetShapeParent();
    if (parent && parent->IsMask() && parent->IsMaskShown()) return;
    const int n = s.GetVertexCount();
    if (n == 0) return;
    const int cx = Trunc(a.zoom * s.Position().x), cy = Trunc(a.zoom * s.Position().y);
    if (a.noDraw) return;
    const ColorRef pointColour = s.IsLocked() ? render::Rgb(102, 102, 102) : a.pointColour;
    const ColorRef restartColour = render::Rgb(102, 102, 204);
    c->SetLineWidth(1);
    c->SetColor(pointColour);
    const int r = GetScaledHandleSize(a.handleSize, a.zoom);
    const bool whole = s.IsSelected() != 0;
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

}  // namespace glim::draw

namespace glim {

namespace {

void DrawVertexState(ShapeByFrame& state, const draw::StateDrawArgs& args) {
    draw::DrawVertexShape(static_cast<ShapeWVByFrame&>(state), args);
}

void DrawVertexStateMarks(const ShapeByFrame& state, const draw::MarkArgs& args) {
    draw::DrawVertexMarks(static_cast<const ShapeWVByFrame&>(state), args);
}

}  // namespace

void AddVertexDrawing(KindEntry& entry) {
    entry.draw = DrawVertexState;
    entry.drawMarks = DrawVertexStateMarks;
    entry.drawTweenStep = DrawVertexTweenStep;
}

}  // namespace glim
