// The device context over the canvas: polygons by fill mode, Bezier curves,
// pens, text through FreeType and copies between canvases.

#include <gtest/gtest.h>

#include "render/canvas/device_context.h"

namespace glim {
namespace {

using render::Rgb;

TEST(DeviceContext, PolygonFillModes) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(40, 40), 1);
    DeviceContext* dc = c.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc, c.GetDC());
    // A five-pointed star: its centre is inside by winding, outside by even-odd.
    const PointI star[5] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    dc->SelectPen({PenStyle::Null, 1, 0});
    dc->SelectBrush({BrushStyle::Solid, 0xFFFFFF});
    for (FillMode mode : {FillMode::Alternate, FillMode::Winding}) {
        c.Fill(0);
        dc->SetPolyFillMode(mode);
        dc->Polygon(star, 5);
        EXPECT_EQ(c.GetPixel(20, 20) != 0, mode == FillMode::Winding);
        EXPECT_NE(c.GetPixel(20, 8), 0u);  // a point of the star
        EXPECT_EQ(c.GetPixel(2, 30), 0u);
    }
    // Pixels whose centres lie inside: a 4 x 3 rectangle fills exactly 12.
    c.Fill(0);
    const PointI rect[4] = {{5, 5}, {9, 5}, {9, 8}, {5, 8}};
    dc->Polygon(rect, 4);
    int n = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) n += c.GetPixel(x, y) != 0;
    EXPECT_EQ(n, 12);
    EXPECT_NE(c.GetPixel(5, 5), 0u);
    EXPECT_EQ(c.GetPixel(9, 5), 0u);
}

TEST(DeviceContext, PensRectanglesAndBeziers) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(40, 40), 1);
    c.Fill(0);
    DeviceContext* dc = c.GetDC();
    Pen old = dc->SelectPen({PenStyle::Solid, 1, Rgb(255, 0, 0)});
    dc->SelectBrush({BrushStyle::Solid, Rgb(0, 0, 255)});
    dc->Rectangle(2, 2, 12, 10);
    EXPECT_EQ(c.GetPixel(2, 2), Rgb(255, 0, 0));   // outline
    EXPECT_EQ(c.GetPixel(11, 9), Rgb(255, 0, 0));  // inside the right/bottom edge
    EXPECT_EQ(c.GetPixel(6, 6), Rgb(0, 0, 255));   // brush
    EXPECT_EQ(c.GetPixel(12, 10), 0u);
    dc->SelectPen(old);
    // A Bezier from (20, 30) to (38, 30) bulging upwards passes near y = 30 - 0.75 * 20.
    c.Fill(0);
    dc->SelectPen({PenStyle::Solid, 1, 0xFFFFFF});
    const PointI bez[4] = {{20, 30}, {20, 10}, {38, 10}, {38, 30}};
    dc->PolyBezier(bez, 4);
    bool top = false;
    for (int y = 14; y <= 16; ++y) top = top || c.GetPixel(29, y) != 0;
    EXPECT_TRUE(top);
    EXPECT_EQ(c.GetPixel(29, 30), 0u);
    // The viewport origin moves everything.
    c.Fill(0);
    dc->SetViewportOrg(10, 0);
    dc->SetPixel(0, 0, 0xFFFFFF);
    dc->SetViewportOrg(0, 0);
    EXPECT_NE(c.GetPixel(10, 0), 0u);
}

TEST(DeviceContext, TextIsDrawnInTheTextColourWithinItsExtent) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(120, 40), 1);
    c.Fill(0xFFFFFF);
    DeviceContext* dc = c.GetDC();
    dc->SelectFont({"DejaVu Sans", 20, false, false});
    if (!dc->HasFont()) GTEST_SKIP() << "no font installed";
    dc->SetTextColor(Rgb(0, 0, 0));
    dc->SetBkMode(BkMode::Transparent);
    TextExtent ext = dc->GetTextExtent("Hill");
    EXPECT_GT(ext.width, 20);
    EXPECT_LT(ext.width, 80);
    EXPECT_GE(ext.height, 20);
    EXPECT_EQ(dc->GetTextExtent("").width, 0);
    dc->TextOut(5, 5, "Hill");
    int dark = 0, outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool isDark = render::RedOf(c.GetPixel(x, y)) < 128;
            const bool in = x >= 5 && x < 5 + ext.width + 2 && y >= 5 && y < 5 + ext.height;
            dark += isDark && in;
            outside += isDark && !in;
        }
    EXPECT_GT(dark, 40);
    EXPECT_EQ(outside, 0);
    // Wider text is wider; bad UTF-8 does not stop the drawing.
    EXPECT_GT(dc->GetTextExtent("Hill Hill").width, ext.width);
    dc->TextOut(5, 5, std::string("\xFF\xC3 ok", 5));
    // Opaque mode fills the background box first.
    c.Fill(0xFFFFFF);
    dc->SetBkMode(BkMode::Opaque);
    dc->SetBkColor(Rgb(0, 255, 0));
    dc->TextOut(0, 0, "i");
    EXPECT_EQ(c.GetPixel(0, ext.height - 1), Rgb(0, 255, 0));
}

TEST(DeviceContext, FontLookupFindsInstalledFaces) {
    EXPECT_FALSE(FindFontFile("DejaVu Sans", false, false).empty());
    EXPECT_FALSE(FindFontFile("Liberation Serif", true, true).empty());
}

TEST(DeviceContext, BitBltAndStretchBltClip) {
    RasterCanvas src, dst;
    ASSERT_EQ(src.Create(4, 4), 1);
    ASSERT_EQ(dst.Create(8, 8), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.PutPixel(x, y, static_cast<std::uint32_t>(1 + y * 4 + x));
    dst.Fill(0);
    DeviceContext* dc = dst.GetDC();
    dc->BitBlt(6, 6, 10, 10, src, 0, 0);  // mostly outside both
    EXPECT_EQ(dst.Pixels()[6 * 8 + 6], 1u);
    EXPECT_EQ(dst.Pixels()[7 * 8 + 7], 6u);
    // A picture's pixels stretched to twice their size, then cut by the canvas's edges, then at
    // their own size, where the fourth byte of a pixel is dropped.
    const PixelBlock block{src.Pixels(), 4, 4};
    dc->StretchBlt(0, 0, 8, 8, block);
    EXPECT_EQ(dst.Pixels()[0], 1u);
    EXPECT_EQ(dst.Pixels()[1], 1u);
    EXPECT_EQ(dst.Pixels()[7 * 8 + 7], 16u);
    dst.Fill(0);
    dc->StretchBlt(-4, 6, 8, 8, block);
    EXPECT_EQ(dst.Pixels()[6 * 8 + 0], 3u);
    EXPECT_EQ(dst.Pixels()[7 * 8 + 3], 4u);
    EXPECT_EQ(dst.Pixels()[5 * 8 + 0], 0u);
    EXPECT_EQ(dst.Pixels()[6 * 8 + 4], 0u);
    src.PutPixel(0, 0, 0xFF000001u);
    dc->StretchBlt(6, 6, 4, 4, block);
    EXPECT_EQ(dst.Pixels()[6 * 8 + 6], 1u);
    EXPECT_EQ(dst.Pixels()[7 * 8 + 7], 6u);
    Bitmap32 bm;
    bm.Create(2, 1);
    bm.pixels = {0xABCDEF, 0x123456};
    dc->DrawBitmap(-1, 0, bm);
    EXPECT_EQ(dst.Pixels()[0], 0x123456u);
}

}  // namespace
}  // namespace glim
