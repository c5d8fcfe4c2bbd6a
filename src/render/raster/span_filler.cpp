#include "render/raster/span_filler.h"

#include <cstring>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

namespace glim {

using render::BlueOf;
using render::GreenOf;
using render::RedOf;
using render::Rgb;

namespace {

// Points are kept within this range so that the edge arithmetic never overflows.
constexpr int kCoordLimit = 1 << 28;

inline int ClampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

inline int TruncD(double v) {
    if (!(v == v)) return 0;
    if (v >= 1073741823.0) return 1073741823;
    if (v <= -1073741823.0) return -1073741823;
    return static_cast<int>(v);
}

// Per channel (a * wa + b * wb) >> sh.
inline ColorRef Mix(ColorRef a, int wa, ColorRef b, int wb, int sh) {
    return Rgb((RedOf(a) * wa + RedOf(b) * wb) >> sh, (GreenOf(a) * wa + GreenOf(b) * wb) >> sh,
               (BlueOf(a) * wa + BlueOf(b) * wb) >> sh);
}

inline int MaskedTransparency(int t, int m) {
    if (m == 255) return t;
    return std::clamp((((255 - t) * (255 - m)) >> 8) + t, 0, 255);
}

inline ColorRef Tint(ColorRef c, int tintGreen, int tintBlue) {
    int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    if (tintGreen) g = std::min(255, g + 30);
    else if (tintBlue) b = std::min(255, b + 30);
    return Rgb(r, g, b);
}

void Invert(const FillMatrix& m, double scale, double out[4]) {
    // Matrix [[sx, r1], [r0, sy]] (times scale); a zero determinant counts as 1.
    double a = m.sx * scale, b = m.r1 * scale, c = m.r0 * scale, d = m.sy * scale;
    double det = a * d - c * b;
    if (det == 0.0) det = 1.0;
    out[0] = d / det;
    out[1] = -b / det;
    out[2] = -c / det;
    out[3] = a / det;
}

struct SqrtTable {
    std::uint8_t v[65537] = {};
    constexpr SqrtTable() {
        int r = 0;
        for (int i = 0; i <= 65536; ++i) {
            while ((r + 1) * (r + 1) <= i) ++r;
            v[i] = static_cast<std::uint8_t>(r < 255 ? r : 255);
        }
    }
};

// Built by the compiler: usable before any static initialisation has run.
constexpr SqrtTable kSqrtTable;

}  // namespace

int RadialLookup(long long d) {
    const SqrtTable& table = kSqrtTable;
    if (d < 0) d = 0;
    if (d > 65536) d = 65536;
    return table.v[d];
}

void GradientRamp::GetRampColor(int index, int tintGreen, int tintBlue, int& r, int& g, int& b, int& t) const {
    index = std::clamp(index, 0, 255);
    r = red[index];
    g = green[index];
    b = blue[index];
    t = transparency[index];
    if (tintGreen) g = std::min(255, g + 30);
    else if (tintBlue) b = std::min(255, b + 30);
}

ColorRef PixelTexture::GetPixelClamped(int u, int v) const {
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_Pixels.size() < static_cast<size_t>(m_nWidth) * m_nHeight) return 0xFFFFFF;
    u = std::clamp(u, 0, m_nWidth - 1);
    v = std::clamp(v, 0, m_nHeight - 1);
    return m_Pixels[static_cast<size_t>(v) * m_nWidth + u];
}

int PixelTexture::AlphaAt(int u, int v) const {
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_Alpha.size() < static_cast<size_t>(m_nWidth) * m_nHeight) return 255;
    u = std::clamp(u, 0, m_nWidth - 1);
    v = std::clamp(v, 0, m_nHeight - 1);
    return m_Alpha[static_cast<size_t>(v) * m_nWidth + u];
}

// ============================================================================
// Scan conversion (base)
// ============================================================================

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

ColorRef SpanFiller::ApplyTransparency(ColorRef bg, ColorRef c, int t) {
    auto ch = [t](int b, int v) { return ((b - v) * t + v * 256) >> 8; };
    return Rgb(ch(RedOf(bg), RedOf(c)), ch(GreenOf(bg), GreenOf(c)), ch(BlueOf(bg), BlueOf(c)));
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
            ux = cx; uy = cy; lx = px; ly = py;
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
            if (dirL == 1) LeftEdgeRamp(m_PrevCross[j], x1, y, 1);
            else LeftEdgeRamp(x1, m_PrevCross[j], y, dirL);
        }
        if (rightFlag) {
            if (dirR == 1) RightEdgeRamp(m_PrevCross[j + 1], xr, y, 1);
            else RightEdgeRamp(xr, m_PrevCross[j + 1], y, dirR);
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

// ============================================================================
// Solid and tinted
// ============================================================================

SolidSpanFiller::SolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                 int shift, ColorRef colour)
    : SpanFiller(canvas, mask, useMask, antiAlias, factor, shift, 0, 0), m_Color(colour & 0xFFFFFF) {}

SolidSpanFiller::SolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                 int shift, ColorRef colour, int tintGreen, int tintBlue)
    : SpanFiller(canvas, mask, useMask, antiAlias, factor, shift, tintGreen, tintBlue), m_Color(colour & 0xFFFFFF) {}

void SolidSpanFiller::WriteMixed(int col, int row, ColorRef, ColorRef mixed) { m_pCanvas->SetPixel(col, row, mixed); }

void SolidSpanFiller::FillRun(int c0, int c1, int row) { m_pCanvas->FillSpan(c0, c1, row, render::SwapRB(m_Color)); }

void SolidSpanFiller::LeftEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = m_pCanvas->GetPixel(col - 1, row);
    WriteMixed(col, row, B, Mix(B, f, m_Color, m_nFactor - f, m_nShift));
}

