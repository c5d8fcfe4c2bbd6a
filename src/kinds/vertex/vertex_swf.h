#pragma once

namespace glim {

struct KindEntry;

// The SWF export of the vertex kinds (vertex and n-sided shapes): a state's
// DefineShape3, whose line is the border thickness times the shape's line
// scale, and a tween's morph from its first to its last step.
void AddVertexSwf(KindEntry& entry);

}  // namespace glim
