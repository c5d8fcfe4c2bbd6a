/*
 * Checks shape writing by running it forwards and back: most tests build a shape in memory, have
 * the writer put it into a movie, and compare what an independent test reader decodes with what
 * went in. Points in the records are absolute twips while the file holds deltas, so the decoded
 * positions also show that the deltas add up. Two tests leave that path: one compares raw bits
 * from the writer's buffer at different bit offsets, the other expects the writer to report
 * failure. The random tests use fixed seeds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

TwipsPoint P(int x, int y) { return TwipsPoint{Twips(x), Twips(y)}; }

// Writes the shape into a movie, reads the file back and decodes the shape.
test::ReadShape RoundTrip(const ShapeDefinition& shape, int version = 6) {
    // The shape is the first thing written after the header, which is why tags.at(0) below must be
    // the DefineShape3. The checks are EXPECT because ASSERT can't be used in a function that
    // returns a value; when writing fails, an empty ReadShape goes back and the caller's own size
    // checks fail.
    SwfWriter w;
    w.Open(version);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    WriteDefineShape3(w, shape);
    w.WriteShowFrame();
    auto bytes = w.FinishToBytes();
    test::ReadShape out;
    EXPECT_TRUE(bytes) << w.FailureMessage();
    if (!bytes) return out;
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(swf.tags.at(0).code, TagCode::DefineShape3);
    EXPECT_TRUE(test::ReadDefineShape3(swf.tags.at(0).body, out, error)) << error;
    return out;
}

// A red square 200 twips wide, drawn clockwise from the origin and closed by an explicit last
// edge. The bounds reach 20 twips past it on each side with or without the border, so both
// variants share the same expected rectangle.
ShapeDefinition FilledSquare(bool withBorder) {
    ShapeDefinition s;
    s.id = 1;
    s.bounds = Rect{Twips(-20), Twips(220), Twips(-20), Twips(220)};
    s.fills.push_back(FillStyle::Solid(Rgba{255, 0, 0, 255}));
    // The four values are the move, the two fills and the line. An empty one says nothing about
    // that style, which is different from 0, the index for no style.
    StyleChange start{P(0, 0), std::nullopt, 1u, std::nullopt};
    if (withBorder) {
        s.lines.push_back(LineStyle{Twips(20), Rgba{0, 0, 0, 255}});
        start.lineStyle = 1u;
    }
    s.records = {start, StraightEdge{P(200, 0)}, StraightEdge{P(200, 200)}, StraightEdge{P(0, 200)},
                 StraightEdge{P(0, 0)}};
    return s;
}

TEST(ShapeDefinition, FilledSquareWithAndWithoutBorder) {
    auto plain = RoundTrip(FilledSquare(false));
    EXPECT_EQ(plain.id, 1);
    EXPECT_EQ(plain.xMin, -20);
    EXPECT_EQ(plain.yMax, 220);
    ASSERT_EQ(plain.fills.size(), 1u);
    EXPECT_EQ(plain.fills[0].type, 0x00);
    EXPECT_EQ(plain.fills[0].rgba[0], 255);
    EXPECT_TRUE(plain.lineWidths.empty());
    // Index widths follow from the array sizes: one fill needs indexes 0 and 1, so one bit; with
    // no lines the width is 0.
    EXPECT_EQ(plain.fillBits, 1);
    EXPECT_EQ(plain.lineBits, 0);
    ASSERT_EQ(plain.records.size(), 5u);
    EXPECT_EQ(plain.records[0].fill1, 1);
    // The reader gives -1 where the record doesn't mention a line at all.
    EXPECT_EQ(plain.records[0].line, -1);
    EXPECT_EQ(plain.records[4].x, 0);
    EXPECT_EQ(plain.records[4].y, 0);
    EXPECT_EQ(plain.records[2].x, 200);
    EXPECT_EQ(plain.records[2].y, 200);

    auto bordered = RoundTrip(FilledSquare(true));
    EXPECT_EQ(bordered.lineWidths, std::vector<uint16_t>{20});
    EXPECT_EQ(bordered.lineBits, 1);
    EXPECT_EQ(bordered.records[0].line, 1);
}

// The pen starts at the origin and no move comes first, so each end point is also the edge's
// delta. An edge along one axis takes the short form, with a flag for the axis; one that moves on
// both takes the general form.
TEST(ShapeDefinition, StraightEdgeForms) {
    struct Case {
        int dx, dy;
        bool general, vertical;
        int numBits;
    };
    // Widths include the sign bit: 100 needs 7 bits plus sign, so 8. The larger delta sets the
    // width for both axes, so 65535 with 3 takes 17 bits, the most an edge record can state. Both
    // 65535 cases must still come back as one record, unsplit.
    for (auto c : {Case{100, 0, false, false, 8}, Case{0, -100, false, true, 8}, Case{1, 1, true, false, 3},
                   Case{65535, 3, true, false, 17}, Case{-65535, 0, false, false, 17}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        ShapeDefinition s;
        s.bounds = Rect{};
        s.records = {StraightEdge{P(c.dx, c.dy)}};
        auto r = RoundTrip(s);
        ASSERT_EQ(r.records.size(), 1u);
        EXPECT_EQ(r.records[0].general, c.general);
        EXPECT_EQ(r.records[0].vertical, c.vertical);
        EXPECT_EQ(r.records[0].numBits, c.numBits);
        EXPECT_EQ(r.records[0].x, c.dx);
        EXPECT_EQ(r.records[0].y, c.dy);
    }
}

TEST(ShapeDefinition, LongEdgesAreSplitIntoPiecesThatFit) {
    ShapeDefinition s;
    s.fills.push_back(FillStyle::Solid(Rgba{}));
    s.records = {StyleChange{P(-70000, 5), std::nullopt, 1u, std::nullopt}, StraightEdge{P(70000, 5)},
                 StraightEdge{P(70000, 200000)}, CurvedEdge{P(-150000, 300000), P(-70000, 5)}};
    auto r = RoundTrip(s);
    ASSERT_GE(r.records.size(), 5u);
    // A move has a 5-bit width field where an edge has 4 bits, so it can reach much further in one
    // record and is not split.
    EXPECT_EQ(r.records[0].x, -70000) << "moves are exact, not clamped";
    int lines = 0, curves = 0;
    for (const auto& e : r.records) {
        if (e.kind == test::ReadEdge::Move) continue;
        (e.kind == test::ReadEdge::Line ? lines : curves)++;
        EXPECT_LE(e.numBits, 17);
        // For a curve the limit holds for the control delta and the anchor delta separately, so
        // all four are checked.
        for (int d : {e.dx, e.dy, e.cdx, e.cdy}) EXPECT_LE(std::abs(d), kMaxEdgeDelta);
    }
    // A lower bound that leaves the way of splitting open: at 65535 a piece at most, the 140000
    // twips of the first edge can't be covered by fewer than three lines.
    EXPECT_GE(lines, 3 + 3);
    EXPECT_GE(curves, 2);
    // The pieces end where the edges ended.
    bool reachedCorner = false;
    for (const auto& e : r.records) reachedCorner |= e.x == 70000 && e.y == 200000;
    EXPECT_TRUE(reachedCorner);
    // Rounding while the curve is split must not move its end: the last piece lands exactly on the
    // original anchor.
    EXPECT_EQ(r.records.back().x, -70000);
    EXPECT_EQ(r.records.back().y, 5);
}

TEST(ShapeDefinition, RandomOutlinesDecodeToTheSameEndPoints) {
    // The fixed seed makes a failure repeatable with the same standard library; another library's
    // distributions may draw different numbers from it.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> small(-300, 300), large(-200000, 200000), kind(0, 9);
    ShapeDefinition s;
    s.fills.push_back(FillStyle::Solid(Rgba{}));
    s.lines.push_back(LineStyle{Twips(20), Rgba{}});
    std::vector<TwipsPoint> ends;
    for (int i = 0; i < 400; ++i) {
        // About one record in five draws from the large range, where two neighbouring points can
        // lie up to 400000 twips apart and the edge has to be split.
        auto& dist = kind(rng) < 8 ? small : large;
        TwipsPoint to = P(dist(rng), dist(rng));
        // The first record is forced to be a style change, so a fill and a line are set before any
        // edge. After that 0 gives a move, 1 to 5 a straight edge and 6 to 9 a curve.
        int k = kind(rng);
        if (k == 0 || i == 0)
            s.records.push_back(StyleChange{to, std::nullopt, 1u, 1u});
        else if (k < 6)
            s.records.push_back(StraightEdge{to});
        else
            s.records.push_back(CurvedEdge{P(dist(rng), dist(rng)), to});
        ends.push_back(to);
    }
    auto r = RoundTrip(s);
    // Every end point is reached, in order (split edges add points in between).
    size_t next = 0;
    // Each record can match one end point at most, and the search never goes back. One missing or
    // displaced end point therefore stops the count there, and the total falls short.
    for (const auto& e : r.records)
        if (next < ends.size() && e.x == ends[next].x.value && e.y == ends[next].y.value) ++next;
    EXPECT_EQ(next, ends.size());
}

// Records written straight into the file's buffer (from a byte boundary) and through the writer's
// own field writes (after an unfinished field) are the same bits: every kind of record, edges
// too long for one record and curves that need splitting among them.
TEST(ShapeDefinition, RecordsAreTheSameBitsFromAnyBitPosition) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> small(-300, 300), large(-200000, 200000), kind(0, 9);
    std::vector<ShapeRecord> records;
    for (int i = 0; i < 3000; ++i) {
        auto& dist = kind(rng) < 8 ? small : large;
        const TwipsPoint to = P(dist(rng), dist(rng));
        // 0 gives a move with styles, 1 turns the line off without moving, 2 to 6 give straight
        // edges and 7 to 9 curves.
        const int k = kind(rng);
        if (k == 0 || i == 0)
            records.push_back(StyleChange{to, 1u, std::nullopt, 1u});
        else if (k == 1)
            records.push_back(StyleChange{std::nullopt, std::nullopt, std::nullopt, 0u});
        else if (k < 7)
            records.push_back(StraightEdge{to});
        else
            records.push_back(CurvedEdge{P(dist(rng), dist(rng)), to});
    }
    // Returns the bits of the records after `lead` zero bits. With 0 the writing starts on a byte
    // boundary, with anything from 1 to 7 inside a byte.
    auto bitsOf = [&](int lead) {
        SwfWriter w;
        w.Open(6);
        w.WriteHeader(100, 100, Fixed8::FromWhole(12));
        const size_t start = w.Buffer().size();
        if (lead > 0) w.WriteBits(0, lead);
        WriteShapeRecords(w, records, 1, 1);
        std::vector<bool> bits;
        for (size_t i = start; i < w.Buffer().size(); ++i)
            for (int b = 7; b >= 0; --b) bits.push_back((w.Buffer()[i] >> b) & 1);
        // The lead bits go first, so that bit 0 is the start of the records in every run. Trailing
        // zeros are then cut from all runs alike, because the padding depends on the offset.
        bits.erase(bits.begin(), bits.begin() + lead);
        while (!bits.empty() && !bits.back()) bits.pop_back();  // the last byte's padding
        return bits;
    };
    const std::vector<bool> direct = bitsOf(0);
    // Guards the comparison below, which two nearly empty lists would also pass.
    EXPECT_GT(direct.size(), 3000u * 10);
    for (int lead : {1, 3, 7}) EXPECT_EQ(bitsOf(lead), direct) << lead;
}

// A gradient keeps every record its count can say: 8 before SWF 8, 15 from SWF 8 on (four bits);
// a longer one is thinned to that many, keeping its first and last.
TEST(ShapeDefinition, GradientFillsKeepAsManyRecordsAsTheVersionAllows) {
    // Ratios are spread evenly from 0 to 255; ten records give 0, 28, 56 and so on. n must be at
    // least 2, as n - 1 is the divisor.
    const auto records = [](int n) {
        std::vector<GradientRecord> out;
        for (int i = 0; i < n; ++i) out.push_back(GradientRecord{static_cast<uint8_t>(i * 255 / (n - 1)), Rgba{}});
        return out;
    };
    // The rows stand below, at and above the limit: version 8 keeps 15 of 15 and thins 20 to 15,
    // while version 6 already thins 10 to 8.
    const struct {
        int version, given, kept;
    } rows[] = {{6, 10, 8}, {7, 8, 8}, {8, 10, 10}, {8, 15, 15}, {8, 20, 15}, {9, 12, 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "version " << row.version << ", " << row.given << " records");
        std::vector<GradientRecord> two = {{0, Rgba{255, 0, 0, 255}}, {255, Rgba{0, 0, 255, 255}}};
        ShapeDefinition s;
        s.fills = {FillStyle::Gradient(true, Matrix{}, records(row.given)), FillStyle::Gradient(false, Matrix{}, two),
                   FillStyle::Bitmap(7, Matrix{})};
        auto r = RoundTrip(s, row.version);
        ASSERT_EQ(r.fills.size(), 3u);
        EXPECT_EQ(r.fills[0].type, 0x10);
        EXPECT_EQ(r.fills[0].gradientCount, row.kept);
        EXPECT_EQ(r.fills[0].ratios.front(), 0);
        EXPECT_EQ(r.fills[0].ratios.back(), 255);
        EXPECT_EQ(r.fills[1].type, 0x12);
        EXPECT_EQ(r.fills[1].gradientCount, 2);
        EXPECT_EQ(r.fills[2].type, 0x40);
        EXPECT_EQ(r.fills[2].bitmapId, 7);
        // Three fills need index 3 and so two bits, although this shape has no records that use
        // them: the width comes from the array.
        EXPECT_EQ(r.fillBits, 2);
    }
}

TEST(ShapeDefinition, ManyStylesUseTheExtendedCount) {
    ShapeDefinition s;
    // A count of 255 or more doesn't fit the single count byte, which then holds 0xFF with a
    // 16-bit count after it. Index 300 lies between 256 and 511, hence the 9 bits below.
    s.fills.assign(300, FillStyle::Solid(Rgba{}));
    s.records = {StyleChange{P(0, 0), std::nullopt, 300u, std::nullopt}, StraightEdge{P(10, 0)}};
    auto r = RoundTrip(s);
    EXPECT_EQ(r.fills.size(), 300u);
    EXPECT_EQ(r.fillBits, 9);
    EXPECT_EQ(r.records[0].fill1, 300);
}

TEST(ShapeDefinition, StyleIndexPastTheArraysFailsTheExport) {
    ShapeDefinition s;
    // Index 1 with an empty fill array: indexes count from 1, so nothing is there to refer to.
    s.records = {StyleChange{P(0, 0), std::nullopt, 1u, std::nullopt}};
    SwfWriter w;
    // The failure is expected here, so its message is taken and dropped.
    w.SetMessageSink([](const std::string&) {});
    w.Open(6);
    WriteDefineShape3(w, s);
    EXPECT_TRUE(w.Failed());
}

}  // namespace
}  // namespace glim::swf
