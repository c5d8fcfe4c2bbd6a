/*
 * Keeps a skeleton's three lists: bones, shared joints that tie points of bones together, and
 * mappings that hang a shape's vertices on bone joints. BindShape chooses one or two joints for a
 * vertex; after a drag, KeepBoneLengths moves the bones against a saved skeleton, and FollowJoints
 * makes the bound vertices repeat the joints' moves. Mappings and joint points hold plain pointers
 * to shapes and vertices, so both clone methods have to relink them, and ForgetDeletedVertices has
 * to run once vertices are gone. Lists may contain empty entries, and a bone or mapping is matched
 * with its saved counterpart by index.
 */
#include "kinds/bones/bones_skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/memory/clearance_grid.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace {

// Puts `item` into the first empty entry of the list, else appends it; answers the entry.
template <class T>
int FillFirstHole(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item) {
    // Filling holes first leaves the indexes of the other entries unchanged. With {A, empty, B}
    // the item goes to entry 1; with {A, B} it is appended and the answer is 2.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            list[i] = std::move(item);
            return static_cast<int>(i);
        }
    }
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

// Null stands both for an index out of range and for an empty entry, so callers may pass the -1 of
// a failed search straight in.
template <class T>
T* EntryAt(const std::vector<std::unique_ptr<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

// Deletes the entries of a list from the last to the first.
template <class T>
void DeleteSkeletonBackward(std::vector<std::unique_ptr<T>>& list) {
    while (!list.empty()) list.pop_back();
}

// Adds two points by coordinate.
PointF Plus(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }

// The stage place of a vertex of a state: the state's position plus the vertex's.
PointF StageOf(const ShapeByFrame* state, const CVertexByFrame* v) {
    // Without a state the vertex's own coordinates count as stage coordinates. The vertex itself
    // is read unchecked, so callers test it first.
    const PointF at = state ? state->Position() : PointF{};
    return Plus(at, {v->m_x, v->m_y});
}

// The bound point of a mapping: the control point for a spline mapping, the vertex otherwise.
PointF BoundPoint(const CBonesMapping& m) {
    // Reads the vertex unchecked, so the mapping must have one.
    return m.IsSpline() ? PointF{m.m_pVertex->GetControlX(), m.m_pVertex->GetControlY()}
                        : PointF{m.m_pVertex->m_x, m.m_pVertex->m_y};
}

// The vertex of `state` that belongs to the vertex parent of `v`; null when none.
CVertexByFrame* SameParentVertex(const ShapeByFrame& state, const CVertexByFrame* v) {
    // States of one shape hold different vertex objects but can share the vertex parents, which
    // makes the parent the key for finding the matching vertex in another state.
    const VertexOutline* o = state.Outline();
    return o && v ? o->FindVertexOfParent(v->GetParent()) : nullptr;
}

// Answers -1 for a missing state, outline or vertex, which VertexAt turns into null. The pair
// therefore translates a vertex between two outlines of the same order without further checks.
int IndexOfVertexIn(const ShapeByFrame* state, const CVertexByFrame* v) {
    const VertexOutline* o = state ? state->Outline() : nullptr;
    return o && v ? o->IndexOfVertex(v) : -1;
}

// The counterpart of IndexOfVertexIn; an index outside the outline gives null.
CVertexByFrame* VertexAt(const ShapeByFrame* state, int i) {
    const VertexOutline* o = state ? state->Outline() : nullptr;
    return o && i >= 0 && i < o->GetVertexCount() ? o->GetVertex(i) : nullptr;
}

}  // namespace

// ============================================================================
// Mappings, points and joints
// ============================================================================

CBonesMapping* CBonesMapping::CopyTo(CBonesMapping* target) const {
    // Copies the links only. Whether a mapping is a line or a spline one lies in its class, so
    // ReplaceMappingVertex can use this to carry the links over to the other kind.
    if (!target) return nullptr;
    target->m_pVertex = m_pVertex;
    target->m_pJoint1 = m_pJoint1;
    target->m_pJoint2 = m_pJoint2;
    target->m_pShape = m_pShape;
    target->m_pBone1 = m_pBone1;
    target->m_pBone2 = m_pBone2;
    return target;
}

// The clone still points at the shape, bones and vertices of the source; the skeleton's clone
// methods redirect it afterwards.
std::unique_ptr<CBonesMapping> CLineBonesMapping::Clone() const {
    auto m = std::make_unique<CLineBonesMapping>();
    CopyTo(m.get());
    return m;
}

std::unique_ptr<CBonesMapping> CSplineBonesMapping::Clone() const {
    auto m = std::make_unique<CSplineBonesMapping>();
    CopyTo(m.get());
    return m;
}

// Answers the first point of the joint that lies on the bone, or null. The pointer goes into the
// joint's own storage, so it should not be kept across changes to the joint's points.
CSharedJoint::Point* PointOnBone(CSharedJoint& joint, const ShapeByFrame* bone) {
    for (int i = 0; i < joint.GetPointCount(); ++i)
        if (joint.GetPoint(i).shape == bone) return &joint.GetPoint(i);
    return nullptr;
}

