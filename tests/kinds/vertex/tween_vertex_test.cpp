#include "kinds/vertex/tween_vertex.h"

#include <gtest/gtest.h>

using namespace glim;

namespace {

struct RecordingSink : LineSink {
    std::vector<IPoint> points;
    void LineTo(int x, int y) override { points.push_back({x, y}); }
};

} // namespace

TEST(TweenVertex, LinearFoldsTheShapeMoveIntoTheDisplacement)
{
    CLineVertexParent parent;
    auto v = CreateTweenVertex(&parent);
    ASSERT_NE(dynamic_cast<CTweenLineVertex*>(v.get()), nullptr);
    v->SetKeyX0(0);
    v->SetKeyY0(0);
    v->SetKeyX1(10);
    v->SetKeyY1(20);
    v->SetupLinear(5, 0);
    EXPECT_FLOAT_EQ(v->GetXAt(0.5f), 7.5f);
    EXPECT_FLOAT_EQ(v->GetYAt(0.5f), 10.0f);
    EXPECT_FLOAT_EQ(v->GetXAt(1.0f), 15.0f);

    CSplineVertexParent sp;
    auto c = CreateTweenVertex(&sp);
    ASSERT_EQ(c->IsSpline(), 1);
    c->SetKeyControlX0(2);
    c->SetKeyControlX1(4);
    c->SetupLinear(1, 0);
    EXPECT_FLOAT_EQ(c->GetControlXAt(0.5f), 3.5f);
}

TEST(TweenVertex, CubicPassesThroughTheInnerKeyFrames)
{
    CLineVertexParent parent;
    auto v = CreateCubicTweenVertex(&parent);
    // Vertex at x = 0, 10, 40, 90 in the four key frames; shape offsets 1, 2, 3, 4.
    v->SetKeyX0(0);
    v->SetKeyX1(10);
    v->SetKeyX2(40);
    v->SetKeyX3(90);
    v->SetKeyY0(0);
    v->SetKeyY1(5);
    v->SetKeyY2(5);
    v->SetKeyY3(0);
    v->SetupCubic(-1, 1, 1, 1, 1, 0, 2, 0, 3, 0, 4, 0);
    // K = 6: segment -1 at t = 0 sits at p = 2, u = 1/3: the second key frame, relative to ox0.
    EXPECT_EQ(v->GetFramePosition(0.0f), 2);
    EXPECT_NEAR(v->GetXAt(0.0f), 10 + 2 - 1, 1e-4);
    EXPECT_NEAR(v->GetYAt(0.0f), 5, 1e-4);
    v->SetupCubic(-2, 1, 1, 1, 1, 0, 2, 0, 3, 0, 4, 0);
    EXPECT_NEAR(v->GetXAt(0.0f), 40 + 3 - 1, 1e-4);
    v->SetupCubic(0, 1, 1, 1, 1, 0, 2, 0, 3, 0, 4, 0);
    EXPECT_NEAR(v->GetXAt(0.0f), 0, 1e-4);
}

TEST(TweenVertex, CubicFramePositions)
{
    CubicPath path;
    path.Setup(0, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(path.FramePosition(0.99f), 4);
    EXPECT_EQ(path.FramePosition(1.0f), 5);
    path.m_nSegment = -3;
    EXPECT_EQ(path.FramePosition(0.5f), 4 + 2 + 3 + 3 + 2);
    EXPECT_GT(path.Parameter(0.5f), 1.0);
}

TEST(TweenVertex, DrawingTruncatesLinesAndRoundsCurveAnchors)
{
    CLineVertexParent lp;
    auto line = CreateTweenVertex(&lp);
    line->SetKeyX0(9.7f);
    line->SetKeyX1(9.7f);
    line->SetKeyY0(0);
    line->SetKeyY1(0);
    line->SetupLinear(0, 0);
    RecordingSink sink;
    IPoint cur{0, 0};
    line->DrawTo(sink, 0.5f, cur, IPoint{0, 0});
    EXPECT_EQ(cur.x, 9);

    CSplineVertexParent sp;
    auto curve = CreateTweenVertex(&sp);
    curve->SetKeyX0(9.7f);
    curve->SetKeyX1(9.7f);
    curve->SetKeyControlX0(5);
    curve->SetKeyControlX1(5);
    curve->SetupLinear(0, 0);
    IPoint cur2{0, 0};
    curve->DrawTo(sink, 0.5f, cur2, IPoint{0, 0});
    EXPECT_EQ(cur2.x, 10);
}

TEST(TweenVertex, RestartFlagMarksEveryRecordOfACurve)
{
    CSplineVertexParent sp(1);
    auto curve = CreateTweenVertex(&sp);
    curve->SetKeyX0(100);
    curve->SetKeyX1(100);
    curve->SetKeyY0(100);
    curve->SetKeyY1(100);
    curve->SetKeyControlX0(100);
    curve->SetKeyControlX1(100);
    curve->SetupLinear(0, 0);
    OutlineMapping m;
    IPoint cur{0, 0};
    std::vector<OutlinePoint> out;
    EXPECT_EQ(curve->AddOutlinePoints(m, 0.5f, cur, out), 1);
    ASSERT_FALSE(out.empty());
    for (const auto& r : out)
        EXPECT_EQ(r.restart, 1);
    EXPECT_EQ(cur.x, 100);
    EXPECT_EQ(sp.GetUseCount(), 0);
}
