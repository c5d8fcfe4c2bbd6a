#include "kinds/builtin.h"

#include "effects/builtin.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterBuiltInKinds(KindRegistry& registry) {
    bool ok = true;
    ok = RegisterBuiltInEffects(registry) && ok;
    return ok;
}

}  // namespace glim