// A null bone means that the vertex may lie on whichever shape; otherwise both must match in the
// same point.
bool JointHolds(CSharedJoint& joint, const CVertexByFrame* v, const ShapeByFrame* bone) {
    for (int i = 0; i < joint.GetPointCount(); ++i) {
        const CSharedJoint::Point& p = joint.GetPoint(i);
        if (p.vertex == v && (!bone || p.shape == bone)) return true;
    }
    return false;
}

// A point without a vertex answers the origin, which cannot be told from a real place there, so
// SnapSharedJoints tests the vertex beforehand.
PointF StagePositionOf(const CSharedJoint::Point& point) {
    return point.vertex ? StageOf(point.shape, point.vertex) : PointF{};
}

// ============================================================================
// The lists
// ============================================================================

void CBonesSkeleton::DeleteAll() {
    // Mappings and points refer to bones and vertices: they go first.
    DeleteSkeletonBackward(m_BonesMappings);
    DeleteSkeletonBackward(m_SharedJoints);
    DeleteSkeletonBackward(m_Bones);
}

CBonesByFrame* CBonesSkeleton::GetBone(int i) const { return EntryAt(m_Bones, i); }
CSharedJoint* CBonesSkeleton::GetJoint(int i) const { return EntryAt(m_SharedJoints, i); }
CBonesMapping* CBonesSkeleton::GetMapping(int i) const { return EntryAt(m_BonesMappings, i); }

int CBonesSkeleton::AddBone(std::unique_ptr<CBonesByFrame> bone) { return FillFirstHole(m_Bones, std::move(bone)); }
int CBonesSkeleton::AddJoint(std::unique_ptr<CSharedJoint> joint) {
    return FillFirstHole(m_SharedJoints, std::move(joint));
}
int CBonesSkeleton::AddMapping(std::unique_ptr<CBonesMapping> mapping) {
    return FillFirstHole(m_BonesMappings, std::move(mapping));
}

// Only grows the list. The new entries are holes, which the following AddBone calls fill from the
// front, so after reserving three in an empty list the bones land at 0, 1 and 2.
void CBonesSkeleton::ReserveBones(int n) {
    if (n > GetBoneCount()) m_Bones.resize(static_cast<std::size_t>(n));
}

void CBonesSkeleton::ReserveJoints(int n) {
    if (n > GetJointCount()) m_SharedJoints.resize(static_cast<std::size_t>(n));
}

// Hands ownership to the caller; dropping the result deletes the mapping. Unlike a hole, the
// erased entry closes up, so the indexes of later mappings fall by one.
std::unique_ptr<CBonesMapping> CBonesSkeleton::RemoveMapping(const CBonesMapping* mapping) {
    auto it =
        std::find_if(m_BonesMappings.begin(), m_BonesMappings.end(), [&](const auto& m) { return m.get() == mapping; });
    // A null argument would match the first hole in the search, so it is turned away here before
    // anything is erased.
    if (it == m_BonesMappings.end() || !mapping) return nullptr;
    std::unique_ptr<CBonesMapping> taken = std::move(*it);
    m_BonesMappings.erase(it);
    return taken;
}

// The new mapping takes over the index of the old one, and the old one is returned to the caller.
// If the old one is not in the list, the answer is null and the replacement is destroyed with the
// parameter.
std::unique_ptr<CBonesMapping> CBonesSkeleton::ReplaceMapping(const CBonesMapping* old,
                                                              std::unique_ptr<CBonesMapping> replacement) {
    for (auto& m : m_BonesMappings) {
        if (m && m.get() == old) {
            std::swap(m, replacement);
            return replacement;
        }
    }
    return nullptr;
}

// A null bone answers -1 rather than the index of the first hole.
int CBonesSkeleton::IndexOfBone(const CBonesByFrame* bone) const {
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        if (bone && m_Bones[i].get() == bone) return static_cast<int>(i);
    return -1;
}

// Finds the owner by searching each bone's outline, so the vertex is only compared and not read
// here.
CBonesByFrame* CBonesSkeleton::BoneOfVertex(const CVertexByFrame* v) const {
    for (const auto& b : m_Bones)
        if (b && v && b->IndexOfVertex(v) >= 0) return b.get();
    return nullptr;
}

// ============================================================================
// Joints
// ============================================================================

