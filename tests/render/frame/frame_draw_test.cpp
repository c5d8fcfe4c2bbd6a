// Drawing a key frame of the model: its shapes, gradient fills, the ghosts of
// neighbouring frames and the registration mark of a nested movie.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/system/offscreen_gl.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/gradient.h"
#include "render/frame/frame_draw.h"
#include "support/kind_registries.h"

namespace glim::draw {
namespace {

using render::Rgb;

std::unique_ptr<ShapeByFrame> Square(NSidedShape& parent, float x0, float y0, float x1, float y1, ColorRef c) {
    auto s = std::make_unique<NSidedByFrame>(&parent, c, 0, 0, 1);
    for (PointF p : {PointF{x0, y0}, PointF{x1, y0}, PointF{x1, y1}, PointF{x0, y1}}) s->AddLineVertexAt(p.x, p.y, 0);
    return s;
}

TEST(FrameDraw, LinearGradientSpansTheShape) {
    NSidedShape parent("g", 1);
    auto owned = Square(parent, 0, 0, 100, 40, 0);
    auto* s = static_cast<NSidedByFrame*>(owned.get());
    auto g = std::make_unique<CGradient>();
    g->AddBand(std::make_unique<CGradientBand>(Rgb(0, 0, 0), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(Rgb(255, 255, 255), 1.0f, 0));
    s->SetGradient(std::move(g));
    RasterCanvas c;
    ASSERT_EQ(c.Create(120, 60), 1);
    c.Fill(Rgb(255, 0, 0));
    StateDrawArgs a;
    a.canvas = &c;
    a.origin = {10, 10};
    DrawVertexShape(*s, a);
    const int left = render::GreenOf(c.GetPixel(12, 30)), mid = render::GreenOf(c.GetPixel(60, 30)),
              right = render::GreenOf(c.GetPixel(107, 30));
    EXPECT_LT(left, 20);
    EXPECT_NEAR(mid, 127, 12);
    EXPECT_GT(right, 235);
    EXPECT_EQ(c.GetPixel(5, 30), Rgb(255, 0, 0));  // outside the shape
    // Grey everywhere inside: red = green = blue.
    const ColorRef p = c.GetPixel(60, 30);
    EXPECT_EQ(render::RedOf(p), render::GreenOf(p));
}

TEST(FrameDraw, OpenGLSmoothsSlantedBordersAndLeavesStraightOnesToTheCanvas) {
    ASSERT_TRUE(platform::ProbeOpenGL()) << "no OpenGL context can be made on this machine";
    NSidedShape parent("t", 1);
    const auto outline = [&](std::initializer_list<PointF> corners) {
        auto s = std::make_unique<NSidedByFrame>(&parent, Rgb(255, 255, 255), 1, Rgb(0, 0, 0), 0);
        for (PointF p : corners) s->AddLineVertexAt(p.x, p.y, 0);
        return s;
    };
    const auto differing = [](const RasterCanvas& x, const RasterCanvas& y) {
        int count = 0;
        for (int row = 0; row < x.Height(); ++row)
            for (int col = 0; col < x.Width(); ++col) count += x.GetPixel(col, row) != y.GetPixel(col, row);
        return count;
    };
    // The darkest pixel of one canvas within a pixel of a place.
    const auto darkestNear = [](const RasterCanvas& c, int x, int y) {
        int least = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) least = std::min(least, render::GreenOf(c.GetPixel(x + dx, y + dy)));
        return least;
    };
    const auto draw = [](NSidedByFrame& s, bool openGL, RasterCanvas& c) {
        c.EnableOpenGL(openGL ? 1 : 0);
        ASSERT_EQ(c.Create(100, 80), 1);
        ASSERT_EQ(c.IsReady(), openGL);
        c.Fill(Rgb(255, 255, 255));
        StateDrawArgs a;
        a.canvas = &c;
        DrawVertexShape(s, a);
    };
    auto triangle = outline({{10, 10}, {90, 30}, {30, 70}});
    RasterCanvas smooth, plain;
    draw(*triangle, true, smooth);
    draw(*triangle, false, plain);
    EXPECT_GT(differing(smooth, plain), 40) << "a slanted border is drawn through OpenGL";
    // Both ways the border runs through the same places: along each side, and round the corner.
    for (PointF p : {PointF{50, 20}, PointF{60, 50}, PointF{20, 40}, PointF{90, 30}}) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        EXPECT_LT(darkestNear(smooth, x, y), 100) << x << "," << y;
        EXPECT_LT(darkestNear(plain, x, y), 100) << x << "," << y;
    }
    EXPECT_GT(render::GreenOf(smooth.GetPixel(40, 35)), 250) << "inside stays white";

