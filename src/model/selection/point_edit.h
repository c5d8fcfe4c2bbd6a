#pragma once
// Point edits of the point tools on one state: adding, bending and deleting points, and rebinding vertices to other
// vertex parents.

#include "model/shape/shape_by_frame.h"

namespace glim {
struct EditSettings;
class PointEditSink;
}  // namespace glim

namespace glim::selection {

// Converts the vertex of a vertex parent between straight and curved, in
// every frame of the movie (null: in this state alone, when no other key
// frame uses the vertex parent); edits (may be null) may take it over.
void ToggleVertexKind(ShapeByFrame& state, CVertexParent* vp, CFunMovie* movie, PointEditSink* edits);
int AddPointOnOutline(ShapeByFrame& state, EditSettings& ed, PointI p, PointI origin, float zoom);
int BendSegmentAt(ShapeByFrame& state, EditSettings& ed, PointI p, CFunMovie* movie);
bool CanExtendFromEndPoint(const ShapeByFrame& state, const EditSettings& ed);
int ExtendFromEndPoint(ShapeByFrame& state, EditSettings& ed, PointI p);
int DeletePointAt(ShapeByFrame& state, EditSettings& ed, PointI p);
int RemoveControlAt(ShapeByFrame& state, EditSettings& ed, PointI p, CFunMovie* movie);
// Deletes the selected vertices while the outline keeps enough of them
// (four of a closed outline, three of an open one); a vertex kept for that
// clears *allDeleted. Answers 1.
int DeleteSelectedPoints(ShapeByFrame& state, EditSettings& ed, int* allDeleted);
void DeleteSelectedControls(ShapeByFrame& state, EditSettings& ed, CFunMovie* movie);
void ForwardStartDrag(ShapeByFrame& state, const ShapeByFrame* saved, int index, int dx, int dy, float zoom,
                      bool control);
void RebindPointParents(ShapeByFrame& state, CShapeParent* oldParent, CShapeParent* newParent, PointEditSink* edits);

}  // namespace glim::selection
