/*
 * Paints a dialog's fill as a small preview and draws the picture of hues and greys used by the
 * colour pages. DrawFillSwatch picks a painter by the dialog's kind: solid colours and images are
 * written to the canvas directly, while gradients go through FillCellRect and the polygon
 * renderer, as FillSolidCell does. For solids and images the transparency becomes a weight that
 * LightenedColour turns into a step toward white. Nothing is kept between calls.
 */
#include "editor/colour/fill_swatch.h"

#include <cmath>
#include <memory>
#include <vector>

#include "editor/colour/colour_dialog.h"
#include "formats/image/bitmap32.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/shape/gradient.h"
#include "model/shape/paint_ops.h"
#include "render/canvas/raster_canvas.h"
#include "render/raster/render_records.h"

namespace glim::editor::colour {

namespace {

// Integer mix toward 255: channel 100 with weight 128 gives (155 * 128 + 25600) >> 8 = 177. The
// shift divides by 256, so weight 255 lifts 0 only to 254, while 255 stays 255.
int Lightened(int channel, int weight) { return ((255 - channel) * weight + channel * 256) >> 8; }

// Wraps v into 0 .. n - 1, from the far side for negative values.
int Wrapped(int v, int n) {
    // In C++ the remainder takes the sign of v: -1 % 5 is -1, which becomes 4. n must not be 0.
    const int r = v % n;
    return r < 0 ? r + n : r;
}

ColorRef PictureColour(const Bitmap32& image, int x, int y) {
    // Rows lie end to end with no padding, and the bits above the low 24 are dropped. There is no
    // bounds test here, so x and y must already be wrapped into the image.
    const std::uint32_t p =
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
    return MakeRgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
}

void DrawSolid(RasterCanvas& canvas, ColorRef colour, int weight) {
    if (weight < 1) {
        canvas.Fill(colour);
        return;
    }
    canvas.Fill(LightenedColour(colour, weight));
    const int w = canvas.Width(), h = canvas.Height();
    const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    // The lines go on after the fill, or it would cover them. They fall at 11, 23, 35 and so on,
    // leaving squares of 11 lightened pixels between them.
    for (int y = 11; y < h; y += 12) canvas.HLine(0, y, w - 1, r, g, b);
    for (int x = 11; x < w; x += 12) canvas.VLine(x, 0, h - 1, r, g, b);
}

void DrawImage(RasterCanvas& canvas, const ColourDialog& dialog, const Bitmap32& image, int weight) {
    const AffineF& m = dialog.BitmapMatrix();
    // The matrix as the fill keeps it: scale x, scale y, then the two turn-and-skew values.
    const double a = m.a, b = m.d, c = m.b, d = m.c;
    const double det = a * b - c * d;
    // A flat matrix has no inverse: the swatch keeps its face.
    if (det == 0.0 || !std::isfinite(det)) return;
    const int tx = static_cast<int>(dialog.BitmapOffset().x), ty = static_cast<int>(dialog.BitmapOffset().y);
    // Never past the image's own size, so the room beside a smaller image keeps the face colour
    // already on the canvas.
    const int columns = std::min(canvas.Width(), image.width), rows = std::min(canvas.Height(), image.height);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // Each swatch pixel is taken back through the inverse matrix to the picture. With a
            // scale of 2 both ways det is 4, so a pixel 10 right of the offset reads column 10 * 2
            // / 4 = 5; Wrapped repeats the picture for results outside it.
            const double dx = i - tx, dy = j - ty;
            const int u = Wrapped(static_cast<int>(dx * b / det - dy * d / det), image.width);
            const int v = Wrapped(static_cast<int>(-dx * c / det + dy * a / det), image.height);
            const ColorRef p = PictureColour(image, u, v);
            const bool grid = (i > 0 && i % 12 == 0) || (j > 0 && j % 19 == 0);
            canvas.SetPixel(i, j, grid ? p : LightenedColour(p, weight));
        }
}

}  // namespace

ColorRef LightenedColour(ColorRef colour, int weight) {
    // Zero and below return early: a negative weight in the formula would darken the colour.
    if (weight <= 0) return colour;
    return MakeRgb(Lightened(RedOf(colour), weight), Lightened(GreenOf(colour), weight),
                   Lightened(BlueOf(colour), weight));
}

