// Polygon scan conversion and the solid, tinted, supersampled and grid fillers,
// and the choice of filler by PolygonRender.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "render/raster/bitmap_fillers.h"
#include "render/raster/mask_fillers.h"
#include "render/raster/render_records.h"
#include "render/raster/solid_fillers.h"
#include "support/pixel_texture.h"

namespace glim {
namespace {

using render::Rgb;

std::vector<RasterPoint> Scaled(std::vector<RasterPoint> pts, int factor) {
    for (auto& p : pts) {
        p.x *= factor;
        p.y *= factor;
    }
    return pts;
}

void FillWith(SpanFiller& f, const std::vector<RasterPoint>& pts) {
    ASSERT_EQ(f.Fill(RasterPolygon{static_cast<int>(pts.size()), pts.data()}), 1);
}

std::string Picture(const RasterCanvas& c, ColorRef bg) {
    std::string s;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) s += c.GetPixel(x, y) == bg ? '.' : '#';
        s += '\n';
    }
    return s;
}

TEST(Rasterizer, FactorOneSpansIncludeLeftExcludeRight) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    c.Fill(0);
    SolidSpanFiller f(&c, nullptr, 0, 0, 1, 0, 0xFFFFFF);
    FillWith(f, {{0, 0, 0}, {8, 8, 0}, {0, 8, 0}});
    // Row y spans columns 0..y-1; the one-pixel span of row 1 is not drawn.
    EXPECT_EQ(Picture(c, 0),
              "..........\n"
              "..........\n"
              "##........\n"
              "###.......\n"
              "####......\n"
              "#####.....\n"
              "######....\n"
              "#######...\n"
              "..........\n"
              "..........\n");
}

TEST(Rasterizer, TooFewPointsOrFlatPolygonsDrawNothing) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    c.Fill(0);
    SolidSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF);
    FillWith(f, Scaled({{1, 1, 0}, {8, 8, 0}}, 4));
    SolidSpanFiller g(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF);
    FillWith(g, Scaled({{1, 3, 0}, {8, 3, 0}, {5, 3, 0}}, 4));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(c.GetPixel(x, y), 0u);
}

TEST(Rasterizer, EndPixelsMixByCrossingOffset) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 8), 1);
    c.Fill(0);
    // Factor 4: left edge at sub-pixel 9 (pixel 2, offset 1), right edge at 24
    // (a pixel boundary), rows 1..4.
    SolidSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF);
    FillWith(f, {{9, 4, 0}, {24, 4, 0}, {24, 20, 0}, {9, 20, 0}});
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(render::RedOf(c.GetPixel(2, row)), (3 * 255) >> 2) << row;  // 3/4 colour, 1/4 black
        EXPECT_EQ(c.GetPixel(3, row), 0xFFFFFFu) << row;
        EXPECT_EQ(c.GetPixel(4, row), 0xFFFFFFu) << row;
        // The span's last sub-pixel is 23: its pixel gets 3/4 of the colour.
        EXPECT_EQ(render::RedOf(c.GetPixel(5, row)), (3 * 255) >> 2) << row;
        EXPECT_EQ(c.GetPixel(6, row), 0u) << row;
    }
    EXPECT_EQ(c.GetPixel(3, 0), 0u);
    // Ending exactly on a pixel boundary, the flush draws one more pixel row
    // from the first span of the last sub-row.
    EXPECT_EQ(c.GetPixel(3, 5), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(3, 6), 0u);
}

