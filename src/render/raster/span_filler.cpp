#include "render/raster/span_filler.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace glim {

namespace {

// Points are kept within this range so that the edge arithmetic never overflows.
constexpr int kCoordLimit = 1 << 28;

inline int ClampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

}  // namespace

SpanFiller::SpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                       int tintGreen, int tintBlue)
    : m_nAntiAlias(antiAlias),
      m_nUseMask(useMask),
      m_nTintGreen(tintGreen),
      m_nTintBlue(tintBlue),
      m_pCanvas(canvas),
      m_pMask(mask) {
    // The factor must be 1 << shift; a caller's inconsistent pair is resolved
    // from the shift, kept within what the arithmetic can take.
    (void)factor;
    m_nShift = std::clamp(shift, 0, 8);
    m_nFactor = 1 << m_nShift;
}

SpanFiller::~SpanFiller() = default;

ColorRef SpanFiller::ApplyTransparency(ColorRef background, ColorRef c, int t) {
    if (t >= 255) return background & 0xFFFFFF;
    auto ch = [t](int b, int v) { return ((b - v) * t + v * 256) >> 8; };
    return render::Rgb(ch(render::RedOf(background), render::RedOf(c)),
                       ch(render::GreenOf(background), render::GreenOf(c)),
                       ch(render::BlueOf(background), render::BlueOf(c)));
}