int CBonesSkeleton::SnapSharedJoints(bool selectedOnly) {
    // Counts the writes, not the distinct points. With three points and selectedOnly off, the
    // first point places the other two and the second places the third again, which gives 3.
    int moved = 0;
    for (const auto& joint : m_SharedJoints) {
        if (!joint) continue;
        const int n = joint->GetPointCount();
        for (int s = 0; s < n; ++s) {
            const CSharedJoint::Point& source = joint->GetPoint(s);
            if (!source.vertex) continue;
            if (selectedOnly && !source.vertex->IsSelected()) continue;
            const PointF to = StagePositionOf(source);
            // For a selection, the unselected points on either side of the source go to it.
            // Otherwise only later points do, so the first point that has a vertex decides the
            // place for the whole joint.
            for (int t = selectedOnly ? 0 : s + 1; t < n; ++t) {
                CSharedJoint::Point& target = joint->GetPoint(t);
                if (t == s || !target.vertex) continue;
                if (selectedOnly && target.vertex->IsSelected()) continue;
                // Vertex coordinates are relative to their shape, so the target shape's position
                // is taken off the stage place. A source at stage 50 and a target shape at 20 give
                // a vertex coordinate of 30.
                const PointF at = target.shape ? target.shape->Position() : PointF{};
                target.vertex->m_x = to.x - at.x;
                target.vertex->m_y = to.y - at.y;
                ++moved;
            }
        }
    }
    return moved;
}

// One joint must hold both vertices; being linked through a chain of joints does not count.
bool CBonesSkeleton::AreInSameJoint(const CVertexByFrame* a, const CVertexByFrame* b) const {
    for (const auto& joint : m_SharedJoints)
        if (joint && JointHolds(*joint, b) && JointHolds(*joint, a)) return true;
    return false;
}

// Tells whether two joints are more than one step from each other along the skeleton. On one bone
// that means vertex indexes that differ by more than 1; on two bones the step is measured from the
// shared joint between them. A missing argument answers false.
bool CBonesSkeleton::AreJointsApart(const CVertexByFrame* v1, const CBonesByFrame* b1, const CVertexByFrame* v2,
                                    const CBonesByFrame* b2) const {
    if (!v1 || !b1 || !v2 || !b2) return false;
    auto apart = [](const CBonesByFrame* bone, const CVertexByFrame* x, const CVertexByFrame* y) {
        return std::abs(bone->IndexOfVertex(x) - bone->IndexOfVertex(y)) > 1;
    };
    if (b1 == b2) return apart(b1, v1, v2);
    // Translates v1 into its partner on b2 and measures there. If the partner is vertex 0 of b2,
    // then v2 at vertex 1 is a neighbour and v2 at vertex 2 is apart. Only the first joint that
    // holds v1 is examined.
    for (const auto& joint : m_SharedJoints) {
        if (!joint || !JointHolds(*joint, v1, b1)) continue;
        if (const CSharedJoint::Point* p = PointOnBone(*joint, b2)) return apart(b2, p->vertex, v2);
        break;
    }
    // The same attempt from the other end: v2 is translated into its partner on b1. Bones that
    // neither attempt connects count as apart.
    for (const auto& joint : m_SharedJoints) {
        if (!joint || !JointHolds(*joint, v2, b2)) continue;
        if (const CSharedJoint::Point* p = PointOnBone(*joint, b1)) return apart(b1, v1, p->vertex);
        break;
    }
    return true;
}

// ============================================================================
// Copies
// ============================================================================

std::unique_ptr<CSkeleton> CBonesSkeleton::Clone(ShapeByFrame& owner) const {
    // Joints and mappings are copied first and still point at the source's bones, which lets the
    // loop over the bones recognise their old links and redirect them one bone at a time. Vertices
    // are matched through their vertex parents.
    auto k = std::make_unique<CBonesSkeleton>();
    for (const auto& j : m_SharedJoints) k->m_SharedJoints.push_back(j ? j->Clone() : nullptr);
    for (const auto& m : m_BonesMappings) k->m_BonesMappings.push_back(m ? m->Clone() : nullptr);
    // The copied owner's bindings: the mappings of a state of the owner's shape.
    for (const auto& m : k->m_BonesMappings) {
        if (!m || !m->m_pShape || m->m_pShape->GetShapeParent() != owner.GetShapeParent()) continue;
        m->m_pShape = &owner;
        m->m_pVertex = SameParentVertex(owner, m->m_pVertex);
    }
    // The bones keep their places in the list, holes included.
    for (const auto& b : m_Bones) {
        // The cast relies on Duplicate of a bone answering a bone. A hole gives null, which passes
        // through the release and the cast unchanged.
        std::unique_ptr<ShapeWVByFrame> copied = b ? b->Duplicate() : nullptr;
        k->m_Bones.push_back(std::unique_ptr<CBonesByFrame>(static_cast<CBonesByFrame*>(copied.release())));
        CBonesByFrame* clone = k->m_Bones.back().get();
        // A hole must stop here: its null pointer would equal the empty bone links of a mapping or
        // point, and the code below would then use a null clone.
        if (!clone) continue;
        for (const auto& m : k->m_BonesMappings) {
            if (!m) continue;
            if (m->m_pBone1 == b.get()) {
                m->m_pBone1 = clone;
                // The joint still belongs to the old bone at this moment, so its parent leads to
                // the matching vertex of the clone. A missing joint looks up a null parent.
                m->m_pJoint1 = clone->VertexOfParent(m->m_pJoint1 ? m->m_pJoint1->GetParent() : nullptr);
            }
            if (m->m_pBone2 == b.get()) {
                m->m_pBone2 = clone;
                m->m_pJoint2 = clone->VertexOfParent(m->m_pJoint2 ? m->m_pJoint2->GetParent() : nullptr);
            }
        }
        for (const auto& j : k->m_SharedJoints) {
            for (int i = 0; j && i < j->GetPointCount(); ++i) {
                CSharedJoint::Point& p = j->GetPoint(i);
                if (p.shape != b.get()) continue;
                p.shape = clone;
                p.vertex = clone->VertexOfParent(p.vertex ? p.vertex->GetParent() : nullptr);
            }
        }
    }
    return k;
}

