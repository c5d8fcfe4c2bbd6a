/*
 * Maps canvas pixels through the inverses of two matrices to a ramp index, then writes the ramp's
 * colour, mixed with the backdrop where the ramp is transparent. Begin must run before drawing: it
 * works out the inverses and ramp tables and drops what an earlier fill kept. FillRun handles
 * whole runs and picks the cheapest arithmetic that gives the same values, while the edge and mask
 * methods take single pixels through RampAt. A radial gradient without turn or shear goes through
 * RadialRun, which keeps its column runs and last opaque row between calls.
 */
#include "render/raster/gradient_fillers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "render/raster/fill_maths.h"

namespace glim {

using render::Rgb;
using namespace fill_maths;

// The gradient is held by pointer and read again in Begin and ColorAt, so it must outlive the
// filler. It may be null: the centre then falls in the middle of the box and the ramp is opaque
// white.
GradientSpanFiller::GradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                       int shift, const GradientRamp* gradient, const RectI& shapeBox, int tintGreen,
                                       int tintBlue, float zoom, const AffineF& m1, const AffineF& m2, float originX,
                                       float originY)
    : TintedSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, 0, 0, tintGreen, tintBlue),
      m_pGradient(gradient),
      m_Box(shapeBox),
      m_nOriginX(TruncD(originX)),
      m_nOriginY(TruncD(originY)),
      m_M1(m1),
      m_M2(m2),
      m_fZoom(zoom) {
    const float gx = gradient ? gradient->gx : 0.5f, gy = gradient ? gradient->gy : 0.5f;
    // Widened before subtracting, so that a box with far-apart edges cannot overflow an int.
    const long long W = static_cast<long long>(m_Box.right) - m_Box.left;
    const long long H = static_cast<long long>(m_Box.bottom) - m_Box.top;
    m_nCentreX = TruncD(static_cast<double>(W) * gx) + m_Box.left;
    m_nCentreY = TruncD(static_cast<double>(H) * gy) + m_Box.top;
    // Chosen so that the box's full width comes to about 255 after the position functions shift by
    // 9: width 100 gives 1305, and 100 * 1305 >> 9 is 254. An empty box counts as 1 wide, which
    // avoids a division by zero.
    m_nScaleX = static_cast<int>(130560 / (W == 0 ? 1 : W));
    m_nScaleY = static_cast<int>(130560 / (H == 0 ? 1 : H));
}

void GradientSpanFiller::Begin() {
    Invert(m_M1, 1.0, m_Inv1);
    Invert(m_M2, 1.0, m_Inv2);
    // One entry with transparency 1 or more clears this. PutRamp uses the same limit, so while the
    // flag holds no pixel depends on what the canvas held, and RadialRun may copy a finished row.
    m_bOpaque = true;
    for (int i = 0; i < 256; ++i) {
        int r = 255, g = 255, b = 255, t = 0;
        if (m_pGradient) m_pGradient->GetRampColor(i, m_nTintGreen, m_nTintBlue, r, g, b, t);
        m_Packed[i] = render::SwapRB(Rgb(r, g, b));
        m_RampTrans[i] = t;
        if (t >= 1) m_bOpaque = false;
    }
    // Tested for exact zeros because RadialRun and RampAt leave these terms out altogether; the
    // slightest turn or shear must take the general path. m_nKind is set by the subclass
    // constructors, so it is known by now.
    m_bSeparable = m_nKind == 2 && m_Inv1[1] == 0 && m_Inv1[2] == 0 && m_Inv2[1] == 0 && m_Inv2[2] == 0;
    // Both depend on the matrices and the ramp just read. An empty list makes RadialRun build its
    // runs again, and -1 matches no row because distances down are compared without their sign.
    m_ShareRuns.clear();
    m_nKeptDown = -1;
}

// Asks the gradient for the colour directly and finds the index through the virtual GradientIndex,
// so it needs the inverses from Begin but not the ramp tables. The first matrix's result is
// truncated to whole pixels before the centre is taken off; the runs must truncate at the same
// point to match.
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

