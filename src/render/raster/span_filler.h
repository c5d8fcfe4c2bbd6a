#pragma once
// Anti-aliased scan-line polygon filler. Points arrive in sub-pixel units
// (pixel x factor, factor a power of two); every sub-row is scanned and one
// sub-row per pixel row (the sample row) produces pixels. What the pixels get
// is decided by the span filler subclass: solid, translucent with a highlight
// tint, supersampled, gradient, bitmap, or coverage written into a grid.

#include <array>
#include <cstdint>
#include <vector>

#include "render/canvas/mask_view.h"
#include "render/canvas/raster_canvas.h"

namespace glim {

struct RasterPoint {
    int x = 0;
    int y = 0;
    int brk = 0;  // non-zero: starts a new contour (no edge from the previous point)
};

struct RasterPolygon {
    int count = 0;
    const RasterPoint* points = nullptr;
};

// The colour ramps of a gradient, as the gradient fillers read them: 256
// entries each of red, green, blue and transparency (0 opaque), the linear
// flag and the centre as fractions of the shape box.
struct GradientRamp {
    bool linear = true;
    float gx = 0.5f;
    float gy = 0.5f;
    std::array<int, 256> red{};
    std::array<int, 256> green{};
    std::array<int, 256> blue{};
    std::array<int, 256> transparency{};

    // Index clamped into 0..255; green +30 with the green tint, else blue +30
    // with the blue tint (255 at most).
    void GetRampColor(int index, int tintGreen, int tintBlue, int& r, int& g, int& b, int& t) const;
};

// Integer square root of d clamped into 0..65536, 255 at most.
int RadialLookup(long long d);

// What a bitmap fill reads of its bitmap.
class BitmapTexture {
public:
    virtual ~BitmapTexture() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // COLORREF at (u, v), both clamped into the bitmap; 0xFFFFFF without pixels.
    virtual ColorRef GetPixelClamped(int u, int v) const = 0;
    virtual int HasAlpha() const { return 0; }
    virtual int AlphaAt(int, int) const { return 255; }  // 255 opaque
    virtual int HasColorKey() const { return 0; }
    virtual ColorRef GetColorKey() const { return 0; }
    // Direct access for fast fills: width x height COLORREFs, or null.
    virtual const ColorRef* PixelData() const { return nullptr; }
};

// A bitmap held in memory: COLORREF pixels row after row, optional alpha plane.
class PixelTexture : public BitmapTexture {
public:
    PixelTexture() = default;
    PixelTexture(int w, int h, std::vector<ColorRef> pixels) : m_nWidth(w), m_nHeight(h), m_Pixels(std::move(pixels)) {}
    int GetWidth() const override { return m_nWidth; }
    int GetHeight() const override { return m_nHeight; }
    ColorRef GetPixelClamped(int u, int v) const override;
    int HasAlpha() const override { return m_Alpha.empty() ? 0 : 1; }
    int AlphaAt(int u, int v) const override;
    int HasColorKey() const override { return m_bKeyed ? 1 : 0; }
    ColorRef GetColorKey() const override { return m_Key; }
    const ColorRef* PixelData() const override {
        return m_nWidth > 0 && m_nHeight > 0 && m_Pixels.size() >= static_cast<size_t>(m_nWidth) * m_nHeight
                   ? m_Pixels.data()
                   : nullptr;
    }
    void SetAlpha(std::vector<std::uint8_t> alpha) { m_Alpha = std::move(alpha); }
    void SetColorKey(bool on, ColorRef key) { m_bKeyed = on; m_Key = key; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<ColorRef> m_Pixels;
    std::vector<std::uint8_t> m_Alpha;
    bool m_bKeyed = false;
    ColorRef m_Key = 0;
};

// Matrix (sx, sy, r0, r1) maps (u, v) to (sx*u + r1*v, r0*u + sy*v).
struct FillMatrix {
    float sx = 1.0f, sy = 1.0f, r0 = 0.0f, r1 = 0.0f;
};

class SpanFiller {
public:
    SpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift, int tintGreen,
               int tintBlue);
    virtual ~SpanFiller();
    SpanFiller(const SpanFiller&) = delete;
    SpanFiller& operator=(const SpanFiller&) = delete;

