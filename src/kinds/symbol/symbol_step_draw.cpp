#include "kinds/symbol/symbol_step_draw.h"

#include <algorithm>
#include <memory>

#include "base/memory/byte_buffer.h"
#include "kinds/symbol/component_tween.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/tween_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"

namespace glim {

namespace {

// A rectangle and its two diagonals, in canvas units (v × scale + origin).
void DrawCrossedRect(const draw::StepDrawArgs& a, float left, float top, float width, float height) {
    if (!a.canvas) return;
    RasterCanvas& c = *a.canvas;
    const int l = a.origin.x + draw::Trunc(left * a.scale), t = a.origin.y + draw::Trunc(top * a.scale);
    const int r = l + draw::Trunc(width * a.scale), b = t + draw::Trunc(height * a.scale);
    c.SetLineWidth(1);
    c.SetColor(MakeRgb(0, 0, 0));
    c.FrameBox(l, t, r, b);
    c.DrawWideLine(l, t, r, b, MakeRgb(0, 0, 0), 1, 0);
    c.DrawWideLine(l, b, r, t, MakeRgb(0, 0, 0), 1, 0);
}

}  // namespace

bool SymbolStepShown(const CTweenShape& t, const draw::StepDrawArgs& a, bool& maskPass) {
    maskPass = false;
    if (!a.canvas || !a.kinds) return false;
    const CShapeParent* parent = t.GetShapeParent();
    if (!t.IsMaskTween() && !(parent && parent->IsMask())) return true;
    if (a.grid) a.grid->Clear();
    if (!a.drawMasks || !parent) return false;
    // A mask that does not mask shows as itself; one that masks shows only
    // through its mask tween, in the grid.
    if (!parent->IsMaskShown()) return !t.IsMaskTween();
    maskPass = true;
    return t.IsMaskTween() && a.grid != nullptr;
}

void DrawSymbolStepState(const CTweenShape& t, int step, const draw::StepDrawArgs& a, bool maskPass, bool placed) {
    std::unique_ptr<ShapeByFrame> state = t.MakeStateAt(step);
    if (!state) return;
    // The step is masked as its start state is, by the mask the grid holds as the step shows it.
    if (const ShapeByFrame* start = t.GetStartState()) state->SetMaskPartner(start->MaskPartner());
    draw::StateDrawArgs sa = draw::StepStateArgs(a);
    sa.maskPass = maskPass;
    // The tween has already faded the step by the shape's transitions.
    sa.fillTransOverride = std::clamp(t.GetBodyAlphaAt(step), 0, 255);
    if (placed) {
        float zoom = 1.0f, spinX = 1.0f, spinY = 1.0f, skew0 = 0.0f, skew1 = 0.0f;
        float px = state->Position().x, py = state->Position().y, ox = 0.0f, oy = 0.0f;
        t.GetPlacement(zoom, spinX, spinY, skew0, skew1, px, py, ox, oy, step, true);
        const float values[5] = {zoom, spinX, spinY, skew0, skew1};
        std::copy(std::begin(values), std::end(values), std::begin(sa.effects));
    }
    draw::DrawState(*a.kinds, *state, sa);
}

void DrawStepEffectFrame(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    if (!a.canvas || !t.HasMotionScriptEffect()) return;
    RectF r;
    t.GetBoundsAt(r, 1.0f, step);
    const double m = 4.0 * a.scale;
    RasterCanvas& c = *a.canvas;
    c.SetLineWidth(1);
    c.SetColor(MakeRgb(150, 130, 255));
    c.FrameBox(a.origin.x + draw::Trunc(r.left * a.scale - m), a.origin.y + draw::Trunc(r.top * a.scale - m),
               a.origin.x + draw::Trunc(r.right * a.scale + m), a.origin.y + draw::Trunc(r.bottom * a.scale + m));
}

void DrawComponentStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a, ComponentStepBox box) {
    if (box.slider) (box.horizontal ? box.height : box.width) = 19.0f;
    DrawCrossedRect(a, t.GetX(step), t.GetY(step), box.width, box.height);
}

}  // namespace glim
