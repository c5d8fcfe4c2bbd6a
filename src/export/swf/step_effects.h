#pragma once
// What a shape's simple transitions (fades, grow and shrink, zooms) and its spins and rotations
// make of one frame of its life: a transparency and a matrix about the shape's centre, which its
// placement carries.

#include <optional>

#include "formats/swf/types.h"
#include "geom/rect.h"

namespace glim {
class CShapeParent;
}

namespace glim::swf {

// One frame of a shape's life: k = its key frame among the key frames that show the shape, s =
// the in-between frame after that key frame (0 at the key frame), n = the number of key frames
// that show it, t = the in-between frames per key frame.
struct EffectMoment {
    int k = 0, s = 0, n = 0, t = 0;
};

struct StepEffects {
    int alphaAdd = 0;  // the colour transform's alpha add: the faded transparency less the own one
    // Scale, spin and turn, each applied about the shape's centre.
    float a = 1, b = 0, c = 0, d = 1;
    // The bounds whose middle the shape turns about, when not its own: a group's, whose effects
    // its members take.
    std::optional<RectF> around;

    bool Moves() const { return a != 1 || b != 0 || c != 0 || d != 1; }
    bool Any() const { return alphaAdd != 0 || Moves(); }
};

// Whether P has any effect that changes its placement frame by frame.
bool HasStepEffects(const CShapeParent& P);

// The effects of P at one frame, for a state of transparency `ownTrans` (0 opaque .. 255).
StepEffects StepEffectsAt(const CShapeParent& P, const EffectMoment& at, int ownTrans);

// The placement `placed` scaled and turned by the effects about the point (cx, cy), in the
// placement's own twips.
Matrix AboutCentre(const StepEffects& fx, const Matrix& placed, double cx, double cy);
// The same about the middle of a state's bounds (stage pixels; the effects' own bounds when they
// have them), in a placement whose stage starts at (originX, originY).
Matrix AboutMiddle(const StepEffects& fx, const Matrix& placed, const RectF& bounds, Twips originX, Twips originY);

}  // namespace glim::swf
