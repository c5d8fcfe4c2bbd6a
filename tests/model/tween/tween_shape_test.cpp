#include "model/tween/tween_shape.h"
#include "model/effect/effect.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/motion_path.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glim;

namespace {

// The base engine with the common start/end values a subclass's Build fills in.
class PlainTween : public CTweenShape {
public:
    using CTweenShape::CTweenShape;
    void Build() override {
        Prepare();
        FillStartAndEnd();
    }
    void GetBoundsAt(RectF& rect, float, int) const override { rect = {0, 0, 100, 50}; }
};

struct Fixture {
    CShapeParent parent;
    ShapeByFrame start;
    ShapeByFrame end;
    Fixture() {
        start.SetShapeParent(&parent);
        end.SetShapeParent(&parent);
        start.SetPosition({0, 10});
        end.SetPosition({100, 10});
    }
    std::unique_ptr<PlainTween> Tween(int steps, ColorRef background = MakeRgb(255, 255, 255)) {
        auto t = std::make_unique<PlainTween>(nullptr, 1, background, &start, steps, &end, 0);
        t->Build();
        return t;
    }
};

// A fade that makes everything fully transparent, and a spin that halves the x scale.
class HalfSpin : public CEffect {
public:
    bool IsSpinRotate() const override { return true; }
    bool IsSpin() const override { return true; }
    int ScaleXFactor(int, int, int, int, float* v) override {
        *v *= 0.5f;
        return 1;
    }
};

class ClearFade : public CEffect {
public:
    bool IsSimpleTransition() const override { return true; }
    void ApplyColorFade(int, int step, int, int, int* fill, int* line) override {
        if (step == 0) {
            *fill = 255;
            *line = 255;
        }
    }
};

}  // namespace

TEST(TweenShape, StepsAndFractions) {
    Fixture f;
    auto t0 = f.Tween(0);
    EXPECT_DOUBLE_EQ(t0->GetStep(), 1.0);
    EXPECT_EQ(t0->GetStepCount(), 0);
    EXPECT_FLOAT_EQ(t0->GetStepFraction(1), 1.0f);
    EXPECT_FLOAT_EQ(t0->GetX(1), 100.0f);

    auto t = f.Tween(3);
    EXPECT_EQ(t->GetStepCount(), 3);
    EXPECT_FLOAT_EQ(t->GetX(2), 50.0f);
    EXPECT_FLOAT_EQ(t->GetY(2), 10.0f);
    EXPECT_TRUE(t->Moves());
}

TEST(TweenShape, EasingAndMotionPathDecideTheFraction) {
    Fixture f;
    // Easing 0 with a path that maps nothing: every value stays at its start.
    f.parent.SetMotionPath(std::make_unique<CNoMotionPath>());
    auto still = f.Tween(3);
    EXPECT_FLOAT_EQ(still->GetStepFraction(2), 0.0f);
    EXPECT_FLOAT_EQ(still->GetX(2), 0.0f);
    f.parent.SetMotionPath(nullptr);

    // Overshooting ease out: positions pass the end, colours stop at it.
    f.start.SetEasing(26);
    f.start.SetBodyColor(MakeRgb(0, 0, 0));
    f.end.SetBodyColor(MakeRgb(200, 0, 0));
    auto over = f.Tween(9);
    int beyond = 0;
    for (int s = 1; s <= 9; ++s) {
        if (over->GetX(s) > 100.0f) ++beyond;
        EXPECT_LE(RedOf(over->GetBodyColorAt(s)), 200);
    }
    EXPECT_GT(beyond, 0);

    // A kind with no curve keeps the linear fraction.
    f.start.SetEasing(99);
    auto linear = f.Tween(3);
    EXPECT_FLOAT_EQ(linear->GetStepFraction(1), 0.25f);
}

TEST(TweenShape, BodyColourRunsFromTheBackgroundWhenAFillIsOff) {
    Fixture f;
    f.start.MarkUnfilled();
    f.start.SetBodyColor(MakeRgb(0, 0, 255));
    f.end.SetBodyColor(MakeRgb(255, 0, 0));
    auto t = f.Tween(3, MakeRgb(255, 255, 255));
    EXPECT_EQ(t->GetBodyColorAt(0), MakeRgb(255, 255, 255));
    EXPECT_EQ(t->GetBodyColorAt(2), MakeRgb(255, 128, 128));  // 255 + trunc(-127.5)
    EXPECT_NE(t->GetBodyColorAt(3), MakeRgb(255, 0, 0));
    EXPECT_EQ(t->GetBodyColorAt(4), MakeRgb(255, 0, 0));
}

