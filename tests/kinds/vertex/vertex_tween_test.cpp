/*
 * Exercises tweens between two key states of an n-sided vertex shape, from plain interpolation up
 * to the SWF morph made from them. A test builds the vertex parents first, then states holding
 * vertices made by those parents, then a tween from a start state, a count of in-between steps and
 * an end state, and calls Build before querying it. With N in-between steps, step 0 is the start
 * state and step N + 1 the end state. States are shared between tweens within a test, so a setting
 * changed on one state affects the tweens constructed after it. Later groups cover the
 * line-outline tween, which works on the two sides of a stroke, and the cubic tween, which picks
 * one segment out of four key states.
 */
#include "kinds/vertex/vertex_tween.h"
#include "export/swf/shape_export.h"
#include "formats/swf/morph.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_swf.h"
#include "kinds/vertex/vertex_tween_draw.h"
#include "model/registry/kind_registry.h"
#include "model/shape/gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using namespace glim;

namespace {

struct Pt {
    float x, y;
};

// An n-sided shape with its vertex parents and any number of per-frame states.
struct VertexShape {
    NSidedShape parent{"shape"};
    // Holding the states by pointer keeps the references that State returns valid while later
    // calls grow the vector. A test can therefore create several states and use the first one at
    // the end.
    std::vector<std::unique_ptr<NSidedByFrame>> states;

    explicit VertexShape(int closed = 1) { parent.SetClosed(closed); }
    // States point at the parent and their vertices at its vertex parents, so the states are
    // destroyed while the parent is still alive.
    ~VertexShape() { states.clear(); }

    // Creates the vertex parents (straight, or curves where `curves` says so).
    void MakeParents(int n, const std::vector<int>& curves = {}) {
        for (int i = 0; i < n; ++i) {
            // The curve list may be shorter than n, and parents past its end become straight. With
            // n = 4 and no list, four straight parents are made.
            const bool curve = i < static_cast<int>(curves.size()) && curves[i];
            parent.AddVertexParent(NewVertexParent(curve));
        }
    }

    // A state holding the vertices of the listed parents at the listed points.
    NSidedByFrame& State(float x, float y, const std::vector<int>& which, const std::vector<Pt>& points,
                         ColorRef body = MakeRgb(10, 20, 30), int filled = 1) {
        auto s = std::make_unique<NSidedByFrame>(&parent, body, 1, MakeRgb(0, 0, 0), filled);
        s->SetPosition({x, y});
        for (std::size_t k = 0; k < which.size(); ++k) {
            // The parent index comes from the list while the point comes from the same place in
            // the list. With parents {0, 2} and points {{0, 0}, {20, 0}}, parent 2 gets (20, 0),
            // and parent 1 has no vertex in this state.
            std::unique_ptr<CVertexByFrame> v = parent.GetVertexParent(which[k])->CreateVertexByFrame();
            v->m_x = points[k].x;
            v->m_y = points[k].y;
            // A curve's control is put one unit left of and above its point, so it never coincides
            // with the point for the coordinates where that unit counts. A point at (20, 0) gets
            // the control (19, -1), which lets a test tell a kept control from a recomputed one.
            if (v->IsSpline()) {
                v->SetControlX(points[k].x - 1);
                v->SetControlY(points[k].y - 1);
            }
            s->AddVertex(std::move(v));
        }
        states.push_back(std::move(s));
        // The fixture keeps ownership; callers take the result by reference and must not outlive
        // the fixture with it.
        return *states.back();
    }
};

// Gives 0 to n - 1, which as a parent list means that the state lacks no vertex.
std::vector<int> Range(int n) {
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(i);
    return r;
}

}  // namespace

TEST(VertexShapeTween, SameCountMovesEveryVertexStraightPlusThePositionChange) {
    VertexShape s;
    s.MakeParents(3);
    auto& a = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {10, 10}});
    auto& b = s.State(30, 10, Range(3), {{0, 0}, {20, 0}, {20, 20}});
    // Three in-between steps split the way into four equal parts, so step 1 stands at a quarter
    // and step 4 is the end state.
    CTweenShapeWV t(nullptr, 1, 0, &a, 3, &b, 0);
    t.Build();
    ASSERT_EQ(t.GetVertexCount(), 3);
    EXPECT_EQ(t.GetEdgeCount(), 3);
    EXPECT_FALSE(t.IsPolar());
    // Absolute points: start position plus the local in-between point.
    const struct {
        // x1 is the expected x of vertex 1 and y2 the expected y of vertex 2. Vertex 1 runs from 0
        // + 10 to 30 + 20, a distance of 40, so step 1 gives 20. Vertex 2 runs from 0 + 10 to 10 +
        // 20, so step 1 gives 15.
        int step;
        float x1, y2;
    } rows[] = {{0, 10, 10}, {1, 10 + 0.25f * 40, 10 + 0.25f * 20}, {2, 30, 20}, {4, 50, 30}};
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(t.GetPointXAt(1, r.step), r.x1) << r.step;
        EXPECT_FLOAT_EQ(t.GetPointYAt(2, r.step), r.y2) << r.step;
    }
    // The end value includes the end state's own position: 30 + 20.
    EXPECT_FLOAT_EQ(t.GetEndX(1), 50.0f);
    // The scaled query multiplies the local point and then adds the offset: 5 + 2 × 10 = 25.
    // Scaling after adding would give 30.
    EXPECT_FLOAT_EQ(t.GetScaledStartX(1, 5.0f, 2.0f), 25.0f);
    EXPECT_EQ(t.ChangesOverSteps(), 1);

    // The same state at both ends changes nothing.
    CTweenShapeWV still(nullptr, 1, 0, &a, 3, &a, 0);
    // With one state at both ends no vertex, position, colour or fill differs, so the flag has to
    // be 0 even though the tween still has steps.
    still.Build();
    EXPECT_EQ(still.ChangesOverSteps(), 0);
}

TEST(VertexShapeTween, MissingVerticesArePlacedAtTheirShareBetweenPresentNeighbours) {
    VertexShape s;
    s.MakeParents(6);
    // The start state holds only vertices 0 and 5; the end state all six.
    auto& a = s.State(0, 0, {0, 5}, {{0, 0}, {50, 100}});
    auto& b = s.State(0, 0, Range(6), {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    CTweenShapeWV t(nullptr, 1, 0, &a, 2, &b, 0);
    t.Build();
    // Vertex i lies i/5 of the way from vertex 0 to vertex 5 (vertex 2: two places after its
    // earlier and three before its later neighbour, so 2/5).
    for (int i = 1; i <= 4; ++i) {
        // The two axes have different spans, 50 and 100, so mixing them up shows. Vertex 2 is
        // expected at (20, 40). The tolerance allows for the rounding of the share in float
        // arithmetic.
        EXPECT_NEAR(t.GetLocalStartX(i), 50.0f * i / 5, 1e-4) << i;
        EXPECT_NEAR(t.GetLocalStartY(i), 100.0f * i / 5, 1e-4) << i;
    }
    EXPECT_FLOAT_EQ(t.GetLocalStartX(5), 50.0f);
    // Vertices the end state does hold keep their own end values; the placing concerns only the
    // start state here.
    EXPECT_FLOAT_EQ(t.GetLocalEndX(3), 3.0f);
}

TEST(VertexShapeTween, OpenLineGrowsItsNewPointOutOfThePreviousOne) {
    // An open outline has no wrap-around neighbour: vertex 3 has an earlier vertex in the start
    // state but no later one to be placed towards.
    VertexShape s(0);
    s.MakeParents(4);
    auto& a = s.State(0, 0, {0, 1, 2}, {{0, 0}, {10, 0}, {20, 5}});
    auto& b = s.State(0, 0, Range(4), {{0, 0}, {10, 0}, {20, 5}, {30, 30}});
    CTweenShapeWV t(nullptr, 1, 0, &a, 1, &b, 0);
    t.Build();
    EXPECT_FLOAT_EQ(t.GetLocalStartX(3), 20.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartY(3), 5.0f);
    // The one in-between step lies halfway from the borrowed start to the vertex's own end: (20 +
    // 30) / 2 = 25.
    EXPECT_FLOAT_EQ(t.GetLocalPointXAt(3, 1), 25.0f);
}

TEST(VertexShapeTween, FewerThanTwoPresentVerticesNeverDivideByZero) {
    VertexShape s;
    // Parent 1 is a curve so that the placing of a control point is exercised as well as the
    // placing of a point.
    s.MakeParents(4, {0, 1, 0, 0});
    auto& one = s.State(0, 0, {2}, {{7, 9}});
    auto& none = s.State(0, 0, {}, {});
    auto& full = s.State(0, 0, Range(4), {{0, 0}, {4, 0}, {4, 4}, {0, 4}});

    // With a single present vertex there is no pair of neighbours to share a distance between, so
    // each missing vertex takes that vertex's place, (7, 9).
    CTweenShapeWV fromOne(nullptr, 1, 0, &one, 2, &full, 0);
    fromOne.Build();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(fromOne.GetLocalStartX(i), 7.0f) << i;
        EXPECT_FLOAT_EQ(fromOne.GetLocalStartY(i), 9.0f) << i;
    }
    // A NaN would pass unnoticed through later arithmetic, so the control of the placed curve is
    // tested for it directly.
    EXPECT_FALSE(std::isnan(fromOne.GetLocalStartHandleX(1)));

    // With no present vertex there is nothing to copy either, and the start points fall back to
    // the local origin. The in-between step must still be a number.
    CTweenShapeWV fromNone(nullptr, 1, 0, &none, 2, &full, 0);
    fromNone.Build();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(fromNone.GetLocalStartX(i), 0.0f) << i;
        EXPECT_FALSE(std::isnan(fromNone.GetLocalPointXAt(i, 1))) << i;
    }
}

