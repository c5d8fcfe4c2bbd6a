#pragma once
// The corner handles of a selected symbol instance, in its kind's handle
// colour; the concrete symbol kinds register it as their point marks.

namespace glim {

class ShapeByFrame;
namespace draw {
struct MarkArgs;
}

// Draws nothing unless the state is a selected symbol instance shown with
// its points; a locked symbol's handles are framed in grey.
void DrawSymbolHandles(const ShapeByFrame& state, const draw::MarkArgs& args);

}  // namespace glim
