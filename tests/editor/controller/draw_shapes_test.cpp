// The outlines the drawing tools make from a drag, and the new shape's objects: what a drawn
// shape leaves in the movie when it is placed and when it is not.

#include <cmath>
#include <memory>
#include <vector>

#include "document/doc_fixture.h"
#include "editor/tools/draw/draw_geometry.h"
#include "editor/tools/draw/new_shape.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/movie_objects.h"
#include "model/shape/vertex.h"

namespace glim::test {
namespace {

using namespace glim::editor::draw;

// Checks the geometry that turns a drag into an outline, and then NewShape, which makes a movie
// shape from such an outline. The outline tests need no document: they pass points, boxes and a
// zoom to free functions and compare the vertices. The NewShape tests work on a new document,
// where Add converts the vertices to stage units and Place hands the finished state to a callback.
// The callback's answer tells whether the shape was placed, and counts of the movie's lists show
// what has stayed behind.
float DistanceFrom(float x, float y, const DrawVertex& v) { return std::hypot(v.x - x, v.y - y); }

// The radius is the smaller of 6 % of the width and 40 % of the height, taken from the sizes
// without their sign and cut to a whole number. For 100 x 10 these are 6 and 4, so 4; for 1 x 1
// both are below one, so 0.
TEST(DrawOutlines, RoundedCornerRadiusTakesTheSmallerOfWidthAndHeightShares) {
    struct Case {
        int width, height, radius;
    } const cases[] = {
        {100, 20, 6},    // 6 % of the width, computed so that 100 x 0.06 is 6, not 5
        {100, 10, 4},    // 40 % of the height is smaller
        {-100, -20, 6},  // a drag up and to the left
        {50, 100, 3},   {1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedCornerRadius(c.width, c.height), c.radius) << c.width << "x" << c.height;
}

TEST(DrawOutlines, RoundedRectangleCornersFollowTheDragDirection) {
    // Dragged from the lower right to the upper left: the first curve starts r to the left.
    const DrawOutline o = RoundedRectangleOutline({200, 120}, {100, 100});
    // Two vertices for each of the four corners. The box is 100 x 20, so the radius is 6: the
    // lower side runs from 200 - 6 = 194 to 100 + 6 = 106, and the last vertex lies at 120 - 6 =
    // 114.
    ASSERT_EQ(o.size(), 8u);
    EXPECT_TRUE(o[0].curve);
    EXPECT_FLOAT_EQ(o[0].x, 194.0f);
    EXPECT_FLOAT_EQ(o[0].y, 120.0f);
    EXPECT_FALSE(o[1].curve);
    EXPECT_FLOAT_EQ(o[1].x, 106.0f);
    EXPECT_FLOAT_EQ(o[7].y, 114.0f);
}

TEST(DrawOutlines, StarAlternatesInnerAndOuterPointsAroundTheSquareCentre) {
    const DrawOutline star = StarOutline({0, 0}, {100, 100}, 5);
    ASSERT_EQ(star.size(), 10u);
    const double pi = 3.1416;
    // The inner radius at which the edges of a five-pointed star run straight from one tip to the
    // next but one. With an outer radius of 50 it is about 19.1. Even indexes are inner points,
    // odd ones are tips.
    const float inner = static_cast<float>(50 * std::cos(72 * pi / 180) / std::cos(36 * pi / 180));
    for (std::size_t i = 0; i < star.size(); ++i)
        EXPECT_NEAR(DistanceFrom(50, 50, star[i]), i % 2 == 0 ? inner : 50.0f, 1e-3) << i;
    // The first point is the inner one right of the top; the last is the top.
    EXPECT_GT(star[0].x, 50.0f);
    // Y grows downward, so a smaller value than the centre's 50 means the upper half.
    EXPECT_LT(star[0].y, 50.0f);
    EXPECT_NEAR(star.back().x, 50.0f, 1e-2);
    EXPECT_NEAR(star.back().y, 0.0f, 1e-2);
}

TEST(DrawOutlines, PolygonStartsAtTheTopOfTheSquare) {
    // Dragged right and up: the square goes up from the origin.
    const DrawOutline hexagon = PolygonOutline({0, 100}, {60, 80}, 6);
    // The side comes from the width of the drag, 60, and not from its height of 20. The square
    // spans y 40 to 100, which puts the centre at 30, 70 and the first vertex at 30, 40.
    ASSERT_EQ(hexagon.size(), 6u);
    EXPECT_FLOAT_EQ(hexagon[0].x, 30.0f);
    EXPECT_FLOAT_EQ(hexagon[0].y, 40.0f);
    for (const DrawVertex& v : hexagon) EXPECT_NEAR(DistanceFrom(30, 70, v), 30.0f, 1e-3);
}

// The side equals the horizontal distance, so the candidates are 10 and -10, and the mouse at y 8
// is nearer to 10. When the mouse is level with the start, the answer depends on the horizontal
// direction: -10 for a drag to the right, 10 for one to the left.
TEST(DrawOutlines, SquareCornerTakesTheNearerCandidateAndTheUpperOnATie) {
    struct Case {
        PointI mouse;
        int ys;
    } const cases[] = {{{10, 8}, 10}, {{10, -8}, -10}, {{10, 0}, -10}, {{-10, 0}, 10}, {{-10, -3}, -10}};
    for (const Case& c : cases) EXPECT_EQ(SquareCornerY({0, 0}, c.mouse), c.ys) << c.mouse.x << "," << c.mouse.y;
}

// The axes are judged separately: one pixel on both is still no drag, while two pixels on either
// one are enough, in any direction.
TEST(DrawOutlines, OnlyADragOfMoreThanOnePixelMakesAShape) {
    EXPECT_FALSE(IsDrawDrag({10, 10}, {10, 10}));
    EXPECT_FALSE(IsDrawDrag({10, 10}, {11, 9}));
    EXPECT_TRUE(IsDrawDrag({10, 10}, {12, 10}));
    EXPECT_TRUE(IsDrawDrag({10, 10}, {10, 8}));
}

// A width of 200 is a radius of exactly 100 and keeps 24 segments; 202 gives 101 and gets 36.
// Small circles do not go below 24.
TEST(DrawOutlines, LineCircleHasMoreSegmentsOnceTheRadiusIsAbove100) {
    struct Case {
        int width;
        std::size_t vertices;
    } const cases[] = {{200, 24}, {202, 36}, {10, 24}};
    for (const Case& c : cases) {
        const DrawOutline circle = LineCircleOutline(BoxBetween({0, 0}, {c.width, c.width}));
        ASSERT_EQ(circle.size(), c.vertices) << c.width;
        EXPECT_FLOAT_EQ(circle[0].x, static_cast<float>(c.width));  // the first is at the right
        EXPECT_FALSE(circle[0].curve);
        // Counter-clockwise on the screen: the second lies above the first.
        EXPECT_LT(circle[1].y, circle[0].y);
    }
}

// The size is compared after division by the zoom: 39 at zoom 2 is 19.5 stage pixels and gets four
// curves, while 40 is exactly 20 and gets eight.
TEST(DrawOutlines, CurveCircleUnder20StagePixelsHasFourCurves) {
    struct Case {
        int width;
        float zoom;
        std::size_t vertices;
    } const cases[] = {{39, 2.0f, 4}, {40, 2.0f, 8}, {19, 1.0f, 4}, {20, 1.0f, 8}};
    for (const Case& c : cases) {
        const DrawOutline circle = CurveCircleOutline(BoxBetween({0, 0}, {c.width, c.width}), c.zoom);
        EXPECT_EQ(circle.size(), c.vertices) << c.width << " at " << c.zoom;
        for (const DrawVertex& v : circle) EXPECT_TRUE(v.curve);
    }
}

// The corners give a box without width, one without height and one with neither. A zero side must
// not reach the aspect or the vertices as a zero, an infinity or a NaN.
TEST(DrawOutlines, EllipseOfAStraightDragKeepsAPixel) {
    for (PointI corner : {PointI{10, 60}, PointI{60, 10}, PointI{10, 10}}) {
        const EllipseOutline e = EllipseOf(BoxBetween({10, 10}, corner));
        EXPECT_TRUE(std::isfinite(e.aspect));
        EXPECT_GT(e.aspect, 0.0f);
        for (const DrawVertex& v : e.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.cx));
    }
}

TEST(DrawOutlines, BendControlMovesTheMidpointByTheDragOffset) {
    // The midpoint of the first and third points is 5, 0; the second point lies 0, 6 away from the
    // third, and the sum is 5, 6.
    EXPECT_EQ(BendControl({0, 0}, {10, 6}, {10, 0}), (PointI{5, 6}));
    EXPECT_EQ(BendControl({0, 0}, {20, 0}, {20, 0}), (PointI{10, 0}));
    // Truncated toward zero.
    EXPECT_EQ(BendControl({0, 0}, {-3, 1}, {0, 0}), (PointI{-3, 1}));
}

// Samples after the last whole group add no vertex, so 35 samples give three curves just as 27 do.
// Below three whole groups nothing is fitted at all, which is why 26 gives 0 and not 2.
TEST(DrawOutlines, FreehandFitsOneCurveVertexPerWholeGroupOfNine) {
    struct Case {
        int samples;
        std::size_t fitted;
    } const cases[] = {{26, 0}, {27, 3}, {35, 3}, {36, 4}};
    for (const Case& c : cases) {
        std::vector<PointI> path;
        for (int i = 0; i < c.samples; ++i) path.push_back({100 + 4 * i, 100 + (i * i) / 8});
        const DrawOutline fitted = FitFreehandPath(path, {100, 100}, 2.0f);
        ASSERT_EQ(fitted.size(), c.fitted) << c.samples;
        for (std::size_t g = 0; g < fitted.size(); ++g) {
            // Each curve ends at the last sample of its group, in stage units.
            const PointI end = path[g * 9 + 8];
            // Sample 8 ends the first group. It is 132, 108, which becomes 16, 4 once the origin
            // of 100, 100 is subtracted and the rest is divided by the zoom of 2.
            EXPECT_NEAR(fitted[g].x, (end.x - 100) / 2.0f, 1e-3);
            EXPECT_NEAR(fitted[g].y, (end.y - 100) / 2.0f, 1e-3);
            EXPECT_TRUE(fitted[g].curve);
        }
    }
}

// Gives each test its own document. The movie pointer is borrowed from that document and is valid
// no longer than it.
class NewShapeTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        movie = doc->GetCurrentMovie();
    }
    struct Counts {
        int parents, glyphParents, holders;
        bool operator==(const Counts&) const = default;
    };
    // The values follow the order of the fields in Counts. Tests compare whole results, so a
    // change in any one list shows up.
    Counts Lists() const {
        return {movie->GetShapeParentCount(), movie->GetSymbolGlyphParentCount(), movie->GetGlyphHolderCount()};
    }
    // Places the state in the first key frame.
    static auto PlaceIn(CKeyFrame& kf) {
        // The callback keeps a reference to the key frame, which must therefore outlive it. It
        // moves the state out of the caller's pointer and reports success when AddShapeNoUndo
        // returns a nonzero value.
        return [&kf](std::unique_ptr<ShapeByFrame>& state) {
            std::unique_ptr<ShapeByFrame> taken = std::move(state);
            return kf.AddShapeNoUndo(taken) != 0;
        };
    }
    std::unique_ptr<CFunDoc> doc;
    CFunMovie* movie = nullptr;
};

