/*
 * Registers the built-in effect families one after another and answers true only if all of them
 * succeed.
 */
#include "effects/builtin.h"

#include "effects/canned_transitions.h"
#include "effects/filter/filters.h"
#include "effects/letter/by_char.h"
#include "effects/parameter_records.h"
#include "effects/preloader/preloaders.h"
#include "effects/text3d/effect3d.h"
#include "effects/transition/transitions.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterBuiltInEffects(KindRegistry& registry) {
    bool ok = RegisterTransitionEffects(registry, MakeCannedTransition, SetCannedTransitionValues);
    // The call stands before "&& ok" so that it runs even after an earlier family failed; swapped,
    // it would be skipped.
    ok = RegisterFilterEffects(registry) && ok;
    ok = RegisterLetterEffects(registry) && ok;
    ok = RegisterParameterTags(registry) && ok;
    ok = RegisterPreloaders(registry) && ok;
    ok = RegisterText3dEffects(registry) && ok;
    return ok;
}

}  // namespace glim
