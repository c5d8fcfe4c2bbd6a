#include "ui/widgets/step_button.h"

#include <QPalette>

#include <utility>

#include "ui/dialogs/preview_button.h"

namespace glim::ui {

namespace {

// A line from (x0, y0) towards (x1, y1), across or down only, without its end point.
void Stroke(RasterCanvas& canvas, int x0, int y0, int x1, int y1, ColorRef c) {
    const int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) canvas.SetPixel(x, y, c);
}

// A vertical stroke of the glyph at x from y0 down to (not including) y1.
void Upright(RasterCanvas& canvas, int x, int y0, int y1, ColorRef c) { Stroke(canvas, x, y0, x, y1, c); }

}  // namespace

void DrawStepButton(RasterCanvas& canvas, const RectI& item, StepGlyph glyph, bool pressedOrDisabled, ColorRef face) {
    const int l = item.left, t = item.top, r = item.right, b = item.bottom;
    canvas.FillRect(item, face);
    constexpr ColorRef black = 0;
    // Raised edges: black and grey at the bottom and right, light at the top and left.
    Stroke(canvas, l, b - 1, r - 1, b - 1, black);
    Stroke(canvas, r - 1, b - 1, r - 1, t, black);
    canvas.SetPixel(r - 1, t, black);
    Stroke(canvas, l + 1, b - 2, r - 2, b - 2, kStepGreyPen);
    Stroke(canvas, r - 2, b - 2, r - 2, t, kStepGreyPen);
    Stroke(canvas, r - 3, t + 1, l + 1, t + 1, kStepLightPen);
    Stroke(canvas, l + 1, t + 1, l + 1, b - 2, kStepLightPen);

    const ColorRef ink = pressedOrDisabled ? kStepGreyPen : black;
    if (glyph == StepGlyph::Back) {
        Upright(canvas, l + 4, t + 8, t + 12, ink);  // the bar
        Upright(canvas, l + 8, t + 8, t + 12, ink);  // the triangle, widest first
        Upright(canvas, l + 7, t + 9, t + 11, ink);
        canvas.SetPixel(l + 6, t + 10, ink);
        Upright(canvas, l + 5, t + 9, t + 13, kStepLightPen);
        canvas.SetPixel(l + 4, t + 13, kStepLightPen);
        canvas.SetPixel(l + 8, t + 13, kStepLightPen);
    } else {
        Upright(canvas, l + 8, t + 8, t + 12, ink);  // the bar
        Upright(canvas, l + 4, t + 8, t + 12, ink);  // the triangle, widest first
        Upright(canvas, l + 5, t + 9, t + 11, ink);
        canvas.SetPixel(l + 6, t + 10, ink);
        for (const auto& [x, y] : {std::pair{7, 11}, {6, 11}, {6, 12}, {5, 12}, {5, 13}, {8, 13}})
            canvas.SetPixel(l + x, t + y, kStepLightPen);
    }
}

StepButton::StepButton(StepGlyph glyph, QWidget* parent) : QToolButton(parent), m_Glyph(glyph) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize StepButton::sizeHint() const { return {kStepButtonWidth, kStepButtonHeight}; }

void StepButton::paintEvent(QPaintEvent*) {
    m_Canvas.EnsureSize(width(), height());
    if (!m_Canvas.Pixels()) return;
    const QColor face = palette().color(QPalette::Button);
    DrawStepButton(m_Canvas, {0, 0, width(), height()}, m_Glyph, isDown() || !isEnabled(),
                   MakeRgb(face.red(), face.green(), face.blue()));
    PaintRasterCanvas(*this, m_Canvas);
}

}  // namespace glim::ui