void GradientSpanFiller::RampAt(int x, int y, ColorRef& colour, int& transparency) const {
    if (!m_bSeparable) {
        ColorAt(x, y, colour, transparency);
        return;
    }
    // ColorAt without the matrices' zero terms (they add nothing, as in RadialRun) and with the
    // ramp as Begin laid it out.
    const int u = TruncD(m_Inv1[0] * (static_cast<double>(x) - m_nOriginX)) - m_nCentreX;
    const int v = TruncD(m_Inv1[3] * (static_cast<double>(y) - m_nOriginY)) - m_nCentreY;
    // The product is taken in 64 bits: TruncD may return about 2^30, which would overflow an int
    // once scaled.
    const long long p = (static_cast<long long>(TruncD(m_Inv2[0] * u)) * m_nScaleX) >> 9;
    const long long q = (static_cast<long long>(TruncD(m_Inv2[3] * v)) * m_nScaleY) >> 9;
    const int index = std::llabs(p) > 256 || std::llabs(q) > 256 ? 255 : RadialRampIndex(p * p + q * q);
    // Begin stored the colours in the canvas's order, so they are swapped back to a COLORREF here.
    colour = render::SwapRB(m_Packed[index]);
    transparency = m_RampTrans[index];
}

namespace {

// Ramp positions from a pixel's place (u, v) relative to the gradient's
// centre; trunc turns the matrix products into whole numbers.
template <class Trunc>
inline int LinearPosition(const double inv[4], long long half, int scale, int u, int v, Trunc trunc) {
    // Only the first row of the inverse is used, so the colour does not change along the other
    // axis.
    const long long p = trunc(inv[0] * u + inv[1] * v);
    // Adding half the width puts the ramp's middle at the centre. For width 100 (scale 1305, half
    // 50), p = -50 gives 0, p = 0 gives 127 and p = 50 gives 254.
    const long long i = (p + half) * scale;
    // Rounds towards zero on both sides: -700 gives -1, where a plain shift would give -2.
    const long long index = i < 0 ? -((-i) >> 9) : i >> 9;
    return static_cast<int>(std::clamp<long long>(index, INT_MIN, INT_MAX));
}

// Each axis is scaled by its own side of the box, so the ramp ends on an ellipse that fits the
// box, not on a circle. RampAt and RadialRun repeat this arithmetic in shorter form; a change here
// must be made there too, or edge pixels stop matching the runs.
template <class Trunc>
inline int RadialPosition(const double inv[4], int scaleX, int scaleY, int u, int v, Trunc trunc) {
    const long long p = (static_cast<long long>(trunc(inv[0] * u + inv[1] * v)) * scaleX) >> 9;
    const long long q = (static_cast<long long>(trunc(inv[2] * u + inv[3] * v)) * scaleY) >> 9;
    // Anything beyond the ramp's end maps to its end; keep the squares in range.
    if (std::llabs(p) > 256 || std::llabs(q) > 256) return 255;
    // Both shares are at most 256 in size here, so the sum is at most 131072.
    return RadialRampIndex(p * p + q * q);
}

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
                                                   const RectI& shapeBox, int tintGreen, int tintBlue, float zoom,
                                                   const AffineF& m1, const AffineF& m2, float originX, float originY)
    : GradientSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, gradient, shapeBox, tintGreen, tintBlue, zoom,
                         m1, m2, originX, originY) {
    // A radial ramp runs from the centre to the side, half the box, so the scale is doubled: for
    // width 100 it is 2610, and 50 pixels out gives 50 * 2610 >> 9 = 254.
    m_nScaleX *= 2;
    m_nScaleY *= 2;
    m_nKind = 2;
}

int RadialGradientSpanFiller::GradientIndex(int u, int v) const { return RadialIndex(u, v); }

void GradientSpanFiller::WriteRamp(int col, int row, ColorRef background, ColorRef mixed, int k) {
    if (k < 1)
        m_pCanvas->SetPixel(col, row, mixed);
    else
        m_pCanvas->SetPixel(col, row, ApplyTransparency(background, mixed, k));
}

// Works in place on a canvas pixel, and index must lie in 0..255 as it is not checked here. For a
// transparent entry the pixel is turned into a COLORREF, its top byte dropped, mixed, and turned
// back.
void GradientSpanFiller::PutRamp(std::uint32_t& pixel, int index) const {
    const int k = m_RampTrans[index];
    if (k < 1) {
        pixel = m_Packed[index];
    } else {
        const ColorRef K = render::SwapRB(m_Packed[index]);
        pixel = render::SwapRB(ApplyTransparency(render::SwapRB(pixel) & 0xFFFFFF, K, k));
    }
}

