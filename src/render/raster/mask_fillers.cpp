/*
 * Fillers that write a shape into a mask or byte grid instead of a canvas, either as coverage from
 * 0 to 255 or as a widened footprint of ones.
 */
#include "render/raster/mask_fillers.h"

#include "base/memory/byte_buffer.h"

namespace glim {

CoverageSpanFiller::CoverageSpanFiller(MaskView* target, int factor, int shift)
    : SpanFiller(nullptr, target, 0, 1, factor, shift, 0, 0) {}

void CoverageSpanFiller::FillRun(int c0, int c1, int row) {
    if (m_pMask) m_pMask->FillRun(c0, c1, row, 255);
}

// Covers the part right of the edge: with factor 4, shift 2 and a fraction of 1, 191;
// RightEdgePixel gives 63.
void CoverageSpanFiller::LeftEdgePixel(int col, int row, int x) {
    if (m_pMask) m_pMask->SetValue(col, row, ((m_nFactor - FracOf(col, x)) * 255) >> m_nShift);
}

void CoverageSpanFiller::RightEdgePixel(int col, int row, int x) {
    if (m_pMask) m_pMask->SetValue(col, row, (FracOf(col, x) * 255) >> m_nShift);
}

FootprintSpanFiller::FootprintSpanFiller(app::ByteGrid* target)
    : SpanFiller(nullptr, nullptr, 0, 1, 1, 0, 0, 0), m_Target(target ? MaskView::Of(*target) : MaskView{}) {}

void FootprintSpanFiller::FillRun(int c0, int c1, int row) {
    // Widens the run by two columns on its own row and one on the rows beside it.
    m_Target.FillRun(c0 - 1, c1 + 1, row - 1, 1);
    m_Target.FillRun(c0 - 2, c1 + 2, row, 1);
    m_Target.FillRun(c0 - 1, c1 + 1, row + 1, 1);
}

}  // namespace glim
