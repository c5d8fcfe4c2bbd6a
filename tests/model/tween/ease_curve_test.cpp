/*
 * Checks the easing curves against independently written reference formulas, then their exact
 * ends, their timing flags and their lookup by kind. The kind number ties everything together: it
 * indexes the reference table and the list from CreateEaseCurves, and it is the key FindEaseCurve
 * searches for. References work in double while Ease takes a float, so general comparisons use a
 * small tolerance.
 */
#include "model/tween/ease_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using glim::EaseCurve;

namespace {

// The classic easing equations, written out independently with start 0, change 1, duration 1.
double Bounce(double t) {
    // Four parabolas of the same steepness, 7.5625 = 2.75 * 2.75, which makes neighbours meet at
    // height 1: at t = 1 / 2.75 the first gives 1, and the second gives 0.25 + 0.75. The later
    // arcs bottom out at 0.75, 0.9375 and 0.984375.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double ElasticIn(double t, double a) {
    // The ends are returned as they are, because at t = 0 the decaying wave has not quite died
    // out. The amplitude a must be at least 1, or asin(1 / a) is not a number.
    if (t == 0 || t == 1) return t;
    const double p = 0.3;
    const double s = p / (2 * M_PI) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * (2 * M_PI) / p));
}

double ElasticOut(double t, double a) {
    if (t == 0 || t == 1) return t;
    const double p = 0.3;
    const double s = p / (2 * M_PI) * std::asin(1 / a);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * (2 * M_PI) / p) + 1;
}

double ElasticInOut(double t) {
    if (t == 0 || t == 1) return t;
    const double a = 1.15, p = 0.3;
    // This phase makes the sine equal -1 / a at the middle, so both halves give 0.5 there and join
    // without a jump.
    const double s = p / (2 * M_PI) * std::asin(1 / a);
    t = 2 * t - 1;
    if (t < 0) return -0.5 * a * std::pow(2, 10 * t) * std::sin((t - s) * (2 * M_PI) / p);
    return 0.5 * a * std::pow(2, -10 * t) * std::sin((t - s) * (2 * M_PI) / p) + 1;
}

// Builds an in/out curve from its ease-in: the first half at half size, the second the same turned
// about (0.5, 0.5). For a square at t = 0.75 this is 1 - 0.25 / 2 = 0.875.
double InOut(double t, const std::function<double(double)>& in) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Overshoot of the back curves; with this value the ease-in dips to about -0.1.
const double s = 1.70158;

// The position in this table is the kind number, so the order must follow the kinds. After linear
// come groups of in, out and in/out, such as 16 to 18 exponential, 22 to 24 elastic and 25 to 27
// back. A missing entry would be an empty function, which throws when called.
const std::function<double(double)> kReference[EaseCurve::kKindCount] = {
    [](double t) { return t; },
    [](double t) { return t * t; },
    [](double t) { return 1 - (1 - t) * (1 - t); },
    [](double t) { return InOut(t, [](double x) { return x * x; }); },
    [](double t) { return t * t * t; },
    [](double t) { return 1 - std::pow(1 - t, 3); },
    [](double t) { return InOut(t, [](double x) { return x * x * x; }); },
    [](double t) { return std::pow(t, 4); },
    [](double t) { return 1 - std::pow(1 - t, 4); },
    [](double t) { return InOut(t, [](double x) { return std::pow(x, 4); }); },
    [](double t) { return std::pow(t, 5); },
    [](double t) { return 1 - std::pow(1 - t, 5); },
    [](double t) { return InOut(t, [](double x) { return std::pow(x, 5); }); },
    [](double t) { return 1 - std::cos(t * M_PI / 2); },
    [](double t) { return std::sin(t * M_PI / 2); },
    [](double t) { return (1 - std::cos(M_PI * t)) / 2; },
    [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); },
    [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); },
    [](double t) {
        if (t == 0 || t == 1) return t;
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); },
    [](double t) { return InOut(t, [](double x) { return 1 - std::sqrt(1 - x * x); }); },
    [](double t) { return ElasticIn(t, 1.1); },
    [](double t) { return ElasticOut(t, 1.1); },
    [](double t) { return ElasticInOut(t); },
    [](double t) { return t * t * ((s + 1) * t - s); },
    [](double t) { return 1 + (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s); },
    [](double t) {
        // InOut halves the curve's height, so the overshoot is enlarged to keep the dip near -0.1.
        const double s2 = s * 1.525;
        return InOut(t, [s2](double x) { return x * x * ((s2 + 1) * x - s2); });
    },
    [](double t) { return 1 - Bounce(1 - t); },
    [](double t) { return Bounce(t); },
    [](double t) { return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2; },
};

}  // namespace

