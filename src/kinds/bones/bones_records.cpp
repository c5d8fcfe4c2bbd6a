/*
 * Writes bones, their parents, skeletons and shared joints as tagged records, and reads them back.
 * Writing is nested: WriteSkeleton writes the counts, then the bones, then the joints with their
 * points. Reading handles one record in each call, and the handlers are joined through p.cur:
 * ReadSkeleton sets the skeleton that ReadBone and ReadSharedJoint fill, and ReadSharedJoint sets
 * the joint that ReadBonesPoint fills. A null skeleton or joint there makes the records that
 * depend on it drop out. Bones must come before points in the file, since a point names its bone
 * by index.
 */
#include "kinds/bones/bones_records.h"

#include <memory>
#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/shape_records.h"
#include "formats/fun/records/vertex_records.h"
#include "formats/fun/shape_doc_lists.h"
#include "kinds/bones/bones_draw.h"
#include "kinds/bones/bones_skeleton.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

namespace {

// Counts read from a document are capped; each bone and joint takes lines of its own.
constexpr int kMaxBones = 1 << 16;
constexpr int kMaxVertices = 1 << 20;

}  // namespace

bool WriteBonesShape(const CBonesShape& p, FunWriter& out, FunDocContext& /*doc*/) {
    if (p.m_nValid != 1) return out.BadPointer("CBonesShape");
    out.Tag("$bop$");
    out.TagString("$n$", p.GetName());
    out.TagInt("$l$", p.GetLevel());
    out.TagInt("$nvp$", p.GetVertexParentCount());
    // An empty entry fails the write, so in a finished record the count above equals the number of
    // vertex parents that follow.
    for (const auto& vp : p.m_VertexParents) {
        if (!vp) return out.Fail("CBonesShape: empty entry in m_VertexParents");
        if (!WriteVertexParent(out, *vp)) return false;
    }
    return true;
}

bool WriteBone(const CBonesByFrame& s, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    if (s.m_nValid != 1) return out.BadPointer("CBonesByFrame");
    out.Tag("$bs$");
    ShapeDocLists* lists = doc.Lists();
    // A bone refers to its parent by an index from the document's lists. Without lists or a parent
    // the index is -1 and the write fails, after the $bs$ tag has already gone out.
    const int index = lists && s.GetShapeParent() ? lists->FindBonesParentIndex(s.GetShapeParent(), bAllParent) : -1;
    if (index < 0)
        return out.Fail(bAllParent ? "CBonesByFrame: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                   : "CBonesByFrame: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
    out.TagInt("$p$", index);
    out.TagReal("$x$", s.Position().x);
    out.TagReal("$y$", s.Position().y);
    out.TagInt("$nv$", s.GetVertexCount());
    for (const auto& v : s.m_Vertices) {
        if (!v) return out.Fail("CBonesByFrame: empty entry in m_Vertices");
        if (!WriteVertex(out, *v, s.GetShapeParent())) return false;
    }
    return true;
}

namespace {

// The place of a bone among the bones the skeleton record writes (its holes write nothing).
// A read fills the list's empty entries in order, so this is the bone's place once read.
int WrittenIndexOfBone(const CBonesSkeleton& k, const ShapeByFrame* bone) {
    // In the list {A, hole, C} bone A gets 0 and C gets 1; a null or unknown bone gets -1.
    int written = 0;
    for (const auto& b : k.m_Bones) {
        if (!b) continue;
        if (bone && b.get() == bone) return written;
        ++written;
    }
    return -1;
}

// A point names its bone by its place among the written bones and its vertex by its place in the bone.
bool WriteBonesPoint(const CSharedJoint::Point& p, const CBonesSkeleton& k, FunWriter& out) {
    out.Tag("$sbp$");
    const auto* bone = dynamic_cast<const CBonesByFrame*>(p.shape);
    const int b = WrittenIndexOfBone(k, bone);
    // The bone pointer is used only when b is 0 or more, which rules out null, as
    // WrittenIndexOfBone returns -1 for it. A point without a vertex fails as well.
    const int v = b >= 0 && p.vertex ? bone->IndexOfVertex(p.vertex) : -1;
    if (b < 0 || v < 0) return out.Fail("CBonesPoint: bone or vertex not in the skeleton");
    out.TagInt("$sh$", b);
    out.TagInt("$ve$", v);
    return true;
}

bool WriteSharedJoint(CSharedJoint& j, const CBonesSkeleton& k, FunWriter& out) {
    out.Tag("$sj$");
    for (int i = 0; i < j.GetPointCount(); ++i)
        if (!WriteBonesPoint(j.GetPoint(i), k, out)) return false;
    return true;
}

}  // namespace

bool WriteSkeleton(const CSkeleton& skeleton, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    const auto* k = dynamic_cast<const CBonesSkeleton*>(&skeleton);
    if (!k || k->m_nValid != 1) return out.BadPointer("CSkeleton");
    out.Tag("$sk$");
    out.TagInt("$nb$", k->GetBoneCount());
    out.TagInt("$nj$", k->GetJointCount());
    // Holes are counted and write nothing: a read keeps them where they were.
    for (const auto& b : k->m_Bones)
        if (b && !WriteBone(*b, out, doc, bAllParent)) return false;
    // Joints follow the bones because a point, when read back, looks its bone up in the skeleton
    // at once.
    for (const auto& j : k->m_SharedJoints)
        if (j && !WriteSharedJoint(*j, *k, out)) return false;
    return true;
}

}  // namespace fun

