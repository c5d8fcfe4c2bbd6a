/*
 * Copies a vertex outline and thins the copy: where three consecutive curve vertices lie close
 * together, the middle one is removed and the next one's control point is refitted to span both
 * segments. Passes repeat because a merge can bring new neighbours within reach.
 */
#include "kinds/vertex/simplified_outline.h"

#include "geom/curve_fitter.h"
#include "kinds/vertex/vertex_shape.h"

#include <vector>

namespace glim {

namespace {

constexpr int kMaxPasses = 5;

// A restart vertex is refused, so no merge crosses from one contour into another.
bool Mergeable(const CVertexByFrame* v) { return v && v->IsSpline() && !v->IsRestart(); }

}  // namespace

void FitCurves(ShapeWVByFrame& state, float tolerance) {
    state.ClearSimplifiedOutline();
    state.m_pSimplifiedOutline = std::make_unique<std::vector<std::unique_ptr<CVertexByFrame>>>();
    auto& list = *state.m_pSimplifiedOutline;
    for (int i = 0; i < state.GetVertexCount(); ++i) {
        const CVertexByFrame* v = state.GetVertex(i);
        list.emplace_back(v ? v->Clone() : nullptr);
    }
    if (tolerance == 0.0f) return;
    // This is the square of twice the tolerance, which spares a square root below: a tolerance of
    // 3 gives 36, so anchors less than 6 apart qualify.
    const float limit = tolerance * 4.0f * tolerance;

    OutlineMapping mapping;
    mapping.depth = 4;
    mapping.oversampling = 1;
    mapping.scale = 1.0f;
    std::vector<OutlinePointF> run;
    std::vector<PointD> points;
    CurveFitter fitter;

    bool merged = true;
    for (int pass = 0; pass < kMaxPasses && merged; ++pass) {
        merged = false;
        int m = static_cast<int>(list.size());
        // Walking backwards means an erase at p shifts only entries already visited.
        for (int p = m - 1; p >= 0; --p) {
            m = static_cast<int>(list.size());
            if (p >= m || m < 3) continue;
            CVertexByFrame* cur = list[p].get();
            // Neighbours wrap round the ends of the list: entry 0 has the last entry as its
            // predecessor.
            CVertexByFrame* next = list[p + 1 >= m ? 0 : p + 1].get();
            CVertexByFrame* prev = list[p == 0 ? m - 1 : p - 1].get();
            if (!Mergeable(cur) || !Mergeable(next) || !Mergeable(prev)) continue;
            const float dx = prev->GetX() - next->GetX();
            const float dy = prev->GetY() - next->GetY();
            if (dx * dx + dy * dy >= limit) continue;

            // The run of points from prev's anchor through cur's and next's segments.
            run.clear();
            run.push_back(OutlinePointF{{prev->GetX(), prev->GetY()}, 0});
            PointF pen{prev->GetX(), prev->GetY()};
            cur->AddOutlinePointsFine(mapping, pen, run);
            next->AddOutlinePointsFine(mapping, pen, run);
            points.clear();
            for (const OutlinePointF& q : run) points.push_back(PointD{q.p.x, q.p.y});
            // When no single curve fits the run, both segments stay as they are.
            if (!fitter.FitCurve(points.data(), static_cast<int>(points.size()), 0.5)) continue;
            const PointD control = fitter.QuadraticControl();
            // The next vertex keeps its anchor, so the merged curve still ends where the pair did.
            next->SetControlX(static_cast<float>(control.x));
            next->SetControlY(static_cast<float>(control.y));
            list.erase(list.begin() + p);
            merged = true;
        }
    }
}

}  // namespace glim
