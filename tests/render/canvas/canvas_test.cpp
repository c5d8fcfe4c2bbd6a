// Raster canvas: pixels, blends, rectangles, clipped lines and compositing.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/canvas/raster_canvas.h"

namespace glim {
namespace {

using render::Rgb;

// Counts pixels that differ from the background colour.
int CountNot(const RasterCanvas& c, ColorRef bg) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) n += c.GetPixel(x, y) != bg;
    return n;
}

std::vector<std::pair<int, int>> Marked(const RasterCanvas& c, ColorRef bg) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) != bg) out.emplace_back(x, y);
    return out;
}

TEST(RasterCanvas, CreateReleaseAndSizes) {
    RasterCanvas c;
    EXPECT_FALSE(c.HasBitmap());
    EXPECT_EQ(c.Create(0, 5), 0);
    EXPECT_EQ(c.Create(-3, 5), 0);
    EXPECT_EQ(c.Create(RasterCanvas::kMaxSide + 1, 1), 0);
    EXPECT_EQ(c.Create(8, 6), 1);
    EXPECT_TRUE(c.HasBitmap());
    EXPECT_TRUE(c.HasSize(8, 6));
    c.EnsureSize(0, 9);  // ignored
    EXPECT_TRUE(c.HasSize(8, 6));
    c.EnsureSize(3, 2);
    EXPECT_TRUE(c.HasSize(3, 2));
    c.Release();
    EXPECT_EQ(c.Width(), 0);
    EXPECT_FALSE(c.HasBitmap());
    // An empty canvas ignores drawing.
    c.FillRectXYWH(0, 0, 10, 10, 1, 2, 3);
    c.DrawLine(0, 0, 5, 5, 1, 2, 3);
    c.DrawWideLine(0, 0, 5, 9, 0xFF, 3, 0);
    EXPECT_EQ(c.GetPixel(0, 0), 0u);
    // OpenGL is never ready here, whatever the switch says.
    c.EnableOpenGL(1);
    EXPECT_FALSE(c.IsReady());
}

TEST(RasterCanvas, PixelOrdersAndOutsideAccess) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(4, 3), 1);
    c.SetPixel(1, 1, Rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(c.Pixels()[1 * 4 + 1], 0x112233u);  // stored as 0x00RRGGBB
    EXPECT_EQ(c.GetPixel(1, 1), Rgb(0x11, 0x22, 0x33));
    c.PutPixel(2, 1, 0x445566);
    EXPECT_EQ(c.GetPixel(2, 1), Rgb(0x44, 0x55, 0x66));
    c.FillRGB(9, 8, 7);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100000, 5}}) {
        c.SetPixel(x, y, 0xFFFFFF);
        c.PutPixel(x, y, 0xFFFFFF);
        c.BlendPixel(x, y, 0, 0xFFFFFF);
        EXPECT_EQ(c.GetPixel(x, y), 0u) << x << "," << y;
    }
    EXPECT_EQ(CountNot(c, Rgb(9, 8, 7)), 0);
}

