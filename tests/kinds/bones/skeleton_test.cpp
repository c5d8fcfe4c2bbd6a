// The skeleton model: its lists, joints, copies, the binding of a shape's
// vertices to the bones and the following of the joints.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/memory/clearance_grid.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "support/test_doc.h"

namespace glim {
namespace {

// A 100 x 100 square deformed by its own skeleton of one bone across its middle,
// joints at (20, 50), (50, 50) and (80, 50).
struct Rig {
    NSidedShape shape{"square", 1};
    CBonesShape boneShape{"B1"};
    NSidedByFrame state{&shape, 0, 1, 0, 1};
    CBonesSkeleton* k = nullptr;
    CBonesByFrame* bone = nullptr;

    Rig() {
        for (PointF p : {PointF{0, 0}, PointF{100, 0}, PointF{100, 100}, PointF{0, 100}})
            state.AddLineVertexAt(p.x, p.y, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        k = skeleton.get();
        state.SetSkeleton(std::move(skeleton));
        bone = AddBone(boneShape, {{20, 50}, {50, 50}, {80, 50}});
    }
    CBonesByFrame* AddBone(CBonesShape& parent, std::initializer_list<PointF> joints, PointF at = {}) {
        auto b = std::make_unique<CBonesByFrame>(&parent);
        for (PointF p : joints) b->AddLineVertexAt(p.x, p.y, 0);
        b->SetPosition(at);
        CBonesByFrame* raw = b.get();
        k->AddBone(std::move(b));
        return raw;
    }
    void Bind(const app::ByteGrid& grid) { state.PaintBonesToGrid(const_cast<app::ByteGrid&>(grid), {0, 0}); }
    // The joints (indices in the bone) of vertex i's line mapping.
    std::pair<int, int> JointsOf(int i) const {
        for (int m = 0; m < k->GetMappingCount(); ++m) {
            const CBonesMapping* map = k->GetMapping(m);
            if (map && !map->IsSpline() && map->m_pVertex == state.GetVertex(i))
                return {bone->IndexOfVertex(map->m_pJoint1), bone->IndexOfVertex(map->m_pJoint2)};
        }
        return {-1, -1};
    }
};

TEST(BonesMappings, CopiesKeepTheirKindAndReferences) {
    CBonesMapping base;
    EXPECT_EQ(base.Clone(), nullptr);
    NSidedShape shape("s", 1);
    NSidedByFrame state(&shape, 0, 1, 0, 1);
    state.AddLineVertexAt(1, 2, 0);
    CSplineBonesMapping spline;
    spline.m_pVertex = state.GetVertex(0);
    spline.m_pShape = &state;
    CLineBonesMapping line;
    line.m_nValid = 7;
    EXPECT_EQ(spline.CopyTo(&line), &line);
    EXPECT_FALSE(line.IsSpline());
    EXPECT_EQ(line.m_pVertex, state.GetVertex(0));
    EXPECT_EQ(line.m_pShape, &state);
    EXPECT_EQ(line.m_nValid, 7);
    std::unique_ptr<CBonesMapping> copy = spline.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsSpline());
    EXPECT_EQ(copy->m_pVertex, spline.m_pVertex);
}

TEST(Skeleton, ListsFillTheirHolesFirst) {
    CBonesShape other("B2");  // outlives the skeleton that holds its bone
    Rig r;
    r.k->ReserveBones(3);
    EXPECT_EQ(r.k->GetBoneCount(), 3);
    EXPECT_EQ(r.k->GetBone(1), nullptr);
    auto b = std::make_unique<CBonesByFrame>(&other);
    CBonesByFrame* raw = b.get();
    EXPECT_EQ(r.k->AddBone(std::move(b)), 1);
    EXPECT_EQ(r.k->IndexOfBone(raw), 1);
    EXPECT_EQ(r.k->GetBone(9), nullptr);

    auto m1 = std::make_unique<CLineBonesMapping>();
    auto m2 = std::make_unique<CLineBonesMapping>();
    const CBonesMapping* first = m1.get();
    r.k->AddMapping(std::move(m1));
    r.k->AddMapping(std::move(m2));
    std::unique_ptr<CBonesMapping> old = r.k->ReplaceMapping(first, std::make_unique<CSplineBonesMapping>());
    EXPECT_EQ(old.get(), first);
    EXPECT_TRUE(r.k->GetMapping(0)->IsSpline());
    EXPECT_EQ(r.k->ReplaceMapping(first, std::make_unique<CLineBonesMapping>()), nullptr);
    std::unique_ptr<CBonesMapping> taken = r.k->RemoveMapping(r.k->GetMapping(0));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(r.k->GetMappingCount(), 1);
    EXPECT_EQ(r.k->RemoveMapping(taken.get()), nullptr);
}

TEST(Skeleton, JointsApartAndSnapped) {
    CBonesShape otherShape("B2");
    Rig r;
    CBonesByFrame* other = r.AddBone(otherShape, {{0, 0}, {10, 0}}, {5, 5});
    CBonesByFrame* b = r.bone;
    EXPECT_FALSE(r.k->AreJointsApart(b->GetVertex(0), b, b->GetVertex(1), b)) << "neighbours";
    EXPECT_TRUE(r.k->AreJointsApart(b->GetVertex(0), b, b->GetVertex(2), b)) << "first and third";
    EXPECT_FALSE(r.k->AreJointsApart(nullptr, b, b->GetVertex(2), b));
    EXPECT_TRUE(r.k->AreJointsApart(b->GetVertex(0), b, other->GetVertex(1), other)) << "no joint between them";

    // The other bone's first point is joined to the bone's last.
    auto joint = std::make_unique<CSharedJoint>();
    joint->AddPoint(b, b->GetVertex(2));
    joint->AddPoint(other, other->GetVertex(0));
    r.k->AddJoint(std::move(joint));
    EXPECT_TRUE(r.k->AreInSameJoint(b->GetVertex(2), other->GetVertex(0)));
    EXPECT_FALSE(r.k->AreInSameJoint(b->GetVertex(1), other->GetVertex(0)));
    // Joined at the bone's last point: the other bone's next point is one step away, the bone's
    // first point two.
    EXPECT_FALSE(r.k->AreJointsApart(b->GetVertex(2), b, other->GetVertex(1), other));
    EXPECT_TRUE(r.k->AreJointsApart(b->GetVertex(0), b, other->GetVertex(0), other));

    // Snapped with the flag cleared: every point goes to the joint's first point, which stays.
    EXPECT_EQ(r.k->SnapSharedJoints(false), 1);
    EXPECT_EQ(b->GetVertex(2)->m_x, 80);
    EXPECT_EQ(other->GetVertex(0)->m_x + 5, 80);
    EXPECT_EQ(other->GetVertex(0)->m_y + 5, 50);
    // With it set, unselected points gather at the selected one.
    other->GetVertex(0)->m_x = 0;
    other->GetVertex(0)->Select();
    r.k->SnapSharedJoints(true);
    EXPECT_EQ(b->GetVertex(2)->m_x, 5);
    EXPECT_EQ(b->GetVertex(2)->m_y, 50);

    // Moving the joined point moves the other bone with it.
    r.k->MoveJoinedShapes(b->GetVertex(2), 3, -2);
    EXPECT_EQ(other->Position().x, 8);
    EXPECT_EQ(other->Position().y, 3);
    EXPECT_EQ(b->Position().x, 0);
}

TEST(Skeleton, BindingPicksTheNearestJointsTheVertexSees) {
    Rig r;
    app::CClearanceGrid grid;
    ASSERT_EQ(grid.Resize(200, 200), 1);
    r.Bind(grid);
    EXPECT_EQ(r.k->GetMappingCount(), 4);
    EXPECT_EQ(r.JointsOf(0), std::make_pair(0, 1));
    EXPECT_EQ(r.JointsOf(1), std::make_pair(2, 1));
    EXPECT_EQ(r.JointsOf(2), std::make_pair(2, 1));
    EXPECT_EQ(r.JointsOf(3), std::make_pair(0, 1));

    // An outline between the first corner and the first joint hides that joint from it.
    for (int y = 20; y <= 30; ++y)
        for (int x = 5; x <= 15; ++x) grid.At(x, y) = 1;
    r.Bind(grid);
    EXPECT_EQ(r.k->GetMappingCount(), 4) << "binding again replaces the old mappings";
    EXPECT_EQ(r.JointsOf(0), std::make_pair(1, 2));
    EXPECT_EQ(r.JointsOf(3), std::make_pair(0, 1));

    // A curve vertex is bound twice: its point and its control point.
    r.state.AddSplineVertexAt(50, 100, 40, 110, 0);
    r.Bind(grid);
    EXPECT_EQ(r.k->GetMappingCount(), 6);
    r.k->ReplaceMappingVertex(r.state.GetVertex(4), r.state.GetVertex(3));
    int splines = 0;
    for (int m = 0; m < r.k->GetMappingCount(); ++m) {
        EXPECT_NE(r.k->GetMapping(m)->m_pVertex, r.state.GetVertex(4));
        splines += r.k->GetMapping(m)->IsSpline();
    }
    EXPECT_EQ(splines, 0) << "bound to a straight vertex, the control point's mapping became a line mapping";
    r.state.DeleteBoneMappingsOfPoint(r.state.GetVertex(3));
    EXPECT_EQ(r.k->GetMappingCount(), 3);
    r.state.DeleteBoneMappingsWithKey(&r.state);
    EXPECT_EQ(r.k->GetMappingCount(), 0);
}

// A skeleton of bones, each a chain of joints, owned by a state of the given vertices.
struct ManyBones {
    NSidedShape shape{"points", 1};
    NSidedByFrame state{&shape, 0, 1, 0, 1};
    CBonesSkeleton* k = nullptr;
    app::CClearanceGrid grid;

