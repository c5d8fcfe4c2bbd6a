#pragma once

namespace glim {

class KindRegistry;

// The effect families of the program; false when one was refused.
bool RegisterBuiltInEffects(KindRegistry& registry);

}  // namespace glim
