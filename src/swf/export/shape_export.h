#pragma once

#include <cstdint>

#include "swf/shape.h"
#include "swf/swf_writer.h"
#include "swf/units.h"

namespace glim {
class ShapeByFrame;
}

// The DefineShape3 of a shape state of a key frame (its outline, fill and border).
namespace glim::swf {

struct ShapeStateExport {
    // The shape's offset to its own centre, so that placements turn it about that centre.
    Pixels offX, offY;
    // Linear part applied to every point (identity for ordinary shapes).
    double m11 = 1.0, m22 = 1.0, m21 = 0.0, m12 = 0.0;
    // The variant of drop shadows: a solid fill of the state's body colour, and
    // a line only when the state is not filled.
    bool solidOnly = false;
};

// The writer-level definition of a state: bounds with a one-pixel margin and
// half the border, a solid or gradient fill when filled, one line style when
// it has a border, and its outline from vertex 0 (or the last vertex when the
// outline runs the other way round). An open outline's closing edge gets no line.
ShapeDefinition ShapeDefinitionFromState(const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how);

void WriteDefineShape3(SwfWriterBase& w, const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how);

} // namespace glim::swf