// The outline is first a circle as wide as the box, with vertices 0 and 4 at its top and bottom,
// 50 from the centre. ScaleY then applies the aspect of 50 / 100, which brings them to 25 without
// moving the centre.
TEST_F(NewShapeTest, EllipseIsSquashedToTheBoxHeightAboutItsCentre) {
    NewShape shape(*movie, false, 1, DrawStyle{});
    const EllipseOutline e = EllipseOf(BoxBetween({0, 0}, {100, 50}));
    const PointI origin{0, 0};
    shape.Add(e.vertices, origin, 1.0f);
    const CVertexByFrame* top = shape.Holder().GetVertex(0);
    const CVertexByFrame* bottom = shape.Holder().GetVertex(4);
    EXPECT_FLOAT_EQ(top->GetY(), static_cast<float>(e.centreY - 50));
    EXPECT_FLOAT_EQ(bottom->GetY(), static_cast<float>(e.centreY + 50));
    shape.ScaleY(e.aspect, e.centreY, origin, 1.0f);
    EXPECT_FLOAT_EQ(top->GetY(), static_cast<float>(e.centreY - 25));
    EXPECT_FLOAT_EQ(bottom->GetY(), static_cast<float>(e.centreY + 25));
}

TEST_F(NewShapeTest, TakesTheDrawingStateAndConvertsViewPointsToStageUnits) {
    DrawStyle style;
    // Fill and line get different colours and transparencies, so that a mix-up of the two would
    // fail the checks.
    style.fill = 0x3366CC;
    style.line = 0x112233;
    style.lineWidth = 3;
    style.lineWidthFactor = 2.0f;
    style.fillTrans = 40;
    style.lineTrans = 20;
    for (bool symbol : {false, true}) {
        NewShape shape(*movie, symbol, 1, style);
        EXPECT_EQ(shape.IsSymbol(), symbol);
        EXPECT_EQ(shape.State().GetBodyColor(), 0x3366CCu);
        EXPECT_EQ(shape.State().GetBodyTrans(), 40u);
        EXPECT_EQ(shape.Holder().GetBorderColor(), 0x112233u);
        EXPECT_EQ(shape.Holder().GetBorderTrans(), 20u);
        EXPECT_EQ(shape.Holder().GetBorderThickness(), 3u);
        // The factor multiplies the thickness, 3 x 2 = 6, while the stored thickness stays at 3.
        EXPECT_FLOAT_EQ(shape.Holder().GetEffectiveBorderWidth(), 6.0f);
        shape.Add(RectangleOutline({120, 80}, {160, 100}), {100, 60}, 2.0f);
        ASSERT_EQ(shape.VertexCount(), 4);
        // Vertex 2 is the corner at 160, 100. Less the origin of 100, 60 and divided by the zoom
        // of 2, that is 30, 20.
        EXPECT_FLOAT_EQ(shape.Holder().GetVertex(2)->GetX(), 30.0f);
        EXPECT_FLOAT_EQ(shape.Holder().GetVertex(2)->GetY(), 20.0f);
    }
}

