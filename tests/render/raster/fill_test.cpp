// Gradient and bitmap span fillers: mapping a pixel into ramp or bitmap space.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/raster/bitmap_fillers.h"
#include "render/raster/gradient_fillers.h"
#include "render/raster/render_records.h"
#include "support/pixel_texture.h"

namespace glim {
namespace {

using render::Rgb;

// A ramp whose red channel is the index, opaque.
GradientRamp IndexRamp(bool linear) {
    GradientRamp g;
    g.linear = linear;
    for (int i = 0; i < 256; ++i) {
        g.red[i] = i;
        g.green[i] = 0;
        g.blue[i] = 255 - i;
        g.transparency[i] = 0;
    }
    return g;
}

// Fills the rectangle (0,0)-(w,h) at factor 1 without anti-aliasing.
void FillRect(RasterCanvas& c, const GradientRamp& g, RectI box, int w, int h, int tintGreen = 0) {
    std::vector<RasterPoint> pts = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    PolygonRenderArgs a;
    a.canvas = &c;
    a.antiAlias = 0;
    a.count = 4;
    a.points = pts.data();
    a.gradient = &g;
    a.shapeBox = box;
    a.tintGreen = tintGreen;
    PolygonRender(a).Fill();
}

TEST(GradientFill, LinearIndexAcrossTheBox) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(120, 4), 1);
    c.Fill(0);
    GradientRamp g = IndexRamp(true);
    FillRect(c, g, {0, 0, 100, 4}, 110, 3);
    struct {
        int x, index;
    } cases[] = {{0, 0}, {50, 127}, {100, 254}, {105, 255}};
    for (auto k : cases) EXPECT_EQ(render::RedOf(c.GetPixel(k.x, 1)), k.index) << k.x;
    // Matrix two scales the gradient: doubled, the ramp spans twice the box.
    LinearGradientSpanFiller f(&c, nullptr, 0, 0, 1, 0, &g, {0, 0, 100, 4}, 0, 0, 1.0f, {}, {2, 0, 0, 2}, 0, 0);
    f.Begin();
    ColorRef K;
    int k;
    f.ColorAt(100, 0, K, k);
    EXPECT_EQ(render::RedOf(K), ((25 + 50) * 1305) >> 9);
}

TEST(GradientFill, RadialIndexFromTheCentre) {
    GradientRamp g = IndexRamp(false);
    RasterCanvas c;
    ASSERT_EQ(c.Create(4, 4), 1);
    RadialGradientSpanFiller f(&c, nullptr, 0, 0, 1, 0, &g, {0, 0, 100, 100}, 0, 0, 1.0f, {}, {}, 0, 0);
    f.Begin();
    struct {
        int x, y, index;
    } cases[] = {
        // the shifts are arithmetic: the negative side rounds away from 0
        {50, 50, 0}, {100, 50, 254}, {101, 50, 255}, {50, 0, 255}, {50, 100, 254}, {0, 0, 255}, {-100000, 7, 255}};
    for (auto k : cases) {
        ColorRef K;
        int t;
        f.ColorAt(k.x, k.y, K, t);
        EXPECT_EQ(render::RedOf(K), k.index) << k.x << "," << k.y;
    }
}

TEST(GradientFill, TintAndRampTransparency) {
    GradientRamp g = IndexRamp(true);
    for (int i = 0; i < 256; ++i) g.green[i] = 240;
    int r, gg, b, t;
    g.GetRampColor(-7, 1, 1, r, gg, b, t);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(gg, 255);  // +30, at most 255
    EXPECT_EQ(b, 255);   // only green is tinted when both are set
    g.GetRampColor(400, 0, 1, r, gg, b, t);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 30);

    RasterCanvas c;
    ASSERT_EQ(c.Create(20, 4), 1);
    c.Fill(Rgb(10, 10, 10));
    GradientRamp clear = IndexRamp(true);
    for (int i = 0; i < 256; ++i) clear.transparency[i] = 255;
    FillRect(c, clear, {0, 0, 20, 4}, 20, 3);
    const ColorRef px = c.GetPixel(10, 1);
    EXPECT_LE(std::abs(render::RedOf(px) - 10), 1);
    EXPECT_LE(std::abs(render::BlueOf(px) - 10), 1);
}

