// A key frame of model shapes drawn into the canvas and compared with a golden
// picture (tests/data/render/golden_model_frame.png) within a small tolerance.
// GLIM_UPDATE_GOLDEN=1 rewrites the picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "kinds/nsided/nsided.h"
#include "model/movie/key_frame.h"
#include "model/shape/gradient.h"
#include "render/canvas/canvas_image.h"
#include "render/frame/frame_draw.h"
#include "support/kind_registries.h"

namespace glim::draw {
namespace {

using render::Rgb;

TEST(GoldenModelFrame, RingGradientBorderAndMarks) {
    NSidedShape ringParent("ring", 1), gradParent("grad", 1), lineParent("line", 0);
    CKeyFrame frame;
    frame.CreateInitialState();

    // A ring with a border, selected so that its vertex marks show.
    auto ring = std::make_unique<NSidedByFrame>(&ringParent, Rgb(30, 140, 60), 1, Rgb(0, 0, 0), 1);
    for (PointF p : {PointF{4, 4}, PointF{44, 4}, PointF{44, 44}, PointF{4, 44}}) ring->AddLineVertexAt(p.x, p.y, 0);
    ring->AddLineVertexAt(16, 16, 1);
    for (PointF p : {PointF{32, 16}, PointF{32, 32}, PointF{16, 32}}) ring->AddLineVertexAt(p.x, p.y, 0);
    ring->SetSelected(1);
    // A curved shape with a radial gradient, half transparent.
    auto grad = std::make_unique<NSidedByFrame>(&gradParent, 0, 0, 0, 1);
    grad->AddLineVertexAt(50, 40, 0);
    grad->AddSplineVertexAt(90, 40, 70, 0, 0);
    grad->AddLineVertexAt(90, 60, 0);
    grad->AddSplineVertexAt(50, 60, 70, 80, 0);
    auto g = std::make_unique<CGradient>();
    g->m_bLinear = 0;
    g->AddBand(std::make_unique<CGradientBand>(Rgb(255, 230, 0), 0.0f, 0));
    g->AddBand(std::make_unique<CGradientBand>(Rgb(200, 0, 80), 1.0f, 60));
    grad->SetGradient(std::move(g));
    // An open line of width 3.
    auto line = std::make_unique<NSidedByFrame>(&lineParent, 0, 3, Rgb(20, 20, 200), 0);
    for (PointF p : {PointF{6, 56}, PointF{30, 74}, PointF{46, 52}}) line->AddLineVertexAt(p.x, p.y, 0);

    std::unique_ptr<ShapeByFrame> a = std::move(ring), b = std::move(grad), c = std::move(line);
    frame.AddShapeNoUndo(a);
    frame.AddShapeNoUndo(b);
    frame.AddShapeNoUndo(c);

    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(96, 80), 1);
    canvas.Fill(0xFFFFFF);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    KeyFrameDrawArgs args;
    args.kinds = &kinds;
    args.canvas = &canvas;
    args.marks.pointColour = Rgb(0, 0, 255);
    args.marks.handleSize = 2;
    DrawKeyFrame(frame, args);

    // Pixels that follow from the geometry alone, in the drawing and in the golden picture (a
    // picture rewritten from a wrong drawing does not pass).
    const auto geometry = [](const RasterCanvas& c, const char* which) {
        SCOPED_TRACE(which);
        EXPECT_EQ(c.GetPixel(10, 24), Rgb(30, 140, 60));  // in the ring
        EXPECT_EQ(c.GetPixel(24, 24), 0xFFFFFFu);         // in its hole
        EXPECT_EQ(c.GetPixel(2, 2), Rgb(0, 0, 255));      // the mark of vertex 0
        // Each contour's border closes on itself: the outer and inner left sides
        // are drawn, and nothing joins the inner contour's end to the outer start.
        EXPECT_LT(render::GreenOf(c.GetPixel(4, 24)), 100);
        EXPECT_LT(render::GreenOf(c.GetPixel(16, 24)), 100);
        EXPECT_EQ(c.GetPixel(10, 18), Rgb(30, 140, 60));
        EXPECT_EQ(c.GetPixel(94, 78), 0xFFFFFFu);
        // The open line of width 3 in its colour at its middle vertex.
        EXPECT_EQ(c.GetPixel(30, 73), Rgb(20, 20, 200));
    };
    geometry(canvas, "drawing");

    const char* dir = std::getenv("GLIM_TEST_DATA");
    const std::string path = std::string(dir ? dir : GLIM_SOURCE_DIR "/tests/data") + "/render/golden_model_frame.png";
    if (std::getenv("GLIM_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WriteCanvasPng(canvas, path));
        return;
    }
    RasterCanvas golden;
    std::string error;
    ASSERT_TRUE(ReadPngIntoCanvas(golden, path, &error)) << error;
    ASSERT_TRUE(golden.HasSize(96, 80));
    geometry(golden, "golden");
    int off = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 96; ++x) {
            const ColorRef p = canvas.GetPixel(x, y), q = golden.GetPixel(x, y);
            off += std::abs(render::RedOf(p) - render::RedOf(q)) > 2 ||
                   std::abs(render::GreenOf(p) - render::GreenOf(q)) > 2 ||
                   std::abs(render::BlueOf(p) - render::BlueOf(q)) > 2;
        }
    EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace glim::draw
