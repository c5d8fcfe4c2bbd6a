/*
 * Maps a tween's progress t, normally 0 to 1, to an eased position through one of a fixed set of
 * numbered formulas. The kind number ties the code together: it is the row in the name table, the
 * case label in the formula helpers and the slot in the list that CreateEaseCurves builds. Ease
 * picks the helper by ranges of kind, and the helper picks the formula. Intermediate results are
 * long double, except where a shifted or doubled t is deliberately rounded to float first, so
 * removing such a rounding changes the results slightly.
 */
#include "model/tween/ease_curve.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace glim {

namespace {

struct EaseKindInfo {
    const char* name;
    int samples;
    int timing;
};

// Rows are found by position, so their order must match the case labels of the formula helpers; a
// row inserted in the middle would shift the names, sample counts and flags of the kinds after it.
// The timing value is 0 just for kinds 22 to 27, whose curves leave the range 0 to 1 on the way.
const EaseKindInfo kKinds[EaseCurve::kKindCount] = {
    {"Linear tweening", 4, 1},
    {"Quadratic ease in", 20, 1},
    {"Quadratic ease out", 20, 1},
    {"Quadratic ease in/out", 20, 1},
    {"Cubic ease in", 20, 1},
    {"Cubic ease out", 20, 1},
    {"Cubic ease in/out", 40, 1},
    {"Quartic ease in", 40, 1},
    {"Quartic ease out", 40, 1},
    {"Quartic ease in/out", 40, 1},
    {"Quintic ease in", 40, 1},
    {"Quintic ease out", 40, 1},
    {"Quintic ease in/out", 40, 1},
    {"Sinusoidal ease in", 20, 1},
    {"Sinusoidal ease out", 20, 1},
    {"Sinusoidal ease in/out", 20, 1},
    {"Exponential ease in", 40, 1},
    {"Exponential ease out", 40, 1},
    {"Exponential ease in/out", 40, 1},
    {"Circular ease in", 90, 1},
    {"Circular ease out", 90, 1},
    {"Circular ease in/out", 90, 1},
    {"Elastic ease in*", 90, 0},
    {"Elastic ease out*", 90, 0},
    {"Elastic ease in/out*", 90, 0},
    {"Overshooting cubic ease in", 60, 0},
    {"Overshooting cubic ease out", 60, 0},
    {"Overshooting cubic ease in/out", 60, 0},
    {"Bounce ease in*", 90, 1},
    {"Bounce ease out*", 90, 1},
    {"Bounce ease in/out*", 90, 1},
};

using Real = long double;

constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 0.5 * 3.1415926535;
constexpr double kTwoPi = 6.283185307;
constexpr double kElasticPeriod = 0.3;
constexpr double kOvershoot = 1.70158;

// Compares bit patterns rather than values. The targets used here, 1 and 2, have a single float
// pattern each, so a t even one step below 1 still goes through the formula.
bool IsExactly(float v, float target) {
    uint32_t a;
    uint32_t b;
    std::memcpy(&a, &v, sizeof a);
    std::memcpy(&b, &target, sizeof b);
    return a == b;
}

// Rewritten fractions are held as 32-bit floats before use, as the curves were defined.
float F(Real v) { return static_cast<float>(v); }

Real Pow2(Real e) { return std::pow(static_cast<Real>(2.0), e); }

// Four parabolic arcs with the same steepness, each centred on its own low point: 0, then 0.75,
// 0.9375 and 0.984375. Neighbouring arcs meet at height 1, which is where the bounce hits. For x =
// 0.5 the second arc applies: y is about -0.04545, giving 7.5625 * 0.002066 + 0.75, about 0.7656.
Real BounceOut(float x) {
    if (x < 0.36363636363636365) return 7.5625L * x * x;
    if (x < 0.7272727272727273) {
        const float y = F(x - 0.5454545617103577);
        return 7.5625L * y * y + 0.75L;
    }
    if (x < 0.9090909090909091) {
        const float y = F(x - 0.8181818127632141);
        return 7.5625L * y * y + 0.9375L;
    }
    const float y = F(x - 0.9545454382896423);
    return 7.5625L * y * y + 0.984375L;
}

// The phase shift that makes amplitude * sin(-phase) equal -1, so an elastic wave starts or lands
// on the end value. The amplitude must be at least 1, or asin has no real result.
Real ElasticPhase(double amplitude) { return std::asin(1.0L / amplitude); }

}  // namespace

