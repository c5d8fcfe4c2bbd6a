#include "formats/swf/placement_plan.h"

#include "formats/swf/body_placement.h"

namespace glim::swf {

namespace {

bool UsesMorph(const TweenFacts& f) {
    return f.moves && MorphIsSmaller(f.edges, f.noOutline, f.inBetweenCount) && !f.activeSpin && !f.effectSource &&
           !f.rotationTween;
}

}  // namespace

TweenPlan PlanTween(const TweenFacts& f) {
    TweenPlan plan;
    plan.removeAtEnd = f.endsAtNext && !f.lastFrame;
    // A clip that an effect drives (but a text's) keeps the placement it entered with. A
    // component moves on as any clip does: the editor shows it where each key frame has it.
    if (f.hasPrevious && f.character != TweenCharacter::Text && f.motionScriptOr3d) {
        plan.excluded = true;
        return plan;
    }
    if (IsSymbolish(f)) return plan;
    // A morph left on display gives way to a shape placed once in the last frame, where the
    // shape goes and where nothing changes; a bitmap fill is placed anew in every frame; a cubic
    // tween, an open outline and a morph no smaller than its frames are drawn frame by frame.
    const bool morphGivesWay = f.morphOnDisplay && (f.lastFrame || f.endsAtNext || !f.changes);
    plan.morph = !morphGivesWay && f.changes && !f.fillBitmap && !f.cubic && f.closed && UsesMorph(f);
    return plan;
}

}  // namespace glim::swf