TEST(BitmapFill, TilingColourKeyAndAlpha) {
    std::vector<ColorRef> px(10 * 2);
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 10; ++u) px[v * 10 + u] = Rgb(u * 10, v * 100, 0);
    PixelTexture tex(10, 2, px);
    RasterCanvas c;
    ASSERT_EQ(c.Create(4, 4), 1);
    BitmapSpanFiller f(&c, nullptr, 0, 1, 1, 0, &tex, 1.0f, 0, {}, {}, 0, 0, 0, 0, 0, 0);
    f.Begin();
    struct {
        int x, col;
    } cases[] = {{-10, 0}, {-1, 9}, {10, 0}, {13, 3}, {-21, 9}};
    for (auto k : cases) {
        ColorRef K;
        int t;
        ASSERT_TRUE(f.TexelAt(k.x, 0, K, t));
        EXPECT_EQ(render::RedOf(K), k.col * 10) << k.x;
        EXPECT_EQ(t, 0);
    }
    // Texture offset and translation move the picture.
    BitmapSpanFiller moved(&c, nullptr, 0, 1, 1, 0, &tex, 1.0f, 0, {}, {}, 2.0f, 0, 1.0f, 1.0f, 0, 0);
    moved.Begin();
    ColorRef K;
    int t;
    ASSERT_TRUE(moved.TexelAt(5, 0, K, t));
    EXPECT_EQ(K, Rgb(40, 100, 0));

    // A colour-keyed texel is not drawn; an alpha-0 texel is not drawn.
    tex.SetColorKey(true, Rgb(30, 0, 0));
    EXPECT_FALSE(f.TexelAt(3, 0, K, t));
    EXPECT_TRUE(f.TexelAt(4, 0, K, t));
    std::vector<std::uint8_t> alpha(20, 255);
    alpha[4] = 0;
    alpha[5] = 128;
    tex.SetAlpha(alpha);
    EXPECT_FALSE(f.TexelAt(4, 0, K, t));
    ASSERT_TRUE(f.TexelAt(3, 0, K, t));  // with alpha the key no longer applies
    ASSERT_TRUE(f.TexelAt(5, 0, K, t));
    EXPECT_EQ(t, 127);  // (128 * 0 >> 8) - 128 + 255
}

TEST(BitmapFill, SpanOnAPixelBoundaryKeepsTheRunColour) {
    PixelTexture tex(1, 1, {Rgb(0, 200, 0)});
    RasterCanvas c;
    ASSERT_EQ(c.Create(12, 4), 1);
    c.Fill(0);
    std::vector<RasterPoint> pts = {{8, 0, 0}, {36, 0, 0}, {36, 12, 0}, {8, 12, 0}};  // x 2..9 at factor 4
    BitmapSpanFiller f(&c, nullptr, 0, 1, 4, 2, &tex, 1.0f, 0, {}, {}, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(f.Fill({4, pts.data()}), 1);
    EXPECT_EQ(c.GetPixel(2, 1), Rgb(0, 200, 0));  // first pixel: no end-pixel mix
    EXPECT_EQ(c.GetPixel(1, 1), 0u);
    // The right end (last sub-pixel 35, offset 3) mixes 3/4 of the texel.
    EXPECT_EQ(render::GreenOf(c.GetPixel(8, 1)), (200 * 3) >> 2);
}

// A run works the mapping out along its row, plainly where its ends show the
// numbers stay small; every pixel still gets what ColorAt and TexelAt give it,
// for mappings well inside, near and beyond that range on the same canvas.
TEST(FillMatrices, RunsAgreeWithTheMappingOfEachPixel) {
    constexpr int kW = 40, kH = 6;
    const AffineF turned{0.8f, 0.5f, -0.7f, 0.6f};
    struct Case {
        AffineF m1, m2;
        float originX;
    } cases[] = {
        {{}, {}, 0},
        {turned, {1.5f, 0.2f, 0.3f, -0.5f}, 3.5f},
        {{4e-8f, 0, 0, 1}, {}, -9},         // the first stage leaves the plain range part way along a row
        {{1e-7f, 0, 0, 1}, {}, 0},          // ... and stays just inside it
        {{}, {1e-8f, 0, 0, 5e-8f}, 2},      // the second stage leaves it
        {{}, {2e-6f, 1e-7f, 0, 1}, -30},    // ... and stays inside it
        {{1e-9f, 0, 0, 1e-9f}, turned, 0},  // clamped almost everywhere
    };
    std::vector<RasterPoint> pts = {{0, 0, 0}, {kW, 0, 0}, {kW, kH, 0}, {0, kH, 0}};
    std::vector<ColorRef> texels(7 * 5);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = Rgb(static_cast<int>(i) * 7, 255 - static_cast<int>(i), 9);
    PixelTexture tex(7, 5, texels);
    for (const Case& k : cases) {
        const int n = static_cast<int>(&k - cases);
        for (bool radial : {false, true}) {
            GradientRamp g = IndexRamp(!radial);
            RasterCanvas c;
            ASSERT_EQ(c.Create(kW, kH), 1);
            std::unique_ptr<GradientSpanFiller> f;
            if (radial)
                f = std::make_unique<RadialGradientSpanFiller>(&c, nullptr, 0, 0, 1, 0, &g, RectI{0, 0, kW, kH}, 0, 0,
                                                               1.0f, k.m1, k.m2, k.originX, 1.0f);
            else
                f = std::make_unique<LinearGradientSpanFiller>(&c, nullptr, 0, 0, 1, 0, &g, RectI{0, 0, kW, kH}, 0, 0,
                                                               1.0f, k.m1, k.m2, k.originX, 1.0f);
            ASSERT_EQ(f->Fill({4, pts.data()}), 1);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    ColorRef K;
                    int t;
                    f->ColorAt(x, y, K, t);
                    ASSERT_EQ(c.GetPixel(x, y), K)
                        << "case " << n << (radial ? " radial " : " linear ") << x << "," << y;
                }
        }
        RasterCanvas c;
        ASSERT_EQ(c.Create(kW, kH), 1);
        BitmapSpanFiller b(&c, nullptr, 0, 0, 1, 0, &tex, 1.0f, 0, k.m1, k.m2, 2.0f, -3.0f, 5.0f, 1.0f, k.originX,
                           1.0f);
        ASSERT_EQ(b.Fill({4, pts.data()}), 1);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                ColorRef K;
                int t;
                ASSERT_TRUE(b.TexelAt(x, y, K, t));
                ASSERT_EQ(c.GetPixel(x, y), K) << "case " << n << " bitmap " << x << "," << y;
            }
    }
}

