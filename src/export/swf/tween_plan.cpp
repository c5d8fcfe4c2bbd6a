#include "export/swf/tween_plan.h"

#include "model/shape/shape_parent.h"
#include "model/tween/ease_curve.h"
#include "model/tween/tween_shape.h"

namespace glim::swf {

TweenFacts PlainTweenFacts(const CTweenShape& tw, const CShapeParent& P, const TweenContext& at) {
    TweenFacts f;
    f.motionScriptOr3d = P.HasMotionScript() || P.Has3dEffect();
    f.hasPrevious = at.hasPrevious;
    f.changes = true;
    f.fillBitmap = P.GetShapeBitmap() != nullptr;
    f.endsAtNext = at.endsAtNext;
    f.lastFrame = at.lastFrame;
    f.frameIndex = at.frameIndex;
    f.inBetweenCount = at.inBetweenCount;
    // A curved easing moves the shape only while it stays within 0..1, since a morph ratio
    // cannot leave it.
    const EaseCurve* ease = tw.GetEaseCurve();
    f.moves = ease ? ease->IsCurved() && ease->GetTimingFlag() : P.GetMotionPath() != nullptr;
    f.edges = tw.GetEdgeCount();
    f.noOutline = tw.GetScaledThicknessStart() == 0 && tw.GetScaledThicknessEnd() == 0;
    f.activeSpin = P.EffectCount(EffectList::SpinRotate) > 0;
    f.effectSource = tw.HasRotatingGroup();
    f.rotationTween = tw.IsPolar();
    f.cubic = tw.IsCubicTween();
    f.closed = P.IsClosed();
    return f;
}

}  // namespace glim::swf
