#pragma once
// The transform commands of the trackers, the Numeric Transform window and the
// image-shift nudge: each carries an undo name and the numbers of one
// transform, and hands them to one operation on a key frame's selected shapes
// (or points), rebuilt from the state saved when the gesture began so that the
// steps of one drag never accumulate. The gesture itself (one undo state per
// drag, the total carried into the other key frames of the scope at its end)
// is TransformCommand's.

#include <string>

#include "editor/commands/transform_command.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
class MovieContext;
struct EditSettings;
}  // namespace glim

namespace glim::editor {

enum class TransformKind {
    Slant,
    Scale,
    GradientScale,
    BitmapScale,
    Rotate,
    GradientRotate,
    ImageRotate,
    ImageShift,      // a drag of the image-shift tracker: dx, dy in stage units
    ImageShiftMove,  // its arrow nudge: pixels at a zoom, named "Move"
    Squish,
    Perspective,
    MoveBy,        // pixels at a zoom when the zoom is above 0, else stage units
    MovePointsBy,  // the same for the selected points
    Place,         // every frame's selection to the same place
    PlacePoints,
};

// The numbers of one transform; which of them a kind reads is told with each.
struct TransformParams {
    // Edge factors: the displacement of the left, right, top and bottom edge
    // divided by the box width (left, right) or height (top, bottom).
    float fl = 0.0f, fr = 0.0f, ft = 0.0f, fb = 0.0f;
    // Rotation and the relative centre (fractions of the box from its left and top).
    double sine = 0.0, cosine = 1.0;
    float rx = 0.0f, ry = 0.0f;
    // Moves: stage units (image shift, unscaled moves, place).
    float dx = 0.0f, dy = 0.0f;
    // Moves in view pixels measured at `zoom` (MoveBy, MovePointsBy, ImageShiftMove when zoom > 0).
    int pixelDx = 0, pixelDy = 0;
    float zoom = -1.0f;
    // Place: where the current frame's selection box began, view pixels.
    float left = 0.0f, top = 0.0f;
};

// The undo name a kind records.
const char* TransformUndoName(TransformKind kind);
// Whether the other key frames measure their own selection box before the change.
bool TransformUsesBox(TransformKind kind);

// What the operations read besides the numbers: the view's origin and zoom
// (Place measures each frame's own box in view pixels) and the edit settings.
struct TransformFrameView {
    PointI origin{};
    float zoom = 1.0f;
    EditSettings* edit = nullptr;
    MovieContext* doc = nullptr;
    bool points = false;  // the selected points are transformed, not whole shapes
};

// Changes one key frame from its previous state (nothing without one).
void ApplyTransformToKeyFrame(CKeyFrame& kf, TransformKind kind, const SelectionBox& box, const TransformParams& p,
                              const TransformFrameView& view);

// The gesture command of a kind.
TransformCommand MakeTransformCommand(TransformKind kind, const TransformParams& p, const TransformFrameView& view);

// The end of a Numeric Transform operation: like TransformCommand::ApplyToOtherFrames,
// each other key frame measured by its own floating-point box (view pixels at
// the view's origin and zoom; the selected points' box in point mode). The
// number of frames changed.
int ApplyToOtherFramesFromNumeric(CFunMovie& movie, MovieContext& doc, FrameRangeState& state, const ArrangeView& view,
                                  TransformKind kind, const TransformParams& p, SelectionBox box,
                                  const TransformFrameView& frameView);

// The end of a scale whose selection holds only text fields: the text fields
// of the current key frame are found in every other key frame, whatever the
// frame scope and without a question, through their shape parents and scaled
// there, each about its own box. A frame whose box has no width or height (one
// without the fields) is left as it is. The number of frames changed.
int ApplyToOtherFramesForTextFields(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                    const ArrangeView& view, const TransformParams& p,
                                    const TransformFrameView& frameView);

// The end of a scale whose selection holds only components: a component keeps one place and size
// in every key frame, so the stretch of the current key frame's components, from the states the
// drag began with over `box`, is given to the component's state in every key frame of the movie,
// whatever the frame scope and without a question. Every other key frame takes a state of the
// same undo step first. The number of other frames.
int ApplyStretchToEveryFrameForComponents(CFunMovie& movie, MovieContext& doc, FrameRangeState& state,
                                          const TransformParams& p, const SelectionBox& box);

}  // namespace glim::editor