void SolidSpanFiller::RightEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = m_pCanvas->GetPixel(col + 1, row);
    WriteMixed(col, row, B, Mix(B, m_nFactor - f, m_Color, f, m_nShift));
}

void SolidSpanFiller::LeftEdgeRamp(int start, int end, int y, int dir) {
    if (end < 0) return;
    const int F = ((end >> m_nShift) - (start >> m_nShift)) * m_nFactor;
    if (F <= 0) return;
    const int s0 = (start >> m_nShift) * m_nFactor;
    const int q = 512 / F;
    const int yr = y >> m_nShift;
    const int target = dir == -1 ? yr - 1 : yr;
    // Only the columns that can lie on the canvas.
    const int firstCol = std::max(s0 >> m_nShift, -1), lastCol = std::min(end >> m_nShift, TargetWidth());
    for (int col = firstCol; col <= lastCol; ++col) {
        const long long i = static_cast<long long>(col) << m_nShift;
        if (i < s0 || i > end) continue;
        const int l = static_cast<int>(std::min<long long>(std::max<long long>(0, (i - s0) * q), 512));
        ColorRef B = m_pCanvas->GetPixel(col, yr + dir);
        WriteMixed(col, target, B, Mix(B, 512 - l, m_Color, l, 9));
    }
}

void SolidSpanFiller::RightEdgeRamp(int start, int end, int y, int dir) {
    if (start < 0) return;
    const int F = ((end >> m_nShift) - (start >> m_nShift)) * m_nFactor;
    if (F <= 0) return;
    const int s0 = (start >> m_nShift) * m_nFactor;
    const int q = 512 / F;
    const int yr = y >> m_nShift;
    const int target = dir == 1 ? yr - 1 : yr;
    const int firstCol = std::max(s0 >> m_nShift, -1), lastCol = std::min(end >> m_nShift, TargetWidth());
    for (int col = firstCol; col <= lastCol; ++col) {
        const long long i = static_cast<long long>(col) << m_nShift;
        if (i < s0 || i > static_cast<long long>(end) - 1) continue;
        const int l = static_cast<int>(std::min<long long>(std::max<long long>(0, (i - s0) * q), 512));
        ColorRef B = m_pCanvas->GetPixel(col, yr - dir);
        WriteMixed(col, target, B, Mix(B, l, m_Color, 512 - l, 9));
    }
}

void SolidSpanFiller::MaskedRun(int c0, int c1, int row) {
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    const std::uint32_t value = render::SwapRB(m_Color);
    for (int c = c0; c <= c1; ++c) {
        int m = m_pMask->GetValue(c, row);
        if (m == 255) m_pCanvas->PutPixel(c, row, value);
        else if (m > 0) m_pCanvas->BlendPixel(c, row, 255 - m, m_Color);
    }
}

TintedSpanFiller::TintedSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                   int shift, ColorRef colour, int transparency, int tintGreen, int tintBlue)
    : SolidSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, Tint(colour, tintGreen, tintBlue), tintGreen,
                      tintBlue),
      m_nTransparency(std::clamp(transparency, 0, 255)) {}

void TintedSpanFiller::WriteMixed(int col, int row, ColorRef background, ColorRef mixed) {
    m_pCanvas->SetPixel(col, row, ApplyTransparency(background, mixed, m_nTransparency));
}

void TintedSpanFiller::FillRun(int c0, int c1, int row) {
    m_pCanvas->BlendSpan(c0, c1, row, render::SwapRB(m_Color), 255 - m_nTransparency);
}

void TintedSpanFiller::MaskedRun(int c0, int c1, int row) {
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    for (int c = c0; c <= c1; ++c) {
        int m = m_pMask->GetValue(c, row);
        if (m == 0) continue;
        m_pCanvas->BlendPixel(c, row, MaskedTransparency(m_nTransparency, m), m_Color);
    }
}

// ============================================================================
// Supersampled
// ============================================================================

