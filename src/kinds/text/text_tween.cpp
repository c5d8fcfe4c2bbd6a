#include "kinds/text/text_tween.h"

#include <memory>

#include "kinds/symbol/symbol_step_draw.h"
#include "kinds/text/text_draw.h"
#include "kinds/text/text_field.h"
#include "model/registry/kind_registry.h"
#include "render/frame/tween_frame_draw.h"

namespace glim {

namespace {

// The text laid out at the step's place (the placement of its effects
// included), transform and colours, then the mark of a motion script.
void DrawTextStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    bool maskPass = false;
    if (!SymbolStepShown(t, a, maskPass)) return;
    DrawSymbolStepState(t, step, a, maskPass, true);
    if (!maskPass) DrawStepEffectFrame(t, step, a);
}

// The field's box at the step's position, with the start's width and height.
void DrawTextFieldStep(const CTweenShape& t, int step, const draw::StepDrawArgs& a) {
    bool maskPass = false;
    if (!SymbolStepShown(t, a, maskPass) || maskPass) return;
    std::unique_ptr<ShapeByFrame> state = t.MakeStateAt(step);
    if (const auto* field = dynamic_cast<const CTextFieldByFrame*>(state.get()))
        DrawTextFieldBox(*field, *a.canvas, a.origin, a.scale);
}

}  // namespace

int BuildTextTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    return BuildSymbolTweensOf<CTweenShapeText, CTweenMaskText>(state, args, movie, doc);
}

int BuildTextFieldTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    return BuildSymbolTweensOf<CTweenTextField, CTweenMaskTextField>(state, args, movie, doc);
}

void AddTextTweens(KindEntry& entry) {
    entry.buildTweens = BuildTextTweens;
    entry.drawTweenStep = DrawTextStep;
}

void AddTextFieldTweens(KindEntry& entry) {
    entry.buildTweens = BuildTextFieldTweens;
    entry.drawTweenStep = DrawTextFieldStep;
}

}  // namespace glim
