/*
 * Pins down which cells a straight walk over the grid tests, then whether that walk reports mixed
 * cells. The first test recovers the cells by marking one at a time; the second walks lines
 * inside, outside and across a filled square, past the grid's edges and over a freed grid.
 */
#include "base/memory/clearance_grid.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace glim::app {
namespace {

using Cells = std::set<std::pair<int, int>>;

// The cells the walk tests: with every cell empty but one, the walk fails
// exactly when it tests that one (and some empty cell besides).
Cells TestedCells(int x1, int y1, int x2, int y2) {
    Cells tested;
    CClearanceGrid grid;
    EXPECT_EQ(grid.Resize(12, 12), 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            grid.Clear();
            grid.At(x, y) = 1;
            // A walk that tested a single cell would find it uniform and leave no trace here, so a
            // case needs at least two tested cells.
            if (!grid.IsLineUniform(x1, y1, x2, y2)) tested.insert({x, y});
        }
    return tested;
}

TEST(ClearanceGrid, WalksTheCellsOfEachDirection) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Cells cells;
    } cases[] = {
        {"rightward", 5, 3, 9, 3, {{5, 3}, {6, 3}, {7, 3}, {8, 3}}},
        {"leftward, the far end being the skipped cell", 9, 3, 5, 3, {{8, 3}, {7, 3}, {6, 3}}},
        {"downward", 2, 1, 2, 5, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"upward: the second point starts the walk untested", 2, 5, 2, 1, {{2, 2}, {2, 3}, {2, 4}}},
        {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}, {1, 5}}},
        {"shallow, start untested", 0, 0, 6, 2, {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}}},
        {"shallow leftward", 6, 0, 0, 2, {{5, 0}, {4, 0}, {3, 0}, {2, 1}, {1, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(TestedCells(c.x1, c.y1, c.x2, c.y2), c.cells) << c.name;
}

TEST(ClearanceGrid, UniformOnOneSideOfAnOutlineOnly) {
    CClearanceGrid grid;
    ASSERT_EQ(grid.Resize(20, 20), 1);
    // The square fills 5 to 14 both ways, so the line from (10, 10) to (18, 10) leaves it at x =
    // 15.
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) grid.At(x, y) = 1;
    EXPECT_TRUE(grid.IsLineUniform(6, 6, 13, 12)) << "wholly inside";
    EXPECT_TRUE(grid.IsLineUniform(0, 0, 19, 2)) << "wholly outside";
    EXPECT_FALSE(grid.IsLineUniform(10, 10, 18, 10)) << "from inside out";
    EXPECT_FALSE(grid.IsLineUniform(1, 10, 10, 10)) << "from outside in";
    EXPECT_TRUE(grid.IsLineUniform(7, 7, 7, 7)) << "equal points test nothing";
    // Cells outside the grid read as empty, negative coordinates included.
    EXPECT_EQ(grid.GetCell(-1, 6), 0);
    EXPECT_EQ(grid.GetCell(6, 20), 0);
    EXPECT_EQ(grid.GetCell(6, 6), 1);
    EXPECT_TRUE(grid.IsLineUniform(-30, -5, 40, -1));
    // Columns -10 to 4 read as empty and 5 onwards as filled, so the walk is mixed although it
    // starts outside the grid.
    EXPECT_FALSE(grid.IsLineUniform(-10, 10, 8, 10));
    grid.Free();
    EXPECT_EQ(grid.GetWidth(), 0);
    EXPECT_EQ(grid.GetCell(6, 6), 0);
    // With the grid freed, row 10 reads as empty throughout; before, this line would have crossed
    // the square.
    EXPECT_TRUE(grid.IsLineUniform(0, 10, 18, 10));
}

}  // namespace
}  // namespace glim::app