namespace {

// Keeps the buffer to the columns that can reach the canvas and its origin on a
// pixel boundary, whatever the caller passed.
void SizeBuffer(SupersampleBuffer& buf, int origin, int width, int shift, int canvasWidth) {
    const int factor = 1 << shift;
    long long o = origin, w = width;
    if (w < 0) w = 0;
    long long lo = -static_cast<long long>(factor);
    long long hi = (static_cast<long long>(canvasWidth) + 1) << shift;
    long long end = o + w;
    o = std::max(o, lo);
    end = std::min(end, hi);
    o = (o >> shift) << shift;  // down to a multiple of the factor
    long long cw = end - o;
    if (cw < 0) cw = 0;
    cw = ((cw + factor - 1) >> shift) << shift;
    buf.origin = static_cast<int>(o);
    buf.width = static_cast<int>(cw);
}

// Empties the counts of the columns the spans reached.
void ClearCounts(SupersampleBuffer& buf) {
    if (buf.touchedLo <= buf.touchedHi) {
        std::fill(buf.partial.begin() + buf.touchedLo, buf.partial.begin() + buf.touchedHi + 1, 0u);
        std::fill(buf.runs.begin() + buf.touchedLo, buf.runs.begin() + buf.touchedHi + 2, 0u);
    }
    buf.touchedLo = INT_MAX;
    buf.touchedHi = -1;
}

// Sizes the counts for the buffer's columns, all zero.
void ResetCounts(SupersampleBuffer& buf, int shift) {
    const size_t columns = static_cast<size_t>(buf.width >> shift);
    buf.partial.assign(columns, 0u);
    buf.runs.assign(columns == 0 ? 0 : columns + 1, 0u);
    buf.touchedLo = INT_MAX;
    buf.touchedHi = -1;
}

// Sub-row span x1..x2 (sub-columns) of the current pixel row. The spans of one
// sub-row never overlap (they lie between successive sorted edges), so adding
// up the covered sub-cells counts each of them once.
void BufferRun(SupersampleBuffer& buf, int x1, int x2, int shift, ColorRef c) {
    if (buf.partial.empty()) return;
    const int factor = 1 << shift;
    const long long a = std::max<long long>(x1, buf.origin);
    const long long b = std::min<long long>(x2, static_cast<long long>(buf.origin) + buf.width - 1);
    if (a > b) return;
    buf.colour = c;
    const int ra = static_cast<int>(a - buf.origin), rb = static_cast<int>(b - buf.origin);
    const int ia = ra >> shift, ib = rb >> shift;
    buf.touchedLo = std::min(buf.touchedLo, ia);
    buf.touchedHi = std::max(buf.touchedHi, ib);
    if (ia == ib) {
        buf.partial[ia] += static_cast<std::uint32_t>(rb - ra + 1);
        return;
    }
    // First and last column may be covered in part; those between entirely.
    int fa = ia, fb = ib;
    if ((ra & (factor - 1)) != 0) {
        buf.partial[ia] += static_cast<std::uint32_t>(factor - (ra & (factor - 1)));
        fa = ia + 1;
    }
    if ((rb & (factor - 1)) != factor - 1) {
        buf.partial[ib] += static_cast<std::uint32_t>((rb & (factor - 1)) + 1);
        fb = ib - 1;
    }
    if (fa <= fb) {
        buf.runs[fa] += static_cast<std::uint32_t>(factor);
        buf.runs[fb + 1] -= static_cast<std::uint32_t>(factor);
    }
}

void LoadBuffer(SupersampleBuffer& buf, const RasterCanvas& canvas, int y, int shift) {
    buf.canvas = &canvas;
    buf.row = y < 0 ? 0 : y >> shift;
    const size_t columns = static_cast<size_t>(buf.width >> shift);
    if (buf.partial.size() != columns) ResetCounts(buf, shift);
    else ClearCounts(buf);
}

// The average of each pixel whose sub-cells the spans reached: n covered
// sub-cells of the colour, the rest the canvas pixel. Calls
// write(pixel, col, row, A, P) with A and P in the canvas's pixel order where
// the average A differs from the pixel P. Pixels off the canvas are never
// written, so they are not visited.
template <class Write>
void ResolveBuffer(SupersampleBuffer& buf, RasterCanvas& canvas, int y, int shift, Write write) {
    if (buf.partial.empty()) return;
    const int lo = buf.touchedLo, hi = buf.touchedHi;
    const int row = y >> shift;
    if (y >= 0 && lo <= hi && row < canvas.Height()) {
        std::uint32_t* const pixels = canvas.Pixels() + static_cast<size_t>(row) * canvas.Width();
        const int width = canvas.Width();
        const std::uint32_t total = 1u << (2 * shift);
        const int sh = 2 * shift;
        const std::uint32_t c = render::SwapRB(buf.colour) & 0xFFFFFFu;
        const std::uint32_t cr = c & 0xFFu, cg = (c >> 8) & 0xFFu, cb = c >> 16;
        std::uint32_t run = 0;
        for (int i = lo; i <= hi; ++i) {
            run += buf.runs[i];
            const std::uint32_t n = run + buf.partial[i];
            if (n == 0) continue;  // untouched: holds the canvas pixel
            const int x = (i << shift) + buf.origin;
            if (x < 0) continue;  // left of the canvas
            const int col = x >> shift;
            if (col >= width) break;
            const std::uint32_t P = pixels[col] & 0xFFFFFFu;
            std::uint32_t A;
            if (n >= total) {
                A = c;
            } else {
                const std::uint32_t rest = total - n;
                A = (((cr * n + (P & 0xFFu) * rest) >> sh)) | (((cg * n + ((P >> 8) & 0xFFu) * rest) >> sh) << 8) |
                    (((cb * n + (P >> 16) * rest) >> sh) << 16);
            }
            if (A != P) write(pixels + col, col, row, A, P);
        }
        // The next pixel row most likely reaches about the same columns: ask
        // for them now, so they are at hand by the time its sub-rows are scanned.
        if (row + 1 < canvas.Height()) {
            const int c0 = std::max(lo + (buf.origin >> shift), 0);
            const int c1 = std::min(hi + (buf.origin >> shift), width - 1);
            const std::uint32_t* next = pixels + width;
            for (int col = c0; col <= c1; col += 16) __builtin_prefetch(next + col, 1);
            if (c0 <= c1) __builtin_prefetch(next + c1, 1);
        }
    }
    ClearCounts(buf);
}

}  // namespace

SupersampledSolidSpanFiller::SupersampledSolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask,
                                                         int antiAlias, int factor, int shift, ColorRef colour,
                                                         int bufferOrigin, int bufferWidth)
    : SolidSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, colour) {
    SizeBuffer(m_Buf, bufferOrigin, bufferWidth, m_nShift, TargetWidth());
}

void SupersampledSolidSpanFiller::Begin() {
    ResetCounts(m_Buf, m_nShift);
}

int SupersampledSolidSpanFiller::DrawSpan(int y, int x1, int x2, int, int) {
    FillRun(x1, x2, y);
    return 1;
}

void SupersampledSolidSpanFiller::FillRun(int x1, int x2, int) { BufferRun(m_Buf, x1, x2, m_nShift, m_Color); }

void SupersampledSolidSpanFiller::ProcessRow(int y) {
    DrawActiveSpans(y);
}

void SupersampledSolidSpanFiller::LoadRowBuffer(int y) { LoadBuffer(m_Buf, *m_pCanvas, y, m_nShift); }

