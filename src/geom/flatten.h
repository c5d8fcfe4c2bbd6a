#pragma once
// Flattening of quadratic curves into line end points.

#include <vector>

#include "geom/point.h"

namespace glim {

// Appends the end points of a subdivision of the quadratic p0-p1-p2. A piece
// is halved while depth remains and the width plus height of its control box
// is at least E x oversampling (E = int(4 x scale) above scale 1, else 8 for
// oversampling 1, else 4). The last point appended is p2; at most 2^depth.
void FlattenCurve(double scale, int depth, int oversampling, PointD p0, PointD p1, PointD p2, std::vector<PointD>& out);
// As FlattenCurve with the oversampling alone as the first split threshold.
void FlattenCurveFine(double scale, int depth, int oversampling, PointD p0, PointD p1, PointD p2,
                      std::vector<PointD>& out);

}  // namespace glim