// Opacity 0 leaves the background and full opacity (255) gives the colour, exactly, whichever
// channel is the lighter; in between each channel keeps the shift's rounding down. Every blend
// of the canvas gives the same: a run long enough for the vector code and its plain tail, a row,
// a column, and one pixel by its transparency (255 - opacity).
TEST(RasterCanvas, BlendFormulas) {
    struct Case {
        ColorRef background, colour;
        int a;
        ColorRef expected;
    } cases[] = {
        {Rgb(10, 250, 128), Rgb(250, 10, 127), 0, Rgb(10, 250, 128)},
        {Rgb(10, 250, 128), Rgb(250, 10, 127), 255, Rgb(250, 10, 127)},
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 255, Rgb(255, 255, 255)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 255, Rgb(0, 0, 0)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 0, Rgb(255, 255, 255)},
        {Rgb(10, 250, 128), Rgb(250, 10, 127), 1, Rgb(10, 249, 127)},
        {Rgb(10, 250, 128), Rgb(250, 10, 127), 128, Rgb(130, 130, 127)},
        {Rgb(10, 250, 128), Rgb(250, 10, 127), 254, Rgb(248, 11, 127)},
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 254, Rgb(253, 253, 253)},
    };
    constexpr int kW = 11;
    RasterCanvas c;
    ASSERT_EQ(c.Create(kW, 4), 1);
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "background " << t.background << " colour " << t.colour
                                          << std::dec << " opacity " << t.a);
        const int r = render::RedOf(t.colour), g = render::GreenOf(t.colour), b = render::BlueOf(t.colour);
        c.Fill(t.background);
        c.BlendRect(0, 0, kW, 1, r, g, b, t.a);
        c.BlendHLine(0, 1, kW, r, g, b, t.a);
        for (int x = 0; x < kW; ++x) {
            EXPECT_EQ(c.GetPixel(x, 0), t.expected) << "rectangle, pixel " << x;
            EXPECT_EQ(c.GetPixel(x, 1), t.expected) << "row, pixel " << x;
        }
        c.BlendVLine(3, 0, 4, r, g, b, t.a);
        EXPECT_EQ(c.GetPixel(3, 3), t.expected) << "column";
        c.BlendPixel(5, 3, 255 - t.a, t.colour);
        EXPECT_EQ(c.GetPixel(5, 3), t.expected) << "pixel";
        EXPECT_EQ(c.GetPixel(4, 3), t.background);
    }
    // The fourth byte survives a blend.
    c.Pixels()[0] = 0x7F000000u | 0x101010u;
    c.BlendPixel(0, 0, 100, 0xFFFFFF);
    EXPECT_EQ(c.Pixels()[0] >> 24, 0x7Fu);
}

// Runs of every length and alignment, through the vector and the plain code
// alike, give each pixel exactly what the one-pixel formula gives it, keep its
// fourth byte and leave the pixels around them alone.
TEST(RasterCanvas, RunsFillAndMixEachPixelByTheFormula) {
    constexpr int kW = 48;
    auto start = [](int i) { return static_cast<std::uint32_t>(i * 2654435761u) ^ (i % 3 == 0 ? 0xA5000000u : 0u); };
    auto mix = [](std::uint32_t d, std::uint32_t s, int a) {
        if (a == 255) return (d & 0xFF000000u) | (s & 0xFFFFFFu);  // full opacity: the colour itself
        std::uint32_t out = d & 0xFF000000u;
        for (int sh = 0; sh < 24; sh += 8) {
            const int sv = static_cast<int>((s >> sh) & 0xFF), dv = static_cast<int>((d >> sh) & 0xFF);
            out |= static_cast<std::uint32_t>((((sv - dv) * a + dv * 256) >> 8) & 0xFF) << sh;
        }
        return out;
    };
    RasterCanvas c;
    ASSERT_EQ(c.Create(kW, 1), 1);
    for (int a : {0, 1, 100, 255, 256, -7, 300})
        for (int x0 = 0; x0 < 4; ++x0)
            for (int n = 0; n <= kW - 4; ++n) {
                for (int i = 0; i < kW; ++i) c.Pixels()[i] = start(i);
                c.BlendRect(x0, 0, n, 1, 0x12, 0xF0, 0x7F, a);
                for (int i = 0; i < kW; ++i) {
                    const bool inside = i >= x0 && i < x0 + n;
                    ASSERT_EQ(c.Pixels()[i], inside ? mix(start(i), 0x12F07F, a) : start(i))
                        << "opacity " << a << ", run " << x0 << "+" << n << ", pixel " << i;
                }
                if (a != 0) continue;
                c.FillRectXYWH(x0, 0, n, 1, 0x12, 0xF0, 0x7F);
                for (int i = 0; i < kW; ++i)
                    ASSERT_EQ(c.Pixels()[i], i >= x0 && i < x0 + n ? 0x12F07Fu : start(i)) << x0 << "+" << n;
            }
}