// An end pixel or ramp mixes the colour with a neighbouring pixel; at the canvas's border that
// neighbour is off the canvas, and the mix must stay between the colour and what the canvas holds
// (never towards black). Each polygon has its edge inside a border pixel, at factor 8.
TEST(Rasterizer, EdgesAtTheCanvasBorderMixWithTheCanvasNotBlack) {
    constexpr int kW = 12, kH = 8;
    const ColorRef colour = Rgb(0x40, 0x80, 0xC0);
    struct Case {
        const char* name;
        std::vector<RasterPoint> points;  // sub-pixels (factor 8)
    };
    const std::vector<Case> cases = {
        {"left edge in column 0", {{3, 8, 0}, {60, 8, 0}, {60, 40, 0}, {3, 40, 0}}},
        {"right edge in the last column", {{20, 8, 0}, {kW * 8 - 3, 8, 0}, {kW * 8 - 3, 40, 0}, {20, 40, 0}}},
        {"shallow edges into the last row",
         {{0, 40, 0}, {kW * 8, 56, 0}, {kW * 8, kH * 8 + 16, 0}, {0, kH * 8 + 16, 0}}},
        {"shallow edges from the first row", {{0, -16, 0}, {kW * 8, -16, 0}, {kW * 8, 6, 0}, {0, 20, 0}}},
    };
    for (const Case& c : cases)
        for (bool tinted : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tinted ? ", tinted" : ""));
            RasterCanvas canvas;
            ASSERT_EQ(canvas.Create(kW, kH), 1);
            canvas.Fill(0xFFFFFF);
            const RasterPolygon poly{static_cast<int>(c.points.size()), c.points.data()};
            if (tinted) {
                TintedSpanFiller f(&canvas, nullptr, 0, 1, 8, 3, colour, 100, 0, 0);
                ASSERT_EQ(f.Fill(poly), 1);
            } else {
                SolidSpanFiller f(&canvas, nullptr, 0, 1, 8, 3, colour);
                ASSERT_EQ(f.Fill(poly), 1);
            }
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const ColorRef p = canvas.GetPixel(x, y);
                    EXPECT_GE(render::RedOf(p), 0x40) << x << "," << y;
                    EXPECT_GE(render::GreenOf(p), 0x80) << x << "," << y;
                    EXPECT_GE(render::BlueOf(p), 0xC0) << x << "," << y;
                }
        }
}

TEST(Rasterizer, ShallowEdgesGetRampsOnlyWhileCrossingsAgree) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(60, 12), 1);
    c.Fill(0);
    // A parallelogram whose sides move 5 pixels per row.
    SolidSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF);
    FillWith(f, Scaled({{2, 1, 0}, {12, 1, 0}, {52, 9, 0}, {42, 9, 0}}, 4));
    // Between the left edge's crossings of two rows the ramp rises from the
    // background to the colour: the pixels there are neither black nor white.
    int partial = 0;
    for (int x = 0; x < 60; ++x) {
        int r = render::RedOf(c.GetPixel(x, 5));
        partial += r > 0 && r < 255;
    }
    EXPECT_GE(partial, 4);

    // A triangle whose crossing count changes (a second piece starts below)
    // gets no ramps on the row where it changes.
    RasterCanvas d;
    ASSERT_EQ(d.Create(60, 12), 1);
    d.Fill(0);
    SolidSpanFiller g(&d, nullptr, 0, 1, 4, 2, 0xFFFFFF);
    std::vector<RasterPoint> two = Scaled(
        {{2, 1, 1}, {12, 1, 0}, {52, 9, 0}, {42, 9, 0}, {2, 1, 0}, {55, 5, 1}, {58, 5, 0}, {58, 9, 0}, {55, 5, 0}}, 4);
    FillWith(g, two);
    EXPECT_EQ(render::RedOf(d.GetPixel(30, 5)), 255);
}

TEST(Rasterizer, RingKeepsItsHole) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(12, 12), 1);
    c.Fill(0);
    // Two closed contours, each start marked as a break: even-odd fill.
    std::vector<RasterPoint> ring = Scaled({{1, 1, 1},
                                            {11, 1, 0},
                                            {11, 11, 0},
                                            {1, 11, 0},
                                            {1, 1, 0},
                                            {4, 4, 1},
                                            {8, 4, 0},
                                            {8, 8, 0},
                                            {4, 8, 0},
                                            {4, 4, 0}},
                                           4);
    SolidSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF);
    FillWith(f, ring);
    EXPECT_EQ(c.GetPixel(2, 2), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(9, 6), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(5, 5), 0u);
    EXPECT_EQ(c.GetPixel(6, 7), 0u);
    EXPECT_EQ(c.GetPixel(0, 6), 0u);
}