std::unique_ptr<CSkeleton> CBonesSkeleton::CloneAsNewShapes(CFunMovie& movie, ShapeByFrame& newOwner,
                                                            const ShapeByFrame& oldOwner) const {
    // Holes are copied as holes, so an index means the same bone in both skeletons. That is what
    // the lookups below depend on, together with the duplicated outlines keeping their vertex
    // order.
    auto k = std::make_unique<CBonesSkeleton>();
    for (const auto& b : m_Bones) k->m_Bones.push_back(b ? b->DuplicateAsNewShape(movie) : nullptr);
    for (const auto& j : m_SharedJoints) k->m_SharedJoints.push_back(j ? j->Clone() : nullptr);
    for (const auto& m : m_BonesMappings) k->m_BonesMappings.push_back(m ? m->Clone() : nullptr);
    // Everything is found again by its position: in the new owner, the new bones and their vertices.
    auto sameBone = [&](const CBonesByFrame* old) { return k->GetBone(IndexOfBone(old)); };
    auto sameVertex = [&](const CBonesByFrame* oldBone, const CBonesByFrame* newBone, const CVertexByFrame* v) {
        return VertexAt(newBone, IndexOfVertexIn(oldBone, v));
    };
    for (std::size_t i = 0; i < k->m_BonesMappings.size(); ++i) {
        CBonesMapping* m = k->m_BonesMappings[i].get();
        if (!m) continue;
        // A mapping of another shape than the old owner keeps its shape and vertex; only its bones
        // and joints are redirected.
        if (m->m_pShape == &oldOwner) {
            m->m_pShape = &newOwner;
            m->m_pVertex = VertexAt(&newOwner, IndexOfVertexIn(&oldOwner, m->m_pVertex));
        }
        // Both new bones are looked up before either link changes, because finding a joint's index
        // still needs the old bone. A bone that is not in this skeleton becomes null, and its
        // joint with it.
        CBonesByFrame* b1 = sameBone(m->m_pBone1);
        CBonesByFrame* b2 = sameBone(m->m_pBone2);
        m->m_pJoint1 = sameVertex(m->m_pBone1, b1, m->m_pJoint1);
        m->m_pJoint2 = sameVertex(m->m_pBone2, b2, m->m_pJoint2);
        m->m_pBone1 = b1;
        m->m_pBone2 = b2;
    }
    for (const auto& j : k->m_SharedJoints) {
        for (int i = 0; j && i < j->GetPointCount(); ++i) {
            CSharedJoint::Point& p = j->GetPoint(i);
            // A point whose shape is not a bone gives null here and ends with neither shape nor
            // vertex.
            const auto* old = dynamic_cast<const CBonesByFrame*>(p.shape);
            CBonesByFrame* b = sameBone(old);
            p.vertex = sameVertex(old, b, p.vertex);
            p.shape = b;
        }
    }
    return k;
}

// ============================================================================
// Binding and following the joints
// ============================================================================