TEST(VertexShapeTween, CurvesNextToPlacedVerticesBendFromMidpoints) {
    VertexShape s;
    s.MakeParents(4, {1, 1, 1, 1});
    // Only vertices 0 and 2 are present, at (0, 0) and (20, 0), so vertex 1 has a present
    // neighbour on both sides.
    auto& a = s.State(0, 0, {0, 2}, {{0, 0}, {20, 0}});
    auto& b = s.State(0, 0, Range(4), {{0, 0}, {10, 0}, {20, 0}, {10, 10}});
    CTweenShapeWV t(nullptr, 1, 0, &a, 1, &b, 0);
    t.Build();
    // Vertex 1 is placed halfway (10, 0) with its control at the midpoint of vertex 0 and itself.
    EXPECT_FLOAT_EQ(t.GetLocalStartX(1), 10.0f);
    // The control is (0 + 10) / 2 = 5, halfway along the straight line, so the placed curve starts
    // out flat.
    EXPECT_FLOAT_EQ(t.GetLocalStartHandleX(1), 5.0f);
    // Vertex 2 is present but follows a placed vertex: its control is the midpoint too.
    EXPECT_FLOAT_EQ(t.GetLocalStartHandleX(2), 15.0f);
    // The state itself gave vertex 2 the control (19, -1). A y of 0 shows that this control was
    // replaced by the midpoint of (10, 0) and (20, 0), since a kept one would read -1.
    EXPECT_FLOAT_EQ(t.GetLocalStartHandleY(2), 0.0f);
}

TEST(VertexShapeTween, SolidToGradientBlendsThroughAStandInWithoutTouchingTheState) {
    VertexShape s;
    s.MakeParents(3);
    auto& a = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {0, 10}}, MakeRgb(255, 0, 0));
    auto& b = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {0, 10}});
    auto g = std::make_unique<CGradient>();
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 0, 255), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 255, 0), 1.0f, 0));
    // The raw pointer stays usable after the move because the state now owns the gradient. It is
    // compared at the end to show that the state still holds the same object.
    const CGradient* given = g.get();
    b.SetGradient(std::move(g));

    // The two step counts fall on either side of the threshold of three that the band check below
    // branches on.
    for (int steps : {2, 4}) {
        CTweenShapeWV t(nullptr, 1, 0, &a, steps, &b, 0);
        t.Build();
        EXPECT_EQ(a.GetGradient(), nullptr) << "building must not give the state a gradient";
        // The gradients cover steps 0 to N only. The end step is not among them, so the last one
        // is still a mixture and not the end gradient.
        ASSERT_EQ(t.GetStepGradientCount(), steps + 1);
        EXPECT_EQ(t.GetBandCount(), 2);
        // Step 0 is the red stand-in.
        EXPECT_EQ(t.GetStepGradient(0)->GetBand(0)->m_Color, MakeRgb(255, 0, 0));
        EXPECT_EQ(t.GetStepGradient(0)->m_Red[0], 255);
        const CGradient& last = *t.GetStepGradient(steps);
        // The weights are parts of 512, and the start takes whatever the integer division leaves
        // over, so the two always add up to 512. For 2 steps w is 170, ws 172 and we 340; for 4
        // steps they are 102, 104 and 408.
        const int w = 512 / (steps + 1);
        const int ws = 512 - steps * w;
        const int we = 512 - ws;
        // The shift by 9 divides by 512 and drops the fraction. With 2 steps the red entry is 255
        // × 172 >> 9 = 85 and the blue entry 255 × 340 >> 9 = 169.
        EXPECT_EQ(last.m_Red[0], (255 * ws) >> 9);
        EXPECT_EQ(last.m_Blue[0], (255 * we) >> 9);
        if (steps < 3)  // few steps keep the start bands
            EXPECT_EQ(last.GetBand(1)->m_Color, MakeRgb(255, 0, 0));
        else  // more steps blend the bands
            EXPECT_EQ(last.GetBand(1)->m_Color, MakeRgb((255 * ws) >> 9, (255 * we) >> 9, 0));
    }
    // Checked after both tweens are gone, so neither building nor destroying one may have replaced
    // or released the end state's gradient.
    EXPECT_EQ(b.GetGradient(), given);
}

// Whether a tween changes from its start to its end compares the gradients its steps blend: a
// solid fill compares as its stand-in.
TEST(VertexShapeTween, AChangeOfTheFillsGradientIsAChange) {
    VertexShape s;
    s.MakeParents(3);
    // All states here share these points and the same red body, so a reported change can only come
    // from the gradient.
    const std::vector<Pt> points{{0, 0}, {10, 0}, {0, 10}};
    auto& red = s.State(0, 0, Range(3), points, MakeRgb(255, 0, 0));
    // Each call makes a new state in the fixture whose gradient starts red and ends in the given
    // colour. Returning a reference is valid because the fixture owns the state.
    const auto gradientState = [&](ColorRef second) -> NSidedByFrame& {
        auto& state = s.State(0, 0, Range(3), points, MakeRgb(255, 0, 0));
        auto g = std::make_unique<CGradient>();
        g->AddBand(std::make_unique<CGradientBand>(MakeRgb(255, 0, 0), 0.0f, 0));
        g->AddBand(std::make_unique<CGradientBand>(second, 1.0f, 0));
        state.SetGradient(std::move(g));
        return state;
    };
    auto& redToGreen = gradientState(MakeRgb(0, 255, 0));
    // A gradient with two red bands looks like a solid red fill. The comparison has to go by
    // colours, since the mere presence of a gradient at one end would report a change.
    auto& allRed = gradientState(MakeRgb(255, 0, 0));
    const struct {
        const char* name;
        NSidedByFrame *from, *to;
        int changes;
    } rows[] = {{"solid red to a red-to-green gradient", &red, &redToGreen, 1},
                {"a red-to-green gradient to solid red", &redToGreen, &red, 1},
                {"solid red to an all-red gradient", &red, &allRed, 0},
                {"the same gradient at both ends", &redToGreen, &redToGreen, 0}};
    for (const auto& r : rows) {
        CTweenShapeWV t(nullptr, 1, 0, r.from, 3, r.to, 0);
        t.Build();
        EXPECT_EQ(t.ChangesOverSteps(), r.changes) << r.name;
    }
}

