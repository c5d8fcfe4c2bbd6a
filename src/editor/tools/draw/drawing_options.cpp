/*
 * Turns a current setting into a chooser whose row is always in the list, so an out-of-range
 * setting opens on the nearest end. Rows are zero-based offsets from the first value, and the
 * value is read back by adding that offset again.
 */
#include "editor/tools/draw/drawing_options.h"

#include <algorithm>

namespace glim::editor {

namespace {

ShapeCountChoice CountChoiceOf(const char* caption, const char* label, int first, int value) {
    ShapeCountChoice c{caption, label, first, 20, 0};
    // For a star (5 to 20), 8 gives row 3, 30 gives 25 cut to row 15, and 2 gives -3 raised to row
    // 0.
    c.row = std::clamp(value - first, 0, c.last - first);
    return c;
}

std::vector<std::string> NumberRows(int first, int last) {
    std::vector<std::string> rows;
    for (int n = first; n <= last; ++n) rows.push_back(std::to_string(n));
    return rows;
}

}  // namespace

std::vector<std::string> ShapeCountChoice::Rows() const { return NumberRows(first, last); }

ShapeCountChoice StarShapeChoice(int points) {
    return CountChoiceOf("Star Shape", "Number of points to star", 5, points);
}

ShapeCountChoice PolygonShapeChoice(int sides) {
    return CountChoiceOf("Polygon Shape", "Number of sides to polygon", 3, sides);
}

ShapeCountChoice LineThicknessChoice(int thickness) {
    return CountChoiceOf("Line Thickness", "Thickness", 0, thickness);
}

const std::vector<std::string>& LineStyleChoice::StyleRows() {
    // Row order must match the style numbers, since the row index is the style.
    static const std::vector<std::string> rows{"None", "Tapered both ends", "Tapered end 1", "Tapered end 2"};
    return rows;
}

std::vector<std::string> LineStyleChoice::WidthRows() { return NumberRows(2, 10); }

LineStyleChoice LineStyleChoice::For(int style, int widestWidth) {
    LineStyleChoice c;
    c.style = std::clamp(style, 0, 3);
    c.widthRow = std::clamp(widestWidth, 2, 10) - 2;
    return c;
}

}  // namespace glim::editor
