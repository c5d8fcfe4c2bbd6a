/*
 * Hands bone work from a state to the skeleton it holds. Each call asks for the skeleton afresh,
 * so a state may gain or lose one between calls. Where the skeleton needs its owner, the facet is
 * cast back to the state.
 */
#include "model/shape/shape_bones.h"

#include "model/shape/shape_by_frame.h"
#include "model/shape/skeleton.h"

namespace glim {

namespace {

// The state that answers the facet: every class that implements ShapeBones is a state.
ShapeByFrame* StateOf(ShapeBones* facet) { return dynamic_cast<ShapeByFrame*>(facet); }

}  // namespace

// The copy must already hold its skeleton, since only the mappings are rebound here; otherwise
// they would still refer to the other state.
void ShapeBones::CopyBonesFrom(const ShapeByFrame& other) {
    CSkeleton* k = GetSkeleton();
    ShapeByFrame* self = StateOf(this);
    if (k && self) k->RebindMappings(*self, other);
}

// Needs a skeleton on both sides, because the lengths to keep are read from the state before the
// move.
void ShapeBones::MoveBonesFrom(const ShapeByFrame& prev, float dx, float dy) {
    CSkeleton* k = GetSkeleton();
    const ShapeBones* old = prev.Bones();
    const CSkeleton* saved = old ? old->GetSkeleton() : nullptr;
    if (k && saved) k->KeepBoneLengths(*saved, dx, dy);
}

void ShapeBones::MarkParentsOfSelectedBoneVertices() {
    if (CSkeleton* k = GetSkeleton()) k->MarkParentsOfSelectedBoneVertices();
}

void ShapeBones::SelectBoneVerticesOfMarkedParents() {
    if (CSkeleton* k = GetSkeleton()) k->SelectBoneVerticesOfMarkedParents();
}

void ShapeBones::DeselectAllBonePoints() {
    if (CSkeleton* k = GetSkeleton()) k->DeselectAllPoints();
}

int ShapeBones::PaintBonesToGrid(app::ByteGrid& grid, PointI origin) {
    CSkeleton* k = GetSkeleton();
    ShapeByFrame* self = StateOf(this);
    if (!k || !self) return 0;
    k->BindShape(*self, grid, origin);
    return 1;
}

// The answer tells whether there is a skeleton, not whether a binding was deleted: it is 1 for the
// owner and for null too.
int ShapeBones::BonesShapeRemoved(ShapeByFrame* shape) {
    CSkeleton* k = GetSkeleton();
    if (!k) return 0;
    // The owner leaving the frame (into a group, say) keeps its own bindings.
    if (shape && shape != StateOf(this)) k->DeleteMappingsOf(shape);
    return 1;
}

void ShapeBones::FinishPointDeletion() {
    if (CSkeleton* k = GetSkeleton()) k->ForgetDeletedVertices();
}

void ShapeBones::MoveJoinedShapes(const CVertexByFrame* v, float dx, float dy) {
    if (CSkeleton* k = GetSkeleton()) k->MoveJoinedShapes(v, dx, dy);
}

// A count or answer of 0 can also mean that there is no skeleton.
int ShapeBones::AlignJointVertices(bool selectedOnly) {
    CSkeleton* k = GetSkeleton();
    return k ? k->AlignJointVertices(selectedOnly) : 0;
}

void ShapeBones::DeleteBoneMappingsWithKey(const ShapeByFrame* state) {
    if (CSkeleton* k = GetSkeleton()) k->DeleteMappingsOf(state);
}

void ShapeBones::DeleteBoneMappingsOfPoint(const CVertexByFrame* v) {
    if (CSkeleton* k = GetSkeleton()) k->DeleteMappingsOfVertex(v);
}

void ShapeBones::ReplaceBoneMappingPoint(const CVertexByFrame* oldVertex, CVertexByFrame* newVertex) {
    if (CSkeleton* k = GetSkeleton()) k->ReplaceMappingVertex(oldVertex, newVertex);
}

}  // namespace glim
