/*
 * Fits a run of points by recursion. FitCurve derives a tangent at each end and calls FitCubic,
 * which gives every point a parameter by chord length, solves for a cubic and measures its worst
 * squared miss. A good cubic is stored, a near miss gets up to four rounds of improved parameters,
 * and anything else is split at the worst point. StoreSegment overwrites the same fields each
 * time, so the left half must be fitted before the right. m_points borrows the caller's array for
 * the length of the call.
 */
#include "geom/curve_fitter.h"

#include <cmath>
#include <vector>

namespace glim {

namespace {

PointD Add(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD Sub(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
PointD Scale(PointD a, double f) { return {a.x * f, a.y * f}; }
double Dot(PointD a, PointD b) { return a.x * b.x + a.y * b.y; }
double SquaredLength(PointD a) { return Dot(a, a); }
double Length(PointD a) { return std::sqrt(SquaredLength(a)); }
double Distance(PointD a, PointD b) { return Length(Sub(a, b)); }
PointD Negate(PointD a) { return {-a.x, -a.y}; }

// A zero vector stays as it is.
PointD Normalize(PointD a) {
    const double len = Length(a);
    return len == 0 ? a : Scale(a, 1 / len);
}

// A negative length turns the vector round, and a zero vector stays zero: (3, 4) set to 10 gives
// (6, 8).
PointD ScaleToLength(PointD a, double newLength) {
    const double len = Length(a);
    return len == 0 ? a : Scale(a, newLength / len);
}

}  // namespace

double CurveFitter::BezierB0(double u) { return (1 - u) * (1 - u) * (1 - u); }
double CurveFitter::BezierB1(double u) { return 3 * u * (1 - u) * (1 - u); }
double CurveFitter::BezierB2(double u) { return 3 * u * u * (1 - u); }
double CurveFitter::BezierB3(double u) { return u * u * u; }

PointD CurveFitter::EvaluateBezier(const PointD* v, int degree, double t) {
    PointD tmp[4];
    for (int i = 0; i <= degree; ++i) tmp[i] = v[i];
    // Rising j lets each round work in place, as tmp[j + 1] still holds the previous round's
    // value. The four places of tmp limit the degree to 3.
    for (int i = 1; i <= degree; ++i)
        for (int j = 0; j <= degree - i; ++j) tmp[j] = Add(Scale(tmp[j], 1 - t), Scale(tmp[j + 1], t));
    return tmp[0];
}

double CurveFitter::NewtonRaphsonRootFind(const Segment& q, PointD p, double u) {
    const PointD qu = EvaluateBezier(q.data(), 3, u);
    PointD q1[3];
    PointD q2[2];
    for (int i = 0; i < 3; ++i) q1[i] = Scale(Sub(q[i + 1], q[i]), 3);
    for (int i = 0; i < 2; ++i) q2[i] = Scale(Sub(q1[i + 1], q1[i]), 2);
    const PointD q1u = EvaluateBezier(q1, 2, u);
    const PointD q2u = EvaluateBezier(q2, 1, u);
    // At the nearest point the line to p is at right angles to the curve, so the root sought is
    // that of this dot product; the denominator is its derivative. The result is not clamped to
    // 0..1.
    const double numerator = Dot(Sub(qu, p), q1u);
    const double denominator = Dot(q1u, q1u) + Dot(Sub(qu, p), q2u);
    // A flat spot gives no direction to move in: keep the parameter.
    if (denominator == 0 || !std::isfinite(denominator)) return u;
    return u - numerator / denominator;
}

bool CurveFitter::FitCurve(const PointD* points, int count, double error) {
    if (!points || count < 2 || count > kMaxPoints) return false;
    m_points = points;
    const PointD t1 = Normalize(Sub(points[1], points[0]));
    // Points backwards into the run, because the second control point is placed from the last
    // point along it.
    const PointD t2 = Normalize(Sub(points[count - 2], points[count - 1]));
    FitCubic(0, count - 1, t1, t2, error);
    m_points = nullptr;
    return true;
}

// Exact when the cubic is a raised quadratic: along one axis, start 0, control 3 and end 12 give
// cubic controls 2 and 6, and 0.75 * 8 - 0.25 * 12 is 3 again.
PointD CurveFitter::QuadraticControl() const {
    return {0.75 * (m_control1X + m_control2X) - 0.25 * (m_startX + m_endX),
            0.75 * (m_control1Y + m_control2Y) - 0.25 * (m_startY + m_endY)};
}

void CurveFitter::StoreSegment(const Segment& s) {
    m_startX = s[0].x;
    m_startY = s[0].y;
    m_control1X = s[1].x;
    m_control1Y = s[1].y;
    m_control2X = s[2].x;
    m_control2Y = s[2].y;
    m_endX = s[3].x;
    m_endY = s[3].y;
}

void CurveFitter::FitCubic(int first, int last, PointD t1, PointD t2, double error) {
    const PointD* pts = m_points;
    const int n = last - first + 1;
    if (n == 2) {
        const double dist = Distance(pts[last], pts[first]) / 3;
        Segment s{pts[first], Add(pts[first], ScaleToLength(t1, dist)), Add(pts[last], ScaleToLength(t2, dist)),
                  pts[last]};
        StoreSegment(s);
        return;
    }
    std::vector<double> u(n);
    ChordLengthParameterize(first, last, u.data());
    Segment segment = GenerateBezier(first, last, u.data(), t1, t2);
    int split = 0;
    double maxError = ComputeMaxError(first, last, segment, u.data(), split);
    // Both sides are squared distances: an error of 4 accepts misses below 2 units. The refinement
    // below then runs for values from 4 up to, but not including, 16.
    if (maxError < error) {
        StoreSegment(segment);
        return;
    }
    if (maxError < error * error) {
        std::vector<double> u2(n);
        for (int pass = 0; pass < 4; ++pass) {
            for (int i = first; i <= last; ++i) u2[i - first] = NewtonRaphsonRootFind(segment, pts[i], u[i - first]);
            segment = GenerateBezier(first, last, u2.data(), t1, t2);
            maxError = ComputeMaxError(first, last, segment, u2.data(), split);
            if (maxError < error) {
                StoreSegment(segment);
                return;
            }
            u.swap(u2);
        }
    }
    // The split lies strictly between first and last, so both halves are shorter and the recursion
    // ends at two points. The centre tangent points back towards the start, which suits the left
    // half's end; negated it starts the right half, so the pieces share one direction at the join.
    PointD tc = ComputeCenterTangent(split);
    FitCubic(first, split, t1, tc, error);
    tc = Negate(tc);
    FitCubic(split, last, tc, t2, error);
}

// Parameters are the share of the path walked so far: steps of 3 and 1 give 0, 0.75 and 1.
void CurveFitter::ChordLengthParameterize(int first, int last, double* u) const {
    const int n = last - first + 1;
    u[0] = 0;
    for (int i = 1; i < n; ++i) u[i] = u[i - 1] + Distance(m_points[first + i], m_points[first + i - 1]);
    const double total = u[n - 1];
    for (int i = 1; i < n; ++i)
        // All points on one spot: spread the parameters evenly instead of dividing by zero.
        u[i] = total == 0 ? static_cast<double>(i) / (n - 1) : u[i] / total;
}

// Both end points and tangent directions are fixed, leaving two unknowns, the distances of the
// inner control points from their ends. Least squares gives a 2 x 2 system, solved by Cramer's
// rule.
CurveFitter::Segment CurveFitter::GenerateBezier(int first, int last, const double* u, PointD t1, PointD t2) const {
    const PointD* pts = m_points;
    const int n = last - first + 1;
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (int i = 0; i < n; ++i) {
        const PointD a0 = ScaleToLength(t1, BezierB1(u[i]));
        const PointD a1 = ScaleToLength(t2, BezierB2(u[i]));
        c00 += Dot(a0, a0);
        c01 += Dot(a0, a1);
        c11 += Dot(a1, a1);
        // The curve with each inner control point on its own end; the distances have to account
        // for what remains.
        const PointD base = Add(Add(Scale(pts[first], BezierB0(u[i])), Scale(pts[first], BezierB1(u[i]))),
                                Add(Scale(pts[last], BezierB2(u[i])), Scale(pts[last], BezierB3(u[i]))));
        const PointD tmp = Sub(pts[first + i], base);
        x0 += Dot(a0, tmp);
        x1 += Dot(a1, tmp);
    }
    double det = c00 * c11 - c01 * c01;
    const double detC0X = c00 * x1 - c01 * x0;
    const double detXC1 = x0 * c11 - x1 * c01;
    if (det == 0) det = c00 * c11 * 1e-11;
    double alphaL = det == 0 ? 0 : detXC1 / det;
    double alphaR = det == 0 ? 0 : detC0X / det;
    if (!std::isfinite(alphaL) || !std::isfinite(alphaR)) alphaL = alphaR = 0;

    const PointD p0 = pts[first];
    const PointD p3 = pts[last];
    // A tiny or negative distance would put a control point on or behind its end, so a third of
    // the chord is used for both: ends 9 apart give 3. The non-finite case above is set to 0 to
    // land here.
    if (alphaL < 1e-6 || alphaR < 1e-6) {
        const double dist = Distance(p3, p0) / 3;
        return {p0, Add(p0, ScaleToLength(t1, dist)), Add(p3, ScaleToLength(t2, dist)), p3};
    }
    return {p0, Add(p0, ScaleToLength(t1, alphaL)), Add(p3, ScaleToLength(t2, alphaR)), p3};
}

double CurveFitter::ComputeMaxError(int first, int last, const Segment& s, const double* u, int& split) const {
    // The loop always moves it for finite errors; start inside the run so a NaN can never
    // send the split outside it.
    split = first + (last - first + 1) / 2;
    if (split >= last) split = last - 1;
    double maxDist = 0;
    for (int i = first + 1; i < last; ++i) {
        const double d = SquaredLength(Sub(EvaluateBezier(s.data(), 3, u[i - first]), m_points[i]));
        if (d >= maxDist) {
            maxDist = d;
            split = i;
        }
    }
    return maxDist;
}

PointD CurveFitter::ComputeCenterTangent(int c) const {
    const PointD v1 = Sub(m_points[c - 1], m_points[c]);
    const PointD v2 = Sub(m_points[c], m_points[c + 1]);
    return Normalize(Scale(Add(v1, v2), 0.5));
}

}  // namespace glim
