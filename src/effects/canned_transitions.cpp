/*
 * Makes a canned effect of the class that fits its kind and fills it from one set of values.
 * Making and modifying share the same setter, so a new effect and a changed one take their values
 * alike.
 */
#include "effects/canned_transitions.h"

#include <cmath>

#include "effects/canned/canned_effects.h"
#include "effects/transition/transitions.h"

namespace glim {

void SetCannedTransitionValues(CEffect& e, CannedEffectKind kind, const CannedEffectValues& v) {
    // Simple transitions have a frame count and no direction or degrees, so they are finished in
    // this branch.
    if (e.IsSimpleTransition()) {
        e.SetTransitionFrameCount(v.duration);
        e.SetAddFrames(v.addFrames);
        // Rounded to the nearest whole percent: 149.6 becomes 150.
        if (kind == CannedEffectKind::ZoomIn || kind == CannedEffectKind::ZoomOut)
            e.SetZoomPercent(static_cast<int>(std::lround(v.zoom)));
        return;
    }
    e.SetDirection(v.direction);
    e.SetDegrees(static_cast<int>(std::lround(v.degrees)));
    e.SetAddFrames(v.addFrames);
    // A spin stops before this: the settings for first and final frames go to a rotate alone.
    if (kind == CannedEffectKind::Rotate) {
        e.SetRotateFirstFrames(v.initialOn);
        e.SetRotateFinalFrames(v.finalOn);
        e.SetRotateAllFrames(v.baf);
        e.SetFirstFrameCount(v.initialFrames);
        e.SetFinalFrameCount(v.finalFrames);
    }
}

std::unique_ptr<CEffect> MakeCannedTransition(CannedEffectKind kind, const CannedEffectValues& v) {
    std::unique_ptr<CEffect> e;
    switch (kind) {
        case CannedEffectKind::FadeIn:
            e = std::make_unique<CFadeIn>();
            break;
        case CannedEffectKind::FadeOut:
            e = std::make_unique<CFadeOut>();
            break;
        case CannedEffectKind::Grow:
            e = std::make_unique<CExpand>();
            break;
        case CannedEffectKind::Shrink:
            e = std::make_unique<CShrink>();
            break;
        case CannedEffectKind::ZoomIn:
            e = std::make_unique<CZoomIn>();
            break;
        case CannedEffectKind::ZoomOut:
            e = std::make_unique<CZoomOut>();
            break;
        case CannedEffectKind::Spin:
            e = std::make_unique<CSpinEffect>();
            break;
        case CannedEffectKind::Rotate:
            e = std::make_unique<CRotateEffect>();
            break;
    }
    // A kind outside the enumerators leaves the pointer null, and null is returned.
    if (e) SetCannedTransitionValues(*e, kind, v);
    return e;
}

}  // namespace glim