// The line's colour and the transparencies of a step run from the start's to the end's values,
// each channel's change truncated toward zero.
TEST(TweenShape, LineColourAndTransparenciesOfAStepTruncateTowardZero) {
    Fixture f;
    f.start.SetBorderColor(MakeRgb(0, 200, 10));
    f.end.SetBorderColor(MakeRgb(255, 1, 11));
    f.start.SetBorderTrans(0);
    f.end.SetBorderTrans(255);
    f.start.SetBodyTrans(200);
    f.end.SetBodyTrans(1);
    // Fractions 0, 0.25, 0.5, 0.75 and 1: at step 1, red 63.75, green 200 + trunc(-49.75), blue 10.25.
    auto t = f.Tween(3);
    const struct {
        int step;
        ColorRef line;
        int lineTrans, bodyTrans;
    } rows[] = {
        {0, MakeRgb(0, 200, 10), 0, 200},   {1, MakeRgb(63, 151, 10), 63, 151}, {2, MakeRgb(127, 101, 10), 127, 101},
        {3, MakeRgb(191, 51, 10), 191, 51}, {4, MakeRgb(255, 1, 11), 255, 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(t->GetLineColorAt(r.step), r.line) << r.step;
        EXPECT_EQ(t->GetLineTransparencyAt(r.step), r.lineTrans) << r.step;
        EXPECT_EQ(t->GetBodyTransparencyAt(r.step), r.bodyTrans) << r.step;
    }
}

TEST(TweenShape, FadeOverridesAndEffectHooks) {
    Fixture f;
    f.start.SetBodyTrans(100);
    f.end.SetBodyTrans(100);
    auto t = f.Tween(3);
    t->SetIntOverride(CTweenShape::kBodyFadeStart, 128);
    EXPECT_EQ(t->GetBodyAlphaStart(), 177);  // 100 + ((155 * 128) >> 8)

    auto plain = f.Tween(3);
    plain->SetIntOverride(CTweenShape::kBodyFadeStart, 0);
    plain->SetIntOverride(CTweenShape::kBodyFadeEnd, 128);
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(plain->GetBodyAlphaAt(s), 100) << s;

    // Without overrides the transition effects' hooks decide.
    f.parent.AddEffect(EffectList::Transitions, std::make_unique<ClearFade>());
    auto hooked = f.Tween(3);
    EXPECT_EQ(hooked->GetBodyAlphaStart(), 255);
    EXPECT_EQ(hooked->GetBodyAlphaEnd(), 100);
}

TEST(TweenShape, PlacementOfAStep) {
    Fixture f;
    auto t = f.Tween(3);
    float zoom = 1, sx = 0, sy = 0, k0 = 0, k1 = 0, px = 30, py = 40, ox = 0, oy = 0;
    t->GetPlacement(zoom, sx, sy, k0, k1, px, py, ox, oy, 1, false);
    EXPECT_FLOAT_EQ(px, 30);
    EXPECT_FLOAT_EQ(py, 40);

    // A tiny zoom is held at 0.01 and the point divided by it.
    t->SetFloatOverride(CTweenShape::kZoomStart, 0.001f);
    t->SetFloatOverride(CTweenShape::kZoomEnd, 0.001f);
    zoom = 1;
    px = 30;
    py = 40;
    t->GetPlacement(zoom, sx, sy, k0, k1, px, py, ox, oy, 1, false);
    EXPECT_FLOAT_EQ(zoom, 0.01f);
    // Scaled about the bounds' centre (50, 25) first, then divided by the zoom.
    EXPECT_NEAR(px, (0.001f * 30 + 50 * (1 - 0.001f)) * 100, 1e-2);

    // A zoom that is not a number is held at 0.01 as well, never divided by.
    t->SetFloatOverride(CTweenShape::kZoomStart, std::nanf(""));
    zoom = 1;
    t->GetPlacement(zoom, sx, sy, k0, k1, px, py, ox, oy, 1, false);
    EXPECT_FLOAT_EQ(zoom, 0.01f);

    // Spin effects multiply into the x scale.
    f.parent.AddEffect(EffectList::SpinRotate, std::make_unique<HalfSpin>());
    f.parent.AddEffect(EffectList::SpinRotate, std::make_unique<HalfSpin>());
    auto spun = f.Tween(3);
    EXPECT_FLOAT_EQ(spun->GetSpinXAt(1), 0.25f);
    EXPECT_FLOAT_EQ(spun->GetSpinYAt(1), 1.0f);
    EXPECT_FLOAT_EQ(spun->GetGroupSpinXAt(1), kUnsetFloat);
}

TEST(TweenShape, OverridesInterpolateOnlyWhenBothEndsAreSet) {
    Fixture f;
    auto t = f.Tween(3);
    EXPECT_EQ(t->GetCentreX(2), 0);
    t->SetIntOverride(CTweenShape::kCentreXStart, 10);
    EXPECT_EQ(t->GetCentreX(2), 0);
    t->SetIntOverride(CTweenShape::kCentreXEnd, 21);
    EXPECT_EQ(t->GetCentreX(2), 15);  // 10 + trunc(11 * 0.5)

    // The builder's overrides, handed in at once, land each on its own.
    TweenBuildArgs args;
    for (int i = 0; i < CTweenShape::kIntOverrideCount; ++i) args.n[i] = 10 * i;
    for (int i = 0; i < CTweenShape::kFloatOverrideCount; ++i) args.f[i] = 0.5f + static_cast<float>(i);
    auto all = f.Tween(3);
    StoreTweenOverrides(*all, args);
    EXPECT_EQ(all->GetCentreX(2), 5);
    EXPECT_EQ(all->GetCentreY(2), 25);
    EXPECT_FLOAT_EQ(all->GetZoomStart(), 0.5f);
    EXPECT_FLOAT_EQ(all->GetZoomEnd(), 1.5f);
}
