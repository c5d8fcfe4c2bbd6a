#pragma once
// Drawing the in-between steps of the vertex kinds' tweens.

#include "render/frame/tween_frame_draw.h"

namespace glim {
class CTweenShape;
class CTweenShapeWV;
}  // namespace glim

namespace glim::draw {

// The in-between shape of a vertex-shape tween at a step: its outline at the
// eased fraction, placed by the step's zoom, spin and skew about its centre,
// filled with the step's colour and transparency or its step gradient, with
// the movie's drop shadow and the step's line colour, thickness and
// transparency. A mask shape clears the mask grid first; a mask tween then
// fills the grid (only when masks are drawn).
void DrawVertexShapeStep(const CTweenShapeWV& tween, int step, const StepDrawArgs& args);

}  // namespace glim::draw

namespace glim {

// The step drawing the vertex kinds register: a vertex-shape tween as above;
// another tween of theirs draws the state it makes for the step.
void DrawVertexTweenStep(const CTweenShape& tween, int step, const draw::StepDrawArgs& args);

}  // namespace glim
