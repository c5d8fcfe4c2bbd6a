// Anti-aliased wide lines: band layout and side-pixel weights per slope.

#include <gtest/gtest.h>

#include "render/canvas/raster_canvas.h"

namespace glim {
namespace {

using render::Rgb;

constexpr ColorRef kBg = 0;           // black
constexpr ColorRef kLine = 0xFFFFFF;  // white: channel value = weight of the line colour

int Red(const RasterCanvas& c, int x, int y) { return render::RedOf(c.GetPixel(x, y)); }

TEST(WideLine, HorizontalThinLine) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(8, 10), 1);
    c.Fill(kBg);
    c.DrawWideLine(0, 5, 4, 5, kLine, 1, 0);
    for (int x = 0; x < 4; ++x) {
        // Middle: 15/16 of the line plus 1/32 of each background row.
        EXPECT_EQ(Red(c, x, 5), (255 * 480) >> 9) << x;
        // Sides: 1/16 of the line over their own background.
        EXPECT_EQ(Red(c, x, 4), 255 - ((255 * 480) >> 9)) << x;
        EXPECT_EQ(Red(c, x, 6), 255 - ((255 * 480) >> 9)) << x;
    }
    for (int y = 0; y < 10; ++y) EXPECT_EQ(c.GetPixel(4, y), kBg) << "end column drawn at row " << y;
    EXPECT_EQ(c.GetPixel(0, 3), kBg);
}

TEST(WideLine, VerticalLineSameEitherDirection) {
    RasterCanvas a, b;
    ASSERT_EQ(a.Create(8, 12), 1);
    ASSERT_EQ(b.Create(8, 12), 1);
    a.Fill(kBg);
    b.Fill(kBg);
    a.DrawWideLine(3, 0, 3, 10, kLine, 1, 0);
    b.DrawWideLine(3, 10, 3, 0, kLine, 1, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
    for (int y = 0; y < 10; ++y) EXPECT_NE(a.GetPixel(3, y), kBg) << y;
    EXPECT_EQ(a.GetPixel(3, 10), kBg);
}

TEST(WideLine, DiagonalOfWidthFiveCoversNinePixelsPerRow) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(40, 20), 1);
    c.Fill(kBg);
    c.DrawWideLine(10, 2, 20, 12, kLine, 5, 0);
    // Row 5: x = 13; m = 7 middle pixels from x - 3, sides at x - 4 and x + 4.
    int lit = 0;
    for (int x = 0; x < 40; ++x) lit += c.GetPixel(x, 5) != kBg;
    EXPECT_EQ(lit, 9);
    EXPECT_NE(c.GetPixel(9, 5), kBg);
    EXPECT_NE(c.GetPixel(17, 5), kBg);
    EXPECT_EQ(c.GetPixel(8, 5), kBg);
    EXPECT_EQ(c.GetPixel(18, 5), kBg);
    // Side pixels carry 1/8 of the line colour.
    EXPECT_EQ(Red(c, 9, 5), 255 - ((255 * 448) >> 9));
}

TEST(WideLine, SteepThinLineFollowsTheAccumulator) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(6, 12), 1);
    c.Fill(kBg);
    c.DrawWideLine(0, 0, 2, 10, kLine, 1, 0);
    const int w[10] = {0, 102, 204, 307, 409, 511, 102, 204, 307, 409};
    for (int y = 1; y <= 9; ++y) {
        const int x = y <= 5 ? 0 : 1;
        // Behind: (512 - w)/512 of the line; ahead: w/512 of it.
        EXPECT_EQ(Red(c, x, y), 255 - ((255 * w[y]) >> 9)) << "row " << y;
        EXPECT_EQ(Red(c, x + 1, y), (255 * w[y]) >> 9) << "row " << y;
    }
    EXPECT_EQ(c.GetPixel(0, 0), kLine);
    EXPECT_EQ(c.GetPixel(2, 10), kLine);
}

TEST(WideLine, TransparencyAndMask) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    c.Fill(Rgb(10, 20, 30));
    c.DrawWideLine(1, 1, 8, 6, kLine, 3, 255);  // invisible
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(c.GetPixel(x, y), Rgb(10, 20, 30));
    // The mask lets only its non-zero bytes be written.
    std::uint8_t bytes[100] = {};
    for (int y = 0; y < 10; ++y) bytes[y * 10 + 5] = 1;
    MaskView mask{bytes, 10, 10, true};
    c.DrawWideLineMasked(&mask, 0, 4, 9, 4, kLine, 3, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (x != 5) {
                ASSERT_EQ(c.GetPixel(x, y), Rgb(10, 20, 30)) << x << "," << y;
            }
    EXPECT_NE(c.GetPixel(5, 4), Rgb(10, 20, 30));
}

TEST(WideLine, FarOutsideEndsOnlyDrawTheVisiblePart) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(50, 50), 1);
    c.Fill(kBg);
    // Shallow, steep and horizontal lines reaching two billion pixels away.
    c.DrawWideLine(-2000000000, 20, 2000000000, 30, kLine, 3, 0);
    c.DrawWideLine(10, -2000000000, 12, 2000000000, kLine, 1, 0);
    c.DrawWideLine(-2000000000, 40, 2000000000, 40, kLine, 2, 0);
    // (The 16-bit accumulator cannot follow such small slopes: the lines stay
    // on their start row and column.)
    EXPECT_NE(c.GetPixel(25, 20), kBg);
    EXPECT_NE(c.GetPixel(10, 25), kBg);
    EXPECT_NE(c.GetPixel(0, 40), kBg);
}

}  // namespace
}  // namespace glim
