// Fixture frames drawn into the canvas and compared with golden pictures
// (tests/data/render/golden_*.png) within a small tolerance, plus chosen
// pixels whose values follow from the geometry alone.
//
// GLIM_UPDATE_GOLDEN=1 rewrites the golden pictures from the current drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "base/system/process.h"
#include "render/canvas/canvas_image.h"
#include "render/raster/render_records.h"
#include "support/pixel_texture.h"

namespace glim {
namespace {

using render::Rgb;

// Sub-pixels per pixel, and the same number as a power of two: kFactor must equal 1 << kShift,
// since Args hands both to the fill and Poly and Quad scale by kFactor alone. With 4, coordinates
// in quarters of a pixel are exact: 40.25 becomes 161.
constexpr int kFactor = 4, kShift = 2;
// The background under each frame. The outside drawings are rendered with a white page as well, so
// a different stage colour would make the two disagree everywhere the shapes leave uncovered.
constexpr ColorRef kStage = Rgb(255, 255, 255);

// GLIM_TEST_DATA takes the place of the source tree's data directory when it is set. The same path
// is read for comparing and written when updating, so an update changes the pictures in whichever
// directory is chosen here.
std::string GoldenPath(const std::string& name) {
    const char* dir = std::getenv("GLIM_TEST_DATA");
    return std::string(dir ? dir : GLIM_SOURCE_DIR "/tests/data") + "/render/golden_" + name + ".png";
}

// Polygon from pixel coordinates (fractions allowed) into sub-pixels.
std::vector<RasterPoint> Poly(std::initializer_list<std::pair<double, double>> pts, int brkAt = -1) {
    // A brk of 1 marks the point that starts a contour. With brkAt given, point 0 and point brkAt
    // are both marked; without it there is one contour and no marks. The list must hold at least
    // one point, because the last step writes to out[0].
    std::vector<RasterPoint> out;
    int i = 0;
    for (auto [x, y] : pts) {
        out.push_back({static_cast<int>(std::lround(x * kFactor)), static_cast<int>(std::lround(y * kFactor)),
                       i == 0 || i == brkAt ? 1 : 0});
        ++i;
    }
    // The loop marks point 0 in either case; a single contour takes the mark off again.
    if (brkAt < 0) out[0].brk = 0;
    return out;
}

// A quadratic curve from p0 through control c to p2, appended as points.
void Quad(std::vector<RasterPoint>& out, double x0, double y0, double cx, double cy, double x2, double y2) {
    // Starts at 1, so p0 itself is not appended: the caller must already have it as the last point
    // in out. The curve becomes 16 straight pieces ending exactly on p2. For the upper curve of
    // the "curves" frame, i = 8 gives t = 0.5 and the point (24, 20), stored as (96, 80).
    for (int i = 1; i <= 16; ++i) {
        const double t = i / 16.0, u = 1 - t;
        out.push_back({static_cast<int>(std::lround((u * u * x0 + 2 * u * t * cx + t * t * x2) * kFactor)),
                       static_cast<int>(std::lround((u * u * y0 + 2 * u * t * cy + t * t * y2) * kFactor)), 0});
    }
}

// The result only points at the canvas and at the points, so pts must be a named vector that
// outlives the Fill call and is not resized before it; a temporary would leave a.points dangling.
// The caller adds gradient, bitmap, mask or tint afterwards.
PolygonRenderArgs Args(RasterCanvas& c, const std::vector<RasterPoint>& pts, ColorRef colour) {
    PolygonRenderArgs a;
    a.canvas = &c;
    a.factor = kFactor;
    a.shift = kShift;
    a.count = static_cast<int>(pts.size());
    a.points = pts.data();
    a.colour = colour;
    return a;
}

// The two weights add up to 255, so entry 0 is exactly `from` and entry 255 exactly `to`, which
// lets the frames check end colours without tolerance. Entries between are cut down to whole
// numbers. Transparency is not written here and stays as GradientRamp sets it up.
GradientRamp TwoColourRamp(bool linear, ColorRef from, ColorRef to) {
    GradientRamp g;
    g.linear = linear;
    for (int i = 0; i < 256; ++i) {
        g.red[i] = (render::RedOf(from) * (255 - i) + render::RedOf(to) * i) / 255;
        g.green[i] = (render::GreenOf(from) * (255 - i) + render::GreenOf(to) * i) / 255;
        g.blue[i] = (render::BlueOf(from) * (255 - i) + render::BlueOf(to) * i) / 255;
    }
    return g;
}

// The name is also the stem of the golden file and what the outside drawings refer to, so renaming
// a frame means renaming both. draw gets a 48 x 48 canvas already filled with kStage. The exact
// pixels are checked in the fresh drawing and again in the stored picture.
struct Frame {
    const char* name;
    std::function<void(RasterCanvas&)> draw;
    std::vector<std::pair<std::pair<int, int>, ColorRef>> exact;  // pixels known from the geometry
};

// A new frame needs a golden picture before the comparison can pass, since a picture that can't be
// read ends the test there and leaves the later frames unchecked.
std::vector<Frame> Frames() {
    std::vector<Frame> frames;
    frames.push_back({"rectangle",
                      [](RasterCanvas& c) {
                          // The left edge at 8.5 lies at sub-pixel 34, so column 8 is half
                          // covered: (255 + 200) / 2 = 227 and (255 + 30) / 2 = 142, the mixed
                          // colour expected at (8, 20).
                          auto p = Poly({{8.5, 10}, {40.25, 10}, {40.25, 30.5}, {8.5, 30.5}});
                          PolygonRender(Args(c, p, Rgb(200, 30, 30))).Fill();
                          // An outline of no points with a null list: it has to be accepted and
                          // leave the filled rectangle as it is.
                          OutlineRender(&c, nullptr, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 1, 0).Draw();
                      },
                      {{{20, 20}, Rgb(200, 30, 30)}, {{8, 20}, Rgb(227, 142, 142)}, {{5, 5}, kStage}}});
    frames.push_back({"curves",
                      [](RasterCanvas& c) {
                          // The single point is the start that the first Quad needs; the second
                          // goes on from (42, 40), where the first ended, and comes back to (6,
                          // 40). At x = 24 the shape reaches from y = 20 to y = 35, so (24, 25) is
                          // filled and (24, 38) is stage.
                          std::vector<RasterPoint> p = Poly({{6, 40}});
                          Quad(p, 6, 40, 24, 0, 42, 40);
                          Quad(p, 42, 40, 24, 30, 6, 40);
                          PolygonRender(Args(c, p, Rgb(30, 90, 200))).Fill();
                          std::vector<LinePoint> o;
                          // Lines are drawn in whole pixels, not sub-pixels, so the division drops
                          // the fraction: 97 becomes 24.
                          for (const RasterPoint& r : p) o.push_back({r.x / kFactor, r.y / kFactor, 0, 1});
                          OutlineRender(&c, nullptr, 0, 1, 0, 0, static_cast<int>(o.size()), static_cast<int>(o.size()),
                                        o.data(), 0, Rgb(0, 0, 0), 1, 0)
                              .Draw();
                      },
                      {{{24, 25}, Rgb(30, 90, 200)}, {{24, 38}, kStage}, {{2, 2}, kStage}}});
    frames.push_back(
        {"ring",
         [](RasterCanvas& c) {
             // Two closed contours in one list, each repeating its first corner; index 5 starts
             // the inner one. Both run the same way round, so the hole at (24, 24) stays white
             // only under an even-odd rule, which the outside drawing of the ring also asks for.
             auto p = Poly(
                 {{4, 4}, {44, 4}, {44, 44}, {4, 44}, {4, 4}, {16, 16}, {32, 16}, {32, 32}, {16, 32}, {16, 16}}, 5);
             p[0].brk = 1;
             PolygonRender(Args(c, p, Rgb(20, 140, 60))).Fill();
         },
         {{{8, 8}, Rgb(20, 140, 60)}, {{24, 24}, kStage}, {{38, 24}, Rgb(20, 140, 60)}, {{46, 46}, kStage}}});
    frames.push_back({"linear_gradient",
                      [](RasterCanvas& c) {
                          static GradientRamp g = TwoColourRamp(true, Rgb(255, 0, 0), Rgb(0, 0, 255));
                          auto p = Poly({{0, 8}, {48, 8}, {48, 40}, {0, 40}});
                          PolygonRenderArgs a = Args(c, p, 0);
                          a.gradient = &g;
                          // The box is in whole pixels, unlike the points, which are scaled by
                          // kFactor. It matches the shape, so the ramp starts at the left edge and
                          // (0, 20) gets entry 0, pure red.
                          a.shapeBox = {0, 8, 48, 40};
                          PolygonRender(a).Fill();
                      },
                      {{{0, 20}, Rgb(255, 0, 0)}, {{5, 5}, kStage}}});
    frames.push_back({"radial_gradient",
                      [](RasterCanvas& c) {
                          static GradientRamp g = TwoColourRamp(false, Rgb(255, 255, 0), Rgb(0, 100, 0));
                          auto p = Poly({{4, 4}, {44, 4}, {44, 44}, {4, 44}});
                          PolygonRenderArgs a = Args(c, p, 0);
                          a.gradient = &g;
                          // The box puts the centre at (24, 24), entry 0, with the ramp ending 20
                          // pixels away along an axis. Pixel (5, 5) is about 27 away, past the
                          // end, so it holds the last entry.
                          a.shapeBox = {4, 4, 44, 44};
                          PolygonRender(a).Fill();
                      },
                      {{{24, 24}, Rgb(255, 255, 0)}, {{5, 5}, Rgb(0, 100, 0)}}});
    frames.push_back({"bitmap_fill",
                      [](RasterCanvas& c) {
                          // A 4 x 4 checker of two colours, tiled.
                          static PixelTexture tex = [] {
                              std::vector<ColorRef> px(16);
                              // Column i % 4 and row i / 4, halved, give blocks of 2 x 2 texels;
                              // an odd sum takes the yellow. Pixel (24, 8) falls on texel (0, 0),
                              // violet, while (26, 8) and (24, 10) are two texels on in one
                              // direction, yellow.
                              for (int i = 0; i < 16; ++i)
                                  px[i] = ((i % 4) / 2 + (i / 4) / 2) % 2 ? Rgb(250, 200, 0) : Rgb(60, 0, 120);
                              return PixelTexture(4, 4, px);
                          }();
                          auto p = Poly({{2, 2}, {46, 2}, {24, 46}});
                          PolygonRenderArgs a = Args(c, p, 0);
                          a.bitmap = &tex;
                          PolygonRender(a).Fill();
                      },
                      {{{24, 8}, Rgb(60, 0, 120)}, {{26, 8}, Rgb(250, 200, 0)}, {{24, 10}, Rgb(250, 200, 0)}}});
    frames.push_back({"dimmed_and_masked",
                      [](RasterCanvas& c) {
                          // A dimmed (half transparent, blue-tinted) square over a red bar,
                          // then a green square masked by a circle.
                          auto bar = Poly({{0, 4}, {48, 4}, {48, 12}, {0, 12}});
                          // The bar has to be drawn before the square, which mixes with what is
                          // already there: (14, 8) shows it over red and (14, 16) over white.
                          PolygonRender(Args(c, bar, Rgb(255, 0, 0))).Fill();
                          auto sq = Poly({{8, 2}, {20, 2}, {20, 20}, {8, 20}});
                          PolygonRenderArgs a = Args(c, sq, Rgb(0, 0, 200));
                          // Transparency runs from 0, opaque, to 255, invisible, so 127 keeps
                          // about half of the background. The tint first lifts blue from 200 to
                          // 230. Over white the background adds 127 to each channel, making blue
                          // 115 + 127 = 242.
                          a.transparency = 127;
                          a.tintBlue = 1;
                          PolygonRender(a).Fill();
                          static std::vector<std::uint8_t> bytes(48 * 48);
                          // The buffer is static and outlives a call, so it is cleared each time;
                          // otherwise an earlier circle would still be in it.
                          std::fill(bytes.begin(), bytes.end(), 0);
                          MaskView mask{bytes.data(), 48, 48, false};
                          std::vector<RasterPoint> circle;
                          for (int i = 0; i < 64; ++i)
                              circle.push_back(
                                  {static_cast<int>(std::lround((34 + 10 * std::cos(i * M_PI / 32)) * kFactor)),
                                   static_cast<int>(std::lround((34 + 10 * std::sin(i * M_PI / 32)) * kFactor)), 0});
                          // This fills the circle into the mask bytes and not the canvas. The mask
                          // is inactive while it is written and is switched on afterwards, before
                          // the green square uses it. Pixel (22, 22) is inside that square but
                          // about 17 from the circle's centre, beyond its radius of 10, so it
                          // stays white.
                          SimplePolygonFill(&mask, kFactor, kShift, 64, circle.data()).Fill();
                          mask.active = true;
                          auto big = Poly({{20, 20}, {48, 20}, {48, 48}, {20, 48}});
                          PolygonRenderArgs m = Args(c, big, Rgb(0, 160, 0));
                          m.mask = &mask;
                          m.useMask = 1;
                          PolygonRender(m).Fill();
                          // Vertex marks: small framed squares.
                          c.SetColor(Rgb(0, 0, 0));
                          c.FrameBox(2, 40, 6, 44);
                      },
                      {{{14, 8}, Rgb(127, 0, 115)},  // (255 + 0)/2 red, blue (230 * 128) >> 8
                       {{14, 16}, Rgb(127, 127, 242)},
                       {{34, 34}, Rgb(0, 160, 0)},
                       {{22, 22}, kStage},
                       {{2, 40}, Rgb(0, 0, 0)}}});
    return frames;
}

TEST(GoldenFrames, MatchTheGoldenPictures) {
    // Only the presence of the variable counts: setting it to 0 rewrites the pictures too.
    const bool update = std::getenv("GLIM_UPDATE_GOLDEN") != nullptr;
    for (const Frame& f : Frames()) {
        RasterCanvas c;
        ASSERT_EQ(c.Create(48, 48), 1);
        c.Fill(kStage);
        f.draw(c);
        for (auto [pt, want] : f.exact)
            EXPECT_EQ(c.GetPixel(pt.first, pt.second), want) << f.name << " at " << pt.first << "," << pt.second;
        const std::string path = GoldenPath(f.name);
        if (update) {
            ASSERT_TRUE(WriteCanvasPng(c, path)) << path;
            // An updating run ends here for each frame, without reading the picture back. Only a
            // run without the variable compares it.
            continue;
        }
        RasterCanvas golden;
        std::string error;
        ASSERT_TRUE(ReadPngIntoCanvas(golden, path, &error)) << error;
        // Stops the test before the loops below read 48 x 48 pixels from a picture of another
        // size.
        ASSERT_TRUE(golden.HasSize(48, 48)) << f.name;
        // The picture itself holds the pixels the geometry gives: a picture rewritten from a
        // wrong drawing does not pass.
        for (auto [pt, want] : f.exact)
            EXPECT_EQ(golden.GetPixel(pt.first, pt.second), want)
                << f.name << " golden at " << pt.first << "," << pt.second;
        int worst = 0, off = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const ColorRef a = c.GetPixel(x, y), b = golden.GetPixel(x, y);
                const int d = std::max({std::abs(render::RedOf(a) - render::RedOf(b)),
                                        std::abs(render::GreenOf(a) - render::GreenOf(b)),
                                        std::abs(render::BlueOf(a) - render::BlueOf(b))});
                worst = std::max(worst, d);
                // A pixel counts when its worst channel is off by more than 2, so 200 against 202
                // passes and 200 against 203 does not. Not one such pixel is allowed; worst only
                // serves the message.
                off += d > 2;
            }
        EXPECT_EQ(off, 0) << f.name << ": " << off << " pixels differ by more than 2 (worst " << worst << ")";
    }
}

// The same geometry drawn by another renderer (Cairo, through rsvg-convert): every pixel of each
// golden picture lies within a quarter of the colour range (plus a few levels) of a pixel of the
// outside drawing at or next to its place. That leaves room for what this rasterizer does on
// purpose (a span's last pixel gets (factor - 1) / factor of its coverage, the last sub-row's
// crossings fill the pixel row below a shape's bottom, no vertical anti-aliasing) and for the
// other program's one-pixel outlines, while a picture rewritten from a shifted, recoloured or
// missing drawing does not pass.
TEST(GoldenFrames, AgreeWithAnOutsideRenderer) {
    std::string error;
    if (platform::RunProcess({"rsvg-convert", "--version"}, error) != 0)
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    // Each body repeats the geometry and colours of the Frame with the same name, so the two must
    // be changed together: the rectangle's width of 31.75 is 40.25 - 8.5. The golden file is read
    // through that name; nothing is drawn on a canvas here.
    struct Outside {
        const char* name;
        const char* body;  // SVG elements on a 48 x 48 white page
        int strayPixels;   // pixels that may lie further off (the curves' outline is drawn another way)
    };
    const Outside outside[] = {
        {"rectangle", R"svg(<rect x="8.5" y="10" width="31.75" height="20.5" fill="rgb(200,30,30)"/>)svg", 0},
        {"ring",
         R"svg(<path fill-rule="evenodd" fill="rgb(20,140,60)" d="M4,4 H44 V44 H4 Z M16,16 H32 V32 H16 Z"/>)svg", 0},
        {"curves",
         R"svg(<path fill="rgb(30,90,200)" stroke="black" stroke-width="1" d="M6,40 Q24,0 42,40 Q24,30 6,40 Z"/>)svg",
         16},
        {"linear_gradient",
         R"svg(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="48" y2="0">)svg"
         R"svg(<stop offset="0" stop-color="rgb(255,0,0)"/><stop offset="1" stop-color="rgb(0,0,255)"/>)svg"
         R"svg(</linearGradient></defs><rect x="0" y="8" width="48" height="32" fill="url(#g)"/>)svg",
         0},
    };
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "glim_golden_outside";
    std::filesystem::create_directories(dir);
    for (const Outside& o : outside) {
        SCOPED_TRACE(o.name);
        const std::filesystem::path svg = dir / (std::string(o.name) + ".svg"),
                                    png = dir / (std::string(o.name) + ".png");
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before rsvg-convert opens it. A named stream still open at that point
        // could leave the file incomplete.
        std::ofstream(svg) << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)svg" << o.body
                           << "</svg>";
        ASSERT_EQ(platform::RunProcess({"rsvg-convert", "-b", "white", "-o", png.string(), svg.string()}, error), 0)
            << error;
        RasterCanvas cairo, golden;
        ASSERT_TRUE(ReadPngIntoCanvas(cairo, png.string(), &error)) << error;
        ASSERT_TRUE(ReadPngIntoCanvas(golden, GoldenPath(o.name), &error)) << error;
        ASSERT_TRUE(cairo.HasSize(48, 48));
        ASSERT_TRUE(golden.HasSize(48, 48));
        const auto difference = [](ColorRef a, ColorRef b) {
            return std::max({std::abs(render::RedOf(a) - render::RedOf(b)),
                             std::abs(render::GreenOf(a) - render::GreenOf(b)),
                             std::abs(render::BlueOf(a) - render::BlueOf(b))});
        };
        int off = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                // Starts at the largest possible difference, and the nine places around the pixel
                // can only lower it. Places outside the picture are skipped, so a corner pixel has
                // four candidates.
                int nearest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (cairo.Inside(x + dx, y + dy))
                            nearest =
                                std::min(nearest, difference(golden.GetPixel(x, y), cairo.GetPixel(x + dx, y + dy)));
                off += nearest > 70;
            }
        // Exceeding the allowance fails the test but lets the remaining shapes be compared.
        EXPECT_LE(off, o.strayPixels);
    }
}

}  // namespace
}  // namespace glim