bool SpanFiller::BuildEdges(const RasterPolygon& polygon) {
    m_nPending = 0;
    m_Edges.clear();
    m_Active.clear();
    try {
        m_Edges.reserve(static_cast<size_t>(polygon.count));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    const int n = polygon.count;
    for (int i = 0; i < n; ++i) {
        const RasterPoint& cur = polygon.points[i];
        if (cur.brk) continue;
        const RasterPoint& prev = polygon.points[i == 0 ? n - 1 : i - 1];
        int px = ClampCoord(prev.x), py = ClampCoord(prev.y), cx = ClampCoord(cur.x), cy = ClampCoord(cur.y);
        if (py == cy) continue;
        int ux = px, uy = py, lx = cx, ly = cy;
        if (cy < py) {
            ux = cx;
            uy = cy;
            lx = px;
            ly = py;
        }
        ScanEdge& e = m_Edges.emplace_back();
        const int dx = lx - ux;
        const int adx = std::abs(dx);
        e.dy = ly - uy;
        e.x = ux;
        e.firstRow = uy;
        e.dir = lx > ux ? 1 : -1;
        if (e.dy < adx) {
            e.step = (adx / e.dy) * e.dir;
            e.remainder = adx % e.dy;
        } else {
            e.step = 0;
            e.remainder = adx;
        }
        e.error = dx < 0 ? 1 - e.dy : 0;
        e.rowsLeft = e.dy;
    }
    // By first row, then by x; an edge goes before the earlier edges with the
    // same row and x (a stable sort of the reversed order).
    std::reverse(m_Edges.begin(), m_Edges.end());
    std::stable_sort(m_Edges.begin(), m_Edges.end(), [](const ScanEdge& a, const ScanEdge& b) {
        return a.firstRow != b.firstRow ? a.firstRow < b.firstRow : a.x < b.x;
    });
    try {
        m_Active.reserve(m_Edges.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The edges starting on row y join the active ones, each before the active
// edges at the same x or further right.
void SpanFiller::InsertNewEdges(int y) {
    size_t end = m_nPending;
    while (end < m_Edges.size() && m_Edges[end].firstRow == y) ++end;
    if (end == m_nPending) return;
    // Merged from the back: both runs are in x order.
    size_t active = m_Active.size();
    m_Active.resize(active + (end - m_nPending));
    size_t slot = m_Active.size();
    for (size_t fresh = end; fresh > m_nPending;) {
        ScanEdge* e = &m_Edges[fresh - 1];
        if (active > 0 && m_Active[active - 1]->x >= e->x) {
            m_Active[--slot] = m_Active[--active];
        } else {
            m_Active[--slot] = e;
            --fresh;
        }
    }
    m_nPending = end;
}

// Moves the active edges down one sub-row, drops those that end and keeps the
// rest in x order. Edges rarely pass each other between sub-rows, so the
// insertion moves little.
void SpanFiller::AdvanceActiveEdges() {
    size_t kept = 0;
    for (size_t i = 0, n = m_Active.size(); i < n; ++i) {
        ScanEdge* e = m_Active[i];
        if (--e->rowsLeft == 0) continue;
        StepDown(*e, e->x, e->error);
        KeepInOrder(e, kept++);
    }
    m_Active.resize(kept);
}

// The same as `rows` single advances, in one step: used for the rows above the
// target, which are scanned but never drawn.
void SpanFiller::AdvanceActiveEdgesBy(int rows) {
    size_t kept = 0;
    for (size_t i = 0, n = m_Active.size(); i < n; ++i) {
        ScanEdge* e = m_Active[i];
        if (e->rowsLeft <= rows) continue;
        e->rowsLeft -= rows;
        long long total = static_cast<long long>(e->error) + static_cast<long long>(e->remainder) * rows;
        long long carries = total > 0 ? (total + e->dy - 1) / e->dy : 0;
        e->x = static_cast<int>(e->x + static_cast<long long>(e->step) * rows + carries * e->dir);
        e->error = static_cast<int>(total - carries * e->dy);
        KeepInOrder(e, kept++);
    }
    m_Active.resize(kept);
}

// Places e at slot or before it, after every kept edge whose x is not greater.
void SpanFiller::KeepInOrder(ScanEdge* e, size_t slot) {
    while (slot > 0 && m_Active[slot - 1]->x > e->x) {
        m_Active[slot] = m_Active[slot - 1];
        --slot;
    }
    m_Active[slot] = e;
}

// Between two sample rows the base ProcessRow only notes crossings that later
// rows overwrite, so a stretch of such sub-rows can be passed over in one step
// when nothing else happens in it: no edge starts or ends within it and the
// active edges keep their order. An edge's x stays within one sub-pixel of its
// exact line, so two neighbours at least four sub-pixels apart at both ends of
// the stretch stay apart all along it; at the far end each edge is somewhere
// between k steps without a carry and k steps that all carry. With an odd
// count the last crossing is noted for the ramps, so such rows are always
// scanned. Where the edges come too close, the rest of the way to the sample
// row is scanned row by row without asking again.
int SpanFiller::PassOverUnsampledRows(int y, long long bottom) {
    if (y < m_nScanFrom || m_nFactor <= 2 || (y & (m_nFactor - 1)) == 0) return 0;
    const size_t n = m_Active.size();
    if (n % 2 != 0) return 0;
    const int toSample = (y | (m_nFactor - 1)) + 1 - y;
    long long rows = std::min<long long>(toSample, bottom - y);
    if (HasPending()) rows = std::min<long long>(rows, static_cast<long long>(m_Edges[m_nPending].firstRow) - y);
    for (const ScanEdge* e : m_Active) rows = std::min<long long>(rows, e->rowsLeft - 1);
    if (rows < 2) return 0;
    const int k = static_cast<int>(rows);
    long long leftReach = 0;  // the furthest right the previous edge can get
    for (size_t i = 0; i < n; ++i) {
        const ScanEdge* e = m_Active[i];
        const long long straight = e->x + static_cast<long long>(k) * e->step;
        const long long lo = e->dir < 0 ? straight - k : straight, hi = e->dir < 0 ? straight : straight + k;
        if (i > 0 && (e->x - m_Active[i - 1]->x < 4 || lo - leftReach < 4)) {
            m_nScanFrom = y + toSample;
            return 0;
        }
        leftReach = hi;
    }
    for (ScanEdge* e : m_Active) {
        for (int r = 0; r < k; ++r) StepDown(*e, e->x, e->error);
        e->rowsLeft -= k;
    }
    return k;
}

template <class AfterRow>
int SpanFiller::ScanLoop(int& y, AfterRow afterRow) {
    // Rows past the bottom of the target cannot show anything.
    const long long bottom = (static_cast<long long>(TargetHeight()) + 2) << m_nShift;
    const bool passUnsampled = PassesOverUnsampledRows();
    int rowsDone = 0;
    while (HasPending() || HasActive()) {
        InsertNewEdges(y);
        if (y < -1) {
            // Far above the target: jump to the next edge start (or row -1).
            int next = HasPending() ? std::min(m_Edges[m_nPending].firstRow, -1) : -1;
            if (next - y > 1) {
                AdvanceActiveEdgesBy(next - y);
                y = next;
                continue;
            }
        } else if (passUnsampled) {
            if (const int rows = PassOverUnsampledRows(y, bottom)) {
                y += rows;
                rowsDone += rows;
                continue;
            }
        }
        ProcessRow(y);
        AdvanceActiveEdges();
        ++y;
        ++rowsDone;
        afterRow(y);
        if (y > bottom) break;
    }
    return rowsDone;
}

int SpanFiller::Fill(const RasterPolygon& polygon) {
    Begin();
    if (polygon.count <= 2 || !polygon.points) return 1;
    if (!BuildEdges(polygon)) return 0;
    if (HasPending()) {
        m_nSampleCount = m_nLastRowCount = 0;
        std::fill(std::begin(m_PrevCross), std::end(m_PrevCross), 0);
        std::fill(std::begin(m_LastCross), std::end(m_LastCross), 0);
        std::fill(std::begin(m_LastDir), std::end(m_LastDir), 0);
        int y = m_Edges[m_nPending].firstRow;
        m_nScanFrom = 0;
        ScanLoop(y, [](int) {});
        if (NeedsFlushRow() && m_nFactor >= 2 && y >= 0 && (y & (m_nFactor - 1)) == 0 &&
            y <= (static_cast<long long>(TargetHeight()) + 2) << m_nShift)
            FlushRow(y);
    }
    ForgetEdges();
    return 1;
}

void SpanFiller::RampsAndSpan(int y, int x1, int x2, int dirL, int dirR, bool consistent, int j) {
    int leftFlag = 0, rightFlag = 0;
    if (consistent && m_nFactor > 1 && j + 1 < 20) {
        leftFlag = (std::abs(m_PrevCross[j] - x1) >> m_nShift) > 2;
        rightFlag = (std::abs(m_PrevCross[j + 1] - x2) >> m_nShift) > 2;
    }
    if (MaskInUse()) {
        int c0 = std::max(x1, 0) >> m_nShift, c1 = std::max(x2, 0) >> m_nShift;
        if (c0 <= c1) MaskedRun(c0, c1, std::max(y, 0) >> m_nShift);
        return;
    }
    int drew = DrawSpan(y, x1, x2, leftFlag, rightFlag);
    if (drew || x1 == x2 + 1) {
        int xr = drew ? x2 : x2 + 1;
        if (leftFlag) {
            if (dirL == 1)
                LeftEdgeRamp(m_PrevCross[j], x1, y, 1);
            else
                LeftEdgeRamp(x1, m_PrevCross[j], y, dirL);
        }
        if (rightFlag) {
            if (dirR == 1)
                RightEdgeRamp(m_PrevCross[j + 1], xr, y, 1);
            else
                RightEdgeRamp(xr, m_PrevCross[j + 1], y, dirR);
        }
    }
}

void SpanFiller::ProcessRow(int y) {
    const bool sample = SampleRow(y);
    bool consistent = false;
    const size_t n = m_Active.size();
    if (sample) {
        consistent = m_nSampleCount != 0 && static_cast<size_t>(m_nSampleCount) == n;
        m_nSampleCount = 0;
    } else {
        m_nLastRowCount = 0;
    }
    int j = 0;
    for (size_t i = 0; i < n; i += 2, j += 2) {
        const ScanEdge* L = m_Active[i];
        const int x1 = L->x;
        if (!sample) {
            ++m_nLastRowCount;
            if (j < 20) {
                m_LastCross[j] = x1;
                m_LastDir[j] = L->dir;
            }
        } else {
            ++m_nSampleCount;
        }
        if (i + 1 == n) {
            if (j < 20) m_PrevCross[j] = x1;
            break;
        }
        const ScanEdge* R = m_Active[i + 1];
        const int x2 = R->x - 1;
        if (!sample) {
            ++m_nLastRowCount;
            if (j + 1 < 20) {
                m_LastCross[j + 1] = x2;
                m_LastDir[j + 1] = R->dir;
            }
            break;
        }
        ++m_nSampleCount;
        RampsAndSpan(y, x1, x2, L->dir, R->dir, consistent, j);
        if (j < 20) m_PrevCross[j] = x1;
        if (j + 1 < 20) m_PrevCross[j + 1] = x2;
    }
}

void SpanFiller::FlushRow(int y) {
    if (!SampleRow(y)) return;
    const bool consistent = m_nSampleCount != 0 && m_nSampleCount == m_nLastRowCount;
    for (int j = 0; j + 1 < m_nLastRowCount && j + 1 < 20; j += 2)
        RampsAndSpan(y, m_LastCross[j], m_LastCross[j + 1], m_LastDir[j], m_LastDir[j + 1], consistent, j);
}

int SpanFiller::DrawSpan(int y, int x1, int x2, int skipLeft, int skipRight) {
    int c0;
    if (x1 < 0) {
        x1 = 0;
        c0 = 0;
    } else {
        c0 = x1 >> m_nShift;
    }
    if (x2 < 0) return 0;
    const int c1 = x2 >> m_nShift;
    const int row = y < 0 ? 0 : y >> m_nShift;
    if (c1 < c0) return 0;
    FillRun(c0, c1, row);
    if (m_nAntiAlias) {
        if (c0 == c1) {
            RightEdgePixel(c1, row, x2);
        } else {
            if (!skipLeft) LeftEdgePixel(c0, row, x1);
            if (!skipRight) RightEdgePixel(c1, row, x2);
        }
    }
    return 1;
}

int SpanFiller::FillByPixelRows(const RasterPolygon& polygon) {
    if (polygon.count <= 2 || !polygon.points) return 1;
    if (!BuildEdges(polygon)) return 0;
    if (HasPending()) {
        int y = m_Edges[m_nPending].firstRow;
        LoadRowBuffer(y);
        bool pendingRow = true;  // the buffer holds scanned sub-rows not yet resolved
        ScanLoop(y, [&](int ny) {
            pendingRow = true;
            if ((ny & (m_nFactor - 1)) == 0) {
                ResolveRowBuffer(ny - m_nFactor);
                LoadRowBuffer(ny);
                pendingRow = false;
            }
        });
        // The last, partly covered pixel row is resolved too.
        if (pendingRow) ResolveRowBuffer(y);
    }
    ForgetEdges();
    return 1;
}

}  // namespace glim
