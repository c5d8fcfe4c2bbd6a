/*
 * Draws a placed symbol instance by borrowing the glyph its symbol holds: the instance's place,
 * colours, transparencies and mask state are written into the glyph, the vertex and tapered-line
 * routines draw it, and scope guards then put its former values back. Several instances can share
 * one glyph, so a value left behind would show in the next instance drawn. Frame effects are
 * worked out first, because they feed the matrix, the zoom, the position and the fades handed on.
 * Selection handles are a separate pass that reads the glyph without changing it. The last
 * function hooks these routines into the kind's registry entry, through which they are reached.
 */
#include "kinds/nsided/nontext/nontext_draw.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "base/memory/byte_buffer.h"
#include "effects/canned/canned_effects.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided_draw.h"
#include "kinds/symbol/symbol_step_draw.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/effect/effect.h"
#include "model/registry/kind_registry.h"
#include "model/shape/gradient.h"
#include "model/shape/vertex.h"
#include "model/tween/tween_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim::draw {

namespace {

// What the drawing lends the glyph, given back when it goes.
class LentAttributes {
public:
    // Has to run before the first write to the glyph, since the values copied here are both what
    // the destructor restores and what the accessors answer while the live fields hold borrowed
    // ones.
    explicit LentAttributes(CNonTextGlyph& g)
        : m_g(g),
          m_body(g.m_BodyColor),
          m_border(g.m_BorderColor),
          m_bodyTrans(g.m_nBodyTrans),
          m_borderTrans(g.m_nBorderTrans),
          m_thickness(g.m_nBorderThickness),
          m_position(g.m_Position),
          m_partner(g.MaskPartner()) {}
    ~LentAttributes() {
        m_g.m_BodyColor = m_body;
        m_g.m_BorderColor = m_border;
        m_g.m_nBodyTrans = m_bodyTrans;
        m_g.m_nBorderTrans = m_borderTrans;
        m_g.m_nBorderThickness = m_thickness;
        m_g.m_Position = m_position;
        m_g.SetMaskPartner(m_partner);
        // The masked flag is cleared rather than restored; the constructor takes no copy of it.
        m_g.SetMasked(0);
    }
    LentAttributes(const LentAttributes&) = delete;
    LentAttributes& operator=(const LentAttributes&) = delete;
    PointF Position() const { return m_position; }
    std::uint32_t Thickness() const { return m_thickness; }
    ColorRef Border() const { return m_border; }
    std::uint32_t BorderTrans() const { return m_borderTrans; }

private:
    CNonTextGlyph& m_g;
    ColorRef m_body, m_border;
    std::uint32_t m_bodyTrans, m_borderTrans, m_thickness;
    PointF m_position;
    ShapeByFrame* m_partner;
};

// The shadow pass draws the outline alone: no bitmap and no gradient fill.
class FillsTakenOff {
public:
    // Moving the gradient out leaves the glyph's pointer null until the destructor moves it back.
    // The bitmap belongs to the glyph's parent, not the glyph, so it is taken from there; when the
    // parent is no NSidedShape, m_parent stays null and the destructor leaves the bitmap alone.
    explicit FillsTakenOff(CNonTextGlyph& g) : m_g(g), m_gradient(std::move(g.m_pGradient)) {
        if (auto* parent = dynamic_cast<NSidedShape*>(g.GetShapeParent())) {
            m_parent = parent;
            m_bitmap = std::exchange(parent->m_pShapeBitmap, nullptr);
        }
    }
    ~FillsTakenOff() {
        m_g.m_pGradient = std::move(m_gradient);
        if (m_parent) m_parent->m_pShapeBitmap = m_bitmap;
    }
    FillsTakenOff(const FillsTakenOff&) = delete;
    FillsTakenOff& operator=(const FillsTakenOff&) = delete;

private:
    CNonTextGlyph& m_g;
    std::unique_ptr<CGradient> m_gradient;
    NSidedShape* m_parent = nullptr;
    CShapeBitmap* m_bitmap = nullptr;
};

}  // namespace

