/*
 * Exercises fitting a cubic Bezier to a run of points, from a bare chord to runs that bend, split
 * or collapse. FitCurve returns whether it accepted the run and leaves the segment in the fitter's
 * public fields, which the tests read afterwards. The evaluation and root-finding steps are static
 * and work on a Segment passed in, so they need no earlier fit.
 */
#include "geom/curve_fitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using glim::CurveFitter;
using glim::PointD;

TEST(CurveFitter, TwoPointsGiveAThirdOfTheChordAndAMidpointControl) {
    const PointD pts[] = {{0, 0}, {30, 0}};
    CurveFitter f;
    ASSERT_TRUE(f.FitCurve(pts, 2, 0.5));
    EXPECT_DOUBLE_EQ(f.m_control1X, 10);
    EXPECT_DOUBLE_EQ(f.m_control2X, 20);
    EXPECT_DOUBLE_EQ(f.m_endX, 30);
    // Reads the segment left by FitCurve, so it has to come after a successful fit.
    const PointD q = f.QuadraticControl();
    EXPECT_DOUBLE_EQ(q.x, 15);
    EXPECT_DOUBLE_EQ(q.y, 0);
}

TEST(CurveFitter, StraightRunIsStoredAtOnce) {
    std::vector<PointD> pts;
    // Points lie on the line through (3, 4), evenly spaced 5 apart, and end at (30, 40).
    for (int i = 0; i <= 10; ++i) pts.push_back({i * 3.0, i * 4.0});
    CurveFitter f;
    ASSERT_TRUE(f.FitCurve(pts.data(), static_cast<int>(pts.size()), 0.5));
    EXPECT_DOUBLE_EQ(f.m_startX, 0);
    EXPECT_DOUBLE_EQ(f.m_endX, 30);
    EXPECT_DOUBLE_EQ(f.m_endY, 40);
    // Inner control points stay on the line.
    EXPECT_NEAR(f.m_control1Y * 3, f.m_control1X * 4, 1e-9);
    // The slope 4/3 is tested by cross-multiplying, which avoids a division and leaves open how
    // far along the line the control point sits.
    EXPECT_NEAR(f.m_control2Y * 3, f.m_control2X * 4, 1e-9);
}

TEST(CurveFitter, QuarterCircleFitsOneSegmentCloseToTheArc) {
    std::vector<PointD> pts;
    for (int i = 0; i <= 20; ++i) {
        const double a = M_PI / 2 * i / 20;
        pts.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    CurveFitter f;
    ASSERT_TRUE(f.FitCurve(pts.data(), static_cast<int>(pts.size()), 4.0));
    EXPECT_DOUBLE_EQ(f.m_startX, 100);
    // cos(M_PI / 2) is not exactly zero in doubles, so the end needs a tolerance where the start
    // does not.
    EXPECT_NEAR(f.m_endX, 0, 1e-9);
    // The order start, first control, second control, end is what EvaluateBezier needs to read the
    // four points as a degree 3 curve.
    const CurveFitter::Segment s{PointD{f.m_startX, f.m_startY}, PointD{f.m_control1X, f.m_control1Y},
                                 PointD{f.m_control2X, f.m_control2Y}, PointD{f.m_endX, f.m_endY}};
    const PointD mid = CurveFitter::EvaluateBezier(s.data(), 3, 0.5);
    // The arc is centred on the origin, so the distance of the curve's middle from there should be
    // the radius, within one percent.
    EXPECT_NEAR(std::hypot(mid.x, mid.y), 100, 1.0);
}

TEST(CurveFitter, ARunThatSplitsKeepsOnlyTheLastPart) {
    // A sharp corner cannot be one cubic: the kept segment starts at the corner.
    std::vector<PointD> pts;
    for (int i = 0; i <= 10; ++i) pts.push_back({i * 10.0, 0});
    // Starts at 1 because the first loop has already stored the corner (100, 0).
    for (int i = 1; i <= 10; ++i) pts.push_back({100, i * 10.0});
    CurveFitter f;
    ASSERT_TRUE(f.FitCurve(pts.data(), static_cast<int>(pts.size()), 0.5));
    EXPECT_DOUBLE_EQ(f.m_endX, 100);
    EXPECT_DOUBLE_EQ(f.m_endY, 100);
    // The whole run starts at x = 0, so a larger start shows that the first part was not kept.
    EXPECT_GT(f.m_startX, 0);
}

TEST(CurveFitter, DegenerateAndOversizedRuns) {
    CurveFitter f;
    const PointD one[] = {{1, 1}};
    EXPECT_FALSE(f.FitCurve(one, 1, 0.5));
    // It is the count that gets this run refused: the seven equal points below are accepted.
    std::vector<PointD> many(1001, PointD{1, 2});
    EXPECT_FALSE(f.FitCurve(many.data(), 1001, 0.5));
    // All points on one spot: no division by zero, a finite segment on that spot.
    std::vector<PointD> same(7, PointD{5, 5});
    ASSERT_TRUE(f.FitCurve(same.data(), 7, 4.0));
    for (double v : {f.m_startX, f.m_control1X, f.m_control2X, f.m_endX, f.m_control1Y, f.m_control2Y})
        EXPECT_DOUBLE_EQ(v, 5);
}

TEST(CurveFitter, NewtonStepMovesTowardsTheNearestParameter) {
    const CurveFitter::Segment line{PointD{0, 0}, PointD{10, 0}, PointD{20, 0}, PointD{30, 0}};
    // On a straight evenly spaced cubic the parameter of x is x/30; one step from 0.5 toward x = 24.
    const double u = CurveFitter::NewtonRaphsonRootFind(line, {24, 5}, 0.5);
    // At 0.5 the curve is at x = 15 with derivative 30 and no second derivative, so the step is
    // (24 - 15) / 30 = 0.3. The target's y offset of 5 is perpendicular to the line and adds
    // nothing.
    EXPECT_NEAR(u, 0.8, 1e-9);
}
