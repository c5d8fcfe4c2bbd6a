#include <gtest/gtest.h>

#include "formats/swf/morph.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/written.h"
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
    EXPECT_EQ(swf.tags.at(0).code, TagCode::DefineMorphShape);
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

// A morph told by its corners writes the bytes of the same morph told by records, and takes the
// records' way when its edges need splitting or its outlines do not correspond.
TEST(MorphShape, PolygonsWriteAsTheirRecords) {
    auto corners = [](std::vector<std::pair<int, int>> xy) {
        std::vector<TwipsPoint> out;
        for (auto [x, y] : xy) out.push_back(MorphPoint(x, y));
        return out;
    };
    struct Case {
        const char* name;
        std::vector<TwipsPoint> start, end;
        bool lineOff;
        bool fails;
    };
    const Case cases[] = {
        {"a square to a bigger square", corners({{0, 0}, {500, 0}, {500, 500}, {0, 500}}),
         corners({{300, 0}, {900, 0}, {900, 700}, {300, 700}}), false, false},
        {"open: the line goes off before the closing edge", corners({{0, 0}, {500, 0}, {500, 500}}),
         corners({{-20, 5}, {40, 0}, {7, 90}}), true, false},
        {"edges of every direction and the longest one record holds",
         corners({{0, 0}, {1, 0}, {1, -65535}, {-65534, -65535}}),
         corners({{0, 0}, {7, 0}, {7, 65535}, {65535, 65535}}), false, false},
        {"an edge too long for one record is split in both", corners({{0, 0}, {70000, 0}, {70000, 500}}),
         corners({{0, 0}, {500, 0}, {500, 500}}), false, false},
        {"a closing edge one twip too long backwards is split", corners({{0, 0}, {30000, 0}, {65536, 5}}),
         corners({{0, 0}, {500, 0}, {500, 500}}), false, false},
        {"only the end outline has an edge too long", corners({{0, 0}, {500, 0}, {500, 500}}),
         corners({{0, 0}, {70000, 0}, {70000, 500}}), true, false},
        {"a move out of range fails", corners({{0, 0}, {10, 0}, {10, 10}}),
         corners({{-2147483647 - 1, 0}, {10, 0}, {10, 10}}), false, true},
        {"outlines of different corner counts fail", corners({{0, 0}, {10, 0}, {10, 10}}),
         corners({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), false, true},
        {"a single corner", corners({{50, 60}}), corners({{70, 80}}), false, false},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Outlines of the shortest records (edges of no length, in empty bounds), so that the tag's body
    // passes 63 bytes, where its header takes the long form, one corner at a time.
    for (size_t count = 1; count <= 16; ++count) {
        const std::vector<TwipsPoint> points(count, MorphPoint(0, 0));
        all.push_back({"the shortest edges around the long header's start", points, points, false, false});
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.start.size());
        MorphShapeDefinition byCorners = Morph({}, {});
        byCorners.startBounds = byCorners.endBounds = Rect{};
        byCorners.polygon.start = c.start;
        byCorners.polygon.end = c.end;
        byCorners.polygon.first = StyleChange{std::nullopt, std::nullopt, 1u, 1u};
        byCorners.polygon.lineOffBeforeClosing = c.lineOff;
        MorphShapeDefinition byRecords = Morph({}, {});
        byRecords.startBounds = byRecords.endBounds = Rect{};
        PolygonRecords(byCorners.polygon, false, byRecords.startRecords);
        PolygonRecords(byCorners.polygon, true, byRecords.endRecords);
        std::string cornersFailure, recordsFailure;
        const auto a = test::Written([&](SwfWriter& w) { WriteDefineMorphShape(w, byCorners); }, &cornersFailure);
        const auto b = test::Written([&](SwfWriter& w) { WriteDefineMorphShape(w, byRecords); }, &recordsFailure);
        EXPECT_EQ(a, b);
        EXPECT_EQ(cornersFailure, recordsFailure);
        EXPECT_EQ(!cornersFailure.empty(), c.fails);
    }
}

// The file's writer puts a morph's usual styles (a solid fill, a line) into its buffer at once; its
// tag body is the body of the same morph written field by field, for every kind of styles: none,
// a fill or a line alone, a gradient-kind fill without bands (written solid), line widths out of
// range (clamped), and the styles that go field by field (a gradient, two fills, two lines).
TEST(MorphShape, StylesWrittenAtOnceAreTheFieldByFieldStyles) {
    auto line = [](int start, int end) {
        return MorphLineStyle{Twips(start), Twips(end), Rgba{1, 2, 3, 4}, Rgba{5, 6, 7, 8}};
    };
    auto fill = [](FillKind kind, bool bands) {
        MorphFillStyle f;
        f.kind = kind;
        f.startColor = Rgba{9, 10, 11, 12};
        f.endColor = Rgba{13, 14, 15, 16};
        f.startMatrix = Matrix::Translate(Twips(40), Twips(-7));
        if (bands)
            f.gradient = {
                MorphGradientRecord{GradientRecord{0, Rgba{1, 1, 1, 255}}, GradientRecord{0, Rgba{2, 2, 2, 255}}},
                MorphGradientRecord{GradientRecord{255, Rgba{3, 3, 3, 9}}, GradientRecord{200, Rgba{4, 4, 4, 8}}}};
        return f;
    };
    struct Case {
        const char* name;
        std::vector<MorphFillStyle> fills;
        std::vector<MorphLineStyle> lines;
    };
    const Case cases[] = {
        {"no styles", {}, {}},
        {"a solid fill and a line", {fill(FillKind::Solid, false)}, {line(20, 40)}},
        {"a fill alone", {fill(FillKind::Solid, false)}, {}},
        {"a line alone", {}, {line(0, 65535)}},
        {"a gradient kind without bands", {fill(FillKind::LinearGradient, false)}, {line(20, 40)}},
        {"line widths out of range", {fill(FillKind::Solid, false)}, {line(-5, 70000)}},
        {"a radial gradient", {fill(FillKind::RadialGradient, true)}, {line(20, 40)}},
        {"two fills", {fill(FillKind::Solid, false), fill(FillKind::Solid, false)}, {line(20, 40)}},
        {"two lines", {fill(FillKind::Solid, false)}, {line(20, 40), line(60, 0)}},
    };
    for (const bool corners : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (corners ? ", told by corners" : ", told by records"));
            MorphShapeDefinition m = Morph(Square(0, 500), Square(300, 700));
            if (corners) {
                m.startRecords.clear();
                m.endRecords.clear();
                m.polygon.start = {MorphPoint(0, 0), MorphPoint(500, 0), MorphPoint(500, 500)};
                m.polygon.end = {MorphPoint(30, 0), MorphPoint(900, 0), MorphPoint(900, 700)};
                m.polygon.first = StyleChange{std::nullopt, std::nullopt, 1u, 1u};
            }
            m.fills = c.fills;
            m.lines = c.lines;
            test::FieldByFieldWriter fields;
            WriteDefineMorphShape(fields, m);
            SwfWriter w;
            w.SetMessageSink([](const std::string&) {});
            w.Open(8);
            w.WriteHeader(100, 100, Fixed8::FromWhole(12));
            WriteDefineMorphShape(w, m);
            auto bytes = w.FinishToBytes();
            test::ReadSwf swf;
            std::string error;
            ASSERT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
            ASSERT_FALSE(swf.tags.empty());
            EXPECT_EQ(swf.tags.at(0).code, TagCode::DefineMorphShape);
            EXPECT_EQ(swf.tags.at(0).body, std::vector<uint8_t>(fields.out.Bytes().begin(), fields.out.Bytes().end()));
        }
    }
}

