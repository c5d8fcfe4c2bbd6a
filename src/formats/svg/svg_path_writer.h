#pragma once
// The SVG form of one vertex shape: a path element with its fill and stroke, the counterpart of
// what the reader takes in (M, L and Q commands, a new M at each contour, z when closed).

#include "formats/vector/vector_items.h"

#include <string>

namespace glim::formats::svg {

struct SvgPathPlacement {
    float x = 0.0f;  // the shape's position; cut to whole pixels toward zero
    float y = 0.0f;
    int offsetX = 0;  // added to every coordinate (the stage's corner)
    int offsetY = 0;
    bool patternFill = false;  // a gradient or bitmap fill, written as light grey
};

// One path element and a line end. Numbers are written in the general form with six significant
// digits (12.5, 100, 1.23457e+06); colours as # and six lower-case hexadecimal digits. A shape
// without fill gets fill="none", a shape without outline no stroke attributes.
std::string SvgPathElement(const VectorShape& shape, const SvgPathPlacement& placement);

}  // namespace glim::formats::svg
