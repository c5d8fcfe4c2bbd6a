// What a key frame's edits tell the skeletons: deleted points and removed
// shapes leave no binding or joint point behind that refers to them.

#include <gtest/gtest.h>

#include <memory>

#include "base/memory/clearance_grid.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_edit.h"
#include "model/selection/edit_settings.h"
#include "support/test_doc.h"

namespace glim {
namespace {

// Builds a key frame by hand, edits it through the frame operations and checks that the skeletons
// hold nothing that names a deleted point or a removed shape. BonedFrame binds two outlines to one
// skeleton, and its bindings are counted per shape before and after an edit. That rig serves a
// point deleted directly, one deleted inside a group, and shapes taken out of the frame; the last
// test builds a bones frame with two shared joints. Tests that move a joint clone the outline
// first, because the move is measured from that clone.
std::unique_ptr<NSidedByFrame> Outline(NSidedShape& parent, std::initializer_list<PointF> points) {
    auto s = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    for (PointF p : points) s->AddLineVertexAt(p.x, p.y, 0);
    return s;
}

std::unique_ptr<CBonesByFrame> Bone(CBonesShape& parent, std::initializer_list<PointF> joints) {
    auto b = std::make_unique<CBonesByFrame>(&parent);
    for (PointF p : joints) b->AddLineVertexAt(p.x, p.y, 0);
    return b;
}

// A five-point outline deformed by its own one-bone skeleton, next to a square the same
// skeleton also binds; both in one key frame.
struct BonedFrame {
    // Declared ahead of kf, so they are destroyed after it: the states inside the frame keep
    // pointers to these parents.
    NSidedShape ownerParent{"owner", 1};
    NSidedShape otherParent{"other", 1};
    CBonesShape boneParent{"B1"};
    CShapeGroupParent groupParent{"G1"};
    CKeyFrame kf;
    NSidedByFrame* owner = nullptr;
    NSidedByFrame* other = nullptr;
    CBonesSkeleton* k = nullptr;
    CBonesByFrame* bone = nullptr;

