#pragma once

namespace glim {

class KindRegistry;

// The n-sided shape kind: factories and tween builder. False when refused.
bool RegisterNSided(KindRegistry& registry);

}  // namespace glim
