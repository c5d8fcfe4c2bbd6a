/*
 * Builds closed outlines of six vertices, runs FitCurves on them and compares the simplified copy
 * kept in the state with the vertex list it came from. ShortPair supplies the anchors, Outline
 * turns them into a state, and the tests vary the tolerance, the kind of vertex, a restart at B or
 * a repeated call. Both lists live in the same state, so they can be read side by side by index.
 */
#include "kinds/vertex/simplified_outline.h"
#include "kinds/nsided/nsided.h"

#include <gtest/gtest.h>

#include <memory>

using namespace glim;

namespace {

struct Anchor {
    float x, y;
    bool curve;
    int restart;
};

// A closed state whose vertices are the listed anchors; curves get their control point halfway
// from the previous anchor, bent up by 1.
struct Outline {
    NSidedShape parent{"letter"};
    // Built from a pointer to parent, so parent is declared first and outlives it.
    std::unique_ptr<NSidedByFrame> state;

    explicit Outline(const std::vector<Anchor>& anchors) {
        state = std::make_unique<NSidedByFrame>(&parent, 0, 1, 0, 1);
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            const Anchor& a = anchors[i];
            // Adding the size before subtracting keeps the unsigned index from wrapping: for i = 0
            // of 6 it gives 5, the last anchor.
            const Anchor& p = anchors[(i + anchors.size() - 1) % anchors.size()];
            if (a.curve)
                state->AddSplineVertexAt(a.x, a.y, (a.x + p.x) / 2, (a.y + p.y) / 2 + 1, a.restart);
            else
                state->AddLineVertexAt(a.x, a.y, a.restart);
        }
    }
    ~Outline() { state.reset(); }
};

// Curve A, B, C close together (A and C five apart), then three far corners.
std::vector<Anchor> ShortPair(bool curves = true, int restartAtB = 0) {
    return {{0, 0, curves, 0},  {2.5f, 1, curves, restartAtB}, {5, 0, curves, 0},
            {60, 0, curves, 0}, {60, 60, curves, 0},           {0, 60, curves, 0}};
}

}  // namespace

TEST(SimplifiedOutline, ToleranceDecidesWhetherTheShortPairMerges) {
    // A to B and B to C each measure about 2.69, so 2 lies below that length and 3 above it.
    const struct {
        float tolerance;
        int count;
    } rows[] = {{0.0f, 6}, {2.0f, 6}, {3.0f, 5}};
    for (const auto& r : rows) {
        Outline o(ShortPair());
        FitCurves(*o.state, r.tolerance);
        EXPECT_EQ(o.state->GetSimplifiedCount(), r.count) << r.tolerance;
        EXPECT_EQ(o.state->GetVertexCount(), 6) << "the vertex list itself is never changed";
    }

    Outline o(ShortPair());
    FitCurves(*o.state, 3.0f);
    // B is gone; C keeps its anchor and bends through where B was.
    const CVertexByFrame* c = o.state->GetSimplifiedVertex(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetParent(), o.state->GetVertex(2)->GetParent());
    EXPECT_FLOAT_EQ(c->GetX(), 5.0f);
    // Before the merge the control points of B and C are (1.25, 1.5) and (3.75, 1.5).
    EXPECT_GT(c->GetControlX(), 0.0f);
    EXPECT_LT(c->GetControlX(), 5.0f);
    EXPECT_GT(c->GetControlY(), 0.5f);
    EXPECT_NE(c, o.state->GetVertex(2)) << "entries are copies";
}

TEST(SimplifiedOutline, StraightVerticesAndContourStartsAreNeverMerged) {
    Outline straight(ShortPair(false));
    // Tolerance 10 is twice the distance from A to C, so the count of six comes from the vertices
    // being lines.
    FitCurves(*straight.state, 10.0f);
    ASSERT_EQ(straight.state->GetSimplifiedCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(straight.state->GetSimplifiedVertex(i)->GetX(), straight.state->GetVertex(i)->GetX());
        EXPECT_FALSE(straight.state->GetSimplifiedVertex(i)->IsSpline());
    }

    Outline contour(ShortPair(true, 1));
    FitCurves(*contour.state, 3.0f);
    EXPECT_EQ(contour.state->GetSimplifiedCount(), 6);
}

TEST(SimplifiedOutline, SecondCallReplacesTheFirstCopy) {
    Outline o(ShortPair());
    FitCurves(*o.state, 3.0f);
    ASSERT_EQ(o.state->GetSimplifiedCount(), 5);
    // The fit starts from the full vertex list again; from the five-entry copy, B at x = 2.5 could
    // not come back.
    FitCurves(*o.state, 0.0f);
    ASSERT_EQ(o.state->GetSimplifiedCount(), 6);
    EXPECT_FLOAT_EQ(o.state->GetSimplifiedVertex(1)->GetX(), 2.5f);
    o.state->ClearSimplifiedOutline();
    EXPECT_EQ(o.state->GetSimplifiedCount(), 0);
}