TEST_F(NewShapeTest, AShapeNotPlacedLeavesNothingInTheMovie) {
    const Counts before = Lists();
    for (bool symbol : {false, true}) {
        {
            // The inner block ends the shape's life before the lists are counted again; without it
            // the count would be taken while the shape still exists.
            NewShape shape(*movie, symbol, 1, DrawStyle{});
            shape.Add(RectangleOutline({0, 0}, {40, 40}), {0, 0}, 1.0f);
        }
        EXPECT_EQ(Lists(), before) << "dropped, symbol " << symbol;
        {
            NewShape shape(*movie, symbol, 1, DrawStyle{});
            shape.Add(RectangleOutline({0, 0}, {40, 40}), {0, 0}, 1.0f);
            // A placement that drops the state, as a cancelled question does.
            EXPECT_FALSE(shape.Place([](std::unique_ptr<ShapeByFrame>& state) {
                // The callback destroys the state itself, so Place has to cope with an empty
                // pointer when it comes back.
                state.reset();
                return false;
            }));
        }
        EXPECT_EQ(Lists(), before) << "cancelled, symbol " << symbol;
    }
    EXPECT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 0);
}

TEST_F(NewShapeTest, APlacedShapeFilesItsObjects) {
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    NewShape plain(*movie, false, 1, DrawStyle{});
    plain.Add(RectangleOutline({0, 0}, {40, 40}), {0, 0}, 1.0f);
    ASSERT_TRUE(plain.Place(PlaceIn(kf)));
    // A plain shape adds a parent and leaves both glyph lists empty.
    EXPECT_EQ(Lists(), (Counts{1, 0, 0}));
    EXPECT_EQ(movie->GetShapeParent(0)->GetName(), "S1");

    // The symbol's glyph holds the points; its origin moves to the outline's top-left and the
    // instance stands there.
    NewShape symbol(*movie, true, 1, DrawStyle{});
    symbol.Add(RectangleOutline({10, 20}, {50, 40}), {0, 0}, 1.0f);
    // These references are used after Place, when the movie and the key frame hold the objects.
    ShapeWVByFrame& glyph = symbol.Holder();
    ShapeByFrame& instance = symbol.State();
    ASSERT_TRUE(symbol.Place(PlaceIn(kf)));
    // The counts include the plain shape: two parents, but one glyph parent and one holder, both
    // from the symbol.
    EXPECT_EQ(Lists(), (Counts{2, 1, 1}));
    EXPECT_EQ(kf.GetShapeCount(), 2);
    EXPECT_GT(instance.Position().x, 5.0f);
    EXPECT_GT(instance.Position().y, 15.0f);
    for (int i : {0, 2}) {
        const CVertexByFrame* v = glyph.GetVertex(i);
        // The exact split between glyph and instance is left open. What must hold is the sum,
        // which gives back the drawn corners 10, 20 and 50, 40.
        EXPECT_FLOAT_EQ(v->GetX() + instance.Position().x, i == 0 ? 10.0f : 50.0f);
        EXPECT_FLOAT_EQ(v->GetY() + instance.Position().y, i == 0 ? 20.0f : 40.0f);
    }
    EXPECT_EQ(movie->GetGlyphHolder(0)->GetCurrentGlyph(), &glyph);
    // Parent 1 came second and must lie on a higher level than the plain shape.
    EXPECT_GT(movie->GetShapeParent(1)->GetLevel(), movie->GetShapeParent(0)->GetLevel());
}

}  // namespace
}  // namespace glim::test
