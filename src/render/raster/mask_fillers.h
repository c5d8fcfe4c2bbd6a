#pragma once
// Span fillers that write into a grid instead of a canvas: the coverage of a
// polygon into a mask, and its footprint (grown by a pixel or two) into a
// footprint grid.

#include "render/canvas/mask_view.h"
#include "render/raster/span_filler.h"

namespace glim {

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