    virtual int DrawSpan(int y, int x1, int x2, int skipLeft, int skipRight);
    virtual int IsBitmapFill() const { return 0; }
    virtual int IsGradientFill() const { return 0; }
    virtual int NeedsFlushRow() const { return 0; }
    virtual void Begin() {}
    // One sub-row of the scan.
    virtual void ProcessRow(int y);
    // Whether the scan may pass over stretches of sub-rows between sample rows
    // where the base ProcessRow would only note crossings that the next sample
    // row replaces; a filler that draws on every sub-row answers false.
    virtual bool PassesOverUnsampledRows() const { return true; }
    virtual void FlushRow(int y);
    virtual void FillRun(int, int, int) {}
    virtual void LeftEdgePixel(int, int, int) {}
    virtual void RightEdgePixel(int, int, int) {}
    virtual void LeftEdgeRamp(int, int, int, int) {}
    virtual void RightEdgeRamp(int, int, int, int) {}
    virtual void MaskedRun(int, int, int) {}
    // 1 when done (also for two points or fewer), 0 when the edges could not be had.
    virtual int Fill(const RasterPolygon& polygon);

    // Each channel: ((bg - c) * t + c * 256) >> 8.
    static ColorRef ApplyTransparency(ColorRef background, ColorRef c, int t);

protected:
    struct ScanEdge {
        int x = 0;
        int firstRow = 0;
        int step = 0;
        int dir = 0;
        int error = 0;
        int remainder = 0;
        int dy = 0;
        int rowsLeft = 0;
    };

    // Edge e's crossing x and error term one sub-row further down. Without a
    // branch: whether the error carries follows no pattern the processor
    // could predict.
    static void StepDown(const ScanEdge& e, int& x, int& error) {
        x += e.step;
        error += e.remainder;
        const int carry = -static_cast<int>(error > 0);  // all ones when it carries
        x += e.dir & carry;
        error -= e.dy & carry;
    }

    bool MaskInUse() const { return m_nUseMask && m_pMask && m_pMask->active; }
    // Rows (in pixels) of the target; scanning stops below them.
    virtual int TargetHeight() const { return m_pCanvas ? m_pCanvas->Height() : 0; }
    int TargetWidth() const { return m_pCanvas ? m_pCanvas->Width() : 0; }

    bool BuildEdges(const RasterPolygon& polygon);
    void InsertNewEdges(int y);
    void AdvanceActiveEdges();
    void AdvanceActiveEdgesBy(int rows);
    void KeepInOrder(ScanEdge* e, size_t slot);
    void ForgetEdges() {
        m_Edges.clear();
        m_Active.clear();
        m_nPending = 0;
    }
    // The spans between successive active edges, through DrawSpan, without edge ramps.
    void DrawActiveSpans(int y) {
        for (size_t i = 0; i + 1 < m_Active.size(); i += 2) DrawSpan(y, m_Active[i]->x, m_Active[i + 1]->x - 1, 0, 0);
    }
    // Runs the scan loop; afterRow is called after each sub-row scanned with the
    // next y (not for the sub-rows passed over).
    template <class AfterRow>
    int ScanLoop(int& y, AfterRow afterRow);
    // Sub-rows from y on, up to the next sample row at most, advanced in one step
    // where that cannot change what is drawn; how many (0 when not).
    int PassOverUnsampledRows(int y, long long bottom);
    // The scan of the supersampled fillers: the sub-rows of each pixel row gather in a buffer
    // (load), which becomes the row's pixels once the row is complete (resolve).
    template <class Load, class Resolve>
    int FillByPixelRows(const RasterPolygon& polygon, Load load, Resolve resolve);
    bool SampleRow(int y) const { return y >= 0 && (static_cast<unsigned>(y) & (m_nFactor - 1u)) == 0; }
    int FracOf(int col, int x) const { return x - col * m_nFactor; }
    void RampsAndSpan(int y, int x1, int x2, int dirL, int dirR, bool consistent, int j);

    int m_nAntiAlias;
    int m_nUseMask;
    int m_nTintGreen;
    int m_nTintBlue;
    int m_nShift;
    int m_nFactor;
    int m_PrevCross[20] = {};
    int m_LastCross[20] = {};
    int m_LastDir[20] = {};
    int m_nSampleCount = 0;
    int m_nLastRowCount = 0;
    RasterCanvas* m_pCanvas;
    MaskView* m_pMask;