template <class Trunc, class Position>
void GradientSpanFiller::RampRun(std::uint32_t* px, int c0, int c1, double bu, double bv, Trunc trunc,
                                 Position position) const {
    for (int x = c0; x <= c1; ++x) {
        const double dx = static_cast<double>(x) - m_nOriginX;
        const int u = trunc(m_Inv1[0] * dx + bu) - m_nCentreX;
        const int v = trunc(m_Inv1[2] * dx + bv) - m_nCentreY;
        // A linear position runs below 0 and above 255 outside the ramp's ends; clamping repeats
        // the end colours and keeps the table look-ups in bounds.
        const int index = std::clamp(position(u, v), 0, 255);
        PutRamp(px[x], index);
    }
}

void GradientSpanFiller::FillRun(int c0, int c1, int row) {
    // The runs write straight into the pixel array, so the row and columns must be clipped here
    // first.
    if (row < 0 || row >= TargetHeight()) return;
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    if (c0 > c1) return;
    // The same arithmetic as ColorAt, with the row's share computed once.
    std::uint32_t* px = m_pCanvas->Pixels() + static_cast<size_t>(row) * m_pCanvas->Width();
    if (m_nKind == 2 && m_bSeparable) {
        RadialRun(px, c0, c1, row);
        return;
    }
    const double dy = static_cast<double>(row) - m_nOriginY;
    // The row's part of the first mapping is the same for every column, so it is worked out once.
    const double bu = m_Inv1[1] * dy, bv = m_Inv1[3] * dy;
    const long long half = (static_cast<long long>(m_Box.right) - m_Box.left) >> 1;
    // Decided once for the whole run, so that the unchecked truncation is used only where it gives
    // the same values as TruncD.
    const bool plain = m_nKind != 0 && PlainRun(m_Inv1, m_Inv2, bu, bv, m_nOriginX, c0, c1, m_nCentreX, m_nCentreY);
    if (m_nKind == 2) {
        if (plain)
            RampRun(px, c0, c1, bu, bv, PlainTrunc{},
                    [this](int u, int v) { return RadialPosition(m_Inv2, m_nScaleX, m_nScaleY, u, v, PlainTrunc{}); });
        else
            RampRun(px, c0, c1, bu, bv, CheckedTrunc{}, [this](int u, int v) { return RadialIndex(u, v); });
    } else if (m_nKind == 1) {
        if (plain)
            RampRun(px, c0, c1, bu, bv, PlainTrunc{},
                    [this, half](int u, int v) { return LinearPosition(m_Inv2, half, m_nScaleX, u, v, PlainTrunc{}); });
        else
            RampRun(px, c0, c1, bu, bv, CheckedTrunc{}, [this](int u, int v) { return LinearIndex(u, v); });
    } else {
        RampRun(px, c0, c1, bu, bv, CheckedTrunc{}, [](int, int) { return 0; });
    }
}

template <int Wide>
void GradientSpanFiller::RunsWide(std::uint32_t* out, int c0, int c1, const ShareRun* run,
                                  const std::uint32_t* byShare) {
    // Each run's colour is written Wide columns wide, whatever its length (at most Wide): the
    // next run writes over what lies beyond it, so no branch hangs on a run's length. The run
    // holding c0 starts at out; the runs after it start at their own columns, up to the one past
    // c1 (the list ends with a run past the last column).
    auto put = [](std::uint32_t* to, std::uint32_t colour) {
        for (int k = 0; k < Wide; ++k) to[k] = colour;
    };
    put(out, byShare[run->across]);
    // Left to right order matters. With Wide 4, c0 = 10 and runs from 8, 11 and 14, the first
    // writes columns 10..13, the second 11..14 and the third 14..17, which leaves 10 to the first
    // and 11..13 to the second.
    for (++run; run->from <= c1; ++run) put(out + (run->from - c0), byShare[run->across]);
}

