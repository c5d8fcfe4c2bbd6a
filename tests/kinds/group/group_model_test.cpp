// Group states: membership, the combination rules of their queries, bounds,
// transforms of the members, copies, and grouping and ungrouping across frames.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "group_fixture.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/group/grouping.h"
#include "model/movie/key_frame_arrange.h"
#include "model/movie/movie_context.h"
#include "model/movie/selection_scopes.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_edit.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_bones.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Put;
using test::Square;

// A group state of `g` holding squares of the given parents (side 10, at x = 20 i).
std::unique_ptr<CShapeGroup> GroupOf(CShapeParent* g, const std::vector<CShapeParent*>& members) {
    auto group = std::make_unique<CShapeGroup>(g);
    for (std::size_t i = 0; i < members.size(); ++i)
        group->AddMember(Square(members[i], 20.0f * static_cast<float>(i), 0.0f));
    return group;
}

TEST(GroupMembers, LinksFollowMembershipAndNesting) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto* inner = doc.AddGroupParent("inner");
    auto* outer = doc.AddGroupParent("outer");
    auto in = GroupOf(inner, {b});
    CShapeGroup* innerState = in.get();
    auto out = GroupOf(outer, {a});
    out->AddMember(std::move(in));

    EXPECT_EQ(a->m_pEnclosingGroup, outer);
    EXPECT_EQ(inner->m_pEnclosingGroup, outer);
    EXPECT_EQ(b->m_pEnclosingGroup, inner);
    EXPECT_EQ(innerState->GetGroupParent(), outer);
    EXPECT_EQ(EnclosingGroupDepth(*b), 2);
    EXPECT_EQ(EnclosingGroupDepth(*outer), 0);
    EXPECT_TRUE(WouldEncloseItself(*inner, *outer));
    EXPECT_TRUE(WouldEncloseItself(*inner, *inner));
    EXPECT_FALSE(WouldEncloseItself(*outer, *inner));

    // Searches reach nested members.
    EXPECT_EQ(out->FindStateOfParent(outer), out.get());
    EXPECT_EQ(out->FindStateOfParent(b)->GetShapeParent(), b);
    EXPECT_EQ(innerState->FindStateOfParent(a), nullptr);

    // A member inside a nested group is replaced there, the main frame is told which one, and
    // it is handed back; a parent no member has replaces nothing and tells nothing.
    struct Heard : BasicMovieContext {
        std::vector<const ShapeByFrame*> replaced;
        void OnMemberReplaced(const ShapeByFrame& old) override { replaced.push_back(&old); }
    } heard;
    const ShapeByFrame* before = innerState->GetMember(0);
    std::unique_ptr<ShapeByFrame> replacement = Square(b, 50, 50);
    ShapeByFrame* fresh = replacement.get();
    std::unique_ptr<ShapeByFrame> old = out->ReplaceMemberByParent(b, replacement, &heard);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old.get(), before);
    EXPECT_EQ(old->GetShapeParent(), b);
    EXPECT_EQ(innerState->GetMember(0), fresh);
    EXPECT_EQ(fresh->GetGroupParent(), inner);
    EXPECT_EQ(heard.replaced, std::vector<const ShapeByFrame*>{before});
    std::unique_ptr<ShapeByFrame> unplaced = Square(doc.AddShape("c"), 0, 0);
    EXPECT_EQ(out->ReplaceMemberByParent(unplaced->GetShapeParent(), unplaced, &heard), nullptr);
    EXPECT_NE(unplaced, nullptr);
    EXPECT_EQ(heard.replaced.size(), 1u);

    // Removing a state that is no member changes nothing; a member leaves unlinked.
    auto stranger = Square(a, 0, 0);
    EXPECT_EQ(out->RemoveMember(stranger.get()), nullptr);
    EXPECT_EQ(out->GetMemberCount(), 2);
    std::unique_ptr<ShapeByFrame> taken = out->RemoveMember(out->GetMember(0));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetGroupParent(), nullptr);
    EXPECT_EQ(a->m_pEnclosingGroup, nullptr);
    EXPECT_EQ(out->GetMemberCount(), 1);
}

