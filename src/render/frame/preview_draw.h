#pragma once
// Small pictures of key frames in preview buttons (the storyboard, galleries,
// library pages, frame lists): where the picture goes and at what scale, and
// the drawing of the key frame's shapes there.

#include <optional>

#include "geom/geom_types.h"
#include "render/canvas/raster_canvas.h"

namespace glim {
class CKeyFrame;
class KindRegistry;
class ShapeByFrame;
namespace app {
class ByteGrid;
}
}  // namespace glim

namespace glim::draw {

struct PreviewPlacement {
    PointI origin;
    float scale = 1.0f;
};

// The whole 638 x 406 workspace fitted into w x h (nested movies shifted by
// their offsets).
PreviewPlacement FittedPlacement(int w, int h, int movieW, int movieH, bool mainMovie, PointI nestedOffset,
                                 PointI repositionOffset);
// Around the button's centre, a box of bw x bh with a fifth to spare, never enlarged.
PreviewPlacement FittedBoxPlacement(int w, int h, int bw, int bh);
// The bounds fill 80 % of a w x h area (the smaller of the two scales), centred in it. With
// enlarge false a small picture keeps scale 1.0.
PreviewPlacement AreaPlacement(int w, int h, const RectI& bounds, bool enlarge);
// Cell (i, j) of n columns across w; the bounds fill 80 % of the cell. With
// enlarge false a small picture keeps scale 1.0.
PreviewPlacement GridCellPlacement(int w, int n, int i, int j, const RectI& bounds, bool enlarge);

struct StoryboardCell {
    PreviewPlacement placement;
    RectI stage;  // framed in black
};
// Cell (i, j) of the storyboard: gaps gx, gy, scale s, stage rectangle r in
// view pixels, the view origin.
StoryboardCell StoryboardCellPlacement(int w, int n, int i, int j, int gx, int gy, float s, const RectI& r,
                                       PointI viewOrigin);

struct PreviewDrawArgs {
    const KindRegistry* kinds = nullptr;  // the document's kinds; none: no shape is drawn
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;
    bool antiAlias = true;
    bool wireFrame = false;
    std::optional<ColorRef> background;  // filled first when given
};
// Draws every shape of the key frame at the placement.
void DrawKeyFramePreview(CKeyFrame& frame, const PreviewPlacement& at, const PreviewDrawArgs& args);

// One shape in a w x h button: its bounds (each side taken as at least 5 pixels) scaled to 70 % of
// the limiting side, starting 22.5 % in from the button's top-left corner.
PreviewPlacement ShapePreviewPlacement(int w, int h, const RectI& bounds);
// Draws one shape's state at the placement (after the background, when given).
void DrawShapePreview(ShapeByFrame& shape, const PreviewPlacement& at, const PreviewDrawArgs& args);
// The drawing view's shape grid, which the point and joint tools consult:
// sized to w x h (reallocated only when the size differs) and cleared, then
// every shape of the key frame paints its cells, then every shape its bones,
// from the view origin, in list order.
void FillViewGrid(const KindRegistry& kinds, CKeyFrame& frame, app::ByteGrid& grid, int width, int height,
                  PointI viewOrigin);

// The stage frame and its light grey shadow bars of a storyboard cell.
void DrawStoryboardStage(RasterCanvas& canvas, const RectI& stage, int gx);

}  // namespace glim::draw
