#pragma once
// The span filler that lays a bitmap over a polygon, tiled through the fill's
// matrices, and the bitmaps it reads.

#include <cstdint>
#include <utility>
#include <vector>

#include "render/raster/span_filler.h"

namespace glim {

// What a bitmap fill reads of its bitmap.
class BitmapTexture {
public:
    virtual ~BitmapTexture() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // COLORREF at (u, v), both clamped into the bitmap; 0xFFFFFF without pixels.
    virtual ColorRef GetPixelClamped(int u, int v) const = 0;
    virtual bool HasAlpha() const { return false; }
    virtual int AlphaAt(int, int) const { return 255; }  // 255 opaque
    virtual bool HasColorKey() const { return false; }
    virtual ColorRef GetColorKey() const { return 0; }
    // Direct access for fast fills: width x height COLORREFs, or null.
    virtual const ColorRef* PixelData() const { return nullptr; }
};

class BitmapSpanFiller : public SpanFiller {
public:
    BitmapSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                     const BitmapTexture* bitmap, float zoom, int transparency, const AffineF& m1, const AffineF& m2,
                     float tx, float ty, float ou, float ov, float originX, float originY);
    bool IsBitmapFill() const override { return true; }
    int NeedsFlushRow() const override { return 0; }
    void Begin() override;
    void FillRun(int c0, int c1, int row) override;
    void LeftEdgePixel(int col, int row, int x) override;
    void RightEdgePixel(int col, int row, int x) override;
    void MaskedRun(int c0, int c1, int row) override;
    // The texel of canvas pixel (x, y) and its transparency; false when it is not drawn.
    bool TexelAt(int x, int y, ColorRef& texel, int& transparency) const;

private:
    // A run through a turned or scaled mapping.
    template <class Trunc>
    void TexelRun(std::uint32_t* px, int c0, int c1, int row, double bu, double bv, Trunc trunc);

    const BitmapTexture* m_pBitmap;
    int m_nBmWidth, m_nBmHeight;
    float m_fZoom;
    int m_nTransparency;
    int m_nOriginX, m_nOriginY;
    AffineF m_M1, m_M2;
    double m_Inv1[4] = {1, 0, 0, 1};
    double m_Inv2[4] = {1, 0, 0, 1};
    float m_fTx, m_fTy, m_fOu, m_fOv;
    const ColorRef* m_pData = nullptr;  // the bitmap's pixels when it offers them
    // The same pixels in the canvas's order, for opaque runs copied whole; empty when not made.
    std::vector<std::uint32_t> m_PixelOrder;
    int m_bAlpha = 0, m_bKeyed = 0;
    ColorRef m_Key = 0;
};

}  // namespace glim