void SupersampledSolidSpanFiller::ResolveRowBuffer(int y) {
    if (MaskInUse()) {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift, [this](std::uint32_t* pixel, int col, int row, std::uint32_t A,
                                                             std::uint32_t) {
            int m = m_pMask->GetValue(col, row);
            if (m == 255) *pixel = A;
            else if (m > 0) m_pCanvas->BlendPixel(col, row, 255 - m, render::SwapRB(A));
        });
    } else {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift,
                      [](std::uint32_t* pixel, int, int, std::uint32_t A, std::uint32_t) { *pixel = A; });
    }
}

template <class Load, class Resolve>
int SpanFiller::FillByPixelRows(const RasterPolygon& polygon, Load load, Resolve resolve) {
    if (polygon.count <= 2 || !polygon.points) return 1;
    if (!BuildEdges(polygon)) return 0;
    if (HasPending()) {
        int y = m_Edges[m_nPending].firstRow;
        load(y);
        bool pendingRow = true;  // the buffer holds scanned sub-rows not yet resolved
        ScanLoop(y, [&](int ny) {
            pendingRow = true;
            if ((ny & (m_nFactor - 1)) == 0) {
                resolve(ny - m_nFactor);
                load(ny);
                pendingRow = false;
            }
        });
        // The last, partly covered pixel row is resolved too.
        if (pendingRow) resolve(y);
    }
    ForgetEdges();
    return 1;
}

int SupersampledSolidSpanFiller::Fill(const RasterPolygon& polygon) {
    Begin();
    return FillByPixelRows(
        polygon, [this](int y) { LoadRowBuffer(y); }, [this](int y) { ResolveRowBuffer(y); });
}

SupersampledTintedSpanFiller::SupersampledTintedSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask,
                                                           int antiAlias, int factor, int shift, ColorRef colour,
                                                           int transparency, int tintGreen, int tintBlue,
                                                           int bufferOrigin, int bufferWidth)
    : TintedSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, colour, transparency, tintGreen, tintBlue) {
    SizeBuffer(m_Buf, bufferOrigin, bufferWidth, m_nShift, TargetWidth());
}

void SupersampledTintedSpanFiller::Begin() {
    ResetCounts(m_Buf, m_nShift);
}

int SupersampledTintedSpanFiller::DrawSpan(int y, int x1, int x2, int, int) {
    FillRun(x1, x2, y);
    return 1;
}

void SupersampledTintedSpanFiller::FillRun(int x1, int x2, int) { BufferRun(m_Buf, x1, x2, m_nShift, m_Color); }

void SupersampledTintedSpanFiller::ProcessRow(int y) {
    DrawActiveSpans(y);
}

void SupersampledTintedSpanFiller::LoadRowBuffer(int y) { LoadBuffer(m_Buf, *m_pCanvas, y, m_nShift); }

void SupersampledTintedSpanFiller::ResolveRowBuffer(int y) {
    // The channels mix independently, so the transparency applies in the
    // canvas's pixel order as well.
    if (MaskInUse()) {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift, [this](std::uint32_t* pixel, int col, int row, std::uint32_t A,
                                                             std::uint32_t P) {
            int m = m_pMask->GetValue(col, row);
            if (m == 255) *pixel = ApplyTransparency(P, A, m_nTransparency);
            else if (m > 0) m_pCanvas->BlendPixel(col, row, MaskedTransparency(m_nTransparency, m), render::SwapRB(A));
        });
    } else {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift,
                      [this](std::uint32_t* pixel, int, int, std::uint32_t A, std::uint32_t P) {
                          *pixel = ApplyTransparency(P, A, m_nTransparency);
                      });
    }
}

int SupersampledTintedSpanFiller::Fill(const RasterPolygon& polygon) {
    Begin();
    return FillByPixelRows(
        polygon, [this](int y) { LoadRowBuffer(y); }, [this](int y) { ResolveRowBuffer(y); });
}

// ============================================================================
// Coverage and footprint
// ============================================================================

CoverageSpanFiller::CoverageSpanFiller(MaskView* target, int factor, int shift)
    : SpanFiller(nullptr, target, 0, 1, factor, shift, 0, 0) {}

void CoverageSpanFiller::FillRun(int c0, int c1, int row) {
    if (m_pMask) m_pMask->FillRun(c0, c1, row, 255);
}

void CoverageSpanFiller::LeftEdgePixel(int col, int row, int x) {
    if (m_pMask) m_pMask->SetValue(col, row, ((m_nFactor - FracOf(col, x)) * 255) >> m_nShift);
}

void CoverageSpanFiller::RightEdgePixel(int col, int row, int x) {
    if (m_pMask) m_pMask->SetValue(col, row, (FracOf(col, x) * 255) >> m_nShift);
}

FootprintSpanFiller::FootprintSpanFiller(FootprintGrid* target)
    : SpanFiller(nullptr, nullptr, 0, 1, 1, 0, 0, 0), m_pTarget(target) {}

void FootprintSpanFiller::FillRun(int c0, int c1, int row) {
    if (!m_pTarget) return;
    m_pTarget->FillRun(c0 - 1, c1 + 1, row - 1, 1);
    m_pTarget->FillRun(c0 - 2, c1 + 2, row, 1);
    m_pTarget->FillRun(c0 - 1, c1 + 1, row + 1, 1);
}

// ============================================================================
// Gradients
// ============================================================================

