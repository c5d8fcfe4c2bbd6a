// Shapes with holes: always closed, kept with their holes through the
// document records, drawing, tweens and the SWF definition.

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "export/swf/shape_export.h"
#include "formats/swf/shape.h"
#include "kinds/holes/holes.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/shape_fixture.h"

namespace glim {
namespace {

using test::FrameCollector;
using test::TestDoc;

// A 40 x 40 square with a 16 x 16 square hole in its middle, at (x, 0).
void PutFrame(CShapeWHole& parent, CShapeWHoleByFrame& s, float x) {
    // The hole is centred: (40 - 16) / 2 = 12, so it runs from 12 to 28 on both axes. The points
    // are the shape's own; where the shape stands comes from SetPosition below.
    const PointF outer[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const PointF inner[] = {{12, 12}, {28, 12}, {28, 28}, {12, 28}};
    // The first state put on a parent also creates the parent's eight vertices. A later state has
    // to attach to those same vertices; adding them again would leave the parent with sixteen, and
    // the two states would no longer match vertex by vertex.
    if (parent.GetVertexParentCount() == 0) {
        for (PointF p : outer) s.AddLineVertexAt(p.x, p.y, 0);
        // The last argument is 1 for the hole's first corner alone. It marks that vertex, index 4
        // of the outline, as a restart, so the hole becomes a contour of its own and is not joined
        // to the outer square.
        for (int i = 0; i < 4; ++i) s.AddLineVertexAt(inner[i].x, inner[i].y, i == 0 ? 1 : 0);
    } else {
        for (int i = 0; i < 8; ++i) {
            // Indices 0 to 3 are the outer corners and 4 to 7 the hole's, in the order in which
            // the first state added them: i = 5 gives inner[1], which is (28, 12).
            const PointF p = i < 4 ? outer[i] : inner[i - 4];
            s.AddVertex(std::make_unique<CLineVertexByFrame>(parent.GetVertexParent(i), p.x, p.y));
        }
    }
    s.SetPosition({x, 0});
    // Without a border, the pixels sampled later are either fill or background.
    s.SetBorderWidth(0);
}

// One parent with two states, at x = 0 and x = 60, for the tests that need no document to own
// them. The parent is declared first because both states take its address, and a is filled before
// b because a creates the vertices that b refers to.
struct Ring {
    CShapeWHole parent{"ring"};
    CShapeWHoleByFrame a{&parent, render::Rgb(0, 120, 0), 0, 0, 1};
    CShapeWHoleByFrame b{&parent, render::Rgb(0, 120, 0), 0, 0, 1};
    Ring() {
        PutFrame(parent, a, 0);
        PutFrame(parent, b, 60);
    }
};

// Row 20 runs through the middle of the hole. Counted from the shape's left edge, 5 lies in the
// left wall (0 to 12), 35 in the right wall (28 to 40) and 20 in the gap, where the white canvas
// must show through.
void ExpectHoleAt(const RasterCanvas& c, int left) {
    EXPECT_EQ(c.GetPixel(left + 5, 20), render::Rgb(0, 120, 0)) << left;
    EXPECT_EQ(c.GetPixel(left + 35, 20), render::Rgb(0, 120, 0)) << left;
    EXPECT_EQ(c.GetPixel(left + 20, 20), 0xFFFFFFu) << "the hole at " << left;
}

// Draws the state through its kind's entry onto a white canvas.
void Draw(RasterCanvas& c, ShapeByFrame& s, const KindRegistry& kinds) {
    // Wide enough for the furthest state: its left edge at 60 plus 40 pixels of width ends at 100.
    c.Create(120, 50);
    c.Fill(0xFFFFFF);
    draw::StateDrawArgs a;
    a.canvas = &c;
    const KindEntry* e = kinds.Find(s);
    EXPECT_TRUE(e && e->draw);
    // The expectation above does not end the function, so the entry is tested again before the
    // call; a kind that is not registered then fails the test without a call through null.
    if (e && e->draw) e->draw(s, a);
}

// The calls go to a state while the closed flag is read from the parent, so this also covers the
// way a state passes the request on.
TEST(ShapesWithHoles, OpeningOrClosingThroughAStateLeavesTheShapeClosed) {
    Ring r;
    EXPECT_TRUE(r.parent.IsClosed());
    r.a.OpenShape();
    EXPECT_TRUE(r.parent.IsClosed());
    r.a.CloseShape();
    EXPECT_TRUE(r.parent.IsClosed());
    // A copy is a state of the same kind, with the hole's restart kept.
    std::unique_ptr<ShapeByFrame> copy = r.a.Clone();
    ASSERT_NE(dynamic_cast<CShapeWHoleByFrame*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->Outline()->GetVertex(4)->IsRestart());
    std::unique_ptr<CShapeParent> twin = r.parent.CloneWithName("twin");
    ASSERT_NE(dynamic_cast<CShapeWHole*>(twin.get()), nullptr);
    EXPECT_EQ(twin->GetName(), "twin");
}

// The same records are written, read into a second document and written again. Equal text shows
// that nothing was lost or reordered on the way. Each document has its own registry, so the kind
// is registered in each before reading.
TEST(ShapesWithHoles, RecordsRoundTripWithTheirStates) {
    TestDoc doc;
    ASSERT_TRUE(RegisterShapeWithHoles(doc.Kinds()));
    auto owned = std::make_unique<CShapeWHole>("ring");
    CShapeWHole* parent = owned.get();
    doc.AddShapeParent(std::move(owned));
    CShapeWHoleByFrame a(parent, render::Rgb(0, 120, 0), 0, 0, 1), b(parent, render::Rgb(0, 120, 0), 0, 0, 1);
    PutFrame(*parent, a, 0);
    PutFrame(*parent, b, 60);
    const std::string text = test::WriteBody(doc, {{&a}, {&b}});
    EXPECT_EQ(text.rfind("$hp$\r\n", 0), 0u);
    EXPECT_NE(text.find("$hps$\r\n"), std::string::npos);

    TestDoc doc2;
    ASSERT_TRUE(RegisterShapeWithHoles(doc2.Kinds()));
    FrameCollector reader(doc2);
    ASSERT_TRUE(test::ReadBody(text, doc2, reader)) << doc2.LastMessage();
    ASSERT_EQ(doc2.parents.size(), 1u);
    EXPECT_EQ(doc2.parents[0]->Kind(), &kShapeWHoleKind);
    ASSERT_EQ(reader.frames.size(), 2u);
    for (auto& f : reader.frames) {
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0]->Kind(), &kShapeWHoleKind);
        RasterCanvas c;
        Draw(c, *f[0], doc2.Kinds());
        // The left edge comes from the state that was read, so the two frames are sampled at 0 and
        // at 60.
        ExpectHoleAt(c, static_cast<int>(f[0]->Position().x));
    }
    EXPECT_EQ(test::WriteBody(doc2, test::Raw(reader)), text);