TEST(Rasterizer, TintedFillAndMaskedRuns) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(8, 4), 1);
    c.Fill(Rgb(0, 0, 0));
    // Transparency 127 (opacity 128), green tint +30.
    TintedSpanFiller f(&c, nullptr, 0, 0, 1, 0, Rgb(200, 100, 40), 127, 1, 0);
    FillWith(f, {{0, 0, 0}, {8, 0, 0}, {8, 2, 0}, {0, 2, 0}});
    EXPECT_EQ(c.GetPixel(3, 1), Rgb(100, 65, 20));
    // A mask limits a solid fill: 255 writes, 0 skips, between blends.
    std::uint8_t bytes[32] = {};
    bytes[2 * 8 + 1] = 255;
    bytes[2 * 8 + 2] = 128;
    MaskView mask{bytes, 8, 4, true};
    SolidSpanFiller g(&c, &mask, 1, 1, 1, 0, 0xFFFFFF);
    FillWith(g, {{0, 2, 0}, {8, 2, 0}, {8, 4, 0}, {0, 4, 0}});
    EXPECT_EQ(c.GetPixel(1, 2), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(2, 2), Rgb(127, 127, 127));
    EXPECT_EQ(c.GetPixel(3, 2), 0u);
    EXPECT_EQ(c.GetPixel(1, 3), 0u);
}

TEST(Rasterizer, CoverageAndFootprintGrids) {
    std::vector<std::uint8_t> bytes(10 * 4, 0);
    MaskView grid{bytes.data(), 10, 4, false};
    CoverageSpanFiller f(&grid, 4, 2);
    // Left edge at pixel 1 + 1/4, right edge at pixel 6 + 2/4, rows 1..2.
    FillWith(f, {{5, 4, 0}, {26, 4, 0}, {26, 12, 0}, {5, 12, 0}});
    EXPECT_EQ(bytes[1 * 10 + 0], 0);
    EXPECT_EQ(bytes[1 * 10 + 1], (3 * 255) >> 2);
    EXPECT_EQ(bytes[1 * 10 + 3], 255);
    EXPECT_EQ(bytes[1 * 10 + 6], (1 * 255) >> 2);  // last sub-pixel 25: offset 1
    EXPECT_EQ(bytes[1 * 10 + 7], 0);
    EXPECT_EQ(bytes[0 * 10 + 3], 0);

    app::ByteGrid fp;
    ASSERT_TRUE(fp.Allocate(12, 8));
    FootprintSpanFiller g(&fp);
    FillWith(g, {{4, 3, 0}, {8, 3, 0}, {8, 4, 0}, {4, 4, 0}});
    // Row 3 spans 4..7, widened by two on its own row and one on its neighbours.
    EXPECT_EQ(fp.At(2, 3), 1);
    EXPECT_EQ(fp.At(9, 3), 1);
    EXPECT_EQ(fp.At(1, 3), 0);
    EXPECT_EQ(fp.At(3, 2), 1);
    EXPECT_EQ(fp.At(2, 2), 0);
    EXPECT_EQ(fp.At(8, 4), 1);
}

