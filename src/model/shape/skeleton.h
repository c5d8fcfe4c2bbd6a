#pragma once
// The skeleton of bones a vertex state may hold. The bones features make and
// write skeletons through the registry (KindRegistry::Skeletons()); the model
// only keeps them, copies them with their state and passes the bones work of
// its state on to them. Every operation but Clone has a default that does
// nothing, as a state without bones does.

#include <functional>
#include <memory>

#include "geom/geom_types.h"

namespace glim {

class CFunMovie;
class CVertexByFrame;
class ShapeByFrame;

namespace app {
class ByteGrid;
}

class CSkeleton {
public:
    virtual ~CSkeleton() = default;
    // A copy of the skeleton for the state `owner` (a copy of the state that holds this one):
    // the bones keep their bones shapes, and what referred to the copied state's vertices
    // refers to the owner's vertices of the same vertex parents.
    virtual std::unique_ptr<CSkeleton> Clone(ShapeByFrame& owner) const = 0;
    // A copy for `newOwner`, a copy of `oldOwner` made as a new shape of `movie` (pasted or
    // duplicated): the bones become new bones shapes of the movie, and what referred to the old
    // owner's vertices refers to the new owner's vertices at the same places. A skeleton whose
    // bones have no shapes of their own to copy answers its Clone.
    virtual std::unique_ptr<CSkeleton> CloneAsNewShapes(CFunMovie& movie, ShapeByFrame& newOwner,
                                                        const ShapeByFrame& oldOwner) const {
        (void)movie;
        (void)oldOwner;
        return Clone(newOwner);
    }

    // The bones, as states (holes answer null): writers collect the shapes they refer to.
    virtual int GetBoneStateCount() const { return 0; }
    virtual ShapeByFrame* GetBoneState(int /*i*/) const { return nullptr; }

    // ---- the bones work of the owning state ----
    // Binds every vertex of `shape` to the nearest joints whose straight line to it stays on
    // one side of the outlines marked in `grid` (view cells; stage point + origin is the cell).
    virtual void BindShape(ShapeByFrame& /*shape*/, const app::ByteGrid& /*grid*/, PointI /*origin*/) {}
    // After the selected bone points moved by (dx, dy) from `saved` (the skeleton before the
    // move): keeps the bones' segment lengths and moves the bound vertices. 0 when a bone
    // could not be edited.
    virtual int KeepBoneLengths(const CSkeleton& /*saved*/, float /*dx*/, float /*dy*/) { return 0; }
    // Moves the bones joined to the bone point `v` by (dx, dy).
    virtual void MoveJoinedShapes(const CVertexByFrame* /*v*/, float /*dx*/, float /*dy*/) {}
    // What referred to `other` (a state this state was copied from) refers to `owner`.
    virtual void RebindMappings(ShapeByFrame& /*owner*/, const ShapeByFrame& /*other*/) {}
    // Moves the joints' points together: onto each joint's first point, or with
    // `selectedOnly` the unselected points onto the selected ones.
    virtual int AlignJointVertices(bool /*selectedOnly*/) { return 0; }
    // Forgets the bindings of a state, or of one vertex.
    virtual void DeleteMappingsOf(const ShapeByFrame* /*state*/) {}
    virtual void DeleteMappingsOfVertex(const CVertexByFrame* /*vertex*/) {}
    // After points were deleted: forgets the bindings and joint points whose vertex is no
    // longer in its shape or bone (the pointers are compared, never followed).
    virtual void ForgetDeletedVertices() {}
    // The bindings of `oldVertex` go to `newVertex`, of the binding kind its kind needs.
    virtual void ReplaceMappingVertex(const CVertexByFrame* /*oldVertex*/, CVertexByFrame* /*newVertex*/) {}
    // Keeping a bone-point selection across key frames (the vertex parents' marks).
    virtual void MarkParentsOfSelectedBoneVertices() {}
    virtual void SelectBoneVerticesOfMarkedParents() {}
    // Deselects the points and control points of every bone.
    virtual void DeselectAllPoints() {}
    // Sets every bone point to `map` of the absolute position of the same
    // point of `source` (a copy of the same skeleton; null: this one), kept
    // relative to its bone.
    virtual void MapPointsFrom(const CSkeleton* source, const std::function<PointF(PointF)>& map) {
        (void)source;
        (void)map;
    }
};

}  // namespace glim
