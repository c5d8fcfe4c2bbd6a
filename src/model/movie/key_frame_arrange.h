#pragma once
// Operations on the shapes of a key frame's current state that the editor's
// shape commands call: arranging (align, space evenly, centre, flip, quarter
// turns), rebuilding from the previous state while a drag goes on, and the
// scale-and-translate of the Scale/Translate commands. A frame group holds no
// shapes, so each of them leaves it alone.

#include <cstdint>
#include <functional>
#include <vector>

#include "geom/geom_types.h"

namespace glim {

class CFunMovie;
class CKeyFrame;
class ShapeByFrame;
struct EditSettings;

// What the arrangement reads from the editor and the document.
struct ArrangeView {
    bool pointMode = false;  // the user edits points rather than whole shapes
    float zoom = 1.0f;
    PointI origin{};        // view origin, view pixels
    int movieWidth = 550;   // pixels
    int movieHeight = 400;  // pixels
    bool mainMovie = true;  // false while a nested movie is edited: its origin is (0, 0)
    PointI stageOffset{};   // the stage's top-left corner in the workspace
};

enum class AlignEdge { Left, Right, Top, Bottom, CenterX, CenterY };

namespace frameops {

// Shapes that are selected and may be edited (the align commands need two, spacing three).
int CountSelectedShapes(const CKeyFrame& kf);

// Moves the selected shapes so that their edge (or centre line) meets the one of the selection.
void Align(CKeyFrame& kf, AlignEdge edge, const ArrangeView& view);
// Keeps the outer shapes in place and makes the gaps between neighbours equal.
void SpaceEvenlyHorizontally(CKeyFrame& kf);
void SpaceEvenlyVertically(CKeyFrame& kf);
// Horizontally, then vertically.
void SpaceEvenlyBoth(CKeyFrame& kf);
// Centres the selection on the stage (a nested movie: on its origin).
void CenterOnStage(CKeyFrame& kf, const ArrangeView& view);
// Mirrors the selected shapes (in point mode the selected points) about the
// centre line of their bounds.
void FlipHorizontally(CKeyFrame& kf, const ArrangeView& view);
void FlipVertically(CKeyFrame& kf, const ArrangeView& view);
// Quarter turns about the centre of the selection, rebuilt from the previous
// state (the command pushed one just before). 0 when nothing turned.
int RotateLeft90(CKeyFrame& kf, const ArrangeView& view);
int RotateRight90(CKeyFrame& kf, const ArrangeView& view);

// ---- rebuilt from the previous state: shape i from shape i of the state before the current one.
// Each answers the shape count; nothing happens without a previous state.
int ScaleFromPrevious(CKeyFrame& kf, float a, float b, float c, float d, float e, float f, float g, float h);
int ScalePointsFromPrevious(CKeyFrame& kf, float a, float b, float c, float d, float e, float f, float g, float h);
int RotateFromPrevious(CKeyFrame& kf, float left, float right, float top, float bottom, double sine, double cosine,
                       float pivotFx, float pivotFy);
// One drag step of a point, joint or pick tool (deleting, dragging or adding points, adding
// curves, picking colours and gradients): `step` rebuilds each shape of the current state from
// the shape at its place in the previous state with the tool's values. Symbol drawings that
// several instances show first forget that this step changed them, so each changes once.
int ToolStepFromPrevious(CKeyFrame& kf,
                         const std::function<void(ShapeByFrame& shape, const ShapeByFrame& previous)>& step);

// ---- the point and pick tools' steps, each one pass of ToolStepFromPrevious: shape i starts
// again from shape i of the previous state, so a step repeated at every mouse move gives the
// result of the last one alone. Each answers the shape count.
// The point a point drag holds: vertex `vertex` (its control point when `control`) of shape
// `shape` of the key frame, or of the member of that shape that `members` leads to (member
// indexes, the outermost container's first).
struct HeldPoint {
    int shape = -1;
    int vertex = -1;
    bool control = false;
    std::vector<int> members;
};
// The member indexes that lead from `top` down to `target` (empty when `target` is `top`);
// false when `target` is not within `top`.
bool MemberPathTo(const ShapeByFrame& top, const ShapeByFrame& target, std::vector<int>& path);
// The held point goes to where it was in the previous state plus (dx, dy) view pixels.
int PointDragStep(CKeyFrame& kf, const HeldPoint& held, int dx, int dy, float zoom);
// The selected points go to where they were plus (dx, dy) view pixels.
int PointSelectDragStep(CKeyFrame& kf, int dx, int dy, float zoom);
// The topmost shape with a vertex at the view point `p` loses it, then the topmost with a
// control point there loses its curve (both in one click). `deleted` (may be null) tells
// whether anything went.
int DeletePointStep(CKeyFrame& kf, EditSettings& ed, PointI p, CFunMovie* movie, bool* deleted = nullptr);
// The topmost shape whose outline passes under `p` takes a new vertex there; the edit settings
// record its shape and vertex parent.
int AddPointStep(CKeyFrame& kf, EditSettings& ed, PointI p, bool* added = nullptr);
// The topmost straight segment under `p` becomes a curve with its control point at `p`. With the
// movie, the vertex becomes a curve in every state of every key frame, so the history stays.
int AddCurveStep(CKeyFrame& kf, EditSettings& ed, PointI p, CFunMovie* movie, bool* bent = nullptr);

// Scales about (cx, cy), then moves by (dx, dy): every shape when `all` is set,
// else the shapes of marked parents, about the centre of their bounds.
void ScaleAndTranslate(CKeyFrame& kf, int all, float scale, float cx, float cy, float dx, float dy);

}  // namespace frameops
}  // namespace glim
