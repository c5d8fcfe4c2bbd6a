// Morph shapes of imported SWF movies: the one drawn shape a morph becomes,
// with its vertices' end positions, and the key frames that tween it from its
// start outline to its end outline.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/swf_import/import_fixture.h"
#include "document/swf_import/swf_morph_import.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/gradient.h"
#include "model/shape/vertex.h"

namespace glim {
namespace {

using namespace swfimport_test;
namespace si = swf::import;

// Coordinates are twips, 20 to a pixel. Fill index 1 is the first entry of the tag's fills, since
// style indices count from one. An end outline's opening move passes std::nullopt, because the
// styles come from the start outline alone.
si::StyleChangeRecord MorphMove(int x, int y, std::optional<uint32_t> fill = 1u) {
    si::StyleChangeRecord r;
    r.moveTo = Tw(x, y);
    r.fillStyle1 = fill;
    return r;
}

// The point is where the edge ends, measured from the shape's origin and not from the edge before
// it. A 400-twip square therefore lists (400, 0), (400, 400), (0, 400) and (0, 0).
si::OutlineRecord MorphLine(int x, int y) { return swf::StraightEdge{Tw(x, y)}; }

// The edges of a square of `size` twips from the origin, without its move.
std::vector<si::OutlineRecord> MorphSquareEdges(int size) {
    // The last edge returns to the origin, so the outline closes only when the move put in front
    // of these edges also goes to (0, 0).
    return {MorphLine(size, 0), MorphLine(size, size), MorphLine(0, size), MorphLine(0, 0)};
}

// Builds a morph with one solid fill, red at the start and blue at the end, and no line styles. A
// test that needs a gradient or a border replaces the fills or sets the lines afterwards.
si::MorphShapeTag MorphTag(std::vector<si::OutlineRecord> start, std::vector<si::OutlineRecord> end) {
    si::MorphShapeTag t;
    t.id = 9;
    si::MorphFill fill;
    fill.startColor = {255, 0, 0, 255};
    fill.endColor = {0, 0, 255, 255};
    t.fills = {fill};
    t.startEdges = std::move(start);
    // This has to be read before the next statement moves the vector away. An empty end list thus
    // stands for a tag without end edges.
    t.hasEndEdges = !end.empty();
    t.endEdges = std::move(end);
    return t;
}

// Both arguments are taken by value, so the caller's list stays unchanged and the same square
// edges can follow different opening moves.
std::vector<si::OutlineRecord> Then(si::OutlineRecord first, std::vector<si::OutlineRecord> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

// A vertex holds two positions, both in pixels: X and Y where the morph stands now, X2 and Y2
// where it is to end.
std::pair<float, float> StartOf(const CVertexByFrame& v) { return {v.GetX(), v.GetY()}; }
std::pair<float, float> EndOf(const CVertexByFrame& v) { return {v.GetX2(), v.GetY2()}; }

TEST(SwfMorphImport, ASquareIntoALargerSquareGivesLineVerticesEndingAtTheLargerCorners) {
    ImportedMorph morph;
    ASSERT_TRUE(ReadMorphShape(MorphTag(Then(MorphMove(0, 0), MorphSquareEdges(400)),
                                        Then(MorphMove(0, 0, std::nullopt), MorphSquareEdges(800))),
                               morph));
    ASSERT_NE(morph.shape, nullptr);
    ASSERT_EQ(morph.shape->GetVertexCount(), 4);
    // Each edge gives one vertex at its end point, and the opening move gives none. The first
    // vertex is therefore (400, 0) / 20 = (20, 0), and the origin comes last.
    const std::pair<float, float> starts[] = {{20, 0}, {20, 20}, {0, 20}, {0, 0}};
    // The end edges pair with the vertices by their order: the first end edge, to (800, 0), gives
    // the first vertex its end at (40, 0).
    const std::pair<float, float> ends[] = {{40, 0}, {40, 40}, {0, 40}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const CVertexByFrame* v = morph.shape->GetVertex(i);
        // Straight edges must give line vertices; curved edges give the spline kind that a later
        // test checks.
        ASSERT_NE(dynamic_cast<const CLineVertexByFrame2*>(v), nullptr) << i;
        EXPECT_EQ(StartOf(*v), starts[i]) << i;
        EXPECT_EQ(EndOf(*v), ends[i]) << i;
    }
    EXPECT_TRUE(morph.ownedParent->IsClosed());
    EXPECT_TRUE(morph.shape->IsFilled());
    // The start colour fills it; the end colour stays with the end styles.
    EXPECT_EQ(morph.shape->GetBodyColor(), MakeRgb(255, 0, 0));
    ASSERT_EQ(morph.endFills.size(), 1u);
    EXPECT_EQ(morph.endFills[0].color, (swf::Rgba{0, 0, 255, 255}));
}

TEST(SwfMorphImport, OnlyTheFirstContourUpToItsNextStyleChangeBecomesVertices) {
    // None of these three records has a moveTo, so what they test is the effect of a style change
    // alone. Where the record stands decides the result: in the middle of a contour it ends the
    // vertices, while at the front a fill starts a shape and a line style does not.
    si::StyleChangeRecord lineChange;
    lineChange.lineStyle = 1u;
    si::StyleChangeRecord fillOnly;
    fillOnly.fillStyle1 = 1u;
    si::StyleChangeRecord lineOnly;
    lineOnly.lineStyle = 1u;
    struct Case {
        const char* name;
        std::vector<si::OutlineRecord> start;
        std::vector<si::OutlineRecord> end;
        int vertices;  // -1: no shape
        std::vector<std::pair<float, float>> ends;
    };
    const Case cases[] = {
        {"two contours keep the first",
         {MorphMove(0, 0), MorphLine(400, 0), MorphLine(400, 400), MorphMove(1000, 0), MorphLine(1400, 0)},
         {MorphMove(0, 0, std::nullopt), MorphLine(800, 0), MorphLine(800, 800), MorphMove(2000, 0),
          MorphLine(2400, 0)},
         2,
         {{40, 0}, {40, 40}}},
        {"a style change mid-contour drops the edges after it",
         {MorphMove(0, 0), MorphLine(400, 0), lineChange, MorphLine(400, 400), MorphLine(0, 0)},
         {MorphMove(0, 0, std::nullopt), MorphLine(800, 0), MorphLine(800, 800), MorphLine(0, 0)},
         1,
         {{40, 0}}},
        {"a fill style alone starts the shape at the origin",
         {fillOnly, MorphLine(400, 0), MorphLine(0, 400)},
         {MorphMove(0, 0, std::nullopt), MorphLine(800, 0), MorphLine(0, 800)},
         2,
         {{40, 0}, {0, 40}}},
        {"end edges past the last vertex are dropped; vertices no end edge reaches end at 0, 0",
         {MorphMove(0, 0), MorphLine(400, 0), MorphLine(400, 400)},
         {MorphMove(0, 0, std::nullopt), MorphLine(800, 0)},
         2,
         {{40, 0}, {0, 0}}},
        {"without end edges the start outline stays alone", {MorphMove(0, 0), MorphLine(400, 0)}, {}, 1, {{0, 0}}},
        {"a line style alone makes no shape", {lineOnly, MorphLine(400, 0)}, {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        si::MorphShapeTag tag = MorphTag(c.start, c.end);
        // The cases that set line style 1 need an entry for that index to refer to. Its width of
        // 20 twips is the same at both ends, so the border plays no part in the vertex results.
        tag.lines = {{swf::Twips(20), swf::Twips(20), {0, 0, 0, 255}, {0, 0, 0, 255}}};
        ImportedMorph morph;
        const bool made = ReadMorphShape(tag, morph);
        ASSERT_EQ(made, c.vertices >= 0);
        // Nothing may be read from the morph when no shape was made, so the case with -1 vertices
        // ends here.
        if (!made) continue;
        ASSERT_EQ(morph.shape->GetVertexCount(), c.vertices);
        // The list of ends needs one entry for each expected vertex, including the (0, 0) of
        // vertices that no end edge reaches.
        for (int i = 0; i < c.vertices; ++i) EXPECT_EQ(EndOf(*morph.shape->GetVertex(i)), c.ends[i]) << i;
    }
}

TEST(SwfMorphImport, CurvesTakeBothHandlesAndARadialMorphFillGivesTwoRadialGradients) {
    // A curved edge holds its control point first and its end point second. The start control (20,
    // 0) becomes (1, 0) in pixels and the start end point (20, 20) becomes (1, 1); the end outline
    // doubles both.
    si::MorphShapeTag tag = MorphTag({MorphMove(0, 0), swf::CurvedEdge{Tw(20, 0), Tw(20, 20)}},
                                     {MorphMove(0, 0, std::nullopt), swf::CurvedEdge{Tw(40, 0), Tw(40, 40)}});
    si::MorphFill radial;
    radial.type = 0x12;
    // Each entry pairs a start stop with an end stop. Read down the pairs, the start gradient runs
    // from red to half-transparent green and the end gradient from blue to white.
    radial.gradient = {{{0, {255, 0, 0, 255}}, {0, {0, 0, 255, 255}}},
                       {{255, {0, 255, 0, 128}}, {255, {255, 255, 255, 255}}}};
    // Replaces the solid fill at the same index, so the move's fill style 1 now selects the
    // gradient.
    tag.fills = {radial};
    tag.lines = {{swf::Twips(20), swf::Twips(100), {0, 0, 0, 255}, {0, 0, 0, 255}}};
    // MorphMove sets only a fill, so the line style is added here to give the shape a border.
    // std::get throws if the first record is not a style change, which means the move has to stay
    // in front.
    std::get<si::StyleChangeRecord>(tag.startEdges[0]).lineStyle = 1u;

    ImportedMorph morph;
    ASSERT_TRUE(ReadMorphShape(tag, morph));
    ASSERT_EQ(morph.shape->GetVertexCount(), 1);
    const auto* v = dynamic_cast<const CSplineVertexByFrame2*>(morph.shape->GetVertex(0));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(StartOf(*v), std::make_pair(1.0f, 1.0f));
    EXPECT_EQ(std::make_pair(v->GetControlX(), v->GetControlY()), std::make_pair(1.0f, 0.0f));
    EXPECT_EQ(EndOf(*v), std::make_pair(2.0f, 2.0f));
    EXPECT_EQ(std::make_pair(v->GetControlX2(), v->GetControlY2()), std::make_pair(2.0f, 0.0f));

    const CGradient* g = morph.shape->GetGradient();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_bLinear, 0);
    ASSERT_EQ(g->GetBandCount(), 2);
    // Stop ratios run from 0 to 255 and band positions from 0 to 1, so the last stop lands on 1.
    EXPECT_FLOAT_EQ(g->GetBand(1)->m_fPosition, 1.0f);
    // Transparency is the reverse of alpha: 255 - 128 = 127.
    EXPECT_EQ(g->GetBand(1)->m_nTransparency, 127);
    ASSERT_EQ(morph.endFills.size(), 1u);
    EXPECT_EQ(morph.endFills[0].kind, swf::FillKind::RadialGradient);
    ASSERT_EQ(morph.endFills[0].gradient.size(), 2u);
    EXPECT_EQ(morph.endFills[0].gradient[1].color, (swf::Rgba{255, 255, 255, 255}));
    // The start width draws the border; the end width has no effect.
    EXPECT_EQ(morph.shape->GetBorderThickness(), 1u);
    // The start width of 20 twips is one pixel, which gives thickness 1 at scale 1. The end width
    // of 100 twips would be five pixels, and it is kept only in the end lines.
    EXPECT_FLOAT_EQ(morph.shape->GetBorderWidthScaleValue(), 1.0f);
    ASSERT_EQ(morph.endLines.size(), 1u);
    EXPECT_EQ(morph.endLines[0].width.value, 100);
}

// A morph from a 400-twip square to an 800-twip square, as id 10.
void WriteSquareMorph(swf::SwfWriter& w) {
    swf::WriteDefineMorphShape(w, SquareMorph(10, 400, 800, {255, 0, 0, 255}, {0, 0, 255, 255}));
}

// Gives null both when the frame holds more or fewer than one shape and when its one shape is of
// another kind. A test that expects several shapes in a frame has to cast the shape itself.
const NSidedByFrame* MorphState(const ImportedMovie& m, int frame) {
    return m.Frame(frame).GetShapeCount() == 1 ? dynamic_cast<const NSidedByFrame*>(m.Frame(frame).GetShape(0))
                                               : nullptr;
}

// Lists the current corners and not the end positions. They are relative to the shape, so where it
// is placed on the stage is checked separately through TwipsOf.
std::vector<std::pair<float, float>> Corners(const NSidedByFrame& s) {
    std::vector<std::pair<float, float>> out;
    for (int i = 0; i < s.GetVertexCount(); ++i) out.push_back(StartOf(*s.GetVertex(i)));
    return out;
}

TEST(SwfMorphImport, AMorphPlacedAcrossRatiosBecomesKeyFramesThatTweenItsStartToItsEnd) {
    const std::vector<std::pair<float, float>> small = {{20, 0}, {20, 20}, {0, 20}, {0, 0}};
    const std::vector<std::pair<float, float>> large = {{40, 0}, {40, 40}, {0, 40}, {0, 0}};
    struct Case {
        const char* name;
        // What ends the tween in the fourth SWF frame.
        std::function<void(swf::SwfWriter&)> end;
        // True when the second key frame must show the same shape as the first in its end state.
        // When false, the end colour is not read.
        bool carriedOn;
        ColorRef endColor;
    };
    const Case cases[] = {
        // The end's colour with the end's outline.
        {"the last ratio", [](swf::SwfWriter& w) { swf::WritePlaceObject2(w, RatioMove(1, 0xFFFF)); }, true,
         MakeRgb(0, 0, 255)},
        {"a shape drawn as the end outline in place of the removed morph",
         [](swf::SwfWriter& w) {
             // The removal empties depth 1 before the new square is placed at that depth in the
             // same frame.
             swf::WriteRemoveObject2(w, 1);
             // Size 800 and blue match the morph's end outline and end colour, which is what lets
             // this square stand for the end of the tween.
             swf::WriteDefineShape3(w, Square(11, 800, {0, 0, 255, 255}));
             swf::WritePlaceObject2(w, PlaceAt(11, 1, 0, 0));
         },
         true, MakeRgb(0, 0, 255)},
        {"a shape of another outline is a shape of its own",
         [](swf::SwfWriter& w) {
             // Same steps as the case before, but 600 twips is not the morph's end size of 800, so
             // the square must not be joined to the morph.
             swf::WriteRemoveObject2(w, 1);
             swf::WriteDefineShape3(w, Square(11, 600, {0, 0, 255, 255}));
             swf::WritePlaceObject2(w, PlaceAt(11, 1, 0, 0));
         },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedMovie m(Movie([&](swf::SwfWriter& w) {
            WriteSquareMorph(w);
            swf::PlaceObject place = PlaceAt(10, 1, 100, 60);
            // Ratio 0 is the start outline and 0xFFFF the end. The moves that follow use 0x5555
            // and 0xAAAA, exactly one and two thirds of 0xFFFF, so the steps are even.
            place.ratio = 0;
            swf::WritePlaceObject2(w, place);
            w.WriteShowFrame();
            swf::WritePlaceObject2(w, RatioMove(1, 0x5555));
            w.WriteShowFrame();
            swf::WritePlaceObject2(w, RatioMove(1, 0xAAAA));
            w.WriteShowFrame();
            c.end(w);
            w.WriteShowFrame();
            w.WriteShowFrame();
        }));
        ASSERT_TRUE(m.result.ok) << m.result.error;
        // The streamed text is evaluated only when the check fails, and then the report has a
        // first line to show.
        EXPECT_TRUE(m.result.report.empty()) << m.result.report.front();
        // The last frame repeats the end.
        ASSERT_EQ(m.movie.GetKeyFrameCount(), 3);
        // The in-between ratios are the first key frame's tween.
        EXPECT_EQ(m.Tweens(0), 2);
        // The five SWF frames divide into the first key frame with its two tween frames, the end
        // state alone, and the closing frame.
        EXPECT_EQ(m.Tweens(1), 0);
        const NSidedByFrame* start = MorphState(m, 0);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(Corners(*start), small);
        EXPECT_EQ(m.TwipsOf(*start), std::make_pair(100, 60));
        EXPECT_EQ(start->GetBodyColor(), MakeRgb(255, 0, 0));
        const NSidedByFrame* end = MorphState(m, 1);
        if (!c.carriedOn) {
            EXPECT_EQ(end, nullptr);
            ASSERT_EQ(m.Frame(1).GetShapeCount(), 1);
            EXPECT_NE(m.Instance(1, 0), nullptr);
            continue;
        }
        ASSERT_NE(end, nullptr);
        // A shared parent is what makes the shapes of two key frames one shape over time, so this
        // is the proof that the tween has a target.
        EXPECT_EQ(end->GetShapeParent(), start->GetShapeParent());
        EXPECT_EQ(Corners(*end), large);
        EXPECT_EQ(m.TwipsOf(*end), std::make_pair(100, 60));
        EXPECT_EQ(end->GetBodyColor(), c.endColor);
    }
}

// The second morph starts as the 800-twip square that the first one ends as. It continues the
// first shape although it has its own id and depth, so the second key frame holds one shape and
// not two.
TEST(SwfMorphImport, AMorphThatStartsWhereAPlacedMorphEndsCarriesItOn) {
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        WriteSquareMorph(w);
        swf::WritePlaceObject2(w, PlaceAt(10, 1, 0, 0));
        w.WriteShowFrame();
        // From the 800-twip square on to a 1200-twip one, placed beside the first.
        swf::WriteDefineMorphShape(w, SquareMorph(12, 800, 1200, {0, 255, 0, 255}, {0, 255, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(12, 2, 0, 0));
        w.WriteShowFrame();
        // A second placement of the first morph reads it again.
        swf::WritePlaceObject2(w, PlaceAt(10, 3, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 3);
    const NSidedByFrame* first = MorphState(m, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(m.Frame(1).GetShapeCount(), 1);
    const auto* carried = dynamic_cast<const NSidedByFrame*>(m.Frame(1).GetShape(0));
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->GetShapeParent(), first->GetShapeParent());
    EXPECT_EQ(Corners(*carried), (std::vector<std::pair<float, float>>{{40, 0}, {40, 40}, {0, 40}, {0, 0}}));
    // Vertex 1 is the corner opposite the origin. Its end now comes from the second morph: 1200 /
    // 20 = 60.
    EXPECT_EQ(EndOf(*carried->GetVertex(1)), std::make_pair(60.0f, 60.0f));
    EXPECT_EQ(carried->GetBodyColor(), MakeRgb(0, 255, 0));
    ASSERT_EQ(m.Frame(2).GetShapeCount(), 2);
    const auto* again = dynamic_cast<const NSidedByFrame*>(m.Frame(2).GetShape(1));
    ASSERT_NE(again, nullptr);
    // The third placement starts again from the small square under a parent of its own, leaving
    // the carried-on shape as it was.
    EXPECT_NE(again->GetShapeParent(), first->GetShapeParent());
    EXPECT_EQ(Corners(*again), (std::vector<std::pair<float, float>>{{20, 0}, {20, 20}, {0, 20}, {0, 0}}));
}

TEST(SwfMorphImport, AnInBetweenRatioShowsInAKeyFrameThatAnotherChangeMakes) {
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        WriteSquareMorph(w);
        // This square serves only to force a key frame while the morph is between its ends.
        swf::WriteDefineShape3(w, Square(11, 200, {0, 0, 255, 255}));
        swf::WritePlaceObject2(w, PlaceAt(10, 1, 0, 0));
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, RatioMove(1, 0x5555));  // a third of the way
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, RatioMove(1, 0xAAAA));  // two thirds, with another shape placed
        swf::WritePlaceObject2(w, PlaceAt(11, 2, 2000, 0));
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, RatioMove(1, 0xFFFF));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(m.Tweens(0), 1);
    // Vertex 1 goes from (20, 20) to (40, 40), so at two thirds it stands at 20 + 20 * 2 / 3 =
    // 33.33. It lies on the diagonal, so one value serves for both X and Y.
    const float expected[] = {20.0f, 20.0f + 40.0f / 3.0f, 40.0f};
    const NSidedByFrame* first = MorphState(m, 0);
    ASSERT_NE(first, nullptr);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(m.Frame(k).GetShapeCount(), 1);
        // The morph is expected first in each key frame. MorphState would give null from the
        // second key frame on, where the other square is present too.
        const auto* s = dynamic_cast<const NSidedByFrame*>(m.Frame(k).GetShape(0));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetShapeParent(), first->GetShapeParent());
        EXPECT_NEAR(s->GetVertex(1)->GetX(), expected[k], 1e-3);
        EXPECT_NEAR(s->GetVertex(1)->GetY(), expected[k], 1e-3);
        // The end position is the same in all three key frames; the ratio changes only the current
        // position.
        EXPECT_EQ(EndOf(*s->GetVertex(1)), std::make_pair(40.0f, 40.0f));
    }
}

}  // namespace
}  // namespace glim
