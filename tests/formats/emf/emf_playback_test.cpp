/*
 * Plays metafiles put together in memory and compares what comes out with written expectations. A
 * case appends records to a builder, the bytes are read into records, the records are played, and
 * the resulting shapes are compared field by field or as outline text. In that text L marks a
 * straight vertex, and Q a curve vertex with its control point before the ">" and its end after
 * it. Playing carries state from record to record (selected pen and brush, current position, open
 * path), so the order of the records in a case is part of what it tests.
 */
#include "formats/emf/emf_playback.h"

#include "formats/emf/emf_builder.h"
#include "formats/emf/metafile_shapes.h"
#include "formats/item_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glim::formats::emf {
namespace {

using test::EmfBuilder;
using test::OutlineText;
using test::ShapesOf;

// Keeps the results of both steps beside the shapes picked from the played items, so a test can
// check counters and messages as well as geometry.
struct Played {
    EmfReadResult read;
    EmfPlayResult play;
    std::vector<VectorShape> shapes;
};

// A failed read is reported with EXPECT and not ASSERT, as a function that returns a value cannot
// use ASSERT; playing then goes on with whatever file the read left. The shapes are taken out of
// the items once playing is over.
Played Play(const EmfBuilder& b, int level = 1, int existingShapes = 0) {
    Played p;
    p.read = ReadEmf(b.Bytes());
    EXPECT_TRUE(p.read.ok) << p.read.message;
    EmfPlayOptions options;
    options.level = level;
    options.existingShapes = existingShapes;
    p.play = PlayEmf(p.read.file, options);
    p.shapes = ShapesOf(p.play.items);
    return p;
}

// The first point lies at angle 0, (cx + r, cy), and is not repeated at the end, so n is the exact
// number of points. Each coordinate is rounded to a whole number and may lie up to half a unit off
// the true circle.
std::vector<PointL> Circle(int n, double r, double cx = 0, double cy = 0) {
    std::vector<PointL> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        points.push_back({static_cast<int32_t>(std::lround(cx + r * std::cos(a))),
                          static_cast<int32_t>(std::lround(cy + r * std::sin(a)))});
    }
    return points;
}

// The first point is not repeated: a polygon made of it is expected with three vertices and the
// closed flag, not with a fourth vertex.
const std::vector<PointL> kTriangle = {{0, 0}, {10, 0}, {10, 10}};

