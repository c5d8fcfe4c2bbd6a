// Outlines drawn through the canvas's OpenGL context against the canvas's own lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/system/offscreen_gl.h"
#include "render/canvas/raster_canvas.h"
#include "render/raster/render_records.h"

namespace glim {
namespace {

constexpr int kSide = 64;

// How dark a pixel of a white canvas has become (0 untouched, 255 black).
int Darkness(const RasterCanvas& c, int x, int y) {
    const ColorRef p = c.GetPixel(x, y);
    return 255 - std::min({render::RedOf(p), render::GreenOf(p), render::BlueOf(p)});
}

// Every pixel of `a` at least `strong` dark has a pixel of `b` at least `weak` dark within `reach`
// pixels: the two outlines lie in the same place, whatever their smoothing and line ends.
std::string StrayPixels(const RasterCanvas& a, const RasterCanvas& b, int strong, int weak, int reach) {
    std::string stray;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (Darkness(a, x, y) < strong) continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) near = Darkness(b, x + dx, y + dy) >= weak;
            if (!near) stray += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    return stray;
}

long TotalDarkness(const RasterCanvas& c) {
    long sum = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) sum += Darkness(c, x, y);
    return sum;
}

std::vector<GLLinePoint> InOpenGLCoordinates(const std::vector<LinePoint>& points, int height) {
    std::vector<GLLinePoint> gl;
    for (const LinePoint& p : points)
        gl.push_back({p.x + 0.5f, static_cast<float>(height) - (p.y + 0.5f), p.brk, p.extra});
    return gl;
}

class GLOutline : public ::testing::Test {
protected:
    void SetUp() override {
        // The project's set-up installs Mesa, whose software renderer needs no display.
        ASSERT_TRUE(platform::ProbeOpenGL()) << "no OpenGL context can be made on this machine";
        gl.EnableOpenGL(1);
        ASSERT_EQ(gl.Create(kSide, kSide), 1);
        ASSERT_TRUE(gl.IsReady());
        ASSERT_EQ(plain.Create(kSide, kSide), 1);
    }
    RasterCanvas gl, plain;
};

TEST_F(GLOutline, LiesWhereTheCanvasLinesLieWithinTheSmoothing) {
    struct Case {
        const char* name;
        std::vector<LinePoint> points;
        int n1;  // points of the closed outline; the rest is the continuation
        int width;
    } cases[] = {
        {"slanted triangle", {{8, 8, 0, 1}, {56, 20, 0, 1}, {20, 56, 0, 1}}, 3, 1},
        {"steep quadrilateral", {{30, 4, 0, 1}, {40, 30, 0, 1}, {34, 60, 0, 1}, {20, 30, 0, 1}}, 4, 1},
        {"wide slanted triangle", {{8, 8, 0, 1}, {56, 20, 0, 1}, {20, 56, 0, 1}}, 3, 5},
        {"open polyline", {{4, 50, 0, 1}, {20, 10, 0, 1}, {40, 40, 0, 1}, {60, 6, 0, 1}}, 0, 3},
        {"square", {{10, 10, 0, 1}, {50, 10, 0, 1}, {50, 50, 0, 1}, {10, 50, 0, 1}}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.points.size());
        const int extra = c.n1 < n ? 1 : 0;
        gl.Fill(0xFFFFFF);
        plain.Fill(0xFFFFFF);
        const std::vector<GLLinePoint> glPoints = InOpenGLCoordinates(c.points, kSide);
        GLOutlineRender(&gl, nullptr, 0, 0, extra, 0, c.n1, n, glPoints.data(), 0, 0x000000, c.width, 0).Draw();
        OutlineRender(&plain, nullptr, 0, c.width > 1 ? 1 : 0, extra, 0, c.n1, n, c.points.data(), 0, 0x000000, c.width,
                      0)
            .Draw();
        // Wide lines end square through OpenGL and round on the canvas: their corners differ by up
        // to half the width.
        const int reach = std::max(1, c.width / 2);
        EXPECT_EQ(StrayPixels(gl, plain, 160, 24, reach), "") << "drawn by OpenGL only";
        EXPECT_EQ(StrayPixels(plain, gl, 160, 24, reach), "") << "drawn by the canvas only";
        const double ratio = static_cast<double>(TotalDarkness(gl)) / static_cast<double>(TotalDarkness(plain));
        EXPECT_GT(ratio, 0.6);
        EXPECT_LT(ratio, 1.7);
    }
}

TEST_F(GLOutline, TransparencyColourAndTheFourthByte) {
    const std::vector<LinePoint> line = {{4, 32, 0, 1}, {60, 36, 0, 1}};
    const std::vector<GLLinePoint> points = InOpenGLCoordinates(line, kSide);
    const auto draw = [&](int transparency) {
        gl.Fill(0xFFFFFF);
        gl.PutPixel(30, 34, 0x7FFFFFFFu);  // a fourth byte the drawing must leave alone
        // One point of closed outline: its one segment comes from the last point.
        GLOutlineRender(&gl, nullptr, 0, 0, 0, 0, 1, 2, points.data(), 0, 0x0000FF, 3, transparency).Draw();
    };
    draw(0);
    EXPECT_EQ(gl.GetRaw(30, 34) >> 24, 0x7Fu) << "the fourth byte is kept";
    EXPECT_EQ(gl.GetPixel(30, 34), 0x0000FFu) << "an opaque red line covers its middle";
    draw(-5);
    EXPECT_EQ(gl.GetPixel(30, 34), 0x0000FFu) << "a transparency below 0 acts as 0";
    draw(128);
    const ColorRef half = gl.GetPixel(30, 34);
    EXPECT_EQ(render::RedOf(half), 255);
    EXPECT_NEAR(render::GreenOf(half), 128, 8) << "half transparent: half way to white";
    draw(300);
    EXPECT_EQ(gl.GetPixel(30, 34), 0xFFFFFFu) << "a transparency beyond 255 acts as 255";
}

TEST_F(GLOutline, TheSwitchAndTheLastSetUpDecideReadiness) {
    gl.EnableOpenGL(0);
    EXPECT_FALSE(gl.IsReady()) << "turning the switch off stops OpenGL at once";
    gl.EnableOpenGL(1);
    EXPECT_TRUE(gl.IsReady());
    gl.Release();
    EXPECT_FALSE(gl.IsReady()) << "no context without a bitmap";
    ASSERT_EQ(gl.Create(32, 16), 1);
    EXPECT_TRUE(gl.IsReady()) << "Create sets OpenGL up again while the switch is on";
    RasterCanvas off;
    ASSERT_EQ(off.Create(8, 8), 1);
    EXPECT_FALSE(off.IsReady());
    off.EnableOpenGL(1);
    EXPECT_FALSE(off.IsReady()) << "turning the switch on waits for the next Create";
    off.RecreateOpenGL();
    EXPECT_TRUE(off.IsReady());
    // An outline on a canvas without OpenGL draws nothing.
    const std::vector<GLLinePoint> points = {{1, 1, 0, 0}, {30, 30, 0, 0}};
    plain.Fill(0xFFFFFF);
    GLOutlineRender(&plain, nullptr, 0, 0, 0, 0, 2, 2, points.data(), 0, 0, 1, 0).Draw();
    EXPECT_EQ(TotalDarkness(plain), 0);
}

}  // namespace
}  // namespace glim
