/*
 * Fills polygon spans with one colour, opaque or transparent, straight onto the canvas or through
 * supersampled coverage counts. The direct fillers store or blend whole runs and mix the edge
 * pixels with the backdrop; that edge mixing ends in WriteMixed, which the tinted filler overrides
 * to add its transparency. The supersampled fillers instead count covered sub-cells for one pixel
 * row in m_Buf and write the pixels in ResolveRowBuffer, so Begin must size the counts before the
 * rows are scanned. Colours are held in ColorRef order, and SwapRB turns them into the canvas's
 * pixel order where pixels are written directly.
 */
#include "render/raster/solid_fillers.h"

#include <algorithm>
#include <climits>

#include "render/raster/fill_maths.h"

namespace glim {

using namespace fill_maths;

namespace {

// Lifts one channel by 30, stopping at 255: green 240 becomes 255. Green wins when both flags are
// set.
inline ColorRef Tint(ColorRef c, int tintGreen, int tintBlue) {
    int r = render::RedOf(c), g = render::GreenOf(c), b = render::BlueOf(c);
    if (tintGreen)
        g = std::min(255, g + 30);
    else if (tintBlue)
        b = std::min(255, b + 30);
    return render::Rgb(r, g, b);
}

}  // namespace

SolidSpanFiller::SolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                 int shift, ColorRef colour)
    : SpanFiller(canvas, mask, useMask, antiAlias, factor, shift, 0, 0), m_Color(colour & 0xFFFFFF) {}

SolidSpanFiller::SolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                 int shift, ColorRef colour, int tintGreen, int tintBlue)
    : SpanFiller(canvas, mask, useMask, antiAlias, factor, shift, tintGreen, tintBlue), m_Color(colour & 0xFFFFFF) {}

void SolidSpanFiller::WriteMixed(int col, int row, ColorRef, ColorRef mixed) { m_pCanvas->SetPixel(col, row, mixed); }

void SolidSpanFiller::FillRun(int c0, int c1, int row) { m_pCanvas->FillSpan(c0, c1, row, render::SwapRB(m_Color)); }

// The backdrop is read from the pixel outside the shape, to the left, not from the edge pixel
// itself. The weights f and m_nFactor - f add up to the factor, so with factor 4 and f 1 the
// result is one part backdrop to three parts colour.
void SolidSpanFiller::LeftEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = Backdrop(col - 1, row);
    WriteMixed(col, row, B, Mix(B, f, m_Color, m_nFactor - f, m_nShift));
}

// The mirror of LeftEdgePixel: the backdrop lies to the right, and f is the colour's share instead
// of the backdrop's.
void SolidSpanFiller::RightEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = Backdrop(col + 1, row);
    WriteMixed(col, row, B, Mix(B, m_nFactor - f, m_Color, f, m_nShift));
}

// Shades the pixels along a left edge, the colour's weight l rising from 0 at s0 towards 512,
// which the final shift of 9 divides out. With shift 2, start 8 and end 24, F is 16 and q is 32,
// so column 3 (i 12) gets l 128: a quarter colour, three quarters backdrop. For dir -1 the row
// above yr is both read and written; for dir 1 row yr is written with the backdrop of the row
// below.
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
        ColorRef B = Backdrop(col, yr + dir);
        WriteMixed(col, target, B, Mix(B, 512 - l, m_Color, l, 9));
    }
}

// The mirror of LeftEdgeRamp: the colour starts in full at s0 and fades to the right, and the
// meaning of dir is reversed. With the same numbers column 3 gets 384 parts colour and 128
// backdrop.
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
        // An end on a pixel boundary is left out: with start 8 and end 24 at shift 2, column 6
        // would get l 512, which is no colour at all.
        if (i < s0 || i > static_cast<long long>(end) - 1) continue;
        const int l = static_cast<int>(std::min<long long>(std::max<long long>(0, (i - s0) * q), 512));
        ColorRef B = Backdrop(col, yr - dir);
        WriteMixed(col, target, B, Mix(B, l, m_Color, 512 - l, 9));
    }
}