// A kind outside the table is accepted and gets 20 samples; the other accessors have fallbacks of
// their own, and Ease answers 0 for it.
EaseCurve::EaseCurve(int kind)
    : m_nKind(kind),
      m_nNameId(kFirstNameId + kind),
      m_nSampleCount(kind >= 0 && kind < kKindCount ? kKinds[kind].samples : 20) {}

int EaseCurve::GetTimingFlag() const { return m_nKind >= 0 && m_nKind < kKindCount ? kKinds[m_nKind].timing : 1; }

// Points at a string literal in the table, so the caller must not free it; an unknown kind gives
// an empty string, not null.
const char* EaseCurve::DisplayName() const { return m_nKind >= 0 && m_nKind < kKindCount ? kKinds[m_nKind].name : ""; }

std::string EaseCurve::GetName() const {
    std::string s = DisplayName();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

namespace {

// The powers: quadratic to quintic, each in, out and in-out, after the linear curve.
double PowerEase(int kind, float t) {
    // In the in-out cases u runs from 0 to 2: below 1 the ease-in is drawn at half height, and
    // from 1 on u - 2 runs from -1 to 0 for the mirrored half.
    const Real T = t;
    switch (kind) {
        case 0:
            return t;
        case 1:
            return static_cast<double>(T * T);
        case 2:
            return static_cast<double>(-T * (T - 2));
        case 3: {
            float u = F(2 * T);
            if (u < 1) return static_cast<double>(0.5L * u * u);
            u = F(u - 2.0L);
            // For t = 0.75, u is 1.5 and then -0.5, giving -0.5 * (0.25 - 2) = 0.875. The cast
            // keeps the square in long double; u * u alone would be a float product.
            return static_cast<double>(-0.5L * (static_cast<Real>(u) * u - 2));
        }
        case 4:
            return static_cast<double>(T * T * T);
        case 5: {
            const float u = F(T - 1);
            return static_cast<double>(static_cast<Real>(u) * u * u + 1);
        }
        case 6: {
            float u = F(2 * T);
            if (u < 1) return static_cast<double>(0.5L * u * u * u);
            u = F(u - 2.0L);
            return static_cast<double>(0.5L * (static_cast<Real>(u) * u * u + 2));
        }
        case 7:
            return static_cast<double>(T * T * T * T);
        case 8: {
            const Real u = F(T - 1);
            // An even power loses the sign of u, so the result is negated here, unlike the cubic
            // and quintic ease-outs, which just add 1. For t = 0.5: -(0.0625 - 1) = 0.9375.
            return static_cast<double>(-(u * u * u * u - 1));
        }
        case 9: {
            float u = F(2 * T);
            if (u < 1) {
                const Real U = u;
                return static_cast<double>(0.5L * U * U * U * U);
            }
            const Real U = F(u - 2.0L);
            return static_cast<double>(-0.5L * (U * U * U * U - 2));
        }
        case 10:
            return static_cast<double>(T * T * T * T * T);
        case 11: {
            const Real u = F(T - 1);
            return static_cast<double>(u * u * u * u * u + 1);
        }
        case 12: {
            float u = F(2 * T);
            if (u < 1) {
                const Real U = u;
                return static_cast<double>(0.5L * U * U * U * U * U);
            }
            const Real U = F(u - 2.0L);
            return static_cast<double>(0.5L * (U * U * U * U * U + 2));
        }
        default:
            return 0.0;
    }
}

// The sine curves.
double SineEase(int kind, float t) {
    const Real T = t;
    switch (kind) {
        case 13:
            // The value of pi is cut to ten decimals, so the end at t = 1 is very close to 1 but
            // not exact.
            return static_cast<double>(1 - std::cos(T * static_cast<Real>(kHalfPi)));
        case 14:
            return static_cast<double>(std::sin(T * static_cast<Real>(kHalfPi)));
        case 15:
            return static_cast<double>(-0.5L * (std::cos(static_cast<Real>(kPi) * T) - 1));
        default:
            return 0.0;
    }
}

// The exponential curves; their ends are exact.
double ExponentialEase(int kind, float t) {
    const Real T = t;
    switch (kind) {
        case 16:
            // The formula alone would give 2^-10, about 0.001, at t = 0, a small visible jump at
            // the start. At t = 1 the exponent is 0, so that end needs no test.
            if (t == 0.0f) return 0.0;
            return static_cast<double>(Pow2(10.0L * (T - 1)));
        case 17:
            if (IsExactly(t, 1.0f)) return 1.0;
            return static_cast<double>(1 - Pow2(-10.0L * T));
        case 18: {
            const float u = F(2 * T);
            if (u == 0.0f) return 0.0;
            // Both end tests look at the doubled value, hence 2 and not 1. At the middle u is 1
            // and the second half gives 0.5 * (2 - 1) = 0.5, where the first half also arrives.
            if (IsExactly(u, 2.0f)) return 1.0;
            if (u < 1) return static_cast<double>(0.5L * Pow2(10.0L * (static_cast<Real>(u) - 1)));
            return static_cast<double>(0.5L * (2 - Pow2(-10.0L * (static_cast<Real>(u) - 1))));
        }
        default:
            return 0.0;
    }
}

// The circular curves.
double CircularEase(int kind, float t) {
    const Real T = t;
    switch (kind) {
        case 19:
            // Needs t no greater than 1, as the root of a negative number is NaN. For t = 0.6 the
            // result is 1 - 0.8 = 0.2.
            return static_cast<double>(-(std::sqrt(1 - T * T) - 1));
        case 20: {
            const Real u = F(T - 1);
            return static_cast<double>(std::sqrt(1 - u * u));
        }
        case 21: {
            float u = F(2 * T);
            if (u < 1) {
                const Real U = u;
                return static_cast<double>(-0.5L * (std::sqrt(1 - U * U) - 1));
            }
            const Real U = F(u - 2.0L);
            return static_cast<double>(0.5L * (std::sqrt(1 - U * U) + 1));
        }
        default:
            return 0.0;
    }
}

// The elastic curves, overshooting in shrinking waves; their ends are exact.
double ElasticEase(int kind, float t) {
    const Real T = t;
    switch (kind) {
        case 22: {
            if (t == 0.0f) return 0.0;
            if (IsExactly(t, 1.0f)) return 1.0;
            const Real a = 1.1L;
            const Real u = F(T - 1);
            // The power of two grows the wave from about a thousandth of its height to full height
            // at t = 1, where the phase makes the product 1.
            return static_cast<double>(-a * Pow2(10.0L * u) *
                                       std::sin(u * static_cast<Real>(kTwoPi) / kElasticPeriod - ElasticPhase(1.1)));
        }
        case 23: {
            if (t == 0.0f) return 0.0;
            if (IsExactly(t, 1.0f)) return 1.0;
            const Real a = 1.1L;
            return static_cast<double>(
                a * Pow2(-10.0L * T) * std::sin(T * static_cast<Real>(kTwoPi) / kElasticPeriod - ElasticPhase(1.1)) +
                1);
        }
        case 24: {
            float u = F(2 * T);
            if (u == 0.0f) return 0.0;
            if (IsExactly(u, 2.0f)) return 1.0;
            const Real a = 1.15L;
            // Recentres u to run from -1 to 1, so its sign tells the halves apart. At u = 0 the
            // sine is -1/1.15, and the second half gives -0.5 + 1 = 0.5.
            u = F(static_cast<Real>(u) - 1);
            const Real U = u;
            const Real s = std::sin(U * static_cast<Real>(kTwoPi) / kElasticPeriod - ElasticPhase(1.15));
            if (u < 0) return static_cast<double>(-0.5L * a * Pow2(10.0L * U) * s);
            return static_cast<double>(0.5L * a * Pow2(-10.0L * U) * s + 1);
        }
        default:
            return 0.0;
    }
}

// The curves that back up before they go, or overshoot before they stop.
double BackEase(int kind, float t) {
    const Real T = t;
    switch (kind) {
        case 25: {
            const Real s = kOvershoot;
            // Negative until t passes s / (s + 1), about 0.63: t = 0.5 gives 0.25 * (1.35079 -
            // 1.70158), about -0.088.
            return static_cast<double>(T * T * ((s + 1) * T - s));
        }
        case 26: {
            const Real s = kOvershoot;
            const Real u = F(T - 1);
            return static_cast<double>(u * u * ((s + 1) * u + s) + 1);
        }
        case 27: {
            // Each half is drawn at half height, which would also halve the overshoot; the larger
            // s brings it back to about 0.1, as in the two single curves.
            const Real s = static_cast<Real>(kOvershoot) * 1.525L;
            float u = F(2 * T);
            if (u < 1) {
                const Real U = u;
                return static_cast<double>(0.5L * U * U * ((s + 1) * U - s));
            }
            const Real U = F(u - 2.0L);
            return static_cast<double>(0.5L * (U * U * ((s + 1) * U + s) + 2));
        }
        default:
            return 0.0;
    }
}

// The bouncing curves.
double BounceEase(int kind, float t) {
    const Real T = t;
    switch (kind) {
        case 28: {
            const float u = F(1 - T);
            // Ease-in is ease-out run backwards and upside down, so the small bounces come first.
            return static_cast<double>(1 - BounceOut(u));
        }
        case 29:
            return static_cast<double>(BounceOut(t));
        case 30: {
            if (t < 0.5f) {
                float u = F(2 * T);
                // For t = 0.25, u becomes 0.5, BounceOut gives about 0.7656, and the result is 0.5
                // * 0.2344, about 0.117.
                u = F(1 - static_cast<Real>(u));
                return static_cast<double>(0.5L * (1 - BounceOut(u)));
            }
            const float u = F(2 * T - 1);
            return static_cast<double>(0.5L * BounceOut(u) + 0.5L);
        }
        default:
            return 0.0;
    }
}

}  // namespace

// Each test checks just the upper bound, so the order of the lines matters. Kinds past the last
// one reach BounceEase, whose default answers 0. t is not clamped.
double EaseCurve::Ease(float t) const {
    if (m_nKind < 0) return 0.0;
    if (m_nKind <= 12) return PowerEase(m_nKind, t);
    if (m_nKind <= 15) return SineEase(m_nKind, t);
    if (m_nKind <= 18) return ExponentialEase(m_nKind, t);
    if (m_nKind <= 21) return CircularEase(m_nKind, t);
    if (m_nKind <= 24) return ElasticEase(m_nKind, t);
    if (m_nKind <= 27) return BackEase(m_nKind, t);
    return BounceEase(m_nKind, t);
}

std::vector<std::unique_ptr<EaseCurve>> CreateEaseCurves() {
    std::vector<std::unique_ptr<EaseCurve>> list;
    list.reserve(EaseCurve::kKindCount);
    for (int k = 0; k < EaseCurve::kKindCount; ++k) list.push_back(std::make_unique<EaseCurve>(k));
    return list;
}

// The list keeps ownership, so the pointer lasts as long as that entry does. Null when no entry
// has the kind; empty slots are skipped.
const EaseCurve* FindEaseCurve(const std::vector<std::unique_ptr<EaseCurve>>& curves, int kind) {
    // The list CreateEaseCurves makes holds kind k at k (every tween of a movie asks): looked at
    // there first, then through the whole list.
    if (kind >= 0 && static_cast<std::size_t>(kind) < curves.size()) {
        const EaseCurve* c = curves[static_cast<std::size_t>(kind)].get();
        if (c && c->GetKind() == kind) return c;
    }
    for (const auto& c : curves)
        if (c && c->GetKind() == kind) return c.get();
    return nullptr;
}

}  // namespace glim
