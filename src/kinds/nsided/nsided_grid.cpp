// The line-clearance grid of the view: the cells an n-sided shape covers.

#include <vector>

#include "base/memory/byte_buffer.h"
#include "kinds/nsided/nsided.h"
#include "render/raster/render_records.h"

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
    // The rasteriser's footprint target marks each span widened by two cells on its own row and by
    // one on the rows above and below.
    std::vector<RasterPoint> polygon;
    polygon.reserve(pts.size());
    for (const OutlinePoint& o : pts) polygon.push_back({o.p.x, o.p.y, 0});
    FootprintFill(&grid, static_cast<int>(polygon.size()), polygon.data()).Fill();
    return 1;
}

}  // namespace glim
