/*
 * Picks free object slots, starts shapes with their paint, and thins polygons into curves.
 * ReductionLevel::Of turns a level number into a sampling pattern, which AddSmoothedPolygon
 * applies group by group, appending to the caller's shape. No state is kept here between calls.
 */
#include "formats/emf/metafile_shapes.h"

#include "geom/curve_fitter.h"

namespace glim::formats::emf {

// Reserves nothing: the same index comes back until the caller sets that entry's kind.
int GdiObjectTable::FindFree() const {
    for (int i = 0; i < kSize; ++i)
        if (m_entries[static_cast<size_t>(i)].kind == kObjectFree) return i;
    return -1;
}

VectorShape MetafileShape(bool closed, ColorRef fill, int borderWidth, ColorRef borderColor, bool filled) {
    VectorShape s;
    s.closed = closed;
    s.fillColor = fill;
    s.borderWidth = borderWidth;
    s.borderColor = borderColor;
    s.filled = filled;
    return s;
}

// The last offset must be stride - 1 and fitCount the number of offsets, or the groups drift in
// AddSmoothedPolygon. Negative levels become 0; those above 3 use the pattern of 3.
ReductionLevel ReductionLevel::Of(int level) {
    ReductionLevel r;
    r.level = level < 0 ? 0 : level;
    switch (r.level) {
        case 0:
            r.offsets = {0};
            break;
        case 1:
            r.stride = 5;
            r.fitCount = 3;
            r.offsets = {0, 2, 4};
            break;
        case 2:
            r.stride = 9;
            r.fitCount = 6;
            r.offsets = {0, 1, 3, 5, 7, 8};
            break;
        default:
            r.stride = 19;
            r.fitCount = 7;
            r.offsets = {0, 1, 5, 9, 13, 17, 18};
            break;
    }
    return r;
}

namespace {

double Roughness(const std::vector<PointD>& p) {
    const size_t n = p.size();
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        // The polygon wraps around; adding n first keeps the unsigned index from underflowing at i
        // = 0. A right-angled corner with sides of 10 adds 50 to the sum.
        const PointD& before = p[(i + n - 1) % n];
        const PointD& after = p[(i + 1) % n];
        const double dx = p[i].x - (before.x + after.x) / 2, dy = p[i].y - (before.y + after.y) / 2;
        sum += dx * dx + dy * dy;
    }
    return sum / static_cast<double>(n);
}

}  // namespace

void AddSmoothedPolygon(VectorShape& shape, const std::vector<PointD>& points, const ReductionLevel& level,
                        bool keepAllRemaining) {
    const size_t n = points.size();
    const size_t stride = static_cast<size_t>(level.stride);
    const size_t groups = n / stride;
    // The group test comes before Roughness, which would divide by zero on an empty polygon.
    if (level.level == 0 || groups <= 4 || Roughness(points) > 6.0) {
        for (const PointD& p : points) shape.AddLine(p.x, p.y);
        return;
    }
    const size_t grouped = groups * stride;
    std::vector<PointD> collected;
    size_t k = 0;
    for (size_t i = 0; i < grouped; ++i) {
        for (int offset : level.offsets)
            if (static_cast<size_t>(offset) == k) collected.push_back(PointD{points[i].x, points[i].y});
        ++k;
        if (collected.size() == static_cast<size_t>(level.fitCount)) {
            CurveFitter fitter;
            fitter.FitCurve(collected.data(), static_cast<int>(collected.size()), 4.0);
            const PointD control = fitter.QuadraticControl();
            shape.AddCurve(fitter.m_endX, fitter.m_endY, control.x, control.y);
            collected.clear();
            k = 0;
        }
    }
    // With stride 5 at most 4 points are left, so level 1 always stops here.
    if (n - 1 <= grouped + 3) return;  // too few left over to matter
    if (keepAllRemaining) {
        for (size_t i = grouped; i < n; ++i) shape.AddLine(points[i].x, points[i].y);
    } else {
        // With n = 52 and stride 9, points 45 to 51 remain and 48 is kept.
        const PointD& middle = points[(grouped + n - 1) / 2];
        shape.AddLine(middle.x, middle.y);
    }
}

}  // namespace glim::formats::emf