TEST(Rasterizer, SupersampledFillAveragesSubPixels) {
    for (bool tinted : {false, true}) {
        RasterCanvas c;
        ASSERT_EQ(c.Create(10, 8), 1);
        c.Fill(0);
        std::vector<RasterPoint> pts = {{6, 4, 0}, {24, 4, 0}, {24, 22, 0}, {6, 22, 0}};  // x 1.5..6, y 1..5.5
        RasterPolygon poly{4, pts.data()};
        if (tinted) {
            SupersampledTintedSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF, 0, 0, 0, 0, 40);
            ASSERT_EQ(f.Fill(poly), 1);
        } else {
            SupersampledSolidSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF, 0, 40);
            ASSERT_EQ(f.Fill(poly), 1);
        }
        EXPECT_EQ(c.GetPixel(3, 3), 0xFFFFFFu) << tinted;
        EXPECT_EQ(render::RedOf(c.GetPixel(1, 3)), 127) << tinted;  // half covered
        EXPECT_EQ(c.GetPixel(6, 3), 0u) << tinted;
        // The half-covered last row is resolved too.
        EXPECT_EQ(render::RedOf(c.GetPixel(3, 5)), 127) << tinted;
        EXPECT_EQ(c.GetPixel(3, 6), 0u) << tinted;
        EXPECT_EQ(c.GetPixel(3, 0), 0u) << tinted;
    }
}

// Whatever buffer a caller passes, the supersampling buffer stays within the
// canvas and nothing outside the polygon's rows is written.
TEST(Rasterizer, SupersampleBufferToleratesAnySize) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(16, 16), 1);
    std::vector<RasterPoint> pts = Scaled({{-5, -5, 0}, {30, -5, 0}, {30, -1, 0}, {-5, -1, 0}}, 4);  // above
    struct Buf {
        int origin, width;
    } bufs[] = {{0, 64}, {-1000000, 2000000}, {7, 3}, {0, 0}, {0, -50}, {1 << 29, 1 << 29}};
    for (const Buf& b : bufs) {
        c.Fill(Rgb(1, 2, 3));
        SupersampledSolidSpanFiller f(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF, b.origin, b.width);
        ASSERT_EQ(f.Fill(RasterPolygon{4, pts.data()}), 1);
        for (int x = 0; x < 16; ++x) ASSERT_EQ(c.GetPixel(x, 0), Rgb(1, 2, 3)) << b.origin << " row 0 painted";
        std::vector<RasterPoint> inside = Scaled({{2, 2, 0}, {10, 2, 0}, {10, 6, 0}, {2, 6, 0}}, 4);
        SupersampledSolidSpanFiller g(&c, nullptr, 0, 1, 4, 2, 0xFFFFFF, b.origin, b.width);
        ASSERT_EQ(g.Fill(RasterPolygon{4, inside.data()}), 1);
    }
}

TEST(Rasterizer, PolygonsFarOutsideAreCheapAndInvisible) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(32, 32), 1);
    c.Fill(0);
    const int big = 1 << 27;
    std::vector<RasterPoint> pts = {{-big, -big, 0}, {big, -big, 0}, {big, -big + 100, 0}, {-big, -big + 90, 0}};
    auto t0 = std::chrono::steady_clock::now();
    SolidSpanFiller f(&c, nullptr, 0, 1, 8, 3, 0xFFFFFF);
    FillWith(f, pts);
    // A tall sliver spanning far above and below the canvas draws only its visible part.
    std::vector<RasterPoint> tall = {{80, -big, 0}, {160, -big, 0}, {160, big, 0}, {80, big, 0}};
    SolidSpanFiller g(&c, nullptr, 0, 1, 8, 3, 0xFFFFFF);
    FillWith(g, tall);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_EQ(c.GetPixel(5, 0), 0u);
    EXPECT_EQ(c.GetPixel(15, 0), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(15, 31), 0xFFFFFFu);
}

// Small generator giving the same numbers on every platform.
struct Lcg {
    std::uint32_t state;
    int operator()(int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    }
};

// Polygons that test the scan: crossing edges, several contours, edges that
// start and end on the same sub-rows, points off the canvas.
std::vector<RasterPoint> RandomPolygon(Lcg& rnd, int width, int height, int factor) {
    std::vector<RasterPoint> pts;
    const int n = rnd(0, 3) == 0 ? rnd(3, 5) : rnd(6, 40);
    const bool grid = rnd(0, 2) == 0;  // coordinates on whole pixels: many ties
    for (int i = 0; i < n; ++i) {
        const int step = grid ? factor : 1, room = grid ? 1 : factor;
        RasterPoint p;
        p.x = rnd(-width / 4 * room, (width + width / 4) * room) * step;
        p.y = rnd(-height / 4 * room, (height + height / 4) * room) * step;
        p.brk = i > 2 && rnd(0, 9) == 0;
        pts.push_back(p);
    }
    return pts;
}