// ---- body tags ------------------------------------------------------------------

namespace {

constexpr const char* kBonesShapeClass = "CBonesShape";
constexpr const char* kBoneClass = "CBonesByFrame";
constexpr const char* kSkeletonClass = "CSkeleton";
constexpr const char* kPointClass = "CBonesPoint";

bool ReadBonesShape(BodyParse& p) {
    FunReader& in = p.In();
    auto shape = std::make_unique<CBonesShape>();
    // Later records find the shape through this pointer. Until the document's list takes the shape
    // over, this function owns it, so an error must clear the pointer again or it would dangle
    // once the shape is destroyed.
    p.cur.shapeParent = shape.get();
    auto fail = [&] {
        p.cur.shapeParent = nullptr;
        return false;
    };
    std::string name;
    int level = 0;
    if (!in.TagString("$n$", kBonesShapeClass, name) || !in.TagInt("$l$", kBonesShapeClass, level)) return fail();
    shape->SetName(name);
    // Levels are shifted by the document's base, just as ReadBone shifts its parent index: with a
    // base of 3, level 2 becomes 5.
    shape->SetLevel(level + p.Doc().m_Base.m_nBaseBonesParents);
    if (in.FileVersion() > 34) {
        int n = 0;
        if (!in.TagCount("$nvp$", kBonesShapeClass, n, fun::kMaxVertices, true)) return fail();
        // The vertex-parent records that follow are appended in order.
        if (n > 0) shape->m_VertexParents.reserve(static_cast<std::size_t>(n));
    }
    if (p.Reader().IsPasteBuffer()) shape->m_nPasteMark = 1;
    ShapeDocLists* lists = p.Doc().Lists();
    if (!lists) {
        p.cur.shapeParent = nullptr;
        return in.Fail("CBonesShape: the document keeps no bones list");
    }
    lists->AddBonesParent(std::move(shape));
    return true;
}

bool ReadBone(BodyParse& p) {
    FunReader& in = p.In();
    auto bone = std::make_unique<CBonesByFrame>();
    // Cleared first, so that a bone that fails or is dropped below leaves no state for the vertex
    // records to attach to.
    p.cur.state = nullptr;
    int index = 0;
    if (!in.TagInt("$p$", kBoneClass, index)) return false;
    ShapeDocLists* lists = p.Doc().Lists();
    // The sum is made in a wider type so that a large index cannot overflow. The index is also
    // tested on its own: with a base of 3, an index of -1 would give entry 2 and name a parent
    // from below the base.
    const long long entry = static_cast<long long>(index) + p.Doc().m_Base.m_nBaseBonesParents;
    // An index that names no bones parent leaves the bone without one: it is dropped below.
    if (lists && index >= 0 && entry < lists->GetBonesParentCount())
        if (auto* parent = dynamic_cast<CBonesShape*>(lists->GetBonesParent(static_cast<int>(entry))))
            bone->SetShapeParent(parent);
    PointF at;
    if (!in.TagFloat("$x$", kBoneClass, at.x, kMaxCoordinate)) return false;
    if (!in.TagFloat(FunTag("$y$", {}, "$yt$"), kBoneClass, at.y, kMaxCoordinate)) return false;
    bone->SetPosition(at);
    if (in.FileVersion() > 34) {
        int n = 0;
        if (!in.TagCount("$nv$", kBoneClass, n, fun::kMaxVertices, true)) return false;
        if (n > 0) bone->m_Vertices.reserve(static_cast<std::size_t>(n));
    }
    auto* skeleton = dynamic_cast<CBonesSkeleton*>(p.cur.skeleton);
    // A bone without its parent or its skeleton is dropped; its vertices are skipped.
    if (!bone->GetShapeParent() || !skeleton) return true;
    p.cur.state = bone.get();
    p.Reader().AddBone(bone, p.cur.skeleton);
    // The pointer can be empty after the reader's AddBone; the skeleton gets the bone only when it
    // is still held here.
    if (bone) skeleton->AddBone(std::move(bone));
    return true;
}

bool ReadSkeleton(BodyParse& p) {
    FunReader& in = p.In();
    auto owned = std::make_unique<CBonesSkeleton>();
    // Stays usable to the end in either case: the owner holds the skeleton, or owned does until
    // the return. The counts of a skeleton that is dropped are therefore still read and checked.
    CBonesSkeleton* k = owned.get();
    ShapeBones* owner = p.cur.state ? p.cur.state->Bones() : nullptr;
    // A state that holds no skeleton ignores it: what follows of it is read and dropped.
    p.cur.skeleton = nullptr;
    p.cur.joint = nullptr;
    if (owner) {
        owner->SetSkeleton(std::move(owned));
        p.cur.skeleton = k;
    }
    // The state that read it is done: the bones' own records follow.
    p.cur.state = nullptr;
    const int version = in.FileVersion();
    if (version < 88) p.Doc().NoteOlderBonesFormat();
    // Up to version 34 the record has no counts, so no places are reserved for the bones and
    // joints.
    if (version <= 34) return true;
    int bones = 0, joints = 0;
    if (!in.TagCount("$nb$", kSkeletonClass, bones, fun::kMaxBones, true)) return false;
    k->ReserveBones(bones);
    if (!in.TagCount("$nj$", kSkeletonClass, joints, fun::kMaxBones, true)) return false;
    k->ReserveJoints(joints);
    return true;
}

bool ReadSharedJoint(BodyParse& p) {
    p.cur.joint = nullptr;
    p.cur.state = nullptr;
    auto* k = dynamic_cast<CBonesSkeleton*>(p.cur.skeleton);
    // With p.cur.joint left null, ReadBonesPoint skips the points of this joint.
    if (!k) return true;
    auto joint = std::make_unique<CSharedJoint>();
    p.cur.joint = joint.get();
    k->AddJoint(std::move(joint));
    return true;
}

bool ReadBonesPoint(BodyParse& p) {
    FunReader& in = p.In();
    p.cur.state = nullptr;
    auto* k = dynamic_cast<CBonesSkeleton*>(p.cur.skeleton);
    // The point's two values are passed over as four lines, and || true lets reading go on
    // whatever SkipLines returns.
    if (!k || !p.cur.joint) return in.SkipLines(4) || true;
    int bone = 0, vertex = 0;
    if (!in.TagInt("$sh$", kPointClass, bone)) return false;
    if (!in.TagInt("$ve$", kPointClass, vertex)) return false;
    // The point must name a bone of the skeleton (not a hole) and a vertex of that bone.
    CBonesByFrame* b = k->GetBone(bone);
    if (!b) return in.BadValue("$sh$", kPointClass);
    // The range is tested before GetVertex is called, and an empty entry within the range is
    // refused too.
    CVertexByFrame* v = vertex >= 0 && vertex < b->GetVertexCount() ? b->GetVertex(vertex) : nullptr;
    if (!v) return in.BadValue("$ve$", kPointClass);
    p.cur.joint->AddPoint(b, v);
    return true;
}

}  // namespace