TEST(VertexShapeTween, PolarTurnAboutTheRotationPointEndsOnTheLastStep) {
    VertexShape s;
    s.MakeParents(1);
    // The pivot lies at the position both states share, so local points are offsets from it and
    // their angle and radius can be read off: (10, 0) is 0 degrees at radius 10, (0, 20) is 90
    // degrees at radius 20.
    s.parent.m_Pivot.x = 100;
    s.parent.m_Pivot.y = 100;
    auto& a = s.State(100, 100, {0}, {{10, 0}});
    auto& b = s.State(100, 100, {0}, {{0, 20}});
    CTweenShapeWV t(nullptr, 1, 0, &a, 2, &b, 0);
    t.Build();
    ASSERT_TRUE(t.IsPolar());
    // Three parts of 30 degrees and (20 − 10) / 3 radius each.
    const struct {
        int step;
        double deg, r;
    } rows[] = {{0, 0, 10}, {1, 30, 10 + 10.0 / 3}, {2, 60, 10 + 20.0 / 3}, {3, 90, 20}};
    for (const auto& r : rows) {
        // The expected point is rebuilt from angle and radius. At step 1 this is 30 degrees at
        // 13.33, so about (11.55, 6.67), where a straight path would give (6.67, 6.67).
        const double rad = r.deg * 3.14159265358979 / 180;
        EXPECT_NEAR(t.GetLocalPointXAt(0, r.step), std::cos(rad) * r.r, 1e-3) << r.step;
        EXPECT_NEAR(t.GetLocalPointYAt(0, r.step), std::sin(rad) * r.r, 1e-3) << r.step;
    }

    PointF p[1], pc[1];
    // The caller supplies both arrays with room for one entry per vertex.
    t.GetStepPoints(2, p, pc);
    EXPECT_EQ(p[0].x, t.GetLocalPointXAt(0, 2));

    // One angle step per frame whatever the easing.
    a.SetEasing(5);
    CTweenShapeWV eased(nullptr, 1, 0, &a, 2, &b, 0);
    eased.Build();
    EXPECT_NE(eased.GetStepFraction(1), t.GetStepFraction(1));
    // The step fraction differs, yet the point does not: a polar tween divides the turn by the
    // step number alone.
    EXPECT_FLOAT_EQ(eased.GetLocalPointXAt(0, 1), t.GetLocalPointXAt(0, 1));
    a.SetEasing(0);

    // A 350 degree difference turns −10 degrees.
    auto& c = s.State(100, 100, {0}, {{10, 0}});
    // The end point is written as cosine and sine of 350 degrees at radius 10, so only the angle
    // changes and not the radius.
    const double back = 350 * 3.14159265358979 / 180;
    auto& d =
        s.State(100, 100, {0}, {{static_cast<float>(10 * std::cos(back)), static_cast<float>(10 * std::sin(back))}});
    CTweenShapeWV turn(nullptr, 1, 0, &c, 1, &d, 0);
    turn.Build();
    // With one in-between step the halfway angle is -5 degrees and y is about -0.87. Turning the
    // long way round would give 175 degrees and the same y with a positive sign, so the sign tells
    // the two apart.
    EXPECT_NEAR(turn.GetLocalPointYAt(0, 1), 10 * std::sin(-5 * 3.14159265358979 / 180), 1e-3);

    // No rotation point, or a moving shape: never polar.
    auto& moved = s.State(120, 100, {0}, {{0, 20}});
    // The end state's position is 20 to the right of the start's, so the points move in straight
    // lines although the pivot is still set.
    CTweenShapeWV straight(nullptr, 1, 0, &a, 2, &moved, 0);
    straight.Build();
    EXPECT_FALSE(straight.IsPolar());
    // A pivot of (-1, -1) stands for having no rotation point. The states are the very ones that
    // gave a polar tween above.
    s.parent.m_Pivot.x = -1;
    s.parent.m_Pivot.y = -1;
    CTweenShapeWV none(nullptr, 1, 0, &a, 2, &b, 0);
    none.Build();
    EXPECT_FALSE(none.IsPolar());
}

TEST(VertexShapeTween, InBetweenStateEqualsTheComputedStep) {
    VertexShape s;
    s.MakeParents(3, {0, 1, 0});
    auto& a = s.State(5, 5, Range(3), {{0, 0}, {10, 0}, {0, 10}}, MakeRgb(0, 0, 0));
    auto& b = s.State(25, 5, Range(3), {{0, 0}, {30, 0}, {0, 30}}, MakeRgb(200, 100, 0));
    a.SetBodyTrans(0);
    b.SetBodyTrans(100);
    CTweenShapeWV t(nullptr, 1, 0, &a, 3, &b, 0);
    t.Build();
    // The caller owns the state that is made, hence the unique_ptr. Step 2 of 3 in-between steps
    // is exactly halfway, which makes the expected colour and transparency plain averages.
    std::unique_ptr<ShapeByFrame> made(t.MakeStateAt(2));
    auto* state = dynamic_cast<NSidedByFrame*>(made.get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetShapeParent(), &s.parent);
    // The made state stays at the start position. The 20 units by which the end state is displaced
    // are carried by the vertices, so position plus vertex still gives the absolute point.
    EXPECT_FLOAT_EQ(state->Position().x, 5.0f);
    EXPECT_EQ(state->GetBodyColor(), MakeRgb(100, 50, 0));
    EXPECT_EQ(state->GetBodyTrans(), 50u);
    ASSERT_EQ(state->GetVertexCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(state->GetVertex(i)->GetX() + state->Position().x, t.GetPointXAt(i, 2)) << i;
        EXPECT_FLOAT_EQ(state->GetVertex(i)->GetY(), t.GetLocalPointYAt(i, 2)) << i;
        // The vertices of a made state belong to the same vertex parents as those of the key
        // states.
        EXPECT_EQ(state->GetVertex(i)->GetParent(), s.parent.GetVertexParent(i));
    }
    EXPECT_FLOAT_EQ(state->GetVertex(1)->GetControlX(), t.GetLocalHandleXAt(1, 2));
    // Midway the second point is at 10 + (30 + 20 − 10) / 2 locally.
    EXPECT_FLOAT_EQ(state->GetVertex(1)->GetX(), 30.0f);

    // The whole-step pass answers what the vertex queries answer.
    PointF points[3], controls[3];
    for (int step = 0; step <= 4; ++step) {
        // The comparison is exact, so the pass over a whole step and the queries for single
        // vertices have to use the same arithmetic in the same order.
        t.GetStepPoints(step, points, controls);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(points[i].x, t.GetLocalPointXAt(i, step));
            EXPECT_EQ(points[i].y, t.GetLocalPointYAt(i, step));
            EXPECT_EQ(controls[i].x, t.GetLocalHandleXAt(i, step));
            EXPECT_EQ(controls[i].y, t.GetLocalHandleYAt(i, step));
        }
    }
}