// The file of each case only sets up pens and brushes; the loop at the end appends the same
// triangle to it, so what differs between the shapes comes from the selected objects alone.
TEST(EmfPlayback, PensAndBrushesPaintTheShapes) {
    struct Case {
        const char* what;
        EmfBuilder file;
        ColorRef fill;
        bool filled;
        int borderWidth;
        ColorRef border;
    };
    // A ColorRef holds red in its lowest byte and blue in its third, the reverse of the usual
    // RRGGBB notation.
    const ColorRef red = 0x0000FF, blue = 0xFF0000;
    std::vector<Case> cases;
    cases.push_back({"solid pen and brush", EmfBuilder().Pen(1, 0, 3, red).Brush(2, 0, blue).Select(1).Select(2), blue,
                     true, 3, red});
    // The defaults are a black fill and no outline. Cases that select only a pen therefore expect
    // fill 0, and those that select only a brush expect border width 0.
    cases.push_back({"nothing selected", EmfBuilder(), 0, true, 0, 0});
    // A dashed pen draws black, one pixel wide, whatever its colour; a null pen draws nothing.
    cases.push_back({"dashed pen", EmfBuilder().Pen(1, 1, 5, red).Select(1), 0, true, 1, 0});
    // Style 5 is the null pen: its width of 5 and its colour are both dropped, which leaves border
    // width 0.
    cases.push_back({"null pen", EmfBuilder().Pen(1, 5, 5, red).Select(1), 0, true, 0, 0});
    // The style is compared whole, flag bits included.
    cases.push_back({"geometric pen",
                     EmfBuilder().Record(EMR_EXTCREATEPEN, {1, 0, 0, 0, 0, 0x10000, 4, 0, red, 0, 0}).Select(1), 0,
                     true, 1, 0});
    // Style 6 keeps the pen's own width and colour like the solid style 0. In this record the
    // style is the sixth field, the width the seventh and the colour the ninth.
    cases.push_back({"inside-frame pen",
                     EmfBuilder().Record(EMR_EXTCREATEPEN, {1, 0, 0, 0, 0, 6, 4, 0, red, 0, 0}).Select(1), 0, true, 4,
                     red});
    // (Without fill and outline a shape is invisible and left out.)
    cases.push_back(
        {"hollow brush", EmfBuilder().Brush(1, 1, blue).Pen(2, 0, 1, 0).Select(1).Select(2), 0, false, 1, 0});
    // The hatch is lost: the shape is filled evenly with the brush's colour.
    cases.push_back({"hatched brush", EmfBuilder().Brush(1, 2, blue).Select(1), blue, true, 0, 0});
    cases.push_back(
        {"pattern brush", EmfBuilder().Brush(1, 3, blue).Pen(2, 0, 1, 0).Select(1).Select(2), 0xFFFFFF, false, 1, 0});
    // Deleting the brush while it is selected brings back the default black fill; the blue must
    // not live on in the selection.
    cases.push_back(
        {"deleted brush", EmfBuilder().Brush(1, 0, blue).Select(1).Record(EMR_DELETEOBJECT, {1}), 0, true, 0, 0});
    // Creating or selecting an object at an index the table does not hold changes nothing.
    // 0x7FFFFFFF has its top bit clear, so it is an index into the table and not a stock object.
    cases.push_back({"objects outside the table",
                     EmfBuilder().Brush(5000, 0, blue).Brush(0xFFFFFFFF, 0, blue).Select(5000).Select(0x7FFFFFFF), 0,
                     true, 0, 0});
    // Stock objects: selecting a stock pen leaves the stock brush selected.
    cases.push_back({"stock objects", EmfBuilder().Select(0x80000001).Select(0x80000006), 0xCCCCCC, true, 1, 0xFFFFFF});
    // The stock null pen takes the place of a pen already selected, so the outline of width 3 goes
    // away.
    cases.push_back({"stock null pen", EmfBuilder().Pen(1, 0, 3, red).Select(1).Select(0x80000008), 0, true, 0, 0});
    // The loop takes each case by reference to non-const because the triangle is appended to the
    // case's own builder.
    for (Case& c : cases) {
        c.file.Poly(EMR_POLYGON, kTriangle);
        const Played p = Play(c.file);
        ASSERT_EQ(p.shapes.size(), 1u) << c.what;
        const VectorShape& s = p.shapes[0];
        EXPECT_TRUE(s.closed) << c.what;
        EXPECT_EQ(s.filled, c.filled) << c.what;
        // The fill colour is compared for filled shapes only; for the hollow and the pattern brush
        // the listed fill is not looked at.
        if (c.filled) {
            EXPECT_EQ(s.fillColor, c.fill) << c.what;
        }
        EXPECT_EQ(s.borderWidth, c.borderWidth) << c.what;
        EXPECT_EQ(s.borderColor, c.border) << c.what;
        EXPECT_EQ(OutlineText(s), "L0,0 L10,0 L10,10") << c.what;
    }
}

