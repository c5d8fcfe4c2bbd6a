/*
 * Builds single in-between vertices and checks where they lie, how they draw and which outline
 * records they give. A test sets the key positions first, then calls SetupLinear or SetupCubic,
 * and then asks for positions at a time t, usually between 0 and 1. The vertex parent decides
 * between line and curve, and the list's cubic flag between two and four key frames.
 */
#include "kinds/vertex/tween_vertex.h"

#include <gtest/gtest.h>

using namespace glim;

namespace {

struct RecordingSink : LineSink {
    std::vector<PointI> points;
    void LineTo(int x, int y) override { points.push_back({x, y}); }
};

// The in-between vertex a tween builds for one vertex parent, in a list of its own.
struct Built {
    TweenVertexList list;
    // Points at the entry inside list, so it is valid for as long as list keeps that entry.
    CTweenVertex* v = nullptr;
    Built(CVertexParent* parent, bool cubic) {
        list.Reset(1, cubic);
        v = &list.Add(parent);
    }
    CTweenVertex* operator->() const { return v; }
};

}  // namespace

TEST(TweenVertex, LinearFoldsTheShapeMoveIntoTheDisplacement) {
    CLineVertexParent parent;
    Built v(&parent, false);
    ASSERT_NE(dynamic_cast<CTweenLineVertex*>(v.v), nullptr);
    v->SetKey(0, {0, 0});
    v->SetKey(1, {10, 20});
    v->SetupLinear(5, 0);
    // Half of the displacement 10 + 5 gives 7.5, and t = 1 gives the full 15.
    EXPECT_FLOAT_EQ(v->GetXAt(0.5f), 7.5f);
    EXPECT_FLOAT_EQ(v->GetYAt(0.5f), 10.0f);
    EXPECT_FLOAT_EQ(v->GetXAt(1.0f), 15.0f);

    CSplineVertexParent sp;
    Built c(&sp, false);
    ASSERT_EQ(c->IsSpline(), 1);
    c->SetKeyControl(0, {2, 0});
    c->SetKeyControl(1, {4, 0});
    c->SetupLinear(1, 0);
    // The control point takes the shape move too: 2 + 0.5 * (4 - 2 + 1) = 3.5.
    EXPECT_FLOAT_EQ(c->GetControlXAt(0.5f), 3.5f);
}

TEST(TweenVertex, CubicPassesThroughTheInnerKeyFrames) {
    CLineVertexParent parent;
    Built v(&parent, true);
    ASSERT_NE(dynamic_cast<CTweenLineVertexCubic*>(v.v), nullptr);
    // Vertex at x = 0, 10, 40, 90 in the four key frames; shape offsets 1, 2, 3, 4.
    v->SetKey(0, {0, 0});
    v->SetKey(1, {10, 5});
    v->SetKey(2, {40, 5});
    v->SetKey(3, {90, 0});
    EXPECT_EQ(v->Key(2), (PointF{40, 5}));
    EXPECT_EQ(v->Key(3), (PointF{90, 0}));
    v->SetupCubic(-1, 1, 1, 1, 1, 0, 2, 0, 3, 0, 4, 0);
    // K = 6: segment -1 at t = 0 sits at p = 2, u = 1/3: the second key frame, relative to ox0.
    EXPECT_EQ(v->GetFramePosition(0.0f), 2);
    // The key's own shape offset is added and that of the first key taken away: 10 + 2 - 1 = 11.
    EXPECT_NEAR(v->GetXAt(0.0f), 10 + 2 - 1, 1e-4);
    EXPECT_NEAR(v->GetYAt(0.0f), 5, 1e-4);
    v->SetupCubic(-2, 1, 1, 1, 1, 0, 2, 0, 3, 0, 4, 0);
    EXPECT_NEAR(v->GetXAt(0.0f), 40 + 3 - 1, 1e-4);
    v->SetupCubic(0, 1, 1, 1, 1, 0, 2, 0, 3, 0, 4, 0);
    EXPECT_NEAR(v->GetXAt(0.0f), 0, 1e-4);
}

TEST(TweenVertex, CubicFramePositions) {
    CubicPath path;
    path.Setup(0, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0);
    // Positions are whole frames, so just before t = 1 the segment of length 4 is still at 4.
    EXPECT_EQ(path.FramePosition(0.99f), 4);
    EXPECT_EQ(path.FramePosition(1.0f), 5);
    path.m_nSegment = -3;
    // The whole path takes 4 + 2 + 3 + 3 = 12 steps and this position lies 2 beyond it, which is
    // why the parameter passes 1.
    EXPECT_EQ(path.FramePosition(0.5f), 4 + 2 + 3 + 3 + 2);
    EXPECT_GT(path.Parameter(0.5f), 1.0);
}

TEST(TweenVertex, DrawingTruncatesLinesAndRoundsCurveAnchors) {
    CLineVertexParent lp;
    Built line(&lp, false);
    line->SetKey(0, {9.7f, 0});
    // Both keys are equal, so the position is 9.7 at every t and the result shows the conversion
    // to whole pixels alone.
    line->SetKey(1, {9.7f, 0});
    line->SetupLinear(0, 0);
    RecordingSink sink;
    PointI cur{0, 0};
    line->DrawTo(sink, 0.5f, cur, PointI{0, 0});
    EXPECT_EQ(cur.x, 9);

    CSplineVertexParent sp;
    Built curve(&sp, false);
    curve->SetKey(0, {9.7f, 0});
    curve->SetKey(1, {9.7f, 0});
    curve->SetKeyControl(0, {5, 0});
    curve->SetKeyControl(1, {5, 0});
    curve->SetupLinear(0, 0);
    PointI cur2{0, 0};
    curve->DrawTo(sink, 0.5f, cur2, PointI{0, 0});
    EXPECT_EQ(cur2.x, 10);
}

TEST(TweenVertex, RestartFlagMarksEveryRecordOfACurve) {
    CSplineVertexParent sp(1);
    Built curve(&sp, false);
    curve->SetKey(0, {100, 100});
    curve->SetKey(1, {100, 100});
    curve->SetKeyControl(0, {100, 0});
    curve->SetKeyControl(1, {100, 0});
    curve->SetupLinear(0, 0);
    OutlineMapping m;
    PointI cur{0, 0};
    std::vector<OutlinePoint> out;
    EXPECT_EQ(curve->AddOutlinePoints(m, 0.5f, cur, out), 1);
    // Without a record the loop below would pass without checking anything.
    ASSERT_FALSE(out.empty());
    for (const auto& r : out) EXPECT_EQ(r.restart, 1);
    EXPECT_EQ(cur.x, 100);
    // The parent's use count is still 0 although the tween vertex refers to it.
    EXPECT_EQ(sp.GetUseCount(), 0);
}