TEST(RasterCanvas, ClipRectAndSpans) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 8), 1);
    struct Case {
        int x, y, w, h;
        bool ok;
        int cx, cy, cw, ch;
    } cases[] = {
        {2, 3, 4, 2, true, 2, 3, 4, 2},   {-3, -2, 6, 5, true, 0, 0, 3, 3},
        {8, 6, 10, 10, true, 8, 6, 2, 2}, {12, 0, 3, 3, false, 0, 0, 0, 0},
        {0, 0, 0, 3, false, 0, 0, 0, 0},  {-2000000000, -2000000000, 2100000000, 2100000000, true, 0, 0, 10, 8},
    };
    for (const Case& k : cases) {
        int x = k.x, y = k.y, w = k.w, h = k.h;
        EXPECT_EQ(c.ClipRect(x, y, w, h), k.ok) << k.x << "," << k.y;
        if (k.ok) {
            EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{k.cx, k.cy, k.cw, k.ch}));
        }
    }
    c.FillRGB(0, 0, 0);
    c.FillSpan(3, 3, 1, 0xFFFFFF);   // ends coincide: nothing
    c.FillSpan(-5, 0, 2, 0xFFFFFF);  // both clamp to 0: nothing
    c.FillSpan(5, 20, 8, 0xFFFFFF);  // row outside
    EXPECT_EQ(CountNot(c, 0), 0);
    c.FillSpan(-5, 2, 3, 0xFFFFFF);  // 0..2
    c.FillSpan(7, 50, 4, 0xFFFFFF);  // 7..9
    EXPECT_EQ(Marked(c, 0), (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {7, 4}, {8, 4}, {9, 4}}));
}

TEST(RasterCanvas, FrameBoxAndBevel) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(12, 12), 1);
    c.FillRGB(0, 0, 0);
    c.SetColor(0xFFFFFF);
    c.FrameBox(6, 5, 1, 1);  // corners given in any order
    // Columns 1..5, rows 1..4: border only.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            bool inBox = x >= 1 && x <= 5 && y >= 1 && y <= 4;
            bool border = inBox && (x == 1 || x == 5 || y == 1 || y == 4);
            EXPECT_EQ(c.GetPixel(x, y) != 0, border) << x << "," << y;
        }
    // A box lower than twice the line width: top and bottom bands only.
    c.FillRGB(0, 0, 0);
    c.SetLineWidth(3);
    c.FrameBox(0, 0, 10, 5);
    EXPECT_EQ(CountNot(c, 0), 10 * 5);  // rows 0..2 and 2..4 overlap; sides have H - 2L < 0
    c.FillRGB(0, 0, 0);
    c.SetLineWidth(1);
    c.FrameBevelBox(0, 0, 9, 9);  // covers 0..9 inclusive
    EXPECT_NE(c.GetPixel(4, 9), 0u);
    EXPECT_NE(c.GetPixel(9, 4), 0u);
    EXPECT_EQ(c.GetPixel(0, 0), 0u);  // the corners are cut
    EXPECT_EQ(c.GetPixel(4, 4), 0u);
}