TEST(GroupMembers, ClearingTheGroupSelectionReachesEveryEnclosingGroup) {
    GroupDoc doc;
    CKeyFrame* kf = doc.AddFrame();
    auto* a = doc.AddShape("a");
    auto* inner = doc.AddGroupParent("inner");
    auto* outer = doc.AddGroupParent("outer");
    auto in = GroupOf(inner, {a});
    CShapeGroup* innerState = in.get();
    ShapeByFrame* member = in->GetMember(0);
    auto out = std::make_unique<CShapeGroup>(outer);
    out->AddMember(std::move(in));
    CShapeGroup* outerState = Put(kf, std::move(out), doc);
    outerState->Select();
    ASSERT_TRUE(innerState->IsSelected());
    member->ClearGroupSelection(kf);
    EXPECT_FALSE(innerState->IsSelected());
    EXPECT_FALSE(outerState->IsSelected());
    EXPECT_TRUE(member->IsSelected());
}

TEST(GroupPoints, ThePointToolReachesTheMembersOfAGroup) {
    // An unselected group of two squares (side 10 at x = 0 and x = 20) inside another group; the
    // second square is selected and offers its points.
    GroupDoc doc;
    CKeyFrame* kf = doc.AddFrame();
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto in = GroupOf(doc.AddGroupParent("inner"), {a, b});
    ShapeByFrame* first = in->GetMember(0);
    ShapeByFrame* second = in->GetMember(1);
    auto out = std::make_unique<CShapeGroup>(doc.AddGroupParent("outer"));
    out->AddMember(std::move(in));
    CShapeGroup* group = Put(kf, std::move(out), doc);
    second->Select();
    EXPECT_EQ(selection::SetPointsEditable(*group, 0), group);
    EXPECT_EQ(second->m_bPointsEditable, 1);
    EXPECT_EQ(first->m_bPointsEditable, 0);

    EditSettings ed;
    ed.handleSize = 3;
    const VertexOutline& points = *second->Outline();
    EXPECT_TRUE(selection::IsPointUnderMouse(*group, ed, {30, 0}));
    EXPECT_FALSE(selection::IsPointUnderMouse(*group, ed, {60, 60}));
    int changed = 0, taken = 0;
    selection::SelectPointAt(*group, ed, 0, {30, 0}, &changed, &taken);
    EXPECT_TRUE(points.GetVertex(1)->IsSelected());
    EXPECT_FALSE(points.GetVertex(0)->IsSelected());
    EXPECT_EQ(taken, 1);
    // A band round the bottom side takes its two corners instead.
    selection::SelectPointsInRect(*group, ed, 0, RectI{15, 5, 35, 15}, &changed, &taken);
    EXPECT_FALSE(points.GetVertex(1)->IsSelected());
    EXPECT_TRUE(points.GetVertex(2)->IsSelected());
    EXPECT_TRUE(points.GetVertex(3)->IsSelected());

    // Dragging moves the member's selected points from the saved copy.
    kf->PushState(0, "Step", 0, doc);
    frameops::PointSelectDragStep(*kf, 3, 4, 1.0f);
    frameops::PointSelectDragStep(*kf, 5, 1, 1.0f);
    const ShapeMembers* outer = kf->GetShape(0)->Members();
    ASSERT_NE(outer, nullptr);
    const ShapeMembers* inner = outer->GetMember(0)->Members();
    ASSERT_NE(inner, nullptr);
    const VertexOutline& moved = *inner->GetMember(1)->Outline();
    EXPECT_FLOAT_EQ(moved.GetVertex(2)->GetX(), 35.0f);
    EXPECT_FLOAT_EQ(moved.GetVertex(2)->GetY(), 11.0f);
    EXPECT_FLOAT_EQ(moved.GetVertex(0)->GetX(), 20.0f);
    EXPECT_FLOAT_EQ(inner->GetMember(0)->Outline()->GetVertex(2)->GetX(), 10.0f);
}

