#pragma once
// Anti-aliased scan-line polygon filler. Points arrive in sub-pixel units
// (pixel x factor, factor a power of two); every sub-row is scanned and one
// sub-row per pixel row (the sample row) produces pixels. What the pixels get
// is decided by the span filler subclass: solid, translucent with a highlight
// tint, supersampled (solid_fillers.h), gradient (gradient_fillers.h), bitmap
// (bitmap_fillers.h), or coverage written into a grid (mask_fillers.h).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geom/affine.h"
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

class SpanFiller {
public:
    SpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift, int tintGreen,
               int tintBlue);
    virtual ~SpanFiller();
    SpanFiller(const SpanFiller&) = delete;
    SpanFiller& operator=(const SpanFiller&) = delete;

    virtual int DrawSpan(int y, int x1, int x2, int skipLeft, int skipRight);
    virtual bool IsBitmapFill() const { return false; }
    virtual bool IsGradientFill() const { return false; }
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

    // Each channel: ((bg - c) * t + c * 256) >> 8, except that t = 255 (invisible) gives the
    // background itself: the shift alone would leave a background channel above c one short.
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
    // The canvas pixel an edge pixel or ramp mixes its colour with (a neighbour of the pixel it
    // writes). A neighbour off the canvas is taken from the nearest pixel on it: what lies past
    // the canvas's border is not black, and a shape running off the canvas has no dark seam.
    ColorRef Backdrop(int col, int row) const {
        const int w = m_pCanvas->Width(), h = m_pCanvas->Height();
        if (w <= 0 || h <= 0) return 0;
        return m_pCanvas->GetPixel(std::clamp(col, 0, w - 1), std::clamp(row, 0, h - 1));
    }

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
    // (LoadRowBuffer), which becomes the row's pixels once the row is complete (ResolveRowBuffer).
    int FillByPixelRows(const RasterPolygon& polygon);
    virtual void LoadRowBuffer(int) {}
    virtual void ResolveRowBuffer(int) {}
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

}  // namespace glim
