#pragma once
// Selection scopes: before the user switches to a selection tool of another
// scope (this key frame, all key frames, back to the first, on to the last),
// the selection is narrowed to what the current key frame has selected. The
// marks on the shared objects (the shape and bones parents' in-frame mark,
// the vertex parents' keep-selected flags) carry it across the key frames.

namespace glim {

class CFunMovie;
class CKeyFrame;

// Clears the in-frame mark of every shape and bones parent; each selected
// state of the current key frame (group members too) marks its parent.
void MarkSelectedShapeParents(CFunMovie& movie);
// The states of the current key frame whose parent is marked stay selected;
// every other state of every key frame is deselected.
void MarkCurrentFrameShapes(CFunMovie& movie);
// Clears the keep-selected flag of every vertex parent of every shape
// parent; each selected vertex of the current key frame sets its parent's.
void MarkSelectedVertexParents(CFunMovie& movie);
// The same with the control points (the keep-control-selected flag).
void MarkControlPointParents(CFunMovie& movie);
// The same over the vertices of the bones of the current key frame's skeletons.
void MarkBonesVertexParents(CFunMovie& movie);
// Exactly the points (and control points) selected in the current key frame
// stay selected, there only.
void LimitPointSelectionToCurrentFrame(CFunMovie& movie);
// The same with the points of the bones.
void LimitBonesPointSelectionToCurrentFrame(CFunMovie& movie);

}  // namespace glim
