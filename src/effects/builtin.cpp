#include "effects/builtin.h"

#include "model/effect/effect.h"
#include "model/registry/kind_registry.h"

#include "model/shape/shape_fwd.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// Shapes own their effects and ask about their kinds through pointers that do not know this
// class; these answers are installed once the effects are linked in.
const bool kEffectHooksInstalled = [] {
    ForeignDeleter<CEffect>::destroy = [](CEffect* e) { delete e; };
    EffectKindHooks::isTransition = [](const CEffect* e) { return e->IsSimpleTransition(); };
    EffectKindHooks::isSpinRotate = [](const CEffect* e) { return e->IsSpinRotate(); };
    EffectKindHooks::isRotate = [](const CEffect* e) { return e->IsRotate(); };
    EffectKindHooks::isMotionScript = [](const CEffect* e) { return e->IsTextEffect(); };
    EffectKindHooks::motionScriptGeneration = [](const CEffect* e) { return e->GetEngineGeneration(); };
    EffectKindHooks::is3dEffect = [](const CEffect* e) { return e->Is3dEffect(); };
    EffectKindHooks::isFilter = [](const CEffect* e) { return e->IsFilter(); };
    EffectKindHooks::clone = [](const CEffect* e) { return e->Clone(); };
    EffectKindHooks::duration = [](const CEffect* e) { return e->GetTransitionFrameCount(); };
    EffectKindHooks::startFrames = [](const CEffect* e) { return e->GetFirstFrameCount(); };
    EffectKindHooks::endFrames = [](const CEffect* e) { return e->GetFinalFrameCount(); };
    return true;
}();

} // namespace

bool RegisterBuiltInEffects(KindRegistry& /*registry*/) { return true; }

} // namespace glim
