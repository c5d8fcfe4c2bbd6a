#pragma once
// Span fillers that write into a grid instead of a canvas: the coverage of a
// polygon into a mask, and its footprint (grown by a pixel or two) into the
// view's line-clearance grid.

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

// Marks with 1 each span of the polygon grown by two cells at each end on its own row and by one
// on the rows above and below; runs are clipped to the grid.
class FootprintSpanFiller : public SpanFiller {
public:
    explicit FootprintSpanFiller(app::ByteGrid* target);
    void FillRun(int c0, int c1, int row) override;

protected:
    int TargetHeight() const override { return m_Target.height; }

private:
    MaskView m_Target;
};

}  // namespace glim
