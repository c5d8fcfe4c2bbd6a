#pragma once

namespace glim {

class KindRegistry;

// The vertex shape kind: factories and tween builder. False when refused.
bool RegisterVertexShape(KindRegistry& registry);

}  // namespace glim
