// The line-clearance grid of the view: the cells an n-sided shape covers.

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "kinds/nsided/nsided.h"

namespace glim {

int NSidedByFrame::FillIntoGrid(app::ByteGrid& grid, PointI origin) const {
    const int n = GetVertexCount();
    if (!IsShown() || n == 0) return 0;
    OutlineMapping m;
    m.depth = 3;
    m.pivot = PointI{origin.x + static_cast<int>(m_Position.x), origin.y + static_cast<int>(m_Position.y)};
    // Vertices 1 .. n-1, then 0, so the closing segment comes last.
    PointI cur{static_cast<int>(GetVertex(0)->m_x + m.pivot.x + 0.5f),
               static_cast<int>(GetVertex(0)->m_y + m.pivot.y + 0.5f)};
    std::vector<OutlinePoint> pts;
    for (int k = 1; k <= n; ++k) {
        if (static_cast<int>(pts.size()) >= kMaxOutlinePoints) {
            ReportTooManyPoints();
            break;
        }
        GetVertex(k % n)->AddOutlinePoints(m, cur, pts);
    }
    if (pts.size() <= 2) return 0;
    const RectI box = BoundsOf(pts);
    const int minX = box.left, maxX = box.right, minY = box.top, maxY = box.bottom;
    const int W = grid.GetWidth(), H = grid.GetHeight();
    if (minX >= W || maxX < 0 || minY >= H || maxY < 0 || !grid.GetData()) return 0;
    auto mark = [&](int y, int x0, int x1) {
        if (y < 0 || y >= H) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, W - 1);
        for (int x = x0; x <= x1; ++x) grid.At(x, y) = 1;
    };
    std::vector<double> xs;
    const std::size_t np = pts.size();
    for (int y = std::max(minY, 0); y <= std::min(maxY, H - 1); ++y) {
        // Even-odd crossings of the pixel row's centre line.
        xs.clear();
        const double yc = y + 0.5;
        for (std::size_t i = 0, j = np - 1; i < np; j = i++) {
            const double yi = pts[i].p.y, yj = pts[j].p.y;
            if ((yi <= yc && yc < yj) || (yj <= yc && yc < yi))
                xs.push_back(pts[i].p.x + (yc - yi) * (pts[j].p.x - pts[i].p.x) / (yj - yi));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int x0 = static_cast<int>(std::ceil(xs[k] - 0.5)), x1 = static_cast<int>(std::floor(xs[k + 1] - 0.5));
            if (x1 < x0) continue;
            mark(y, x0 - 2, x1 + 2);
            mark(y - 1, x0 - 1, x1 + 1);
            mark(y + 1, x0 - 1, x1 + 1);
        }
    }
    return 1;
}

}  // namespace glim
