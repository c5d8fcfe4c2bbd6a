#pragma once
// The drop-down choosers of one drawing setting each, without a window: the number of points of
// a star, the number of sides of a polygon, and the line style with its widest width. Each holds
// the chosen row; the window shows the rows and sets the row, the command reads the value.

#include <string>
#include <vector>

namespace glim::editor {

// "Star Shape" (5 .. 20 points) and "Polygon Shape" (3 .. 20 sides).
struct ShapeCountChoice {
    std::string caption;
    std::string label;
    int first = 0;  // the value of row 0
    int last = 0;
    int row = 0;

    std::vector<std::string> Rows() const;
    int Value() const { return first + row; }
};

// The chooser opened on a count: a count below the list opens on the first row, one above it on
// the last.
ShapeCountChoice StarShapeChoice(int points);
ShapeCountChoice PolygonShapeChoice(int sides);
// "Line Thickness" (0 .. 20 pixels, 0 no border) opened on the window's border thickness.
ShapeCountChoice LineThicknessChoice(int thickness);

// "Line Style": the style (0 none, 1 tapered both ends, 2 tapered end 1, 3 tapered end 2) and the
// widest width (2 .. 10), which only a tapered style uses.
struct LineStyleChoice {
    int style = 0;
    int widthRow = 0;  // widest width - 2

    static const std::vector<std::string>& StyleRows();
    static std::vector<std::string> WidthRows();
    // Opened on a shape's style and widest width (raised to 2 at least).
    static LineStyleChoice For(int style, int widestWidth);
    bool WidthEnabled() const { return style != 0; }
    int WidestWidth() const { return widthRow + 2; }
};

}  // namespace glim::editor
