#include "effects/transition/transitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace glim;

namespace {

int Fade(CSimpleTransition& e, int k, int n, int t = 0, int s = 0, int start = 0) {
    int fill = start, outline = start;
    e.ApplyColorFade(k, s, n, t, &fill, &outline);
    EXPECT_EQ(fill, outline);
    return fill;
}

float Scale(CSimpleTransition& e, int k, int n, float start = 1.0f) {
    e.ApplyScaleFactor(k, 0, n, 0, &start);
    return start;
}

TEST(Transitions, FadesRunOverTheirKeyFrames) {
    CFadeIn in;
    EXPECT_EQ(Fade(in, 0, 5), 255);
    EXPECT_EQ(Fade(in, 1, 5), 127);  // 127.5 truncated
    EXPECT_EQ(Fade(in, 2, 5), 0);    // over: left as it was
    EXPECT_EQ(Fade(in, 2, 5, 0, 0, 40), 40);

    CFadeOut out;
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(Fade(out, k, 5), 0) << k;
    EXPECT_EQ(Fade(out, 3, 5), 127);
    EXPECT_EQ(Fade(out, 4, 5), 255);

    // Over ten key frames a fade in clears a tenth of the way per key frame.
    in.m_KeyFrames = 10;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Fade(in, k, 12), static_cast<int>((1.0f - static_cast<float>(k) / 10.0f) * 255.0f)) << k;
    // With in-between frames the fade moves on within the key frame too.
    in.m_KeyFrames = 1;
    EXPECT_EQ(Fade(in, 0, 3, 3, 2), 127);
}

TEST(Transitions, AKeyFrameCountOfZeroOrLessRunsOverOneKeyFrame) {
    for (int count : {0, -3}) {
        CFadeIn in;
        in.m_KeyFrames = count;
        EXPECT_EQ(Fade(in, 0, 4), 255) << count;
        EXPECT_EQ(Fade(in, 1, 4), 0) << count;
        CShrink shrink;
        shrink.m_KeyFrames = count;
        EXPECT_FLOAT_EQ(Scale(shrink, 3, 4), 0.05f) << count;
        EXPECT_FLOAT_EQ(Scale(shrink, 2, 4), 1.0f) << count;
    }
}

TEST(Transitions, GrowShrinkAndZoomScale) {
    CExpand grow;
    EXPECT_FLOAT_EQ(Scale(grow, 0, 5), 0.05f);
    EXPECT_FLOAT_EQ(Scale(grow, 1, 5), 0.525f);
    EXPECT_FLOAT_EQ(Scale(grow, 2, 5), 1.0f);
    CZoomIn zoom;
    EXPECT_FLOAT_EQ(Scale(zoom, 0, 5), 5.0f);
    EXPECT_FLOAT_EQ(Scale(zoom, 1, 5), 3.0f);
    EXPECT_FLOAT_EQ(Scale(zoom, 2, 5), 1.0f);
    CZoomOut out;
    out.m_ZoomPercent = 200;
    EXPECT_FLOAT_EQ(Scale(out, 4, 5), 2.0f);
    // A fade changes no scale and a grow no transparency.
    CFadeIn fade;
    EXPECT_FLOAT_EQ(Scale(fade, 0, 5), 1.0f);
    EXPECT_EQ(Fade(*static_cast<CSimpleTransition*>(&grow), 0, 5), 0);
}

TEST(Transitions, SpinAndRotateAngles) {
    CSpinEffect spin;
    const float expectX[] = {1.0f, 0.0f, -1.0f};
    for (int k = 0; k < 3; ++k) {
        float x = 1.0f;
        EXPECT_EQ(spin.ScaleXFactor(k, 0, 5, 0, &x), 1);
        EXPECT_NEAR(x, expectX[k], 1e-6) << k;
        float y = 1.0f;
        EXPECT_EQ(spin.ScaleYFactor(k, 0, 5, 0, &y), 0);
        EXPECT_EQ(y, 1.0f);
    }
    spin.m_Direction = 1;
    float x = 1.0f;
    EXPECT_EQ(spin.ScaleXFactor(1, 0, 5, 0, &x), 0);
    EXPECT_EQ(x, 1.0f);

    // 90 degrees a key frame with two frames between key frames: 30 degrees a frame.
    int degrees = -1;
    const int expected[] = {0, 30, 60, 90};
    for (int f = 0; f < 4; ++f) {
        ASSERT_TRUE(spin.AngleDegrees(f / 3, f % 3, 5, 2, degrees));
        EXPECT_EQ(degrees, expected[f]);
    }

    // A rotation in the last four key frames of ten starts from 0 at key frame 6.
    CRotateEffect rotate;
    rotate.m_RotateAll = 0;
    rotate.m_RotateFinal = 1;
    for (int k = 0; k <= 5; ++k) EXPECT_FALSE(rotate.AngleDegrees(k, 0, 10, 0, degrees)) << k;
    ASSERT_TRUE(rotate.AngleDegrees(6, 0, 10, 0, degrees));
    EXPECT_EQ(degrees, 0);
    ASSERT_TRUE(rotate.AngleDegrees(9, 0, 10, 0, degrees));
    EXPECT_EQ(degrees, 270);
    float s0 = 5.0f, s1 = 5.0f, unchanged = 5.0f;
    EXPECT_EQ(rotate.RotateSkew0Factor(7, 0, 10, 0, &s0), 1);
    EXPECT_EQ(rotate.RotateSkew1Factor(7, 0, 10, 0, &s1), 1);
    EXPECT_NEAR(s0, -1.0f, 1e-6);  // direction 0 turns the other way
    EXPECT_NEAR(s1, 1.0f, 1e-6);
    EXPECT_EQ(rotate.RotateSkew0Factor(2, 0, 10, 0, &unchanged), 1);
    EXPECT_EQ(unchanged, 5.0f);
}

TEST(Transitions, NamesCopiesAndDefaults) {
    CZoomIn zoom;
    zoom.m_KeyFrames = 5;
    zoom.m_AddFrames = 0;
    zoom.m_ZoomPercent = 250;
    std::string name;
    zoom.GetDisplayName(name);
    EXPECT_EQ(name, "Initial zoom in over 5 key frames");
    CFadeIn fade;
    fade.GetDisplayName(name);
    EXPECT_EQ(name, "Initial fade in over 2 key frames");
    EXPECT_EQ(fade.m_Name, "Initial Fade In");
    EXPECT_EQ(fade.m_CommandId, 0);

    std::unique_ptr<CEffect> copy = zoom.Clone();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsZoomIn());
    EXPECT_EQ(copy->GetTransitionFrameCount(), 5);
    EXPECT_EQ(copy->GetAddFrames(), 0);
    EXPECT_EQ(copy->GetZoomPercent(), 250);

    // What an effect that does not have a value answers.
    EXPECT_EQ(fade.GetZoomPercent(), 300);
    EXPECT_EQ(fade.GetDegrees(), 90);
    EXPECT_EQ(fade.GetMinPlayerVersion(), 5);
}

}  // namespace
