/*
 * Fills spans of a raster canvas with a repeating bitmap, finding for each target pixel the texel
 * that two inverted transforms lead to. Begin prepares the inverses, the texture's properties and,
 * for suitable textures, a converted copy, and the run and edge methods depend on that state.
 * TexelAt defines the mapping from pixel to texel; the edge and masked methods call it per pixel,
 * while FillRun goes to faster loops that must reach the same texel. A pixel whose texel is fully
 * transparent or matches the colour key is left as it was.
 */
#include "render/raster/bitmap_fillers.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "render/raster/fill_maths.h"

namespace glim {

using namespace fill_maths;

namespace {

// n mod size (0..size-1) for numbers that mostly move a little from one to
// the next: the multiple of size below the last one is kept, so most need no
// division.
class TileWrap {
public:
    explicit TileWrap(long long size) : m_Size(size) {}
    // The size must be above zero, since it is used as a divisor. With size 10 and n = -3 the
    // remainder -3 becomes 7 and the base -10, so a following n = -1 gives 9 by subtraction alone.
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

// Origins are cut to whole pixels here, while the offsets stay fractional until the mapping
// truncates them. A null bitmap gives a size of 0 × 0, which keeps FillRun off its direct-read
// loops.
BitmapSpanFiller::BitmapSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                   int shift, const BitmapTexture* bitmap, float zoom, int transparency,
                                   const AffineF& m1, const AffineF& m2, float tx, float ty, float ou, float ov,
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
    // The zoom enters through the second inverse only.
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
        // A filled m_PixelOrder therefore implies no alpha, no key and no transparency. The loops
        // that copy from it test none of these again, so loosening this condition would break
        // them.
        if (m_pData && !m_bAlpha && !m_bKeyed && m_nTransparency == 0 && texels > 0 && texels <= 4096LL * 4096) {
            m_PixelOrder.resize(static_cast<size_t>(texels));
            for (size_t i = 0; i < m_PixelOrder.size(); ++i) m_PixelOrder[i] = render::SwapRB(m_pData[i]) & 0xFFFFFFu;
        }
    }
}

// The steps are origin, first inverse, first offset, second inverse, second offset, then wrapping.
// Each inverse's result is truncated before its offset is applied, so merging the two matrices
// would pick different texels. On false the caller must not draw, and transparency has not been
// set.
bool BitmapSpanFiller::TexelAt(int x, int y, ColorRef& texel, int& transparency) const {
    if (!m_pBitmap) return false;
    const double dx = static_cast<double>(x) - m_nOriginX, dy = static_cast<double>(y) - m_nOriginY;
    const double u1 = TruncD(m_Inv1[0] * dx + m_Inv1[1] * dy) - static_cast<double>(TruncD(m_fTx));
    const double v1 = TruncD(m_Inv1[2] * dx + m_Inv1[3] * dy) - static_cast<double>(TruncD(m_fTy));
    long long u = TruncD(m_Inv2[0] * u1 + m_Inv2[1] * v1) + static_cast<long long>(TruncD(m_fOu));
    long long v = TruncD(m_Inv2[2] * u1 + m_Inv2[3] * v1) + static_cast<long long>(TruncD(m_fOv));
    if (m_nBmWidth > 0) {
        // The % operator keeps the sign of u, so a position left of the tile needs the width
        // added: -3 in a width of 10 becomes 7.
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
        // Texel alpha and fill transparency combine into one value where 0 is opaque. With a =
        // 128, a fill transparency of 0 gives 127, and one of 128 gives 64 - 128 + 255 = 191.
        transparency = std::clamp(((a * m_nTransparency) >> 8) - a + 255, 0, 255);
    } else {
        if (m_pBitmap->HasColorKey() && (texel & 0xFFFFFF) == (m_pBitmap->GetColorKey() & 0xFFFFFF)) return false;
        transparency = m_nTransparency;
    }
    return true;
}

// Both c0 and c1 are included in the run, which is clipped to the target before any direct access
// to the canvas row.
void BitmapSpanFiller::FillRun(int c0, int c1, int row) {
    if (row < 0 || row >= TargetHeight()) return;
    c0 = std::max(c0, 0);
    c1 = std::min(c1, TargetWidth() - 1);
    if (c0 > c1) return;
    // Alpha makes the transparency differ per texel, so such textures take the general path.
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
        // With origin 100, no offsets and a width of 64, column 90 gives -10, which wraps to texel
        // 54.
        long long u = (c0 + base) % m_nBmWidth;
        if (u < 0) u += m_nBmWidth;
        const ColorRef* src = m_pData + static_cast<size_t>(v) * m_nBmWidth;
        if (!m_bKeyed && m_nTransparency == 0) {
            // Opaque: whole stretches of the texture row at a time.
            const std::uint32_t* ready =
                m_PixelOrder.empty() ? nullptr : m_PixelOrder.data() + static_cast<size_t>(v) * m_nBmWidth;
            for (int x = c0; x <= c1;) {
                // Each stretch ends at the tile's edge or the run's end. From texel 54 of 64,
                // columns 90 to 200 are written as 10, 64 and 37 pixels.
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
            // The texel column advances before the key test, so skipped pixels still use up their
            // texel.
            if (++u == m_nBmWidth) u = 0;
            if (m_bKeyed && K == m_Key) continue;
            if (m_nTransparency == 0)
                px[x] = render::SwapRB(K);
            else
                m_pCanvas->BlendPixel(x, row, m_nTransparency, K);
        }
        return;
    }
    // The mapping of TexelAt, with the row's share computed once and the
    // pixels read directly.
    const double dy = static_cast<double>(row) - m_nOriginY;
    const double bu = m_Inv1[1] * dy, bv = m_Inv1[3] * dy;
    // The kind of truncation is chosen once for the whole run, which keeps the decision out of the
    // pixel loop.
    if (PlainRun(m_Inv1, m_Inv2, bu, bv, m_nOriginX, c0, c1, TruncD(m_fTx), TruncD(m_fTy)))
        TexelRun(px, c0, c1, row, bu, bv, PlainTrunc{});
    else
        TexelRun(px, c0, c1, row, bu, bv, CheckedTrunc{});
}

// Relies on FillRun for a clipped run, non-null texture data without alpha, and positive bitmap
// sizes. bu and bv are the row's contribution to the first inverse.
template <class Trunc>
void BitmapSpanFiller::TexelRun(std::uint32_t* px, int c0, int c1, int row, double bu, double bv, Trunc trunc) {
    const int tx = TruncD(m_fTx), ty = TruncD(m_fTy), ou = TruncD(m_fOu), ov = TruncD(m_fOv);
    const std::uint32_t* ready = m_PixelOrder.empty() ? nullptr : m_PixelOrder.data();
    // Each axis needs its own wrapper, because each remembers the tile its last coordinate fell
    // in.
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
        if (m_nTransparency == 0)
            px[x] = render::SwapRB(K);
        else
            m_pCanvas->BlendPixel(x, row, m_nTransparency, K);
    }
}

// Mixes the canvas colour one pixel outside the edge with the texel one pixel inside it. The
// backdrop has weight f and the texel the rest: with a factor of 4 and f = 1 that is 1 to 3.
void BitmapSpanFiller::LeftEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    if (f == 0) return;
    ColorRef B = Backdrop(col - 1, row), K;
    int t;
    if (!TexelAt(col + 1, row, K, t)) return;
    m_pCanvas->BlendPixel(col, row, t, Mix(B, f, K, m_nFactor - f, m_nShift));
}

// Mirrors the left edge: the backdrop comes from the right, the texel from the left, and f now
// weights the texel.
void BitmapSpanFiller::RightEdgePixel(int col, int row, int x) {
    const int f = FracOf(col, x);
    if (f == 0) return;
    ColorRef B = Backdrop(col + 1, row), K;
    int t;
    if (!TexelAt(col - 1, row, K, t)) return;
    m_pCanvas->BlendPixel(col, row, t, Mix(B, m_nFactor - f, K, f, m_nShift));
}

// Needs a mask. Zero mask values are skipped before the costlier texel lookup; other values are
// merged with the texel's own transparency, so every pixel is blended singly.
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
