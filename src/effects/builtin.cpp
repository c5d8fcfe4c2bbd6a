#include "effects/builtin.h"

#include "model/registry/kind_registry.h"

namespace glim {

// No effect family is built in yet: the canned effects have no classes of
// their own, so the canned commands add nothing until a family registers
// makeCanned and modifyCanned here.
bool RegisterBuiltInEffects(KindRegistry& /*registry*/) { return true; }

}  // namespace glim
