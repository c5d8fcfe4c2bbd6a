#pragma once
// What the colour dialogs' fill swatch shows, painted into a raster canvas at the canvas's size:
// a solid colour lightened toward white by its transparency and crossed every 12 pixels by lines
// of the colour itself; a gradient through its matrix, linear or radial; an image through the
// inverse of its matrix, repeated, lightened by its transparency except on a grid of pixels. The
// colour wheel picture that the Solid Color and Gradient Color pages offer for a click is drawn
// here too.
//
//   DrawFillSwatch(canvas, dialog, image, face);   // image: the bitmap page's picture, or null

#include "geom/color.h"
#include "geom/rect.h"

namespace glim {
class CGradient;
class RasterCanvas;
struct Bitmap32;
}  // namespace glim

namespace glim::editor::colour {

class ColourDialog;

// The colour wheel picture of the colour pages.
inline constexpr int kColourWheelWidth = 334, kColourWheelHeight = 160;

// Each channel of `colour` moved toward white by `weight` (0 keeps it, 255 is nearly white).
ColorRef LightenedColour(ColorRef colour, int weight);

// `cell` filled with one colour, through the polygon renderer.
void FillSolidCell(RasterCanvas& canvas, const RectI& cell, ColorRef colour);

// `cell` filled with the gradient (its colour ramp built) through the gradient's matrix.
void FillWithGradient(RasterCanvas& canvas, const RectI& cell, CGradient& gradient);

// The swatch of the dialog's fill; `face` is shown where the fill leaves the swatch empty (no
// image, a bitmap matrix that cannot be inverted, the room beside a smaller image).
void DrawFillSwatch(RasterCanvas& canvas, const ColourDialog& dialog, const Bitmap32* image, ColorRef face);

// The colour wheel: the hues from left to right, from white at the top through the full colour in
// the middle to black at the bottom; the last 14 columns hold the greys.
void DrawColourWheel(RasterCanvas& canvas);

}  // namespace glim::editor::colour