void DrawNonTextInstance(CNonTextByFrame& instance, const StateDrawArgs& a) {
    CShapeNonText* symbol = instance.GetNonText();
    CNonTextGlyph* g = instance.GetGlyph();
    if (!a.canvas || !symbol || !g || !instance.IsEnabled() || a.zoom == 0.0f) return;
    // The grid is cleared before the test below, so a shown mask clears it even in a pass that
    // then draws nothing.
    if (symbol->IsMask() && a.grid) a.grid->Clear();
    if (symbol->IsMask() && symbol->IsMaskShown() && !a.maskPass) return;
    // A glyph without vertices skips the drawing but can still get the dashed box at the end.
    if (g->GetVertexCount() > 0) {
        const LentAttributes kept(*g);
        // The frame's transitions, spins and rotations (values the caller gives stand): an overall
        // scale that goes into the zoom, and x and y scales with two turning terms about the
        // middle of the instance, which move its position and, for a turning instance, make the
        // caller's offset its offset from that middle.
        const CShapeParent* parent = instance.GetShapeParent();
        AppliedEffects fx;
        PointF pos = instance.m_Position;
        PointF lin = a.centreShift;
        ApplyEffects(instance, fx, pos.x, pos.y, lin.x, lin.y, parent, INT_MAX, INT_MAX, GivenEffectInputs(a.effects),
                     kUnsetInt, kUnsetInt);
        const AffineF effect{fx.scaleX, fx.angleA, fx.angleB, fx.scaleY, 0, 0};
        // The effect's terms seen through the caller's matrix, then the instance's own.
        const AffineF& o = a.matrix;
        const AffineF m{o.a * effect.a + o.b * effect.b,
                        o.b * effect.d + o.a * effect.b,
                        o.c * effect.a + o.d * effect.c,
                        o.d * effect.d + o.c * effect.c,
                        0,
                        0};
        const float zoom = a.zoom * fx.scale;
        // Where the instance puts the glyph's origin, in stage units of the drawing zoom: the
        // glyph's own position turns and scales with the effect, the caller's matrix leaves it.
        PointF plain = pos;
        // With this flag the position joins the offset and is turned by the matrix too; otherwise
        // it is added unturned. For a position of (10, 0), no offset, no effect and a quarter-turn
        // matrix (a 0, b 1, c -1, d 0), the glyph lands at (0, 10) with the flag and at (10, 0)
        // without it.
        if (a.translationIntoCentre) {
            lin = {lin.x + pos.x, lin.y + pos.y};
            plain = {};
        }
        const PointF own = kept.Position();
        const PointF at{plain.x + m.a * lin.x + m.c * lin.y + effect.a * own.x + effect.c * own.y,
                        plain.y + m.b * lin.x + m.d * lin.y + effect.b * own.x + effect.d * own.y};
        StateDrawArgs ga = a;
        ga.matrix = instance.ComposedTransform(m);
        ga.zoom = zoom;
        // The offset and the effects are already counted in the position, matrix and zoom, so they
        // are blanked here; passed on, they would be applied a second time.
        ga.centreShift = {};
        ga.translationIntoCentre = false;
        ga.noMarks = true;
        for (float& v : ga.effects) v = kUnsetFloat;
        g->SetMaskPartner(instance.MaskPartner());
        g->SetMasked(instance.IsMasked() ? 1 : 0);
        // The transitions fade the instance's body and the glyph's border at this frame; values
        // the caller gives stand instead.
        int body = static_cast<int>(instance.GetBodyTrans());
        int border = static_cast<int>(kept.BorderTrans());
        if (parent)
            for (const auto& e : parent->Effects(EffectList::Transitions))
                if (e) e->ApplyColorFade(instance.m_nEffectFrame, 0, parent->m_nEffectBase, 0, &body, &border);
        // The overrides come after the fades, so a value from the caller replaces the faded one
        // instead of being faded itself.
        if (a.fillTransOverride != kUnsetInt) body = a.fillTransOverride;
        if (a.borderTransOverride != kUnsetInt) border = a.borderTransOverride;
        if (symbol->HasShadow() && !a.maskPass) {
            // The guard lives for this block alone, so gradient and bitmap are back before the
            // body is drawn over the shadow.
            const FillsTakenOff bare(*g);
            g->m_BodyColor = g->m_BorderColor = symbol->GetShadowColor();
            g->m_nBodyTrans = g->m_nBorderTrans = symbol->GetShadowTrans();
            // An unfilled glyph keeps its thickness, as its line is all the shadow there is.
            if (g->IsFilled()) g->m_nBorderThickness = 0;
            const PointI d = symbol->ShadowOffset();
            // The offset is added after the transform, so it does not turn with the instance: a
            // glyph at (10, 20) with offset (4, 4) has its shadow at (14, 24).
            g->m_Position = {at.x + static_cast<float>(d.x), at.y + static_cast<float>(d.y)};
            DrawVertexShape(*g, ga);
            DrawTaperedLine(*g, ga);
        }
        // Every field the shadow pass changed is set again, the thickness included.
        g->m_Position = at;
        g->m_BodyColor = instance.GetBodyColor();
        g->m_BorderColor = kept.Border();
        // Clamping must precede the cast: a body of -5 becomes 0 here, where a bare cast to
        // unsigned would give a huge number.
        g->m_nBodyTrans = static_cast<std::uint32_t>(std::clamp(body, 0, 255));
        g->m_nBorderTrans = static_cast<std::uint32_t>(std::clamp(border, 0, 255));
        g->m_nBorderThickness = kept.Thickness();
        DrawVertexShape(*g, ga);
        DrawTaperedLine(*g, ga);
    }
    // The glyph has its own values back by now, since the guard's scope has ended.
    if (a.noMarks || a.maskPass) return;
    const RectI box = instance.Bounds(
        {.origin = PointF{static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)}, .zoom = a.zoom});
    const int margin = Trunc(a.zoom * 4.0);
    // The first match decides the colour, so a symbol with both a filter and a transition gets the
    // first one.
    if (symbol->HasMotionScript() || symbol->Has3dEffect() || symbol->HasFilter() || symbol->GetBlendMode() > 1)
        DrawDashedRect(*a.canvas, box, margin, MakeRgb(150, 130, 255));
    else if (symbol->HasTransition() || symbol->HasSpinRotate())
        DrawDashedRect(*a.canvas, box, margin, MakeRgb(0, 155, 70));
}