// Checks which vertices each kind of drawing record gives and where it leaves the current position
// for the record after it.
TEST(EmfPlayback, Builders) {
    struct Case {
        const char* what;
        EmfBuilder file;
        std::vector<std::string> outlines;
    };
    std::vector<Case> cases;
    // Outside a path each EMR_LINETO gives a shape of its own. The second line starts at (7,8),
    // where the first one ended.
    cases.push_back({"polyline and lines from the current position",
                     EmfBuilder()
                         .Poly(EMR_POLYLINE, kTriangle)
                         .Record(EMR_MOVETOEX, {5, 5})
                         .Record(EMR_LINETO, {7, 8})
                         .Record(EMR_LINETO, {9, 9}),
                     {"L0,0 L10,0 L10,10", "L5,5 L7,8", "L7,8 L9,9"}});
    // The current position (5,5) becomes the first vertex, ahead of the points of the record, and
    // the last point (20,5) becomes the new position.
    cases.push_back({"the to-form draws on from the current position",
                     EmfBuilder()
                         .Record(EMR_MOVETOEX, {5, 5})
                         .Poly(EMR_POLYLINETO16, {{10, 10}, {20, 5}}, -1, false)
                         .Record(EMR_LINETO, {0, 0}),
                     {"L5,5 L10,10 L20,5", "L20,5 L0,0"}});
    // The contours hold 3, 2 and 3 points. The one of two points is too small for a shape, but its
    // points (9,9) and (8,8) are still used up, so the third contour starts at (5,5).
    cases.push_back({"rectangles and polygons of several contours",
                     EmfBuilder()
                         .Box(EMR_RECTANGLE, 1, 2, 30, 40)
                         .PolyPolygon({3, 2, 3}, {{0, 0}, {1, 0}, {1, 1}, {9, 9}, {8, 8}, {5, 5}, {6, 5}, {6, 6}}),
                     {"L1,2 L30,2 L30,40 L1,40", "L0,0 L1,0 L1,1", "L5,5 L6,5 L6,6"}});
    // Each cubic segment becomes one curve vertex; the plain form starts at its first point and
    // never reads past its points.
    cases.push_back({"plain Béziers",
                     EmfBuilder()
                         .Poly(EMR_POLYBEZIER, {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}})
                         .Record(EMR_BEGINPATH)
                         .Poly(EMR_POLYBEZIER16, {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {99, 99}}, -1, false),
                     {"L0,0 Q5,15>10,0 Q15,-15>20,0", "L0,0 Q5,15>10,0"}});
    // The expected control point agrees with (3 * (c1 + c2) - start - end) / 4. From (0,0) by
    // (0,10) and (10,10) to (10,0), x is (30 - 10) / 4 = 5 and y is 60 / 4 = 15. A start at (0,5),
    // as in the next case, gives y = (60 - 5) / 4 = 13.75.
    cases.push_back({"Béziers from the current position",
                     EmfBuilder()
                         .Record(EMR_MOVETOEX, {0, 0})
                         .Poly(EMR_POLYBEZIERTO, {{0, 10}, {10, 10}, {10, 0}})
                         .Record(EMR_LINETO, {20, 0}),
                     {"L0,0 Q5,15>10,0", "L10,0 L20,0"}});
    // A Bézier run continues the shape built last.
    cases.push_back({"Béziers continue the current shape",
                     EmfBuilder()
                         .Record(EMR_MOVETOEX, {0, 0})
                         .Poly(EMR_POLYLINETO, {{0, 5}})
                         .Poly(EMR_POLYBEZIERTO, {{0, 10}, {10, 10}, {10, 0}}),
                     {"L0,0 L0,5 Q5,13.75>10,0"}});
    // Too few points: no shape, though each still counts as a drawing record.
    cases.push_back({"too few points",
                     EmfBuilder()
                         .Poly(EMR_POLYLINE, {{1, 1}})
                         .Poly(EMR_POLYGON, {{1, 1}, {2, 2}})
                         .Poly(EMR_POLYBEZIER, {{1, 1}, {2, 2}})
                         .Poly(EMR_POLYBEZIER, {{1, 1}, {2, 2}, {3, 3}})
                         .Box(EMR_ELLIPSE, 5, 5, 5, 9),
                     {}});
    for (Case& c : cases) {
        const Played p = Play(c.file);
        std::vector<std::string> got;
        for (const VectorShape& s : p.shapes) got.push_back(OutlineText(s));
        EXPECT_EQ(got, c.outlines) << c.what;
        // The result is 1 in the case with too few points as well, where no shape comes out: it
        // does not depend on shapes being made.
        EXPECT_EQ(p.play.result, 1) << c.what;
    }
    // None of the three records has enough points for a shape, yet each raises the count.
    EXPECT_EQ(Play(EmfBuilder()
                       .Poly(EMR_POLYLINE, {{1, 1}})
                       .Poly(EMR_POLYGON, {{1, 1}, {2, 2}})
                       .Poly(EMR_POLYBEZIER, {{1, 1}, {2, 2}}))
                  .play.drawingRecords,
              3);
}

TEST(EmfPlayback, EllipsesAreSquashedCircles) {
    const Played p = Play(EmfBuilder().Box(EMR_ELLIPSE, 0, 0, 100, 50));
    ASSERT_EQ(p.shapes.size(), 1u);
    const VectorShape& s = p.shapes[0];
    // The vertices run clockwise from the top, two to a quarter: index 0 is the top, 2 the right
    // side and 4 the bottom.
    ASSERT_EQ(s.vertices.size(), 8u);
    EXPECT_TRUE(s.closed);
    EXPECT_EQ(s.borderWidth, 0);
    // r = 50.5 about (50.5, 25.5), squashed by one half about y = 25.
    EXPECT_FLOAT_EQ(s.vertices[0].x, 50.5f);
    // The top of the circle is at 25.5 - 50.5 = -25, which is 50 above the line y = 25; halved,
    // that distance ends at 0.
    EXPECT_FLOAT_EQ(s.vertices[0].y, 0.0f);
    EXPECT_FLOAT_EQ(s.vertices[2].x, 101.0f);
    // The centre line, 25.5, lies half a unit below y = 25 and so moves to 25.25. The bottom, at
    // 76, moves to 25 + 51 / 2 = 50.5 in the same way.
    EXPECT_FLOAT_EQ(s.vertices[2].y, 25.25f);
    EXPECT_FLOAT_EQ(s.vertices[4].y, 50.5f);
}