void CBonesSkeleton::BindShape(ShapeByFrame& shape, const app::ByteGrid& grid, PointI origin) {
    // Old mappings go first, so binding a shape again does not leave two sets for the same
    // vertices. This happens even when the shape has no outline.
    DeleteMappingsOf(&shape);
    const VertexOutline* outline = shape.Outline();
    if (!outline) return;
    // Whole stage pixels: the integer part of the state's position plus that of the vertex's.
    auto stageOf = [](const ShapeByFrame& state, const CVertexByFrame& v) {
        // Each part is cut to an integer before the sum, so 10.7 plus 3.6 gives 13 and not 14.
        const PointF at = state.Position();
        return PointI{static_cast<int>(at.x) + static_cast<int>(v.m_x),
                      static_cast<int>(at.y) + static_cast<int>(v.m_y)};
    };
    struct Candidate {
        CBonesByFrame* bone = nullptr;
        CVertexByFrame* joint = nullptr;
        std::int64_t distance = 0;
    };
    for (int i = 0; i < outline->GetVertexCount(); ++i) {
        CVertexByFrame* v = outline->GetVertex(i);
        if (!v) continue;
        const PointI vs = stageOf(shape, *v);
        // Every joint of every bone that the vertex sees competes; the second joint is dropped
        // when it lies apart from the best one along the skeleton.
        Candidate best, second;
        for (const auto& b : m_Bones) {
            if (!b) continue;
            for (int j = 0; j < b->GetVertexCount(); ++j) {
                CVertexByFrame* joint = b->GetVertex(j);
                if (!joint) continue;
                const PointI js = stageOf(*b, *joint);
                // The origin shifts stage pixels into the cells of the grid; distances below need
                // no shift because it cancels out.
                if (!app::IsLineUniform(grid, vs.x + origin.x, vs.y + origin.y, js.x + origin.x, js.y + origin.y))
                    continue;
                // Points of one shared joint stand for a single joint of the skeleton. Without
                // this test both places could go to the same joint, seen once on each of its
                // bones.
                if ((best.joint && AreInSameJoint(joint, best.joint)) ||
                    (second.joint && AreInSameJoint(joint, second.joint)))
                    continue;
                // Squared distances are enough for comparing. They are computed in 64 bits, as an
                // offset of 50000 already squares to 2500000000, more than a 32-bit int holds.
                const std::int64_t dx = vs.x - js.x, dy = vs.y - js.y;
                const Candidate c{b.get(), joint, dx * dx + dy * dy};
                // A nearer joint takes first place, and the former holder stays as second only if
                // it is a neighbour of the new best.
                if (!best.joint || c.distance < best.distance) {
                    const Candidate former = second.joint && second.distance < best.distance ? second : best;
                    second = former.joint && !AreJointsApart(former.joint, former.bone, c.joint, c.bone) ? former
                                                                                                         : Candidate{};
                    best = c;
                } else if (!second.joint || c.distance < second.distance) {
                    second = AreJointsApart(best.joint, best.bone, c.joint, c.bone) ? Candidate{} : c;
                }
            }
        }
        // A vertex that sees no joint gets no mapping and will not follow the bones.
        if (!best.joint) continue;
        // With a single joint both links name it. FollowJoints then weighs it as two halves, so
        // the vertex makes the joint's full move.
        if (!second.joint) second = best;
        auto bind = [&](std::unique_ptr<CBonesMapping> m) {
            m->m_pVertex = v;
            m->m_pShape = &shape;
            m->m_pBone1 = best.bone;
            m->m_pBone2 = second.bone;
            m->m_pJoint1 = best.joint;
            m->m_pJoint2 = second.joint;
            AddMapping(std::move(m));
        };
        // The line mapping carries the vertex itself. A spline vertex gets a second mapping for
        // its control point, with the same joints, which were chosen by the distance from the
        // vertex.
        bind(std::make_unique<CLineBonesMapping>());
        if (v->IsSpline()) bind(std::make_unique<CSplineBonesMapping>());
    }
}

// Places the bound point at its saved local place plus a weighted mean of the moves of the two
// joints since the save. Both mappings must have their vertices and joints; KeepBoneLengths checks
// that before it calls.
void CBonesSkeleton::FollowJoints(CBonesMapping& now, const CBonesMapping& saved) {
    const PointF v = Plus(BoundPoint(saved), saved.m_pShape ? saved.m_pShape->Position() : PointF{});
    const PointF a = StageOf(saved.m_pBone1, saved.m_pJoint1);
    const PointF b = StageOf(saved.m_pBone2, saved.m_pJoint2);
    // The weights come from whole pixels: the nearer joint weighs more.
    auto whole = [](PointF p) { return PointF{std::trunc(p.x), std::trunc(p.y)}; };
    const PointF vw = whole(v), aw = whole(a), bw = whole(b);
    const double dA = (vw.x - aw.x) * (vw.x - aw.x) + (vw.y - aw.y) * (vw.y - aw.y);
    const double dB = (vw.x - bw.x) * (vw.x - bw.x) + (vw.y - bw.y) * (vw.y - bw.y);
    // On both joints at once: halfway between their moves.
    const double w = dA + dB > 0 ? dB / (dA + dB) : 0.5;
    const PointF aNow = StageOf(now.m_pBone1, now.m_pJoint1), bNow = StageOf(now.m_pBone2, now.m_pJoint2);
    const PointF local = BoundPoint(saved);
    const float x = static_cast<float>(local.x + w * (aNow.x - a.x) + (1 - w) * (bNow.x - b.x));
    const float y = static_cast<float>(local.y + w * (aNow.y - a.y) + (1 - w) * (bNow.y - b.y));
    if (now.IsSpline()) {
        now.m_pVertex->SetControlX(x);
        now.m_pVertex->SetControlY(y);
    } else {
        now.m_pVertex->m_x = x;
        now.m_pVertex->m_y = y;
    }
}

