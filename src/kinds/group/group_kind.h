#pragma once

namespace glim {

class KindRegistry;

// Registers the group kind: factories, records, drawing and tweens. False
// when any of it was already registered.
bool RegisterGroup(KindRegistry& registry);

}  // namespace glim
