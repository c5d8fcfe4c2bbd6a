#pragma once
// The skeleton of one key frame's shape: its bones, the shared joints that tie
// bone points of different bones together, and the mappings that bind the
// deformed shapes' vertices to the bones. The owner state (an n-sided shape,
// which deforms itself, or a group, whose members the bones deform) owns the
// skeleton; the skeleton owns everything in its three lists. Lists keep empty
// entries: an add fills the first one before it appends.

#include <functional>
#include <memory>
#include <vector>

#include "kinds/bones/bones.h"
#include "model/movie/movie_objects.h"
#include "model/shape/skeleton.h"

namespace glim {

class CFunMovie;

// ==== Mappings: one vertex bound to two neighbouring joints ====

// A line mapping moves the vertex, a spline mapping its control point; a
// curve vertex has one of each with the same joints. Nothing here is owned.
class CBonesMapping {
public:
    static constexpr const char* kClassName = "CBonesMapping";
    virtual ~CBonesMapping() = default;
    virtual bool IsSpline() const { return false; }
    // A copy of the same kind; the base kind is never bound and copies to null.
    virtual std::unique_ptr<CBonesMapping> Clone() const { return nullptr; }
    // Copies the six references into `target`, whatever its kind; answers it.
    CBonesMapping* CopyTo(CBonesMapping* target) const;

    int m_nValid = 1;
    CVertexByFrame* m_pVertex = nullptr;  // the bound vertex, in m_pShape
    CVertexByFrame* m_pJoint1 = nullptr;  // the nearest joint, a vertex of m_pBone1
    CVertexByFrame* m_pJoint2 = nullptr;  // its neighbour, a vertex of m_pBone2 (or the same joint)
    ShapeByFrame* m_pShape = nullptr;
    CBonesByFrame* m_pBone1 = nullptr;
    CBonesByFrame* m_pBone2 = nullptr;
};

class CLineBonesMapping : public CBonesMapping {
public:
    static constexpr const char* kClassName = "CLineBonesMapping";
    std::unique_ptr<CBonesMapping> Clone() const override;
};

class CSplineBonesMapping : public CBonesMapping {
public:
    static constexpr const char* kClassName = "CSplineBonesMapping";
    bool IsSpline() const override { return true; }
    std::unique_ptr<CBonesMapping> Clone() const override;
};

// ==== Shared joints ====

// The shared joints are the movie's CSharedJoint: one point (bone, vertex) per joined bone.
// The first point of `joint` on `bone`, or null.
CSharedJoint::Point* PointOnBone(CSharedJoint& joint, const ShapeByFrame* bone);
// Whether a point of `joint` names the vertex `v` (and, when given, the bone).
bool JointHolds(CSharedJoint& joint, const CVertexByFrame* v, const ShapeByFrame* bone = nullptr);
// A joint point's place on the stage: its bone's position plus its vertex's.
PointF StagePositionOf(const CSharedJoint::Point& point);

// ==== The skeleton ====

class CBonesSkeleton : public CSkeleton {
public:
    // The name documents and messages give a skeleton.
    static constexpr const char* kClassName = "CSkeleton";
    CBonesSkeleton() = default;
    ~CBonesSkeleton() override { DeleteAll(); }
    CBonesSkeleton(const CBonesSkeleton&) = delete;
    CBonesSkeleton& operator=(const CBonesSkeleton&) = delete;

