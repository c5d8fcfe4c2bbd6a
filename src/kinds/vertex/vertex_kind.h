#pragma once

namespace glim {

class KindRegistry;

// The vertex shape kind: factories, tween builder and drawing. False when refused.
bool RegisterVertexShape(KindRegistry& registry);

}  // namespace glim