void GradientSpanFiller::RadialRun(std::uint32_t* px, int c0, int c1, int row) {
    // The products with the matrices' zero terms add nothing (zero times a whole number), so
    // each stage keeps its own term alone: the same values as the run of any gradient. A share
    // across beyond 256 either way gives the ramp's end, so the runs keep it clamped to 257.
    constexpr long long kBeyond = 257;
    // Built for the full canvas width, not just c0..c1, because later rows with other spans use
    // the same list.
    if (m_ShareRuns.empty()) {
        for (int x = 0; x < TargetWidth(); ++x) {
            const double dx = static_cast<double>(x) - m_nOriginX;
            const int u = TruncD(m_Inv1[0] * dx) - m_nCentreX;
            const long long p = (static_cast<long long>(TruncD(m_Inv2[0] * u)) * m_nScaleX) >> 9;
            const int share = static_cast<int>(std::clamp(p, -kBeyond, kBeyond));
            if (m_ShareRuns.empty() || m_ShareRuns.back().share != share)
                m_ShareRuns.push_back({x, share, std::abs(share)});
        }
        // The end marker lets run[1].from be read for the last real run and stops the loop in
        // RunsWide.
        m_ShareRuns.push_back({TargetWidth(), 0, 0});
        m_nLongestRun = 0;
        for (size_t i = 0; i + 1 < m_ShareRuns.size(); ++i)
            m_nLongestRun = std::max(m_nLongestRun, m_ShareRuns[i + 1].from - m_ShareRuns[i].from);
    }
    const double dy = static_cast<double>(row) - m_nOriginY;
    const int v = TruncD(m_Inv1[3] * dy) - m_nCentreY;
    const long long q = (static_cast<long long>(TruncD(m_Inv2[3] * v)) * m_nScaleY) >> 9;
    // The whole row lies beyond the ramp's end, whatever the column.
    if (std::llabs(q) > 256) {
        if (m_bOpaque)
            std::fill(px + c0, px + c1 + 1, m_Packed[255]);
        else
            for (int x = c0; x <= c1; ++x) PutRamp(px[x], 255);
        return;
    }
    // The run holding c0, then each run up to c1.
    auto firstRun = [&] {
        // Finds the last run starting at or before c0: with runs from 0, 3 and 7 and c0 = 5, the
        // search stops at 7 and one back is 3. The first run starts at 0 and c0 is not negative,
        // so there is always one.
        return std::upper_bound(m_ShareRuns.begin(), m_ShareRuns.end() - 1, c0,
                                [](int col, const ShareRun& r) { return col < r.from; }) -
               1;
    };
    // A share of 257 squared passes the roots' end, which gives the ramp's end as it should.
    const long long q2 = q * q;
    // Each pixel mixes with its own backdrop, so only the index is shared along a run and no row
    // can be kept.
    if (!m_bOpaque) {
        auto run = firstRun();
        for (int x = c0; x <= c1; ++run) {
            const int end = std::min(run[1].from - 1, c1);
            const long long p = run->share;
            const int index = RadialRampIndex(p * p + q2);
            for (; x <= end; ++x) PutRamp(px[x], index);
        }
        return;
    }
    // Only the square of q counts, so rows equally far above and below the centre share one kept
    // row.
    const long long down = std::llabs(q);
    // A kept row also serves a narrower span: with 10..50 held, 20..40 is copied from offset 10. A
    // span reaching outside is laid out afresh and replaces it.
    if (down != m_nKeptDown || c0 < m_nKeptFrom || c1 > m_nKeptTo) {
        // The colour of each distance across (either way), then the row from its runs. The
        // distances are in order, so once one reaches the ramp's end so do all beyond it.
        // Within the roots' table (below 65536) the squared distance indexes it as it is: it
        // grows by 2a + 1 from one distance to the next.
        std::uint32_t byShare[kBeyond + 1];
        const std::uint8_t* roots = ramp_detail::kRadialRoots.data();
        long long a = 0;
        // For q = 3 the squared distances go 9, 10, 13, 18. The step uses a before it is raised,
        // so the order of the two updates matters.
        for (long long d2 = q2; a <= kBeyond && d2 < 65536; d2 += 2 * a + 1, ++a) byShare[a] = m_Packed[roots[d2]];
        std::fill(byShare + a, byShare + kBeyond + 1, m_Packed[255]);
        // Room for a run written wide at the span's end.
        m_KeptRow.resize(static_cast<size_t>(c1 - c0 + 1 + 8));
        std::uint32_t* out = m_KeptRow.data();
        auto run = firstRun();
        // The width must be at least the longest run, or columns would be left unwritten; longer
        // runs are filled at their exact length.
        if (m_nLongestRun <= 4)
            RunsWide<4>(out, c0, c1, &*run, byShare);
        else if (m_nLongestRun <= 8)
            RunsWide<8>(out, c0, c1, &*run, byShare);
        else
            for (int x = c0; x <= c1; ++run) {
                const int end = std::min(run[1].from - 1, c1);
                std::fill(out + (x - c0), out + (end - c0) + 1, byShare[run->across]);
                x = end + 1;
            }
        m_nKeptDown = down;
        m_nKeptFrom = c0;
        m_nKeptTo = c1;
    }
    std::copy_n(m_KeptRow.data() + (c0 - m_nKeptFrom), c1 - c0 + 1, px + c0);
}