    // ---- the lists (holes included in the counts) ----
    void DeleteAll();
    int GetBoneCount() const { return static_cast<int>(m_Bones.size()); }
    int GetJointCount() const { return static_cast<int>(m_SharedJoints.size()); }
    int GetMappingCount() const { return static_cast<int>(m_BonesMappings.size()); }
    // Entry i, null for a hole or an index outside the list.
    CBonesByFrame* GetBone(int i) const;
    CSharedJoint* GetJoint(int i) const;
    CBonesMapping* GetMapping(int i) const;
    // Each answers the entry it filled.
    int AddBone(std::unique_ptr<CBonesByFrame> bone);
    int AddJoint(std::unique_ptr<CSharedJoint> joint);
    int AddMapping(std::unique_ptr<CBonesMapping> mapping);
    // Makes room for `n` entries read later (empty until filled).
    void ReserveBones(int n);
    void ReserveJoints(int n);
    // Takes the mapping out of the list (later entries move up) and hands it back; null when absent.
    std::unique_ptr<CBonesMapping> RemoveMapping(const CBonesMapping* mapping);
    // Puts `replacement` in the old mapping's place and hands the old one back; null (and
    // `replacement` freed) when the old one is not in the list.
    std::unique_ptr<CBonesMapping> ReplaceMapping(const CBonesMapping* old, std::unique_ptr<CBonesMapping> replacement);
    // Frees every mapping.
    void ClearMappings() { m_BonesMappings.clear(); }
    int IndexOfBone(const CBonesByFrame* bone) const;
    // The bone that holds the vertex `v`, or null.
    CBonesByFrame* BoneOfVertex(const CVertexByFrame* v) const;

    // ---- joints ----
    // Moves the points of each joint together (see CSkeleton::AlignJointVertices).
    int SnapSharedJoints(bool selectedOnly);
    // Whether one shared joint holds both vertices.
    bool AreInSameJoint(const CVertexByFrame* a, const CVertexByFrame* b) const;
    // Whether the two joints are more than one step apart along the skeleton.
    bool AreJointsApart(const CVertexByFrame* v1, const CBonesByFrame* b1, const CVertexByFrame* v2,
                        const CBonesByFrame* b2) const;

    // ---- copies ----
    std::unique_ptr<CSkeleton> Clone(ShapeByFrame& owner) const override;
    // A copy whose bones are new bones shapes of the movie (a pasted or duplicated owner);
    // the mappings of `oldOwner` go to `newOwner` by vertex position.
    std::unique_ptr<CSkeleton> CloneAsNewShapes(CFunMovie& movie, ShapeByFrame& newOwner,
                                                const ShapeByFrame& oldOwner) const override;

    int GetBoneStateCount() const override { return GetBoneCount(); }
    ShapeByFrame* GetBoneState(int i) const override { return GetBone(i); }

    // ---- the bones work of the owner ----
    void BindShape(ShapeByFrame& shape, const app::ByteGrid& grid, PointI origin) override;
    int KeepBoneLengths(const CSkeleton& saved, float dx, float dy) override;
    void MoveJoinedShapes(const CVertexByFrame* v, float dx, float dy) override;
    void RebindMappings(ShapeByFrame& owner, const ShapeByFrame& other) override;
    int AlignJointVertices(bool selectedOnly) override { return SnapSharedJoints(selectedOnly); }
    void DeleteMappingsOf(const ShapeByFrame* state) override;
    void DeleteMappingsOfVertex(const CVertexByFrame* vertex) override;
    // Joints keep at least two points; a joint left with fewer goes.
    void ForgetDeletedVertices() override;
    void ReplaceMappingVertex(const CVertexByFrame* oldVertex, CVertexByFrame* newVertex) override;
    void MarkParentsOfSelectedBoneVertices() override;
    void SelectBoneVerticesOfMarkedParents() override;
    void DeselectAllPoints() override;
    void MapPointsFrom(const CSkeleton* source, const std::function<PointF(PointF)>& map) override;
    // Marks the joints of the selected vertices' mappings on the bone vertices
    // (first joint, second joint), for the joint marks the bones show.
    void MarkJointsOfSelectedVertices();

    int m_nValid = 1;
    std::vector<std::unique_ptr<CBonesByFrame>> m_Bones;
    std::vector<std::unique_ptr<CSharedJoint>> m_SharedJoints;
    std::vector<std::unique_ptr<CBonesMapping>> m_BonesMappings;

private:
    // The mapped point's new position from the saved mapping's geometry (the weighted rule).
    static void FollowJoints(CBonesMapping& now, const CBonesMapping& saved);
};

// The skeleton a state holds as the bones kind's skeleton, or null.
CBonesSkeleton* BonesSkeletonOf(const ShapeByFrame& state);

}  // namespace glim