// Applies a drag of (dx, dy) to the selected bone points while each keeps its saved distance to a
// neighbouring point. Answers 0 if the saved skeleton is of another kind or a bone that it reaches
// is not editable, otherwise 1.
int CBonesSkeleton::KeepBoneLengths(const CSkeleton& savedSkeleton, float dx, float dy) {
    const auto* saved = dynamic_cast<const CBonesSkeleton*>(&savedSkeleton);
    if (!saved) return 0;
    const int bones = std::min(GetBoneCount(), saved->GetBoneCount());
    for (int i = 0; i < bones; ++i) {
        CBonesByFrame* bone = GetBone(i);
        const CBonesByFrame* old = saved->GetBone(i);
        if (!bone || !old) continue;
        if (!bone->IsEditable()) return 0;
        const int n = std::min(bone->GetVertexCount(), old->GetVertexCount());
        // A length needs two points, and the first point uses vertex 1 as its reference.
        if (n < 2) continue;
        // Moves point j by d, and the bones joined at it with it.
        auto carry = [&](int j, PointF d) {
            CVertexByFrame* p = bone->GetVertex(j);
            if (!p) return;
            p->m_x += d.x;
            p->m_y += d.y;
            MoveJoinedShapes(p, d.x, d.y);
        };
        for (int k = 0; k < n; ++k) {
            CVertexByFrame* point = bone->GetVertex(k);
            if (!point || !point->IsSelected()) continue;
            auto savedAt = [&](int j) {
                const CVertexByFrame* s = old->GetVertex(j);
                return s ? PointF{s->m_x, s->m_y} : PointF{};
            };
            // The point ref acts as the pivot, and the points from carryFrom to carryTo move along
            // with the dragged one. The starting range 0 to -1 is empty, and the two end points
            // keep it.
            int ref = -1, carryFrom = 0, carryTo = -1;
            if (k == 0) {
                ref = 1;
            } else if (k == n - 1) {
                ref = k - 1;
            } else if (const CVertexByFrame* prev = bone->GetVertex(k - 1);
                       !prev || !prev->GetParent() || !prev->GetParent()->GetRotationJoint()) {
                // The previous point is no rotation joint, so the bone turns about it and the rest
                // of the bone follows. With five points and k = 2, the pivot is 1 and points 3 and
                // 4 are carried.
                ref = k - 1;
                carryFrom = k + 1;
                carryTo = n - 1;
            } else if (point->GetParent() && point->GetParent()->GetRotationJoint()) {
                // The mirrored case: the dragged point is itself the rotation joint, so the next
                // point is the pivot. With k = 2, the pivot is 3 and points 0 and 1 are carried.
                ref = k + 1;
                carryFrom = 0;
                carryTo = k - 1;
            } else {
                continue;  // a point between two rotation joints keeps the move it was given
            }
            const PointF p = savedAt(k), r = savedAt(ref);
            // The target is reckoned from the saved place plus the whole drag, not from where the
            // point is now, so repeated calls with a growing drag do not add up.
            const PointF d{p.x + dx - r.x, p.y + dy - r.y};
            const double len = std::hypot(d.x, d.y);
            // A drag exactly onto the pivot leaves no direction to place the point in, and the
            // division below would be by zero.
            if (len == 0) continue;
            const double l = std::hypot(p.x - r.x, p.y - r.y);
            // Pulls the target back along its line to the pivot until the saved length fits. With
            // the pivot at (0, 0), the point saved at (10, 0) and a drag of (0, 10), the target
            // (10, 10) becomes about (7.07, 7.07).
            const PointF placed{static_cast<float>(r.x + d.x * l / len), static_cast<float>(r.y + d.y * l / len)};
            // Taken before the point is overwritten, since the joined bones and the carried points
            // need the step from the current place.
            const PointF moved{placed.x - point->m_x, placed.y - point->m_y};
            point->m_x = placed.x;
            point->m_y = placed.y;
            MoveJoinedShapes(point, moved.x, moved.y);
            // After part of the bone has been carried, its remaining selected points are not
            // treated on their own.
            if (carryTo >= carryFrom && carryTo >= 0) {
                for (int j = carryFrom; j <= carryTo; ++j) carry(j, moved);
                break;
            }
        }
    }
    // The bound vertices follow the joints that moved.
    const int mappings = std::min(GetMappingCount(), saved->GetMappingCount());
    for (int i = 0; i < mappings; ++i) {
        CBonesMapping* now = GetMapping(i);
        const CBonesMapping* was = saved->GetMapping(i);
        if (!now || !was || !now->m_pVertex || !now->m_pJoint1 || !now->m_pJoint2 || !was->m_pVertex ||
            !was->m_pJoint1 || !was->m_pJoint2)
            continue;
        auto movedJoint = [](const CBonesByFrame* b, const CVertexByFrame* j, const CBonesByFrame* sb,
                             const CVertexByFrame* sj) {
            // Compares stage places, so a joint also counts as moved when only its bone's position
            // changed. Below the tolerance on both joints the bound vertex is left untouched.
            const PointF a = StageOf(b, j), s = StageOf(sb, sj);
            return std::abs(a.x - s.x) >= 0.0001f || std::abs(a.y - s.y) >= 0.0001f;
        };
        if (movedJoint(now->m_pBone1, now->m_pJoint1, was->m_pBone1, was->m_pJoint1) ||
            movedJoint(now->m_pBone2, now->m_pJoint2, was->m_pBone2, was->m_pJoint2))
            FollowJoints(*now, *was);
    }
    return 1;
}