// The tag body a morph gets from the file's writer, which puts its corners into the buffer at once,
// against the body of the same morph written field by field through its records, for the edges and
// moves where a faster writer could differ: deltas at the edges of each field width (1, 2, 3, 16
// and 17 bits, both signs), edges along an axis, zero-length edges, moves of 31 and 32 bits, a
// delta one past what a record holds in either direction, long outlines whose records end at every
// bit of a byte, and outlines without styles to index.
TEST(MorphShape, CornersWrittenAtOnceAreTheFieldByFieldRecords) {
    // Corners from a first corner and the deltas of the edges after it.
    auto walk = [](int x, int y, const std::vector<std::pair<int, int>>& deltas) {
        std::vector<TwipsPoint> out = {MorphPoint(x, y)};
        for (auto [dx, dy] : deltas) {
            x += dx;
            y += dy;
            out.push_back(MorphPoint(x, y));
        }
        return out;
    };
    std::vector<std::pair<int, int>> widths;
    for (int d : {1, -1, 2, -2, 3, -3, 4, -4, 7, -8, 32767, -32768, 32768, -32769, 65535, -65535}) {
        widths.emplace_back(d, 1);
        widths.emplace_back(-1, d);
        widths.emplace_back(d, -d);
    }
    std::vector<std::pair<int, int>> axes;
    for (int d : {1, -1, 3, -4, 255, -256, 65535, -65535}) {
        axes.emplace_back(d, 0);
        axes.emplace_back(0, d);
    }
    std::vector<std::pair<int, int>> scattered;
    uint32_t seed = 12345;
    for (int i = 0; i < 200; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int width = static_cast<int>(seed >> 28);  // 0..15 bits
        const int dx = static_cast<int>((seed >> 8) & ((1u << width) - 1)) * ((seed & 1) ? -1 : 1);
        const int dy = static_cast<int>((seed >> 12) & 0xFF) * ((seed & 2) ? -1 : 1);
        scattered.emplace_back(dx, dy);
    }
    struct Case {
        const char* name;
        std::vector<TwipsPoint> start, end;
        bool lineOff = false;
        bool styles = true;
    };
    const Case cases[] = {
        {"deltas at each width's edges", walk(0, 0, widths), walk(5, -5, widths), true},
        {"edges along an axis", walk(100, 100, axes), walk(-3, 7, axes)},
        {"zero-length edges", walk(20, 20, {{0, 0}, {5, 0}, {0, 0}, {0, 0}, {0, -5}}),
         walk(0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})},
        {"moves of 31 bits", walk(-1073741824, 1073741823, {{10, 0}, {0, 10}}),
         walk(1073741823, -1073741824, {{10, 0}, {0, 10}})},
        {"a move of 32 bits", walk(0, 0, {{10, 0}, {0, 10}}), walk(1073741824, 0, {{10, 0}, {0, 10}})},
        {"a delta of -65536", walk(0, 0, {{-65536, 3}, {65535, 0}}), walk(0, 0, {{10, 0}, {0, 10}})},
        {"a delta of 65536 in the end outline", walk(0, 0, {{10, 0}, {0, 10}}), walk(0, 0, {{3, 65536}, {0, -65535}})},
        {"a closing edge of -65536", walk(0, 0, {{32768, 0}, {32768, 5}}), walk(0, 0, {{1, 0}, {1, 7}})},
        {"two hundred scattered edges", walk(-7, 9, scattered), walk(3000, -3000, scattered), true},
        {"no styles to index", walk(0, 0, {{10, 0}, {0, 10}}), walk(1, 1, {{10, 0}, {0, 10}}), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorphShapeDefinition m = Morph({}, {});
        if (!c.styles) {
            m.fills.clear();
            m.lines.clear();
        }
        m.polygon.start = c.start;
        m.polygon.end = c.end;
        m.polygon.first = StyleChange{std::nullopt, std::nullopt, 1u, 1u};
        m.polygon.lineOffBeforeClosing = c.lineOff;
        test::FieldByFieldWriter fields;
        fields.SetMessageSink([](const std::string&) {});
        WriteDefineMorphShape(fields, m);
        std::string failure;
        const auto written = test::Written([&](SwfWriter& w) { WriteDefineMorphShape(w, m); }, &failure);
        EXPECT_EQ(fields.FailureMessage(), failure);
        if (fields.Failed()) continue;
        // The tag's header: its code and its length, in the long form from 63 bytes on.
        ASSERT_GE(written.size(), 2u);
        const int header = written[0] | written[1] << 8;
        EXPECT_EQ(header >> 6, static_cast<int>(TagCode::DefineMorphShape));
        const size_t headerBytes = (header & 0x3F) == 0x3F ? 6 : 2;
        ASSERT_GE(written.size(), headerBytes);
        const std::vector<uint8_t> body(written.begin() + static_cast<std::ptrdiff_t>(headerBytes), written.end());
        EXPECT_EQ(body, std::vector<uint8_t>(fields.out.Bytes().begin(), fields.out.Bytes().end()));
    }
}

}  // namespace
}  // namespace glim::swf