TEST(GroupPoints, PointsAreAddedBentAndDeletedOnTheTopmostMemberUnderTheMouse) {
    // Two overlapping squares in a group: "a" at x = 0, "b" (on top) at x = 5; side 10.
    GroupDoc doc;
    CKeyFrame* kf = doc.AddFrame();
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto owned = std::make_unique<CShapeGroup>(doc.AddGroupParent("g"));
    ShapeByFrame* low = owned->AddMember(Square(a, 0, 0));
    ShapeByFrame* top = owned->AddMember(Square(b, 5, 0));
    CShapeGroup* group = Put(kf, std::move(owned), doc);
    EditSettings ed;
    auto count = [](const ShapeByFrame* s) { return s->Outline()->GetVertexCount(); };

    // The top side of both squares runs through (7, 0): the topmost member takes the point.
    EXPECT_EQ(selection::AddPointOnOutline(*group, ed, {7, 0}, {0, 0}, 1.0f), 1);
    EXPECT_EQ(count(top), 5);
    EXPECT_EQ(count(low), 4);
    EXPECT_EQ(ed.addedShapeParent, b);
    // Bending the new point's segment makes a curve of it.
    EXPECT_EQ(selection::BendSegmentAt(*group, ed, {6, 0}, nullptr), 1);
    // Deleting at (0, 10) reaches the lower member, the only one with a point there.
    EXPECT_EQ(selection::DeletePointAt(*group, ed, {0, 10}), 1);
    EXPECT_EQ(count(low), 3);
    // Nothing under the mouse: no member changes.
    EXPECT_EQ(selection::DeletePointAt(*group, ed, {60, 60}), 0);
    EXPECT_EQ(count(top), 5);
}

TEST(GroupPoints, FindPointAtAnswersTheTopmostMemberAndItsPlace) {
    // Squares "a" at x = 0 and "b" (on top) at x = 10 share the corner (10, 0); "b" sits in a
    // group nested in the outer one.
    GroupDoc doc;
    CKeyFrame* kf = doc.AddFrame();
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto in = std::make_unique<CShapeGroup>(doc.AddGroupParent("inner"));
    ShapeByFrame* top = in->AddMember(Square(b, 10, 0));
    auto out = std::make_unique<CShapeGroup>(doc.AddGroupParent("outer"));
    ShapeByFrame* low = out->AddMember(Square(a, 0, 0));
    out->AddMember(std::move(in));
    CShapeGroup* group = Put(kf, std::move(out), doc);
    EditSettings ed;
    ed.handleSize = 3;
    struct Case {
        PointI at;
        const ShapeByFrame* want;
        int index;
        std::vector<int> path;
    } cases[] = {
        {{10, 0}, top, 0, {1, 0}},  // the shared corner: the topmost member's first vertex
        {{0, 10}, low, 3, {0}},
        {{60, 60}, nullptr, -1, {}},
    };
    for (const Case& k : cases) {
        int index = -1, kind = 0;
        ed.pointHit = 0;
        ShapeByFrame* hit = selection::FindPointAt(*group, ed, k.at, &index, &kind, 1, 2);
        EXPECT_EQ(hit, k.want) << k.at.x << "," << k.at.y;
        if (!hit) {
            EXPECT_EQ(ed.pointHit, 0);
            continue;
        }
        EXPECT_EQ(index, k.index);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(ed.pointHit, 1);
        std::vector<int> path;
        ASSERT_TRUE(frameops::MemberPathTo(*group, *hit, path));
        EXPECT_EQ(path, k.path);
    }
}

TEST(GroupMembers, TakeGroupMemberRefusesALoop) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* g = doc.AddGroupParent("g");
    auto group = GroupOf(g, {a});
    // The group's own parent as a member, or a shape that already encloses the group.
    std::unique_ptr<ShapeByFrame> self = std::make_unique<CShapeGroup>(g);
    EXPECT_FALSE(group->TakeGroupMember(g, self));
    EXPECT_NE(self, nullptr);
    auto* h = doc.AddGroupParent("h");
    g->m_pEnclosingGroup = h;
    std::unique_ptr<ShapeByFrame> encloser = std::make_unique<CShapeGroup>(h);
    EXPECT_FALSE(group->TakeGroupMember(g, encloser));
    std::unique_ptr<ShapeByFrame> plain = Square(doc.AddShape("c"), 0, 0);
    EXPECT_TRUE(group->TakeGroupMember(g, plain));
    EXPECT_EQ(plain, nullptr);
    EXPECT_EQ(group->GetMemberCount(), 2);
}

