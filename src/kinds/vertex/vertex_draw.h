#pragma once
// Drawing of the vertex kinds (vertex and n-sided shapes): a state's outline
// with its fill, border and shadow, and the marks of its vertices and control
// points. The kinds register these as their drawing.

#include "geom/gradient_ramp.h"
#include "render/frame/frame_draw.h"

namespace glim {
class CGradient;
class ShapeWVByFrame;
struct KindEntry;
}  // namespace glim

namespace glim::draw {

// One vertex shape state.
void DrawVertexShape(ShapeWVByFrame& state, const StateDrawArgs& args);

// The vertex and control-point marks of a vertex shape.
void DrawVertexMarks(const ShapeWVByFrame& state, const MarkArgs& args);

// The ramps a gradient has built, with its linear flag and centre, as the
// gradient fillers read them.
GradientRamp RampOf(const CGradient& gradient);

}  // namespace glim::draw

namespace glim {

// Sets the drawing of a vertex kind's entry: its states with their fill,
// border and shadow (the state a ShapeWVByFrame), their point marks, and the
// steps of their tweens.
void AddVertexDrawing(KindEntry& entry);

}  // namespace glim