TEST(VertexShapeTween, StepStateIsTheStateMadeForEachStepWhateverTheOrder) {
    VertexShape s;
    s.MakeParents(4, {0, 1, 0, 1});
    auto& a = s.State(5, 5, Range(4), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, MakeRgb(0, 0, 0));
    auto& b = s.State(25, 9, Range(4), {{0, 0}, {30, 0}, {30, 30}, {0, 30}}, MakeRgb(200, 100, 0));
    auto g = std::make_unique<CGradient>();
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 0, 255), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 255, 0), 1.0f, 40));
    const CGradient* given = g.get();
    a.SetGradient(std::move(g));
    // Fill, border transparency and border width differ between the ends, so a value left over
    // from the step asked before would be noticed.
    a.SetFillTransform({1.5f, 0, 0, 1, 0, 0});
    b.SetFillTransform({1, 0, 0.25f, 1, 0, 0});
    b.SetBorderTrans(60);
    b.SetBorderWidth(5);
    CTweenShapeWV t(nullptr, 1, 0, &a, 4, &b, 0);
    t.Build();
    const ShapeByFrame* held = nullptr;
    // The steps jump forwards and backwards, repeat 5 and return to 0. Since one held state is
    // overwritten each time, anything not refreshed for the new step shows up as a difference from
    // the freshly made state.
    for (int step : {0, 3, 1, 5, 2, 5, 4, 0}) {
        std::unique_ptr<ShapeByFrame> made(t.MakeStateAt(step));
        const auto* want = dynamic_cast<const NSidedByFrame*>(made.get());
        // This pointer remains the tween's: it is not freed here, and what it shows changes with
        // the next call. The state from MakeStateAt is independent and owned by the test.
        const auto* got = dynamic_cast<const NSidedByFrame*>(t.StepState(step));
        ASSERT_NE(want, nullptr);
        ASSERT_NE(got, nullptr);
        if (held) {
            EXPECT_EQ(got, held) << "the state is brought to the step in place";
        }
        held = got;
        EXPECT_EQ(got->GetBodyColor(), want->GetBodyColor()) << step;
        EXPECT_EQ(got->GetBodyTrans(), want->GetBodyTrans()) << step;
        EXPECT_EQ(got->GetBorderColor(), want->GetBorderColor()) << step;
        EXPECT_EQ(got->GetBorderWidth(), want->GetBorderWidth()) << step;
        EXPECT_EQ(got->GetBorderTrans(), want->GetBorderTrans()) << step;
        EXPECT_EQ(got->FillTransform(), want->FillTransform()) << step;
        // Presence is compared before the bands are read, because the gradient may only be
        // dereferenced if both states have one.
        ASSERT_EQ(got->GetGradient() != nullptr, want->GetGradient() != nullptr) << step;
        if (want->GetGradient()) {
            ASSERT_EQ(got->GetGradient()->GetBandCount(), want->GetGradient()->GetBandCount()) << step;
            for (int k = 0; k < want->GetGradient()->GetBandCount(); ++k) {
                EXPECT_EQ(got->GetGradient()->GetBand(k)->m_Color, want->GetGradient()->GetBand(k)->m_Color);
                EXPECT_EQ(got->GetGradient()->GetBand(k)->m_nTransparency,
                          want->GetGradient()->GetBand(k)->m_nTransparency);
            }
        }
        ASSERT_EQ(got->GetVertexCount(), want->GetVertexCount()) << step;
        for (int i = 0; i < want->GetVertexCount(); ++i) {
            const CVertexByFrame* v = got->GetVertex(i);
            const CVertexByFrame* w = want->GetVertex(i);
            EXPECT_EQ(v->GetParent(), w->GetParent()) << step << "/" << i;
            EXPECT_EQ(v->GetX(), w->GetX()) << step << "/" << i;
            EXPECT_EQ(v->GetY(), w->GetY()) << step << "/" << i;
            EXPECT_EQ(v->GetControlX(), w->GetControlX()) << step << "/" << i;
            EXPECT_EQ(v->GetControlY(), w->GetControlY()) << step << "/" << i;
        }
    }
    // The start state keeps its own gradient and vertices.
    EXPECT_EQ(a.GetGradient(), given);
    // The held state is separate from the start state: bringing it to other steps must neither
    // take the gradient away nor add or remove vertices there.
    EXPECT_EQ(a.GetVertexCount(), 4);
}

// What the export reads instead of making states: each step's description, and the two ends
// described at once, answer what the state made for that step holds.
TEST(VertexShapeTween, DescribedStepsAreTheStatesMadeForThem) {
    VertexShape s;
    s.MakeParents(5, {0, 1, 0, 1, 0});
    // The restart belongs to the vertex parent, so it holds for that vertex in both states and in
    // each step between them.
    s.parent.GetVertexParent(3)->SetRestart(1);
    auto& a = s.State(5, 5, Range(5), {{0, 0}, {10, 0}, {10, 10}, {2, 2}, {4, 2}}, MakeRgb(0, 0, 0));
    auto& b = s.State(25, 9, Range(5), {{0, 0}, {30, 0}, {30, 30}, {6, 6}, {9, 3}}, MakeRgb(200, 100, 0));
    auto g = std::make_unique<CGradient>();
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 0, 255), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(MakeRgb(0, 255, 0), 1.0f, 40));
    a.SetGradient(std::move(g));
    a.SetFillTransform({1, 0, 0, 1, 3, 4});
    b.SetFillTransform({1, 0, 0, 1, 13, -4});
    b.SetBorderTrans(60);
    b.SetBorderWidth(5);
    CTweenShapeWV t(nullptr, 1, 0, &a, 4, &b, 0);
    t.Build();
    // A closed outline without a restart counts as many edges as vertices, 3 for 3 in the first
    // test. The restart at vertex 3 raises the count for these 5 vertices to 7.
    EXPECT_EQ(t.GetEdgeCount(), 7);

    // An ASSERT failing in here leaves only the lambda, and the loop that called it goes on with
    // the next step.
    auto expectState = [&](const TweenStepOutline& d, int step) {
        std::unique_ptr<ShapeByFrame> made(t.MakeStateAt(step));
        const auto* want = dynamic_cast<const NSidedByFrame*>(made.get());
        ASSERT_NE(want, nullptr);
        // Whatever the step, the description names the start state as the one to copy from, even
        // for the end step. What differs from it is listed in the other fields.
        EXPECT_EQ(d.copyOf, &a) << step;
        EXPECT_EQ(d.bodyColor, want->GetBodyColor()) << step;
        EXPECT_EQ(d.bodyTrans, want->GetBodyTrans()) << step;
        EXPECT_EQ(d.borderColor, want->GetBorderColor()) << step;
        EXPECT_EQ(d.borderWidth, want->GetBorderWidth()) << step;
        EXPECT_EQ(d.borderTrans, want->GetBorderTrans()) << step;
        EXPECT_EQ(d.fill, want->FillTransform()) << step;
        ASSERT_NE(d.gradient, nullptr);
        ASSERT_NE(want->GetGradient(), nullptr);
        ASSERT_EQ(d.gradient->GetBandCount(), want->GetGradient()->GetBandCount()) << step;
        for (int k = 0; k < d.gradient->GetBandCount(); ++k)
            EXPECT_EQ(d.gradient->GetBand(k)->m_Color, want->GetGradient()->GetBand(k)->m_Color) << step;
        ASSERT_EQ(static_cast<int>(d.vertices.size()), want->GetVertexCount()) << step;
        for (int i = 0; i < want->GetVertexCount(); ++i) {
            const OutlineVertex& v = d.vertices[static_cast<std::size_t>(i)];
            const CVertexByFrame* w = want->GetVertex(i);
            EXPECT_EQ(v.x, w->GetX()) << step << "/" << i;
            EXPECT_EQ(v.y, w->GetY()) << step << "/" << i;
            EXPECT_EQ(v.curved, w->IsSpline() != 0) << step << "/" << i;
            EXPECT_EQ(v.restart, w->IsRestart() != 0) << step << "/" << i;
            // Control coordinates are compared for curved vertices only; for straight ones this
            // test expects nothing of them.
            if (v.curved) {
                EXPECT_EQ(v.cx, w->GetControlX()) << step << "/" << i;
                EXPECT_EQ(v.cy, w->GetControlY()) << step << "/" << i;
            }
        }
    };
    // One description is reused for all steps, so DescribeStep has to replace what the previous
    // step left in it.
    TweenStepOutline described;
    for (int step = 0; step <= 5; ++step) {
        ASSERT_TRUE(t.DescribeStep(step, described));
        expectState(described, step);
    }
    // The ends into descriptions that held a longer outline before.
    TweenStepOutline start, end;
    // Nine entries are more than the five vertices. The size check in the lambda fails if the
    // surplus entries are not cut off.
    start.vertices.resize(9);
    end.vertices.resize(9);
    // The second description need not be the tween's end: 5 is the end step here, while 3 is an
    // in-between step.
    for (int last : {5, 3}) {
        ASSERT_TRUE(t.DescribeEnds(last, start, end));
        expectState(start, 0);
        expectState(end, last);
    }
}