    BonedFrame() {
        kf.CreateInitialState();
        auto o = Outline(ownerParent, {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
        auto skeleton = std::make_unique<CBonesSkeleton>();
        // Plain pointers are taken before ownership moves on. The outline ends up owning the
        // skeleton, and the skeleton its bone, so k and bone stay valid while the outline lives,
        // also after it leaves the frame.
        k = skeleton.get();
        auto b = Bone(boneParent, {{20, 50}, {50, 50}, {80, 50}});
        bone = b.get();
        k->AddBone(std::move(b));
        o->SetSkeleton(std::move(skeleton));
        auto s = Outline(otherParent, {{120, 0}, {160, 0}, {160, 40}, {120, 40}});
        owner = o.get();
        other = s.get();
        std::unique_ptr<ShapeByFrame> first = std::move(o), second = std::move(s);
        EXPECT_TRUE(kf.AddShapeNoUndo(first));
        EXPECT_TRUE(kf.AddShapeNoUndo(second));
        app::CClearanceGrid grid;
        // No cell is marked, so no joint is hidden from a vertex and each vertex gets its binding:
        // five for the owner, four for the other outline.
        grid.Resize(300, 300);
        k->BindShape(*owner, grid, {0, 0});
        k->BindShape(*other, grid, {0, 0});
    }
    int MappingsOf(const ShapeByFrame* s) const {
        int n = 0;
        for (int m = 0; m < k->GetMappingCount(); ++m)
            if (k->GetMapping(m) && k->GetMapping(m)->m_pShape == s) ++n;
        return n;
    }
};

TEST(BonesForwarding, DeletedPointsLoseTheirBindingsAndTheBonesStillMove) {
    BonedFrame f;
    ASSERT_EQ(f.MappingsOf(f.owner), 5);
    ASSERT_EQ(f.MappingsOf(f.other), 4);
    std::unique_ptr<ShapeByFrame> saved = f.owner->Clone();
    ASSERT_NE(saved, nullptr);

    f.owner->GetVertex(1)->Select();
    f.owner->Select();
    test::TestDoc doc;
    EditSettings ed;
    int reported = 0;
    frameops::DeleteSelectedPoints(f.kf, ed, doc, &reported);
    ASSERT_EQ(f.owner->GetVertexCount(), 4);
    EXPECT_EQ(f.MappingsOf(f.owner), 4) << "the deleted point's binding went with it";
    EXPECT_EQ(f.MappingsOf(f.other), 4);
    EXPECT_EQ(reported, 0);

    // Following a moved joint walks every binding: none may name the freed point.
    f.bone->GetVertex(0)->m_x += 10;
    // The clone has its own bone with the joint still at x 20, so the joint counts as moved by 10.
    // Corner (0, 0) lies at squared distances 2900 and 5000 from joints 0 and 1, which gives a
    // weight of 5000 / 7900 and an x of about 6.33.
    f.owner->MoveBonesFrom(*saved, 0, 0);
    EXPECT_GT(f.owner->GetVertex(0)->m_x, 0.0f);
}

TEST(BonesForwarding, APointOfAGroupMemberGoesAndItsOwnSkeletonForgetsIt) {
    BonedFrame f;
    // The boned outline moves into a group; the group's point deletion reaches it.
    std::unique_ptr<ShapeByFrame> owner = f.kf.RemoveShape(f.owner);
    auto group = std::make_unique<CShapeGroup>(&f.groupParent);
    group->AddMember(std::move(owner));
    std::unique_ptr<ShapeByFrame> g = std::move(group);
    ASSERT_TRUE(f.kf.AddShapeNoUndo(g));
    std::unique_ptr<ShapeByFrame> saved = f.owner->Clone();

    f.owner->GetVertex(3)->Select();
    test::TestDoc doc;
    EditSettings ed;
    int reported = 0;
    frameops::DeleteSelectedPoints(f.kf, ed, doc, &reported);
    ASSERT_EQ(f.owner->GetVertexCount(), 4);
    EXPECT_EQ(f.MappingsOf(f.owner), 4);
    f.bone->GetVertex(2)->m_x += 5;
    // No position is checked after this: the walk over the four remaining bindings is itself the
    // test.
    f.owner->MoveBonesFrom(*saved, 0, 0);
}

TEST(BonesForwarding, ARemovedShapeIsForgottenButTheOwnerKeepsItsOwnBindings) {
    BonedFrame f;
    // Holding the removed outline keeps it alive, so the zero below comes from dropped bindings
    // and the address compared is still a valid one.
    std::unique_ptr<ShapeByFrame> gone = f.kf.RemoveShape(f.other);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(f.MappingsOf(f.other), 0);
    EXPECT_EQ(f.MappingsOf(f.owner), 5);

    // The owner leaving the frame (into a group, say) takes its bindings along.
    std::unique_ptr<ShapeByFrame> owner = f.kf.RemoveShape(f.owner);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(f.MappingsOf(f.owner), 5);
}

TEST(BonesForwarding, ADeletedBonePointLeavesItsSharedJoint) {
    CBonesShape p1{"B1"}, p2{"B2"};
    CBonesFrame kf;
    kf.CreateInitialState();
    auto a = Bone(p1, {{0, 0}, {10, 0}, {20, 0}});
    auto b = Bone(p2, {{20, 0}, {30, 0}, {40, 0}});
    CBonesByFrame* bone1 = a.get();
    CBonesByFrame* bone2 = b.get();
    auto joint = std::make_unique<CSharedJoint>();
    joint->AddPoint(bone1, bone1->GetVertex(2));
    joint->AddPoint(bone2, bone2->GetVertex(0));
    kf.AddSharedJoint(std::move(joint));
    // This second joint ties the two outer ends, which the deletion leaves alone, so it must
    // survive. Its points stand apart, at x 0 and x 40, so that the later snap shows.
    auto kept = std::make_unique<CSharedJoint>();
    kept->AddPoint(bone1, bone1->GetVertex(0));
    kept->AddPoint(bone2, bone2->GetVertex(2));
    kf.AddSharedJoint(std::move(kept));
    std::unique_ptr<ShapeByFrame> first = std::move(a), second = std::move(b);
    ASSERT_TRUE(kf.AddShapeNoUndo(first));
    ASSERT_TRUE(kf.AddShapeNoUndo(second));

    bone1->Select();
    bone1->GetVertex(2)->Select();
    test::TestDoc doc;
    EditSettings ed;
    int reported = 0;
    frameops::DeleteSelectedPoints(kf, ed, doc, &reported);
    kf.AfterShapeDeletion();
    ASSERT_EQ(bone1->GetVertexCount(), 2);
    ASSERT_EQ(kf.GetSharedJointCount(), 1) << "a joint left with one point goes";
    EXPECT_EQ(kf.GetSharedJoint(0)->GetPoint(0).vertex, bone1->GetVertex(0));
    // Snapping the joints now reads only live points.
    kf.AfterShapeCommand(0);
    // Snapped from x 40 to the joint's first point, which is bone1's at x 0.
    EXPECT_EQ(bone2->GetVertex(2)->m_x, 0.0f);
}

}  // namespace
}  // namespace glim