std::uint64_t Checksum(const std::uint32_t* p, size_t n, std::uint64_t h) {
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Scanning each sub-row between sample rows one by one gives the same pixels
// as passing over the stretches where nothing can change.
TEST(Rasterizer, PassingOverUnsampledRowsChangesNoPixel) {
    struct EverySubRow : SolidSpanFiller {
        using SolidSpanFiller::SolidSpanFiller;
        bool PassesOverUnsampledRows() const override { return false; }
    };
    // Open pieces (a break without a closing edge) at factor 8: a shallow edge
    // alone for a while after its partner ends at sub-row 20, with a new edge
    // from sample row 24 on; where the lone edge crossed last decides the ramp.
    const std::vector<RasterPoint> open = {{0, 0, 1},    {600, 64, 0}, {200, 0, 1},
                                           {200, 20, 0}, {150, 24, 1}, {180, 64, 0}};
    Lcg rnd{11};
    for (int k = 0; k < 400; ++k) {
        const int shift = k == 0 ? 3 : 2 + k % 3, factor = 1 << shift;
        const std::vector<RasterPoint> pts = k == 0 ? open : RandomPolygon(rnd, 48, 32, factor);
        const RasterPolygon poly{static_cast<int>(pts.size()), pts.data()};
        RasterCanvas passed, scanned;
        ASSERT_EQ(passed.Create(48, 32), 1);
        ASSERT_EQ(scanned.Create(48, 32), 1);
        passed.Fill(Rgb(10, 20, 30));
        scanned.Fill(Rgb(10, 20, 30));
        SolidSpanFiller f(&passed, nullptr, 0, 1, factor, shift, Rgb(250, 200, 100));
        EverySubRow g(&scanned, nullptr, 0, 1, factor, shift, Rgb(250, 200, 100));
        ASSERT_EQ(f.Fill(poly), 1);
        ASSERT_EQ(g.Fill(poly), 1);
        ASSERT_TRUE(std::equal(passed.Pixels(), passed.Pixels() + 48 * 32, scanned.Pixels())) << "polygon " << k;
    }
}

// Random polygons through the integer fillers: the checksum of every picture
// was taken from the scan before its active edges moved from a bubble-sorted
// list into an array (and taken again when edge pixels at the canvas's border
// stopped mixing with black), so any change in which pixels the scan draws
// shows here.
TEST(Rasterizer, ScanDrawsTheSamePixelsAsBefore) {
    constexpr int kW = 64, kH = 48;
    Lcg rnd{2024};
    std::uint64_t sum = 1469598103934665603ull;
    std::vector<std::uint8_t> bytes(kW * kH);
    for (int k = 0; k < 600; ++k) {
        const int shift = k % 5, factor = 1 << shift;
        const std::vector<RasterPoint> pts = RandomPolygon(rnd, kW, kH, factor);
        const RasterPolygon poly{static_cast<int>(pts.size()), pts.data()};
        RasterCanvas c;
        ASSERT_EQ(c.Create(kW, kH), 1);
        for (int i = 0; i < kW * kH; ++i) c.Pixels()[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
        for (int i = 0; i < kW * kH; ++i) bytes[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 255 : i * 7);
        MaskView mask{bytes.data(), kW, kH, true};
        const int red = rnd(0, 255), green = rnd(0, 255), blue = rnd(0, 255);
        const ColorRef colour = Rgb(red, green, blue);
        switch ((k / 5) % 6) {
            case 0: {
                SolidSpanFiller f(&c, nullptr, 0, 1, factor, shift, colour);
                ASSERT_EQ(f.Fill(poly), 1);
                break;
            }
            case 1: {
                SolidSpanFiller f(&c, &mask, 1, 0, factor, shift, colour);
                ASSERT_EQ(f.Fill(poly), 1);
                break;
            }
            case 2: {
                TintedSpanFiller f(&c, nullptr, 0, 1, factor, shift, colour, rnd(1, 254), 1, 0);
                ASSERT_EQ(f.Fill(poly), 1);
                break;
            }
            case 3: {
                SupersampledSolidSpanFiller f(&c, nullptr, 0, 1, factor, shift, colour, -factor, (kW + 2) * factor);
                ASSERT_EQ(f.Fill(poly), 1);
                break;
            }
            case 4: {
                SupersampledTintedSpanFiller f(&c, nullptr, 0, 1, factor, shift, colour, rnd(1, 254), 0, 1, 0,
                                               kW * factor);
                ASSERT_EQ(f.Fill(poly), 1);
                break;
            }
            default: {
                MaskView grid{bytes.data(), kW, kH, false};
                CoverageSpanFiller f(&grid, factor, shift);
                ASSERT_EQ(f.Fill(poly), 1);
                break;
            }
        }
        sum = Checksum(c.Pixels(), kW * kH, sum);
        for (std::uint8_t b : bytes) sum = (sum ^ b) * 1099511628211ull;
    }
    EXPECT_EQ(sum, 0xc4d3c0e4bf712cceull);
}

// Opaque gives the colour and invisible the background, exactly, whichever of the two is the
// lighter; between them each channel keeps the shift's rounding down.
TEST(Rasterizer, ApplyTransparency) {
    struct Case {
        ColorRef background, colour;
        int t;
        ColorRef expected;
    } cases[] = {
        {Rgb(0, 0, 0), Rgb(200, 100, 50), 0, Rgb(200, 100, 50)},
        {Rgb(255, 255, 255), Rgb(255, 0, 0), 0, Rgb(255, 0, 0)},
        {Rgb(255, 255, 255), Rgb(255, 0, 0), 255, Rgb(255, 255, 255)},
        {Rgb(0, 0, 0), Rgb(200, 100, 50), 255, Rgb(0, 0, 0)},
        {Rgb(10, 250, 128), Rgb(250, 10, 127), 255, Rgb(10, 250, 128)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 1, Rgb(0, 0, 0)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 128, Rgb(127, 127, 127)},
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 128, Rgb(127, 127, 127)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 254, Rgb(253, 253, 253)},
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 254, Rgb(1, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpanFiller::ApplyTransparency(c.background, c.colour, c.t), c.expected)
            << std::hex << c.background << " " << c.colour << std::dec << " t " << c.t;
}

TEST(PolygonRender, ChoosesTheFillerAndClampsTransparency) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(20, 20), 1);
    GradientRamp ramp;
    PixelTexture tex(1, 1, {0xFF});
    std::vector<RasterPoint> pts = {{2, 2, 0}, {10, 2, 0}, {10, 10, 0}, {2, 10, 0}};
    std::vector<RasterPoint> broken = pts;
    broken[0].brk = 1;
    std::uint8_t maskBytes[400] = {};
    MaskView mask{maskBytes, 20, 20, false};
    struct Case {
        const char* name;
        int factor, shift, transparency, useMask, supersample;
        bool brk;
        const BitmapTexture* bitmap;
        bool gradient, linear;
        FillPath want;
    } cases[] = {
        {"opaque factor 1", 1, 0, 0, 0, 0, false, nullptr, false, true, FillPath::Gdi},
        {"transparency -5 acts as 0", 1, 0, -5, 0, 0, false, nullptr, false, true, FillPath::Gdi},
        {"factor 4", 4, 2, 0, 0, 0, false, nullptr, false, true, FillPath::Solid},
        {"break flag", 1, 0, 0, 0, 0, true, nullptr, false, true, FillPath::Solid},
        {"mask", 1, 0, 0, 1, 0, false, nullptr, false, true, FillPath::Solid},
        {"translucent", 4, 2, 100, 0, 0, false, nullptr, false, true, FillPath::Tinted},
        {"transparency 300 acts as 255", 4, 2, 300, 0, 0, false, nullptr, false, true, FillPath::Tinted},
        {"supersampled", 4, 2, 0, 0, 1, false, nullptr, false, true, FillPath::SupersampledSolid},
        {"supersampled translucent", 4, 2, 9, 0, 1, false, &tex, true, true, FillPath::SupersampledTinted},
        {"bitmap before gradient", 4, 2, 0, 0, 0, false, &tex, true, true, FillPath::Bitmap},
        {"linear gradient", 1, 0, 0, 0, 0, false, nullptr, true, true, FillPath::LinearGradient},
        {"radial gradient", 1, 0, 0, 0, 0, false, nullptr, true, false, FillPath::RadialGradient},
    };
    for (const Case& k : cases) {
        c.Fill(Rgb(9, 9, 9));
        ramp.linear = k.linear;
        PolygonRenderArgs a;
        a.canvas = &c;
        a.mask = &mask;
        a.useMask = k.useMask;
        a.factor = k.factor;
        a.shift = k.shift;
        std::vector<RasterPoint> p = Scaled(k.brk ? broken : pts, k.factor);
        a.count = static_cast<int>(p.size());
        a.points = p.data();
        a.colour = Rgb(200, 0, 0);
        a.transparency = k.transparency;
        a.supersample = k.supersample;
        a.bufferWidth = 20 * k.factor;
        a.bitmap = k.bitmap;
        a.gradient = k.gradient ? &ramp : nullptr;
        a.shapeBox = {2, 2, 10, 10};
        EXPECT_EQ(PolygonRender(a).Fill(), k.want) << k.name;
        if (k.transparency >= 255) {
            EXPECT_EQ(c.GetPixel(5, 5), Rgb(9, 9, 9)) << k.name;
        }
    }
    PolygonRenderArgs few;
    few.canvas = &c;
    few.count = 2;
    few.points = pts.data();
    EXPECT_EQ(PolygonRender(few).Fill(), FillPath::None);
}

