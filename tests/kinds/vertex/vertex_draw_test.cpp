// Drawing vertex shapes of the model into the canvas.

#include <algorithm>

#include <gtest/gtest.h>

#include "base/host/scripted_host.h"
#include "base/memory/byte_buffer.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/movie/movie_objects.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "render/frame/frame_draw.h"
#include "support/kind_registries.h"

namespace glim::draw {
namespace {

using render::Rgb;

// A state together with the shape parent it points to, closed, filled and without a border unless
// told otherwise. The parent is declared first because the state is constructed with its address
// and must not outlive it. Vertices are added with restart 0, so the points form a single contour.
struct Shape {
    NSidedShape parent{"s", 1};
    NSidedByFrame state{&parent, 0, 1, 0, 1};
    explicit Shape(std::initializer_list<PointF> pts, int closed = 1, int filled = 1, int border = 0) {
        parent.SetClosed(closed);
        state.m_bFilled = filled;
        state.SetBorderWidth(static_cast<std::uint32_t>(border));
        state.SetBodyColor(Rgb(200, 0, 0));
        state.SetBorderColor(Rgb(0, 0, 0));
        for (auto p : pts) state.AddLineVertexAt(p.x, p.y, 0);
    }
};

// Gives a canvas of known white, so that a pixel differing from 0xFFFFFF afterwards was painted by
// the drawing under test.
void White(RasterCanvas& c, int w, int h) {
    c.Create(w, h);
    c.Fill(0xFFFFFF);
}

// A point lands at origin + coordinate * zoom. At zoom 1 the square covers 15..35 and the probes
// sit at 25, 14 and 36; at zoom 2 it covers 25..65 and they sit at 45, 23 and 67, all within the
// 80-pixel canvas.
TEST(VertexDraw, FilledSquareAtTwoZooms) {
    for (float zoom : {1.0f, 2.0f}) {
        Shape sq({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 1, 1, 0);
        RasterCanvas c;
        ASSERT_EQ(c.Create(80, 80), 1);
        c.Fill(0xFFFFFF);
        DrawExtent extent;
        StateDrawArgs a;
        a.canvas = &c;
        a.zoom = zoom;
        a.origin = {5, 5};
        a.extent = &extent;
        DrawVertexShape(sq.state, a);
        const int in = static_cast<int>(5 + 20 * zoom);
        EXPECT_EQ(c.GetPixel(in, in), Rgb(200, 0, 0)) << zoom;
        EXPECT_EQ(c.GetPixel(static_cast<int>(5 + 9 * zoom), in), 0xFFFFFFu) << zoom;
        EXPECT_EQ(c.GetPixel(static_cast<int>(5 + 31 * zoom), in), 0xFFFFFFu) << zoom;
        EXPECT_TRUE(extent.used);
        // The extent is in canvas pixels, with origin and zoom already applied: 15 to 35 at zoom
        // 1, 25 to 65 at zoom 2.
        EXPECT_EQ(extent.left, static_cast<int>(5 + 10 * zoom));
        EXPECT_EQ(extent.right, static_cast<int>(5 + 30 * zoom));
    }
}

TEST(VertexDraw, NothingWithoutFillOrBorderAndBorderOnly) {
    Shape none({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 1, 0, 0);
    RasterCanvas c;
    White(c, 40, 40);
    StateDrawArgs a;
    a.canvas = &c;
    DrawVertexShape(none.state, a);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(c.GetPixel(x, y), 0xFFFFFFu);
    // The canvas is not refilled, since the loop above has just shown that it is still white.
    Shape outline({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 1, 0, 1);
    a.edgeFlag = 0;  // one-pixel lines
    DrawVertexShape(outline.state, a);
    EXPECT_EQ(c.GetPixel(20, 10), 0u);
    EXPECT_EQ(c.GetPixel(10, 20), 0u);  // the closing side 3 -> 0
    // The middle stays white because the fill is off, even though the outline is closed.
    EXPECT_EQ(c.GetPixel(20, 20), 0xFFFFFFu);
}

// Both contours run the same way round. Counting windings would give 2 in the middle and paint it,
// so the white centre needs a fill in which a second contour cuts a hole out of the first.
TEST(VertexDraw, RingKeepsItsHole) {
    NSidedShape parent("ring", 1);
    NSidedByFrame ring(&parent, 0, 1, 0, 1);
    ring.SetBorderWidth(0);
    ring.SetBodyColor(Rgb(0, 120, 0));
    for (PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}}) ring.AddLineVertexAt(p.x, p.y, 0);
    // Restart 1 begins the second contour here; with 0 the point would be joined to (0, 40) and
    // the eight vertices would form one outline.
    ring.AddLineVertexAt(12, 12, 1);
    for (PointF p : {PointF{28, 12}, PointF{28, 28}, PointF{12, 28}}) ring.AddLineVertexAt(p.x, p.y, 0);
    RasterCanvas c;
    White(c, 50, 50);
    StateDrawArgs a;
    a.canvas = &c;
    DrawVertexShape(ring, a);
    EXPECT_EQ(c.GetPixel(5, 20), Rgb(0, 120, 0));
    EXPECT_EQ(c.GetPixel(35, 20), Rgb(0, 120, 0));
    EXPECT_EQ(c.GetPixel(20, 5), Rgb(0, 120, 0));
    EXPECT_EQ(c.GetPixel(20, 20), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(45, 20), 0xFFFFFFu);
}

TEST(VertexDraw, DimmingAndQualityRules) {
    // Dim moves a transparency towards 255: a dimming of 0 changes nothing, and a value already at
    // 255 stays there.
    EXPECT_EQ(Dim(0, 210), 209);
    EXPECT_EQ(Dim(100, 0), 100);
    EXPECT_EQ(Dim(255, 210), 255);
    // Zooming out does not thin a border, so 3 at zoom 0.5 stays 3. Zooming in multiplies and
    // drops the fraction: 3 * 1.5 = 4.5 becomes 4.
    struct {
        int thickness;
        float zoom;
        int want;
    } widths[] = {{3, 0.5f, 3}, {3, 2.0f, 6}, {3, 1.5f, 4}, {1, 1.0f, 1}};
    for (auto w : widths) EXPECT_EQ(BorderWidthAtZoom(w.thickness, w.zoom), w.want);
    // Without a border the supersampling factor falls from 8 to 1 as the zoom grows, and the depth
    // follows it from 4 to 1. A border of 1 brings the factor down to 1 already at zoom 1.
    struct {
        int border;
        float zoom;
        int factor, depth;
    } q[] = {{0, 1.0f, 8, 4}, {0, 2.0f, 4, 4}, {0, 3.0f, 2, 3}, {0, 4.0f, 1, 2}, {0, 11.0f, 1, 1}, {1, 1.0f, 1, 4}};
    for (auto k : q) {
        Quality got = ChooseQuality(false, false, false, k.border, k.zoom);
        EXPECT_EQ(got.factor, k.factor) << k.zoom;
        EXPECT_EQ(got.depth, k.depth) << k.zoom;
        // The shift is the base-two logarithm of the factor, so a change to one has to be made to
        // the other: factor 8 goes with shift 3.
        EXPECT_EQ(1 << got.shift, got.factor);
    }
    // A plain rectangle, and letters, whatever the zoom and border.
    struct {
        // The flags outrank zoom and border, and among themselves they have an order: plain wins
        // over glyph, and outlineOnly wins over glyph as well. A glyph alone keeps factor 4 and
        // depth 4 even at zoom 11 with a border of 3, where an ordinary shape would have changed.
        bool plain, glyph, outlineOnly;
        int border;
        float zoom;
        int factor, depth;
    } fixed[] = {{true, false, false, 0, 1.0f, 1, 4},  {true, true, false, 2, 11.0f, 1, 4},
                 {false, true, true, 1, 1.0f, 1, 4},   {false, true, false, 0, 1.0f, 4, 4},
                 {false, true, false, 3, 11.0f, 4, 4}, {false, false, true, 1, 3.0f, 1, 4}};
    for (auto k : fixed) {
        Quality got = ChooseQuality(k.plain, k.glyph, k.outlineOnly, k.border, k.zoom);
        EXPECT_EQ(got.factor, k.factor) << k.plain << k.glyph << k.outlineOnly;
        EXPECT_EQ(got.depth, k.depth) << k.plain << k.glyph << k.outlineOnly;
        EXPECT_EQ(1 << got.shift, got.factor);
    }
    // A handle of 4 keeps its size up to zoom 4 and has doubled by zoom 7.
    struct {
        float zoom;
        int want;
    } handles[] = {{3.0f, 4}, {4.0f, 4}, {7.0f, 8}};
    for (auto h : handles) EXPECT_EQ(GetScaledHandleSize(4, h.zoom), h.want) << h.zoom;
    // A dimmed shape is blended with what lies below.
    Shape sq({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, 1, 1, 0);
    RasterCanvas c;
    White(c, 30, 30);
    StateDrawArgs a;
    a.canvas = &c;
    // Dim(0, 210) is 209, which leaves an opacity of 46. Over white, the green of the red square
    // comes to (-255 * 46 + 65280) >> 8 = 209, and its red to (-55 * 46 + 65280) >> 8 = 245.
    a.dimming = 210;
    DrawVertexShape(sq.state, a);
    const ColorRef p = c.GetPixel(10, 10);
    EXPECT_GT(render::GreenOf(p), 180);
    EXPECT_EQ(render::RedOf(p), ((200 - 255) * 46 + 255 * 256) >> 8);  // opacity 255 - 209
}

// The extent records where the shape lies, not what was painted: left becomes -50 although the
// whole square, from -50 to -20, misses the canvas and no pixel changes.
TEST(VertexDraw, ShapeLeftOfTheCanvasOnlyWidensTheExtent) {
    Shape sq({{-50, 10}, {-20, 10}, {-20, 30}, {-50, 30}}, 1, 1, 0);
    RasterCanvas c;
    White(c, 40, 40);
    DrawExtent extent;
    StateDrawArgs a;
    a.canvas = &c;
    a.extent = &extent;
    DrawVertexShape(sq.state, a);
    EXPECT_EQ(extent.left, -50);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(c.GetPixel(x, y), 0xFFFFFFu);
}

// The order matters here: the grid gets the size of the canvas, the kinds are registered before
// anything is drawn, and BeginFrame comes before the first DrawWithMask.
TEST(VertexDraw, MaskLimitsTheMaskedShape) {
    // The mask (a small square, shown as a mask only) and a large square masked by it.
    Shape mask({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, 1, 1, 0);
    mask.parent.SetMask(1);
    mask.parent.SetShowMask(1);
    Shape big({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 1, 1, 0);
    big.state.SetBodyColor(Rgb(0, 0, 200));
    // The masked state refers to the mask's state by address, so the mask has to exist for as long
    // as the large square is drawn.
    big.state.SetMaskPartner(&mask.state);
    app::ByteGrid grid;
    grid.Allocate(40, 40);
    RasterCanvas c;
    White(c, 40, 40);
    StateDrawArgs a;
    a.canvas = &c;
    a.grid = &grid;
    KindRegistry kinds;
    AddVertexKinds(kinds);
    FrameDrawer drawer(kinds);
    drawer.BeginFrame();
    drawer.DrawWithMask(mask.state, a);  // a shown mask draws nothing by itself
    EXPECT_EQ(c.GetPixel(15, 15), 0xFFFFFFu);
    drawer.DrawWithMask(big.state, a);
    // The flag shows that drawing the masked square used the grid passed in the arguments.
    EXPECT_EQ(grid.GetFlag(), 1);
    // Of the square 0..40 the part over the mask's 10..20 remains; (5, 5) and (30, 30) lie inside
    // the large square but outside the mask.
    EXPECT_EQ(c.GetPixel(15, 15), Rgb(0, 0, 200));
    EXPECT_EQ(c.GetPixel(5, 5), 0xFFFFFFu);
    EXPECT_EQ(c.GetPixel(30, 30), 0xFFFFFFu);
}

TEST(VertexDraw, GhostTransparencies) {
    EXPECT_EQ(GhostTransparency(2, 1, 1), 128);
    EXPECT_EQ(GhostTransparency(2, 1, 2), 230);
    EXPECT_EQ(GhostTransparency(1, 0, 1), 230);
    // This comes to 230 - 102 = 128, the same transparency as in the first line.
    EXPECT_EQ(GhostTransparency(3, 3, 1), 230 - 2 * 51);
}

// Marks are drawn by their own call, without DrawVertexShape, so the canvas holds nothing but
// marks. Around the vertex (10, 10) a half-size of 3 puts the upper left corner of the mark at (7,
// 7).
TEST(VertexDraw, MarksOfSelectedAndUnselectedPoints) {
    Shape sq({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 1, 1, 0);
    RasterCanvas c;
    White(c, 50, 50);
    MarkArgs m;
    m.canvas = &c;
    m.pointColour = Rgb(0, 0, 255);
    m.dotColour = Rgb(0, 200, 0);
    m.handleSize = 3;
    DrawVertexMarks(sq.state, m);  // nothing selected, show-all off: nothing
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(c.GetPixel(x, y), 0xFFFFFFu);
    m.showAll = true;
    DrawVertexMarks(sq.state, m);
    EXPECT_EQ(c.GetPixel(7, 7), Rgb(0, 200, 0));  // dotted square of half-size 3
    EXPECT_EQ(c.GetPixel(10, 7), Rgb(0, 200, 0));
    // The gap at x = 8 tells the dotted square from the framed one, which covers that pixel below.
    EXPECT_EQ(c.GetPixel(8, 7), 0xFFFFFFu);
    sq.state.SetSelected(1);
    // Clears the dotted marks, so that the colours read next come from the framed ones alone.
    c.Fill(0xFFFFFF);
    DrawVertexMarks(sq.state, m);
    EXPECT_EQ(c.GetPixel(7, 7), Rgb(0, 0, 255));  // framed
    EXPECT_EQ(c.GetPixel(8, 7), Rgb(0, 0, 255));
}

}  // namespace
}  // namespace glim::draw

namespace glim::draw {
namespace {

// Vertices are relative to m_Position. The matrix acts on the vertices and not on the position:
// with x doubled, 10..20 becomes 20..40 and then lands at 50..70, while y stays at 20..30. The
// centre shift of (-10, 5) moves the plain result to 30..40 x 25..35. In most rows the outside
// point lies where the square would be if the term were ignored.
TEST(VertexDraw, CallerMatrixAndCentreShift) {
    struct Case {
        const char* name;
        AffineF m;
        PointF centreShift;
        // Selects the route by which the position enters the drawing; with no matrix set, both
        // routes must end at the same pixels.
        bool intoCentre;
        PointI inside, outside;
    } cases[] = {
        // Square 10..20 translated by (30, 10): drawn at 40..50 x 20..30.
        {"identity", {}, {0, 0}, false, {45, 25}, {35, 25}},
        {"translation into centre", {}, {0, 0}, true, {45, 25}, {35, 25}},
        {"x doubled", {2, 0, 0, 1}, {0, 0}, false, {65, 25}, {45, 40}},
        {"centre shift", {}, {-10, 5}, false, {35, 32}, {45, 22}},
        // Quarter turn: X = -v, Y = u, so the square lands at -20..-10 x 10..20, then moved by (30, 10).
        {"quarter turn", {0, 1, -1, 0}, {0, 0}, false, {15, 25}, {45, 25}},
    };
    for (const Case& k : cases) {
        NSidedShape parent("m", 1);
        NSidedByFrame st(&parent, render::Rgb(0, 0, 0), 0, 0, 1);
        for (PointF p : {PointF{10, 10}, PointF{20, 10}, PointF{20, 20}, PointF{10, 20}})
            st.AddLineVertexAt(p.x, p.y, 0);
        st.m_Position.x = 30;
        st.m_Position.y = 10;
        RasterCanvas c;
        ASSERT_EQ(c.Create(80, 60), 1);
        c.Fill(0xFFFFFF);
        StateDrawArgs a;
        a.canvas = &c;
        a.matrix = k.m;
        a.centreShift = k.centreShift;
        a.translationIntoCentre = k.intoCentre;
        DrawVertexShape(st, a);
        EXPECT_EQ(c.GetPixel(k.inside.x, k.inside.y), 0u) << k.name;
        EXPECT_EQ(c.GetPixel(k.outside.x, k.outside.y), 0xFFFFFFu) << k.name;
    }
}

}  // namespace
}  // namespace glim::draw

namespace glim::draw {
namespace {

TEST(VertexDraw, EffectMarkAroundShapesWithABlendMode) {
    NSidedShape parent("fx", 1);
    NSidedByFrame st(&parent, render::Rgb(0, 0, 0), 0, 0, 1);
    for (PointF p : {PointF{10, 10}, PointF{30, 10}, PointF{30, 30}, PointF{10, 30}}) st.AddLineVertexAt(p.x, p.y, 0);
    RasterCanvas c;
    ASSERT_EQ(c.Create(50, 50), 1);
    // Counts pixels of exactly the mark's colour. The shape is black on white, so its own pixels,
    // blended edges included, cannot be mistaken for it.
    auto purple = [&] {
        int n = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) n += c.GetPixel(x, y) == render::Rgb(150, 130, 255);
        return n;
    };
    StateDrawArgs a;
    a.canvas = &c;
    // The order false, true matters: the parent leaves the loop with its blend mode at 2, and the
    // checks after it rely on that.
    for (bool blend : {false, true}) {
        parent.SetBlendMode(blend ? 2 : 0);
        c.Fill(0xFFFFFF);
        DrawVertexShape(st, a);
        EXPECT_EQ(purple() > 0, blend);
    }
    // The box lies 4 pixels outside the shape; no marks with the no-marks flag.
    c.Fill(0xFFFFFF);
    DrawVertexShape(st, a);
    // The corner of the shape is at 10, and 10 - 4 = 6.
    EXPECT_EQ(c.GetPixel(6, 6), render::Rgb(150, 130, 255));
    // The blend mode is still set here, so a count of 0 is due to the flag alone.
    a.noMarks = true;
    c.Fill(0xFFFFFF);
    DrawVertexShape(st, a);
    EXPECT_EQ(purple(), 0);
}

}  // namespace
}  // namespace glim::draw

namespace glim::draw {
namespace {

TEST(VertexDraw, ModelDrawArgumentsCarryOver) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    DrawExtent e;
    ShapeDrawArgs d;
    d.canvas = &c;
    d.antiAlias = false;
    d.wireFrame = true;
    // The fraction is cut towards zero, so -3.2 becomes -3; rounding down would give -4.
    d.origin = {12.7f, -3.2f};
    d.zoom = 2.5f;
    d.extent = &e;
    // Lies above the range on purpose: it arrives as a dimming of 255.
    d.transparency = 300;
    StateDrawArgs a = FromShapeDrawArgs(d);
    EXPECT_EQ(a.canvas, &c);
    EXPECT_EQ(a.edgeFlag, 0);
    EXPECT_TRUE(a.outlineOnly);
    EXPECT_EQ(a.origin.x, 12);
    EXPECT_EQ(a.origin.y, -3);
    EXPECT_FLOAT_EQ(a.zoom, 2.5f);
    EXPECT_EQ(a.extent, &e);
    EXPECT_EQ(a.dimming, 255);
    // The args' own grid is taken when none is given.
    app::ByteGrid grid;
    d.grid = &grid;
    EXPECT_EQ(FromShapeDrawArgs(d).grid, &grid);
    app::ByteGrid other;
    // d.grid is still set at this point, so the result shows that a grid given as the second
    // argument takes precedence.
    EXPECT_EQ(FromShapeDrawArgs(d, &other).grid, &other);
}

// A state is drawn by the drawing its kind registers: a registry without the
// vertex kinds draws nothing, one with them draws the state.
TEST(VertexDraw, StatesDrawThroughTheirKindsRegistration) {
    NSidedShape parent("p", 1);
    NSidedByFrame s(&parent, render::Rgb(0, 0, 255), 0, 0, 1);
    for (PointF p : {PointF{2, 2}, PointF{8, 2}, PointF{8, 8}, PointF{2, 8}}) s.AddLineVertexAt(p.x, p.y, 0);
    RasterCanvas c;
    ASSERT_EQ(c.Create(10, 10), 1);
    c.Fill(0xFFFFFF);
    StateDrawArgs d;
    d.canvas = &c;
    // This draw leaves the canvas white, so the second one can reuse it without a refill and the
    // blue pixel must come from the registered kind.
    KindRegistry none;
    DrawState(none, s, d);
    EXPECT_EQ(c.GetPixel(5, 5), 0xFFFFFFu);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    DrawState(kinds, s, d);
    EXPECT_EQ(c.GetPixel(5, 5), render::Rgb(0, 0, 255));
}

}  // namespace
}  // namespace glim::draw

namespace glim::draw {
namespace {

// A picture held in memory, as a loaded bitmap file gives it.
struct HeldPicture : CShapeBitmap {
    std::vector<std::uint32_t> pixels;
    // Sets the size only. The test appends the pixels afterwards, row by row from the top, and has
    // to supply w * h of them to match the size.
    HeldPicture(int w, int h) : CShapeBitmap("held.png") {
        m_nWidth = w;
        m_nHeight = h;
    }
    const std::uint32_t* GetPixels() const override { return pixels.data(); }
    // Follows the vector, so it is 0 until the test has filled in the pixels.
    int GetPixelCount() const override { return static_cast<int>(pixels.size()); }
};

// A gradient or a picture fills a shape that the frame's effects scale or turn as the shape
// is drawn: the fill is placed, scaled and turned with the outline, not through the shape's
// plain bounds. The square 0..40 at (20, 20) is red on its left half and blue on its right.
TEST(VertexDraw, GradientAndPictureFollowTheScaledOrTurnedShape) {
    HeldPicture picture(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) picture.pixels.push_back(x < 20 ? 0xFF0000u : 0x0000FFu);
    struct Case {
        const char* name;
        bool bitmap;
        // A kUnsetFloat entry leaves its effect out, so the scaled rows set the first value alone.
        float effects[5];
        PointI red, blue;  // a pixel of each half where it lands
    } cases[] = {
        // Half size about the middle: drawn at 30..50.
        {"gradient, scaled", false, {0.5f, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat}, {32, 40}, {48, 40}},
        {"picture, scaled", true, {0.5f, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat}, {32, 40}, {48, 40}},
        // A quarter turn about the middle: the left half comes to the top.
        {"gradient, turned", false, {1.0f, 0.0f, 0.0f, 1.0f, -1.0f}, {40, 24}, {40, 56}},
        {"picture, turned", true, {1.0f, 0.0f, 0.0f, 1.0f, -1.0f}, {48, 28}, {32, 52}},
    };
    for (const Case& k : cases) {
        NSidedShape parent("f", 1);
        NSidedByFrame st(&parent, Rgb(0, 160, 0), 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 40}, PointF{0, 40}}) st.AddLineVertexAt(p.x, p.y, 0);
        st.m_Position = {20, 20};
        if (k.bitmap) {
            parent.SetShapeBitmap(&picture);
            // Matches m_Position, so the picture's corner falls on the corner of the shape before
            // any effect is applied.
            st.SetFillTransform(AffineF::Translation(20, 20));
        } else {
            auto g = std::make_unique<CGradient>();
            // The two bands sit at the ends and the colours mix between them, so the probes lie
            // near the ends and the checks ask for a lead of 60 rather than for pure red or blue.
            g->AddBand(std::make_unique<CGradientBand>(Rgb(255, 0, 0), 0.0f, 0));
            g->AddBand(std::make_unique<CGradientBand>(Rgb(0, 0, 255), 1.0f, 0));
            st.SetGradient(std::move(g));
        }
        RasterCanvas c;
        White(c, 80, 80);
        StateDrawArgs a;
        a.canvas = &c;
        // Keeps marks out of the picture, so the probes read the fill.
        a.noMarks = true;
        std::copy(std::begin(k.effects), std::end(k.effects), std::begin(a.effects));
        DrawVertexShape(st, a);
        const ColorRef red = c.GetPixel(k.red.x, k.red.y), blue = c.GetPixel(k.blue.x, k.blue.y);
        EXPECT_GT(render::RedOf(red), render::BlueOf(red) + 60) << k.name;
        EXPECT_GT(render::BlueOf(blue), render::RedOf(blue) + 60) << k.name;
        // The picture belongs to the test and serves several cases; it is detached before this
        // case's parent goes out of scope.
        parent.SetShapeBitmap(nullptr);
    }
}

}  // namespace
}  // namespace glim::draw

namespace glim::draw {
namespace {

// An opaque picture-filled rectangle drawn upright at its own size is drawn without
// supersampling; any term that turns, scales, fades, masks or bends it brings the
// supersampling back.
TEST(VertexDraw, PlainRectangleTermsAndItsWholePixelEdges) {
    // The first half asks IsPlainRectangle directly, with no canvas. Every row starts from the
    // same plain setup and changes a single term, so a wrong answer points at that term. The
    // second half draws and looks at the edge pixels.
    HeldPicture picture(40, 40);
    picture.pixels.assign(40 * 40, 0xC80000u);  // red 200 (0x00RRGGBB)
    struct Case {
        const char* name;
        bool plain;
        // The lambdas capture nothing, which lets them convert to this function pointer; what a
        // row changes must therefore come in through the parameters.
        void (*change)(NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms&);
    } cases[] = {
        {"plain", true, [](NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms&) {}},
        {"no picture", false,
         [](NSidedShape& p, NSidedByFrame&, StateDrawArgs&, RectangleTerms&) { p.SetShapeBitmap(nullptr); }},
        {"faded fill", false, [](NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms& t) { t.fillTrans = 1; }},
        {"outline only", false,
         [](NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms& t) { t.filled = false; }},
        {"caller's matrix", false,
         [](NSidedShape&, NSidedByFrame&, StateDrawArgs& a, RectangleTerms&) { a.matrix = AffineF{2, 0, 0, 1, 0, 0}; }},
        {"effect scale", false, [](NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms& t) { t.sy = 0.5f; }},
        {"effect turn", false, [](NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms& t) { t.r1 = 0.1f; }},
        {"scaled picture", false,
         [](NSidedShape&, NSidedByFrame& s, StateDrawArgs&, RectangleTerms&) {
             // Doubles the picture in x while the rectangle itself stays upright and at its own
             // size.
             s.SetFillTransform(AffineF{2, 0, 0, 1, 0, 0});
         }},
        {"centre shift", false,
         [](NSidedShape&, NSidedByFrame&, StateDrawArgs&, RectangleTerms& t) {
             t.centreShift = {1, 0};
         }},
        {"dimmed", false, [](NSidedShape&, NSidedByFrame&, StateDrawArgs& a, RectangleTerms&) { a.dimming = 10; }},
        {"mask pass", false,
         [](NSidedShape&, NSidedByFrame&, StateDrawArgs& a, RectangleTerms&) { a.maskPass = true; }},
        {"slanted side", false,
         [](NSidedShape&, NSidedByFrame& s, StateDrawArgs&, RectangleTerms&) {
             // Moves the corner (20, 20) to (23, 20), so the right side no longer runs straight
             // down although there are still four vertices.
             s.GetVertex(2)->SetX(s.GetVertex(2)->GetX() + 3);
         }},
        {"five corners", false,
         [](NSidedShape&, NSidedByFrame& s, StateDrawArgs&, RectangleTerms&) { s.AddLineVertexAt(0, 10, 0); }},
    };
    for (const Case& k : cases) {
        NSidedShape parent("r", 1);
        NSidedByFrame st(&parent, Rgb(0, 160, 0), 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{20, 0}, PointF{20, 20}, PointF{0, 20}}) st.AddLineVertexAt(p.x, p.y, 0);
        // Attached before the change is applied, because one row takes the picture away again.
        parent.SetShapeBitmap(&picture);
        StateDrawArgs a;
        RectangleTerms t;
        k.change(parent, st, a, t);
        EXPECT_EQ(IsPlainRectangle(st, a, t), k.plain) << k.name;
    }
    // Drawn half a pixel off the grid: the plain rectangle's edge pixels are whole picture or
    // whole background; a solid fill in the same place blends its edge.
    for (bool withPicture : {true, false}) {
        NSidedShape parent("r", 1);
        // The body colour equals the picture's red of 200, so one comparison below serves both the
        // picture and the solid fill.
        NSidedByFrame st(&parent, Rgb(200, 0, 0), 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{20, 0}, PointF{20, 20}, PointF{0, 20}}) st.AddLineVertexAt(p.x, p.y, 0);
        // The rectangle covers 10.5..30.5, which puts both vertical edges in the middle of a
        // pixel.
        st.m_Position = {10.5f, 10.5f};
        st.SetFillTransform(AffineF::Translation(10.5f, 10.5f));
        if (withPicture) parent.SetShapeBitmap(&picture);
        RasterCanvas c;
        White(c, 50, 50);
        StateDrawArgs a;
        a.canvas = &c;
        a.noMarks = true;
        DrawVertexShape(st, a);
        int blended = 0;
        // Row 20 runs well inside the rectangle from top to bottom, and 8..33 takes in both side
        // edges with some background. A pixel that is neither white nor the red is a blended one.
        for (int x = 8; x <= 33; ++x) {
            const ColorRef px = c.GetPixel(x, 20);
            if (px != 0xFFFFFFu && px != Rgb(200, 0, 0)) ++blended;
        }
        EXPECT_EQ(blended == 0, withPicture) << (withPicture ? "picture" : "solid");
        parent.SetShapeBitmap(nullptr);
    }
}

}  // namespace
}  // namespace glim::draw

