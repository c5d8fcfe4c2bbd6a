#pragma once
// ShapeBones: the skeleton a state may hold and the bones work passed on to
// it. A state answers it through ShapeByFrame::Bones(); kinds that hold no
// skeleton answer null, and callers then do nothing (or answer 0).

#include <memory>

#include "geom/geom_types.h"

namespace glim {

class CKeyFrame;
class CSkeleton;
class CVertexByFrame;
class KindRegistry;
class ShapeByFrame;

namespace app {
class ByteGrid;
}

class ShapeBones {
public:
    // ---- the skeleton ----
    virtual CSkeleton* GetSkeleton() const = 0;
    virtual void SetSkeleton(std::unique_ptr<CSkeleton> skeleton) = 0;
    bool HasSkeleton() const { return GetSkeleton() != nullptr; }
    // Makes a skeleton through the registry's bones support; false without one.
    virtual bool CreateSkeleton(const KindRegistry& kinds) = 0;
    virtual bool DeleteSkeleton() = 0;

    // ---- bones work, passed on to the skeleton (without one: nothing, 0) ----
    // This state is a copy of `other`: what referred to `other` refers to this state.
    virtual void CopyBonesFrom(const ShapeByFrame& other);
    // After the selected bone points moved by (dx, dy) from `prev` (this state before the
    // move): keeps the bones' lengths and moves the bound vertices.
    virtual void MoveBonesFrom(const ShapeByFrame& prev, float dx, float dy);
    // Keeping a bone-point selection across key frames (the vertex parents' marks).
    virtual void MarkParentsOfSelectedBoneVertices();
    virtual void SelectBoneVerticesOfMarkedParents();
    // Deselects the points and control points of every bone of the skeleton.
    virtual void DeselectAllBonePoints();
    virtual void UpdateBones() {}
    // A bones shape without bones removes itself from the key frame.
    virtual void RemoveIfBoneless(CKeyFrame& /*keyFrame*/) {}
    // `shape` is about to leave the key frame: the skeleton forgets its bindings to it
    // (unless it is the owner itself). 1 when there is a skeleton.
    virtual int BonesShapeRemoved(ShapeByFrame* shape);
    virtual int BonesForward(void* /*object*/) { return 0; }
    virtual int BonesForwardPair(void* /*a*/, void* /*b*/) { return 0; }
    virtual int BonesUpdateA() { return 0; }
    virtual int BonesUpdateB() { return 0; }
    // Binds this state's vertices to its bones, after every shape of the key frame marked
    // itself in the view's line-clearance grid; 1 when it has a skeleton.
    virtual int PaintBonesToGrid(app::ByteGrid& grid, PointI origin);

    // ---- the skeleton's bindings, kept in step with edits (without a skeleton: nothing) ----
    void MoveJoinedShapes(const CVertexByFrame* v, float dx, float dy);
    int AlignJointVertices(bool selectedOnly);
    void DeleteBoneMappingsWithKey(const ShapeByFrame* state);
    void DeleteBoneMappingsOfPoint(const CVertexByFrame* v);
    // The last pass of a point deletion: the skeleton forgets what referred to deleted points.
    void FinishPointDeletion();
    void ReplaceBoneMappingPoint(const CVertexByFrame* oldVertex, CVertexByFrame* newVertex);

protected:
    ShapeBones() = default;
    ShapeBones(const ShapeBones&) = default;
    ShapeBones& operator=(const ShapeBones&) = default;
    // Not deleted through the facet: the state owns it.
    ~ShapeBones() = default;
};

}  // namespace glim
