#include "kinds/embedded/embedded_draw.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/memory/byte_buffer.h"
#include "effects/canned/canned_effects.h"
#include "kinds/embedded/embedded.h"
#include "kinds/symbol/symbol_draw.h"
#include "kinds/symbol/symbol_step_draw.h"
#include "model/effect/effect.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/draw_extent.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"

namespace glim {

namespace {

// The object's rectangle (pixels from its registration point); empty for other kinds.
RectI LocalBoxOf(const ShapeByFrame& state) {
    if (const auto* s = dynamic_cast<const CSwfByFrame*>(&state)) {
        const CShapeSwf* swf = s->GetSwf();
        return swf ? swf->GetSwfBounds() : RectI{};
    }
    if (const auto* f = dynamic_cast<const CFlvByFrame*>(&state)) {
        const CShapeFlv* flv = f->GetFlv();
        return flv ? RectI{0, 0, flv->GetVideoWidth(), flv->GetVideoHeight()} : RectI{};
    }
    return {};
}

void DrawEmbeddedBox(ShapeByFrame& state, const draw::StateDrawArgs& a) {
    auto* s = dynamic_cast<CSymbolByFrame*>(&state);
    const CShapeParent* parent = s ? s->GetShapeParent() : nullptr;
    if (!s || !parent || !s->IsShown() || !a.canvas) return;
    // An embedded movie or video fills no mask.
    if (parent->IsMask() && a.grid) a.grid->Clear();
    if (a.maskPass) return;

    // Line transparency: the shape's transitions fade it at this frame; the
    // caller's value stands instead, then the caller's dimming fades it.
    int trans = 0;
    int bodyScratch = 0;
    for (const auto& e : parent->Effects(EffectList::Transitions))
        if (e) e->ApplyColorFade(s->m_nEffectFrame, 0, parent->m_nEffectBase, 0, &bodyScratch, &trans);
    if (a.fillTransOverride != kUnsetInt) trans = a.fillTransOverride;
    if (a.dimming > 0) trans = trans + (((255 - trans) * a.dimming) >> 8);
    trans = std::clamp(trans, 0, 255);

    // The frame's transitions, spins and rotations (values the caller gives
    // stand): an overall scale, x and y scales and the two turning terms, which
    // also move the state about the middle of its box and, for a turning state,
    // replace the caller's offset by the state's offset from that middle.
    const AppliedEffects given = GivenEffectInputs(a.effects);
    AppliedEffects fx;
    PointF pos = s->Position();
    PointF offset = a.centreShift;
    ApplyEffects(*s, fx, pos.x, pos.y, offset.x, offset.y, parent, INT_MAX, INT_MAX, given, kUnsetInt, kUnsetInt);
    const float ea = fx.scaleX, eb = fx.scaleY;
    const float eq = fx.angleA;  // the cos term: y from x
    const float ep = fx.angleB;  // the sin term: x from y

    // The effect's terms seen through the caller's matrix, then the state's own.
    const AffineF& o = a.matrix;  // a: scale x, b: cos term, c: sin term, d: scale y
    const AffineF mid{o.a * ea + o.b * eq, o.b * eb + o.a * eq, o.c * ea + o.d * ep, o.d * eb + o.c * ep, 0, 0};
    const AffineF n = s->ComposedTransform(mid);
    const double zoom = static_cast<double>(a.zoom) * fx.scale;

    if (a.translationIntoCentre) {
        offset = {offset.x + pos.x, offset.y + pos.y};
        pos = {};
    }
    const RectI local = LocalBoxOf(state);
    const int dx = draw::Trunc(offset.x), dy = draw::Trunc(offset.y);
    const int xs[4] = {local.left, local.right, local.right, local.left};
    const int ys[4] = {local.top, local.top, local.bottom, local.bottom};
    PointI c[4];
    for (int i = 0; i < 4; ++i) {
        // The effect's scales act once, through the composed terms.
        const double X = xs[i] + dx;
        const double Y = ys[i] + dy;
        c[i] = {a.origin.x + draw::Trunc(zoom * (n.a * X + n.c * Y + pos.x)),
                a.origin.y + draw::Trunc(zoom * (n.b * X + n.d * Y + pos.y))};
    }
    RasterCanvas& canvas = *a.canvas;
    const ColorRef black = MakeRgb(0, 0, 0);
    const int lines[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
    for (const auto& l : lines) canvas.DrawWideLine(c[l[0]].x, c[l[0]].y, c[l[1]].x, c[l[1]].y, black, 1, trans);
    if (a.extent) {
        int l = c[0].x, r = c[0].x, t = c[0].y, b = c[0].y;
        for (const PointI& p : c) {
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        }
        a.extent->Widen(l, t, r, b);
    }
    if (a.noMarks) return;

    BoundsMapping view;
    view.origin = {static_cast<float>(a.origin.x), static_cast<float>(a.origin.y)};
    view.zoom = a.zoom;
    const RectI box = s->Bounds(view);
    const int margin = draw::Trunc(a.zoom * 4.0);
    if (parent->HasMotionScript() || parent->Has3dEffect() || parent->HasFilter() || parent->GetBlendMode() > 1)
        draw::DrawDashedRect(canvas, box, margin, render::Rgb(0x96, 0x82, 0xFF));
    else if (parent->HasTransition() || parent->HasSpinRotate())
        draw::DrawDashedRect(canvas, box, margin, render::Rgb(0x00, 0x9B, 0x46));
    s->DrawNameLabel(a.nameLabels, canvas, box.left, box.right, box.top);
}

// The step's state, placed, drawn as the kind draws it.
void DrawEmbeddedStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    bool maskPass = false;
    if (!SymbolStepShown(t, a, maskPass) || maskPass) return;
    DrawSymbolStepState(t, step, a, false, true);
}

template <class Tween>
int BuildTweensWithoutMask(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    return BuildSymbolTweens(state, args, movie, doc,
                             [](CFunDoc* d, int outline, ColorRef background, ShapeByFrame* start, int steps,
                                ShapeByFrame* end, int kept) -> std::unique_ptr<CTweenSymbolShape> {
                                 return std::make_unique<Tween>(d, outline, background, start, steps, end, kept);
                             });
}

}  // namespace

void AddEmbeddedBoxDrawing(KindEntry& entry) {
    entry.draw = DrawEmbeddedBox;
    entry.drawMarks = DrawSymbolHandles;
}

void AddEmbeddedSwfTweens(KindEntry& entry) {
    entry.buildTweens = BuildTweensWithoutMask<CTweenShapeSwf>;
    entry.drawTweenStep = DrawEmbeddedStep;
}

void AddFlvVideoTweens(KindEntry& entry) {
    entry.buildTweens = BuildTweensWithoutMask<CTweenShapeFlv>;
    entry.drawTweenStep = DrawEmbeddedStep;
}

}  // namespace glim