TEST(RasterCanvas, DrawLineClippingAndEnds) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    struct Case {
        int x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;
    } cases[] = {
        {2, 2, 2, 2, {}},                        // a point to itself draws nothing
        {1, 3, 4, 3, {{1, 3}, {2, 3}, {3, 3}}},  // the end point is never drawn
        {5, 1, 5, 4, {{5, 1}, {5, 2}, {5, 3}}},
        {-5, -1, -1, 8, {}},                      // both ends left of the canvas
        {3, 12, 7, 20, {}},                       // both below
        {-4, 2, 3, 2, {{0, 2}, {1, 2}, {2, 2}}},  // cut at the left edge
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const Case& k : cases) {
        c.FillRGB(0, 0, 0);
        c.DrawLine(k.x0, k.y0, k.x1, k.y1, 255, 255, 255);
        auto got = Marked(c, 0);
        std::sort(got.begin(), got.end(),
                  [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        auto want = k.pixels;
        std::sort(want.begin(), want.end(),
                  [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        EXPECT_EQ(got, want) << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1;
    }
    // A line crossing the whole canvas is cut at both edges and stays inside.
    c.FillRGB(0, 0, 0);
    c.DrawLine(-1000000, -500000, 1000000, 500000, 255, 255, 255);
    EXPECT_GT(CountNot(c, 0), 5);
    EXPECT_NE(c.GetPixel(0, 0), 0u);  // the line runs through the origin, y = x / 2
    EXPECT_NE(c.GetPixel(8, 4), 0u);
}

TEST(RasterCanvas, DashedLineShowsTwoSkipsFour) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(20, 1), 1);
    c.FillRGB(0, 0, 0);
    c.SetLineStyle(2);
    c.DrawLine(0, 0, 19, 0, 255, 255, 255);
    std::string pattern;
    for (int x = 0; x < 19; ++x) pattern += c.GetPixel(x, 0) ? '#' : '.';
    EXPECT_EQ(pattern, "##....##....##....#");
    // Restarts at each call.
    c.FillRGB(0, 0, 0);
    c.DrawLine(0, 0, 3, 0, 255, 255, 255);
    c.DrawLine(3, 0, 6, 0, 255, 255, 255);
    pattern.clear();
    for (int x = 0; x < 7; ++x) pattern += c.GetPixel(x, 0) ? '#' : '.';
    EXPECT_EQ(pattern, "##.##..");
}

TEST(RasterCanvas, MaskedLinesAndLineTo) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(6, 1), 1);
    c.FillRGB(0, 0, 0);
    std::uint8_t bytes[6] = {255, 0, 255, 0, 1, 0};
    MaskView mask{bytes, 6, 1, true};
    c.SetColor(0xFFFFFF);
    c.MoveTo(0, 0);
    c.LineToMasked(&mask, 6, 0);
    EXPECT_EQ(Marked(c, 0), (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {4, 0}}));
    EXPECT_EQ(c.CurrentX(), 6);
    // An inactive mask lets everything through.
    mask.active = false;
    c.FillRGB(0, 0, 0);
    c.DrawLineMasked(&mask, 0, 0, 6, 0, 255, 255, 255);
    EXPECT_EQ(CountNot(c, 0), 5);  // clipped to column 5, which as the end point is not drawn
}

// The forms meant for callers that stay inside must still stay inside when a
// caller does not (checked under the address sanitizer).
TEST(RasterCanvas, UncheckedFormsNeverLeaveTheCanvas) {
    RasterCanvas c, small, big;
    ASSERT_EQ(c.Create(8, 8), 1);
    ASSERT_EQ(small.Create(3, 2), 1);
    ASSERT_EQ(big.Create(20, 20), 1);
    c.FillRGB(0, 0, 0);
    small.FillRGB(255, 0, 0);
    big.FillRGB(0, 255, 0);
    c.HLine(-50, 3, 50, 1, 1, 1);
    c.VLine(3, -50, 50, 1, 1, 1);
    c.HLine(0, 99, 5, 1, 1, 1);
    c.BlendHLine(-9, 4, 99, 9, 9, 9, 128);
    c.BlendVLine(4, -9, 99, 9, 9, 9, 128);
    c.LineUnclipped(-30, -30, 40, 40, 5, 5, 5);
    c.BlendLineUnclipped(40, -30, -30, 40, 5, 5, 5, 100);
    // Whole-canvas forms with canvases of other sizes use the shared area.
    c.CopyFrom(small);
    small.CopyFrom(big);
    c.CopyTo(small);
    // Placed and scaled forms far outside, half outside and scaled huge.
    c.PasteAt(big, -15, -15);
    c.PasteAt(big, 100, 100);
    c.PasteAlphaAt(small, 6, 7);
    c.ReadRegion(big, -3, -3);
    c.BlendFrom(small, -2, -2, 7.5f, 200);
    c.PasteScaled(small, 1, 1, 1000.0f, 0.01f);
    c.PasteScaledX(big, -7, 2, 0.3f);
    c.PasteStretched(small, -5, -5, 100000, 3);
    c.CaptureFrom(big, 15, 15, 10, 10);  // reads past big's edge: black there
    EXPECT_TRUE(c.HasSize(10, 10));
    EXPECT_EQ(c.GetPixel(9, 9), 0u);
    EXPECT_EQ(c.GetPixel(0, 0), big.GetPixel(15, 15));
}