TEST(GroupQueries, RulesOnEmptyAndNestedGroups) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* inner = doc.AddGroupParent("inner");
    auto* outer = doc.AddGroupParent("outer");
    CShapeGroup empty(outer);

    // Any: 0 and no one found; Every: 1 (the group's level taken); All: nothing.
    EXPECT_FALSE(empty.IsSelectedAndEditable());
    EXPECT_EQ(empty.GetSelectedEditable(), nullptr);
    EXPECT_EQ(empty.ContainsPoint(0, 0), 0);
    int level = -1;
    EXPECT_EQ(empty.CheckParentLevel(&level), 1);
    EXPECT_EQ(level, outer->GetLevel());
    int count = 0;
    empty.AddSelectedCount(&count);
    empty.CountNeededTweens(&count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(empty.Bounds(), (RectI{0, 0, 1, 1}));

    // A nested selected member answers for the whole group; the group itself never.
    auto out = std::make_unique<CShapeGroup>(outer);
    auto in = GroupOf(inner, {a});
    ShapeByFrame* deep = in->GetMember(0);
    out->AddMember(std::move(in));
    EXPECT_FALSE(out->IsSelectedAndEditable());
    deep->Select();
    EXPECT_TRUE(out->IsSelectedAndEditable());
    EXPECT_EQ(out->GetSelectedEditable(), deep);
    out->AddSelectedCount(&count);
    EXPECT_EQ(count, 1);
    a->m_bLocked = 1;
    EXPECT_FALSE(out->IsSelectedAndEditable());
    a->m_bLocked = 0;

    // Every: one member below the running level makes the group answer 0.
    level = 100;
    EXPECT_EQ(out->CheckParentLevel(&level), 0);
    EXPECT_EQ(level, 100);

    // Selecting a group selects every member, nested ones too.
    deep->Deselect();
    out->Select();
    EXPECT_TRUE(deep->IsSelected());
    EXPECT_TRUE(out->GetMember(0)->IsSelected());
    out->Deselect();
    EXPECT_FALSE(deep->IsSelected());
    EXPECT_FALSE(out->IsSelected());
    int tweens = 0;
    out->CountNeededTweens(&tweens);
    EXPECT_EQ(tweens, 1);
}

TEST(GroupGeometry, BoundsAreTheUnionAtLeastOneWide) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    group.AddMember(Square(a, 0, 0));
    group.AddMember(Square(b, 30, 40));
    EXPECT_EQ(group.Bounds(), (RectI{0, 0, 40, 50}));

    // Members whose own boxes all lie on one vertical line: width 1 (and height 1 on one line).
    struct Box : ShapeByFrame {
        explicit Box(RectI r) : box(r) {}
        RectI Bounds(const BoundsMapping&) const override { return box; }
        RectI box;
    };
    CShapeGroup line(g);
    line.AddMember(std::make_unique<Box>(RectI{5, 0, 5, 20}));
    line.AddMember(std::make_unique<Box>(RectI{5, 10, 5, 40}));
    EXPECT_EQ(line.Bounds(), (RectI{5, 0, 6, 40}));
    CShapeGroup dot(g);
    dot.AddMember(std::make_unique<Box>(RectI{3, 4, 3, 4}));
    EXPECT_EQ(dot.Bounds(), (RectI{3, 4, 4, 5}));
}

TEST(GroupTransforms, MembersTurnAboutTheGroupCentreFromTheSavedCopy) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    group.AddMember(Square(a, 0, 0));
    group.AddMember(Square(b, 30, 0));
    group.Select();
    const std::unique_ptr<CShapeGroup> saved = group.Duplicate();
    const RectI box = group.Bounds();  // (0, 0, 40, 10): centre (20, 5)

    // A half turn about the centre of the group's box, twice from the same saved copy.
    for (int drag = 0; drag < 2; ++drag)
        group.RotateFrom(saved.get(), static_cast<float>(box.left), static_cast<float>(box.right),
                         static_cast<float>(box.top), static_cast<float>(box.bottom), 0.0f, -1.0f, 0.5f, 0.5f);
    const RectF ra = group.GetMember(0)->BoundsF();
    const RectF rb = group.GetMember(1)->BoundsF();
    EXPECT_NEAR(ra.left, 30.0f, 1e-3);
    EXPECT_NEAR(ra.right, 40.0f, 1e-3);
    EXPECT_NEAR(rb.left, 0.0f, 1e-3);
    EXPECT_NEAR(rb.right, 10.0f, 1e-3);
    EXPECT_NEAR(ra.top, 0.0f, 1e-3);
    EXPECT_NEAR(ra.bottom, 10.0f, 1e-3);

    // Scaling from the saved copy: the right side moves out by the box width.
    group.ScaleFrom(saved.get(), 0, 40, 0, 10, 0, 1, 0, 0);
    EXPECT_NEAR(group.Bounds().right, 80, 1);

    // Moving passes to every member; the group keeps no position of its own.
    CShapeGroup moved(g);
    moved.AddMember(Square(a, 0, 0));
    moved.AddMember(Square(b, 30, 0));
    EXPECT_EQ(moved.MoveBy(5, 7), 1);
    EXPECT_EQ(moved.Bounds(), (RectI{5, 7, 45, 17}));
    EXPECT_EQ(moved.Position(), (PointF{0, 0}));
}