    // The long forms read the same records.
    std::string longForms = text;
    // The first four characters are the tag $hp$, as the check on the start of the text has shown.
    longForms.replace(0, 4, "$shapewithhole$");
    // The search ends because the long tag does not contain $hps$; each of the two states is
    // replaced once.
    for (std::size_t i = longForms.find("$hps$"); i != std::string::npos; i = longForms.find("$hps$"))
        longForms.replace(i, 5, "$shapewithholebyframe$");
    TestDoc doc3;
    RegisterShapeWithHoles(doc3.Kinds());
    FrameCollector reader3(doc3);
    ASSERT_TRUE(test::ReadBody(longForms, doc3, reader3)) << doc3.LastMessage();
    EXPECT_EQ(test::WriteBody(doc3, test::Raw(reader3)), text);
}

TEST(ShapesWithHoles, BadRecordsGiveTheirMessages) {
    TestDoc doc;
    RegisterShapeWithHoles(doc.Kinds());
    auto owned = std::make_unique<CShapeWHole>("ring");
    CShapeWHole* parent = owned.get();
    doc.AddShapeParent(std::move(owned));
    CShapeWHoleByFrame a(parent, 0, 0, 0, 1);
    PutFrame(*parent, a, 0);
    const std::string text = test::WriteBody(doc, {{&a}});
    // Each case changes a single value in an otherwise good text. The expected message names the
    // tag and the class whose record was being read when the value was refused.
    struct Case {
        std::string from, to;
        const char* message;
    } cases[] = {
        {"$hps$\r\n$p$\r\n0\r\n", "$hps$\r\n$p$\r\n3\r\n", "bad value for $p$ in ShapeByFrame"},
        {"$nvp$\r\n8\r\n", "$nvp$\r\n2000000000\r\n", "bad value for $nvp$ in ShapeWV"},
        {"$nv$\r\n8\r\n", "$nv$\r\n99999999\r\n", "bad value for $nv$ in ShapeWVByFrame"},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        const auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        bad.replace(at, c.from.size(), c.to);
        TestDoc doc2;
        RegisterShapeWithHoles(doc2.Kinds());
        FrameCollector reader(doc2);
        EXPECT_FALSE(test::ReadBody(bad, doc2, reader)) << c.message;
        EXPECT_EQ(doc2.LastMessage(), c.message);
    }
    // A damaged shape is not saved.
    a.m_nValid = 0;
    FunWriter out(doc);
    EXPECT_FALSE(fun::WriteState(out, doc, a, true));
    // The state's flag is put back before the parent's is cleared, so each write fails because of
    // one object alone.
    a.m_nValid = 1;
    parent->m_nValid = 0;
    EXPECT_FALSE(fun::WriteParent(out, doc, *parent, true));
    parent->m_nValid = 1;
    ASSERT_FALSE(doc.bugs.empty());
    EXPECT_EQ(doc.bugs.back(), "bad CShapeWhole pointer");
}

TEST(ShapesWithHoles, TweenStepsKeepTheHole) {
    // The document serves only for its registry, which Draw needs; the parent and the states
    // belong to the Ring.
    TestDoc doc;
    RegisterShapeWithHoles(doc.Kinds());
    Ring r;
    CTweenShapeWV t(nullptr, 1, 0, &r.a, 3, &r.b, 0);
    t.Build();
    for (int step : {1, 2}) {
        std::unique_ptr<ShapeByFrame> s = t.MakeStateAt(step);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Kind(), &kShapeWHoleKind);
        EXPECT_TRUE(s->Outline()->GetVertex(4)->IsRestart());
        RasterCanvas c;
        Draw(c, *s, doc.Kinds());
        // The position goes from 0 to 60 in four steps of 15, so step 1 is sampled from x = 15 and
        // step 2 from x = 30.
        ExpectHoleAt(c, 15 * step);  // three in-between frames: a quarter of the way each
    }
}

