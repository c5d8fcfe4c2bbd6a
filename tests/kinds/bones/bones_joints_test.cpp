// Selecting the joints of a state's skeleton at a click and in a band.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kinds/bones/bones_joints.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/nsided/nsided.h"

namespace glim {
namespace {

// A square whose skeleton has two bones: A with joints (20, 50), (50, 50), (80, 50), and B
// placed at (100, 0) with joints (0, 20), (0, 60), so at (100, 20) and (100, 60) on the stage.
struct JointRig {
    CBonesShape shapeA{"B1"}, shapeB{"B2"};
    NSidedShape shape{"square", 1};
    NSidedByFrame state{&shape, 0, 1, 0, 1};
    CBonesByFrame* a = nullptr;
    CBonesByFrame* b = nullptr;

    JointRig() {
        for (PointF p : {PointF{0, 0}, PointF{100, 0}, PointF{100, 100}, PointF{0, 100}})
            state.AddLineVertexAt(p.x, p.y, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        a = AddTo(*skeleton, shapeA, {{20, 50}, {50, 50}, {80, 50}}, {});
        b = AddTo(*skeleton, shapeB, {{0, 20}, {0, 60}}, {100, 0});
        state.SetSkeleton(std::move(skeleton));
        state.m_bPointsEditable = 1;
    }
    static CBonesByFrame* AddTo(CBonesSkeleton& k, CBonesShape& parent, std::initializer_list<PointF> joints,
                                PointF at) {
        auto bone = std::make_unique<CBonesByFrame>(&parent);
        for (PointF p : joints) bone->AddLineVertexAt(p.x, p.y, 0);
        bone->SetPosition(at);
        CBonesByFrame* raw = bone.get();
        k.AddBone(std::move(bone));
        return raw;
    }
    // The selected joints, A's first, then B's.
    std::vector<int> Selected() const {
        std::vector<int> out;
        for (const CBonesByFrame* bone : {a, b})
            for (int j = 0; j < bone->GetVertexCount(); ++j) out.push_back(bone->GetVertex(j)->IsSelected() ? 1 : 0);
        return out;
    }
};

constexpr unsigned kShift = bones::kJointShiftFlag;

TEST(BonesJoints, AClickSelectsTheJointUnderItWithThePointRules) {
    struct Step {
        PointI at;
        unsigned flags;
        int taken;  // a state above already took the click
        std::vector<int> expect;
        int changed, tookIt;
    };
    // Zoom 2, view origin (10, 5): stage (50, 50) is the view point (110, 105).
    const Step steps[] = {
        {{110, 105}, 0, 0, {0, 1, 0, 0, 0}, 1, 1},      // select the middle joint of A
        {{210, 45}, kShift, 0, {0, 1, 0, 1, 0}, 1, 1},  // Shift adds B's first joint (placed at 100, 0)
        {{110, 105}, 0, 0, {0, 1, 0, 0, 0}, 1, 1},      // a selected joint keeps the click; the others go
        {{110, 105}, 0, 1, {0, 0, 0, 0, 0}, 1, 0},      // taken above: it goes too
        {{50, 105}, 0, 1, {0, 0, 0, 0, 0}, 0, 0},       // taken above: an unselected one is not added
        {{50, 105}, 0, 0, {1, 0, 0, 0, 0}, 1, 1},
        {{50, 105}, kShift, 0, {0, 0, 0, 0, 0}, 1, 0},  // Shift on a selected joint takes it out
        {{400, 400}, 0, 0, {0, 0, 0, 0, 0}, 0, 0},      // nothing under the click
    };
    JointRig rig;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.at.x << "," << s.at.y << " flags " << s.flags);
        int changed = 0, taken = s.taken;
        bones::SelectJointsAt(rig.state, s.flags, s.at, {10, 5}, 2.0f, 3, &changed, &taken);
        EXPECT_EQ(rig.Selected(), s.expect);
        EXPECT_EQ(changed, s.changed);
        EXPECT_EQ(taken, s.taken || s.tookIt ? 1 : 0);
        EXPECT_EQ(bones::HasSelectedJoint(rig.state), s.expect != std::vector<int>(5, 0));
    }
}

TEST(BonesJoints, ABandSelectsTheJointsInsideItAndTheTargetTestFindsThem) {
    JointRig rig;
    int changed = 0, added = 0;
    // Zoom 1, origin (0, 0): the band holds A's last joint and B's first.
    bones::SelectJointsInRect(rig.state, 0, RectI{70, 10, 110, 55}, {0, 0}, 1.0f, &changed, &added);
    EXPECT_EQ(rig.Selected(), (std::vector<int>{0, 0, 1, 1, 0}));
    EXPECT_EQ(changed + added, 2);
    // Shift toggles what is inside and keeps what is outside.
    bones::SelectJointsInRect(rig.state, kShift, RectI{0, 40, 60, 60}, {0, 0}, 1.0f, &changed, &added);
    EXPECT_EQ(rig.Selected(), (std::vector<int>{1, 1, 1, 1, 0}));
    bones::SelectJointsInRect(rig.state, kShift, RectI{40, 40, 60, 60}, {0, 0}, 1.0f, &changed, &added);
    EXPECT_EQ(rig.Selected(), (std::vector<int>{1, 0, 1, 1, 0}));
    // Without Shift the joints outside go.
    bones::SelectJointsInRect(rig.state, 0, RectI{95, 55, 105, 65}, {0, 0}, 1.0f, &changed, &added);
    EXPECT_EQ(rig.Selected(), (std::vector<int>{0, 0, 0, 0, 1}));

    EXPECT_TRUE(bones::IsJointAt(rig.state, {100, 60}, {0, 0}, 1.0f, 3));
    EXPECT_TRUE(bones::IsJointAt(rig.state, {102, 21}, {0, 0}, 1.0f, 3));
    EXPECT_FALSE(bones::IsJointAt(rig.state, {0, 20}, {0, 0}, 1.0f, 3)) << "B's own coordinates, not the stage's";
    bones::DeselectAllJoints(rig.state);
    EXPECT_FALSE(bones::HasSelectedJoint(rig.state));

    // A state that takes no part in point editing selects nothing.
    rig.state.m_bPointsEditable = 0;
    bones::SelectJointsAt(rig.state, 0, {50, 50}, {0, 0}, 1.0f, 3, &changed, &added);
    bones::SelectJointsInRect(rig.state, 0, RectI{0, 0, 200, 200}, {0, 0}, 1.0f, &changed, &added);
    EXPECT_FALSE(bones::HasSelectedJoint(rig.state));
    // A state without a skeleton has no joints.
    NSidedShape plainShape("plain", 1);
    NSidedByFrame plain(&plainShape, 0, 1, 0, 1);
    plain.AddLineVertexAt(50, 50, 0);
    plain.m_bPointsEditable = 1;
    EXPECT_FALSE(bones::IsJointAt(plain, {50, 50}, {0, 0}, 1.0f, 3));
    bones::SelectJointsAt(plain, 0, {50, 50}, {0, 0}, 1.0f, 3, &changed, &added);
    EXPECT_FALSE(plain.GetVertex(0)->IsSelected());
}

}  // namespace
}  // namespace glim