// A tween asked for its ends first answers its ends, its edges and its change from the two states,
// and every other question after making its vertices: the same values, to the bit, as one built
// whole; tweens that place a missing vertex or turn about a point are built whole at once.
TEST(VertexShapeTween, EndsAskedFirstAreThoseOfTheWholeTween) {
    struct Case {
        const char* name;
        // Lists the parents that have a vertex in the end state. Leaving out 2, as one row does,
        // makes a tween that must place a missing vertex.
        std::vector<int> endVertices;
        float endX;
        float nudge;  // moves every end vertex by less than a pixel
        bool pivot;
        int easing;
    } cases[] = {
        {"moved, curves and a restart", Range(5), 25.3f, 0.0f, false, 0},
        {"eased", Range(5), 7.1f, 0.37f, false, 5},
        {"unchanged but for fractions", Range(5), 5.0f, 0.25f, false, 0},
        {"a missing vertex", {0, 1, 3, 4}, 25.3f, 0.0f, false, 0},
        {"turning about its pivot", Range(5), 5.0f, 0.0f, true, 0},
    };
    for (const Case& c : cases) {
        VertexShape s;
        s.MakeParents(5, {0, 1, 0, 1, 0});
        s.parent.GetVertexParent(3)->SetRestart(1);
        // The pivot row also has an end x of 5, the start's own x, because a shape that moves is
        // not turned about its pivot.
        if (c.pivot) s.parent.m_Pivot = PointF{3.0f, 4.0f};
        auto& a = s.State(5, 5, Range(5), {{0, 0}, {10.1f, 0}, {10, 10.7f}, {2, 2}, {4.3f, 2}}, MakeRgb(0, 0, 0));
        std::vector<Pt> endPoints;
        const Pt all[] = {{0, 0}, {30, 0.3f}, {30, 30}, {6, 6}, {9, 3}};
        // These repeat the start points, so a row with a nudge ends within a fraction of where it
        // began. It tests whether tiny differences are judged alike by both tweens.
        const Pt near[] = {{0, 0}, {10.1f, 0}, {10, 10.7f}, {2, 2}, {4.3f, 2}};
        for (int i : c.endVertices) {
            const Pt p = c.nudge != 0.0f ? near[i] : all[i];
            // The points are gathered in the order of the listed vertices, so each stays paired
            // with its parent when one is left out.
            endPoints.push_back({p.x + c.nudge, p.y + c.nudge});
        }
        auto& b = s.State(c.endX, 5, c.endVertices, endPoints, MakeRgb(200, 100, 0));
        a.SetEasing(static_cast<std::uint32_t>(c.easing));
        CTweenShapeWV whole(nullptr, 1, 0, &a, 8, &b, 0);
        whole.Build();
        CTweenShapeWV asked(nullptr, 1, 0, &a, 8, &b, 0);
        // The choice has to be made before Build, which otherwise makes the vertices at once.
        asked.SetVerticesOnDemand(true);
        asked.Build();
        EXPECT_EQ(asked.GetEdgeCount(), whole.GetEdgeCount()) << c.name;
        EXPECT_EQ(asked.ChangesOverSteps(), whole.ChangesOverSteps()) << c.name;
        EXPECT_EQ(asked.IsPolar(), whole.IsPolar()) << c.name;
        // With 8 in-between steps, 9 is the end state and 4 lies on the way, where easing affects
        // the result.
        for (int last : {9, 4}) {
            TweenStepOutline as, ae, ws, we;
            ASSERT_TRUE(asked.DescribeEnds(last, as, ae)) << c.name;
            ASSERT_TRUE(whole.DescribeEnds(last, ws, we)) << c.name;
            // The pairs hold pointers, so the loop compares the outlines themselves without
            // copying them.
            for (const auto& [got, want] : {std::pair{&as, &ws}, std::pair{&ae, &we}}) {
                ASSERT_EQ(got->vertices.size(), want->vertices.size()) << c.name;
                for (std::size_t i = 0; i < got->vertices.size(); ++i) {
                    const OutlineVertex &g = got->vertices[i], &w = want->vertices[i];
                    EXPECT_EQ(g.x, w.x) << c.name << " " << last << "/" << i;
                    EXPECT_EQ(g.y, w.y) << c.name << " " << last << "/" << i;
                    // Here the controls are compared for straight vertices as well: both tweens
                    // must fill these fields alike even where no curve uses them.
                    EXPECT_EQ(g.cx, w.cx) << c.name << " " << last << "/" << i;
                    EXPECT_EQ(g.cy, w.cy) << c.name << " " << last << "/" << i;
                    EXPECT_EQ(g.curved, w.curved) << c.name << " " << last << "/" << i;
                    EXPECT_EQ(g.restart, w.restart) << c.name << " " << last << "/" << i;
                }
            }
        }
        // Any other question makes the vertices.
        EXPECT_EQ(asked.GetWindingFlag(), whole.GetWindingFlag()) << c.name;
        // Steps 0 and 9 are included, so the vertices made late are checked at both ends too,
        // again for exact equality.
        for (int step = 0; step <= 9; ++step)
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(asked.GetPointXAt(i, step), whole.GetPointXAt(i, step)) << c.name << " " << step;
                EXPECT_EQ(asked.GetHandleYAt(i, step), whole.GetHandleYAt(i, step)) << c.name << " " << step;
                EXPECT_EQ(asked.GetPlacementMark(i), whole.GetPlacementMark(i)) << c.name;
            }
    }
}