TEST(ShapesWithHoles, SwfDefinitionStartsTheHoleWithAMove) {
    TestDoc doc;
    RegisterShapeWithHoles(doc.Kinds());
    Ring r;
    const KindEntry* e = doc.Kinds().Find(r.a);
    ASSERT_TRUE(e && e->defineSwf);
    swf::ShapeDefinition def;
    ASSERT_TRUE(e->defineSwf(r.a, 1, {}, def));
    int moves = 0;
    for (const auto& rec : def.records)
        if (const auto* change = std::get_if<swf::StyleChange>(&rec); change && change->moveTo) ++moves;
    EXPECT_EQ(moves, 2) << "one move for the outer contour, one for the hole";
    // Each contour closes on itself: four edges each, the hole's last one back to its first corner.
    ASSERT_EQ(def.records.size(), 10u);
    // The ten records are a move at 0, the outer edges at 1 to 4, the hole's move at 5 and its
    // edges at 6 to 9. So 4 and 9 are the closing edges, each compared with the move that began
    // its contour.
    const auto* fourth = std::get_if<swf::StraightEdge>(&def.records[4]);
    const auto* last = std::get_if<swf::StraightEdge>(&def.records[9]);
    const auto* holeStart = std::get_if<swf::StyleChange>(&def.records[5]);
    ASSERT_TRUE(fourth && last && holeStart && holeStart->moveTo);
    EXPECT_EQ(fourth->to, std::get<swf::StyleChange>(def.records[0]).moveTo);
    EXPECT_EQ(last->to, holeStart->moveTo);
}

}  // namespace
}  // namespace glim
