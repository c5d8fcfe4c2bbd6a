/*
 * Checks how outlines in pixels become SWF shape definitions in twips, 20 to the pixel. Most tests
 * build a TestShape vertex by vertex, convert it through the local ShapeDefinitionFromState and
 * compare fills, lines, bounds and records; Points reduces the records to the places the pen
 * visits. The others cover glyph records and corner polygons, where a polygon must describe what
 * the record route makes of the same outline. ShapeStateExport carries the choices for a
 * conversion, such as direction, offset, origin, version and bitmap context.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "export/swf/shape_export.h"
#include "export/swf/test_shapes.h"
#include "formats/swf/morph.h"
#include "formats/swf/shape.h"
#include "model/movie/movie_objects.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "support/swf/corner_checks.h"

namespace glim::swf {
namespace {

// Takes twips, not pixels: the corner (10, 0) of the square is P(200, 0).
TwipsPoint P(int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; }

// The definition a state's kind makes of it, with the line as wide as the border is thick.
ShapeDefinition ShapeDefinitionFromState(const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how) {
    ShapeDefinition def;
    // The qualified call reaches the exporter's function, which fills a definition passed to it;
    // this wrapper returns the result, so a test can use it inside an expression.
    swf::ShapeDefinitionFromState(def, state, id, how, static_cast<double>(state.GetBorderThickness()));
    return def;
}

// The end points of the records (moves and edges) in order.
std::vector<TwipsPoint> Points(const ShapeDefinition& d) {
    std::vector<TwipsPoint> out;
    for (const auto& r : d.records) {
        // A style change without a move adds no point, since the pen stays where it is. A curve
        // gives only its anchor, so tests check control points on the record itself.
        if (auto* s = std::get_if<StyleChange>(&r); s && s->moveTo)
            out.push_back(*s->moveTo);
        else if (auto* e = std::get_if<StraightEdge>(&r))
            out.push_back(e->to);
        else if (auto* c = std::get_if<CurvedEdge>(&r))
            out.push_back(c->anchor);
    }
    return out;
}

// Clockwise is meant with y pointing down: right along the top edge, then down.
void Square(TestShape& s, bool clockwise) {
    if (clockwise) {
        s.Line(0, 0), s.Line(10, 0), s.Line(10, 10), s.Line(0, 10);
    } else {
        s.Line(0, 0), s.Line(0, 10), s.Line(10, 10), s.Line(10, 0);
    }
}

TEST(ShapeFromState, FilledSquareWithoutBorderRunsForwardFromVertexZero) {
    TestShape s;
    Square(s, true);
    // The low byte of the colour is red, so 0x0000FF comes out as red 255.
    s.SetBodyColor(0x0000FF);
    auto d = ShapeDefinitionFromState(s, 3, {});
    EXPECT_EQ(d.id, 3);
    ASSERT_EQ(d.fills.size(), 1u);
    EXPECT_EQ(d.fills[0].color, (Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(d.lines.empty());
    // The square covers 0 to 200 twips; even without a border the bounds reach one pixel, 20
    // twips, past it on each side.
    EXPECT_EQ(d.bounds, (Rect{Twips(-20), Twips(220), Twips(-20), Twips(220)}));
    EXPECT_EQ(Points(d), (std::vector<TwipsPoint>{P(0, 0), P(200, 0), P(200, 200), P(0, 200), P(0, 0)}));
    auto& start = std::get<StyleChange>(d.records[0]);
    // Style numbers start at 1, because 0 means no style.
    EXPECT_EQ(start.fillStyle1, 1u);
    EXPECT_FALSE(start.lineStyle);
}

TEST(ShapeFromState, CounterClockwiseSquareRunsBackwardFromTheLastVertex) {
    TestShape s;
    Square(s, false);
    auto d = ShapeDefinitionFromState(s, 1, {});
    // Going backward from the last vertex, (10, 0), turns the stored order into a clockwise path,
    // which keeps the inside on the right of the pen, where fillStyle1 applies.
    EXPECT_EQ(Points(d), (std::vector<TwipsPoint>{P(200, 0), P(200, 200), P(0, 200), P(0, 0), P(200, 0)}));
}

// A point's twips: pixels x 20 + 0.5 truncated toward zero, less the origin; values past the
// 32-bit fields end at the fields' ends (the writer's range checks then refuse them).
TEST(ShapeFromState, PointsTruncateTowardZeroAndSaturateAroundTheOrigin) {
    struct Case {
        float x;
        int origin;
        int32_t twips;
    };
    // In the first row -1.3 * 20 + 0.5 = -25.5 is cut to -25, where rounding down would give -26.
    // The last row fixes the order of steps: -2e10 first stops at INT32_MIN and then gains
    // 2000000000, whereas taking the origin off first would end at INT32_MIN.
    const Case cases[] = {
        {-1.3f, 0, -25},                   // truncation, not rounding, below zero
        {0.97f, 0, 19},                    // and above
        {-1.0f, 5, -24},                   // the origin taken off
        {60000000.0f, 5, 1199999995},      // past 2^30 twips, still in range
        {10.0f, -2000000000, 2000000200},  // a far origin on either side
        {-10.0f, 2000000000, -2000000199},
        {1e9f, 0, INT32_MAX},                          // past the field's end
        {-100000000.0f, 2000000000, INT32_MIN},        // the difference past it
        {-1e9f, -2000000000, INT32_MIN + 2000000000},  // saturated first, then the origin taken off
    };
    for (const Case& c : cases) {
        TestShape s;
        s.Line(c.x, 0);
        ShapeStateExport how;
        how.originX = Twips(c.origin);
        auto d = ShapeDefinitionFromState(s, 1, how);
        // A single vertex still gives a starting move; the check keeps the index below in range.
        ASSERT_FALSE(Points(d).empty());
        EXPECT_EQ(Points(d)[0].x.value, c.twips) << c.x << " px, origin " << c.origin;
    }
}

// The bounds' sums end at the fields' ends as the points do, wherever the values stand: near the
// origin, far from it, or with a border past the field's end.
TEST(ShapeFromState, BoundsSumToTheFieldsEndsAtMost) {
    struct Case {
        std::uint32_t thickness;
        int origin;
        Rect bounds;
    };
    // The first two rows stand on either side of 2^24, beyond which a float cannot hold every
    // whole number. In the fifth, -50 - 2147483600 is two below INT32_MIN and stops there, while
    // 250 - 2147483600 still fits. The last border is past the range by itself, so all four sides
    // end at the limits.
    const Case cases[] = {
        {0, 16777215, Rect{Twips(-16777235), Twips(-16776995), Twips(-20), Twips(220)}},
        {0, 16777216, Rect{Twips(-16777236), Twips(-16776996), Twips(-20), Twips(220)}},
        {1, -16777216, Rect{Twips(16777176), Twips(16777436), Twips(-40), Twips(220)}},
        {3, -2000000000, Rect{Twips(1999999950), Twips(2000000250), Twips(-50), Twips(250)}},
        {3, 2147483600, Rect{Twips(INT32_MIN), Twips(-2147483350), Twips(-50), Twips(250)}},
        {300000000, 0, Rect{Twips(INT32_MIN), Twips(INT32_MAX), Twips(INT32_MIN), Twips(INT32_MAX)}},
    };
    for (const Case& c : cases) {
        TestShape s;
        Square(s, true);
        s.m_nThickness = c.thickness;
        ShapeStateExport how;
        how.originX = Twips(c.origin);
        EXPECT_EQ(ShapeDefinitionFromState(s, 1, how).bounds, c.bounds) << c.thickness << ", origin " << c.origin;
    }
}

TEST(ShapeFromState, BorderWidensBoundsAndOpenOutlineDropsTheClosingLine) {
    struct Case {
        std::uint32_t t;
        Rect bounds;
    };
    // A border of 3 adds half its width, 30 twips, to each side of the plain -20 to 220. A border
    // of 1 adds a full 20 on the low sides and nothing on the high ones.
    for (auto c : {Case{1, Rect{Twips(-40), Twips(220), Twips(-40), Twips(220)}},
                   Case{3, Rect{Twips(-50), Twips(250), Twips(-50), Twips(250)}}}) {
        TestShape s;
        Square(s, true);
        s.m_nThickness = c.t;
        s.SetBorderColor(0x00FF00);
        auto d = ShapeDefinitionFromState(s, 1, {});
        EXPECT_EQ(d.bounds, c.bounds) << c.t;
        ASSERT_EQ(d.lines.size(), 1u);
        EXPECT_EQ(d.lines[0].width, Twips(static_cast<int>(c.t) * 20));
        EXPECT_EQ(d.lines[0].color, (Rgba{0, 255, 0, 255}));
    }
    TestShape open;
    Square(open, true);
    open.m_nThickness = 2;
    open.m_bClosed = 0;
    auto d = ShapeDefinitionFromState(open, 1, {});
    // The records are a move, three edges, a style change and the closing edge. The closing edge
    // stays because the fill needs it, but it is drawn without a line; the change carries no move,
    // so the contour goes on unbroken.
    ASSERT_EQ(d.records.size(), 6u);
    auto& noLine = std::get<StyleChange>(d.records[4]);
    EXPECT_EQ(noLine.lineStyle, 0u);
    EXPECT_FALSE(noLine.moveTo);
}

TEST(ShapeFromState, PositionOffsetCurvesAndRestarts) {
    TestShape s;
    s.Line(0, 0);
    s.Curve(10, 0, 5, -5);
    s.Line(10, 10);
    s.Line(2, 2, true);  // a second contour
    s.Line(4, 2);
    s.SetPosition({100, 50});
    ShapeStateExport how;
    how.offset = PointD{5, 5};
    auto d = ShapeDefinitionFromState(s, 1, how);
    // (x - 5 + 100) * 20, (y - 5 + 50) * 20; each contour closes on itself, and no edge joins
    // the second contour to the first.
    EXPECT_EQ(Points(d), (std::vector<TwipsPoint>{P(1900, 900), P(2100, 900), P(2100, 1100), P(1900, 900), P(1940, 940),
                                                  P(1980, 940), P(1940, 940)}));
    auto& curve = std::get<CurvedEdge>(d.records[1]);
    // (5 - 5 + 100) * 20 = 2000 and (-5 - 5 + 50) * 20 = 800: a control point takes the same shift
    // as the end points.
    EXPECT_EQ(curve.control, P(2000, 800));
    EXPECT_TRUE(std::holds_alternative<StraightEdge>(d.records[3]));
    EXPECT_TRUE(std::holds_alternative<StyleChange>(d.records[4]));
    // The margin of 20 twips and the offset of 5 pixels, 100 twips, both lower the left bound.
    EXPECT_EQ(d.bounds.xMin, Twips(-20 - 100));
}

TEST(ShapeFromState, GradientWithDefaultTransformFillsAndCentresOnTheBox) {
    TestShape s;
    Square(s, true);
    s.m_Bounds = RectI{10, 20, 110, 70};
    s.m_pGradient = std::make_unique<CGradient>();
    s.m_pGradient->m_bLinear = 0;
    s.m_pGradient->AddBand(std::make_unique<CGradientBand>(0x0000FF, 0.0f, 0));
    s.m_pGradient->AddBand(std::make_unique<CGradientBand>(0xFF0000, 0.5f, 55));
    s.m_pGradient->AddBand(std::make_unique<CGradientBand>(0x00FF00, 1.0f, 0));
    auto d = ShapeDefinitionFromState(s, 1, {});
    ASSERT_EQ(d.fills.size(), 1u);
    const FillStyle& f = d.fills[0];
    EXPECT_EQ(f.kind, FillKind::RadialGradient);
    // An SWF gradient square is 32768 twips wide, so a box 100 pixels or 2000 twips wide needs the
    // scale 2000 / 32768, which is 4000 in 16.16 fixed point; the height of 50 pixels gives half
    // of that. The translation is the centre of the box, (60, 45) pixels.
    EXPECT_EQ(f.matrix.a.raw, 4000);
    EXPECT_EQ(f.matrix.d.raw, 2000);
    EXPECT_EQ(f.matrix.tx, Twips(1200));
    EXPECT_EQ(f.matrix.ty, Twips(900));
    ASSERT_EQ(f.gradient.size(), 3u);
    // 0.5 * 255 = 127.5 is cut to 127, not rounded up. A band's third argument is transparency, so
    // 55 leaves an alpha of 255 - 55 = 200.
    EXPECT_EQ(f.gradient[1].ratio, 127);
    EXPECT_EQ(f.gradient[1].color, (Rgba{0, 0, 255, 200}));
    EXPECT_EQ(f.gradient[2].ratio, 255);
}

TEST(ShapeFromState, ShadowVariantIsSolidWithALineOnlyWhenUnfilled) {
    TestShape s;
    Square(s, true);
    s.m_nThickness = 2;
    s.m_pGradient = std::make_unique<CGradient>();
    s.m_pGradient->AddBand(std::make_unique<CGradientBand>(0, 0.0f, 0));
    ShapeStateExport how;
    // Replaces the gradient with a solid fill and, as long as the shape is filled, drops the
    // border of 2 as well.
    how.solidOnly = true;
    auto d = ShapeDefinitionFromState(s, 1, how);
    ASSERT_EQ(d.fills.size(), 1u);
    EXPECT_EQ(d.fills[0].kind, FillKind::Solid);
    EXPECT_TRUE(d.lines.empty());
    // With nothing filled, the border is all there is to draw, so the line has to come back.
    s.MarkUnfilled();
    d = ShapeDefinitionFromState(s, 1, how);
    EXPECT_EQ(d.lines.size(), 1u);
}

TEST(GlyphRecords, FillOnTheRightNoLineClosedBackToTheStart) {
    TestShape g;
    g.Line(0, 0), g.Curve(10, 0, 5, -5), g.Line(10, 10);
    auto r = GlyphRecords(g);
    ASSERT_EQ(r.size(), 4u);
    auto& start = std::get<StyleChange>(r[0]);
    EXPECT_EQ(start.moveTo, P(0, 0));
    EXPECT_EQ(start.fillStyle1, 1u);
    EXPECT_EQ(start.lineStyle, 0u);
    // The left-hand fill is left out of the record altogether, not set to 0.
    EXPECT_FALSE(start.fillStyle0);
    // trunc(-5 * 20 + 0.5) = -99: the point conversion truncates toward zero.
    EXPECT_EQ(std::get<CurvedEdge>(r[1]).control, P(100, -99));
    EXPECT_EQ(std::get<StraightEdge>(r[2]).to, P(200, 200));
    EXPECT_EQ(std::get<StraightEdge>(r[3]).to, P(0, 0));
}

class ShapeExportBitmapParent : public CShapeParent {
public:
    // The parent only refers to the bitmap; the test owns it and declares it first, so it lives
    // longer.
    CShapeBitmap* GetShapeBitmap() const override { return bitmap; }
    CShapeBitmap* bitmap = nullptr;
};

TEST(ShapeFromState, BitmapFillOffsetsByContextAndVersion) {
    CShapeBitmap bitmap("wood.png");
    bitmap.m_nCharacterId = 7;
    ShapeExportBitmapParent parent;
    parent.bitmap = &bitmap;
    TestShape s;
    s.SetShapeParent(&parent);
    Square(s, true);
    struct Case {
        int version;
        BitmapFillContext context;
        int tx, ty;
    };
    // The state adds no scale, turn or position of its own, so tx and ty are the bare correction.
    // Context and version decide it together: in the main movie it is -20 both ways at version 6
    // but -10 at version 8, and in a movie clip at version 6 the two axes differ.
    for (auto c : {Case{6, BitmapFillContext::MainMovie, -20, -20}, Case{8, BitmapFillContext::MainMovie, -10, -10},
                   Case{6, BitmapFillContext::MovieClip, -10, -20}, Case{5, BitmapFillContext::NestedButton, 0, -30},
                   Case{7, BitmapFillContext::ButtonMovie, -10, -10}}) {
        ShapeStateExport how;
        how.version = c.version;
        how.bitmapContext = c.context;
        auto d = ShapeDefinitionFromState(s, 1, how);
        ASSERT_EQ(d.fills.size(), 1u);
        EXPECT_EQ(d.fills[0].kind, FillKind::RepeatingBitmap);
        EXPECT_EQ(d.fills[0].bitmapId, 7);
        // Scale 20 in 16.16 fixed point: unscaled, a bitmap pixel covers one twip, and a stage
        // pixel is 20 twips.
        EXPECT_EQ(d.fills[0].matrix.a.raw, 20 * 65536);
        EXPECT_EQ(d.fills[0].matrix.tx, Twips(c.tx)) << c.version;
        EXPECT_EQ(d.fills[0].matrix.ty, Twips(c.ty)) << c.version;
    }
    // A bitmap that this export has not defined is never referred to.
    bitmap.m_nCharacterId = -1;
    auto d = ShapeDefinitionFromState(s, 1, {});
    EXPECT_EQ(d.fills.at(0).kind, FillKind::Solid);
    s.SetShapeParent(nullptr);
}

// The image of a state that was scaled or turned keeps its scale and turn in the export.
TEST(ShapeFromState, BitmapFillKeepsTheStatesFillTransform) {
    struct FilledShape : TestShape {
        AffineF FillTransform() const override { return {2.0f, 0.5f, -0.25f, 3.0f, 4.0f, 6.0f}; }
    };
    CShapeBitmap bitmap("wood.png");
    bitmap.m_nCharacterId = 7;
    ShapeExportBitmapParent parent;
    parent.bitmap = &bitmap;
    FilledShape s;
    s.SetShapeParent(&parent);
    Square(s, true);
    ShapeStateExport how;
    how.version = 8;
    how.bitmapContext = BitmapFillContext::MainMovie;
    auto d = ShapeDefinitionFromState(s, 1, how);
    ASSERT_EQ(d.fills.size(), 1u);
    const Matrix& m = d.fills[0].matrix;
    EXPECT_EQ(m.a.raw, 2 * 20 * 65536);
    // Skew terms take the same factor of 20 as the scales: 0.5 becomes 10 and -0.25 becomes -5.
    EXPECT_EQ(m.b.raw, 10 * 65536);
    EXPECT_EQ(m.c.raw, -5 * 65536);
    EXPECT_EQ(m.d.raw, 3 * 20 * 65536);
    // The origin (4, 6) pixels, with the main movie's correction at version 8.
    EXPECT_EQ(m.tx, Twips(80 - 10));
    EXPECT_EQ(m.ty, Twips(120 - 20 + 10));
    s.SetShapeParent(nullptr);
}

// A polygon's corners stand for the records ShapeDefinitionFromOutline makes of the same outline:
// the same styles and bounds, the start outline's records and the end outline's morph records.
TEST(PolygonFromOutline, CornersMakeTheRecordsOfTheOutline) {
    struct Case {
        const char* name;
        bool forward, closed;
        double lineWidth;
        AffineD linear;
        int originX;
        float x = 100.5f;  // the outline's place
    };
    // A quarter turn: both scales are 0 and the skew terms are 1 and -1.
    const AffineD turned{0.0, 1.0, -1.0, 0.0, 0.0, 0.0};
    // In the last row 30000 pixels are 600000 twips, and less the origin that is about 2147600000,
    // past INT32_MAX, so the x of each corner ends at the limit. Both routes must saturate alike
    // there.
    const Case cases[] = {
        {"closed, filled and outlined, forward", true, true, 2.0, AffineD{}, 0},
        {"backward from the last corner", false, true, 2.0, AffineD{}, 0},
        {"open: the line goes off before the closing edge", true, false, 1.0, AffineD{}, 0},
        {"open without a line", true, false, 0.0, AffineD{}, 0},
        {"turned by the linear part", true, true, 1.0, turned, 0},
        {"moved by the origin", false, true, 1.0, AffineD{}, 4000},
        {"points saturating far from the origin", true, true, 1.0, AffineD{}, 2147000000},
        // Corners near 0 whose distance from the origin is past an int's range.
        {"points saturating past a far origin", true, true, 1.0, AffineD{}, -2147000000, 30000.0f},
    };
    const std::vector<OutlineVertex> start = {{0, 0}, {10.26f, 0}, {10, 10.74f}, {-3.5f, 8}};
    const std::vector<OutlineVertex> end = {{5, 1}, {30, 0}, {40, 22.5f}, {-9, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutlineStyles st;
        st.filled = true;
        st.thickness = static_cast<int>(c.lineWidth);
        st.lineWidth = c.lineWidth;
        st.body = Rgba{10, 20, 30, 255};
        st.x = c.x;
        st.y = 7;
        st.closed = c.closed;
        st.bounds = RectI{-4, 0, 41, 23};
        ShapeStateExport how;
        how.forward = c.forward;
        how.linear = c.linear;
        how.offset = PointD{3.25, -1.5};
        how.originX = Twips(c.originX);
        Polygon polygon;
        ShapeDefinition fromStart, fromEnd;
        // Both outlines go into the one polygon with the same styles and options; the last
        // argument tells the start outline, false, from the end outline, true.
        ASSERT_TRUE(PolygonFromOutline(fromStart, st, start, how, polygon, false));
        ASSERT_TRUE(PolygonFromOutline(fromEnd, st, end, how, polygon, true));
        ShapeDefinition recordsStart, recordsEnd;
        ShapeDefinitionFromOutline(recordsStart, 0, st, start, how);
        ShapeDefinitionFromOutline(recordsEnd, 0, st, end, how);

        test::ExpectCornersMakeTheRecords(polygon, fromStart, recordsStart, recordsEnd);
    }
}

TEST(PolygonFromOutline, CurvesAndSeveralContoursAreLeftToTheRecords) {
    OutlineStyles st;
    ShapeStateExport how;
    // With a direction given, the first three refusals below come from the outline alone: a curved
    // edge, a second contour and no vertices at all.
    how.forward = true;
    Polygon polygon;
    ShapeDefinition def;
    // The fifth member marks a curve whose control point stands before it; in the next list the
    // sixth starts a new contour at (2, 2).
    std::vector<OutlineVertex> curved = {{0, 0}, {10, 0, 15, 5, true}, {10, 10}};
    std::vector<OutlineVertex> contours = {{0, 0}, {10, 0}, {10, 10}, {2, 2, 0, 0, false, true}, {4, 2}, {4, 4}};
    EXPECT_FALSE(PolygonFromOutline(def, st, curved, how, polygon, false));
    EXPECT_FALSE(PolygonFromOutline(def, st, contours, how, polygon, false));
    EXPECT_FALSE(PolygonFromOutline(def, st, {}, how, polygon, false));
    // Without a chosen direction an outline is refused even if it has no curve and one contour, so
    // a caller has to settle the direction first.
    how.forward.reset();
    EXPECT_FALSE(PolygonFromOutline(def, st, {{0, 0}, {1, 1}}, how, polygon, false));
}

}  // namespace
}  // namespace glim::swf
