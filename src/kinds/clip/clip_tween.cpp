/*
 * Fills two tween hooks of a kind's entry: a builder pairing a tween class with its mask variant,
 * and one step drawer shared by clips, buttons and FLV clips.
 */
#include "kinds/clip/clip_tween.h"

#include "kinds/symbol/symbol_step_draw.h"
#include "model/registry/kind_registry.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"

namespace glim {

namespace {

// The start state as it stands, through the identity transform (a masking
// clip into the mask grid).
void DrawClipStep(const CTweenShape& t, int, const draw::StepDrawArgs& a) {
    ShapeByFrame* start = t.GetStartState();
    bool maskPass = false;
    // This check may change maskPass, so it must run before the flag is copied into the draw
    // arguments; a tween without a start state draws nothing.
    if (!start || !SymbolStepShown(t, a, maskPass)) return;
    draw::StateDrawArgs sa = draw::StepStateArgs(a);
    sa.maskPass = maskPass;
    draw::DrawState(*a.kinds, *start, sa);
}

}  // namespace

void AddClipTweens(KindEntry& entry) {
    entry.buildTweens = BuildSymbolTweensOf<CTweenShapeSprite, CTweenMaskSprite>;
    entry.drawTweenStep = DrawClipStep;
}

void AddButtonTweens(KindEntry& entry) {
    entry.buildTweens = BuildSymbolTweensOf<CTweenShapeButton, CTweenMaskButton>;
    entry.drawTweenStep = DrawClipStep;
}

void AddFlvClipTweens(KindEntry& entry) {
    entry.buildTweens = BuildSymbolTweensOf<CTweenShapeFlvSprite, CTweenMaskFlvSprite>;
    entry.drawTweenStep = DrawClipStep;
}

}  // namespace glim