    auto square = outline({{10, 10}, {90, 10}, {90, 70}, {10, 70}});
    draw(*square, true, smooth);
    draw(*square, false, plain);
    EXPECT_EQ(differing(smooth, plain), 0) << "an axis-aligned one-pixel border keeps the canvas's lines";
}

TEST(FrameDraw, OwnShapesOpaqueGhostsDimmedAndNestedMark) {
    NSidedShape a("a", 1), b("b", 1);
    CKeyFrame current, before;
    auto own = Square(a, 10, 10, 30, 30, Rgb(0, 0, 200));
    auto ghost = Square(b, 40, 10, 60, 30, Rgb(0, 0, 200));
    own->SetSelected(1);
    current.CreateInitialState();
    before.CreateInitialState();
    current.AddShapeNoUndo(own);
    before.AddShapeNoUndo(ghost);
    ASSERT_EQ(current.GetShapeCount(), 1);
    RasterCanvas c;
    ASSERT_EQ(c.Create(80, 50), 1);
    c.Fill(0xFFFFFF);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    KeyFrameDrawArgs args;
    args.kinds = &kinds;
    args.canvas = &c;
    args.ghostsBefore = {&before};
    args.nestedMovie = true;
    args.origin = {0, 0};
    args.marks.pointColour = Rgb(255, 0, 0);
    args.marks.handleSize = 2;
    DrawKeyFrame(current, args);
    EXPECT_EQ(c.GetPixel(20, 20), Rgb(0, 0, 200));
    // One ghost before, none after: transparency 230.
    const int t = GhostTransparency(1, 0, 1);
    EXPECT_EQ(t, 230);
    const int dimmed = Dim(0, t);  // the ghost dims a fill that is itself opaque
    EXPECT_EQ(render::RedOf(c.GetPixel(50, 20)), ((0 - 255) * (255 - dimmed) + 255 * 256) >> 8);
    // The selected shape's vertices are framed in the point colour.
    EXPECT_EQ(c.GetPixel(8, 8), Rgb(255, 0, 0));
    // Registration mark at the origin: arms from 2 to 6 pixels, centre open.
    EXPECT_EQ(c.GetPixel(0, 4), 0u);
    EXPECT_EQ(c.GetPixel(4, 0), 0u);
    EXPECT_EQ(c.GetPixel(1, 0), 0xFFFFFFu);
}

// The onion skin walks away from the current key frame in both directions, passing frame groups
// by, and stops at the movie's ends; the ghosts keep the transparencies of the counts asked for.
TEST(FrameDraw, OnionGhostsAreTheNearestKeyFramesOnEachSide) {
    CFunMovie movie;
    const bool groups[] = {false, true, false, false, true, false};
    for (bool g : groups)
        movie.m_KeyFrames.push_back(g ? std::make_unique<CFrameGroup>() : std::make_unique<CKeyFrame>());
    auto at = [&](int i) { return movie.GetKeyFrame(i); };
    struct Case {
        int current, before, after;
        std::vector<CKeyFrame*> ghostsBefore, ghostsAfter;
        int span;
    };
    const Case cases[] = {
        {3, 2, 2, {at(2), at(0)}, {at(5)}, 2},
        {3, 5, 1, {at(2), at(0)}, {at(5)}, 5},
        {0, 3, 0, {}, {}, 3},
        {5, 1, 4, {at(3)}, {}, 4},
        {2, 0, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        KeyFrameDrawArgs args;
        SetOnionGhosts(movie, c.current, c.before, c.after, args);
        EXPECT_EQ(args.ghostsBefore, c.ghostsBefore) << c.current;
        EXPECT_EQ(args.ghostsAfter, c.ghostsAfter) << c.current;
        EXPECT_EQ(args.ghostSpan, c.span) << c.current;
    }
}

// With two frames ghosted before and one after the nearest before and the one after take 128
// and the second before 230; the span asked for rules even when fewer frames were found.
TEST(FrameDraw, GhostsTakeTheTransparenciesOfTheSpanAskedFor) {
    NSidedShape a("a", 1), b("b", 1), d("d", 1), e("e", 1);
    CKeyFrame current, near, far, after;
    for (CKeyFrame* kf : {&current, &near, &far, &after}) kf->CreateInitialState();
    auto own = Square(a, 0, 0, 10, 10, Rgb(0, 0, 0));
    auto n = Square(b, 20, 0, 30, 10, Rgb(0, 0, 0));
    auto f = Square(d, 40, 0, 50, 10, Rgb(0, 0, 0));
    auto x = Square(e, 60, 0, 70, 10, Rgb(0, 0, 0));
    current.AddShapeNoUndo(own);
    near.AddShapeNoUndo(n);
    far.AddShapeNoUndo(f);
    after.AddShapeNoUndo(x);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    // The red channel of a black ghost on white.
    auto red = [](int transparency) { return ((0 - 255) * (255 - Dim(0, transparency)) + 255 * 256) >> 8; };
    struct Case {
        std::vector<CKeyFrame*> before, after;
        int span;
        int nearRed, farRed, afterRed;
    };
    const Case cases[] = {
        {{&near, &far}, {&after}, 0, red(128), red(230), red(128)},
        {{&near}, {}, 0, red(230), 255, 255},
        {{&near}, {}, 3, red(128), 255, 255},
    };
    for (const Case& c : cases) {
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(80, 20), 1);
        canvas.Fill(0xFFFFFF);
        KeyFrameDrawArgs args;
        args.kinds = &kinds;
        args.canvas = &canvas;
        args.drawMarks = false;
        args.ghostsBefore = c.before;
        args.ghostsAfter = c.after;
        args.ghostSpan = c.span;
        DrawKeyFrame(current, args);
        EXPECT_EQ(render::RedOf(canvas.GetPixel(5, 5)), 0);
        EXPECT_EQ(render::RedOf(canvas.GetPixel(25, 5)), c.nearRed) << c.span;
        EXPECT_EQ(render::RedOf(canvas.GetPixel(45, 5)), c.farRed) << c.span;
        EXPECT_EQ(render::RedOf(canvas.GetPixel(65, 5)), c.afterRed) << c.span;
    }
}

// The selection's extent is what the frame's own selected shapes draw: neither its other shapes
// nor a selected ghost widen it.
TEST(FrameDraw, OnlyTheFramesSelectedShapesMakeUpTheSelectionExtent) {
    NSidedShape a("a", 1), b("b", 1), g("g", 1);
    CKeyFrame current, before;
    current.CreateInitialState();
    before.CreateInitialState();
    auto selected = Square(a, 10, 12, 30, 32, Rgb(0, 0, 200));
    selected->SetSelected(1);
    current.AddShapeNoUndo(selected);
    auto other = Square(b, 50, 5, 70, 20, Rgb(0, 0, 200));
    current.AddShapeNoUndo(other);
    auto ghost = Square(g, 2, 40, 60, 48, Rgb(0, 0, 200));
    ghost->SetSelected(1);
    before.AddShapeNoUndo(ghost);
    RasterCanvas c;
    ASSERT_EQ(c.Create(80, 50), 1);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    KeyFrameDrawArgs args;
    args.kinds = &kinds;
    args.canvas = &c;
    args.ghostsBefore = {&before};
    DrawExtent selection;
    args.selection = &selection;
    DrawKeyFrame(current, args);
    ASSERT_TRUE(selection.used);
    EXPECT_NEAR(selection.left, 10, 1);
    EXPECT_NEAR(selection.top, 12, 1);
    EXPECT_NEAR(selection.right, 30, 1);
    EXPECT_NEAR(selection.bottom, 32, 1);

    // Nothing selected: the extent stays unused.
    current.GetShape(0)->SetSelected(0);
    selection.Clear();
    DrawKeyFrame(current, args);
    EXPECT_FALSE(selection.used);
}

}  // namespace
}  // namespace glim::draw
