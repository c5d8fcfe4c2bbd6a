#pragma once

namespace glim {

class KindRegistry;
class ShapeByFrame;
namespace draw {
struct StateDrawArgs;
}

// The vertex shape kind: factories, tween builder and drawing. False when refused.
bool RegisterVertexShape(KindRegistry& registry);

// The drawing every vertex kind registers: the state (a ShapeWVByFrame) with
// its fill, border and shadow.
void DrawVertexState(ShapeByFrame& state, const draw::StateDrawArgs& args);

}  // namespace glim