namespace fun {

void AddBonesRecords(KindEntry& entry) {
    entry.parentTags = {"$bop$"};
    entry.stateTags = {"$bs$"};
    entry.readParent = ReadBonesShape;
    entry.readState = ReadBone;
    // A parent that is not a CBonesShape falls back to the base writer; writeState does the same
    // for states.
    entry.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* shape = dynamic_cast<const CBonesShape*>(&p);
        return shape ? WriteBonesShape(*shape, out, doc) : WriteParentBase(p, out, doc, all);
    };
    entry.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* bone = dynamic_cast<const CBonesByFrame*>(&s);
        return bone ? WriteBone(*bone, out, doc, all) : WriteStateBase(s, out, doc, all);
    };
}

bool AddSkeletonTags(KindRegistry& registry) {
    registry.SetSkeletonSupport(SkeletonSupport{
        [] { return std::unique_ptr<CSkeleton>(std::make_unique<CBonesSkeleton>()); },
        WriteSkeleton,
        DrawSkeletonMarks,
    });
    const bool sk = registry.AddFunTag("$sk$", ReadSkeleton);
    const bool sj = registry.AddFunTag("$sj$", ReadSharedJoint);
    // This call stands first in the expression and the other two are made above it, so a tag that
    // fails does not keep the others from being added.
    return registry.AddFunTag("$sbp$", ReadBonesPoint) && sk && sj;
}

}  // namespace fun
}  // namespace glim
