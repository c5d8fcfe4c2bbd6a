// A morph's colours, transparency and line width between its start and end
// styles: each key frame made mid-morph shows the look of its ratio, a first
// placement part of the way shows that ratio's outline and look, a colour
// transform acts on the mixed colour, and a shape that carries a morph on
// keeps its own line width.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "document/swf_import/import_fixture.h"
#include "document/swf_import/swf_morph_import.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/vertex.h"

namespace glim {
namespace {

using namespace swfimport_test;

// Red, opaque and 1 pixel wide at the start; blue, half transparent and 5 pixels wide at the
// end; a 400-twip square growing to 800.
swf::MorphShapeDefinition LookMorph(uint16_t id) {
    swf::MorphShapeDefinition d = SquareMorph(id, 400, 800, {255, 0, 0, 255}, {0, 0, 255, 127});
    swf::MorphLineStyle line;
    line.startWidth = swf::Twips(20);
    line.endWidth = swf::Twips(100);
    line.startColor = {0, 0, 0, 255};
    line.endColor = {0, 200, 0, 255};
    d.lines = {line};
    d.startRecords = Square(id, 400, {}, 1u).records;
    return d;
}

const NSidedByFrame* LookState(const ImportedMovie& m, int frame) {
    for (int i = 0; i < m.Frame(frame).GetShapeCount(); ++i)
        if (auto* s = dynamic_cast<const NSidedByFrame*>(m.Frame(frame).GetShape(i))) return s;
    return nullptr;
}

float LookWidth(const NSidedByFrame& s) {
    return static_cast<float>(s.GetBorderWidth()) * s.GetBorderWidthScaleValue();
}

TEST(SwfMorphLook, EachKeyFrameShowsTheColoursAndWidthOfItsRatio) {
    struct Case {
        const char* what;
        std::function<void(swf::SwfWriter&)> body;
        int frame;  // the key frame looked at
        ColorRef bodyColour;
        uint32_t bodyTrans;
        ColorRef border;
        float width;
        float corner;  // x and y of the second vertex
    };
    const Case cases[] = {
        {"at the start",
         [](swf::SwfWriter& w) {
             swf::WritePlaceObject2(w, PlaceAt(10, 1, 0, 0));
             w.WriteShowFrame();
         },
         0, MakeRgb(255, 0, 0), 0, MakeRgb(0, 0, 0), 1.0f, 20.0f},
        {"two thirds of the way, in a key frame another shape makes",
         [](swf::SwfWriter& w) {
             swf::WritePlaceObject2(w, PlaceAt(10, 1, 0, 0));
             w.WriteShowFrame();
             swf::WritePlaceObject2(w, RatioMove(1, 0xAAAA));
             swf::WritePlaceObject2(w, PlaceAt(11, 2, 2000, 0));
             w.WriteShowFrame();
         },
         1, MakeRgb(85, 0, 170), 85, MakeRgb(0, 133, 0), 3.65f, 20.0f + 20.0f * 2.0f / 3.0f},
        {"at the last ratio",
         [](swf::SwfWriter& w) {
             swf::WritePlaceObject2(w, PlaceAt(10, 1, 0, 0));
             w.WriteShowFrame();
             swf::WritePlaceObject2(w, RatioMove(1, 0xFFFF));
             w.WriteShowFrame();
         },
         1, MakeRgb(0, 0, 255), 128, MakeRgb(0, 200, 0), 5.0f, 40.0f},
        {"first placed half way",
         [](swf::SwfWriter& w) {
             swf::PlaceObject p = PlaceAt(10, 1, 0, 0);
             p.ratio = 0x8000;
             swf::WritePlaceObject2(w, p);
             w.WriteShowFrame();
         },
         0, MakeRgb(127, 0, 128), 64, MakeRgb(0, 100, 0), 3.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportedMovie m(Movie([&](swf::SwfWriter& w) {
            swf::WriteDefineMorphShape(w, LookMorph(10));
            swf::WriteDefineShape3(w, Square(11, 200, {0, 0, 255, 255}));
            c.body(w);
        }));
        ASSERT_TRUE(m.result.ok) << m.result.error;
        const NSidedByFrame* s = LookState(m, c.frame);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetBodyColor(), c.bodyColour);
        EXPECT_EQ(s->GetBodyTrans(), c.bodyTrans);
        EXPECT_EQ(s->GetBorderColor(), c.border);
        EXPECT_NEAR(LookWidth(*s), c.width, 1e-3);
        EXPECT_NEAR(s->GetVertex(1)->GetX(), c.corner, 1e-3);
        EXPECT_NEAR(s->GetVertex(1)->GetY(), c.corner, 1e-3);
    }
}

TEST(SwfMorphLook, AColourTransformActsOnTheMixedColour) {
    // Red halved at the placement: the start shows the start's red halved, and half way the
    // mixed colour has its red halved too.
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineMorphShape(w, LookMorph(10));
        swf::PlaceObject p = PlaceAt(10, 1, 0, 0);
        swf::ColorTransform cx;
        cx.mult = swf::ColorTransform::Terms{128, 256, 256, 256};
        cx.add = swf::ColorTransform::Terms{0, 0, 0, 0};
        p.colorTransform = cx;
        swf::WritePlaceObject2(w, p);
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, RatioMove(1, 0x8000));
        swf::WritePlaceObject2(w, PlaceAt(10, 2, 4000, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    const NSidedByFrame* start = LookState(m, 0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetBodyColor(), MakeRgb(255 * 128 / 256, 0, 0));
    const NSidedByFrame* half = LookState(m, 1);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->GetShapeParent(), start->GetShapeParent());
    EXPECT_EQ(half->GetBodyColor(), MakeRgb(127 * 128 / 256, 0, 128));
}

TEST(SwfMorphLook, AShapeThatCarriesARemovedMorphOnKeepsItsOwnLineWidth) {
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineMorphShape(w, LookMorph(10));
        swf::WritePlaceObject2(w, PlaceAt(10, 1, 0, 0));
        w.WriteShowFrame();
        swf::WriteRemoveObject2(w, 1);
        // The end outline, drawn with an 8-pixel line.
        swf::WriteDefineShape3(w, Square(11, 800, {0, 0, 255, 255}, 1u, {{swf::Twips(160), {0, 0, 0, 255}}}));
        swf::WritePlaceObject2(w, PlaceAt(11, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    const NSidedByFrame* start = LookState(m, 0);
    const NSidedByFrame* end = LookState(m, 1);
    ASSERT_TRUE(start && end);
    EXPECT_EQ(end->GetShapeParent(), start->GetShapeParent()) << "carried on";
    EXPECT_NEAR(LookWidth(*start), 1.0f, 1e-3);
    EXPECT_NEAR(LookWidth(*end), 8.0f, 1e-3);
    EXPECT_EQ(end->GetBodyColor(), MakeRgb(0, 0, 255));
}

}  // namespace
}  // namespace glim