// Reads the glyph's own position and adds the instance's, so it must not run while a drawing has
// the glyph on loan.
void DrawNonTextMarks(const CNonTextByFrame& instance, const MarkArgs& a) {
    RasterCanvas* c = a.canvas;
    const CShapeNonText* symbol = instance.GetNonText();
    const CNonTextGlyph* g = instance.GetGlyph();
    if (!c || !symbol || !g || a.noDraw || !instance.IsEnabled()) return;
    if (symbol->IsMask() && symbol->IsMaskShown()) return;
    const int n = g->GetVertexCount();
    if (n == 0) return;
    const float z = a.zoom;
    // The base is cut to a whole pixel before the vertex offsets are added, so all handles share
    // one anchor. With positions adding up to 10.3 and zoom 2, the base is 20, not 20.6.
    const double bx = Trunc((g->m_Position.x + instance.m_Position.x) * z);
    const double by = Trunc((g->m_Position.y + instance.m_Position.y) * z);
    const AffineF t = instance.InstanceTransform();
    const auto mark = [&](float px, float py) {
        const double x = z * px, y = z * py;
        return PointI{Trunc(a.origin.x + bx + t.a * x + t.c * y + 0.5),
                      Trunc(a.origin.y + by + t.b * x + t.d * y + 0.5)};
    };
    const ColorRef line = symbol->m_bLocked ? MakeRgb(102, 102, 102) : a.pointColour;
    c->SetLineWidth(1);
    c->SetColor(line);
    const int h = GetScaledHandleSize(a.handleSize, z);
    const HandleColour hc = instance.GetHandleColour();
    const bool whole = instance.IsSelected();
    const bool showAll = a.showAll && instance.m_bFlagB != 0;
    const bool closedOrFilled = g->IsClosed() || g->IsFilled();
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = g->GetVertex(i);
        if (!v) continue;
        const PointI p = mark(v->GetX(), v->GetY());
        if (whole || v->IsSelected()) {
            // The box is 2h + 1 pixels wide, which centres it on the vertex: h = 3 covers p - 3 to
            // p + 3.
            c->BlendRect(p.x - h, p.y - h, 2 * h + 1, 2 * h + 1, hc.red, hc.green, hc.blue, hc.alpha);
            c->SetColor(v->IsRestart() ? MakeRgb(0x66, 0x66, 0xCC) : line);
            c->FrameBox(p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
            // Undoes the restart vertex's colour, so it does not carry over to later marks.
            c->SetColor(line);
        } else if (showAll) {
            const int ring[8][2] = {{-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}};
            for (auto& d : ring) c->SetPixel(p.x + d[0], p.y + d[1], a.dotColour);
        }
        // In an open, unfilled outline no segment leads back into vertex 0, so its control point
        // shapes nothing and gets no mark.
        if (!v->IsSpline() || (i == 0 && !closedOrFilled)) continue;
        if (!(showAll || whole || v->IsControlSelected())) continue;
        const PointI q = mark(v->GetControlX(), v->GetControlY());
        if (whole || v->IsControlSelected()) {
            c->FrameBevelBox(q.x - h, q.y - h, q.x + h, q.y + h);
        } else {
            const int oct[8][2] = {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}};
            for (auto& d : oct) c->SetPixel(q.x + d[0], q.y + d[1], a.dotColour);
        }
    }
}

}  // namespace glim::draw

namespace glim {

namespace {

// The step's instance at the step's place, faded, scaled and turned as the step's effects say.
void DrawNonTextStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    // SymbolStepShown comes first because it both decides whether the step shows and settles
    // maskPass for the drawing call.
    bool maskPass = false;
    if (SymbolStepShown(t, a, maskPass)) DrawSymbolStepState(t, step, a, maskPass, true);
}

}  // namespace

void AddNonTextDrawing(KindEntry& entry) {
    entry.drawTweenStep = DrawNonTextStep;
    entry.draw = [](ShapeByFrame& state, const draw::StateDrawArgs& args) {
        // A state of another kind fails the cast and draws nothing.
        if (auto* s = dynamic_cast<CNonTextByFrame*>(&state)) draw::DrawNonTextInstance(*s, args);
    };
    entry.drawMarks = [](const ShapeByFrame& state, const draw::MarkArgs& args) {
        if (const auto* s = dynamic_cast<const CNonTextByFrame*>(&state)) draw::DrawNonTextMarks(*s, args);
    };
}

}  // namespace glim
