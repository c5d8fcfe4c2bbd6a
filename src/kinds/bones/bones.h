#pragma once
// Bones: a bone is a chain of joints that deforms shapes. CBonesShape is the
// bone across the movie (kept in the movie's bones parents, apart from the
// ordinary shapes), CBonesByFrame the bone in one key frame with the joint
// positions of that frame; the bone states of a key frame live in the
// skeleton of the shape they deform, not in the key frame's shape list.

#include <memory>
#include <string>

#include "kinds/vertex/vertex_shape.h"

namespace glim {

class CFunMovie;

inline constexpr KindInfo kBonesKind{"CBonesShape", "CBonesByFrame", KindTrait::VertexShape | KindTrait::Bones};

class CBonesShape : public ShapeWV {
public:
    static constexpr const char* kClassName = "CBonesShape";
    // A bone is an open chain.
    CBonesShape() { m_bClosed = 0; }
    explicit CBonesShape(const std::string& name) : ShapeWV(name, 0) {}
    ~CBonesShape() override;

    KindId Kind() const override { return &kBonesKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    // On top of the movie's other bones: 1 + their highest level (0 when there are none).
    void SetTopLevelInMovie(const CFunMovie& movie);
};

class CBonesByFrame : public ShapeWVByFrame {
public:
    static constexpr const char* kClassName = "CBonesByFrame";
    // White body, not filled, a black border of 1: the whole look of a bone,
    // which documents do not keep.
    CBonesByFrame();
    explicit CBonesByFrame(CBonesShape* parent);
    ~CBonesByFrame() override;

    KindId Kind() const override { return &kBonesKind; }
    std::unique_ptr<ShapeWVByFrame> Duplicate() const override;
    // The bone's place among the movie's bones parents; -1 when absent.
    int GetParentIndex(const CFunMovie& movie) const;
    // A copy on a new bones shape: the parent copied under the movie's next
    // bones label, put on top of the other bones and added to the movie's bones
    // parents, this state copied onto it with new vertex parents. Null when the
    // copy cannot be made.
    std::unique_ptr<CBonesByFrame> DuplicateAsNewShape(CFunMovie& movie) const;
    // The bone's vertex that belongs to the vertex parent `vp`, or null.
    CVertexByFrame* VertexOfParent(const CVertexParent* vp) const { return FindVertexByParent(vp); }
};

}  // namespace glim