TEST(GroupCopies, CloneDeepCopiesMembersAndTheMovieClipCopyHasOneOwner) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* inner = doc.AddGroupParent("inner");
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    group.AddMember(Square(a, 0, 0));
    auto in = std::make_unique<CShapeGroup>(inner);
    in->AddMember(Square(a, 5, 5));
    group.AddMember(std::move(in));
    const int uses = a->GetUseCount();

    std::unique_ptr<ShapeByFrame> copy = group.Clone();
    ASSERT_NE(copy, nullptr);
    const ShapeMembers* members = copy->Members();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->GetMemberCount(), 2);
    EXPECT_NE(members->GetMember(0), group.GetMember(0));
    EXPECT_EQ(members->GetMember(1)->Members()->GetMemberCount(), 1);
    EXPECT_NE(members->GetMember(1)->Members()->GetMember(0), group.GetMember(1)->Members()->GetMember(0));
    EXPECT_EQ(a->GetUseCount(), uses * 2);

    std::vector<std::unique_ptr<ShapeByFrame>> clip = group.CopyMembers();
    ASSERT_EQ(clip.size(), 2u);
    EXPECT_NE(clip[0].get(), group.GetMember(0));
    copy.reset();
    clip.clear();
    EXPECT_EQ(a->GetUseCount(), uses);
}

TEST(GroupParent, CopiesButtonSettingsAndKeepsItsOwn) {
    CShapeGroupParent p("g");
    EXPECT_EQ(p.GetHitArea(), 100);
    EXPECT_EQ(p.SetHasStates(), 1);
    EXPECT_EQ(p.SetHasStates(), 0);
    p.SetUpLoops(2);
    p.SetHitArea(60);
    p.SetWorkValue(3, 9);
    std::unique_ptr<CShapeParent> copy = p.CloneWithName("h");
    auto* g = dynamic_cast<CShapeGroupParent*>(copy.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), "h");
    EXPECT_EQ(g->GetHasStates(), 1);
    EXPECT_EQ(g->GetUpLoops(), 2);
    EXPECT_EQ(g->GetHitArea(), 60);
    EXPECT_EQ(g->GetWorkValue(3), 0);
    EXPECT_EQ(g->ClearHasStates(), 1);
    EXPECT_EQ(p.GetHasStates(), 1);
    EXPECT_EQ(p.RemoveActionAt(0), 0);
}

// ---- grouping and ungrouping across key frames ------------------------------------

struct ThreeFrames {
    GroupDoc doc;
    NSidedShape *a, *b, *c, *d;
    ThreeFrames() {
        a = doc.AddShape("A");
        b = doc.AddShape("B");
        c = doc.AddShape("C");
        d = doc.AddShape("D");
        for (int k = 0; k < 3; ++k) {
            CKeyFrame* kf = doc.AddFrame();
            // The last frame lacks B and C.
            for (NSidedShape* p : {a, b, c, d})
                if (k < 2 || (p != b && p != c)) Put(kf, Square(p, 10.0f * p->GetLevel(), 0), doc);
        }
    }
    std::vector<std::string> Names(int frame) {
        std::vector<std::string> out;
        CKeyFrame* kf = doc.M().GetKeyFrame(frame);
        for (int i = 0; i < kf->GetShapeCount(); ++i) out.push_back(kf->GetShape(i)->GetShapeParent()->GetName());
        return out;
    }
};