// Shifts the whole shape of every other point in the joints that hold the vertex, by changing the
// shape's position. It goes one joint deep: bones attached further along are not moved from here.
void CBonesSkeleton::MoveJoinedShapes(const CVertexByFrame* v, float dx, float dy) {
    if (!v) return;
    for (const auto& joint : m_SharedJoints) {
        if (!joint || !JointHolds(*joint, v)) continue;
        for (int i = 0; i < joint->GetPointCount(); ++i) {
            CSharedJoint::Point& p = joint->GetPoint(i);
            if (p.vertex == v || !p.shape) continue;
            const PointF at = p.shape->Position();
            p.shape->SetPosition({at.x + dx, at.y + dy});
        }
    }
}

// Moves the links from one state to another, finding the vertices through their parents. The
// vertices of the other state are read for this, so it must still exist when this runs.
void CBonesSkeleton::RebindMappings(ShapeByFrame& owner, const ShapeByFrame& other) {
    for (const auto& joint : m_SharedJoints) {
        for (int i = 0; joint && i < joint->GetPointCount(); ++i) {
            CSharedJoint::Point& p = joint->GetPoint(i);
            if (p.shape != &other) continue;
            p.shape = &owner;
            p.vertex = SameParentVertex(owner, p.vertex);
        }
    }
    for (const auto& m : m_BonesMappings) {
        if (!m || m->m_pShape != &other) continue;
        m->m_pShape = &owner;
        m->m_pVertex = SameParentVertex(owner, m->m_pVertex);
    }
}

namespace {

// Takes every mapping that passes `test` out of the skeleton's list and deletes it.
template <class Test>
void DeleteMappingsWhere(CBonesSkeleton& k, Test test) {
    // Runs from the end because RemoveMapping closes the gap: going forward, the entry after a
    // removed one would be skipped. The returned mapping is not kept, which deletes it.
    for (int i = k.GetMappingCount() - 1; i >= 0; --i)
        if (const CBonesMapping* m = k.GetMapping(i); m && test(*m)) k.RemoveMapping(m);
}

}  // namespace

void CBonesSkeleton::DeleteMappingsOf(const ShapeByFrame* state) {
    DeleteMappingsWhere(*this, [&](const CBonesMapping& m) { return m.m_pShape == state; });
}

void CBonesSkeleton::DeleteMappingsOfVertex(const CVertexByFrame* vertex) {
    DeleteMappingsWhere(*this, [&](const CBonesMapping& m) { return m.m_pVertex == vertex; });
}

namespace {

// Whether `v` names a vertex that is no longer the state's; `v` may point at freed memory,
// so it is only compared.
bool IsDeleted(const ShapeByFrame* state, const CVertexByFrame* v) {
    // A null vertex is not deleted, merely unset. A vertex without a state or outline to find it
    // in does count as deleted. The state itself is read, so the shapes must still be alive.
    const VertexOutline* outline = state ? state->Outline() : nullptr;
    return v && !(outline && outline->IndexOfVertex(v) >= 0);
}

}  // namespace

// Has to run before other methods follow these pointers into removed vertices. One lost end, be it
// the bound vertex or either joint, is enough to drop a mapping.
void CBonesSkeleton::ForgetDeletedVertices() {
    DeleteMappingsWhere(*this, [](const CBonesMapping& m) {
        return IsDeleted(m.m_pShape, m.m_pVertex) || IsDeleted(m.m_pBone1, m.m_pJoint1) ||
               IsDeleted(m.m_pBone2, m.m_pJoint2);
    });
    for (auto& joint : m_SharedJoints) {
        if (!joint) continue;
        // Backward, so that removing a point does not shift those still to be checked.
        for (int p = joint->GetPointCount() - 1; p >= 0; --p) {
            const CSharedJoint::Point& point = joint->GetPoint(p);
            if (IsDeleted(point.shape, point.vertex)) joint->RemovePointAt(p);
        }
        // A joint with fewer than two points ties nothing together. It leaves a hole, so the other
        // joints keep their indexes and AddJoint can use the place again.
        if (joint->GetPointCount() < 2) joint.reset();
    }
}