// A polygon is reduced by turning groups of following points into one curve vertex each. That
// takes a level above 0, at least five full groups and an outline smooth enough; otherwise every
// point stays a straight vertex.
TEST(EmfPlayback, SmoothPolygonsBecomeCurves) {
    struct Case {
        const char* what;
        int level;
        std::vector<PointL> points;
        bool polyPolygon;
        const char* kinds;  // C for a curve vertex, L for a straight one
    };
    // Has the 25 points that suffice for the circle at the same level, but y jumps between 0 and
    // 40 at each step, so only its roughness can keep it from being reduced.
    const std::vector<PointL> zigzag = [] {
        std::vector<PointL> z;
        for (int i = 0; i < 25; ++i) z.push_back({i * 10, (i % 2) * 40});
        return z;
    }();
    const Case cases[] = {
        {"25 points, five groups", 1, Circle(25, 50), false, "CCCCC"},
        {"24 points, four groups", 1, Circle(24, 50), false, "LLLLLLLLLLLLLLLLLLLLLLLL"},
        {"no reduction", 0, Circle(25, 50), false, "LLLLLLLLLLLLLLLLLLLLLLLLL"},
        {"too rough", 1, zigzag, false, "LLLLLLLLLLLLLLLLLLLLLLLLL"},
        // Five points left over: the middle one, or all of them in a polygon of several.
        {"50 points at 4 to 1", 2, Circle(50, 100), false, "CCCCCL"},
        {"50 points in several polygons", 2, Circle(50, 100), true, "CCCCCLLLLL"},
        {"48 points at 4 to 1", 2, Circle(48, 100), false, "CCCCC"},
        {"95 points at 9 to 1", 3, Circle(95, 150), false, "CCCCC"},
    };
    for (const Case& c : cases) {
        EmfBuilder b;
        // The polygon goes into a poly-polygon record as its only contour; the kind of record
        // alone decides how the leftover points are treated.
        if (c.polyPolygon)
            b.PolyPolygon({static_cast<uint32_t>(c.points.size())}, c.points);
        else
            b.Poly(EMR_POLYGON, c.points);
        const Played p = Play(b, c.level);
        ASSERT_EQ(p.shapes.size(), 1u) << c.what;
        std::string kinds;
        for (const VectorVertex& v : p.shapes[0].vertices) kinds += v.curve ? 'C' : 'L';
        EXPECT_EQ(kinds, c.kinds) << c.what;
        // A curve vertex ends where its group ends.
        const ReductionLevel level = ReductionLevel::Of(c.level);
        // Stops at the first straight vertex, since those come from leftover points and not from a
        // group. In unreduced cases the body never runs.
        for (size_t i = 0; i < p.shapes[0].vertices.size() && p.shapes[0].vertices[i].curve; ++i) {
            // With groups of 5 points, vertex 0 ends at point 4 and vertex 1 at point 9.
            const PointL& end = c.points[(i + 1) * static_cast<size_t>(level.stride) - 1];
            EXPECT_FLOAT_EQ(p.shapes[0].vertices[i].x, static_cast<float>(end.x)) << c.what;
            EXPECT_FLOAT_EQ(p.shapes[0].vertices[i].y, static_cast<float>(end.y)) << c.what;
        }
        // Five groups of 9 use the points 0 to 44; of the leftover points 45 to 49 the middle one
        // is 47.
        if (c.level == 2 && !c.polyPolygon && c.points.size() == 50) {
            EXPECT_FLOAT_EQ(p.shapes[0].vertices.back().x, static_cast<float>(c.points[47].x));
        }
    }
}

