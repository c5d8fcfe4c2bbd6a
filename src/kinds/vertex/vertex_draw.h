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

// The terms of one drawing that decide, with the state, whether it is a plain rectangle.
struct RectangleTerms {
    int fillTrans = 0;                                 // the fill's transparency after the fades and overrides
    bool filled = true;                                // filled and not drawn as an outline only
    PointF centreShift;                                // after the effects and the translation moved into it
    float sx = 1.0f, sy = 1.0f, r0 = 0.0f, r1 = 0.0f;  // the effects' matrix
};

// A picture-filled, opaque, upright rectangle drawn at its own size and unmasked: it is
// drawn without supersampling, so its edges and its picture stay on whole pixels.
bool IsPlainRectangle(const ShapeWVByFrame& state, const StateDrawArgs& args, const RectangleTerms& terms);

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