// A morph of straight edges made from the two states' vertices (a tween asked for its ends first)
// is, to the byte, the morph made from the outlines a tween built whole describes: corners,
// bounds and styles, forwards and backwards, with and without a linear part, for awkward
// outlines; the drop shadow's variant and the tweens that cannot be told so take the outlines.
TEST(VertexShapeTween, StraightEndsMakeTheMorphTheOutlinesMake) {
    struct Case {
        const char* name;
        int closed;
        std::uint32_t border;
        // The start state has a vertex for each parent, one per start point. The end points belong
        // to the parents in endVertices, in that order.
        std::vector<int> curves, endVertices;
        std::vector<Pt> start, end;
        float endX;
        int easing;
        // Also marks the rows by outcome: it is 0 where the morph can be written to a file and not
        // 0 where the bounds are beyond what a file can hold.
        int originX;
        double turn;    // a linear part's shear (0: none)
        bool straight;  // told by the states' vertices
    };
    const std::vector<Pt> square{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    // Scattered points far enough out that a float's steps are a good part of a twip: any
    // arithmetic other than the tween's own rounds some of them to other twips.
    std::vector<Pt> scatteredStart, scatteredEnd;
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps without undefined behaviour, which this generator relies on.
        // The shift below drops the low bits, whose pattern repeats soonest.
        seed = seed * 1103515245u + 12345u;
        // Values reach about 285,714. Floats of that size lie 1/32 of a pixel apart, against 1/20
        // for a twip.
        return static_cast<float>((seed >> 8) % 2000000u) / 7.0f;
    };
    for (int i = 0; i < 64; ++i) {
        // Braced lists are evaluated from left to right, so x takes the first number and y the
        // second with any compiler. Function arguments would not guarantee that order.
        scatteredStart.push_back({next(), next()});
        scatteredEnd.push_back({next(), next()});
    }
    std::vector<int> scattered(64);
    for (int i = 0; i < 64; ++i) scattered[static_cast<std::size_t>(i)] = i;
    // The last column is the answer expected from DescribeStraightEnds. It is false for a curve
    // and for an end state without one of the vertices, and those rows then check the route
    // through the outlines.
    const Case cases[] = {
        {"scattered far out, eased", 1, 1, {}, scattered, scatteredStart, scatteredEnd, 1234.567f, 3, 0, 0, true},
        {"a square growing by half pixels",
         1,
         2,
         {},
         {0, 1, 2, 3},
         square,
         {{-5, 2.5f}, {60.5f, 0}, {60, 70.5f}, {-5, 70}},
         12.5f,
         0,
         0,
         0,
         true},
        {"backwards, eased, the pixels rounded",
         1,
         1,
         {},
         {0, 1, 2, 3},
         {{0.49f, 0.5f}, {-3.5f, 8}, {10, 10.55f}, {10.55f, 0}},
         {{5, 1}, {-9, 18}, {40, 22.5f}, {30, 0}},
         3.7f,
         5,
         0,
         0,
         true},
        {"open: the line off before the closing edge",
         0,
         3,
         {},
         {0, 1, 2},
         {{0, 0}, {50, 0}, {50, 50}},
         {{-20, 5}, {40, 0}, {7, 90}},
         0,
         0,
         0,
         0,
         true},
        {"zero-length edges, shrinking to one point",
         1,
         1,
         {},
         {0, 1, 2, 3, 4},
         {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}},
         {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}},
         20,
         0,
         0,
         0,
         true},
        {"edges too long for one record",
         1,
         1,
         {},
         {0, 1, 2},
         {{0, 0}, {4000, 0}, {4000, 3500}},
         {{-3500, -3500}, {3500, 0}, {0, 3500}},
         0,
         0,
         0,
         0,
         true},
        {"far out, the corners saturating",
         1,
         1,
         {},
         {0, 1, 2},
         {{0, 0}, {1.0e8f, 0}, {0, 1.0e8f}},
         {{-1.0e8f, 0}, {2.0e8f, 0}, {0, -3.0e8f}},
         1.0e9f,
         0,
         2147000000,
         0,
         true},
        // A pixel of the bounds past an int's range, and a coordinate that is no number: the
        // bounds are made point by point.
        {"pixels past an int's range",
         1,
         1,
         {},
         {0, 1, 2},
         {{0, 0}, {3.0e9f, 0}, {0, 10}},
         {{0, 0}, {10, 0}, {-3.0e9f, 10}},
         0,
         0,
         1,
         0,
         true},
        {"a coordinate that is no number",
         1,
         1,
         {},
         {0, 1, 2},
         {{0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {0, 10}},
         {{0, 0}, {10, 0}, {20, 10}},
         0,
         0,
         1,
         0,
         true},
        {"through a linear part",
         1,
         2,
         {},
         {0, 1, 2, 3},
         square,
         {{-5, 2.5f}, {60.5f, 0}, {60, 70.5f}, {-5, 70}},
         0,
         0,
         0,
         0.25,
         true},
        {"a curve",
         1,
         1,
         {0, 1, 0, 0},
         {0, 1, 2, 3},
         square,
         {{-5, 2}, {60, 0}, {60, 70}, {-5, 70}},
         0,
         0,
         0,
         0,
         false},
        {"a vertex the end lacks", 1, 1, {}, {0, 1, 3}, square, {{-5, 2}, {60, 0}, {-5, 70}}, 0, 0, 0, 0, false},
    };
    KindEntry entry;
    AddVertexSwf(entry);
    // The morph function is called through this entry for each row, so the test stops here if it
    // was not set.
    ASSERT_TRUE(entry.morphSwf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexShape s(c.closed);
        s.MakeParents(static_cast<int>(c.start.size()), c.curves);
        auto& a = s.State(5, 7, Range(static_cast<int>(c.start.size())), c.start, MakeRgb(0, 0, 0));
        auto& b = s.State(c.endX, 7, c.endVertices, c.end, MakeRgb(200, 100, 0));
        // Both ends get the same border width, so the line style itself does not change between
        // them.
        for (NSidedByFrame* state : {&a, &b}) state->SetBorderWidth(c.border);
        a.SetEasing(static_cast<std::uint32_t>(c.easing));
        const int frames = 8;
        CTweenShapeWV whole(nullptr, 1, 0, &a, frames, &b, 0);
        whole.Build();
        CTweenShapeWV asked(nullptr, 1, 0, &a, frames, &b, 0);
        asked.SetVerticesOnDemand(true);
        asked.Build();
        TweenStepOutline from, to;
        TweenStraightEnds ends;
        // The end is named by its step number, frames + 1 = 9, while the morph function further
        // down is given the count of in-between steps.
        EXPECT_EQ(asked.DescribeStraightEnds(frames + 1, from, to, ends), c.straight);
        // A tween built whole declines in each row, straight edges or not. Its morph therefore
        // comes from the outlines and can serve as the reference.
        EXPECT_FALSE(whole.DescribeStraightEnds(frames + 1, from, to, ends));
        for (const bool shadow : {false, true}) {
            swf::ShapeStateExport how;
            how.offset = PointD{3.25, -1.5};
            how.originX = swf::Twips(c.originX);
            how.originY = swf::Twips(-40);
            // The shadow variant uses solid fills only. It is run for each row to show that both
            // tweens agree there as well.
            how.solidOnly = shadow;
            // Only one entry of the linear part is changed, which gives a shear. With a turn of 0
            // the default linear part stays in place.
            if (c.turn != 0) how.linear.c = c.turn;
            swf::MorphShapeDefinition got, want;
            ASSERT_TRUE(entry.morphSwf(whole, frames, how, want)) << shadow;
            ASSERT_TRUE(entry.morphSwf(asked, frames, how, got)) << shadow;
            EXPECT_EQ(got.startBounds, want.startBounds) << shadow;
            EXPECT_EQ(got.endBounds, want.endBounds) << shadow;
            // Corners and edge records are both compared, because a morph may carry its shape in
            // either and the unused one has to be equally empty in both.
            EXPECT_EQ(got.polygon.start, want.polygon.start) << shadow;
            EXPECT_EQ(got.polygon.end, want.polygon.end) << shadow;
            EXPECT_EQ(got.startRecords, want.startRecords) << shadow;
            EXPECT_EQ(got.endRecords, want.endRecords) << shadow;
            // Whether the polygon is filled depends on the edges and the shadow, not on the route.
            // The row whose end lacks a vertex has straight edges, so its polygon is filled
            // although DescribeStraightEnds says no.
            EXPECT_EQ(!got.polygon.start.empty(), c.curves.empty() && !shadow) << shadow;
            // The written tags (or the same failure, for bounds no file can hold).
            std::vector<std::optional<std::vector<std::uint8_t>>> bytes;
            for (const swf::MorphShapeDefinition* m : {&got, &want}) {
                swf::SwfWriter w;
                ASSERT_TRUE(w.Open(8));
                swf::WriteDefineMorphShape(w, *m);
                bytes.push_back(w.FinishToBytes());
            }
            // First the outcome itself is checked, since two equal failures would satisfy the
            // comparison below.
            EXPECT_EQ(bytes[0].has_value(), c.originX == 0) << shadow;
            // Optionals are equal if both are empty or if both hold the same bytes, which covers
            // the rows that cannot be written too.
            EXPECT_EQ(bytes[0], bytes[1]) << shadow;
        }
    }
}

