#pragma once

namespace glim {

class KindRegistry;

// The shape-with-holes kind: "$hp$" (long form "$shapewithhole$") reads a
// shape, "$hps$" (long form "$shapewithholebyframe$") one of its key-frame
// states; drawn, tweened and exported as the vertex kinds are.
bool RegisterShapeWithHoles(KindRegistry& registry);

}  // namespace glim
