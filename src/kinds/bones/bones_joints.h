#pragma once
// Selecting the joints of a state's skeleton, the points of its bones, for the select-joints
// tools: at a click or in a band, with the rules of the point selection. A joint's place in the
// view is its bone's position plus the point, at the zoom, from the view origin. Only a state
// that takes part in point editing (its points-editable flag) selects joints.

#include "geom/geom_types.h"

namespace glim {

class CKeyFrame;
class ShapeByFrame;

namespace bones {

// Shift in the mouse flags adds to and takes from the selection.
inline constexpr unsigned kJointShiftFlag = 4;

// Whether a joint of the state lies within the handle square around the view point `p`.
bool IsJointAt(const ShapeByFrame& state, PointI p, PointI origin, float zoom, int handleSize);

// A click at `p`. A joint under it that is selected takes the click and stays selected (a drag
// then moves the whole selection), unless Shift is held or a state above took the click: then it
// is deselected. A joint under it that is not selected is selected when nothing above took the
// click, or with Shift. Without Shift every other joint is deselected. `changed` is set when a
// joint's selection changed, `taken` when a joint took the click (both may be null).
void SelectJointsAt(ShapeByFrame& state, unsigned flags, PointI p, PointI origin, float zoom, int handleSize,
                    int* changed, int* taken);
// A band: the joints inside it are selected (with Shift a selected one is deselected); without
// Shift the joints outside it are deselected. `newlySelected` is set when a joint was added.
void SelectJointsInRect(ShapeByFrame& state, unsigned flags, const RectI& band, PointI origin, float zoom, int* changed,
                        int* newlySelected);

bool HasSelectedJoint(const ShapeByFrame& state);
// In the bones editing frame the bones are shapes of the key frame: their selected joints go to
// where they were in the previous state plus (dx, dy) view pixels. The shape count.
int MoveBoneShapeJointsFromPrevious(CKeyFrame& kf, int dx, int dy, float zoom);
void DeselectAllJoints(ShapeByFrame& state);

}  // namespace bones
}  // namespace glim
