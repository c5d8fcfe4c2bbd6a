#pragma once
// The part of a vertex shape's drawing that no longer depends on where the
// outline came from: a key-frame state and an in-between step of a tween both
// flatten their vertices into sub-pixel points and hand them here with the
// colours to use. For the drawing of the kinds whose states are outlines.

#include <functional>
#include <optional>
#include <vector>

#include "geom/affine.h"
#include "geom/gradient_ramp.h"
#include "model/shape/vertex.h"
#include "render/canvas/device_context.h"
#include "render/frame/frame_draw.h"
#include "render/raster/span_filler.h"

namespace glim {
class BitmapTexture;
class CShapeParent;
}  // namespace glim

namespace glim::draw {

struct OutlineStyle {
    const CShapeParent* parent = nullptr;  // drop shadow
    bool filled = false;
    int thickness = 0;  // the line thickness before zooming: with one, fill edges are not anti-aliased
    int width = 0;      // the border width drawn, 0 for none
    ColorRef body = 0;
    int fillTrans = 0;  // already dimmed
    ColorRef border = 0;
    int borderTrans = 0;  // already dimmed
    bool closed = true;
    bool skipBorder = false;
    int useMask = 0;
    // A letter's fill: each pixel takes the average of its sub-pixels instead of edge mixing.
    bool averaged = false;
    // A gradient fill: ramps ready to read, the gradient's own transform, and
    // its reference box. Without a box the drawn outline's bounds are taken,
    // mapped back through `boxBack` (the outline's matrix when not given)
    // unless that is the identity.
    const GradientRamp* gradient = nullptr;
    AffineF gradientMatrix;
    std::optional<RectI> box;
    std::optional<AffineD> boxBack;
    // A bitmap fill: the picture, its matrix (the filler scales it by the
    // zoom) and the point in pixels its top-left corner is drawn at.
    const BitmapTexture* bitmap = nullptr;
    AffineF bitmapMatrix;
    PointF bitmapCorner;
    // A plain rectangle (upright, unscaled, opaque) filled with an opaque picture: the picture's
    // pixels, copied straight to the canvas at bitmapCorner, zoomed, instead of being filled
    // through the polygon when the copy lies inside the canvas and covers the rectangle.
    std::optional<PixelBlock> picture;
    // The fill's own matrix already carries the shape's turn: pixels reach the
    // gradient or bitmap without going back through the outline's matrix.
    bool fillTurnsItself = false;
    // Drawn between the fill and the border (the effect marks of a state).
    std::function<void()> beforeBorder;
};

// Fills and outlines the points (mapped through the linear part of `matrix`,
// in sub-pixel units of factor q.factor; the
// contours start at vertex 1 and end at vertex 0, `openCount` points belong
// to the open outline). Widens the extent, culls what lies off the canvas,
// and in the mask pass fills the mask grid instead of the canvas.
void DrawOutlinePoints(const std::vector<OutlinePointF>& pts, int openCount, const Quality& q, float zoom,
                       const AffineD& matrix, const OutlineStyle& style, const StateDrawArgs& a);

}  // namespace glim::draw