// A radial gradient that is neither turned nor sheared works its columns and rows apart, and
// with an opaque ramp keeps the colours of a row for the rows as far from the centre: every
// pixel still gets what ColorAt gives it (blended where the ramp is see-through), whatever
// columns each row's run takes.
TEST(FillMatrices, UnturnedRadialRowsAgreeWithEachPixel) {
    constexpr int kW = 48, kH = 40;
    const ColorRef kBackground = Rgb(0, 77, 0);  // no ramp colour has this green
    struct Case {
        AffineF m1, m2;
        float originX, originY;
        bool seeThrough;
    } cases[] = {
        {{}, {}, 0, 0, false},
        {{1.5f, 0, 0, 0.75f}, {}, 2.5f, -1.0f, false},
        {{}, {-2.0f, 0, 0, 0.5f}, 0, 3.0f, false},
        {{0.5f, 0, 0, -1.25f}, {1.0f, 0, 0, 3.0f}, -4.0f, 0, true},
        {{1e-9f, 0, 0, 1e-9f}, {}, 0, 0, false},  // beyond the ramp's end almost everywhere
    };
    // The whole canvas, and a diamond whose rows start and end at other columns each.
    const std::vector<std::vector<RasterPoint>> shapes = {
        {{0, 0, 0}, {kW, 0, 0}, {kW, kH, 0}, {0, kH, 0}},
        {{kW / 2, 0, 0}, {kW, kH / 2, 0}, {kW / 2, kH, 0}, {0, kH / 2, 0}},
    };
    for (const Case& k : cases) {
        const int n = static_cast<int>(&k - cases);
        GradientRamp g = IndexRamp(false);
        if (k.seeThrough)
            for (int i = 0; i < 256; i += 3) g.transparency[i] = 128;
        for (const auto& shape : shapes) {
            RasterCanvas c;
            ASSERT_EQ(c.Create(kW, kH), 1);
            c.Fill(kBackground);
            RadialGradientSpanFiller f(&c, nullptr, 0, 0, 1, 0, &g, RectI{0, 0, kW, kH}, 0, 0, 1.0f, k.m1, k.m2,
                                       k.originX, k.originY);
            ASSERT_EQ(f.Fill({static_cast<int>(shape.size()), shape.data()}), 1);
            int painted = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (c.GetPixel(x, y) == kBackground) continue;
                    ++painted;
                    ColorRef K;
                    int t;
                    f.ColorAt(x, y, K, t);
                    const ColorRef expected = t < 1 ? K : SpanFiller::ApplyTransparency(kBackground, K, t);
                    ASSERT_EQ(c.GetPixel(x, y), expected) << "case " << n << " at " << x << "," << y;
                }
            EXPECT_GT(painted, kW * kH / 3) << "case " << n;
        }
    }
}

// The same radial gradient worked out pixel by pixel, as for a turned one.
class PixelByPixelRadial : public RadialGradientSpanFiller {
public:
    using RadialGradientSpanFiller::RadialGradientSpanFiller;
    void Begin() override {
        RadialGradientSpanFiller::Begin();
        m_bSeparable = false;
    }
};

