/*
 * Exercises shapes made of vertices, where a parent owns a list of vertex parents and per-frame
 * states hold vertices that point into that list by index. A test builds the parent first, binds
 * one or more states to it, adds vertices through a state (which grows the parent's list too),
 * runs an operation and compares coordinates, bindings and use counts. Transforms and fill drags
 * need a reference state, copied beforehand with CopyTo, because each result is worked out from
 * that reference rather than from the current values. Selection and the parent's lock decide
 * whether such an operation has an effect. Parents are declared before the states bound to them,
 * so they outlive them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/host/scripted_host.h"
#include "model/movie/fun_movie.h"
#include "model/selection/edit_settings.h"
#include "support/shape_fixture.h"

using namespace glim;
using namespace glim::test;

namespace {

// The state is constructed with the parent's address, so the parent has to be the first member:
// members are built in declaration order and destroyed in reverse. Swapping them would bind the
// state to an object that does not exist yet.
struct OutlineShape {
    NSidedShape parent{"s", 1};
    NSidedByFrame state{&parent, 0, 1, 0, 1};

    OutlineShape(std::initializer_list<PointF> pts, int closed = 1, int filled = 1) {
        parent.SetClosed(closed);
        state.m_bFilled = filled;
        // The last argument 0 continues the current contour; passing 1, as the ring further down
        // does, begins a new one. Each call also appends a vertex parent to the parent's list.
        for (auto p : pts) state.AddLineVertexAt(p.x, p.y, 0);
    }
};

TEST(VertexShapeHitTest, OutlineBand) {
    OutlineShape seg({{0, 10}, {100, 10}}, 0, 0);
    // The segment lies at y 10. Rows 7 to 12 hit while 6 and 13 miss, so the band reaches three
    // pixels up and two down. Along the segment the start x 0 hits and the end x 100 misses, which
    // matches a region whose right and bottom edges are excluded.
    struct {
        PointI p;
        int hit;
    } cases[] = {{{50, 7}, 1}, {{50, 12}, 1}, {{50, 13}, 0}, {{50, 6}, 0}, {{100, 10}, 0}, {{0, 10}, 1}};
    for (auto c : cases)
        EXPECT_EQ(seg.state.HitTestOutline(c.p, {0, 0}, 1.0f) != -1, c.hit != 0) << c.p.x << "," << c.p.y;

    // Open triangle: the missing closing side is not hit; closed, it reports vertex 0.
    OutlineShape tri({{0, 0}, {100, 0}, {0, 100}}, 0, 0);
    EXPECT_EQ(tri.state.HitTestOutline({0, 50}, {0, 0}, 1.0f), -1);
    tri.parent.SetClosed(1);
    EXPECT_EQ(tri.state.HitTestOutline({0, 50}, {0, 0}, 1.0f), 0);
    // A side is reported by the index of the vertex it ends at: the side from vertex 0 to vertex 1
    // gives 1, and the closing side back to the start gives 0. That makes -1 the only value for a
    // miss, so callers must not treat 0 as one.
    EXPECT_EQ(tri.state.HitTestOutline({50, 1}, {0, 0}, 1.0f), 1);
    // Translation and zoom move the band.
    tri.state.m_Position.x = 10;
    // The middle of the first side is x 50, which the position moves to 60 and the zoom doubles to
    // 120. The position is therefore applied before the zoom, and the two rows below the line are
    // still measured in view pixels.
    EXPECT_EQ(tri.state.HitTestOutline({120, 2}, {0, 0}, 2.0f), 1);
}

TEST(VertexShapeHitTest, InsideFilledHolesAndUnfilled) {
    // A ring: outer square and an inner square starting with a restart vertex.
    NSidedShape parent("ring", 1);
    NSidedByFrame ring(&parent, 0, 1, 0, 1);
    for (PointF p : {PointF{0, 0}, PointF{100, 0}, PointF{100, 100}, PointF{0, 100}}) ring.AddLineVertexAt(p.x, p.y, 0);
    ring.AddLineVertexAt(30, 30, 1);
    for (PointF p : {PointF{70, 30}, PointF{70, 70}, PointF{30, 70}}) ring.AddLineVertexAt(p.x, p.y, 0);
    // Both squares run in the same direction, so a winding count at (50,50) would be 2 and call it
    // inside. The expected 0 needs crossings counted as odd or even: going right from (50,50)
    // crosses x 70 and x 100, an even number, while from (90,50) only x 100 is crossed.
    struct {
        PointI p;
        int inside;
    } cases[] = {{{10, 10}, 1}, {{50, 50}, 0}, {{90, 50}, 1}, {{150, 50}, 0}, {{-1, 50}, 0}};
    for (auto c : cases) EXPECT_EQ(ring.ContainsViewPoint(c.p, {0, 0}, 1.0f), c.inside) << c.p.x << "," << c.p.y;

    OutlineShape sq({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1, 0);
    EXPECT_EQ(sq.state.ContainsViewPoint({50, 50}, {0, 0}, 1.0f), 0);  // unfilled: outline only
    // One pixel below the top side is within the outline band, so an unfilled shape can still be
    // picked there.
    EXPECT_EQ(sq.state.ContainsViewPoint({50, 1}, {0, 0}, 1.0f), 1);
    sq.state.m_bFilled = 1;
    EXPECT_EQ(sq.state.ContainsViewPoint({50, 50}, {0, 0}, 1.0f), 1);
}

TEST(VertexShapeHitTest, VertexAndControlHandles) {
    constexpr int kHandle = 3;
    OutlineShape s({{10, 10}, {50, 10}});
    // The curve's anchor is (50,50) and its control point (80,30). Both handles belong to vertex
    // 2, which is why FindVertexAt and FindControlAt give the same index for different places.
    s.state.AddSplineVertexAt(50, 50, 80, 30, 0);
    EXPECT_EQ(s.state.FindVertexAt({11, 11}, {0, 0}, 1.0f, kHandle), 0);
    EXPECT_EQ(s.state.FindVertexAt({52, 48}, {0, 0}, 1.0f, kHandle), 2);
    EXPECT_EQ(s.state.FindVertexAt({30, 30}, {0, 0}, 1.0f, kHandle), -1);
    EXPECT_EQ(s.state.FindControlAt({80, 30}, {0, 0}, 1.0f, kHandle), 2);
    // Vertex 0 is at this point but is straight, so it offers no control handle to find.
    EXPECT_EQ(s.state.FindControlAt({10, 10}, {0, 0}, 1.0f, kHandle), -1);
    // At zoom 3.02 the handles still catch the centre pixel.
    EXPECT_EQ(s.state.FindVertexAt({30, 30}, {0, 0}, 3.02f, kHandle), 0);
}

TEST(VertexShapeBounds, RectanglesAndRanges) {
    OutlineShape s({{10, 20}, {50, 20}, {30, 60}});
    s.state.m_Position.x = 5;
    RectI r = s.state.Bounds();
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 55);
    EXPECT_EQ(r.bottom, 60);
    // The view rectangle is the position added first, then the zoom, then the origin: the left
    // side is (10 + 5) * 2 + 100 = 130 and the right side (50 + 5) * 2 + 100 = 210.
    r = s.state.Bounds({.origin = PointF{100, 0}, .zoom = 2.0f});
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.right, 210);
    const RectF f = s.state.BoundsF();
    EXPECT_FLOAT_EQ(f.left, 15.0f);
    EXPECT_FLOAT_EQ(f.bottom, 60.0f);
    RectF range = s.state.StageRange();
    EXPECT_FLOAT_EQ(range.left, 15.0f);
    EXPECT_FLOAT_EQ(range.right, 55.0f);

    // A single vertex has no extent of its own, yet it yields a rectangle two units wide and high,
    // so the shape does not end up with an empty area.
    OutlineShape one({{7, 7}});
    r = one.state.Bounds();
    EXPECT_EQ(r.Width(), 2);
    EXPECT_EQ(r.Height(), 2);
    range = one.state.StageRange();
    EXPECT_FLOAT_EQ(range.bottom - range.top, 2.0f);

    // Without vertices the bounds are the default rectangle, and both hit tests answer with their
    // usual miss value, so callers need no separate check for an empty outline.
    OutlineShape none({});
    EXPECT_EQ(none.state.Bounds(), RectI{});
    EXPECT_EQ(none.state.BoundsF(), RectF{});
    EXPECT_EQ(none.state.HitTestOutline({0, 0}, {0, 0}, 1.0f), -1);
    EXPECT_EQ(none.state.ContainsViewPoint({0, 0}, {0, 0}, 1.0f), 0);

    // A curve bulges the bounds beyond its anchors but not to its control point.
    OutlineShape c({{0, 0}});
    // The ends are at y 0 and the control point at y 100, so the middle of the quadratic curve is
    // at 0.5 * 100 = 50. The limits 40 and 60 leave room for flattening and margins, yet still
    // rule out both the flat chord and the control point.
    c.state.AddSplineVertexAt(100, 0, 50, 100, 0);
    r = c.state.Bounds();
    EXPECT_GT(r.bottom, 40);
    EXPECT_LT(r.bottom, 60);
    // ControlBounds does take in the control point, so it reaches exactly 100 here.
    r = c.state.ControlBounds();
    EXPECT_EQ(r.bottom, 100);
}

// An outline told as plain vertices has the bounds of the state that holds the same vertices
// (a tween's steps are bounded so without making their states).
TEST(VertexShapeBounds, TheBoundsOfAnOutlineAreThoseOfItsState) {
    struct Case {
        const char* name;
        std::vector<OutlineVertex> vertices;
        PointF position;
    };
    // Fractions expose the order of adding and rounding. In the second case x 50.51 plus position
    // 5.75 is 56.26, whereas rounding the parts first would give 51 + 6 = 57. Both ways of getting
    // the bounds have to combine them alike or the rectangles differ by a pixel.
    const Case cases[] = {
        {"straight, whole", {{10, 20}, {50, 20}, {30, 60}}, {5, 0}},
        {"straight, fractional and negative", {{-10.5f, 20.49f}, {50.51f, -3.5f}, {30.2f, 60.7f}}, {5.75f, -2.25f}},
        {"a single point", {{7.4f, 7.6f}}, {0.5f, 0.5f}},
        {"straight, then a curve", {{0, 0}, {40.5f, 3}, {100, 0, 50, 100, true}, {20, 10}}, {1.5f, 2}},
        {"a curve first", {{0, 0, -30, -40, true}, {100, 0}, {60, 80}}, {-3, 4.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSidedShape parent("s", 1);
        NSidedByFrame state(&parent, 0, 1, 0, 1);
        for (const OutlineVertex& v : c.vertices) {
            if (v.curved)
                state.AddSplineVertexAt(v.x, v.y, v.cx, v.cy, 0);
            else
                state.AddLineVertexAt(v.x, v.y, 0);
        }
        state.m_Position = c.position;
        // The static function gets the position and the plain vertices and needs neither a parent
        // nor a state. The state above exists just to supply the expected rectangle.
        EXPECT_EQ(ShapeWVByFrame::BoundsOfOutline(c.position.x, c.position.y, c.vertices.data(), c.vertices.size()),
                  state.Bounds());
    }
}

TEST(VertexShapeBounds, ManyPointsDoNotOverrun) {
    NSidedShape parent("big", 1);
    NSidedByFrame s(&parent, 0, 1, 0, 1);
    // The 6000 curved vertices spread over x 0 to 299 and y 0 to 19, so the probe at (5000,5000)
    // is far from the outline.
    for (int i = 0; i < 6000; ++i) s.AddSplineVertexAt(float(i % 300), float(i / 300), float(i % 7), 3.0f, 0);
    EXPECT_FALSE(s.Bounds().IsEmpty());
    // The scripted host has to be in place before the hit tests, since at least one message is
    // posted through it while they run. The answer of ContainsViewPoint is left unchecked: what
    // counts is that it returns and that the problem is reported.
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    EXPECT_EQ(s.HitTestOutline({5000, 5000}, {0, 0}, 1.0f), -1);
    s.ContainsViewPoint({10, 10}, {0, 0}, 1.0f);
    EXPECT_FALSE(host.Messages().empty());
}

// ---- vertex editing ----------------------------------------------------------

TEST(VertexEditing, AddingKeepsListsInStep) {
    OutlineShape s({});
    // The return value is the number of vertices after adding, not the index of the new one.
    EXPECT_EQ(s.state.AddLineVertexAt(1, 1, 0), 1);
    EXPECT_EQ(s.state.AddLineVertexAt(2, 2, 0), 2);
    EXPECT_EQ(s.state.AddLineVertexAt(3, 3, 0), 3);
    // The points are given in view pixels and converted back by taking off the origin and dividing
    // by the zoom: x is (40 - 10) / 2 = 15 and the control y is (30 - 10) / 2 = 10.
    s.state.AddSplineVertex(PointI{40, 40}, PointI{20, 30}, PointI{10, 10}, 2.0f, 0);
    ASSERT_EQ(s.state.GetVertexCount(), 4);
    EXPECT_EQ(s.parent.GetVertexParentCount(), 4);
    EXPECT_FLOAT_EQ(s.state.GetVertex(3)->GetX(), 15.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(3)->GetControlY(), 10.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.state.GetVertex(i)->GetParent(), s.parent.GetVertexParent(i));
}

TEST(VertexEditing, InsertOnSegmentTable) {
    struct Case {
        const char* name;
        bool curvePrev, curveCur;
        int index;
        PointI click;
        float ex, ey;
        bool expectCurve;
    } cases[] = {
        {"straight horizontal", false, false, 1, {40, 13}, 40, 0, false},
        {"closing segment at 0", false, false, 0, {0, 50}, 0, 50, false},
        {"curve keeps the click", false, true, 1, {40, 13}, 40, 13, false},
        {"two curves make a curve", true, true, 1, {40, 13}, 40, 13, true},
    };
    for (auto& c : cases) {
        NSidedShape parent("p", 1);
        NSidedByFrame s(&parent, 0, 1, 0, 1);
        if (c.curvePrev)
            s.AddSplineVertexAt(0, 0, -10, -10, 0);
        else
            s.AddLineVertexAt(0, 0, 0);
        if (c.curveCur)
            s.AddSplineVertexAt(100, 0, 50, -20, 0);
        else
            s.AddLineVertexAt(100, 0, 0);
        s.AddLineVertexAt(0, 100, 0);
        s.InsertVertexOnSegment(c.index, c.click, {0, 0}, 1.0f);
        ASSERT_EQ(s.GetVertexCount(), 4) << c.name;
        CVertexByFrame* nv = s.GetVertex(c.index);
        EXPECT_FLOAT_EQ(nv->GetX(), c.ex) << c.name;
        EXPECT_FLOAT_EQ(nv->GetY(), c.ey) << c.name;
        EXPECT_EQ(nv->IsSpline() != 0, c.expectCurve) << c.name;
        // An insertion shifts the later entries in the state and in the parent, so checking each
        // index catches a list that moved without the other.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.GetVertex(i)->GetParent(), parent.GetVertexParent(i)) << c.name;
        if (c.curveCur) {
            // The old control point moves halfway towards the click.
            EXPECT_FLOAT_EQ(s.GetVertex(c.index + 1)->GetControlX(), 70.0f) << c.name;
        }
    }
}

TEST(VertexEditing, InsertForParentAcrossFramesKeepsIndexBinding) {
    // Three frames of a triangle; a point is added in frame 0 on each segment
    // in turn, and the other frames follow through InsertVertexForParent.
    for (int seg = 0; seg < 3; ++seg) {
        NSidedShape parent("p", 1);
        std::vector<std::unique_ptr<NSidedByFrame>> frames;
        for (int k = 0; k < 3; ++k) frames.push_back(std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1));
        frames[0]->AddLineVertexAt(0, 0, 0);
        frames[0]->AddLineVertexAt(100, 0, 0);
        frames[0]->AddLineVertexAt(0, 100, 0);
        for (int k = 1; k < 3; ++k)
            for (int i = 0; i < 3; ++i) {
                // The other frames must share the vertex parents made by frame 0, so they add
                // clones that already carry them. AddLineVertexAt would append three more vertex
                // parents per frame and break the match by index. The shift of 10 * k makes each
                // frame's coordinates distinguishable.
                std::unique_ptr<CVertexByFrame> v = frames[0]->GetVertex(i)->Clone();
                v->m_x += 10.0f * k;
                frames[k]->AddVertex(std::move(v));
            }
        // The new parent lands at `seg`, or last for the closing segment.
        CVertexParent* vp = seg == 2 ? parent.AddVertexParent(std::make_unique<CLineVertexParent>(0))
                                     : parent.InsertVertexParentAt(seg + 1, std::make_unique<CLineVertexParent>(0));
        // The vertex parent is already in the parent's list at this point, and it is the sole
        // argument, so each frame has to find its insertion place from that list. Calling this
        // before the parent has it would leave nothing to locate.
        for (auto& f : frames) f->InsertVertexForParent(vp);
        for (auto& f : frames) {
            ASSERT_EQ(f->GetVertexCount(), 4);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(f->GetVertex(i)->GetParent(), parent.GetVertexParent(i)) << seg;
        }
        // One use for each of the three frames.
        EXPECT_EQ(vp->GetUseCount(), 3);
        // The closing segment's midpoint of frame 1: (10,100)-(10,0) -> (10,50).
        if (seg == 2) {
            EXPECT_FLOAT_EQ(frames[1]->GetVertex(3)->GetX(), 10.0f);
            EXPECT_FLOAT_EQ(frames[1]->GetVertex(3)->GetY(), 50.0f);
        }
    }
}

TEST(VertexEditing, DeleteMoveAndConvert) {
    OutlineShape s({{0, 0}, {10, 0}, {10, 10}});
    CVertexParent* p2 = s.parent.GetVertexParent(2);
    // DeleteVertexAt takes the vertex out of this state but leaves its vertex parent in the list
    // with no uses, so removing that entry is a separate step. The use count is read through p2
    // before the removal, while the entry is still there.
    s.state.DeleteVertexAt(2, nullptr);
    EXPECT_EQ(s.state.GetVertexCount(), 2);
    EXPECT_EQ(s.parent.GetVertexParentCount(), 3);
    EXPECT_EQ(p2->GetUseCount(), 0);
    s.parent.RemoveVertexParentAt(2);

    s.state.AddSplineVertexAt(5, 5, 6, 6, 0);
    // Unlike DeleteVertexAt, this also drops the vertex parent: the curve raised both counts to 3
    // and both are back at 2.
    s.state.DeleteLastVertex(nullptr);
    EXPECT_EQ(s.state.GetVertexCount(), 2);
    EXPECT_EQ(s.parent.GetVertexParentCount(), 2);

    NSidedByFrame ref(&s.parent, 0, 1, 0, 1);
    s.state.CopyTo(&ref);
    // The distance is in view pixels and is divided by the zoom before being added to the
    // reference vertex (10,0): 10 + 4 / 2 = 12 and 0 + 6 / 2 = 3.
    s.state.MoveVertexFrom(&ref, 1, 4, 6, 2.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetX(), 12.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetY(), 3.0f);
    s.state.MoveControlFrom(&ref, 1, 4, 6, 2.0f);  // straight: nothing
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetControlX(), 0.0f);

    // Kind conversion across two frames.
    CVertexParent* oldVp = s.parent.GetVertexParent(1);
    // Conversion has a fixed order. The new vertex parent is made first, each frame's vertex is
    // moved over to it, and only then does it replace the old one in the list. Replacing earlier
    // would leave the states' vertices pointing at an entry no longer in the list.
    std::unique_ptr<CVertexParent> newVp(oldVp->ConvertKind());
    s.state.ConvertVertex(oldVp, newVp.get());
    ref.ConvertVertex(oldVp, newVp.get());
    EXPECT_TRUE(s.state.GetVertex(1)->IsSpline());
    // Vertex 0 is at x 0 and vertex 1 was moved to 12, so the midpoint is 6.
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetControlX(), 6.0f);  // midway from vertex 0
    EXPECT_EQ(newVp->GetUseCount(), 2);
    s.parent.ReplaceVertexParent(oldVp, std::move(newVp));
    EXPECT_TRUE(s.parent.GetVertexParent(1)->IsSpline());
    EXPECT_EQ(s.state.GetVertex(1)->GetParent(), s.parent.GetVertexParent(1));
}

TEST(VertexEditing, ExtendFromEnds) {
    OutlineShape s({{0, 0}, {100, 0}}, 0, 0);
    EditSettings ed;
    // The first argument is the index of the end being extended. The last vertex makes the new
    // point go to the back and 0 makes it go to the front. The new point becomes selected, and its
    // control x starts halfway from its neighbour: (100 + 200) / 2 = 150.
    s.state.AddVertexAtEnd(1, {200, 0}, {0, 0}, 1.0f, ed);
    ASSERT_EQ(s.state.GetVertexCount(), 3);
    EXPECT_FLOAT_EQ(s.state.GetVertex(2)->GetX(), 200.0f);
    EXPECT_TRUE(s.state.GetVertex(2)->IsSelected());
    EXPECT_FLOAT_EQ(s.state.GetVertex(2)->GetControlX(), 150.0f);
    s.state.AddVertexAtEnd(0, {-50, 0}, {0, 0}, 1.0f, ed);
    ASSERT_EQ(s.state.GetVertexCount(), 4);
    EXPECT_FLOAT_EQ(s.state.GetVertex(0)->GetX(), -50.0f);
    // Extending at the front moves every existing vertex up by one, so the parent's list has to
    // shift with it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.state.GetVertex(i)->GetParent(), s.parent.GetVertexParent(i));
}

TEST(VertexEditing, NSidedCopiesForAnotherParent) {
    OutlineShape s({{0, 0}, {10, 0}, {10, 10}});
    s.state.SetGradient(std::make_unique<CGradient>());
    s.state.m_BitmapFill.tx = 4;
    NSidedShape other("other", 1);
    CFunMovie movie;
    std::unique_ptr<NSidedByFrame> c(s.state.CloneIntoParent(&other, movie));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetShapeParent(), &other);
    ASSERT_NE(c->GetGradient(), nullptr);
    // The gradient is held by pointer and must be copied as an object of its own; sharing it would
    // let an edit of one shape change the other.
    EXPECT_NE(c->GetGradient(), s.state.GetGradient());
    EXPECT_FLOAT_EQ(c->m_BitmapFill.tx, 4.0f);
    EXPECT_EQ(other.GetVertexParentCount(), 3);
    std::unique_ptr<NSidedByFrame> f(s.state.CloneForNewParent());
    // Despite its name, CloneForNewParent keeps the clone bound to the same parent. That parent's
    // use count is therefore 2, the original state and this clone, while the copy made for the
    // other parent counts there.
    EXPECT_EQ(f->GetShapeParent(), &s.parent);
    EXPECT_EQ(f->GetVertexCount(), 3);
    EXPECT_EQ(s.parent.GetUseCount(), 2);
}

TEST(VertexEditing, DuplicateForParentClonesVertexParents) {
    OutlineShape s({{0, 0}, {10, 0}, {10, 10}});
    NSidedShape other("other", 1);
    std::unique_ptr<ShapeWVByFrame> d(s.state.DuplicateForParent(&other));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetShapeParent(), &other);
    EXPECT_EQ(other.GetVertexParentCount(), 3);
    // The duplicate counts towards the other parent only, and each of its vertices holds one use
    // of a newly made vertex parent, leaving the counts of the source as they were.
    EXPECT_EQ(s.parent.GetUseCount(), 1);
    EXPECT_EQ(other.GetUseCount(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d->GetVertex(i)->GetParent(), other.GetVertexParent(i));
        EXPECT_EQ(other.GetVertexParent(i)->GetUseCount(), 1);
        EXPECT_EQ(s.parent.GetVertexParent(i)->GetUseCount(), 1);
    }
}

// ---- transforms ----------------------------------------------------------------

TEST(VertexTransforms, StepsFromReferenceDoNotAccumulate) {
    OutlineShape s({{0, 0}, {100, 0}, {100, 50}});
    s.state.AddSplineVertexAt(0, 50, 50, 80, 0);
    s.state.Select();
    NSidedByFrame ref;
    ref.SetShapeParent(&s.parent);
    s.state.CopyTo(&ref);

    OutlineShape one({{0, 0}, {100, 0}, {100, 50}});
    one.state.AddSplineVertexAt(0, 50, 50, 80, 0);
    one.state.Select();
    const float angle = 0.7f;
    one.state.RotateFrom(&ref, 0, 100, 0, 80, std::sin(angle), std::cos(angle), 0.5f, 0.5f);
    // Each step turns the untouched reference by the whole angle so far, so the hundredth step has
    // to equal a single turn by 0.7. Turning the previous result instead would add up the angles
    // and the rounding errors.
    for (int step = 1; step <= 100; ++step) {
        const float a = angle * step / 100.0f;
        s.state.RotateFrom(&ref, 0, 100, 0, 80, std::sin(a), std::cos(a), 0.5f, 0.5f);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.state.GetVertex(i)->GetX(), one.state.GetVertex(i)->GetX());
        EXPECT_FLOAT_EQ(s.state.GetVertex(i)->GetY(), one.state.GetVertex(i)->GetY());
    }
    EXPECT_FLOAT_EQ(s.state.GetVertex(3)->GetControlX(), one.state.GetVertex(3)->GetControlX());

    // The state still holds the rotated points, yet x becomes 100 + 1.0 * 100 = 200 as if it had
    // never been turned, because the reference alone feeds the result.
    for (int step = 1; step <= 100; ++step) s.state.ScaleFrom(&ref, 0, 100, 0, 80, 0, step / 100.0f, 0, 0);
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetX(), 200.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(0)->GetX(), 0.0f);
}

TEST(VertexTransforms, PointFormulas) {
    struct Case {
        const char* name;
        int op;  // 0 scale, 1 slant, 2 rotate, 3 squish, 4 perspective
        float args[10];
        PointF in, out;
    } cases[] = {
        {"scale doubles x about the left", 0, {0, 100, 0, 100, 0, 1, 0, 0}, {50, 10}, {100, 10}},
        {"scale keeps the left side", 0, {0, 100, 0, 100, 0, 1, 0, 0}, {0, 10}, {0, 10}},
        {"scale moves the top", 0, {0, 100, 0, 100, 0, 0, 0.5f, 0}, {10, 0}, {10, 50}},
        {"slant shears x by y", 1, {0, 100, 0, 100, 0, 0, 0, 0.5f}, {0, 40}, {20, 40}},
        {"rotate by nothing", 2, {0, 100, 0, 100, 0, 1, 0.5f, 0.5f}, {60, 50}, {60, 50}},
        {"rotate a quarter", 2, {0, 100, 0, 100, 1, 0, 0.5f, 0.5f}, {60, 50}, {50, 40}},
        {"squish", 3, {0, 100, 0, 100, 0, 0, 0, 1}, {10, 50}, {10, 100}},
        {"perspective right edge", 4, {0, 100, 0, 100, 0, 1, 0, 0, 0, 0}, {100, 0}, {200, -50}},
    };
    for (auto& c : cases) {
        OutlineShape s({c.in});
        // Without the selection the transforms would leave the vertex alone and the cases would
        // compare untouched input.
        s.state.Select();
        NSidedByFrame ref;
        ref.SetShapeParent(&s.parent);
        s.state.CopyTo(&ref);
        const float* a = c.args;
        switch (c.op) {
            case 0:
                s.state.ScaleFrom(&ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
                break;
            case 1:
                s.state.SlantPart(&ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
                break;
            case 2:
                s.state.RotateFrom(&ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
                break;
            case 3:
                s.state.SquishFrom(&ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
                break;
            case 4:
                s.state.PerspectivePart(&ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
                break;
        }
        EXPECT_NEAR(s.state.GetVertex(0)->GetX(), c.out.x, 1e-4) << c.name;
        EXPECT_NEAR(s.state.GetVertex(0)->GetY(), c.out.y, 1e-4) << c.name;
    }
}

TEST(VertexTransforms, SelectionDecidesWhatMoves) {
    OutlineShape s({{10, 10}});
    s.state.AddSplineVertexAt(20, 20, 30, 30, 0);
    NSidedByFrame ref;
    ref.SetShapeParent(&s.parent);
    s.state.CopyTo(&ref);
    // Nothing selected: nothing moves.
    s.state.ScaleFrom(&ref, 0, 100, 0, 100, 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(s.state.GetVertex(0)->GetX(), 10.0f);
    // A selected anchor moves, its unselected control point stays.
    s.state.GetVertex(1)->Select();
    s.state.ScaleFrom(&ref, 0, 100, 0, 100, 0, 1, 0, 0);
    // The right side moves by the full width, so x 20 goes to 20 + 0.2 * 100 = 40.
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetX(), 40.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetControlX(), 30.0f);
    // The flips move both.
    s.state.FlipHorizontal(50.0f);
    // Mirroring about 50 gives 100 - 40 = 60 for the anchor and 100 - 30 = 70 for its control
    // point, which moves although it is not selected itself. Vertex 0 is unselected and stays.
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetX(), 60.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(1)->GetControlX(), 70.0f);
    EXPECT_FLOAT_EQ(s.state.GetVertex(0)->GetX(), 10.0f);
    // A locked shape does not move even when selected.
    s.state.Select();
    s.parent.m_bLocked = 1;
    s.state.FlipVertical(0.0f);
    // The flip about 0 would have given -10, so the lock takes precedence over the selection.
    EXPECT_FLOAT_EQ(s.state.GetVertex(0)->GetY(), 10.0f);
}

TEST(VertexTransforms, FillFollowsScaleAndRotate) {
    TestDoc doc;
    doc.bitmaps.push_back(std::make_unique<CShapeBitmap>("a.png"));
    OutlineShape s({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    s.parent.SetShapeBitmap(doc.bitmaps[0].get());
    EXPECT_EQ(doc.bitmaps[0]->GetUseCount(), 1);
    s.state.Select();
    NSidedByFrame ref;
    ref.SetShapeParent(&s.parent);
    s.state.CopyTo(&ref);
    // Only the right edge moves by more than a pixel: ScaleX and skew y change.
    s.state.ScaleFrom(&ref, 0, 100, 0, 50, 0, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(s.state.m_BitmapFill.a, 1.5f);
    EXPECT_FLOAT_EQ(s.state.m_BitmapFill.d, 1.0f);
    s.state.RotateFrom(&ref, 0, 100, 0, 50, 1, 0, 0, 0);
    // The turn starts from the reference's a of 1, not from the 1.5 left by the scale: a becomes
    // the cosine, 0, and b the negative sine, -1.
    EXPECT_FLOAT_EQ(s.state.m_BitmapFill.a, 0.0f);
    EXPECT_FLOAT_EQ(s.state.m_BitmapFill.b, -1.0f);
    s.parent.SetShapeBitmap(nullptr);
    EXPECT_EQ(doc.bitmaps[0]->GetUseCount(), 0);
}

}  // namespace

namespace {

TEST(TaperedLine, OutlineWidthsByStyle) {
    struct Case {
        int style;
        float w0, wMid, wLast;  // half widths at vertex 0, 1, 2 of a three-point line
    } cases[] = {
        {1, 1.0f, 5.0f, 1.0f},  // t1 at both ends, t2 in the middle
        {2, 1.0f, 3.0f, 5.0f},  // t1 at the first, t2 at the last
        {3, 5.0f, 3.0f, 1.0f},
        {7, 1.0f, 1.0f, 1.0f},
    };
    for (auto& c : cases) {
        NSidedShape parent("line", 0);
        NSidedByFrame s(&parent, 0, 2, 0, 0);
        s.m_nWidestLineWidth = 10;
        s.m_nLineStyle = c.style;
        s.AddLineVertexAt(0, 0, 0);
        s.AddLineVertexAt(100, 0, 0);
        s.AddLineVertexAt(200, 0, 0);
        // The return value counts the line's vertices, while the outline holds two for each, one
        // per side. The right side runs backwards, so outline vertices 2 and 3 face each other at
        // the end of the line and 0 and 5 at its start.
        ASSERT_EQ(s.BuildStrokeOutline(), 3);
        ASSERT_EQ(s.GetStrokeOutlineCount(), 6);
        // Left side runs forward above the line (y up is negative), the right side back below it.
        EXPECT_FLOAT_EQ(s.GetStrokeOutlineVertex(0)->GetY(), -c.w0) << c.style;
        EXPECT_FLOAT_EQ(s.GetStrokeOutlineVertex(1)->GetY(), -c.wMid) << c.style;
        EXPECT_FLOAT_EQ(s.GetStrokeOutlineVertex(2)->GetY(), -c.wLast) << c.style;
        EXPECT_FLOAT_EQ(s.GetStrokeOutlineVertex(3)->GetY(), c.wLast) << c.style;
        EXPECT_FLOAT_EQ(s.GetStrokeOutlineVertex(5)->GetY(), c.w0) << c.style;
        EXPECT_TRUE(s.GetStrokeOutlineVertex(0)->IsT1());
        EXPECT_TRUE(s.GetStrokeOutlineVertex(5)->IsT2());
        // Once the outline is cleared the vertex parent is back to the single use by the line's
        // own vertex, so the outline leaves no uses behind.
        s.ClearStrokeOutline();
        EXPECT_EQ(parent.GetVertexParent(0)->GetUseCount(), 1);
    }
    // Two points, style 1: half width t1/2 at both ends and four outline vertices.
    NSidedShape parent("two", 0);
    NSidedByFrame two(&parent, 0, 4, 0, 0);
    two.m_nLineStyle = 1;
    two.AddLineVertexAt(0, 0, 0);
    two.AddSplineVertexAt(0, 100, 50, 50, 0);
    ASSERT_EQ(two.BuildStrokeOutline(), 2);
    EXPECT_EQ(two.GetStrokeOutlineCount(), 4);
    // The thin width is 4, which halves to 2. With two points there is no middle vertex for style
    // 1 to widen.
    EXPECT_FLOAT_EQ(two.StrokeHalfWidth(0), 2.0f);
    EXPECT_FLOAT_EQ(two.StrokeHalfWidth(1), 2.0f);
    EXPECT_TRUE(two.GetStrokeOutlineVertex(1)->IsSpline());
    // Closed shapes build nothing.
    parent.SetClosed(1);
    // The earlier outline was not cleared first, so the count of 0 shows that a refused build also
    // discards what was there.
    EXPECT_EQ(two.BuildStrokeOutline(), 0);
    EXPECT_EQ(two.GetStrokeOutlineCount(), 0);
}

}  // namespace

namespace {

TEST(NSidedFill, BitmapAndGradientDragsFromTheStart) {
    EditSettings ed;
    // The bitmap is declared before the parent that refers to it and is detached at the end, while
    // it still exists.
    CShapeBitmap bmp("fill.png");
    NSidedShape parent("p", 1);
    parent.SetShapeBitmap(&bmp);
    NSidedByFrame s(&parent, 0, 1, 0, 1);
    for (PointF p : {PointF{0, 0}, PointF{100, 0}, PointF{100, 50}, PointF{0, 50}}) s.AddLineVertexAt(p.x, p.y, 0);
    s.m_BitmapFill.tx = 10;
    NSidedByFrame start;
    start.SetShapeParent(&parent);
    s.CopyTo(&start);
    // Not selected: nothing.
    s.ScaleBitmapFill(&start, 0, 100, 0, 50, 0, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.a, 1.0f);
    s.Select();
    // Only the right side moves: ScaleX and RotateSkew1 change.
    s.m_BitmapFill.c = start.m_BitmapFill.c = 0.25f;
    // The last step moves the right side by half the width, a factor of 1.5 on the start values: a
    // is 1.5, c is 0.25 * 1.5 = 0.375 and tx is 10 * 1.5 = 15. Multiplying step upon step would
    // give far more.
    for (int step = 1; step <= 10; ++step) s.ScaleBitmapFill(&start, 0, 100, 0, 50, 0, 0.05f * step, 0, 0);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.a, 1.5f);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.c, 0.375f);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.d, 1.0f);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.tx, 15.0f);
    // A quarter turn about the box centre.
    s.RotateBitmapFill(ed, &start, 0, 100, 0, 50, 1.0f, 0.0f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.a, 0.0f);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.b, -1.0f);
    // The start offset (10,0) lies at (-40,-25) from the centre (50,25). The quarter turn makes
    // that (-25,40), so the fill ends at (25,65).
    EXPECT_FLOAT_EQ(s.m_BitmapFill.tx, 50.0f - 25.0f);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.ty, 25.0f + 40.0f);
    s.MoveBitmapFill(ed, &start, 3, 4);
    // 10 + 3 from the start state; the 25 left by the rotation plays no part.
    EXPECT_FLOAT_EQ(s.m_BitmapFill.tx, 13.0f);
    // While points are being edited the fill does not follow the move, so tx stays at 13 instead
    // of becoming 40.
    ed.pointsEdited = 1;
    s.MoveBitmapFill(ed, &start, 30, 40);
    EXPECT_FLOAT_EQ(s.m_BitmapFill.tx, 13.0f);
    ed.pointsEdited = 0;

    // Gradients: centre and matrix; a radial gradient keeps its matrix on a turn.
    s.SetGradient(std::make_unique<CGradient>());
    // The start state was copied before the shape had a gradient, so it needs one of its own to
    // drag from.
    start.SetGradient(std::make_unique<CGradient>());
    s.ScaleGradientFill(&start, 0, 1.0f, 0, 0);
    EXPECT_FLOAT_EQ(s.GetGradient()->m_fScaleX, 2.0f);
    EXPECT_FLOAT_EQ(s.GetGradient()->m_fCentreX, 1.0f);
    s.RotateGradientFill(ed, &start, 1.0f, 0.0f, 0.25f, 0.75f);
    EXPECT_FLOAT_EQ(s.GetGradient()->m_fCentreY, 0.75f);
    EXPECT_FLOAT_EQ(s.GetGradient()->m_fSkewB, -1.0f);
    s.GetGradient()->m_bLinear = 0;
    // The skew is reset so that a turn that wrongly touched the matrix would show up as -1.
    s.GetGradient()->m_fSkewB = 0.0f;
    s.RotateGradientFill(ed, &start, 1.0f, 0.0f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(s.GetGradient()->m_fSkewB, 0.0f);
    parent.SetShapeBitmap(nullptr);
}

}  // namespace

#include "base/memory/byte_buffer.h"
#include "model/movie/key_frame.h"
#include "model/registry/kind_registry.h"
#include "render/frame/preview_draw.h"
#include "support/kind_registries.h"

namespace {

TEST(NSidedGrid, InteriorGrownIntoTheGridAndClipped) {
    NSidedShape parent("p", 1);
    NSidedByFrame s(&parent, 0, 1, 0, 1);
    for (PointF p : {PointF{10, 10}, PointF{20, 10}, PointF{20, 20}, PointF{10, 20}}) s.AddLineVertexAt(p.x, p.y, 0);
    app::ByteGrid grid;
    ASSERT_TRUE(grid.Allocate(40, 30));
    EXPECT_EQ(s.FillIntoGrid(grid, {0, 0}), 1);
    EXPECT_EQ(grid.At(15, 15), 1);
    EXPECT_EQ(grid.At(8, 15), 1);  // grown by two on its row
    EXPECT_EQ(grid.At(7, 15), 0);
    EXPECT_EQ(grid.At(9, 9), 1);  // grown by one on the row above
    EXPECT_EQ(grid.At(30, 15), 0);
    // A shape reaching past the grid is clipped; one wholly outside fills nothing.
    s.m_Position.x = 25;
    grid.Clear();
    EXPECT_EQ(s.FillIntoGrid(grid, {0, 0}), 1);
    // The shape now covers x 35 to 45 and the grid's last column is 39, so the part inside is
    // filled and the rest is cut off.
    EXPECT_EQ(grid.At(39, 15), 1);
    s.m_Position.x = 500;
    grid.Clear();
    EXPECT_EQ(s.FillIntoGrid(grid, {0, 0}), 0);
    parent.m_bEnabled = 0;  // not shown
    // The shape is moved back onto the grid, so the 0 that follows comes from the disabled parent
    // and not from the position.
    s.m_Position.x = 0;
    EXPECT_EQ(s.FillIntoGrid(grid, {0, 0}), 0);
}

// The binding pass fills the view's grid with the interiors of the frame's n-sided shapes.
TEST(NSidedGrid, TheBindingPassMarksTheShapesOfTheFrame) {
    KindRegistry kinds;
    ASSERT_TRUE(AddVertexKinds(kinds));
    NSidedShape parent("p", 1);
    auto square = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
    for (PointF p : {PointF{10, 10}, PointF{20, 10}, PointF{20, 20}, PointF{10, 20}})
        square->AddLineVertexAt(p.x, p.y, 0);
    CKeyFrame kf;
    kf.CreateInitialState();
    // AddShapeNoUndo is given a named pointer to the base type, and a unique_ptr to the derived
    // class cannot bind to a reference to that, so ownership is moved into a base pointer first.
    std::unique_ptr<ShapeByFrame> shape = std::move(square);
    ASSERT_EQ(kf.AddShapeNoUndo(shape), 1);
    app::ByteGrid grid;
    // The grid is passed in without being allocated; the pass gives it the size 40 by 30. With the
    // view origin 5 the square covers x 15 to 25, and growing by two makes 13 the first marked
    // cell of the row.
    draw::FillViewGrid(kinds, kf, grid, 40, 30, {5, 0});
    EXPECT_EQ(grid.At(20, 15), 1) << "the middle of the square, five cells right";
    EXPECT_EQ(grid.At(13, 15), 1);
    EXPECT_EQ(grid.At(12, 15), 0);
    EXPECT_EQ(grid.At(35, 15), 0);
}

TEST(NSidedHints, NotPureRotationSetThroughSelectedStates) {
    struct Case {
        const char* name;
        int selected, locked, before, flag, after;
    };
    // In each case the flag differs from the hint's starting value, so a write that gets through,
    // or one that is held back, shows in the result.
    const Case cases[] = {
        {"selected state sets the hint", 1, 0, 0, 1, 1},
        {"selected state clears it", 1, 0, 1, 0, 0},
        {"unselected state leaves it", 0, 0, 0, 1, 0},
        {"locked shape leaves it", 1, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NSidedShape p("S", 1);
        p.SetNotPureRotation(c.before);
        p.m_bLocked = c.locked;
        NSidedByFrame s(&p, 0, 1, 0, 1);
        s.SetSelected(c.selected);
        // The state passes the flag on to its parent only while it is selected and the parent is
        // unlocked, so a selection over several shapes can be changed by calling this on each
        // state.
        s.SetParentNuFlag(c.flag);
        EXPECT_EQ(p.IsNotPureRotation(), c.after);
        s.SetShapeParent(nullptr);
    }
}

}  // namespace