namespace {

// `cell`'s rectangle through the polygon renderer, painted as `paint` says.
void FillCellRect(RasterCanvas& canvas, const RectI& cell, PolygonRenderArgs paint) {
    const std::vector<RasterPoint> corners = {
        {cell.left, cell.top, 0}, {cell.right, cell.top, 0}, {cell.right, cell.bottom, 0}, {cell.left, cell.bottom, 0}};
    // paint is this function's own copy, so the caller's colour or gradient settings stay as they
    // were. It holds only a pointer to the corners, which must live until Fill returns.
    paint.canvas = &canvas;
    paint.antiAlias = 0;
    paint.count = static_cast<int>(corners.size());
    paint.points = corners.data();
    PolygonRender(paint).Fill();
}

}  // namespace

void FillSolidCell(RasterCanvas& canvas, const RectI& cell, ColorRef colour) {
    PolygonRenderArgs paint;
    paint.colour = colour;
    FillCellRect(canvas, cell, paint);
}

void FillWithGradient(RasterCanvas& canvas, const RectI& cell, CGradient& gradient) {
    // The ramp is built first because RampOf reads it from the gradient. The local ramp then has
    // to outlive FillCellRect, as paint keeps only its address.
    gradient.BuildColorRamp(0);
    const GradientRamp ramp = glim::draw::RampOf(gradient);
    PolygonRenderArgs paint;
    paint.gradient = &ramp;
    paint.shapeBox = cell;
    paint.matrixTwo = gradient.GradientTransform();
    FillCellRect(canvas, cell, paint);
}

void DrawFillSwatch(RasterCanvas& canvas, const ColourDialog& dialog, const Bitmap32* image, ColorRef face) {
    // The gradient-only dialogs show their gradient over the canvas colour, with no weight.
    const int weight = dialog.gradientOnly ? 0 : dialog.GetTransparency255();
    switch (dialog.Kind()) {
        case kSolidKind:
            DrawSolid(canvas, dialog.GetColor(), weight);
            return;
        case kGradientKind: {
            canvas.Fill(dialog.GetColor());
            const std::unique_ptr<CGradient> gradient = paint::MakeGradient(dialog.Gradient());
            FillWithGradient(canvas, RectI{0, 0, canvas.Width(), canvas.Height()}, *gradient);
            return;
        }
        default:
            canvas.Fill(face);
            // The pixel count is checked against the stated size because PictureColour indexes
            // without a test. The sizes are tested for being positive first, since a negative one
            // would turn into a huge unsigned number.
            if (image && image->width > 0 && image->height > 0 &&
                image->pixels.size() >=
                    static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height))
                DrawImage(canvas, dialog, *image, weight);
            return;
    }
}

void DrawColourWheel(RasterCanvas& canvas) {
    constexpr int kGreyColumns = 14;
    const int hues = kColourWheelWidth - kGreyColumns, middle = kColourWheelHeight / 2;
    for (int x = 0; x < hues; ++x) {
        // With 320 hue columns, x = 160 gives hue 180 and the last, x = 319, gives 358, so 360 is
        // never reached.
        const int hue = x * 360 / hues;
        const ColorRef full = HsvToRgb(hue, 255, 255);
        for (int y = 0; y < kColourWheelHeight; ++y) {
            int r = RedOf(full), g = GreenOf(full), b = BlueOf(full);
            if (y < middle) {
                // White at the top, the full colour at the middle.
                r = 255 - (255 - r) * y / middle;
                g = 255 - (255 - g) * y / middle;
                b = 255 - (255 - b) * y / middle;
            } else {
                // k runs from n at the middle row down to 0 at the last, so row 80 has the full
                // colour (79 / 79) and row 159 is exactly black.
                const int k = kColourWheelHeight - 1 - y, n = kColourWheelHeight - 1 - middle;
                r = r * k / n;
                g = g * k / n;
                b = b * k / n;
            }
            canvas.SetPixel(x, y, MakeRgb(r, g, b));
        }
    }
    for (int y = 0; y < kColourWheelHeight; ++y) {
        // Dividing by the height less one makes both ends exact: 255 in row 0 and 0 in row 159.
        const int grey = 255 - y * 255 / (kColourWheelHeight - 1);
        for (int x = hues; x < kColourWheelWidth; ++x) canvas.SetPixel(x, y, MakeRgb(grey, grey, grey));
    }
}

}  // namespace glim::editor::colour