    bool HasPending() const { return m_nPending < m_Edges.size(); }
    bool HasActive() const { return !m_Active.empty(); }

    // The polygon's edges in the order they become active (by first row, then x);
    // those from m_nPending on have not been reached yet.
    std::vector<ScanEdge> m_Edges;
    size_t m_nPending = 0;
    // The edges crossing the current sub-row, by x.
    std::vector<ScanEdge*> m_Active;
    // Sub-rows before this one are not passed over (never those above the target).
    int m_nScanFrom = 0;
};

class SolidSpanFiller : public SpanFiller {
public:
    SolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                    ColorRef colour);
    int NeedsFlushRow() const override { return 1; }
    void FillRun(int c0, int c1, int row) override;
    void LeftEdgePixel(int col, int row, int x) override;
    void RightEdgePixel(int col, int row, int x) override;
    void LeftEdgeRamp(int start, int end, int y, int dir) override;
    void RightEdgeRamp(int start, int end, int y, int dir) override;
    void MaskedRun(int c0, int c1, int row) override;

protected:
    SolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                    ColorRef colour, int tintGreen, int tintBlue);
    // Writes a mixed colour M over background B; the tinted filler applies its transparency.
    virtual void WriteMixed(int col, int row, ColorRef background, ColorRef mixed);
    ColorRef m_Color;
};

class TintedSpanFiller : public SolidSpanFiller {
public:
    TintedSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                     ColorRef colour, int transparency, int tintGreen, int tintBlue);
    int NeedsFlushRow() const override { return 1; }
    void FillRun(int c0, int c1, int row) override;
    void MaskedRun(int c0, int c1, int row) override;

protected:
    void WriteMixed(int col, int row, ColorRef background, ColorRef mixed) override;
    int m_nTransparency;
};

// One pixel row of supersampling, shared by both supersampled fillers. Every
// sub-cell of a pixel either holds the fill colour (a span covered it) or the
// canvas pixel, so a pixel's average follows from how many of its factor x
// factor sub-cells the spans covered; only those counts are kept.
struct SupersampleBuffer {
    int origin = 0;
    int width = 0;  // in sub-columns, a multiple of the factor
    // Per pixel column: sub-cells covered by spans that cover the column in part.
    std::vector<std::uint32_t> partial;
    // Spans covering whole columns add the factor to a run of columns: kept as
    // differences (+factor at the first column, -factor after the last), one
    // more entry than there are columns.
    std::vector<std::uint32_t> runs;
    ColorRef colour = 0;
    int row = 0;
    int touchedLo = 0, touchedHi = -1;  // columns the spans reached since the last load
    const RasterCanvas* canvas = nullptr;
};

class SupersampledSolidSpanFiller : public SolidSpanFiller {
public:
    SupersampledSolidSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                                ColorRef colour, int bufferOrigin, int bufferWidth);
    int DrawSpan(int y, int x1, int x2, int skipLeft, int skipRight) override;
    void Begin() override;
    void ProcessRow(int y) override;
    bool PassesOverUnsampledRows() const override { return false; }
    void FillRun(int x1, int x2, int y) override;
    int Fill(const RasterPolygon& polygon) override;
    void LoadRowBuffer(int y);
    void ResolveRowBuffer(int y);

protected:
    SupersampleBuffer m_Buf;
};

class SupersampledTintedSpanFiller : public TintedSpanFiller {
public:
    SupersampledTintedSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor,
                                 int shift, ColorRef colour, int transparency, int tintGreen, int tintBlue,
                                 int bufferOrigin, int bufferWidth);
    int DrawSpan(int y, int x1, int x2, int skipLeft, int skipRight) override;
    int NeedsFlushRow() const override { return 0; }
    void Begin() override;
    void ProcessRow(int y) override;
    bool PassesOverUnsampledRows() const override { return false; }
    void FillRun(int x1, int x2, int y) override;
    int Fill(const RasterPolygon& polygon) override;
    void LoadRowBuffer(int y);
    void ResolveRowBuffer(int y);

protected:
    SupersampleBuffer m_Buf;
};