TEST(Grouping, GroupAndUngroupAcrossFramesFixTheLevels) {
    ThreeFrames t;
    CKeyFrame* current = t.doc.M().GetKeyFrame(0);
    // B and D selected: C, lying between them, joins too.
    current->GetShape(1)->Select();
    current->GetShape(3)->Select();
    CShapeGroupParent* G = GroupSelectedShapes(t.doc.M(), *current, t.doc);
    ASSERT_NE(G, nullptr);
    EXPECT_EQ(G->GetName(), "G1");
    EXPECT_EQ(G->GetLevel(), 4);
    EXPECT_EQ(t.a->GetLevel(), 0);
    EXPECT_EQ(t.d->GetLevel(), 3);
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"A", "G1"}));
    EXPECT_EQ(t.Names(2), (std::vector<std::string>{"A", "G1"}));
    auto* g0 = dynamic_cast<CShapeGroup*>(current->GetShape(1));
    ASSERT_NE(g0, nullptr);
    EXPECT_TRUE(g0->IsSelected());
    ASSERT_EQ(g0->GetMemberCount(), 3);
    EXPECT_EQ(g0->GetMember(0)->GetShapeParent(), t.b);
    EXPECT_EQ(g0->GetMember(2)->GetShapeParent(), t.d);
    // Selected as one: its members with it.
    EXPECT_TRUE(g0->GetMember(0)->IsSelected());
    EXPECT_TRUE(g0->IsSelectedAndEditable());
    EXPECT_EQ(t.c->m_pEnclosingGroup, G);
    auto* g2 = dynamic_cast<CShapeGroup*>(t.doc.M().GetKeyFrame(2)->GetShape(1));
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->GetMemberCount(), 1);
    EXPECT_FALSE(g2->IsSelected());
    // The key frame finds members through their group.
    EXPECT_EQ(current->FindShapeOfParent(t.c), g0->GetMember(1));

    // Fewer than two selected: nothing happens.
    EXPECT_EQ(GroupSelectedShapes(t.doc.M(), *t.doc.M().GetKeyFrame(1), t.doc), nullptr);

    UngroupInMovie(t.doc.M(), G, t.doc);
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(t.Names(1), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(t.Names(2), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(t.c->m_pEnclosingGroup, nullptr);
    EXPECT_EQ(current->GetShape(2)->GetGroupParent(), nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t.doc.M().GetKeyFrame(k)->FindShapeOfParent(G), nullptr);
    // Every frame got the same global undo step; undoing one frame's brings its group back.
    const int value = current->GetCurrentStateValue();
    for (int k = 0; k < 3; ++k) {
        CKeyFrame* kf = t.doc.M().GetKeyFrame(k);
        EXPECT_EQ(kf->GetCurrentState()->m_strAction, "Ungroup Shapes");
        EXPECT_EQ(kf->GetCurrentStateKind(), 1);
        EXPECT_EQ(kf->GetCurrentStateValue(), value);
    }
    current->Undo(1, t.doc);
    EXPECT_EQ(t.Names(0), (std::vector<std::string>{"A", "G1"}));
}

TEST(SelectionScopes, OnlyTheCurrentFrameSelectionStays) {
    ThreeFrames t;
    CFunMovie& m = t.doc.M();
    // A selected in frames 0 and 2, B only in frame 0; frame 2 is current.
    m.GetKeyFrame(0)->GetShape(0)->Select();
    m.GetKeyFrame(0)->GetShape(1)->Select();
    m.GetKeyFrame(2)->GetShape(0)->Select();
    t.doc.current = 2;
    MarkCurrentFrameShapes(m);
    EXPECT_FALSE(m.GetKeyFrame(0)->GetShape(0)->IsSelected());
    EXPECT_FALSE(m.GetKeyFrame(0)->GetShape(1)->IsSelected());
    EXPECT_TRUE(m.GetKeyFrame(2)->GetShape(0)->IsSelected());
    EXPECT_EQ(t.a->GetInFrameMark(), 1);
    EXPECT_EQ(t.b->GetInFrameMark(), 0);

    // Points: those of the current frame stay, in that frame only; group members count too.
    auto* g = t.doc.AddGroupParent("g");
    CKeyFrame* kf2 = m.GetKeyFrame(2);
    std::unique_ptr<ShapeByFrame> d = kf2->RemoveShape(kf2->GetShape(1));
    auto group = std::make_unique<CShapeGroup>(g);
    auto* dd = static_cast<NSidedByFrame*>(group->AddMember(std::move(d)));
    Put(kf2, std::move(group), t.doc);
    auto* a0 = static_cast<NSidedByFrame*>(m.GetKeyFrame(0)->GetShape(0));
    a0->GetVertex(0)->Select();
    dd->GetVertex(1)->Select();
    dd->GetVertex(2)->Select();
    LimitPointSelectionToCurrentFrame(m);
    EXPECT_FALSE(a0->GetVertex(0)->IsSelected());
    EXPECT_TRUE(dd->GetVertex(1)->IsSelected());
    EXPECT_TRUE(dd->GetVertex(2)->IsSelected());
    EXPECT_FALSE(dd->GetVertex(0)->IsSelected());
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

TEST(TextGroups, CopiesOfATextGroupAreTextGroups) {
    test::GroupDoc doc;
    auto* a = doc.AddShape("a");
    CTextGroupParent parent;
    parent.SetTextGroupMode(2);
    parent.SetTextGroupValue(1, 7);
    parent.SetHitArea(50);
    EXPECT_TRUE(parent.m_strFirst.empty());
    std::unique_ptr<CShapeParent> copy = parent.CloneWithName("t");
    auto* t = dynamic_cast<CTextGroupParent*>(copy.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetHitArea(), 50);
    EXPECT_EQ(t->GetTextGroupMode(), 0);
    EXPECT_EQ(t->GetTextGroupValue(1), 0);

    CTextGroup group;
    group.SetShapeParent(&parent);
    group.AddMember(test::Square(a, 0, 0));
    EXPECT_EQ(group.GetGroupValue(), 0);
    EXPECT_EQ(group.SetGroupValue(4)->GetGroupValue(), 4);
    EXPECT_FALSE(group.HasButtonStates());
    std::unique_ptr<ShapeByFrame> dup = group.Clone();
    ASSERT_NE(dynamic_cast<CTextGroup*>(dup.get()), nullptr);
    EXPECT_EQ(dup->Members()->GetMemberCount(), 1);
    EXPECT_NE(dynamic_cast<CTextGroup*>(group.DuplicateForParent(t).get()), nullptr);
    parent.SetHasStates();
    EXPECT_TRUE(group.HasButtonStates());
}

// A copy of a group carries a copy of its skeleton, except the plain copy of a text group; a
// copy for a new shape carries one for either.
TEST(TextGroups, OnlyATextGroupsPlainCopyLeavesTheSkeletonBehind) {
    test::GroupDoc doc;
    auto* a = doc.AddShape("a");
    CShapeGroupParent plainParent("g");
    CTextGroupParent textParent;
    CShapeGroup plain(&plainParent);
    CTextGroup text;
    text.SetShapeParent(&textParent);
    struct Case {
        CShapeGroup* group;
        bool skeletonInDuplicate;
    };
    for (const Case& c : {Case{&plain, true}, Case{&text, false}}) {
        c.group->AddMember(test::Square(a, 0, 0));
        c.group->SetSkeleton(std::make_unique<CBonesSkeleton>());
        const std::unique_ptr<CShapeGroup> dup = c.group->Duplicate();
        EXPECT_EQ(dup->Kind(), c.group->Kind());
        EXPECT_EQ(dup->GetMemberCount(), 1);
        EXPECT_EQ(dup->GetSkeleton() != nullptr, c.skeletonInDuplicate) << c.skeletonInDuplicate;
        const std::unique_ptr<ShapeByFrame> clone = c.group->Clone();
        const ShapeBones* bones = clone->Bones();
        EXPECT_EQ(bones && bones->GetSkeleton(), c.skeletonInDuplicate) << c.skeletonInDuplicate;
        EXPECT_NE(c.group->DuplicateForParent(&plainParent)->GetSkeleton(), nullptr) << c.skeletonInDuplicate;
    }
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

TEST(GroupCleanup, APurgedGroupLeavesNoLinkToItself) {
    test::GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* g = doc.AddGroupParent("g");
    // The shape stands alone in a key frame but still names the group that enclosed it.
    test::Put(doc.AddFrame(), test::Square(a, 0, 0), doc);
    a->m_pEnclosingGroup = g;
    ASSERT_EQ(g->GetUseCount(), 0);
    EXPECT_EQ(doc.M().PurgeUnreferencedObjects(), 1);
    EXPECT_EQ(doc.M().GetShapeParentCount(), 1);
    EXPECT_EQ(a->m_pEnclosingGroup, nullptr);
}

}  // namespace
}  // namespace glim
