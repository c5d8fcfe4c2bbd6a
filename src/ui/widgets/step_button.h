#pragma once
// The navigation bar's two step buttons: a raised button face with a step glyph, back (a bar, then
// a triangle pointing left) or forward (a triangle pointing right, then a bar). The whole button is
// painted into a raster canvas, so that it looks the same under every style.

#include <QToolButton>

#include "geom/color.h"
#include "geom/rect.h"
#include "render/canvas/raster_canvas.h"

namespace glim::ui {

enum class StepGlyph { Back, Forward };

inline constexpr ColorRef kStepGreyPen = MakeRgb(0x82, 0x87, 0x82);
inline constexpr ColorRef kStepLightPen = MakeRgb(224, 224, 224);
// The glyph's own room; the button is at least this big.
inline constexpr int kStepButtonWidth = 13;
inline constexpr int kStepButtonHeight = 18;

// Paints the button into `item` of the canvas: the face, the raised edges and the glyph, black
// while the button can be pressed and is up, grey when it is pressed or disabled.
void DrawStepButton(RasterCanvas& canvas, const RectI& item, StepGlyph glyph, bool pressedOrDisabled, ColorRef face);

// A tool button of the navigation bar that shows its action by the step glyph.
class StepButton : public QToolButton {
    Q_OBJECT
public:
    StepButton(StepGlyph glyph, QWidget* parent = nullptr);
    StepGlyph Glyph() const { return m_Glyph; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StepGlyph m_Glyph;
    RasterCanvas m_Canvas;
};

}  // namespace glim::ui
