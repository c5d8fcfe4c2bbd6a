#pragma once
// Render records: what a shape's draw operation hands to the canvas. The shape
// flattens its outline into points, makes a record with everything the drawing
// needs, calls its one drawing operation and lets it go. Records own nothing:
// points, canvas, grids, bitmaps and gradients stay the caller's.

#include <vector>

#include "geom/gradient_ramp.h"
#include "render/canvas/mask_view.h"
#include "render/canvas/raster_canvas.h"
#include "render/raster/bitmap_fillers.h"
#include "render/raster/span_filler.h"

namespace glim {

struct LinePoint {
    int x = 0;
    int y = 0;
    int brk = 0;    // non-zero: start a new piece (move without drawing)
    int extra = 0;  // not read by the records
};

// The outline with the canvas's one-pixel lines, or anti-aliased wide lines.
// Points 0..n1-1 are the closed outline (closing from point n-1 to point 0);
// n1..n-1 an open continuation drawn only with one of the extra flags.
class OutlineRender {
public:
    OutlineRender(RasterCanvas* canvas, MaskView* mask, int useMask, int wide, int extraInColourOne,
                  int extraInColourTwo, int n1, int n, const LinePoint* points, ColorRef colourTwo, ColorRef colourOne,
                  int width, int transparency);
    void Draw();

private:
    void Segment(const LinePoint& from, const LinePoint& to, ColorRef colour, bool onePixel);
    RasterCanvas* m_pCanvas;
    MaskView* m_pMask;
    int m_nUseMask, m_nWide, m_nExtraOne, m_nExtraTwo, m_nOutline, m_nCount;
    const LinePoint* m_pPoints;
    ColorRef m_ColourTwo, m_ColourOne;
    int m_nWidth, m_nTransparency;
};

// A point of an OpenGL outline, in OpenGL coordinates: canvas pixels, origin at the bottom left,
// y up. The break and extra values are carried but not read.
struct GLLinePoint {
    float x = 0;
    float y = 0;
    int brk = 0;
    int extra = 0;
};

// The same outline as OutlineRender, drawn as smoothed OpenGL line segments in the canvas's
// OpenGL context. Only for a canvas that IsReady, and never where a mask applies: the mask, the
// wide flag and the break flags are not read.
class GLOutlineRender {
public:
    GLOutlineRender(RasterCanvas* canvas, MaskView* mask, int useMask, int wide, int extraInColourOne,
                    int extraInColourTwo, int n1, int n, const GLLinePoint* points, ColorRef colourTwo,
                    ColorRef colourOne, int width, int transparency);
    void Draw();

private:
    RasterCanvas* m_pCanvas;
    int m_nExtraOne, m_nExtraTwo, m_nOutline, m_nCount;
    const GLLinePoint* m_pPoints;
    ColorRef m_ColourTwo, m_ColourOne;
    int m_nWidth, m_nTransparency;
};

// Everything a polygon fill can take; the filler is chosen from it.
struct PolygonRenderArgs {
    RasterCanvas* canvas = nullptr;
    MaskView* mask = nullptr;
    int useMask = 0;
    int antiAlias = 1;
    int factor = 1;
    int shift = 0;
    int count = 0;
    const RasterPoint* points = nullptr;  // sub-pixel units
    ColorRef colour = 0;
    int transparency = 0;  // clamped into 0..255
    int supersample = 0;
    int bufferOrigin = 0;  // sub-pixels
    int bufferWidth = 0;   // sub-pixels
    int tintGreen = 0;
    int tintBlue = 0;
    const BitmapTexture* bitmap = nullptr;
    const GradientRamp* gradient = nullptr;
    RectI shapeBox;
    float zoom = 1.0f;
    AffineF matrixOne;
    AffineF matrixTwo;
    float tx = 0, ty = 0;  // bitmap translation
    float ou = 0, ov = 0;  // bitmap texture offset
    float originX = 0, originY = 0;
};

// Which filler PolygonRender chose (for tests and traces).
enum class FillPath {
    None,
    Gdi,
    Solid,
    Tinted,
    SupersampledSolid,
    SupersampledTinted,
    Bitmap,
    LinearGradient,
    RadialGradient
};

class PolygonRender {
public:
    explicit PolygonRender(const PolygonRenderArgs& args);
    // Three points or more; returns the path taken.
    FillPath Fill();

private:
    PolygonRenderArgs m_Args;
};

// The polygon's anti-aliased coverage written into a mask grid. The caller
// sets the grid's active flag afterwards when it is to mask later drawing.
class SimplePolygonFill {
public:
    SimplePolygonFill(MaskView* target, int factor, int shift, int count, const RasterPoint* points)
        : m_pTarget(target), m_nFactor(factor), m_nShift(shift), m_nCount(count), m_pPoints(points) {}
    void Fill();

private:
    MaskView* m_pTarget;
    int m_nFactor, m_nShift, m_nCount;
    const RasterPoint* m_pPoints;
};

// The polygon (pixel units), widened by up to two pixels, marked in a footprint.
class FootprintFill {
public:
    FootprintFill(app::ByteGrid* target, int count, const RasterPoint* points)
        : m_pTarget(target), m_nCount(count), m_pPoints(points) {}
    void Fill();

private:
    app::ByteGrid* m_pTarget;
    int m_nCount;
    const RasterPoint* m_pPoints;
};

}  // namespace glim
