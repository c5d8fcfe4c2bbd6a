#pragma once
// Drawing one step of a symbol tween on the canvas: which steps a mask draws
// and where, the step's state drawn by its kind with the step's values, and
// the marks the symbol kinds put round a step.

namespace glim {

class CTweenShape;
namespace draw {
struct StepDrawArgs;
}

// Whether the step is drawn at all, and whether into the mask grid: the tweens
// of a mask clear the grid first and draw only when the caller asks for masks;
// a mask that does not mask draws as itself through its plain tween, one that
// masks draws into the grid alone, through its mask tween (and only with a grid).
bool SymbolStepShown(const CTweenShape& tween, const draw::StepDrawArgs& args, bool& maskPass);

// The state the tween makes for the step, drawn by its kind's drawing with the
// step's body transparency; with `placed` also with the zoom, spin and skew
// the step's placement gives, about the middle of the step.
void DrawSymbolStepState(const CTweenShape& tween, int step, const draw::StepDrawArgs& args, bool maskPass,
                         bool placed);

// A frame in the colour of motion-script effects 4 units outside the step's
// bounds, when the shape carries such an effect.
void DrawStepEffectFrame(const CTweenShape& tween, int step, const draw::StepDrawArgs& args);

}  // namespace glim
