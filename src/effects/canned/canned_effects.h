#pragma once

#include <functional>

#include "geom/geom_types.h"
#include "model/shape/unset.h"

namespace glim {

class CEffect;
class CFunMovie;
class FunDocContext;
class CShapeParent;
class MovieContext;
class ShapeByFrame;

// The canned effects the user adds to a shape: transitions in the shape's first effect list,
// spin and rotate in its second.
enum class CannedEffectKind { FadeIn, FadeOut, Grow, Shrink, ZoomIn, ZoomOut, Spin, Rotate };

// The values an effect is created or modified with (each kind reads its own).
struct CannedEffectValues {
    int duration = 0;       // key frames ("$nk$")
    int addFrames = 0;      // lengthen the movie when it is too short ("$af$")
    float zoom = 1.0f;      // "$zf$"
    int direction = 0;      // "$di$"
    float degrees = 0;      // "$de$"
    int initialOn = 0;      // "$bif$"
    int finalOn = 0;        // "$bff$"
    int baf = 0;            // "$baf$"
    int initialFrames = 0;  // "$if$"
    int finalFrames = 0;    // "$ff$"
};

// 1 when the effect is of the kind.
bool IsEffectOfKind(const CEffect& effect, CannedEffectKind kind);

// Which states an operation acts on: the main frame's commands take selected, editable states;
// the score's commands the states whose shape has its score mark.
enum class CannedScope { Selection, Score };

bool CanTakeCannedEffect(const ShapeByFrame& state);

// The effects are made and changed by the canned family of the document's
// registry (KindRegistry::CannedFamily); without one nothing is added or changed.
//
// Makes the shape span `duration` + 1 key frames beyond the `used` ones its other effects take,
// inserting key frames when the movie is too short and `addFrames` is on. The editor gives it:
// the room is made through the main window's key-frame services.
using CannedRoomMaker = std::function<void(int duration, int used, bool addFrames)>;

// Adds the effect to the state's shape unless one already there blocks it (a fade in blocks a
// fade in, a zoom in is blocked by a grow or a zoom in, and so on). A transition, and the
// initial and final parts of a rotate, then ask `room` for the key frames they need (a fade
// counting the frames of the shape's fades as used, the others every effect's frames; a rotate's
// final part counting its initial part). Answers 1 when the effect was added.
int AddCannedEffect(ShapeByFrame& state, CannedEffectKind kind, const CannedEffectValues& values,
                    const CannedRoomMaker& room, MovieContext& doc, CannedScope scope = CannedScope::Selection);
// Changes every effect of the kind on the shape; answers how many were changed.
int ModifyCannedEffect(ShapeByFrame& state, CannedEffectKind kind, const CannedEffectValues& values, MovieContext& doc);
// Removes and deletes the first effect of the kind; 1 when one was removed.
int RemoveCannedEffect(ShapeByFrame& state, CannedEffectKind kind, MovieContext& doc);
int RemoveMotionScript(ShapeByFrame& state, MovieContext& doc);
int Remove3dEffect(ShapeByFrame& state, MovieContext& doc);
int RemoveFilter(ShapeByFrame& state, MovieContext& doc);
int RemoveDropShadow(ShapeByFrame& state, MovieContext& doc);

// The key frames holding a state of the shape: their number and the index of the last one
// (-1 when none).
void GetShapeFrameRange(const CFunMovie& movie, const CShapeParent* parent, int& count, int& last);

// How the movie grows for an effect of `duration` key frames on a shape present in `present`
// key frames (the last at index `last`) of a movie of `frames` key frames, `used` of them taken
// by the shape's earlier effects: `fill` key frames after the last to copy the shape into, and
// `extra` key frames to insert after those. Both 0 when the shape spans enough already.
void CannedEffectGrowth(int duration, int present, int last, int frames, int used, int& fill, int& extra);

// The transitions, spins and rotations of a state applied at its effect frame. Inputs equal to
// kUnsetFloat are computed from the first n1 effects of the shape's first list and the first n2
// of its second; a centre coordinate equal to kUnsetInt means the centre of the state's bounds.
// When the state is scaled or turned, (x, y) becomes the placement point and, for a turning
// state, (dx, dy) the offset from the centre. Answers 1 when the state turns.
struct AppliedEffects {
    float scale = 1.0f, scaleX = 1.0f, scaleY = 1.0f, angleA = 0.0f, angleB = 0.0f;
};
int ApplyEffects(const ShapeByFrame& state, AppliedEffects& out, float& x, float& y, float& dx, float& dy,
                 const CShapeParent* parent, int n1, int n2, const AppliedEffects& given, int cx, int cy);
AppliedEffects UnsetEffectInputs();
// The inputs a drawing caller gives, in the order scale, x factor, y factor, angle a, angle b.
inline AppliedEffects GivenEffectInputs(const float (&values)[5]) {
    AppliedEffects a;
    a.scale = values[0];
    a.scaleX = values[1];
    a.scaleY = values[2];
    a.angleA = values[3];
    a.angleB = values[4];
    return a;
}

// Copies a state (or, with `wholeMovie`, the whole movie) into the own movie of a symbol
// instance's shape, through the document's in-memory buffer document; no file is written.
// A movie left without key frames gets an empty one. 1 on success.
int CopyIntoSymbolMovie(ShapeByFrame& symbolState, ShapeByFrame* state, bool wholeMovie, CFunMovie& movie,
                        FunDocContext& doc);

}  // namespace glim