GradientSpanFiller::GradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                       int shift, const GradientRamp* gradient, const CanvasRect& shapeBox,
                                       int tintGreen, int tintBlue, float zoom, const FillMatrix& m1,
                                       const FillMatrix& m2, float originX, float originY)
    : TintedSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, 0, 0, tintGreen, tintBlue),
      m_pGradient(gradient),
      m_Box(shapeBox),
      m_nOriginX(TruncD(originX)),
      m_nOriginY(TruncD(originY)),
      m_M1(m1),
      m_M2(m2),
      m_fZoom(zoom) {
    const float gx = gradient ? gradient->gx : 0.5f, gy = gradient ? gradient->gy : 0.5f;
    const long long W = static_cast<long long>(m_Box.right) - m_Box.left;
    const long long H = static_cast<long long>(m_Box.bottom) - m_Box.top;
    m_nCentreX = TruncD(static_cast<double>(W) * gx) + m_Box.left;
    m_nCentreY = TruncD(static_cast<double>(H) * gy) + m_Box.top;
    m_nScaleX = static_cast<int>(130560 / (W == 0 ? 1 : W));
    m_nScaleY = static_cast<int>(130560 / (H == 0 ? 1 : H));
}

void GradientSpanFiller::Begin() {
    Invert(m_M1, 1.0, m_Inv1);
    Invert(m_M2, 1.0, m_Inv2);
    for (int i = 0; i < 256; ++i) {
        int r = 255, g = 255, b = 255, t = 0;
        if (m_pGradient) m_pGradient->GetRampColor(i, m_nTintGreen, m_nTintBlue, r, g, b, t);
        m_Packed[i] = render::SwapRB(Rgb(r, g, b));
        m_RampTrans[i] = t;
    }
}

void GradientSpanFiller::ColorAt(int x, int y, ColorRef& colour, int& transparency) const {
    const double dx = static_cast<double>(x) - m_nOriginX, dy = static_cast<double>(y) - m_nOriginY;
    const int u = TruncD(m_Inv1[0] * dx + m_Inv1[1] * dy) - m_nCentreX;
    const int v = TruncD(m_Inv1[2] * dx + m_Inv1[3] * dy) - m_nCentreY;
    const int index = GradientIndex(u, v);
    int r = 255, g = 255, b = 255, t = 0;
    if (m_pGradient) m_pGradient->GetRampColor(index, m_nTintGreen, m_nTintBlue, r, g, b, t);
    colour = Rgb(r, g, b);
    transparency = t;
}

namespace {

// Ramp positions from a pixel's place (u, v) relative to the gradient's
// centre; trunc turns the matrix products into whole numbers.
template <class Trunc>
inline int LinearPosition(const double inv[4], long long half, int scale, int u, int v, Trunc trunc) {
    const long long p = trunc(inv[0] * u + inv[1] * v);
    const long long i = (p + half) * scale;
    const long long index = i < 0 ? -((-i) >> 9) : i >> 9;
    return static_cast<int>(std::clamp<long long>(index, INT_MIN, INT_MAX));
}

template <class Trunc>
inline int RadialPosition(const double inv[4], int scaleX, int scaleY, int u, int v, Trunc trunc) {
    const long long p = (static_cast<long long>(trunc(inv[0] * u + inv[1] * v)) * scaleX) >> 9;
    const long long q = (static_cast<long long>(trunc(inv[2] * u + inv[3] * v)) * scaleY) >> 9;
    // Anything beyond the ramp's end maps to its end; keep the squares in range.
    if (std::llabs(p) > 256 || std::llabs(q) > 256) return 255;
    return RadialLookup(p * p + q * q);
}

// Truncations as function objects, so that the runs inline them: TruncD, and a
// plain one for values known to lie well inside TruncD's range.
struct CheckedTrunc {
    int operator()(double v) const { return TruncD(v); }
};
struct PlainTrunc {
    int operator()(double v) const { return static_cast<int>(v); }
};

// Values below this in size truncate the same with TruncD and with PlainTrunc.
constexpr double kPlainLimit = 1.0e9;

// Whether, along columns c0..c1 of a row, both stages of a fill's mapping stay
// well inside TruncD's range, so that PlainTrunc serves: first
// (inv1[0] * dx + bu, inv1[2] * dx + bv) with dx = x - originX, truncated and
// less (offU, offV); then inv2 applied to that. Each value grows or shrinks
// steadily along the run, so the run's ends bound it.
bool PlainRun(const double inv1[4], const double inv2[4], double bu, double bv, int originX, int c0, int c1,
              double offU, double offV) {
    double uMax = 0, vMax = 0;
    for (int x : {c0, c1}) {
        const double dx = static_cast<double>(x) - originX;
        const double su = inv1[0] * dx + bu, sv = inv1[2] * dx + bv;
        if (!(std::fabs(su) < kPlainLimit && std::fabs(sv) < kPlainLimit)) return false;
        uMax = std::max(uMax, std::fabs(static_cast<int>(su) - offU));
        vMax = std::max(vMax, std::fabs(static_cast<int>(sv) - offV));
    }
    return std::fabs(inv2[0]) * uMax + std::fabs(inv2[1]) * vMax < kPlainLimit &&
           std::fabs(inv2[2]) * uMax + std::fabs(inv2[3]) * vMax < kPlainLimit;
}

// n mod size (0..size-1) for numbers that mostly move a little from one to
// the next: the multiple of size below the last one is kept, so most need no
// division.
class TileWrap {
public:
    explicit TileWrap(long long size) : m_Size(size) {}
    long long operator()(long long n) {
        const long long d = n - m_Base;
        if (d >= 0 && d < m_Size) return d;
        long long m = n % m_Size;
        if (m < 0) m += m_Size;
        m_Base = n - m;
        return m;
    }

private:
    long long m_Size;
    long long m_Base = 0;
};

}  // namespace

int GradientSpanFiller::LinearIndex(int u, int v) const {
    return LinearPosition(m_Inv2, (static_cast<long long>(m_Box.right) - m_Box.left) >> 1, m_nScaleX, u, v,
                          CheckedTrunc{});
}