TEST(RasterCanvas, CompositingFormulas) {
    RasterCanvas d, s;
    ASSERT_EQ(d.Create(2, 1), 1);
    ASSERT_EQ(s.Create(1, 1), 1);
    s.PutPixel(0, 0, 0xC86440);  // r 200, g 100, b 64
    struct Case {
        const char* name;
        void (*op)(RasterCanvas&, const RasterCanvas&);
        std::uint32_t want;
    } cases[] = {
        {"paste", [](RasterCanvas& d, const RasterCanvas& s) { d.PasteAt(s, 1, 0); }, 0xC86440},
        {"paste keyed (key hit)", [](RasterCanvas& d, const RasterCanvas& s) { d.PasteKeyedAt(s, 1, 0, 200, 100, 64); },
         0x646460},
    };
    for (const Case& k : cases) {
        d.PutPixel(0, 0, 0x646460);
        d.PutPixel(1, 0, 0x646460);  // r 100, g 100, b 96
        k.op(d, s);
        EXPECT_EQ(d.Pixels()[1] & 0xFFFFFF, k.want) << k.name;
        EXPECT_EQ(d.Pixels()[0], 0x646460u) << k.name << " touched the pixel beside";
    }
    // Paste with the source's fourth byte as opacity.
    s.PutPixel(0, 0, 0x80FF0000u);
    d.PutPixel(1, 0, 0x000000FFu);
    d.PasteAlphaAt(s, 1, 0);
    EXPECT_EQ(d.Pixels()[1] & 0xFFFFFF, 0x7F007Fu);
}

TEST(RasterCanvas, BlitToCopiesFromTheSourcePoint) {
    RasterCanvas src, dst;
    ASSERT_EQ(src.Create(40, 30), 1);
    ASSERT_EQ(dst.Create(40, 30), 1);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) src.PutPixel(x, y, static_cast<std::uint32_t>(y * 40 + x));
    dst.FillRGB(1, 2, 3);
    src.BlitTo(dst, 10, 20);
    EXPECT_EQ(dst.Pixels()[0], static_cast<std::uint32_t>(20 * 40 + 10));
    EXPECT_EQ(dst.Pixels()[9 * 40 + 29], static_cast<std::uint32_t>(29 * 40 + 39));
    EXPECT_EQ(dst.GetPixel(30, 0), Rgb(1, 2, 3));  // nothing beyond the source
}

TEST(RasterCanvas, ScaledPastes) {
    RasterCanvas src, dst;
    ASSERT_EQ(src.Create(2, 2), 1);
    src.PutPixel(0, 0, 1);
    src.PutPixel(1, 0, 2);
    src.PutPixel(0, 1, 3);
    src.PutPixel(1, 1, 4);
    ASSERT_EQ(dst.Create(6, 6), 1);
    dst.FillRGB(0, 0, 0);
    dst.PasteScaled(src, 1, 1, 2.0f, 2.0f);
    EXPECT_EQ(dst.Pixels()[1 * 6 + 1], 1u);
    EXPECT_EQ(dst.Pixels()[2 * 6 + 2], 1u);
    EXPECT_EQ(dst.Pixels()[1 * 6 + 3], 2u);
    EXPECT_EQ(dst.Pixels()[4 * 6 + 4], 4u);
    EXPECT_EQ(dst.Pixels()[5 * 6 + 5], 0u);
    dst.FillRGB(0, 0, 0);
    dst.PasteStretched(src, -2, 0, 4, 4);  // left half clipped: source columns start at 1
    EXPECT_EQ(dst.Pixels()[0], 2u);
    EXPECT_EQ(dst.Pixels()[3 * 6 + 1], 4u);
    EXPECT_EQ(dst.Pixels()[2], 0u);
}

}  // namespace
}  // namespace glim
