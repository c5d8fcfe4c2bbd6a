#include <gtest/gtest.h>

#include "formats/swf/morph.h"
#include "formats/swf/swf_writer.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

TwipsPoint MorphPoint(int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; }

std::vector<ShapeRecord> Square(int x, int size, bool curvedSide = false) {
    std::vector<ShapeRecord> r = {StyleChange{MorphPoint(x, 0), std::nullopt, 1u, 1u},
                                  StraightEdge{MorphPoint(x + size, 0)}};
    if (curvedSide)
        r.emplace_back(CurvedEdge{MorphPoint(x + size + 100, size / 2), MorphPoint(x + size, size)});
    else
        r.emplace_back(StraightEdge{MorphPoint(x + size, size)});
    r.emplace_back(StraightEdge{MorphPoint(x, size)});
    r.emplace_back(StyleChange{std::nullopt, std::nullopt, std::nullopt, 0u});  // closing edge without a line
    r.emplace_back(StraightEdge{MorphPoint(x, 0)});
    return r;
}

MorphShapeDefinition Morph(std::vector<ShapeRecord> start, std::vector<ShapeRecord> end) {
    MorphShapeDefinition m;
    m.id = 3;
    m.startBounds = Rect{Twips(0), Twips(1000), Twips(0), Twips(1000)};
    m.endBounds = m.startBounds;
    MorphFillStyle fill;
    fill.startColor = Rgba{255, 0, 0, 255};
    fill.endColor = Rgba{0, 0, 255, 255};
    m.fills.push_back(fill);
    m.lines.push_back(MorphLineStyle{Twips(20), Twips(40), Rgba{}, Rgba{}});
    m.startRecords = std::move(start);
    m.endRecords = MorphEndRecords(end);
    return m;
}

bool DecodeMorph(const MorphShapeDefinition& m, test::ReadMorph& out, std::string& error) {
    SwfWriter w;
    w.Open(8);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    WriteDefineMorphShape(w, m);
    w.WriteShowFrame();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    if (!bytes || !test::ReadSwfFile(*bytes, swf, error)) return false;
    EXPECT_EQ(swf.tags.at(0).code, 46);
    return test::ReadDefineMorphShape(swf.tags.at(0).body, out, error);
}

int Edges(const std::vector<test::ReadEdge>& records, test::ReadEdge::Kind kind) {
    int n = 0;
    for (const auto& e : records) n += e.kind == kind;
    return n;
}

TEST(MorphShape, StartAndEndEdgesCorrespond) {
    test::ReadMorph out;
    std::string error;
    ASSERT_TRUE(DecodeMorph(Morph(Square(0, 500), Square(300, 500)), out, error)) << error;
    EXPECT_EQ(out.id, 3);
    EXPECT_EQ(Edges(out.startRecords, test::ReadEdge::Line), 4);
    EXPECT_EQ(Edges(out.endRecords, test::ReadEdge::Line), 4);
    // The end outline carries its first move only; the start keeps its line switch.
    EXPECT_EQ(Edges(out.endRecords, test::ReadEdge::Move), 1);
    EXPECT_EQ(Edges(out.startRecords, test::ReadEdge::Move), 2);
    EXPECT_EQ(out.endRecords.back().x, 300);
}

TEST(MorphShape, LongAndMixedEdgesAreSplitAndCurvedAlike) {
    test::ReadMorph out;
    std::string error;
    ASSERT_TRUE(DecodeMorph(Morph(Square(0, 500), Square(0, 140000, true)), out, error)) << error;
    int startLines = Edges(out.startRecords, test::ReadEdge::Line),
        endLines = Edges(out.endRecords, test::ReadEdge::Line);
    int startCurves = Edges(out.startRecords, test::ReadEdge::Curve),
        endCurves = Edges(out.endRecords, test::ReadEdge::Curve);
    EXPECT_EQ(startLines, endLines);
    EXPECT_EQ(startCurves, endCurves);
    EXPECT_GE(startCurves, 1) << "the straight side whose counterpart is curved became a curve";
    EXPECT_GT(endLines, 4) << "the long sides were split";
    for (const auto& e : out.endRecords)
        for (int d : {e.dx, e.dy, e.cdx, e.cdy}) EXPECT_LE(std::abs(d), kMaxEdgeDelta);
    EXPECT_EQ(out.endRecords.back().x, 0);
    EXPECT_EQ(out.endRecords.back().y, 0);
}

TEST(MorphShape, OutlinesThatDoNotCorrespondFailTheExport) {
    auto end = Square(0, 500);
    end.pop_back();
    SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.Open(8);
    WriteDefineMorphShape(w, Morph(Square(0, 500), end));
    EXPECT_TRUE(w.Failed());
}

}  // namespace
}  // namespace glim::swf