int GradientSpanFiller::RadialIndex(int u, int v) const {
    return RadialPosition(m_Inv2, m_nScaleX, m_nScaleY, u, v, CheckedTrunc{});
}

int LinearGradientSpanFiller::GradientIndex(int u, int v) const { return LinearIndex(u, v); }

RadialGradientSpanFiller::RadialGradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias,
                                                   int factor, int shift, const GradientRamp* gradient,
                                                   const CanvasRect& shapeBox, int tintGreen, int tintBlue, float zoom,
                                                   const FillMatrix& m1, const FillMatrix& m2, float originX,
                                                   float originY)
    : GradientSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, gradient, shapeBox, tintGreen, tintBlue,
                         zoom, m1, m2, originX, originY) {
    m_nScaleX *= 2;
    m_nScaleY *= 2;
    m_nKind = 2;
}

int RadialGradientSpanFiller::GradientIndex(int u, int v) const { return RadialIndex(u, v); }

void GradientSpanFiller::WriteRamp(int col, int row, ColorRef background, ColorRef mixed, int k) {
    if (k < 1) m_pCanvas->SetPixel(col, row, mixed);
    else m_pCanvas->SetPixel(col, row, ApplyTransparency(background, mixed, k));
}

template <class Trunc, class Position>
void GradientSpanFiller::RampRun(std::uint32_t* px, int c0, int c1, double bu, double bv, Trunc trunc,
                                 Position position) const {
    for (int x = c0; x <= c1; ++x) {
        const double dx = static_cast<double>(x) - m_nOriginX;
        const int u = trunc(m_Inv1[0] * dx + bu) - m_nCentreX;
        const int v = trunc(m_Inv1[2] * dx + bv) - m_nCentreY;
        const int index = std::clamp(position(u, v), 0, 255);
        const int k = m_RampTrans[index];
        if (k < 1) {
            px[x] = m_Packed[index];
        } else {
            const ColorRef K = render::SwapRB(m_Packed[index]);
            px[x] = render::SwapRB(ApplyTransparency(render::SwapRB(px[x]) & 0xFFFFFF, K, k));
        }
    }
}

void GradientSpanFiller::FillRun(int c0, int c1, int row) {
    if (row < 0 || row >= TargetHeight()) return;
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    if (c0 > c1) return;
    // The same arithmetic as ColorAt, with the row's share computed once.
    std::uint32_t* px = m_pCanvas->Pixels() + static_cast<size_t>(row) * m_pCanvas->Width();
    const double dy = static_cast<double>(row) - m_nOriginY;
    const double bu = m_Inv1[1] * dy, bv = m_Inv1[3] * dy;
    const long long half = (static_cast<long long>(m_Box.right) - m_Box.left) >> 1;
    const bool plain = m_nKind != 0 && PlainRun(m_Inv1, m_Inv2, bu, bv, m_nOriginX, c0, c1, m_nCentreX, m_nCentreY);
    if (m_nKind == 2) {
        if (plain)
            RampRun(px, c0, c1, bu, bv, PlainTrunc{}, [this](int u, int v) {
                return RadialPosition(m_Inv2, m_nScaleX, m_nScaleY, u, v, PlainTrunc{});
            });
        else
            RampRun(px, c0, c1, bu, bv, CheckedTrunc{}, [this](int u, int v) { return RadialIndex(u, v); });
    } else if (m_nKind == 1) {
        if (plain)
            RampRun(px, c0, c1, bu, bv, PlainTrunc{}, [this, half](int u, int v) {
                return LinearPosition(m_Inv2, half, m_nScaleX, u, v, PlainTrunc{});
            });
        else
            RampRun(px, c0, c1, bu, bv, CheckedTrunc{}, [this](int u, int v) { return LinearIndex(u, v); });
    } else {
        RampRun(px, c0, c1, bu, bv, CheckedTrunc{}, [](int, int) { return 0; });
    }
}

void GradientSpanFiller::LeftEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = m_pCanvas->GetPixel(col - 1, row), K;
    int k;
    ColorAt(col, row, K, k);
    WriteRamp(col, row, B, Mix(B, f, K, m_nFactor - f, m_nShift), k);
}

void GradientSpanFiller::RightEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = m_pCanvas->GetPixel(col + 1, row), K;
    int k;
    ColorAt(col, row, K, k);
    WriteRamp(col, row, B, Mix(B, m_nFactor - f, K, f, m_nShift), k);
}

void GradientSpanFiller::LeftEdgeRamp(int start, int end, int y, int dir) {
    if (end < 0) return;
    const int yr = y >> m_nShift;
    const int target = dir == -1 ? yr - 1 : yr;
    const int F = ((end >> m_nShift) - (start >> m_nShift)) * m_nFactor;
    if (F <= 0) return;
    const int s0 = (start >> m_nShift) * m_nFactor;
    const int q = 512 / F;
    const int firstCol = std::max(s0 >> m_nShift, -1), lastCol = std::min(end >> m_nShift, TargetWidth());
    for (int col = firstCol; col <= lastCol; ++col) {
        const long long i = static_cast<long long>(col) << m_nShift;
        if (i < s0 || i > end) continue;
        const int l = static_cast<int>(std::min<long long>(512, std::max<long long>(0, (i - s0) * q)));
        ColorRef B = m_pCanvas->GetPixel(col, yr + dir), K;
        int k;
        ColorAt(col, target, K, k);
        ColorRef M = Mix(B, 512 - l, K, l, 9);
        if (k <= 0) m_pCanvas->SetPixel(col, target, M);
        else m_pCanvas->SetPixel(col, target, ApplyTransparency(B, M, k));
    }
}