// Clips columns only; the row is used as given. A mask value of 255 stores the pixel, 0 leaves it,
// and one between blends with 255 minus it as the transparency, so 200 gives 55. PutPixel takes
// the canvas's pixel order, BlendPixel the ColorRef order.
void SolidSpanFiller::MaskedRun(int c0, int c1, int row) {
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    const std::uint32_t value = render::SwapRB(m_Color);
    for (int c = c0; c <= c1; ++c) {
        int m = m_pMask->GetValue(c, row);
        if (m == 255)
            m_pCanvas->PutPixel(c, row, value);
        else if (m > 0)
            m_pCanvas->BlendPixel(c, row, 255 - m, m_Color);
    }
}

TintedSpanFiller::TintedSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                   int shift, ColorRef colour, int transparency, int tintGreen, int tintBlue)
    : SolidSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, Tint(colour, tintGreen, tintBlue), tintGreen,
                      tintBlue),
      m_nTransparency(std::clamp(transparency, 0, 255)) {}

// The mixed colour already holds the edge's coverage; the transparency comes on top, against the
// same background that went into the mix.
void TintedSpanFiller::WriteMixed(int col, int row, ColorRef background, ColorRef mixed) {
    m_pCanvas->SetPixel(col, row, ApplyTransparency(background, mixed, m_nTransparency));
}

// BlendSpan takes an opacity and a swapped colour, where BlendPixel in MaskedRun takes a
// transparency and the colour as held.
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
    // Works in 64 bits, so that origin + width cannot overflow.
    long long o = origin, w = width;
    if (w < 0) w = 0;
    long long lo = -static_cast<long long>(factor);
    long long hi = (static_cast<long long>(canvasWidth) + 1) << shift;
    long long end = o + w;
    o = std::max(o, lo);
    end = std::min(end, hi);
    // With shift 2, origin 6 and width 9, the origin drops to 4 and the width grows to 12, so the
    // end at 15 is still covered by whole pixel columns.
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
        // One entry further than partial, because a run ending in the last touched column leaves
        // its closing entry just after it.
        std::fill(buf.runs.begin() + buf.touchedLo, buf.runs.begin() + buf.touchedHi + 2, 0u);
    }
    buf.touchedLo = INT_MAX;
    buf.touchedHi = -1;
}

// Sizes the counts for the buffer's columns, all zero.
void ResetCounts(SupersampleBuffer& buf, int shift) {
    const size_t columns = static_cast<size_t>(buf.width >> shift);
    buf.partial.assign(columns, 0u);
    // The extra entry takes the closing step of a run that reaches the last column. With no
    // columns both arrays stay empty, which BufferRun and ResolveBuffer take as nothing to do.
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
        // Only the two ends of a run are marked, whatever its length; ResolveBuffer adds them up
        // from left to right. With shift 2 and origin 0, sub-columns 2 to 13 put 2 in partial[0]
        // and in partial[3], +4 in runs[1] and -4 in runs[3]: 2 + 4 + 4 + 2 = 12 sub-cells. The
        // subtraction may wrap, which the unsigned running sum undoes.
        buf.runs[fa] += static_cast<std::uint32_t>(factor);
        buf.runs[fb + 1] -= static_cast<std::uint32_t>(factor);
    }
}