// Fill and stroke records act on the shapes built since the path was begun. The red brush is
// selected from the start, yet only the path that is filled may show it.
TEST(EmfPlayback, PathRecordsPaintTheShapesOfThePath) {
    const ColorRef red = 0x0000FF, green = 0x00FF00;
    EmfBuilder b;
    b.Pen(1, 0, 2, green).Brush(2, 0, red).Select(1).Select(2);
    b.Poly(EMR_POLYLINE, {{50, 50}, {60, 60}});  // before the path: left alone
    b.Record(EMR_BEGINPATH).Record(EMR_MOVETOEX, {0, 0}).Poly(EMR_POLYLINETO16, {{10, 0}, {10, 10}}, -1, false);
    // Closing the figure sets the closed flag and adds no vertex: the outline still has three.
    b.Record(EMR_CLOSEFIGURE).Record(EMR_ENDPATH).Record(EMR_FILLPATH, {0, 0, 0, 0});
    b.Record(EMR_BEGINPATH).Record(EMR_MOVETOEX, {0, 20}).Record(EMR_LINETO, {30, 20});
    b.Record(EMR_ENDPATH).Record(EMR_STROKEPATH, {0, 0, 0, 0});
    const Played p = Play(b);
    ASSERT_EQ(p.shapes.size(), 3u);
    EXPECT_FALSE(p.shapes[0].filled);
    EXPECT_EQ(OutlineText(p.shapes[1]), "L0,0 L10,0 L10,10");
    EXPECT_TRUE(p.shapes[1].closed);
    EXPECT_TRUE(p.shapes[1].filled);
    EXPECT_EQ(p.shapes[1].fillColor, red);
    EXPECT_FALSE(p.shapes[2].filled);
    EXPECT_EQ(p.shapes[2].borderWidth, 2);
    EXPECT_EQ(p.shapes[2].borderColor, green);
    // Still set when playing is over, although both paths were ended.
    EXPECT_TRUE(p.play.pathBegun);
    // One flag for each shape: only the shape of the path begun last is marked.
    EXPECT_EQ(p.play.marks, (std::vector<bool>{false, false, true}));
}

TEST(EmfPlayback, InvisibleShapesPlaceThePictureBeforeThem) {
    EmfBuilder b;
    // With the null brush and no pen the rectangle is invisible. It gives no shape, but its corner
    // (40,50) becomes the corner of the picture, which keeps its own size of 30 x 20.
    b.Picture(0, 0, 30, 20).Select(0x80000005).Box(EMR_RECTANGLE, 40, 50, 100, 100);
    // The white stock brush makes this rectangle visible, so it becomes a shape and leaves the
    // picture where it is.
    b.Select(0x80000000).Box(EMR_RECTANGLE, 1000, 1000, 2000, 2000);
    const Played p = Play(b);
    ASSERT_EQ(p.shapes.size(), 2u);
    EXPECT_EQ(OutlineText(p.shapes[0]), "L40,50 L70,50 L70,70 L40,70");
    EXPECT_EQ(p.shapes[0].picture, 0);
    ASSERT_EQ(p.play.pictures.size(), 1u);
    EXPECT_EQ(p.play.pictures[0].width, 30);
    EXPECT_EQ(p.play.pictures[0].height, 20);
    ASSERT_NE(p.play.pictures[0].picture, nullptr);
    // One row of two 3-byte pixels is 6 bytes, padded to a multiple of four.
    EXPECT_EQ(p.play.pictures[0].picture->bits.size(), 8u);
    // With a picture the drawing is not fitted to the stage.
    EXPECT_EQ(OutlineText(p.shapes[1]), "L1000,1000 L2000,1000 L2000,2000 L1000,2000");
    // The directory and the extension of the metafile are dropped; its bare name, the number and
    // .bmp are put into the image directory.
    EXPECT_EQ(PictureFileName("/tmp/images", "/home/u/clip art/logo.emf", 3), "/tmp/images/logo_Img3.bmp");
    // A picture without a size, or with one no shape can hold, is left out.
    const Played none = Play(EmfBuilder().Picture(0, 0, INT32_MIN, 5).Picture(0, 0, 5, 0).Picture(0, 0, 1 << 25, 5));
    EXPECT_TRUE(none.shapes.empty());
    // Pictures that were left out are counted all the same.
    EXPECT_EQ(none.play.rasterRecords, 3);
}