void GradientSpanFiller::RightEdgeRamp(int start, int end, int y, int dir) {
    if (start < 0) return;
    const int yr = y >> m_nShift;
    const int target = dir == 1 ? yr - 1 : yr;
    const int F = ((end >> m_nShift) - (start >> m_nShift)) * m_nFactor;
    if (F <= 0) return;
    const int s0 = (start >> m_nShift) * m_nFactor;
    const int q = 512 / F;
    const int firstCol = std::max(s0 >> m_nShift, -1), lastCol = std::min(end >> m_nShift, TargetWidth());
    for (int col = firstCol; col <= lastCol; ++col) {
        const long long i = static_cast<long long>(col) << m_nShift;
        if (i < s0 || i > static_cast<long long>(end) - 1) continue;
        const int l = static_cast<int>(std::min<long long>(512, std::max<long long>(0, (i - s0) * q)));
        ColorRef B = m_pCanvas->GetPixel(col, yr - dir), K;
        int k;
        ColorAt(col, target, K, k);
        ColorRef M = Mix(B, l, K, 512 - l, 9);
        if (k <= 0) m_pCanvas->SetPixel(col, target, M);
        else m_pCanvas->SetPixel(col, target, ApplyTransparency(B, M, k));
    }
}

void GradientSpanFiller::MaskedRun(int c0, int c1, int row) {
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    for (int x = c0; x <= c1; ++x) {
        int m = m_pMask->GetValue(x, row);
        if (m == 0) continue;
        ColorRef K;
        int k;
        ColorAt(x, row, K, k);
        m_pCanvas->BlendPixel(x, row, MaskedTransparency(k, m), K);
    }
}

// ============================================================================
// Bitmap
// ============================================================================

BitmapSpanFiller::BitmapSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                   int shift, const BitmapTexture* bitmap, float zoom, int transparency,
                                   const FillMatrix& m1, const FillMatrix& m2, float tx, float ty, float ou, float ov,
                                   float originX, float originY)
    : SpanFiller(canvas, mask, useMask, antiAlias, factor, shift, 0, 0),
      m_pBitmap(bitmap),
      m_nBmWidth(bitmap ? bitmap->GetWidth() : 0),
      m_nBmHeight(bitmap ? bitmap->GetHeight() : 0),
      m_fZoom(zoom),
      m_nTransparency(std::clamp(transparency, 0, 255)),
      m_nOriginX(TruncD(originX)),
      m_nOriginY(TruncD(originY)),
      m_M1(m1),
      m_M2(m2),
      m_fTx(tx),
      m_fTy(ty),
      m_fOu(ou),
      m_fOv(ov) {}

void BitmapSpanFiller::Begin() {
    Invert(m_M1, 1.0, m_Inv1);
    Invert(m_M2, m_fZoom, m_Inv2);
    if (m_pBitmap) {
        m_pData = m_pBitmap->PixelData();
        m_bAlpha = m_pBitmap->HasAlpha();
        m_bKeyed = m_pBitmap->HasColorKey();
        m_Key = m_pBitmap->GetColorKey() & 0xFFFFFF;
        // A texture no larger than a screen is converted once, so that opaque runs are plain copies.
        m_PixelOrder.clear();
        const long long texels = static_cast<long long>(m_nBmWidth) * m_nBmHeight;
        if (m_pData && !m_bAlpha && !m_bKeyed && m_nTransparency == 0 && texels > 0 && texels <= 4096LL * 4096) {
            m_PixelOrder.resize(static_cast<size_t>(texels));
            for (size_t i = 0; i < m_PixelOrder.size(); ++i)
                m_PixelOrder[i] = render::SwapRB(m_pData[i]) & 0xFFFFFFu;
        }
    }
}

bool BitmapSpanFiller::TexelAt(int x, int y, ColorRef& texel, int& transparency) const {
    if (!m_pBitmap) return false;
    const double dx = static_cast<double>(x) - m_nOriginX, dy = static_cast<double>(y) - m_nOriginY;
    const double u1 = TruncD(m_Inv1[0] * dx + m_Inv1[1] * dy) - static_cast<double>(TruncD(m_fTx));
    const double v1 = TruncD(m_Inv1[2] * dx + m_Inv1[3] * dy) - static_cast<double>(TruncD(m_fTy));
    long long u = TruncD(m_Inv2[0] * u1 + m_Inv2[1] * v1) + static_cast<long long>(TruncD(m_fOu));
    long long v = TruncD(m_Inv2[2] * u1 + m_Inv2[3] * v1) + static_cast<long long>(TruncD(m_fOv));
    if (m_nBmWidth > 0) {
        u %= m_nBmWidth;
        if (u < 0) u += m_nBmWidth;
    }
    if (m_nBmHeight > 0) {
        v %= m_nBmHeight;
        if (v < 0) v += m_nBmHeight;
    }
    const int iu = static_cast<int>(std::clamp<long long>(u, INT_MIN, INT_MAX));
    const int iv = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    texel = m_pBitmap->GetPixelClamped(iu, iv);
    if (m_pBitmap->HasAlpha()) {
        const int a = m_pBitmap->AlphaAt(iu, iv);
        if (a == 0) return false;
        transparency = std::clamp(((a * m_nTransparency) >> 8) - a + 255, 0, 255);
    } else {
        if (m_pBitmap->HasColorKey() && (texel & 0xFFFFFF) == (m_pBitmap->GetColorKey() & 0xFFFFFF)) return false;
        transparency = m_nTransparency;
    }
    return true;
}

