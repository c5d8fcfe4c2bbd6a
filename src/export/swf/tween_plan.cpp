/*
 * Gathers into one TweenFacts what the placement plan has to know of an object: effects and bitmap
 * from its shape parent, its place in the export from the TweenContext, and the make-up of its
 * tween.
 */
#include "export/swf/tween_plan.h"

#include "model/shape/shape_parent.h"
#include "model/tween/ease_curve.h"
#include "model/tween/tween_shape.h"

namespace glim::swf {

TweenFacts FactsOf(TweenCharacter character, const CTweenShape* tween, const CShapeParent& P, const TweenContext& at) {
    TweenFacts f;
    f.character = character;
    f.motionScriptOr3d = P.HasMotionScript() || P.Has3dEffect();
    f.hasPrevious = at.hasPrevious;
    f.morphOnDisplay = at.morphOnDisplay;
    f.fillBitmap = P.GetShapeBitmap() != nullptr;
    f.endsAtNext = at.endsAtNext;
    f.lastFrame = at.lastFrame;
    f.inBetweenCount = at.inBetweenCount;
    // Without a tween, or for a character other than Plain, the remaining fields keep the defaults
    // TweenFacts gives them, and tween is not dereferenced.
    if (!tween || character != TweenCharacter::Plain) return f;
    // A curved easing moves the shape only while it stays within 0..1, since a morph ratio
    // cannot leave it.
    const EaseCurve* ease = tween->GetEaseCurve();
    // An easing curve, when there is one, decides alone; the motion path counts only without it.
    f.moves = ease ? ease->IsCurved() && ease->GetTimingFlag() : P.GetMotionPath() != nullptr;
    f.edges = tween->GetEdgeCount();
    f.noOutline = tween->GetScaledThicknessStart() == 0 && tween->GetScaledThicknessEnd() == 0;
    f.activeSpin = P.EffectCount(EffectList::SpinRotate) > 0;
    f.effectSource = tween->HasRotatingGroup();
    f.rotationTween = tween->IsPolar();
    f.cubic = tween->IsCubicTween();
    f.closed = P.IsClosed();
    f.changes = tween->ChangesOverSteps() != 0;
    return f;
}

}  // namespace glim::swf
