#pragma once

#include <array>

#include "geom/point.h"

namespace glim {

// Fits cubic Bezier segments to a run of digitised points (least squares along the end
// tangents, Newton-Raphson reparameterisation, recursive split at the worst point). After
// FitCurve the fields hold the last segment kept: the one ending at the run's last point.
class CurveFitter {
public:
    static constexpr int kMaxPoints = 1000;

    // Fits points[0..count-1]; false (fields untouched) for fewer than 2 or more than 1000 points.
    bool FitCurve(const PointD* points, int count, double error);

    // The single quadratic control point standing for the kept cubic segment.
    PointD QuadraticControl() const;

    double m_startX = 0, m_endX = 0, m_startY = 0, m_endY = 0;
    double m_control1X = 0, m_control2X = 0, m_control1Y = 0, m_control2Y = 0;

    using Segment = std::array<PointD, 4>;

    static double BezierB0(double u);
    static double BezierB1(double u);
    static double BezierB2(double u);
    static double BezierB3(double u);
    // de Casteljau evaluation of a curve of degree 1 to 3.
    static PointD EvaluateBezier(const PointD* v, int degree, double t);
    static double NewtonRaphsonRootFind(const Segment& q, PointD p, double u);

private:
    void FitCubic(int first, int last, PointD t1, PointD t2, double error);
    void StoreSegment(const Segment& s);
    Segment GenerateBezier(int first, int last, const double* u, PointD t1, PointD t2) const;
    void ChordLengthParameterize(int first, int last, double* u) const;
    double ComputeMaxError(int first, int last, const Segment& s, const double* u, int& split) const;
    PointD ComputeCenterTangent(int center) const;

    const PointD* m_points = nullptr;
};

}  // namespace glim