void BitmapSpanFiller::FillRun(int c0, int c1, int row) {
    if (row < 0 || row >= TargetHeight()) return;
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    if (c0 > c1) return;
    if (!m_pData || m_bAlpha || m_nBmWidth <= 0 || m_nBmHeight <= 0) {
        for (int x = c0; x <= c1; ++x) {
            ColorRef K;
            int t;
            if (TexelAt(x, row, K, t)) m_pCanvas->BlendPixel(x, row, t, K);
        }
        return;
    }
    std::uint32_t* px = m_pCanvas->Pixels() + static_cast<size_t>(row) * m_pCanvas->Width();
    const bool identity = m_Inv1[0] == 1.0 && m_Inv1[1] == 0.0 && m_Inv1[2] == 0.0 && m_Inv1[3] == 1.0 &&
                          m_Inv2[0] == 1.0 && m_Inv2[1] == 0.0 && m_Inv2[2] == 0.0 && m_Inv2[3] == 1.0;
    if (identity) {
        // Unscaled and unturned: the texel column steps with the pixel column.
        const long long base = -static_cast<long long>(m_nOriginX) - TruncD(m_fTx) + TruncD(m_fOu);
        long long v = static_cast<long long>(row) - m_nOriginY - TruncD(m_fTy) + TruncD(m_fOv);
        v %= m_nBmHeight;
        if (v < 0) v += m_nBmHeight;
        long long u = (c0 + base) % m_nBmWidth;
        if (u < 0) u += m_nBmWidth;
        const ColorRef* src = m_pData + static_cast<size_t>(v) * m_nBmWidth;
        if (!m_bKeyed && m_nTransparency == 0) {
            // Opaque: whole stretches of the texture row at a time.
            const std::uint32_t* ready =
                m_PixelOrder.empty() ? nullptr : m_PixelOrder.data() + static_cast<size_t>(v) * m_nBmWidth;
            for (int x = c0; x <= c1;) {
                const int n = static_cast<int>(std::min<long long>(m_nBmWidth - u, c1 - x + 1));
                if (ready)
                    std::memcpy(px + x, ready + u, static_cast<size_t>(n) * sizeof(std::uint32_t));
                else
                    for (int k = 0; k < n; ++k) px[x + k] = render::SwapRB(src[u + k]) & 0xFFFFFFu;
                x += n;
                u = 0;
            }
            return;
        }
        for (int x = c0; x <= c1; ++x) {
            const ColorRef K = src[u] & 0xFFFFFF;
            if (++u == m_nBmWidth) u = 0;
            if (m_bKeyed && K == m_Key) continue;
            if (m_nTransparency == 0) px[x] = render::SwapRB(K);
            else m_pCanvas->BlendPixel(x, row, m_nTransparency, K);
        }
        return;
    }
    // The mapping of TexelAt, with the row's share computed once and the
    // pixels read directly.
    const double dy = static_cast<double>(row) - m_nOriginY;
    const double bu = m_Inv1[1] * dy, bv = m_Inv1[3] * dy;
    if (PlainRun(m_Inv1, m_Inv2, bu, bv, m_nOriginX, c0, c1, TruncD(m_fTx), TruncD(m_fTy)))
        TexelRun(px, c0, c1, row, bu, bv, PlainTrunc{});
    else
        TexelRun(px, c0, c1, row, bu, bv, CheckedTrunc{});
}

template <class Trunc>
void BitmapSpanFiller::TexelRun(std::uint32_t* px, int c0, int c1, int row, double bu, double bv, Trunc trunc) {
    const int tx = TruncD(m_fTx), ty = TruncD(m_fTy), ou = TruncD(m_fOu), ov = TruncD(m_fOv);
    const std::uint32_t* ready = m_PixelOrder.empty() ? nullptr : m_PixelOrder.data();
    TileWrap wrapU(m_nBmWidth), wrapV(m_nBmHeight);
    for (int x = c0; x <= c1; ++x) {
        const double dx = static_cast<double>(x) - m_nOriginX;
        const double u1 = trunc(m_Inv1[0] * dx + bu) - static_cast<double>(tx);
        const double v1 = trunc(m_Inv1[2] * dx + bv) - static_cast<double>(ty);
        const long long u = wrapU(trunc(m_Inv2[0] * u1 + m_Inv2[1] * v1) + static_cast<long long>(ou));
        const long long v = wrapV(trunc(m_Inv2[2] * u1 + m_Inv2[3] * v1) + static_cast<long long>(ov));
        const size_t texel = static_cast<size_t>(v) * m_nBmWidth + static_cast<size_t>(u);
        if (ready) {
            px[x] = ready[texel];
            continue;
        }
        const ColorRef K = m_pData[texel] & 0xFFFFFF;
        if (m_bKeyed && K == m_Key) continue;
        if (m_nTransparency == 0) px[x] = render::SwapRB(K);
        else m_pCanvas->BlendPixel(x, row, m_nTransparency, K);
    }
}

void BitmapSpanFiller::LeftEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    if (f == 0) return;
    ColorRef B = m_pCanvas->GetPixel(col - 1, row), K;
    int t;
    if (!TexelAt(col + 1, row, K, t)) return;
    m_pCanvas->BlendPixel(col, row, t, Mix(B, f, K, m_nFactor - f, m_nShift));
}

void BitmapSpanFiller::RightEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    if (f == 0) return;
    ColorRef B = m_pCanvas->GetPixel(col + 1, row), K;
    int t;
    if (!TexelAt(col - 1, row, K, t)) return;
    m_pCanvas->BlendPixel(col, row, t, Mix(B, m_nFactor - f, K, f, m_nShift));
}

void BitmapSpanFiller::MaskedRun(int c0, int c1, int row) {
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    for (int x = c0; x <= c1; ++x) {
        int m = m_pMask->GetValue(x, row);
        if (m == 0) continue;
        ColorRef K;
        int t;
        if (TexelAt(x, row, K, t)) m_pCanvas->BlendPixel(x, row, MaskedTransparency(t, m), K);
    }
}

}  // namespace glim