void CBonesSkeleton::ReplaceMappingVertex(const CVertexByFrame* oldVertex, CVertexByFrame* newVertex) {
    for (int i = 0; i < GetMappingCount(); ++i) {
        CBonesMapping* m = GetMapping(i);
        if (!m || m->m_pVertex != oldVertex) continue;
        // Set before a possible change of kind, because CopyTo below passes on the links as they
        // then are. A null new vertex counts as not spline.
        m->m_pVertex = newVertex;
        const bool spline = newVertex && newVertex->IsSpline();
        if (m->IsSpline() == spline) continue;
        std::unique_ptr<CBonesMapping> other;
        if (spline)
            other = std::make_unique<CSplineBonesMapping>();
        else
            other = std::make_unique<CLineBonesMapping>();
        m->CopyTo(other.get());
        ReplaceMapping(m, std::move(other));  // the old mapping comes back and is deleted here
    }
}

// First half of passing a selection between skeletons whose vertices share parents: it is stored
// as marks on the parents, which SelectBoneVerticesOfMarkedParents reads. Neither method clears
// marks, so those set earlier take part too.
void CBonesSkeleton::MarkParentsOfSelectedBoneVertices() {
    for (const auto& b : m_Bones) {
        if (!b) continue;
        for (int j = 0; j < b->GetVertexCount(); ++j)
            if (CVertexByFrame* v = b->GetVertex(j); v && v->GetParent() && v->IsSelected())
                v->GetParent()->m_bMark = 1;
    }
}

// Only adds to the selection; vertices with unmarked parents keep the state they have.
void CBonesSkeleton::SelectBoneVerticesOfMarkedParents() {
    for (const auto& b : m_Bones) {
        if (!b) continue;
        for (int j = 0; j < b->GetVertexCount(); ++j)
            if (CVertexByFrame* v = b->GetVertex(j); v && v->GetParent() && v->GetParent()->m_bMark) v->Select();
    }
}

void CBonesSkeleton::DeselectAllPoints() {
    for (const auto& b : m_Bones) {
        if (!b) continue;
        for (int j = 0; j < b->GetVertexCount(); ++j) {
            if (CVertexByFrame* v = b->GetVertex(j)) {
                v->Deselect();
                v->DeselectControl();
            }
        }
    }
}

// Moves each point to the mapped stage place of its counterpart in the source. A null source means
// this skeleton itself, while a source of another kind changes nothing. Bones and points without a
// counterpart stay where they are.
void CBonesSkeleton::MapPointsFrom(const CSkeleton* source, const std::function<PointF(PointF)>& map) {
    const auto* from = source ? dynamic_cast<const CBonesSkeleton*>(source) : this;
    if (!from || !map) return;
    const int n = std::min(GetBoneCount(), from->GetBoneCount());
    std::vector<PointF> to;
    for (int i = 0; i < n; ++i) {
        CBonesByFrame* bone = GetBone(i);
        const CBonesByFrame* old = from->GetBone(i);
        if (!bone || !old) continue;
        // All of a bone's new places first: the source may be this skeleton.
        const int m = std::min(bone->GetVertexCount(), old->GetVertexCount());
        to.assign(static_cast<std::size_t>(m), PointF{});
        for (int j = 0; j < m; ++j)
            if (const CVertexByFrame* v = old->GetVertex(j)) to[static_cast<std::size_t>(j)] = map(StageOf(old, v));
        // The map works in stage coordinates, so the bone's own position, which may differ from
        // the source bone's, is taken off again.
        const PointF at = bone->Position();
        for (int j = 0; j < m; ++j) {
            if (CVertexByFrame* v = bone->GetVertex(j); v && old->GetVertex(j)) {
                v->m_x = to[static_cast<std::size_t>(j)].x - at.x;
                v->m_y = to[static_cast<std::size_t>(j)].y - at.y;
            }
        }
    }
}

void CBonesSkeleton::MarkJointsOfSelectedVertices() {
    for (const auto& b : m_Bones) {
        if (!b) continue;
        for (int j = 0; j < b->GetVertexCount(); ++j) {
            // Both marks are cleared on all bones first, so only joints of the present selection
            // are marked at the end.
            if (CVertexByFrame* v = b->GetVertex(j)) v->m_nBoneMark1 = v->m_nBoneMark2 = 0;
        }
    }
    for (const auto& m : m_BonesMappings) {
        if (!m || !m->m_pVertex) continue;
        // A control point and its vertex are selected separately, so each kind of mapping asks
        // about the point that it moves.
        const bool chosen = m->IsSpline() ? m->m_pVertex->IsControlSelected() : m->m_pVertex->IsSelected();
        if (!chosen) continue;
        // The two marks tell whether a joint serves as first or second. A vertex bound to a single
        // joint has it in both links, so that joint gets both marks.
        if (m->m_pJoint1) m->m_pJoint1->m_nBoneMark1 = 1;
        if (m->m_pJoint2) m->m_pJoint2->m_nBoneMark2 = 1;
    }
}

// Answers null when the state has no bones or its skeleton is of another kind. The skeleton is not
// handed over to the caller.
CBonesSkeleton* BonesSkeletonOf(const ShapeByFrame& state) {
    const ShapeBones* bones = state.Bones();
    return bones ? dynamic_cast<CBonesSkeleton*>(bones->GetSkeleton()) : nullptr;
}

}  // namespace glim