// An unturned radial gradient, anti-aliased at factor 8 (edge pixels mixed with what lies
// beside them, ramps along shallow edges), draws exactly what the pixel-by-pixel working gives:
// whole canvases wider than the gradient and narrower, columns many to a distance across and
// few, opaque and see-through ramps, and shapes whose rows start and end anywhere.
TEST(FillMatrices, UnturnedRadialAntiAliasedAgreesWithPixelByPixel) {
    constexpr int kW = 90, kH = 70, kF = 8;
    struct Case {
        RectI box;
        AffineF m1, m2;
        float originX, originY;
        bool seeThrough;
    } cases[] = {
        {{0, 0, kW, kH}, {}, {}, 0, 0, false},               // a column to a distance across
        {{0, 0, 1920, 1080}, {}, {}, -915, -505, false},     // 3 or 4 columns to one
        {{0, 0, 3840, 3000}, {}, {}, -1875, -1465, false},   // 7 or 8 columns to one
        {{0, 0, 10000, 8000}, {}, {}, -4955, -3965, false},  // about 20 columns to one
        {{0, 0, 10000, 8000}, {}, {}, -4955, -3965, true},
        {{10, 5, 40, 30}, {}, {}, 0, 0, false},  // the ramp's end over most of the canvas
        {{0, 0, kW, kH}, {1.5f, 0, 0, 0.75f}, {-2.0f, 0, 0, 0.5f}, 2.5f, -1.0f, false},
        {{0, 0, kW, kH}, {0.5f, 0, 0, -1.25f}, {1.0f, 0, 0, 3.0f}, -4.0f, 0, true},
    };
    const std::vector<std::vector<RasterPoint>> shapes = {
        {{-3 * kF, -2 * kF, 0},
         {(kW + 3) * kF, -2 * kF, 0},
         {(kW + 3) * kF, (kH + 2) * kF, 0},
         {-3 * kF, (kH + 2) * kF, 0}},
        {{kW * kF / 2 + 3, 5, 0},
         {kW * kF - 11, kH * kF / 3, 0},
         {kW * kF / 2 - 7, kH * kF - 2, 0},
         {9, kH * kF / 2 + 5, 0}},
        {{13, 3 * kF, 0}, {kW * kF - 4, 5 * kF + 3, 0}, {kW * kF - 30, kH * kF - 9, 0}, {20, kH * kF - 5 * kF, 0}},
    };
    for (const Case& k : cases) {
        const int n = static_cast<int>(&k - cases);
        GradientRamp g = IndexRamp(false);
        for (int i = 0; i < 256; ++i) g.green[i] = (i * 37) & 0xFF;
        if (k.seeThrough)
            for (int i = 0; i < 256; i += 3) g.transparency[i] = 100;
        for (const auto& shape : shapes) {
            RasterCanvas quick, reference;
            ASSERT_EQ(quick.Create(kW, kH), 1);
            ASSERT_EQ(reference.Create(kW, kH), 1);
            for (RasterCanvas* c : {&quick, &reference})
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) c->SetPixel(x, y, Rgb(x * 2, 90, y * 3));
            RadialGradientSpanFiller a(&quick, nullptr, 0, 1, kF, 3, &g, k.box, 0, 0, 1.0f, k.m1, k.m2, k.originX,
                                       k.originY);
            PixelByPixelRadial b(&reference, nullptr, 0, 1, kF, 3, &g, k.box, 0, 0, 1.0f, k.m1, k.m2, k.originX,
                                 k.originY);
            const int count = static_cast<int>(shape.size());
            ASSERT_EQ(a.Fill({count, shape.data()}), 1);
            ASSERT_EQ(b.Fill({count, shape.data()}), 1);
            int changed = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    ASSERT_EQ(quick.GetPixel(x, y), reference.GetPixel(x, y))
                        << "case " << n << " shape " << (&shape - shapes.data()) << " at " << x << "," << y;
                    changed += quick.GetPixel(x, y) != Rgb(x * 2, 90, y * 3);
                }
            EXPECT_GT(changed, kW * kH / 4) << "case " << n;
        }
    }
}

TEST(FillMatrices, DegenerateMatricesStillFill) {
    GradientRamp g = IndexRamp(true);
    PixelTexture tex(2, 2, {1, 2, 3, 4});
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    c.Fill(Rgb(1, 1, 1));
    std::vector<RasterPoint> pts = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    PolygonRenderArgs a;
    a.canvas = &c;
    a.count = 4;
    a.points = pts.data();
    a.matrixOne = {0, 0, 0, 0};
    a.matrixTwo = {0, 0, 0, 0};
    a.gradient = &g;
    PolygonRender(a).Fill();
    EXPECT_NE(c.GetPixel(5, 5), Rgb(1, 1, 1));
    a.gradient = nullptr;
    a.bitmap = &tex;
    a.zoom = 0.0f;
    PolygonRender(a).Fill();
    SUCCEED();
}

}  // namespace
}  // namespace glim
