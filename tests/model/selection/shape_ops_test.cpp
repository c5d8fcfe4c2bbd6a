/*
 * Checks editing of polygon shapes whose data is split in two: a parent shape owns a list of
 * vertex parents, and per-frame states hold vertices that point into that list. Tests build states
 * with a small helper, run selection, point, move and score operations, and look at both sides
 * afterwards. Coordinates sit on the state, while use counts, the closed flag, masks and marks sit
 * on the parents. Copying a state gives another frame that shares the same vertex parents, which
 * is how the multi-frame cases are set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/host/scripted_host.h"
#include "model/registry/kind_registry.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_edit.h"
#include "model/selection/point_selection.h"
#include "support/shape_fixture.h"

using namespace glim;
using namespace glim::test;

namespace {

class ShapeOps : public ::testing::Test {
protected:
    void SetUp() override { guard = std::make_unique<platform::HostGuard>(host); }
    void TearDown() override { guard.reset(); }
    EditSettings ed;
    platform::ScriptedHost host;
    // Declared after the host it was built from, so even without TearDown it would be destroyed
    // first.
    std::unique_ptr<platform::HostGuard> guard;
};

// Adds one line vertex per point, and each also files a vertex parent: three points on an empty
// parent give vertex parents 0 to 2. The state refers to the parent by pointer, so callers declare
// the parent first and it outlives the state.
std::unique_ptr<NSidedByFrame> Poly(NSidedShape& parent, std::initializer_list<PointF> pts) {
    auto s = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    for (auto p : pts) s->AddLineVertexAt(p.x, p.y, 0);
    return s;
}

// ---- base defaults ------------------------------------------------------------

TEST_F(ShapeOps, BaseDefaultsOfAStateWithoutFeatures) {
    NSidedShape parent("p", 1);
    struct Plain : ShapeByFrame {
    } plain;
    plain.SetShapeParent(&parent);
    EXPECT_EQ(plain.Bones(), nullptr);  // no skeleton, no bones work
    EXPECT_FALSE(plain.Is(KindTrait::Bones));
    EXPECT_EQ(plain.GetGradient(), nullptr);
    EXPECT_EQ(plain.IsClosedShape(), 1);
    EXPECT_EQ(VertexCountOf(plain), 0);
    EXPECT_EQ(plain.Outline(), nullptr);  // no point work
    EXPECT_TRUE(plain.InstanceTransform().IsIdentity());
    EXPECT_EQ(plain.IsShown(), 1);
    EXPECT_EQ(plain.IsSelectable(), 1);
    // A state without geometry reports a fixed box of one unit from (1, 1) to (2, 2), not an empty
    // rectangle.
    EXPECT_EQ(plain.Bounds(), (RectI{1, 1, 2, 2}));
    EXPECT_EQ(plain.BoundsF(), (RectF{1, 1, 2, 2}));
    EXPECT_EQ(plain.EffectBounds(), (RectI{1, 1, 2, 2}));
    // Point operations find nothing and change nothing.
    EXPECT_EQ(selection::AddPointOnOutline(plain, ed, {1, 1}, {0, 0}, 1.0f), 0);
    EXPECT_EQ(selection::DeletePointAt(plain, ed, {1, 1}), 0);
    // The single use is the one taken by SetShapeParent; the refused point operations added none.
    EXPECT_EQ(parent.GetUseCount(), 1);
    // Parent kind tests and tween factories.
    CShapeParent& base = parent;
    EXPECT_FALSE(base.Is(KindTrait::Text));
    EXPECT_FALSE(base.Is(KindTrait::Button));
    EXPECT_FALSE(base.Is(KindTrait::Group));
    EXPECT_TRUE(base.Is(KindTrait::VertexShape));
    CShapeParent plainParent;
    EXPECT_FALSE(plainParent.Is(KindTrait::VertexShape));  // makes no tween or mask tween
    EXPECT_EQ(plainParent.Clone(), nullptr);
    EXPECT_EQ(plainParent.GetVertexParentCount(), 0);
    EXPECT_EQ(plainParent.AddVertexParent(std::make_unique<CVertexParent>()), nullptr);  // not taken
}

TEST_F(ShapeOps, ParentAttributesAndCopies) {
    NSidedShape a("a", 0);
    a.SetShadow(true);
    a.SetShadowOffset({9, 9});
    // Switching the shadow off also resets its settings, so the offset of (9, 9) does not survive.
    a.SetShadow(false);
    EXPECT_EQ(a.ShadowOffset(), (PointI{5, 5}));
    EXPECT_EQ(a.GetShadowTrans(), 75u);
    // The request is refused with 0, and the refusal leaves the flag as it was.
    EXPECT_EQ(a.SetShowMask(1), 0);
    EXPECT_EQ(a.IsMaskShown(), 0);
    std::string name;
    a.GetBlendModeName(name, 0);
    EXPECT_EQ(name, "");
    a.GetBlendModeName(name, 15);
    EXPECT_EQ(name, "");
    // Index 14 still has a name, while 0 and 15 on either side of the names give an empty string.
    a.GetBlendModeName(name, 14);
    EXPECT_EQ(name, "Hardlight");
    a.SetNotPureRotation(1);
    a.GetPropertyText(name);
    EXPECT_EQ(name, "yes");
    NSidedShape b("keep", 1);
    // The copy carries attributes but not the name: b was closed and takes over the open state and
    // the rotation flag, yet is still called "keep".
    a.CopyTo(&b);
    EXPECT_EQ(b.GetName(), "keep");
    EXPECT_EQ(b.IsClosed(), 0);
    EXPECT_EQ(b.IsNotPureRotation(), 1);
    std::unique_ptr<CShapeParent> c(a.CloneWithName("copy"));
    EXPECT_EQ(c->GetName(), "copy");
    // Cloning through the base pointer has to keep the derived type, or the copy would lose its
    // polygon behaviour.
    EXPECT_NE(dynamic_cast<NSidedShape*>(c.get()), nullptr);
    // Vertex parents are not copied.
    a.AddVertexParent(std::make_unique<CLineVertexParent>(0));
    a.CopyTo(&b);
    EXPECT_EQ(b.GetVertexParentCount(), 0);
}

TEST_F(ShapeOps, VertexParentListOperations) {
    NSidedShape s("s", 1);
    s.AddVertexParent(std::make_unique<CLineVertexParent>(0));
    CVertexParent* b = s.AddVertexParent(std::make_unique<CSplineVertexParent>(0));
    // The list goes from line, b to line, c, b, so the new vertex parent is found at index 1.
    CVertexParent* c = s.InsertVertexParentBefore(std::make_unique<CLineVertexParent>(0), b);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(s.FindVertexParent(c), 1);
    CLineVertexParent stray;
    // The position is given by a vertex parent that is not in the list, so nothing is inserted and
    // the count stays at 3.
    EXPECT_EQ(s.InsertVertexParentBefore(std::make_unique<CLineVertexParent>(0), &stray), nullptr);
    EXPECT_EQ(s.GetVertexParentCount(), 3);
    s.m_VertexParents[0].reset();  // a hole
    CVertexParent* e = s.AddVertexParent(std::make_unique<CLineVertexParent>(0));
    EXPECT_EQ(s.FindVertexParent(e), 0);  // the lowest hole first
    // The call takes ownership of the raw pointer. Filling the hole did not lengthen the list, so
    // the 3 entries become 4 here: with no slot to replace, the new vertex parent is added.
    s.ReplaceVertexParent(new CLineVertexParent(0),
                          std::make_unique<CSplineVertexParent>(0));  // old one not listed: deleted
    EXPECT_EQ(s.GetVertexParentCount(), 4);
    EXPECT_EQ(s.GetVertexParent(9), nullptr);
    EXPECT_EQ(s.GetVertexParent(-1), nullptr);
}

// ---- selection of whole shapes ---------------------------------------------------

TEST_F(ShapeOps, VertexParentIndicesHoldInAnyOrderOfSearchAndAfterChanges) {
    NSidedShape s("s", 1);
    std::vector<CVertexParent*> all;
    for (int i = 0; i < 40; ++i) {
        all.push_back(s.AddVertexParent(NewVertexParent(i % 3 == 0)));
    }
    auto expectAll = [&](const char* when) {
        std::vector<int> order;
        for (int i = 0; i < s.GetVertexParentCount(); ++i) order.push_back(i);
        // In order (as a save writes them), backwards, and by leaps.
        std::vector<int> leaps;
        // Steps of 17 give 0, 17, 34, 11, 28 and so on. They reach each index once because neither
        // 40 nor 41, the counts used here, shares a factor with 17. A search that starts near its
        // last hit gets no help from such jumps.
        for (int i = 0; i < s.GetVertexParentCount(); ++i) leaps.push_back((i * 17) % s.GetVertexParentCount());
        for (const auto& sequence : {order, std::vector<int>(order.rbegin(), order.rend()), leaps})
            for (int i : sequence) EXPECT_EQ(s.FindVertexParent(s.GetVertexParent(i)), i) << when << " " << i;
    };
    expectAll("added");
    // Inserting at 5 moves the later entries up by one, and the removal at 20 moves those behind
    // it down again, so an index remembered for a pointer goes stale at both steps.
    s.InsertVertexParentAt(5, std::make_unique<CLineVertexParent>(0));
    expectAll("inserted");
    s.RemoveVertexParentAt(20);
    expectAll("removed");
    CLineVertexParent stray;
    // A vertex parent that is not listed and a null pointer both give -1, so callers must test the
    // result before using it as an index.
    EXPECT_EQ(s.FindVertexParent(&stray), -1);
    EXPECT_EQ(s.FindVertexParent(nullptr), -1);
}

TEST_F(ShapeOps, SelectionAcrossFramesAndUseCounts) {
    NSidedShape parent("p", 1), other("o", 1);
    auto a = Poly(parent, {{0, 0}});
    {
        // The use count is the number of states bound to the parent: the clone raises it to 2, and
        // its destruction at the end of the block brings it back to 1.
        std::unique_ptr<ShapeByFrame> copy(a->Clone());
        EXPECT_EQ(parent.GetUseCount(), 2);
        // Selection in all frames is shared through the parent. That is why the copy reads as
        // selected at once, and why deselecting the copy also clears the original.
        a->SelectInAllFrames();
        EXPECT_EQ(copy->IsSelected(), 1);
        copy->Deselect();
        EXPECT_EQ(a->IsSelected(), 0);
    }
    EXPECT_EQ(parent.GetUseCount(), 1);
    // Rebinding gives up the use of the old parent and takes one on the new, so the counts go from
    // 1 and 0 to 0 and 1.
    a->SetShapeParent(&other);
    EXPECT_EQ(parent.GetUseCount(), 0);
    EXPECT_EQ(other.GetUseCount(), 1);
}

TEST_F(ShapeOps, LevelCheckAndDeselection) {
    NSidedShape p1("a", 1);
    auto a = Poly(p1, {{0, 0}, {10, 0}, {10, 10}});
    // A level above the running one passes and becomes it; an equal one fails.
    p1.m_nLevel = 4;
    int level = 2;
    // The call writes the level back through the pointer, turning 2 into 4, so the same call
    // repeated compares 4 with 4 and fails.
    EXPECT_EQ(a->CheckParentLevel(&level), 1);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(a->CheckParentLevel(&level), 0);
    // DeselectAll keeping: selected-in-all-frames comes back.
    a->Select();
    a->DeselectAll(1);
    EXPECT_EQ(p1.m_bSelectedAll, 1);
}

// ---- point selection ----------------------------------------------------------------

TEST_F(ShapeOps, ClickSelection) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{10, 10}, {100, 10}, {100, 100}});
    // Points react to clicks and rubber bands only while the state is points-editable, so this has
    // to come first.
    selection::SetPointsEditable(*s, 1);
    int changed = 0, taken = 0;
    // The number after the settings carries the modifier keys: 0 is a plain click and 4 means
    // Shift is held. The last argument comes back as 1 once a point has taken the click, so it
    // starts at 0 for each new click.
    selection::SelectPointAt(*s, ed, 0, {10, 10}, &changed, &taken);
    EXPECT_TRUE(s->GetVertex(0)->IsSelected());
    EXPECT_EQ(taken, 1);
    // A second click elsewhere without Shift moves the selection.
    changed = taken = 0;
    selection::SelectPointAt(*s, ed, 0, {100, 10}, &changed, &taken);
    EXPECT_FALSE(s->GetVertex(0)->IsSelected());
    EXPECT_TRUE(s->GetVertex(1)->IsSelected());
    // With Shift a click adds, and a click on a selected point removes it.
    int t1 = 0;
    selection::SelectPointAt(*s, ed, 4, {100, 100}, &changed, &t1);
    EXPECT_TRUE(s->GetVertex(1)->IsSelected());
    EXPECT_TRUE(s->GetVertex(2)->IsSelected());
    int t2 = 0;
    selection::SelectPointAt(*s, ed, 4, {100, 100}, &changed, &t2);
    EXPECT_FALSE(s->GetVertex(2)->IsSelected());
    // A click on empty space without Shift deselects everything.
    int t3 = 0;
    selection::SelectPointAt(*s, ed, 0, {50, 60}, &changed, &t3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->GetVertex(i)->IsSelected());
    // A state that is not points-editable ignores clicks.
    selection::SetPointsEditable(*s, 0);
    int t4 = 0;
    selection::SelectPointAt(*s, ed, 0, {10, 10}, &changed, &t4);
    EXPECT_FALSE(s->GetVertex(0)->IsSelected());
}

TEST_F(ShapeOps, OnePointTakenPerClick) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{10, 10}, {11, 10}, {100, 100}});
    selection::SetPointsEditable(*s, 1);
    s->GetVertex(0)->Select();
    s->GetVertex(1)->Select();
    int changed = 0, taken = 0;
    // Vertices 0 and 1 are one unit apart and both selected beforehand. The plain click is taken
    // by vertex 0, and vertex 1 loses its selection despite lying so close.
    selection::SelectPointAt(*s, ed, 0, {10, 10}, &changed, &taken);
    EXPECT_TRUE(s->GetVertex(0)->IsSelected());
    EXPECT_FALSE(s->GetVertex(1)->IsSelected());
}

TEST_F(ShapeOps, RubberBandSelection) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{10, 10}, {50, 10}, {90, 90}});
    // The anchor (20, 80) lies below the first band and the control point (30, 30) inside it, so
    // the two parts of one vertex must come out differently.
    s->AddSplineVertexAt(20, 80, 30, 30, 0);
    selection::SetPointsEditable(*s, 1);
    int changed = 0, fresh = 0;
    selection::SelectPointsInRect(*s, ed, 0, RectI{0, 0, 60, 60}, &changed, &fresh);
    EXPECT_TRUE(s->GetVertex(0)->IsSelected());
    EXPECT_TRUE(s->GetVertex(1)->IsSelected());
    EXPECT_FALSE(s->GetVertex(2)->IsSelected());
    EXPECT_FALSE(s->GetVertex(3)->IsSelected());
    EXPECT_TRUE(s->GetVertex(3)->IsControlSelected());
    EXPECT_EQ(fresh, 1);
    // Shift toggles inside and leaves the rest.
    selection::SelectPointsInRect(*s, ed, 4, RectI{0, 0, 40, 40}, &changed, &fresh);
    // The band up to 40 holds vertex 0 and the control point at (30, 30). Both were selected, so
    // both are dropped; vertex 1 at x 50 lies outside and keeps its selection.
    EXPECT_FALSE(s->GetVertex(0)->IsSelected());
    EXPECT_TRUE(s->GetVertex(1)->IsSelected());
    EXPECT_FALSE(s->GetVertex(3)->IsControlSelected());
    // The right and bottom edges are outside.
    selection::SelectPointsInRect(*s, ed, 0, RectI{0, 0, 50, 11}, &changed, &fresh);
    // With right edge 50 and bottom edge 11, the point (10, 10) is still inside while (50, 10)
    // lies exactly on the right edge and is left out.
    EXPECT_TRUE(s->GetVertex(0)->IsSelected());
    EXPECT_FALSE(s->GetVertex(1)->IsSelected());
}

TEST_F(ShapeOps, SelectionCarriedToAnotherFrameByMarks) {
    NSidedShape parent("p", 1);
    auto a = Poly(parent, {{0, 0}, {10, 0}, {10, 10}});
    auto b = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    // After the copy, b's vertices point at the same vertex parents as a's. A mark set through a
    // can therefore lead to the matching vertex in b.
    a->CopyTo(b.get());
    a->GetVertex(1)->Select();
    // The member pointer names the flag that carries the mark; both calls must be given the same
    // one, or the second finds nothing that the first has set.
    selection::MarkParentsOfSelected(*a, selection::PointPart::Anchor, &CVertexParent::m_bMark);
    selection::SelectPointsOfMarkedParents(*b, selection::PointPart::Anchor, &CVertexParent::m_bMark);
    EXPECT_TRUE(b->GetVertex(1)->IsSelected());
    EXPECT_FALSE(b->GetVertex(0)->IsSelected());
    // Without clearing b, its selection from the first round would satisfy the checks of the
    // second.
    b->DeselectAllPoints();
    // Leaving a key frame keeps its point selection for the next one.
    a->MarkParentsOfSelectedVertices();
    b->SelectVerticesOfMarkedParents();
    EXPECT_TRUE(b->GetVertex(1)->IsSelected());
    EXPECT_FALSE(b->GetVertex(2)->IsSelected());
}

TEST_F(ShapeOps, ControlPointSelectionCarriedByItsOwnMarks) {
    NSidedShape parent("p", 1);
    auto a = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    a->AddLineVertexAt(0, 0, 0);
    a->AddSplineVertexAt(10, 0, 5, 5, 0);
    a->AddLineVertexAt(10, 10, 0);
    auto b = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    a->CopyTo(b.get());
    a->GetVertex(1)->SelectControl();
    a->MarkParentsOfSelectedVertices();  // no anchor is selected: nothing marked
    a->MarkParentsOfSelectedControlPoints();
    // Anchors and control points travel on separate marks. The anchor pass finds no mark, so
    // vertex 1 stays unselected, and only the next call selects its control point.
    b->SelectVerticesOfMarkedParents();
    b->SelectControlPointsOfMarkedParents();
    EXPECT_TRUE(b->GetVertex(1)->IsControlSelected());
    EXPECT_FALSE(b->GetVertex(1)->IsSelected());
    EXPECT_FALSE(b->GetVertex(2)->IsSelected());
    // This clears anchors alone; control points need their own call below.
    b->DeselectVertices();
    EXPECT_TRUE(b->GetVertex(1)->IsControlSelected());
    b->DeselectAllControls();
    EXPECT_FALSE(b->GetVertex(1)->IsControlSelected());
}

// ---- adding, bending and deleting points ------------------------------------------------

TEST_F(ShapeOps, DeletingKeepsMinimumPoints) {
    NSidedShape closed("c", 1), open("o", 0);
    auto tri = Poly(closed, {{0, 0}, {50, 0}, {0, 50}});
    // A closed outline keeps at least three points. The refusal returns 0 and also reaches the
    // user as a message on the host.
    EXPECT_EQ(selection::DeletePointAt(*tri, ed, {50, 0}), 0);
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_EQ(host.Messages().back().text, "Point cannot be deleted.");
    auto line = Poly(open, {{0, 0}, {50, 0}, {100, 0}});
    // An open outline may shrink to two points, so this deletion passes and the next one, at two,
    // is refused.
    EXPECT_EQ(selection::DeletePointAt(*line, ed, {50, 0}), 1);
    EXPECT_EQ(line->GetVertexCount(), 2);
    EXPECT_EQ(selection::DeletePointAt(*line, ed, {100, 0}), 0);

    auto quad = Poly(closed, {{0, 0}, {50, 0}, {50, 50}, {0, 50}});
    for (int i = 0; i < 4; ++i) quad->GetVertex(i)->Select();
    int all = 1;
    // All four points are selected but a closed outline must keep three, so only one goes. The
    // flag enters as 1 and comes back as 0 because some selected points remain.
    selection::DeleteSelectedPoints(*quad, ed, &all);
    EXPECT_EQ(quad->GetVertexCount(), 3);
    EXPECT_EQ(all, 0);
}

TEST_F(ShapeOps, BendAndStraighten) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{0, 0}, {100, 0}, {100, 100}});
    // The click lies near the middle of the segment from vertex 0 to vertex 1. A curve belongs to
    // the vertex that ends its segment, so vertex 1 becomes the spline and gets the control point
    // at x 50.
    EXPECT_EQ(selection::BendSegmentAt(*s, ed, {50, 1}, nullptr), 1);
    ASSERT_TRUE(s->GetVertex(1)->IsSpline());
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetControlX(), 50.0f);
    // Vertex and vertex parent have to agree in kind: after the bend, slot 1 of the parent's list
    // is a spline too, and the vertex points at exactly that entry.
    EXPECT_EQ(s->GetVertex(1)->GetParent(), parent.GetVertexParent(1));
    EXPECT_TRUE(parent.GetVertexParent(1)->IsSpline());
    // Bending a segment that already ends in a curve does nothing.
    EXPECT_EQ(selection::BendSegmentAt(*s, ed, {50, 1}, nullptr), 0);
    EXPECT_EQ(selection::RemoveControlAt(*s, ed, {50, 1}, nullptr), 1);
    EXPECT_FALSE(s->GetVertex(1)->IsSpline());
    EXPECT_FALSE(parent.GetVertexParent(1)->IsSpline());
    // After two conversions the vertex parent has just the one use by this state; none was lost or
    // counted twice.
    EXPECT_EQ(parent.GetVertexParent(1)->GetUseCount(), 1);
}

TEST_F(ShapeOps, ExtendOpenOutlineFromAnEnd) {
    NSidedShape parent("p", 0);
    auto s = Poly(parent, {{0, 0}, {100, 0}});
    // Extending needs a selected state, so the same outline is refused here and accepted after
    // Select().
    EXPECT_EQ(selection::CanExtendFromEndPoint(*s, ed), 0);
    s->Select();
    EXPECT_EQ(selection::CanExtendFromEndPoint(*s, ed), 1);
    // Halfway between both ends: the new point goes before the first.
    EXPECT_EQ(selection::ExtendFromEndPoint(*s, ed, {50, 50}), 1);
    // Both ends are about 70.7 units from (50, 50), and the tie goes to the first, so the new
    // point has index 0 and the old ones move up.
    ASSERT_EQ(s->GetVertexCount(), 3);
    EXPECT_FLOAT_EQ(s->GetVertex(0)->GetX(), 50.0f);
    NSidedShape closed("c", 1);
    auto c = Poly(closed, {{0, 0}, {100, 0}, {0, 100}});
    c->Select();
    // A closed outline has no end to extend from, so selection alone is not enough.
    EXPECT_EQ(selection::ExtendFromEndPoint(*c, ed, {50, 50}), 0);
}

TEST_F(ShapeOps, AddPointOnOutlineRemembersItsParents) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{0, 0}, {100, 0}, {100, 100}});
    // The click is 2 units off the first segment; the new point is put on the outline itself at
    // (40, 0) and becomes vertex 1.
    EXPECT_EQ(selection::AddPointOnOutline(*s, ed, {40, 2}, {0, 0}, 1.0f), 1);
    EXPECT_EQ(s->GetVertexCount(), 4);
    EXPECT_EQ(ed.addedShapeParent, &parent);
    // The settings keep pointers to the shape parent and the new vertex parent, which sits at the
    // same index in the list as the new vertex does in the state.
    EXPECT_EQ(ed.addedVertexParent, parent.GetVertexParent(1));
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetX(), 40.0f);
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetY(), 0.0f);
    ed.onlySelectedHittable = true;
    EXPECT_EQ(selection::AddPointOnOutline(*s, ed, {40, 2}, {0, 0}, 1.0f), 0);  // only selected shapes are hit
}

TEST_F(ShapeOps, RebindPointParentsToAnotherShape) {
    NSidedShape a("a", 1), b("b", 1);
    auto s = Poly(a, {{0, 0}, {10, 0}, {10, 10}});
    b.AddVertexParent(std::make_unique<CLineVertexParent>(0));
    b.AddVertexParent(std::make_unique<CSplineVertexParent>(0));
    b.AddVertexParent(std::make_unique<CLineVertexParent>(0));
    // Points are matched by index: vertex i moves to vertex parent i of b, and its use count moves
    // with it. The target list therefore needs an entry for each point, as prepared above.
    selection::RebindPointParents(*s, &a, &b, nullptr);
    EXPECT_EQ(s->GetShapeParent(), &b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->GetVertex(i)->GetParent(), b.GetVertexParent(i));
        EXPECT_EQ(b.GetVertexParent(i)->GetUseCount(), 1);
        EXPECT_EQ(a.GetVertexParent(i)->GetUseCount(), 0);
    }
    // Slot 1 in b is a spline, so the line vertex changes kind to match it. Its control point
    // starts midway between x 0 and x 10, at 5.
    EXPECT_TRUE(s->GetVertex(1)->IsSpline());
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetControlX(), 5.0f);
    EXPECT_EQ(a.GetUseCount(), 0);
    EXPECT_EQ(b.GetUseCount(), 1);
}

// ---- moves from a saved state ------------------------------------------------------------

TEST_F(ShapeOps, MovesAreComputedFromTheSavedState) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{0, 0}, {10, 0}, {10, 10}});
    auto saved = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    s->CopyTo(saved.get());
    s->Select();
    // Each step passes the total offset since the saved state, not an increment. The last step
    // alone decides the result, 0.25 times 100 being 25; adding the steps up would give 1262.5 and
    // gather rounding errors.
    for (int step = 1; step <= 100; ++step)
        s->HitTestSelectedForMove(nullptr, saved.get(), 0.25f * step, -0.5f * step, nullptr);
    EXPECT_FLOAT_EQ(s->Position().x, 25.0f);
    EXPECT_FLOAT_EQ(s->Position().y, -50.0f);
    s->GetVertex(2)->Select();
    // Only the selected vertex moves: vertex 2 goes from 10 to 20 in x, while vertex 0 stays at 0.
    for (int step = 1; step <= 100; ++step) s->MovePointsFrom(saved.get(), 0.1f * step, 0.0f);
    EXPECT_FLOAT_EQ(s->GetVertex(2)->GetX(), 20.0f);
    EXPECT_FLOAT_EQ(s->GetVertex(0)->GetX(), 0.0f);
    const float scale[8] = {0, 10, 0, 10, 0, 1, 0, 0};
    // The saved state is the source again, so the moves made above do not count: vertex 1 starts
    // from stage x 10, not from 35.
    EXPECT_EQ(s->TransformFromState(ed, 0, saved.get(), scale, 8), 1);
    // The stage position doubles about the left side, whatever the translation.
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetX() + s->Position().x, 20.0f);
    EXPECT_EQ(s->TransformFromState(ed, 4, saved.get(), scale, 8), 0);  // too few values
}

TEST_F(ShapeOps, RotationPointOfAState) {
    NSidedShape b("b", 1);
    auto sb = Poly(b, {{0, 0}});
    sb->Select();
    // On a selected state the pivot is written to the parent and to the state; one coordinate is
    // checked on each.
    sb->SetPivot({7, 8});
    EXPECT_FLOAT_EQ(b.m_Pivot.x, 7.0f);
    EXPECT_FLOAT_EQ(sb->m_Pivot.y, 8.0f);
}

// ---- forwarded settings -------------------------------------------------------------------

TEST_F(ShapeOps, OutlinesMasksAndEffects) {
    NSidedShape parent("p", 0);
    auto two = Poly(parent, {{0, 0}, {10, 0}});
    two->Select();
    // Two points enclose nothing, so closing has no effect until a third is added.
    two->CloseOutline();
    EXPECT_EQ(parent.IsClosed(), 0);
    two->AddLineVertexAt(10, 10, 0);
    two->m_nLineStyle = 2;
    // Closing also resets the line style, here from 2 to 0.
    two->CloseOutline();
    EXPECT_EQ(parent.IsClosed(), 1);
    EXPECT_EQ(two->m_nLineStyle, 0);
    two->OpenOutline();
    EXPECT_EQ(parent.IsClosed(), 0);

    parent.SetShadow(true);
    parent.SetShadowColor(255);
    // Becoming a mask removes the shadow and clears its colour, so the shadow set above must be
    // gone afterwards.
    EXPECT_EQ(two->MakeMask(), 1);
    EXPECT_EQ(parent.IsMask(), 1);
    EXPECT_EQ(parent.GetMdValue(), 1);
    EXPECT_EQ(parent.HasShadow(), 0);
    EXPECT_EQ(parent.GetShadowColor(), 0u);
    EXPECT_EQ(two->RemoveMask(), 1);
    EXPECT_EQ(parent.GetMdValue(), -1);
    // A masked shape cannot become a mask.
    NSidedByFrame cover(&parent, 0, 1, 0, 1);
    two->SetMaskPartner(&cover);
    EXPECT_EQ(two->MakeMask(), 0);
    // The partner is held by pointer and the cover dies before the state does, so the link is cut
    // as soon as the check is done.
    two->SetMaskPartner(nullptr);

    parent.SetShadow(true);
    int flag = 0;
    EXPECT_EQ(two->RemoveAllEffects(&flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(parent.HasShadow(), 0);
    EXPECT_EQ(two->SetNmValue(), 1);
    EXPECT_EQ(parent.GetSmoothMotion(), 1);

    // Before a shape becomes a button its shadow goes, and the caller is told.
    parent.SetShadow(true);
    int prepared = 0;
    // An unselected state is passed over: its shadow stays and the caller's flag remains 0.
    two->Deselect();
    two->PrepareForButton(&prepared);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(parent.HasShadow(), 1);
    two->Select();
    two->PrepareForButton(&prepared);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(parent.HasShadow(), 0);
}

TEST_F(ShapeOps, RemovingAllEffectsEmptiesTheActionsAndKeepsTheShadowSettings) {
    // A parent with actions, as symbols have.
    class Acting : public NSidedShape {
    public:
        using NSidedShape::NSidedShape;
        // Stands in for a real action list: DeleteAllActions sets it to 0, so the count shows
        // whether the removal reached the parent.
        int actions = 2;
        int GetActionCount() const override { return actions; }
        void DeleteAllActions() override { actions = 0; }
    };
    Acting parent("p", 1);
    auto s = Poly(parent, {{0, 0}, {10, 0}, {10, 10}});
    parent.SetShadow(true);
    parent.SetShadowOffset({9, 4});
    parent.SetIsMask(1);
    parent.SetMaskDepth(2);
    int flag = 0;
    // Not selected: nothing goes.
    EXPECT_EQ(s->RemoveAllEffects(&flag), 0);
    EXPECT_EQ(parent.GetActionCount(), 2);
    s->Select();
    EXPECT_EQ(s->RemoveAllEffects(&flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(parent.GetActionCount(), 0);
    EXPECT_EQ(parent.HasShadow(), 0);
    // Only the shadow itself is switched off. The offset survives here, unlike with
    // SetShadow(false), which puts it back to (5, 5).
    EXPECT_EQ(parent.ShadowOffset(), (PointI{9, 4}));
    EXPECT_EQ(parent.IsMask(), 0);
}

// ---- ordering and the score -------------------------------------------------------------------

TEST_F(ShapeOps, MoveParentAfterTable) {
    NSidedShape p("p", 1), q("q", 1), r("r", 1);
    auto s = Poly(p, {{0, 0}});
    // The parent being placed is p, the one the state belongs to. In the last row the other parent
    // is p itself and is not in the list, so there is no place to insert after and the list stays
    // as it is.
    struct Case {
        const char* name;
        std::vector<CShapeParent*> list;
        CShapeParent* other;
        std::vector<CShapeParent*> expect;
    } cases[] = {
        {"absent, no other: front", {&q, &r}, nullptr, {&p, &q, &r}},
        {"absent: after other", {&q, &r}, &q, {&q, &p, &r}},
        {"before other: moves after it", {&p, &q, &r}, &r, {&q, &r, &p}},
        {"after other: stays", {&q, &p, &r}, &q, {&q, &p, &r}},
        {"other missing: unchanged", {&q, &r}, &p, {&q, &r}},
    };
    for (auto& c : cases) {
        s->MoveParentAfter(c.list, c.other);
        EXPECT_EQ(c.list, c.expect) << c.name;
    }
}

TEST_F(ShapeOps, ScoreCellsStayInsideTheRow) {
    NSidedShape p("p", 1), busy("busy", 1);
    // Each cell is filled beforehand, so a write past the last cell would be the only way to find
    // room for the sound.
    std::vector<ScoreRow> rows(4);
    for (auto& row : rows) {
        for (int c = 0; c < ScoreRow::kCells; ++c) {
            row.code[c] = 5;
            row.parent[c] = &busy;
        }
    }
    ScoreContribution what;
    what.playTime = 100.0;
    what.actionCodes = {12, 3};
    PlaceOnScore(rows, 1, 12.0, &p, what);
    // No free cell for the sound; the actions overwrite cell 0 of the row.
    EXPECT_EQ(rows[1].code[0], 3);
    EXPECT_EQ(rows[1].parent[0], &p);
    EXPECT_EQ(p.m_bMark, 1);

    NSidedShape q("q", 1);
    std::vector<ScoreRow> free(5);
    free[3].endsSound = true;
    // Cell 0 is taken in row 1 only, yet the sound uses cell 1 from row 0 on: it keeps to one
    // column that is free along its run. In that column 1 marks the start and 2 a row where it
    // continues.
    free[1].code[0] = 7;
    ScoreContribution sound;
    sound.playTime = 100.0;
    PlaceOnScore(free, 0, 12.0, &q, sound);
    EXPECT_EQ(free[0].code[1], 1);
    EXPECT_EQ(free[1].code[1], 2);
    EXPECT_EQ(free[2].code[1], 2);
    EXPECT_EQ(free[3].code[1], 0);            // an action of kind 6 or 7 ends it
    PlaceOnScore(free, 99, 12.0, &q, sound);  // a start past the rows does nothing
}

TEST_F(ShapeOps, UseCountsAndDumps) {
    NSidedShape p("p", 1);
    auto s = Poly(p, {{0, 0}, {1, 1}});
    int count = 0;
    // The counter is passed by pointer and starts at 0; one vertex of this state uses vertex
    // parent 1.
    s->CountPointParentUses(p.GetVertexParent(1), &count);
    EXPECT_EQ(count, 1);
    std::string dump;
    // Both dumps append to the string instead of replacing it, and the frame number printed is the
    // one the caller passes.
    s->DumpBufferState(dump, 3, &p, 0);
    s->DumpPointParentState(dump, 4, p.GetVertexParent(0));
    EXPECT_EQ(dump, "      ModFrame 3 -- 1\n      ModFrame 4 -- 1\n");
    CShapeBitmap bmp("x.png");
    int flag = 0;
    EXPECT_EQ(s->UsesBitmap(&flag, &bmp), 0);
    p.SetShapeBitmap(&bmp);
    EXPECT_EQ(s->UsesBitmap(&flag, &bmp), 1);
    EXPECT_EQ(flag, 1);
    // The bitmap was declared after the shape and is destroyed before it, so the shape has to let
    // go of the pointer first.
    p.SetShapeBitmap(nullptr);
}

}  // namespace

namespace {

TEST_F(ShapeOps, NumericPositionOfTheSelectedPoint) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{0, 0}, {10, 0}, {10, 10}});
    // Moves the state so that stage and local coordinates differ, which the later checks depend
    // on.
    s->m_Position.x = 100;
    int flag = 0;
    float x = 0, y = 0;
    // With nothing selected the call still returns 1 and leaves the flag at 0: finding no point is
    // not a failure.
    EXPECT_EQ(selection::GetSelectedPointPosition(*s, &flag, &x, &y), 1);
    EXPECT_EQ(flag, 0);
    s->GetVertex(1)->Select();
    EXPECT_EQ(selection::GetSelectedPointPosition(*s, &flag, &x, &y), 1);
    EXPECT_EQ(flag, 1);
    // The result is in stage coordinates, position 100 plus local 10.
    EXPECT_FLOAT_EQ(x, 110.0f);
    // The flag carries over from call to call, so a point found when one was already reported
    // gives 0, just as two selected points in one state do.
    EXPECT_EQ(selection::GetSelectedPointPosition(*s, &flag, &x, &y), 0);  // already one
    s->GetVertex(2)->Select();
    flag = 0;
    EXPECT_EQ(selection::GetSelectedPointPosition(*s, &flag, &x, &y), 0);  // two selected
    // Stage x 150 less position 100 gives local 50. Of the two selected points only vertex 1, the
    // first, is moved.
    EXPECT_EQ(selection::SetSelectedPointPosition(*s, 150, 20), 1);
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetX(), 50.0f);
    EXPECT_FLOAT_EQ(s->GetVertex(2)->GetX(), 10.0f);
    s->DeselectAllPoints();
    EXPECT_EQ(selection::SetSelectedPointPosition(*s, 0, 0), 0);
}

TEST_F(ShapeOps, ScaleAndTranslateKeepsStagePositions) {
    NSidedShape parent("p", 1);
    auto s = Poly(parent, {{0, 0}, {10, 0}});
    s->m_Position.x = 20;
    // The first argument tells whether the state takes part; with 0 the factor of 2 is ignored.
    s->ScaleAndTranslate(0, 2.0f, 20, 0, 0, 0);  // not marked: nothing
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetX(), 10.0f);
    s->ScaleAndTranslate(1, 2.0f, 20, 0, 5, 0);
    // Stage x of vertex 1: 30 about 20 doubled is 40, then moved by 5.
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetX() + s->Position().x, 45.0f);
    // Vertex 0 lies on the scaling centre at stage x 20, so doubling leaves it there and only the
    // shift of 5 shows.
    EXPECT_FLOAT_EQ(s->GetVertex(0)->GetX() + s->Position().x, 25.0f);
}

}  // namespace

namespace {

TEST_F(ShapeOps, KindChangeWithoutTheMovieLeavesSharedPointsAlone) {
    // Two key frames share the vertex parents; without the movie's walk a
    // bend in one frame must not delete a parent the other still uses.
    NSidedShape parent("p", 1);
    auto a = Poly(parent, {{0, 0}, {100, 0}, {100, 100}});
    auto b = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    a->CopyTo(b.get());
    // The same click bends a shape that has a single state. Here vertex parent 1 is also used by b
    // and no sink is set in the settings, so the bend is refused and both frames keep their line.
    EXPECT_EQ(selection::BendSegmentAt(*a, ed, {50, 1}, nullptr), 0);
    EXPECT_FALSE(a->GetVertex(1)->IsSpline());
    EXPECT_EQ(b->GetVertex(1)->GetParent(), parent.GetVertexParent(1));
    // With the movie's conversion installed, the walk is handed to it.
    struct CountingSink : PointEditSink {
        int calls = 0;
        // Counts the request and reports success without converting anything, so only the number
        // of calls is checked afterwards.
        bool ConvertVertexKind(CShapeParent&, CVertexParent&) override {
            ++calls;
            return true;
        }
    } sink;
    ed.pointEdits = &sink;
    selection::BendSegmentAt(*a, ed, {50, 1}, nullptr);
    // One bend leads to one request for the vertex parent, not one for each frame that uses it.
    EXPECT_EQ(sink.calls, 1);
}

}  // namespace

namespace {

TEST_F(ShapeOps, RangeSelectionOverKeyFrames) {
    // Five key frames of one shape; a click in frame 2 with the scopes
    // "to first" and "to last".
    for (bool toFirst : {true, false}) {
        // A new parent for each pass keeps flags set in the first pass from reaching the second.
        NSidedShape parent("p", 1);
        std::vector<std::unique_ptr<NSidedByFrame>> owned;
        owned.push_back(Poly(parent, {{0, 0}, {10, 0}, {10, 10}}));
        for (int k = 1; k < 5; ++k) {
            owned.push_back(std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1));
            // The copies share the vertex parents of frame 0, which lets the range selection find
            // the same point in the other frames.
            owned[0]->CopyTo(owned.back().get());
        }
        std::vector<std::vector<ShapeByFrame*>> frames;
        for (auto& s : owned) frames.push_back({s.get()});
        owned[4]->GetVertex(0)->Select();                     // dropped by the range selection
        // The flag sits on the shared vertex parent and so stands for all five frames. Afterwards
        // point 2 must be selected only inside the range.
        parent.GetVertexParent(2)->m_bAllFramesSelected = 1;  // loses the flag, selected again in range
        selection::SelectVertexRange(owned[2]->GetVertex(1), false, frames, 2, toFirst);
        for (int k = 0; k < 5; ++k) {
            // The clicked frame belongs to both ranges: frames 0 to 2 towards the first, frames 2
            // to 4 towards the last.
            const bool inRange = toFirst ? k <= 2 : k >= 2;
            EXPECT_EQ(owned[k]->GetVertex(1)->IsSelected() != 0, inRange) << k << toFirst;
            EXPECT_EQ(owned[k]->GetVertex(2)->IsSelected() != 0, inRange) << k << toFirst;
            EXPECT_FALSE(owned[k]->GetVertex(0)->IsSelected()) << k << toFirst;
        }
    }
}

}  // namespace