TEST(PolygonRender, GdiPathAndSpanFillerAgreeInside) {
    RasterCanvas a, b;
    ASSERT_EQ(a.Create(20, 20), 1);
    ASSERT_EQ(b.Create(20, 20), 1);
    a.Fill(0);
    b.Fill(0);
    std::vector<RasterPoint> pts = {{3, 2, 0}, {16, 5, 0}, {12, 17, 0}, {2, 14, 0}};
    PolygonRenderArgs args;
    args.canvas = &a;
    args.count = 4;
    args.points = pts.data();
    args.colour = 0xFFFFFF;
    EXPECT_EQ(PolygonRender(args).Fill(), FillPath::Gdi);
    SolidSpanFiller f(&b, nullptr, 0, 0, 1, 0, 0xFFFFFF);
    FillWith(f, pts);
    int differ = 0, filled = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            differ += a.GetPixel(x, y) != b.GetPixel(x, y);
            filled += a.GetPixel(x, y) != 0;
        }
    EXPECT_GT(filled, 100);
    EXPECT_LT(differ, 30);  // only along the edges
}

TEST(OutlineRender, SegmentsOfTheClosedOutlineAndContinuation) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(20, 20), 1);
    auto lit = [&](int x, int y) { return c.GetPixel(x, y) != 0; };
    // Square 2..10 with a two-point continuation going right at row 15.
    std::vector<LinePoint> pts = {{2, 2, 0, 1},  {10, 2, 0, 1}, {10, 10, 0, 1},
                                  {2, 10, 0, 1}, {2, 15, 0, 1}, {12, 15, 0, 1}};
    struct Case {
        int n1, n, extra1, extra2;
        bool closing32, closing50, cont;
    } cases[] = {
        {4, 4, 0, 0, true, false, false},  // 4 segments, the last 3 -> 0
        {4, 6, 0, 0, false, true, false},  // closing from point 5
        {4, 6, 1, 0, false, true, true},   // continuation in colour one
        {4, 6, 0, 1, false, true, false},  // colour two: one-pixel lines skip it
    };
    // A pixel of the closing segment from point 5, found by drawing it alone.
    int cx = -1, cy = 8;
    {
        RasterCanvas ref;
        ASSERT_EQ(ref.Create(20, 20), 1);
        ref.Fill(0);
        ref.DrawLine(12, 15, 2, 2, 255, 255, 255);
        for (int x = 0; x < 20; ++x)
            if (ref.GetPixel(x, cy) && x > 2) cx = x;
        ASSERT_GT(cx, 2);
    }
    for (const Case& k : cases) {
        c.Fill(0);
        OutlineRender(&c, nullptr, 0, 0, k.extra1, k.extra2, k.n1, k.n, pts.data(), 0x00FF00, 0xFFFFFF, 5, 0).Draw();
        EXPECT_TRUE(lit(5, 2));
        EXPECT_EQ(lit(2, 6), k.closing32) << k.n;
        EXPECT_EQ(lit(cx, cy), k.closing50) << k.n;
        EXPECT_EQ(lit(7, 15), k.cont) << k.n << k.extra1;
    }
    // Wide lines draw the continuation in colour two.
    c.Fill(0);
    OutlineRender(&c, nullptr, 0, 1, 0, 1, 4, 6, pts.data(), 0x00FF00, 0xFFFFFF, 1, 0).Draw();
    EXPECT_GT(render::GreenOf(c.GetPixel(7, 15)), 200);
    EXPECT_EQ(render::RedOf(c.GetPixel(7, 15)), 0);
    // Transparency beyond 255 acts as 255: wide lines leave the canvas alone.
    c.Fill(0);
    OutlineRender(&c, nullptr, 0, 1, 0, 0, 4, 4, pts.data(), 0, 0xFFFFFF, 3, 300).Draw();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_FALSE(lit(x, y));
    // A break flag moves without drawing; an inactive mask lets everything through.
    std::uint8_t bytes[400] = {};
    MaskView mask{bytes, 20, 20, false};
    std::vector<LinePoint> two = {{2, 2, 1, 1}, {10, 2, 0, 1}, {2, 8, 1, 1}, {10, 8, 0, 1}};
    c.Fill(0);
    OutlineRender(&c, &mask, 1, 0, 0, 0, 4, 4, two.data(), 0, 0xFFFFFF, 1, 0).Draw();
    EXPECT_TRUE(lit(5, 2));
    EXPECT_TRUE(lit(5, 8));
    EXPECT_FALSE(lit(10, 5));
    EXPECT_FALSE(lit(6, 5));
}

TEST(SimplePolygonFill, WritesCoverageForLaterMasking) {
    std::vector<std::uint8_t> bytes(16 * 16, 0);
    MaskView grid{bytes.data(), 16, 16, false};
    std::vector<RasterPoint> pts = Scaled({{2, 2, 0}, {12, 2, 0}, {12, 12, 0}, {2, 12, 0}}, 4);
    SimplePolygonFill(&grid, 4, 2, 4, pts.data()).Fill();
    grid.active = true;
    RasterCanvas c;
    ASSERT_EQ(c.Create(16, 16), 1);
    c.Fill(0);
    SolidSpanFiller f(&c, &grid, 1, 1, 1, 0, 0xFFFFFF);
    FillWith(f, {{0, 0, 0}, {16, 0, 0}, {16, 16, 0}, {0, 16, 0}});
    EXPECT_EQ(c.GetPixel(5, 5), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(1, 5), 0u);
    EXPECT_EQ(c.GetPixel(5, 14), 0u);
}

}  // namespace
}  // namespace glim
