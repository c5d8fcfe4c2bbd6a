#pragma once
// The line-clearance grid: one byte cell per pixel of the drawing view, in
// which the shapes of a key frame mark the pixels they cover (0 = empty, any
// other value = marked). Binding a shape to bones asks it whether the straight
// line from a joint to a vertex stays on one side of the outlines. It is a
// grid of its own, apart from the view's mask grid.

#include <cstdint>

#include "base/memory/byte_buffer.h"

namespace glim::app {

// The cell at (x, y) of any byte grid; 0 outside it (negative coordinates included).
inline std::uint8_t GridCell(const ByteGrid& grid, int x, int y) {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(grid.GetWidth()) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(grid.GetHeight()))
        return 0;
    return grid.At(x, y);
}

// Whether the cells the integer line walk from (x1, y1) to (x2, y2) tests are
// all empty or all marked. The second point's own cell is never tested, nor,
// in most directions, the far end of the walk.
bool IsLineUniform(const ByteGrid& grid, int x1, int y1, int x2, int y2);

class CClearanceGrid : public ByteGrid {
public:
    // Frees the cells, then makes width x height cleared ones; 1 when they
    // could be had (0, with an empty grid, otherwise).
    int Resize(int width, int height) { return Allocate(width, height) ? 1 : 0; }
    // The cell at (x, y); 0 outside the grid, negative coordinates included.
    std::uint8_t GetCell(int x, int y) const { return GridCell(*this, x, y); }
    bool IsLineUniform(int x1, int y1, int x2, int y2) const { return app::IsLineUniform(*this, x1, y1, x2, y2); }
};

}  // namespace glim::app