    explicit ManyBones(std::initializer_list<PointF> vertices) {
        for (PointF p : vertices) state.AddLineVertexAt(p.x, p.y, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        k = skeleton.get();
        state.SetSkeleton(std::move(skeleton));
        grid.Resize(400, 200);
    }
    CBonesByFrame* AddBone(CBonesShape& parent, std::initializer_list<PointF> joints) {
        auto b = std::make_unique<CBonesByFrame>(&parent);
        for (PointF p : joints) b->AddLineVertexAt(p.x, p.y, 0);
        CBonesByFrame* raw = b.get();
        k->AddBone(std::move(b));
        return raw;
    }
    const CBonesMapping* MappingOf(int i) const {
        for (int m = 0; m < k->GetMappingCount(); ++m)
            if (k->GetMapping(m) && k->GetMapping(m)->m_pVertex == state.GetVertex(i)) return k->GetMapping(m);
        return nullptr;
    }
};

// With several bones every joint of every bone competes: the second joint may lie on another bone
// joined next to the best one; a joint in one shared joint with the best is the same place, not a
// second; and a nearer joint on a bone joined to nothing leaves the best joint alone.
TEST(Skeleton, BindingWeighsTheJointsOfEveryBone) {
    CBonesShape leftShape("L"), rightShape("R"), loneShape("O");
    ManyBones r({{70, 0}, {240, 0}});
    // Left (20, 50)-(50, 50) joined at (50, 50) to right (50, 50)-(80, 50); a lone bone at (240, 40).
    CBonesByFrame* left = r.AddBone(leftShape, {{20, 50}, {50, 50}});
    CBonesByFrame* right = r.AddBone(rightShape, {{50, 50}, {80, 50}});
    CBonesByFrame* lone = r.AddBone(loneShape, {{240, 40}});
    auto joint = std::make_unique<CSharedJoint>();
    joint->AddPoint(left, left->GetVertex(1));
    joint->AddPoint(right, right->GetVertex(0));
    r.k->AddJoint(std::move(joint));
    r.k->BindShape(r.state, r.grid, {0, 0});
    // (70, 0): nearest the right bone's end; the second is the left bone's joint at the shared
    // place, not the right bone's own point there.
    const CBonesMapping* m0 = r.MappingOf(0);
    ASSERT_NE(m0, nullptr);
    EXPECT_EQ(m0->m_pBone1, right);
    EXPECT_EQ(m0->m_pJoint1, right->GetVertex(1));
    EXPECT_EQ(m0->m_pBone2, left);
    EXPECT_EQ(m0->m_pJoint2, left->GetVertex(1));
    // (240, 0): nearest the lone joint, which lies apart from the right bone's end.
    const CBonesMapping* m1 = r.MappingOf(1);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->m_pJoint1, lone->GetVertex(0));
    EXPECT_EQ(m1->m_pJoint2, lone->GetVertex(0));
    EXPECT_EQ(m1->m_pBone2, lone);
}

// A vertex stands in the cell of the integer parts of its coordinates: at x 200.6 in the cell of
// x 200, whose mark hides the joint to its right.
TEST(Skeleton, BindingTakesTheVertexCellByTheIntegerPart) {
    CBonesShape boneShape("B");
    ManyBones r({{200.6f, 100}});
    r.AddBone(boneShape, {{210, 100}});
    r.k->BindShape(r.state, r.grid, {0, 0});
    EXPECT_NE(r.MappingOf(0), nullptr);
    r.grid.At(200, 100) = 1;
    r.k->BindShape(r.state, r.grid, {0, 0});
    EXPECT_EQ(r.MappingOf(0), nullptr);
}

TEST(Skeleton, MovedJointsDisplaceBoundVerticesByTheirWeights) {
    Rig r;
    app::CClearanceGrid grid;
    grid.Resize(200, 200);
    r.Bind(grid);
    std::unique_ptr<ShapeByFrame> saved = r.state.Clone();
    ASSERT_NE(saved, nullptr);
    // The first joint moves right by 10: corner (0, 0), bound to joints 0 and 1, follows by
    // w = dB / (dA + dB) of it, the nearer joint weighing more.
    r.bone->GetVertex(0)->m_x += 10;
    r.state.MoveBonesFrom(*saved, 0, 0);
    const double dA = 20 * 20 + 50 * 50, dB = 50 * 50 + 50 * 50;
    EXPECT_NEAR(r.state.GetVertex(0)->m_x, 10 * dB / (dA + dB), 1e-4);
    EXPECT_EQ(r.state.GetVertex(0)->m_y, 0);
    EXPECT_EQ(r.state.GetVertex(1)->m_x, 100) << "bound to joints that did not move";
}

TEST(Skeleton, AVertexOnAJointFollowsItAloneAndTinyMovesMoveNothing) {
    app::CClearanceGrid grid;
    grid.Resize(200, 200);
    Rig on;
    on.state.GetVertex(0)->m_x = 20;
    on.state.GetVertex(0)->m_y = 50;
    on.Bind(grid);
    std::unique_ptr<ShapeByFrame> saved = on.state.Clone();
    on.bone->GetVertex(0)->m_y -= 7;
    on.bone->GetVertex(1)->m_y += 3;
    on.state.MoveBonesFrom(*saved, 0, 0);
    EXPECT_FLOAT_EQ(on.state.GetVertex(0)->m_y, 43);
    // Joints moved by less than 0.0001 move nothing.
    saved = on.state.Clone();
    on.bone->GetVertex(0)->m_y += 0.00001f;
    on.state.GetVertex(0)->m_y = 1;
    on.state.MoveBonesFrom(*saved, 0, 0);
    EXPECT_EQ(on.state.GetVertex(0)->m_y, 1);
}

TEST(Skeleton, DraggedBonePointsKeepTheBonesLengths) {
    CBonesShape twoShape("B2");
    Rig r;
    CBonesByFrame* two = r.AddBone(twoShape, {{0, 0}, {100, 0}});
    std::unique_ptr<ShapeByFrame> saved = r.state.Clone();
    // The first point of a two-point bone turns about the second.
    two->GetVertex(0)->Select();
    two->GetVertex(0)->m_y += 30;
    r.state.MoveBonesFrom(*saved, 0, 30);
    const CVertexByFrame* a = two->GetVertex(0);
    EXPECT_NEAR(std::hypot(a->m_x - 100, a->m_y), 100, 1e-3);
    EXPECT_GT(a->m_y, 0);
    EXPECT_EQ(two->GetVertex(1)->m_x, 100);
}

TEST(Skeleton, DraggedMiddlePointCarriesTheLaterPoints) {
    Rig chain;
    std::unique_ptr<ShapeByFrame> saved = chain.state.Clone();
    CVertexByFrame* mid = chain.bone->GetVertex(1);
    mid->Select();
    mid->m_y += 20;
    chain.state.MoveBonesFrom(*saved, 0, 20);
    const float mx = mid->m_x, my = mid->m_y;
    EXPECT_NEAR(std::hypot(mx - 20, my - 50), 30, 1e-3);
    EXPECT_NEAR(chain.bone->GetVertex(2)->m_x, 80 + (mx - 50), 1e-3);
    // by the correction the point got after the plain move
    EXPECT_NEAR(chain.bone->GetVertex(2)->m_y, 50 + (my - 70), 1e-3);

    // A bone that cannot be edited stops it all.
    Rig locked;
    std::unique_ptr<ShapeByFrame> lockedSaved = locked.state.Clone();
    locked.boneShape.m_bLocked = 1;
    locked.bone->GetVertex(0)->Select();
    EXPECT_EQ(locked.k->KeepBoneLengths(*BonesSkeletonOf(*lockedSaved), 0, 5), 0);
}

TEST(Skeleton, CopiesReferToTheCopiedStateAndBones) {
    Rig r;
    app::CClearanceGrid grid;
    grid.Resize(200, 200);
    r.Bind(grid);
    std::unique_ptr<ShapeByFrame> copy = r.state.Clone();
    CBonesSkeleton* k = BonesSkeletonOf(*copy);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k, r.k);
    ASSERT_EQ(k->GetMappingCount(), 4);
    const CBonesMapping* m = k->GetMapping(0);
    EXPECT_EQ(m->m_pShape, copy.get());
    EXPECT_EQ(m->m_pVertex, copy->Outline()->GetVertex(0));
    EXPECT_EQ(m->m_pBone1, k->GetBone(0));
    EXPECT_NE(m->m_pBone1, r.bone);
    EXPECT_EQ(m->m_pJoint1, k->GetBone(0)->GetVertex(0));
    EXPECT_EQ(k->GetBone(0)->GetShapeParent(), &r.boneShape) << "the bones keep their bones shapes";
}

// A shape pasted or duplicated as a new shape gets bones of its own: new bones shapes of the
// movie, bound to the copy's vertices as the old bones were to the old shape's.
TEST(Skeleton, AShapeCopiedAsANewShapeGetsNewBonesShapes) {
    test::TestDoc doc;
    CFunMovie movie;
    Rig r;
    app::CClearanceGrid grid;
    grid.Resize(200, 200);
    r.Bind(grid);
    std::unique_ptr<ShapeByFrame> made = doc.Kinds().DuplicateAsNewShape(r.state, movie);
    auto* copy = dynamic_cast<NSidedByFrame*>(made.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(movie.GetShapeParentCount(), 1);
    EXPECT_EQ(copy->GetShapeParent(), movie.GetShapeParent(0));
    ASSERT_EQ(movie.GetBonesParentCount(), 1);
    EXPECT_NE(movie.GetBonesParent(0), &r.boneShape);
    EXPECT_EQ(movie.GetBonesParent(0)->GetName(), "B1");
    CBonesSkeleton* k = BonesSkeletonOf(*copy);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k, r.k);
    ASSERT_EQ(k->GetBoneCount(), 1);
    CBonesByFrame* bone = k->GetBone(0);
    EXPECT_EQ(bone->GetShapeParent(), movie.GetBonesParent(0));
    EXPECT_EQ(bone->GetVertex(2)->GetParent(), movie.GetBonesParent(0)->GetVertexParent(2));
    ASSERT_EQ(k->GetMappingCount(), 4);
    const CBonesMapping* m = k->GetMapping(1);
    EXPECT_EQ(m->m_pShape, copy);
    EXPECT_EQ(m->m_pVertex, copy->GetVertex(1));
    EXPECT_EQ(m->m_pBone1, bone);
    EXPECT_EQ(m->m_pJoint1, bone->GetVertex(2));
    EXPECT_EQ(m->m_pJoint2, bone->GetVertex(1));
    // The original keeps its own bones and bindings.
    EXPECT_EQ(r.k->GetBone(0), r.bone);
    EXPECT_EQ(r.k->GetMapping(1)->m_pShape, &r.state);
}

TEST(Skeleton, MappedPointsStayRelativeToTheirBone) {
    Rig r;
    r.bone->SetPosition({10, 0});
    // A quarter turn about (60, 50), the stage place of the middle joint.
    const auto turn = [](PointF p) { return PointF{60 - (p.y - 50), 50 + (p.x - 60)}; };
    r.k->MapPointsFrom(nullptr, turn);
    const PointF want[] = {{60, 20}, {60, 50}, {60, 80}};
    for (int j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(r.bone->GetVertex(j)->m_x + 10, want[j].x) << j;
        EXPECT_FLOAT_EQ(r.bone->GetVertex(j)->m_y, want[j].y) << j;
    }

    // From a saved copy: the points go back to the copy's, mapped.
    Rig saved;
    r.k->MapPointsFrom(saved.k, [](PointF p) { return PointF{p.x + 5, p.y}; });
    EXPECT_FLOAT_EQ(r.bone->GetVertex(0)->m_x, 15);
    EXPECT_FLOAT_EQ(r.bone->GetVertex(2)->m_y, 50);
}

TEST(Skeleton, MovingTheOwnerMovesItsBonesFromTheSavedCopy) {
    // Mid-drag: the bone already stands elsewhere; the move starts again from the saved copy.
    Rig r, saved;
    saved.bone->SetPosition({10, 0});
    r.bone->SetPosition({50, 50});
    r.state.Select();
    r.state.MoveFrom(nullptr, &saved.state, 7, 3, nullptr);
    EXPECT_EQ(r.state.m_Position, (PointF{7, 3}));
    EXPECT_EQ(r.bone->m_Position, (PointF{17, 3}));
    // The bone's joints stay where they are on the bone.
    EXPECT_FLOAT_EQ(r.bone->GetVertex(0)->m_x, 20);
    EXPECT_FLOAT_EQ(r.bone->GetVertex(0)->m_y, 50);
}

TEST(Skeleton, DeselectingTheOwnerDeselectsItsBones) {
    // With and without keeping the owner selected in every frame, its bones end unselected.
    for (int keep : {0, 1}) {
        Rig r;
        r.state.Select();
        r.bone->Select();
        r.state.DeselectAll(keep);
        EXPECT_FALSE(r.bone->IsSelected()) << keep;
        EXPECT_EQ(r.state.IsSelected(), keep != 0) << keep;
    }
}

TEST(Skeleton, DeselectingTheBonePointsThroughTheOwner) {
    Rig r;
    r.bone->GetVertex(0)->Select();
    r.bone->GetVertex(2)->Select();
    r.state.DeselectAllBonePoints();
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(r.bone->GetVertex(j)->IsSelected()) << j;
}

TEST(Skeleton, AStateWithoutASkeletonDoesNothing) {
    NSidedShape shape("s", 1);
    NSidedByFrame state(&shape, 0, 1, 0, 1), other(&shape, 0, 1, 0, 1);
    state.AddLineVertexAt(1, 1, 0);
    app::CClearanceGrid grid;
    grid.Resize(10, 10);
    EXPECT_EQ(state.PaintBonesToGrid(grid, {0, 0}), 0);
    state.MoveBonesFrom(other, 1, 1);
    state.CopyBonesFrom(other);
    state.MarkParentsOfSelectedBoneVertices();
    state.SelectBoneVerticesOfMarkedParents();
    state.MoveJoinedShapes(state.GetVertex(0), 1, 1);
    state.DeleteBoneMappingsWithKey(&state);
    state.DeleteBoneMappingsOfPoint(state.GetVertex(0));
    state.ReplaceBoneMappingPoint(state.GetVertex(0), nullptr);
    EXPECT_EQ(state.AlignJointVertices(true), 0);
    EXPECT_EQ(state.GetVertex(0)->m_x, 1);
    // A skeleton whose saved counterpart is missing keeps its bones as they are.
    Rig r;
    r.bone->GetVertex(0)->Select();
    r.state.MoveBonesFrom(other, 0, 9);
    EXPECT_EQ(r.bone->GetVertex(0)->m_y, 50);
}

}  // namespace
}  // namespace glim
