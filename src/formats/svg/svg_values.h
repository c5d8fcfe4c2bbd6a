#pragma once
// Value readers of the SVG reader's presentation attributes: the transform list and its matrix,
// lengths with units, the font attributes, colours and the style attribute, and the cubic segment
// that becomes four quadratic ones. All geometry is single precision, as the shapes keep it.

#include "formats/svg/svg_lexer.h"
#include "formats/vector/vector_items.h"

#include <string>
#include <string_view>

namespace glim::formats::svg {

// An affine transform: a point (x, y) maps to (a x + c y + tx, b x + d y + ty).
struct TransformMatrix {
    float tx = 0.0f;
    float ty = 0.0f;
    float a = 1.0f;
    float d = 1.0f;
    float c = 0.0f;
    float b = 0.0f;

    bool IsIdentity() const { return tx == 0 && ty == 0 && a == 1 && d == 1 && c == 0 && b == 0; }
    void Map(float& x, float& y) const;
    // This matrix becomes this x t: t acts on the points first.
    void Compose(const TransformMatrix& t);

    friend bool operator==(const TransformMatrix&, const TransformMatrix&) = default;
};

// Reads a transform list and composes each transform onto the matrix, left to right. False after
// a message; the transforms composed before the error stay.
bool ParseTransform(std::string_view text, TransformMatrix& matrix, Messages& messages);
// Maps every anchor and control point of a finished shape through the matrix.
void ApplyTransform(VectorShape& shape, const TransformMatrix& matrix);

// A length in pixels: em and ex 0.05, px 1, pt 1.25, pc 15, cm 35.43, mm 3.54, in 90, % five
// pixels, no unit 1. Never fails: text without a number gives 0.
float ParseLength(std::string text);
// The leading decimal number of the text, 0 when there is none.
double ParseNumber(std::string_view text);

// Font attribute values (the attribute's string).
int FontSizeOf(std::string_view value);
int FontWeightOf(std::string_view value);
bool IsItalicStyle(std::string_view value);
std::string FontFamilyOf(std::string_view value);

// A colour attribute value. Never fails: what it cannot read becomes grey, (221, 221, 221) for a
// "#" of the wrong length.
ColorRef ParseColor(std::string_view text);

// The values a style attribute may change; each is changed only by a property that is present.
struct StyleValues {
    int fillOn = 1;
    ColorRef fillColor = 0;
    ColorRef strokeColor = 0;
    int strokeWidth = 0;
    bool strokeNone = false;  // the stroke property said none
    float fillOpacity = 1.0f;
    float strokeOpacity = 1.0f;
    int fontSize = 16;
    std::string fontFamily = "arial";
};
// False after a message; values set before the error stay set.
bool ParseStyle(std::string_view text, StyleValues& values, Messages& messages);

// Appends the cubic segment from the shape's last point (x0, y0) through the controls to (x3, y3)
// as four quadratic curve vertices. `canAdd` is asked before each vertex.
template <class CanAdd>
void AddCubicAsQuadratics(VectorShape& shape, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                          float y3, CanAdd canAdd);

// Helpers of the cubic split.
inline void Lerp(float x0, float y0, float x1, float y1, float t, float& x, float& y) {
    x = x0 + (x1 - x0) * t;
    y = y0 + t * (y1 - y0);
}
inline void Midpoint(float x0, float y0, float x1, float y1, float& x, float& y) {
    x = (x0 + x1) / 2.0f;
    y = (y0 + y1) / 2.0f;
}

template <class CanAdd>
void AddCubicAsQuadratics(VectorShape& shape, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                          float y3, CanAdd canAdd) {
    float pax, pay, pbx, pby;
    Lerp(x0, y0, x1, y1, 0.75f, pax, pay);
    Lerp(x3, y3, x2, y2, 0.75f, pbx, pby);
    const float dx = (x3 - x0) / 16.0f, dy = (y3 - y0) / 16.0f;
    float c1x, c1y, c2x, c2y, c3x, c3y, c4x, c4y;
    Lerp(x0, y0, x1, y1, 0.375f, c1x, c1y);
    Lerp(pax, pay, pbx, pby, 0.375f, c2x, c2y);
    c2x -= dx;
    c2y -= dy;
    Lerp(pbx, pby, pax, pay, 0.375f, c3x, c3y);
    c3x += dx;
    c3y += dy;
    Lerp(x3, y3, x2, y2, 0.375f, c4x, c4y);
    float a1x, a1y, a2x, a2y, a3x, a3y;
    Midpoint(c1x, c1y, c2x, c2y, a1x, a1y);
    Midpoint(pax, pay, pbx, pby, a2x, a2y);
    Midpoint(c3x, c3y, c4x, c4y, a3x, a3y);
    if (canAdd()) shape.AddCurve(a1x, a1y, c1x, c1y);
    if (canAdd()) shape.AddCurve(a2x, a2y, c2x, c2y);
    if (canAdd()) shape.AddCurve(a3x, a3y, c3x, c3y);
    if (canAdd()) shape.AddCurve(x3, y3, c4x, c4y);
}

}  // namespace glim::formats::svg
