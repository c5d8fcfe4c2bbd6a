#pragma once
// One step of a move gesture (a drag of the select tools, a run of arrow keys): the current key
// frame's selection is rebuilt from its state before the gesture, moved by the total offset so
// far. The gesture's undo state is pushed by its first step; the other key frames of the scope
// take the same total when asked (one undo group with the current frame).

#include "geom/point.h"

namespace glim::editor {

class EditorContext;

inline constexpr const char* kMoveUndoName = "Move";
inline constexpr const char* kMoveBonesUndoName = "Move bones";

enum class MoveTarget { Shapes, Points, Joints };

// `total` is in view pixels at the controller's zoom. With `others` and a scope beyond this frame,
// the other key frames move too (asking first while the controller's ask flag is set; No keeps
// the move in this frame and puts the scope back). False when nothing could move.
bool MoveSelectionStep(EditorContext& owner, PointI total, MoveTarget target, bool others);

}  // namespace glim::editor
