#pragma once
// Span fillers that colour each pixel from a gradient's ramps, by its place
// along the gradient's line or its distance from the gradient's centre.

#include <cstdint>
#include <vector>

#include "geom/gradient_ramp.h"
#include "render/raster/solid_fillers.h"

namespace glim {

class GradientSpanFiller : public TintedSpanFiller {
public:
    GradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                       const GradientRamp* gradient, const RectI& shapeBox, int tintGreen, int tintBlue, float zoom,
                       const AffineF& m1, const AffineF& m2, float originX, float originY);
    bool IsGradientFill() const override { return true; }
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
    // The same during a fill (after Begin), the quicker way where the gradient allows.
    void RampAt(int x, int y, ColorRef& colour, int& transparency) const;

protected:
    void WriteRamp(int col, int row, ColorRef background, ColorRef mixed, int k);
    // The subclass's index without a virtual call (for the runs).
    int LinearIndex(int u, int v) const;
    int RadialIndex(int u, int v) const;
    // A pixel of a run given its ramp index: the ramp's colour, or the pixel seen through it.
    void PutRamp(std::uint32_t& pixel, int index) const;
    // The run's pixels from their ramp positions.
    template <class Trunc, class Position>
    void RampRun(std::uint32_t* px, int c0, int c1, double bu, double bv, Trunc trunc, Position position) const;
    int m_nKind = 0;  // 0 no ramp position (index 0), 1 linear, 2 radial
    // The ramp with the tints applied, in pixel order, and its transparencies.
    std::uint32_t m_Packed[256] = {};
    int m_RampTrans[256] = {};
    const GradientRamp* m_pGradient;
    RectI m_Box;
    int m_nOriginX, m_nOriginY;
    int m_nCentreX, m_nCentreY;
    AffineF m_M1, m_M2;
    double m_Inv1[4] = {1, 0, 0, 1};
    double m_Inv2[4] = {1, 0, 0, 1};
    int m_nScaleX, m_nScaleY;
    float m_fZoom;
    // A radial gradient that neither turns nor shears (set by Begin): its columns and rows are
    // worked out apart (RadialRun, RampAt).
    bool m_bSeparable = false;

private:
    // A radial gradient whose matrices neither turn nor shear: a pixel's distance across comes
    // from its column alone and its distance down from its row alone. The columns fall into
    // runs of one distance across, worked out once; a row's colours are laid out one run at a
    // time (no per-pixel look-up) and, with an opaque ramp, kept for the next rows at the same
    // distance down. One row is kept, not one for each distance: a canvas's worth of rows would
    // be fresh memory on every fill.
    void RadialRun(std::uint32_t* px, int c0, int c1, int row);
    struct ShareRun {
        int from;    // the run's first column
        int share;   // its distance across, clamped to -257..257
        int across;  // the same without its sign
    };
    bool m_bOpaque = false;
    std::vector<ShareRun> m_ShareRuns;  // left to right, and one past the last column
    int m_nLongestRun = 0;              // columns
    // The colours of the runs from c0 to c1 into out (column c0 first), each written Wide
    // columns from its start (or from c0); out has room for Wide - 1 columns past c1.
    template <int Wide>
    static void RunsWide(std::uint32_t* out, int c0, int c1, const ShareRun* run, const std::uint32_t* byShare);
    // The colours of the last distance down, with an opaque ramp.
    long long m_nKeptDown = -1;            // -1: none kept
    int m_nKeptFrom = 0, m_nKeptTo = -1;   // the columns held
    std::vector<std::uint32_t> m_KeptRow;  // by column less m_nKeptFrom
};

class LinearGradientSpanFiller : public GradientSpanFiller {
public:
    LinearGradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                             const GradientRamp* gradient, const RectI& shapeBox, int tintGreen, int tintBlue,
                             float zoom, const AffineF& m1, const AffineF& m2, float originX, float originY)
        : GradientSpanFiller(canvas, mask, useMask, antiAlias, factor, shift, gradient, shapeBox, tintGreen, tintBlue,
                             zoom, m1, m2, originX, originY) {
        m_nKind = 1;
    }
    int GradientIndex(int u, int v) const override;
};

class RadialGradientSpanFiller : public GradientSpanFiller {
public:
    RadialGradientSpanFiller(RasterCanvas* canvas, MaskView* mask, int useMask, int antiAlias, int factor, int shift,
                             const GradientRamp* gradient, const RectI& shapeBox, int tintGreen, int tintBlue,
                             float zoom, const AffineF& m1, const AffineF& m2, float originX, float originY);
    int GradientIndex(int u, int v) const override;
};

}  // namespace glim
