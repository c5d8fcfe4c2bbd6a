/*
 * Checks how key frames are spread along a motion path by time, and how the path kinds differ.
 * Tween counts become time fractions first, and the linear path then places the inner points
 * between the fixed ends by those fractions.
 */
#include "model/tween/motion_path.h"
#include "model/shape/shape_parent.h"

#include <gtest/gtest.h>

using namespace glim;

namespace {

// Sets x for the two ends alone. Inner points get -999, so one that the lay-out fails to write
// stands out.
std::vector<MotionPoint> Points(const std::vector<float>& fractions, float x0, float x1) {
    std::vector<MotionPoint> pts(fractions.size());
    for (size_t i = 0; i < pts.size(); ++i)
        pts[i] = {{i == 0 ? x0 : (i + 1 == pts.size() ? x1 : -999.0f), 7.0f}, fractions[i]};
    return pts;
}

}  // namespace

// A key frame's share of time is its tweened frames plus one, and the last key frame adds none.
// Counts {9, 0, 0, 0, 0} give 10 + 1 + 1 + 1 = 13, so the second point sits at 10 / 13.
TEST(MotionPath, LinearLayOutSpacesByTime) {
    struct Case {
        std::vector<int> tweens;
        std::vector<float> fractions;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {0, 0.25f, 0.5f, 0.75f, 1}, {0, 25, 50, 75, 100}},
        {{9, 0, 0, 0, 0},
         {0, 10 / 13.0f, 11 / 13.0f, 12 / 13.0f, 1},
         {0, 1000 / 13.0f, 1100 / 13.0f, 1200 / 13.0f, 100}},
        {{3, 0}, {0, 1}, {0, 100}},
    };
    CLinearMotionPath path;
    for (const auto& c : cases) {
        const auto fr = MotionPathTimeFractions(c.tweens);
        ASSERT_EQ(fr.size(), c.fractions.size());
        for (size_t i = 0; i < fr.size(); ++i) EXPECT_FLOAT_EQ(fr[i], c.fractions[i]);
        auto pts = Points(fr, 0, 100);
        path.LayOutPoints(pts.data(), static_cast<int>(pts.size()));
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(pts[i].at.x, c.xs[i], 1e-4) << i;
            EXPECT_FLOAT_EQ(pts[i].at.y, 7.0f);
        }
    }
}

// Of these kinds, linear passes progress through; the others map 0.3 to 0.
TEST(MotionPath, KindsProgressNamesAndClones) {
    CNoMotionPath none;
    CLinearMotionPath linear;
    CQuadraticMotionPath quad;
    CCubicMotionPath cubic;
    EXPECT_FLOAT_EQ(linear.MapProgress(0.3f), 0.3f);
    for (const CMotionPath* p : {static_cast<const CMotionPath*>(&none), static_cast<const CMotionPath*>(&quad),
                                 static_cast<const CMotionPath*>(&cubic)}) {
        EXPECT_FLOAT_EQ(p->MapProgress(0.3f), 0.0f);
        EXPECT_EQ(p->GetTimingFlag(), 1);
    }
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(linear.GetName(), "Linear");
    EXPECT_EQ(cubic.GetName(), "Cubic");
    auto copy = linear.Clone();
    // The cast checks that the clone behind the base pointer kept its concrete kind.
    EXPECT_NE(dynamic_cast<CLinearMotionPath*>(copy.get()), nullptr);
    EXPECT_NE(dynamic_cast<CQuadraticMotionPath*>(quad.Clone().get()), nullptr);

    // Other kinds leave a lay-out alone.
    std::vector<MotionPoint> pts{{{0, 0}, 0}, {{5, 5}, 0.5f}, {{10, 10}, 1}};
    quad.LayOutPoints(pts.data(), 3);
    EXPECT_FLOAT_EQ(pts[1].at.x, 5);
}
