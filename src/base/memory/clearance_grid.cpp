/*
 * Follows a straight line across a byte grid in integer steps and stops at the first cell whose
 * state, empty or marked, differs from those before it. IsLineUniform chooses the walk by slope,
 * and a single UniformTest carries the states seen along it.
 */
#include "base/memory/clearance_grid.h"

#include <cstdlib>
#include <utility>

namespace glim::app {

namespace {

// The cells a walk has seen: a change from empty to marked or back ends it.
class UniformTest {
public:
    UniformTest(const ByteGrid& grid, int skipX, int skipY) : m_grid(grid), m_skipX(skipX), m_skipY(skipY) {}
    // False once the line has crossed an outline.
    bool Cell(int x, int y) {
        // The skipped cell neither fails the test nor counts as seen.
        if (x == m_skipX && y == m_skipY) return true;
        // Cells outside the grid read as 0, so they count as empty.
        const bool marked = GridCell(m_grid, x, y) != 0;
        if (marked ? m_seenEmpty : m_seenMarked) return false;
        (marked ? m_seenMarked : m_seenEmpty) = true;
        return true;
    }

private:
    const ByteGrid& m_grid;
    int m_skipX, m_skipY;
    bool m_seenEmpty = false, m_seenMarked = false;
};

}  // namespace

bool IsLineUniform(const ByteGrid& grid, int x1, int y1, int x2, int y2) {
    // Built before the swap below, so the skipped cell stays the caller's second point whichever
    // way the walk runs.
    UniformTest test(grid, x2, y2);
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int x = x1, y = y1;
    int dx = x2 - x1;
    int step = 1;
    if (dx < 0) {
        step = -1;
        dx = -dx;
    }
    const int dy = y2 - y1;
    if (dy == 0) {
        // The loop steps before it tests, so going right starts one cell back: from 2 to 5 it
        // tests 2, 3 and 4.
        if (step == 1) --x;
        for (int i = 0; i < dx; ++i) {
            x += step;
            if (!test.Cell(x, y)) return false;
        }
    } else if (dx == 0) {
        --y;
        for (int i = 0; i < dy; ++i)
            if (!test.Cell(x, ++y)) return false;
    } else if (dx == dy) {
        x -= step;
        --y;
        for (int i = 0; i < dy; ++i) {
            x += step;
            if (!test.Cell(x, ++y)) return false;
        }
    } else if (dy > dx) {
        // A 16-bit error accumulator: a carry moves the walk one column over.
        const unsigned adj = static_cast<unsigned>((static_cast<long long>(dx) << 16) / dy) & 0xFFFFu;
        unsigned acc = 0;
        if (!test.Cell(x, y)) return false;
        for (int i = 0; i < dy - 1; ++i) {
            const unsigned old = acc;
            acc = (acc + adj) & 0xFFFFu;
            // A sum that wrapped past 65535 is no larger than the old one, which is how the carry
            // shows.
            if (acc <= old) x += step;
            if (!test.Cell(x, ++y)) return false;
        }
    } else {
        const unsigned adj = static_cast<unsigned>((static_cast<long long>(dy) << 16) / dx) & 0xFFFFu;
        unsigned acc = 0;
        // Only the cells between the two ends are visited: dx = 4 and dy = 2 gives (1,0), (2,1)
        // and (3,1) from the start.
        for (int i = 0; i < dx - 1; ++i) {
            const unsigned old = acc;
            acc = (acc + adj) & 0xFFFFu;
            if (acc <= old) ++y;
            x += step;
            if (!test.Cell(x, y)) return false;
        }
    }
    return true;
}

}  // namespace glim::app