class GradientSpanFiller : public TintedSpanFiller {
public:
    GradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                       const GradientRamp* gradient, const CanvasRect& shapeBox, int tintGreen, int tintBlue,
                       float zoom, const FillMatrix& m1, const FillMatrix& m2, float originX, float originY);
    int IsGradientFill() const override { return 1; }
    int NeedsFlushRow() const override { return 1; }
    void Begin() override;
    void FillRun(int c0, int c1, int row) override;
    void LeftEdgePixel(int col, int row, int x) override;
    void RightEdgePixel(int col, int row, int x) override;
    void LeftEdgeRamp(int start, int end, int y, int dir) override;
    void RightEdgeRamp(int start, int end, int y, int dir) override;
    void MaskedRun(int c0, int c1, int row) override;
    virtual int GradientIndex(int, int) const { return 0; }
    // Ramp colour and transparency of canvas pixel (x, y).
    void ColorAt(int x, int y, ColorRef& colour, int& transparency) const;

protected:
    void WriteRamp(int col, int row, ColorRef background, ColorRef mixed, int k);
    // The subclass's index without a virtual call (for the runs).
    int LinearIndex(int u, int v) const;
    int RadialIndex(int u, int v) const;
    // The run's pixels from their ramp positions.
    template <class Trunc, class Position>
    void RampRun(std::uint32_t* px, int c0, int c1, double bu, double bv, Trunc trunc, Position position) const;
    int m_nKind = 0;  // 0 no ramp position (index 0), 1 linear, 2 radial
    // The ramp with the tints applied, in pixel order, and its transparencies.
    std::uint32_t m_Packed[256] = {};
    int m_RampTrans[256] = {};
    const GradientRamp* m_pGradient;
    CanvasRect m_Box;
    int m_nOriginX, m_nOriginY;
    int m_nCentreX, m_nCentreY;
    FillMatrix m_M1, m_M2;
    double m_Inv1[4] = {1, 0, 0, 1};
    double m_Inv2[4] = {1, 0, 0, 1};
    int m_nScaleX, m_nScaleY;
    float m_fZoom;
};

class LinearGradientSpanFiller : public GradientSpanFiller {
public:
    LinearGradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                             const GradientRamp* gradient, const CanvasRect& shapeBox, int tintGreen, int tintBlue,
                             float zoom, const FillMatrix& m1, const FillMatrix& m2, float originX, float originY)
        : GradientSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, gradient, shapeBox, tintGreen, tintBlue,
                             zoom, m1, m2, originX, originY) {
        m_nKind = 1;
    }
    int GradientIndex(int u, int v) const override;
};

class RadialGradientSpanFiller : public GradientSpanFiller {
public:
    RadialGradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                             const GradientRamp* gradient, const CanvasRect& shapeBox, int tintGreen, int tintBlue,
                             float zoom, const FillMatrix& m1, const FillMatrix& m2, float originX, float originY);
    int GradientIndex(int u, int v) const override;
};

class BitmapSpanFiller : public SpanFiller {
public:
    BitmapSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                     const BitmapTexture* bitmap, float zoom, int transparency, const FillMatrix& m1,
                     const FillMatrix& m2, float tx, float ty, float ou, float ov, float originX, float originY);
    int IsBitmapFill() const override { return 1; }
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
    FillMatrix m_M1, m_M2;
    double m_Inv1[4] = {1, 0, 0, 1};
    double m_Inv2[4] = {1, 0, 0, 1};
    float m_fTx, m_fTy, m_fOu, m_fOv;
    const ColorRef* m_pData = nullptr;  // the bitmap's pixels when it offers them
    // The same pixels in the canvas's order, for opaque runs copied whole; empty when not made.
    std::vector<std::uint32_t> m_PixelOrder;
    int m_bAlpha = 0, m_bKeyed = 0;
    ColorRef m_Key = 0;
};

class CoverageSpanFiller : public SpanFiller {
public:
    CoverageSpanFiller(MaskView* target, int factor, int shift);
    void FillRun(int c0, int c1, int row) override;
    void LeftEdgePixel(int col, int row, int x) override;
    void RightEdgePixel(int col, int row, int x) override;

protected:
    int TargetHeight() const override { return m_pMask ? m_pMask->height : 0; }
};

class FootprintSpanFiller : public SpanFiller {
public:
    explicit FootprintSpanFiller(FootprintGrid* target);
    void FillRun(int c0, int c1, int row) override;

protected:
    int TargetHeight() const override { return m_pTarget ? m_pTarget->Height() : 0; }

private:
    FootprintGrid* m_pTarget;
};

}  // namespace glim