// Reads no pixels: it notes the canvas and row and empties the counts, sizing them again only if
// the number of columns has changed. The canvas pixels are read in ResolveBuffer.
void LoadBuffer(SupersampleBuffer& buf, const RasterCanvas& canvas, int y, int shift) {
    buf.canvas = &canvas;
    buf.row = y < 0 ? 0 : y >> shift;
    const size_t columns = static_cast<size_t>(buf.width >> shift);
    if (buf.partial.size() != columns)
        ResetCounts(buf, shift);
    else
        ClearCounts(buf);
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
    // A row off the canvas writes nothing, but its counts are still cleared below, so they do not
    // carry over into the next row.
    if (y >= 0 && lo <= hi && row < canvas.Height()) {
        std::uint32_t* const pixels = canvas.Pixels() + static_cast<size_t>(row) * canvas.Width();
        const int width = canvas.Width();
        const std::uint32_t total = 1u << (2 * shift);
        const int sh = 2 * shift;
        const std::uint32_t c = render::SwapRB(buf.colour) & 0xFFFFFFu;
        const std::uint32_t cr = c & 0xFFu, cg = (c >> 8) & 0xFFu, cb = c >> 16;
        std::uint32_t run = 0;
        for (int i = lo; i <= hi; ++i) {
            // Must come before the skips: a run that opens left of the canvas still has to count
            // in the columns to its right.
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
                // Each channel is weighted by sub-cells and divided by total. With total 16 and n
                // 12, a channel of 200 over 100 gives (2400 + 400) >> 4 = 175.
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

void SupersampledSolidSpanFiller::Begin() { ResetCounts(m_Buf, m_nShift); }

int SupersampledSolidSpanFiller::DrawSpan(int y, int x1, int x2, int, int) {
    FillRun(x1, x2, y);
    return 1;
}

// Here x1 and x2 are sub-columns, not pixel columns as in SolidSpanFiller. The row is not needed:
// the buffer holds one pixel row at a time.
void SupersampledSolidSpanFiller::FillRun(int x1, int x2, int) { BufferRun(m_Buf, x1, x2, m_nShift, m_Color); }

void SupersampledSolidSpanFiller::ProcessRow(int y) { DrawActiveSpans(y); }

void SupersampledSolidSpanFiller::LoadRowBuffer(int y) { LoadBuffer(m_Buf, *m_pCanvas, y, m_nShift); }

void SupersampledSolidSpanFiller::ResolveRowBuffer(int y) {
    if (MaskInUse()) {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift,
                      [this](std::uint32_t* pixel, int col, int row, std::uint32_t A, std::uint32_t) {
                          // A already holds the coverage mix, so the mask only decides how much of
                          // it replaces the pixel. BlendPixel takes ColorRef order, hence the swap
                          // back.
                          int m = m_pMask->GetValue(col, row);
                          if (m == 255)
                              *pixel = A;
                          else if (m > 0)
                              m_pCanvas->BlendPixel(col, row, 255 - m, render::SwapRB(A));
                      });
    } else {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift,
                      [](std::uint32_t* pixel, int, int, std::uint32_t A, std::uint32_t) { *pixel = A; });
    }
}

int SupersampledSolidSpanFiller::Fill(const RasterPolygon& polygon) {
    Begin();
    return FillByPixelRows(polygon);
}

SupersampledTintedSpanFiller::SupersampledTintedSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask,
                                                           int antiAlias, int factor, int shift, ColorRef colour,
                                                           int transparency, int tintGreen, int tintBlue,
                                                           int bufferOrigin, int bufferWidth)
    : TintedSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, colour, transparency, tintGreen, tintBlue) {
    SizeBuffer(m_Buf, bufferOrigin, bufferWidth, m_nShift, TargetWidth());
}

void SupersampledTintedSpanFiller::Begin() { ResetCounts(m_Buf, m_nShift); }

int SupersampledTintedSpanFiller::DrawSpan(int y, int x1, int x2, int, int) {
    FillRun(x1, x2, y);
    return 1;
}

void SupersampledTintedSpanFiller::FillRun(int x1, int x2, int) { BufferRun(m_Buf, x1, x2, m_nShift, m_Color); }

void SupersampledTintedSpanFiller::ProcessRow(int y) { DrawActiveSpans(y); }

void SupersampledTintedSpanFiller::LoadRowBuffer(int y) { LoadBuffer(m_Buf, *m_pCanvas, y, m_nShift); }

void SupersampledTintedSpanFiller::ResolveRowBuffer(int y) {
    // The channels mix independently, so the transparency applies in the
    // canvas's pixel order as well.
    if (MaskInUse()) {
        ResolveBuffer(m_Buf, *m_pCanvas, y, m_nShift,
                      [this](std::uint32_t* pixel, int col, int row, std::uint32_t A, std::uint32_t P) {
                          // Even where the mask is 255 the pixel P may still show through, so that
                          // case applies the transparency to A instead of storing it as it is.
                          int m = m_pMask->GetValue(col, row);
                          if (m == 255)
                              *pixel = ApplyTransparency(P, A, m_nTransparency);
                          else if (m > 0)
                              m_pCanvas->BlendPixel(col, row, MaskedTransparency(m_nTransparency, m),
                                                    render::SwapRB(A));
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
    return FillByPixelRows(polygon);
}

}  // namespace glim
