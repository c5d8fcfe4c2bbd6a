#pragma once
// Span fillers of one colour: solid, translucent with a highlight tint, and
// their supersampled forms.

#include <cstdint>
#include <vector>

#include "render/raster/span_filler.h"

namespace glim {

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
    void LoadRowBuffer(int y) override;
    void ResolveRowBuffer(int y) override;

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
    void LoadRowBuffer(int y) override;
    void ResolveRowBuffer(int y) override;

protected:
    SupersampleBuffer m_Buf;
};

}  // namespace glim