// The pixel is shared between the backdrop on its left, weight f, and the ramp, weight m_nFactor -
// f. With factor 4, shift 2 and f = 1, a channel of 0 behind and 200 in the ramp gives 150. The
// ramp's transparency is applied after that mix.
void GradientSpanFiller::LeftEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = Backdrop(col - 1, row), K;
    int k;
    RampAt(col, row, K, k);
    WriteRamp(col, row, B, Mix(B, f, K, m_nFactor - f, m_nShift), k);
}

// The mirror of LeftEdgePixel: the backdrop comes from the right and f is the ramp's weight.
void GradientSpanFiller::RightEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    ColorRef B = Backdrop(col + 1, row), K;
    int k;
    RampAt(col, row, K, k);
    WriteRamp(col, row, B, Mix(B, m_nFactor - f, K, f, m_nShift), k);
}

// Draws a nearly level edge as a fade along one row, from backdrop at start to full ramp colour at
// end. start, end and y are in subpixels. With factor 4, shift 2, start 8 and end 24, F is 16 and
// q 32, so columns 2 to 6 get ramp weights 0, 128, 256, 384 and 512 out of 512.
void GradientSpanFiller::LeftEdgeRamp(int start, int end, int y, int dir) {
    if (end < 0) return;
    const int yr = y >> m_nShift;
    const int target = dir == -1 ? yr - 1 : yr;
    const int F = ((end >> m_nShift) - (start >> m_nShift)) * m_nFactor;
    // An edge that stays within one pixel column draws nothing, and the division below never sees
    // zero.
    if (F <= 0) return;
    const int s0 = (start >> m_nShift) * m_nFactor;
    const int q = 512 / F;
    // Limits the loop to the canvas and one column either side. The weight is still counted from
    // s0, so clipping does not shift the fade.
    const int firstCol = std::max(s0 >> m_nShift, -1), lastCol = std::min(end >> m_nShift, TargetWidth());
    for (int col = firstCol; col <= lastCol; ++col) {
        const long long i = static_cast<long long>(col) << m_nShift;
        if (i < s0 || i > end) continue;
        const int l = static_cast<int>(std::min<long long>(512, std::max<long long>(0, (i - s0) * q)));
        ColorRef B = Backdrop(col, yr + dir), K;
        int k;
        RampAt(col, target, K, k);
        ColorRef M = Mix(B, 512 - l, K, l, 9);
        if (k <= 0)
            m_pCanvas->SetPixel(col, target, M);
        else
            m_pCanvas->SetPixel(col, target, ApplyTransparency(B, M, k));
    }
}

// The fade runs the other way, from full ramp colour to backdrop, and the column at end itself is
// left out: for start 8 and end 24 with factor 4, columns 2 to 5 get ramp weights 512, 384, 256
// and 128.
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
        ColorRef B = Backdrop(col, yr - dir), K;
        int k;
        RampAt(col, target, K, k);
        ColorRef M = Mix(B, l, K, 512 - l, 9);
        if (k <= 0)
            m_pCanvas->SetPixel(col, target, M);
        else
            m_pCanvas->SetPixel(col, target, ApplyTransparency(B, M, k));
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
        RampAt(x, row, K, k);
        // The mask's value adds to the ramp's own transparency: k = 100 under mask 128 gives ((155
        // * 127) >> 8) + 100 = 176, while mask 255 leaves k as it is.
        m_pCanvas->BlendPixel(x, row, MaskedTransparency(k, m), K);
    }
}

}  // namespace glim