TEST(EaseCurve, EveryKindMatchesTheClassicEquationsAtQuarterSteps) {
    const auto curves = glim::CreateEaseCurves();
    ASSERT_EQ(curves.size(), 31u);
    for (int k = 0; k < EaseCurve::kKindCount; ++k) {
        const EaseCurve* c = glim::FindEaseCurve(curves, k);
        ASSERT_NE(c, nullptr);
        // Quarters are exact in float, so the curve and the double reference receive the same t.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            EXPECT_NEAR(c->Ease(t), kReference[k](t), 2e-6) << "kind " << k << " at " << t;
    }
}

// Compares with plain equality: the bare exponential formula would leave about 0.001 at its far
// end.
TEST(EaseCurve, EndsAreExactWhereSpecialCased) {
    const auto curves = glim::CreateEaseCurves();
    for (int k : {16, 17, 18, 22, 23, 24}) {
        EXPECT_EQ(curves[k]->Ease(0.0f), 0.0) << k;
        EXPECT_EQ(curves[k]->Ease(1.0f), 1.0) << k;
    }
    // Exponential in jumps to about 2^-10 just above 0; out does the same just below 1.
    EXPECT_NEAR(curves[16]->Ease(1e-6f), std::pow(2.0, -10), 1e-6);
    EXPECT_NEAR(curves[17]->Ease(1.0f - 1e-6f), 1 - std::pow(2.0, -10), 1e-6);
}

TEST(EaseCurve, TimingFlagTellsWhichCurvesLeaveZeroToOne) {
    const auto curves = glim::CreateEaseCurves();
    for (const auto& c : curves) {
        // Starting at 0 and 1 means these move only when a curve leaves the range, as elastic and
        // back do. The margin of 1e-6 absorbs rounding.
        double lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            const double v = c->Ease(static_cast<float>(i / 1000.0));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const bool stays = lo > -1e-6 && hi < 1 + 1e-6;
        EXPECT_EQ(c->GetTimingFlag(), stays ? 1 : 0) << c->GetKind() << " " << lo << " " << hi;
    }
    // The reference formulas give about -0.080 and 1.080 here, mirror images of one another.
    EXPECT_NEAR(curves[25]->Ease(0.3f), -0.0805, 0.03);
    EXPECT_GT(curves[26]->Ease(0.7f), 1.05);
}

TEST(EaseCurve, NamesAndUnknownKinds) {
    const auto curves = glim::CreateEaseCurves();
    EXPECT_EQ(curves[1]->GetNameId(), 3659);
    EXPECT_EQ(curves[1]->GetName(), "quadratic ease in");
    EXPECT_EQ(curves[30]->GetName(), "bounce ease in/out*");
    EXPECT_EQ(curves[0]->GetSampleCount(), 4);
    EXPECT_EQ(glim::FindEaseCurve(curves, 31), nullptr);
    EXPECT_EQ(glim::FindEaseCurve(curves, -1), nullptr);

    // A list in another order, with a gap, still answers each kind it holds.
    std::vector<std::unique_ptr<glim::EaseCurve>> shuffled;
    // The leading null must be skipped by the lookup. With the reversed order it also puts kind 30
    // at index 1, so using the kind as an index would fail.
    shuffled.push_back(nullptr);
    for (int k = glim::EaseCurve::kKindCount - 1; k >= 0; --k)
        if (k != 7) shuffled.push_back(std::make_unique<glim::EaseCurve>(k));
    for (int k = 0; k < glim::EaseCurve::kKindCount; ++k) {
        const glim::EaseCurve* c = glim::FindEaseCurve(shuffled, k);
        if (k == 7) {
            EXPECT_EQ(c, nullptr);
        } else {
            ASSERT_NE(c, nullptr) << k;
            EXPECT_EQ(c->GetKind(), k);
        }
    }
}
