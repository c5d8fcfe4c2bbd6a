#pragma once
// Drawing of texts on the canvas: a static text letter by letter from its
// font's glyphs (aligned, justified, with its drop shadow), a text field as
// its crossed box with the scroll bar, and the corner handles of both.

#include "geom/geom_types.h"

namespace glim {

struct KindEntry;
class CTextFieldByFrame;
class RasterCanvas;
namespace draw {
struct StateDrawArgs;
}

// The drawing of the static text kinds (texts and text glyphs) and of text fields.
void AddTextDrawing(KindEntry& entry);
void AddTextFieldDrawing(KindEntry& entry);

// The field's crossed box at the view's origin and zoom; answers the text
// area that is left beside the scroll bar (right and bottom one pixel in).
RectF DrawTextFieldBox(const CTextFieldByFrame& state, RasterCanvas& canvas, PointI origin, float zoom);

}  // namespace glim