namespace glim::draw {
namespace {

// A held picture that counts how often its pixels are asked for.
struct CountedPicture : HeldPicture {
    // Mutable because GetPixels is const and still has to count.
    mutable int reads = 0;
    CountedPicture(int w, int h) : HeldPicture(w, h) {}
    const std::uint32_t* GetPixels() const override {
        ++reads;
        return HeldPicture::GetPixels();
    }
};

// A plain rectangle covered by its 8 × 6 picture is drawn as the picture copied in one block
// (a handful of reads of its pixels) while the copy lies inside the canvas clear of its edges;
// touching an edge, or with the rectangle not the picture's size, the fill lays the pixels one
// by one. Either way the canvas shows the picture zoomed with the rectangle, cut to it, and
// nothing around it.
TEST(VertexDraw, PlainRectanglesPictureCopiedInOneBlockOrFilled) {
    constexpr int kW = 8, kH = 6;
    CountedPicture picture(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            picture.pixels.push_back(static_cast<std::uint32_t>((x * 30) << 16 | (y * 40) << 8 | (x + y) * 10));
    // Position and size are both multiplied by the zoom. Doubled, the rectangle covers 12..28 x
    // 8..20; halved, it covers 3..7 x 2..5. At position 32 it ends at 40, the width of the canvas,
    // which already counts as touching the edge. The 4 x 3 rectangle shows the picture's upper
    // left corner unscaled.
    struct Case {
        const char* name;
        float zoom;
        PointF position;
        float width, height;  // of the rectangle
        bool copied;
    } cases[] = {
        {"inside, its own size", 1.0f, {6, 4}, kW, kH, true},
        {"inside, doubled", 2.0f, {6, 4}, kW, kH, true},
        {"inside, halved", 0.5f, {6, 4}, kW, kH, true},
        {"at the left edge", 1.0f, {0, 4}, kW, kH, false},
        {"at the top edge", 2.0f, {6, 0}, kW, kH, false},
        {"reaching the right edge", 1.0f, {32, 4}, kW, kH, false},
        {"smaller than its picture", 1.0f, {6, 4}, 4, 3, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NSidedShape parent("r", 1);
        NSidedByFrame st(&parent, Rgb(0, 160, 0), 0, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{k.width, 0}, PointF{k.width, k.height}, PointF{0, k.height}})
            st.AddLineVertexAt(p.x, p.y, 0);
        st.m_Position = k.position;
        st.SetFillTransform(AffineF::Translation(k.position.x, k.position.y));
        parent.SetShapeBitmap(&picture);
        RasterCanvas c;
        White(c, 40, 30);
        StateDrawArgs a;
        a.canvas = &c;
        a.zoom = k.zoom;
        a.noMarks = true;
        // The picture is shared by the cases, so the count has to start again just before the
        // draw.
        picture.reads = 0;
        DrawVertexShape(st, a);
        parent.SetShapeBitmap(nullptr);

        const int left = static_cast<int>(k.position.x * k.zoom), top = static_cast<int>(k.position.y * k.zoom);
        const int right = left + static_cast<int>(k.width * k.zoom), bottom = top + static_cast<int>(k.height * k.zoom);
        int wrong = 0;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                ColorRef expected = 0xFFFFFF;
                if (x >= left && x < right && y >= top && y < bottom) {
                    // Maps a canvas pixel back to the picture by dividing by the zoom and dropping
                    // the fraction. At zoom 2 the sixth column gives 5 / 2, so column 2; at zoom
                    // 0.5 the fourth gives 3 / 0.5, so column 6. It reads the vector directly,
                    // which leaves the read count alone.
                    const std::uint32_t p = picture.pixels[static_cast<size_t>(
                        static_cast<int>((y - top) / k.zoom) * kW + static_cast<int>((x - left) / k.zoom))];
                    // The picture holds 0x00RRGGBB while the canvas returns a ColorRef, so the
                    // channels are taken apart and put together again with Rgb.
                    expected =
                        Rgb(static_cast<int>(p >> 16), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF));
                }
                // The increment runs for mismatches alone, so wrong counts them all while the
                // first three are reported one by one.
                if (c.GetPixel(x, y) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << c.GetPixel(x, y) << " not "
                                  << expected;
            }
        EXPECT_EQ(wrong, 0);
        // The smallest rectangle that is filled has 4 * 3 = 12 pixels, more than the limit of 8
        // for a copy, so the two bounds cannot both hold for the same count.
        const int area = (right - left) * (bottom - top);
        if (k.copied)
            EXPECT_LT(picture.reads, 8);
        else
            EXPECT_GE(picture.reads, area);
    }
}

}  // namespace
}  // namespace glim::draw