// A drawing that does not fit is scaled down if it is too large and centred on a stage of 600 x
// 400. The small one, 100 x 100, goes to x = 300 - 50 = 250 and y = 200 - 50 = 150.
TEST(EmfPlayback, LargeDrawingsAreFittedToTheStage) {
    struct Case {
        const char* what;
        std::vector<PointL> points;
        const char* outline;
        int borderWidth;
    };
    const Case cases[] = {
        {"twice too large", {{0, 0}, {1200, 0}, {1200, 800}, {0, 800}}, "L0,0 L600,0 L600,400 L0,400", 2},
        // No height to divide by: the width alone decides.
        {"a flat line", {{0, 50}, {1200, 50}}, "L0,200 L600,200", 2},
        // Small enough but off the box: moved, not enlarged.
        {"small and far", {{1000, 1000}, {1100, 1100}}, "L250,150 L350,250", 3},
        {"inside the box", {{-50, 0}, {600, 400}}, "L-50,0 L600,400", 3},
    };
    // The pen is 3 wide in each case. Halving the drawing gives 1.5, expected as 2, so the outline
    // is scaled and rounded along with the points.
    for (const Case& c : cases) {
        const Played p = Play(EmfBuilder().Pen(1, 0, 3, 0).Select(1).Poly(EMR_POLYLINE, c.points));
        ASSERT_EQ(p.shapes.size(), 1u) << c.what;
        EXPECT_EQ(OutlineText(p.shapes[0]), c.outline) << c.what;
        EXPECT_EQ(p.shapes[0].borderWidth, c.borderWidth) << c.what;
    }
}

// In the mapping modes 2 to 6 y grows upwards, so it is turned into 400 - y: the point (10,10)
// goes to (10,390). Modes 1 and 7, on either side of that range, keep y as it is.
TEST(EmfPlayback, MetricAndTwipsModesAreTurnedUpright) {
    for (int mode : {1, 2, 6, 7}) {
        const Played p = Play(EmfBuilder().Record(EMR_SETMAPMODE, {mode}).Poly(EMR_POLYGON, kTriangle));
        ASSERT_EQ(p.shapes.size(), 1u);
        EXPECT_EQ(p.play.mappingMode, mode);
        EXPECT_EQ(OutlineText(p.shapes[0]), mode >= 2 && mode <= 6 ? "L0,400 L10,400 L10,390" : "L0,0 L10,0 L10,10")
            << mode;
    }
}

TEST(EmfPlayback, Reports) {
    // Nothing converted: no result.
    Played p = Play(EmfBuilder().Record(EMR_SETMAPMODE, {1}).Text(1, 1, u"text is not imported"));
    EXPECT_EQ(p.play.result, 0);
    // Text is left out silently: it is not counted among the uncoded functions.
    EXPECT_TRUE(p.play.messages.empty());
    p = Play(EmfBuilder().PolyPolygon({2}, {{0, 0}, {1, 1}}, EMR_POLYPOLYLINE));
    EXPECT_EQ(p.play.result, 0);
    // The message ends in two newlines here, where nothing was converted, and has none below,
    // where four polygons were.
    EXPECT_EQ(p.play.messages, std::vector<std::string>{"1 uncoded functions were encountered.\n\n"});
    p = Play(EmfBuilder()
                 .Poly(EMR_POLYGON, kTriangle)
                 .Poly(EMR_POLYGON, kTriangle)
                 .Poly(EMR_POLYGON, kTriangle)
                 .Poly(EMR_POLYGON, kTriangle)
                 .Record(EMR_POLYDRAW16));
    EXPECT_EQ(p.play.messages, std::vector<std::string>{"1 uncoded functions were encountered."});
    EXPECT_EQ(p.play.uncodedRecords, 1);
    // Damaged records are reported once the rest is played.
    p = Play(EmfBuilder().Poly(EMR_POLYGON, kTriangle, 99).Poly(EMR_POLYGON, kTriangle));
    // The first polygon claims 99 points and holds three. It is dropped whole, and playing goes on
    // with the next record.
    EXPECT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(p.play.messages, std::vector<std::string>{kDamagedRecordsMessage});
    // A key frame that is full takes no more shapes.
    p = Play(EmfBuilder().Poly(EMR_POLYGON, kTriangle).Poly(EMR_POLYGON, kTriangle), 1, kMaxKeyFrameShapes);
    // Of the two polygons one still comes through; the other is refused and brings the message.
    EXPECT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(p.play.messages, std::vector<std::string>{kTooManyShapesMessage});
}

}  // namespace
}  // namespace glim::formats::emf