TEST(VertexShapeTween, WindingBoundsAndKinds) {
    VertexShape s;
    s.MakeParents(4);
    // Clockwise on screen from the top-left corner: the successor of the top point lies right.
    auto& a = s.State(0, 0, Range(4), {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto& b = s.State(0, 0, Range(4), {{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    CTweenShapeWV t(nullptr, 1, 0, &a, 1, &b, 0);
    t.Build();
    // The flag follows the start state. Here the top point (0, 0) is followed by (10, 0) on its
    // right; in the reversed tween the top point (10, 0) is followed by (0, 0) on its left, which
    // gives 0.
    EXPECT_EQ(t.GetWindingFlag(), 1);
    CTweenShapeWV back(nullptr, 1, 0, &b, 1, &a, 0);
    back.Build();
    EXPECT_EQ(back.GetWindingFlag(), 0);

    RectF r;
    // The second argument scales the points and the third is the step: the square's side of 10
    // becomes 20 at step 0.
    t.GetBoundsAt(r, 2.0f, 0);
    EXPECT_FLOAT_EQ(r.left, 0.0f);
    EXPECT_FLOAT_EQ(r.right, 20.0f);
    EXPECT_FLOAT_EQ(r.bottom, 20.0f);

    // A zoom of 2 doubles the step's extent about its centre; the step bounds say so.
    t.SetFloatOverride(CTweenShape::kZoomStart, 2.0f);
    t.SetFloatOverride(CTweenShape::kZoomEnd, 2.0f);
    RectI zoomed;
    EXPECT_TRUE(t.GetStepBounds(zoomed, PointF{}, 1.0f, 1));
    EXPECT_EQ(zoomed.Width(), 20);
    EXPECT_EQ(zoomed.left, -5);
    RectI plain;
    t.SetFloatOverride(CTweenShape::kZoomStart, 1.0f);
    t.SetFloatOverride(CTweenShape::kZoomEnd, 1.0f);
    // With the zoom back at 1 the result is false, while the rectangle is filled in all the same.
    // The given position is added, so the left edge moves from 0 to 100.
    EXPECT_FALSE(t.GetStepBounds(plain, PointF{100, 0}, 1.0f, 0));
    EXPECT_EQ(plain.left, 100);
    EXPECT_EQ(plain.Width(), 10);

    // The mask tween is not built here, because its kind does not depend on its vertices.
    CTweenMaskWV mask(nullptr, 1, &a, 1, &b, 0);
    EXPECT_EQ(mask.IsMaskTween(), 1);
    EXPECT_EQ(t.IsMaskTween(), 0);
}

TEST(VertexShapeTween, LineOutlineTweenIsChosenOnlyForOpenUnfilledOutlineLines) {
    const struct {
        int closed, filled, style;
        bool wanted;
    } rows[] = {{0, 0, 1, true}, {1, 0, 1, false}, {0, 1, 1, false}, {0, 0, 0, false}};
    // The first row meets all three conditions, and each of the others breaks exactly one of them,
    // so no condition can be dropped without a row failing.
    for (const auto& r : rows) {
        VertexShape s(r.closed);
        s.MakeParents(2);
        auto& a = s.State(0, 0, Range(2), {{0, 0}, {10, 0}}, 0, r.filled);
        a.SetLineStyle(r.style);
        EXPECT_EQ(WantsLineOutlineTween(&a), r.wanted) << r.closed << r.filled << r.style;
    }
}

// ---- line-outline tween ----------------------------------------------------------

namespace {

// Makes a state a tapered line of the same width everywhere: half-width `half`
// on both sides, so that its outline lies `half` above and below a level line.
void MakeTapered(NSidedByFrame& state, int half) {
    state.SetLineStyle(1);
    state.SetBorderWidth(static_cast<std::uint32_t>(2 * half));
    state.SetWidestLineWidth(2 * half);
}

}  // namespace

TEST(LineOutlineTween, ThreePointLineTweensSixOutlinePointsInSideOrder) {
    VertexShape s(0);
    s.MakeParents(3);
    auto& a = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {20, 0}}, 0, 0);
    auto& b = s.State(0, 0, Range(3), {{0, 10}, {10, 10}, {20, 10}}, 0, 0);
    a.SetBorderColor(MakeRgb(0, 0, 200));
    b.SetBorderColor(MakeRgb(0, 100, 0));
    MakeTapered(a, 2);
    MakeTapered(b, 2);
    // The tween works on outlines that the states build from their stroke settings, so MakeTapered
    // has to be applied to both states first.
    CTweenShapeWVTL t(nullptr, 1, MakeRgb(255, 255, 255), &a, 1, &b, 0);
    t.Build();
    // Each of the three line points appears once on either side, which makes six tween vertices.
    ASSERT_EQ(t.GetVertexCount(), 6);
    // Entries 0 to 2 are the first side. The second side begins again with parent 0 at entry 3 and
    // then counts the parents down, 2 before 1. The parent only identifies an entry: entry 3 names
    // parent 0 although its point lies at the far end of the line.
    const int parents[] = {0, 1, 2, 0, 2, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.GetTweenVertex(i)->GetParent(), s.parent.GetVertexParent(parents[i])) << i;
    // The outlines the states build: the first side forward above the line, the
    // second side back below it.
    const struct { float x, y; } startPoints[] = {{0, -2}, {10, -2}, {20, -2}, {20, 2}, {10, 2}, {0, 2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(t.GetLocalStartX(i), startPoints[i].x) << i;
        EXPECT_FLOAT_EQ(t.GetLocalStartY(i), startPoints[i].y) << i;
    }
    EXPECT_FLOAT_EQ(t.GetLocalEndX(4), 10.0f);
    // The end line lies at y = 10 with a half-width of 2, so the second side runs at y = 12; entry
    // 4 is its middle point.
    EXPECT_FLOAT_EQ(t.GetLocalEndY(4), 12.0f);
    // The body is the line: its colour, no outline of its own, closed and filled.
    EXPECT_EQ(t.GetBodyColorAt(0), MakeRgb(0, 0, 200));
    EXPECT_EQ(t.GetBodyColorAt(1), MakeRgb(0, 50, 100));
    EXPECT_EQ(t.GetBodyColorAt(2), MakeRgb(0, 100, 0));
    // The line's colour now fills the area between the two sides. An outline drawn around that
    // area would make the line thicker.
    EXPECT_EQ(t.GetThicknessAt(1), 0);
    EXPECT_EQ(t.IsFilled(), 1);
    EXPECT_EQ(t.IsClosed(), 0);
    EXPECT_EQ(CTweenShapeWVTL::SecondSideIndex(0, 3), 3);
    // Past the first entry the index is 2 × count - i, here 6 - 1 = 5. Parent 0 is the exception
    // and starts the second side at 3.
    EXPECT_EQ(CTweenShapeWVTL::SecondSideIndex(1, 3), 5);
    // The states' outlines are emptied once the tween is built.
    EXPECT_EQ(a.GetStrokeOutlineCount(), 0);
    EXPECT_EQ(b.GetStrokeOutlineCount(), 0);
}

TEST(LineOutlineTween, MatchedSecondSidePointsKeepTheirValuesWhenTheOutlineIsShort) {
    VertexShape s(0);
    s.MakeParents(3);
    // The start lacks the vertex of parent 1 (added in a later key frame): its outline
    // has four points instead of six.
    auto& a = s.State(0, 0, {0, 2}, {{0, 0}, {20, 0}}, 0, 0);
    auto& b = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {20, 0}}, 0, 0);
    MakeTapered(a, 2);
    MakeTapered(b, 2);
    CTweenShapeWVTL t(nullptr, 1, 0, &a, 1, &b, 0);
    t.Build();
    // Every point that matched keeps its own value: the second side of the two-point
    // line names parent 0 at its last vertex and parent 1 at its first ...
    EXPECT_FLOAT_EQ(t.GetLocalStartX(0), 0.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartY(0), -2.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartX(2), 20.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartX(3), 20.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartY(3), 2.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartX(5), 0.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartY(5), 2.0f);
    // ... and each missing point is placed between its present neighbours: the first-side
    // point of parent 1 between entries 0 and 2, the second-side point of parent 2 between
    // 3 and 5.
    EXPECT_FLOAT_EQ(t.GetLocalStartX(1), 10.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartY(1), -2.0f);
    // Entry 4 lies midway between entry 3 at (20, 2) and entry 5 at (0, 2), so it is (10, 2).
    EXPECT_FLOAT_EQ(t.GetLocalStartX(4), 10.0f);
    EXPECT_FLOAT_EQ(t.GetLocalStartY(4), 2.0f);
}

TEST(LineOutlineTween, InBetweenStateIsTheLineHalfwayBetweenItsSides) {
    VertexShape s(0);
    s.MakeParents(3);
    auto& a = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {20, 0}}, 0, 0);
    auto& b = s.State(0, 0, Range(3), {{0, 10}, {10, 10}, {20, 10}}, 0, 0);
    a.SetBorderColor(MakeRgb(0, 0, 200));
    b.SetBorderColor(MakeRgb(0, 100, 0));
    MakeTapered(a, 2);
    // The half-widths differ, 2 and 3, so the middle has to be found from both sides. Halfway, the
    // upper side is at (-2 + 7) / 2 = 2.5 and the lower at (2 + 13) / 2 = 7.5, and their mean is
    // 5.
    MakeTapered(b, 3);
    CTweenShapeWVTL t(nullptr, 1, 0, &a, 1, &b, 0);
    t.Build();
    std::unique_ptr<ShapeByFrame> made(t.MakeStateAt(1));
    ASSERT_TRUE(made);
    // The six outline entries are folded back into three line vertices, one for each pair of
    // opposite points.
    ASSERT_EQ(VertexCountOf(*made), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(made->Outline()->GetVertex(i)->GetX(), 10.0f * i) << i;
        EXPECT_FLOAT_EQ(made->Outline()->GetVertex(i)->GetY(), 5.0f) << i;
    }
    // Inside the tween the line's colour is a body colour; the made state is a line again and
    // carries the blend as its border colour.
    EXPECT_EQ(made->GetBorderColor(), MakeRgb(0, 50, 100));
    // Its outline is not one vertex per tween vertex: it describes no step, so the export
    // makes its states.
    TweenStepOutline start, end;
    EXPECT_FALSE(t.DescribeStep(1, start));
    EXPECT_FALSE(t.DescribeEnds(2, start, end));
}

TEST(VertexShapeTween, FillTurnsBetweenRotatedFillMatrices) {
    VertexShape s;
    s.MakeParents(3);
    auto& a = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {0, 10}});
    auto& b = s.State(0, 0, Range(3), {{0, 0}, {10, 0}, {0, 10}});
    // The end fill is the start fill turned a quarter.
    b.SetFillTransform({0, 1, -1, 0, 0, 0});  // scales 0, skew x 1, skew y -1
    CTweenShapeWV t(nullptr, 1, 0, &a, 1, &b, 0);
    t.Build();
    ASSERT_TRUE(t.IsRotatingFill());
    // Halfway through a quarter turn is 45 degrees, whose sine and cosine are both about 0.707.
    // Interpolating entry by entry would give 0.5 and shrink the fill on the way.
    const float h = static_cast<float>(std::sqrt(0.5));
    EXPECT_NEAR(t.GetFillTransformAt(1).a, h, 1e-5);
    EXPECT_NEAR(t.GetFillTransformAt(1).b, h, 1e-5);
    EXPECT_NEAR(t.GetFillTransformAt(1).c, -h, 1e-5);
    // With the second argument set, the entries are scaled by 65536, so a tolerance of 1 is a tiny
    // fraction of a unit. It allows for the cosine of 90 degrees not coming out as exactly 0.
    EXPECT_NEAR(t.GetFillTransformAt(2, 1).a, 0.0f, 1.0f);
    // Points and colours are the same at both ends, so the turned fill alone has to count as a
    // change.
    EXPECT_EQ(t.ChangesOverSteps(), 1);

    // A fill that changes its determinant is interpolated entry by entry.
    b.SetFillTransform({2, 0, 0, 1, 0, 0});
    CTweenShapeWV plain(nullptr, 1, 0, &a, 1, &b, 0);
    plain.Build();
    EXPECT_FALSE(plain.IsRotatingFill());
    EXPECT_FLOAT_EQ(plain.GetFillTransformAt(1).a, 1.5f);
    EXPECT_FLOAT_EQ(plain.GetFillTransformAt(1, 1).a, 1.5f * 65536);
}

// ---- cubic tween -------------------------------------------------------------

TEST(CubicVertexTween, CurrentSegmentDecidesStepsFractionAndEnds) {
    VertexShape s;
    s.MakeParents(2);
    auto& s1 = s.State(0, 0, Range(2), {{0, 0}, {10, 0}});
    auto& s2 = s.State(10, 0, Range(2), {{0, 0}, {10, 5}});
    auto& s3 = s.State(20, 10, Range(2), {{0, 0}, {10, 10}});
    auto& s4 = s.State(30, 0, Range(2), {{0, 0}, {10, 15}});
    // The three step counts differ, so a tween that takes the count of a neighbouring segment is
    // noticed.
    const int n1 = 1, n2 = 3, n3 = 5;
    const struct {
        int mode, steps;
        ShapeByFrame *from, *to;
    } rows[] = {{0, n1, &s1, &s2}, {-1, n2, &s2, &s3}, {-2, n3, &s3, &s4}, {-3, n3, &s4, &s4}};
    // The tween is always given all four key states; only the mode, counting down from 0, selects
    // the segment. At -3 the last key state is both start and end.
    for (const auto& r : rows) {
        CTweenShapeWVCubic t(nullptr, r.mode, 1, 0, &s1, n1, &s2, n2, &s3, n3, &s4, 0);
        t.Build();
        EXPECT_EQ(t.IsCubicTween(), 1);
        EXPECT_EQ(t.GetReferenceState(), r.from) << r.mode;
        EXPECT_EQ(t.GetStepCount(), r.steps) << r.mode;
        // The fraction follows the current segment's own count: 1/2, 1/4 and 1/6 for 1, 3 and 5
        // steps.
        EXPECT_FLOAT_EQ(t.GetStepFraction(1), 1.0f / (r.steps + 1)) << r.mode;
        // Step 0 is the current key frame's vertex, step N + 1 the next key frame's.
        const auto* v0 = r.from->Outline()->GetVertex(1);
        // Absolute points are position plus local vertex. For mode -1, vertex 1 starts at (10 +
        // 10, 0 + 5) = (20, 5) and ends at (20 + 10, 10 + 10) = (30, 20).
        EXPECT_NEAR(t.GetPointXAt(1, 0), r.from->Position().x + v0->GetX(), 1e-3) << r.mode;
        EXPECT_NEAR(t.GetPointYAt(1, 0), r.from->Position().y + v0->GetY(), 1e-3) << r.mode;
        // The last mode has no next key frame to arrive at, so only its start is checked.
        if (r.mode != -3) {
            const auto* v1 = r.to->Outline()->GetVertex(1);
            EXPECT_NEAR(t.GetPointXAt(1, r.steps + 1), r.to->Position().x + v1->GetX(), 1e-3) << r.mode;
            EXPECT_NEAR(t.GetPointYAt(1, r.steps + 1), r.to->Position().y + v1->GetY(), 1e-3) << r.mode;
        }
    }
}

// A tween's outline holds every point, however many: a filled square whose top
// edge is drawn point by point in 5,000 points is gathered, bounded and drawn
// whole.
TEST(VertexShapeTween, LongOutlinesAreTakenWhole) {
    const int n = 5000;
    VertexShape s;
    s.MakeParents(n);
    std::vector<Pt> pts;
    // The index runs to n - 3, so the division by n - 3 puts the last of these points exactly at x
    // = 100, above the lower right corner added next.
    for (int i = 0; i < n - 2; ++i) pts.push_back({100.0f * static_cast<float>(i) / (n - 3), 0});
    pts.push_back({100, 100});
    pts.push_back({0, 100});
    auto& a = s.State(0, 0, Range(n), pts);
    auto& b = s.State(0, 0, Range(n), pts);
    CTweenShapeWV t(nullptr, 1, 0, &a, 2, &b, 0);
    t.Build();
    std::vector<OutlinePoint> outline;
    t.GatherStepOutline(outline, PointF{}, 1.0f, 1);
    // A lower limit is enough, because the gathered outline may hold more entries than there are
    // vertices.
    EXPECT_GE(outline.size(), static_cast<std::size_t>(n));
    RectF bounds;
    t.GetBoundsAt(bounds, 1.0f, 1);
    // The lower edge comes from the last two points alone. An outline cut short would be a level
    // line with its bottom at 0.
    EXPECT_FLOAT_EQ(bounds.bottom, 100.0f);

    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(120, 120), 1);
    canvas.Fill(0xFFFFFF);
    draw::StepDrawArgs args;
    args.canvas = &canvas;
    draw::DrawVertexShapeStep(t, 1, args);
    // The pixel lies inside the square and was white before drawing. It takes the fixture's
    // default body colour only if the outline encloses it, which again needs the last two points.
    EXPECT_EQ(canvas.GetPixel(50, 50), MakeRgb(10, 20, 30));
}
