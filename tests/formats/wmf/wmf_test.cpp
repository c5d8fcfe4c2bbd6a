/*
 * Builds metafiles in memory and checks what the reader and the player make of them. A test chains
 * records onto a WmfBuilder and passes it to Play, which reads the bytes, plays the file and turns
 * the items into shapes to compare; inputs that must be refused go straight to ReadWmf. Parameters
 * are written in file order: boxes, extents and single points put y before x, while polygon points
 * are x, y pairs. Record order matters too, since mapping and selection records affect the drawing
 * after them.
 */
#include "formats/wmf/wmf_reader.h"

#include "formats/emf/emf_records.h"
#include "formats/item_text.h"
#include "formats/wmf/wmf_builder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glim::formats::wmf {
namespace {

using test::OutlineText;
using test::ShapesOf;
using test::WmfBuilder;

// One file at each stage, so that a test can compare the reader's damage count with the shapes
// that were still drawn.
struct Played {
    WmfReadResult read;
    WmfPlayResult play;
    std::vector<VectorShape> shapes;
};

// A failed read is noted by EXPECT_TRUE but does not stop the playing, so this suits files the
// reader must accept, damaged records included. Bytes() fills the sizes into a copy and leaves the
// builder unchanged.
Played Play(const WmfBuilder& b, int level = 1) {
    Played p;
    p.read = ReadWmf(b.Bytes());
    EXPECT_TRUE(p.read.ok);
    WmfPlayOptions options;
    options.level = level;
    p.play = PlayWmf(p.read.file, options);
    p.shapes = ShapesOf(p.play.items);
    return p;
}

// A rectangle record of a box given as left, top, right, bottom.
WmfBuilder& Rect(WmfBuilder& b, int l, int t, int r, int bottom) { return b.Record(META_RECTANGLE, {bottom, r, t, l}); }

// 640 pixels over 297 mm: 297 / 25.4 is 11.693 inches, which gives about 54.734 pixels an inch.
// Scales are units per pixel, so twips come to 1440 / 54.734 = 26.31.
const float kPixelsPerInch = 640.0f / (297.0f / 25.4f);

TEST(WmfReader, ReadsHeadersAndRecords) {
    WmfBuilder b({-10, 20, 1430, 740, 1440});
    b.Record(META_SETMAPMODE, {8}).Record(META_CREATEPENINDIRECT, {0, 3, 0, 0x00FF, 0x0000}).Eof();
    const WmfReadResult r = ReadWmf(b.Bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.file.placeable);
    EXPECT_EQ(r.file.placeableHeader.left, -10);
    EXPECT_EQ(r.file.placeableHeader.bottom, 740);
    EXPECT_EQ(r.file.placeableHeader.unitsPerInch, 1440);
    EXPECT_EQ(r.file.header.headerWords, 9);
    // The pen record is the longest: 3 words of size and function plus 5 parameters.
    EXPECT_EQ(r.file.header.largestRecord, 8u);
    ASSERT_EQ(r.file.records.size(), 3u);
    EXPECT_EQ(r.file.records[1].function, META_CREATEPENINDIRECT);
    EXPECT_EQ(r.file.records[1].params, (std::vector<int16_t>{0, 3, 0, 0xFF, 0}));
    EXPECT_EQ(r.file.records[2].function, META_EOF);

    // Not a metafile: the header's size must be 9 words.
    std::vector<uint8_t> bytes = WmfBuilder().Bytes();
    // Without a placeable header the standard one starts at byte 0, so byte 2 is the low byte of
    // its second word, the header size.
    bytes[2] = 8;
    // The refusals say why to the caller, and nothing to the terminal.
    ::testing::internal::CaptureStderr();
    // The second and third inputs, 10 and 5 bytes, are shorter than the 18 bytes of a standard
    // header.
    for (const std::vector<uint8_t>& bad :
         {bytes, std::vector<uint8_t>(10, 0), std::vector<uint8_t>{0xD7, 0xCD, 0xC6, 0x9A, 0}}) {
        const WmfReadResult refused = ReadWmf(bad);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.messages, std::vector<std::string>{kCouldNotOpenMessage});
        EXPECT_EQ(refused.diagnostic, "This isnt a wmf file at all");
    }
    // A missing file gives the host the same message as a bad one; the diagnostic tells them
    // apart.
    const WmfReadResult missing = ReadWmfFile("/nonexistent/clip.wmf");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messages, std::vector<std::string>{kCouldNotOpenMessage});
    EXPECT_EQ(missing.diagnostic, "coundnt open /nonexistent/clip.wmf");
    // This ends the capture, so it covers the missing file as well as the three refusals.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(WmfReader, RecordsThatLie) {
    // A record larger than the header allows is skipped whole, not read on inside it.
    WmfBuilder oversized;
    oversized.Record(META_SETMAPMODE, {1});
    // The claimed 20 words are really there, these 8 and the 12 zeros below, so skipping them
    // lands exactly on the rectangle. That one has 3 + 4 = 7 words, just within the header's
    // limit.
    oversized.Raw({20, 0, META_POLYGON, 2, 0, 0, 5, 5});
    for (int i = 0; i < 12; ++i) oversized.Raw({0});
    Rect(oversized, 1, 2, 3, 4).Largest(7);
    Played p = Play(oversized);
    EXPECT_EQ(p.read.file.damagedRecords, 1);
    ASSERT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(OutlineText(p.shapes[0]), "L1,2 L3,2 L3,4 L1,4");
    EXPECT_EQ(p.play.messages, std::vector<std::string>{emf::kDamagedRecordsMessage});

    // Point counts beyond the record, and a record cut off by the end of the file.
    WmfBuilder counts;
    counts.Record(META_SETMAPMODE, {1}).Poly(META_POLYGON, {0, 0, 5, 0, 5, 5}, 50);
    // The first polygon here is sound, yet nothing of the record may be drawn, because the second
    // count runs past its end. The other record has a negative number of polygons.
    counts.Record(META_POLYPOLYGON, {2, 3, 30000, 0, 0, 1, 1, 2, 2}).Record(META_POLYPOLYGON, {-1, 0});
    // The last record claims 40 words where 4 are left.
    Rect(counts, 0, 0, 1, 1).Raw({40, 0, META_RECTANGLE, 1});
    p = Play(counts);
    EXPECT_EQ(p.read.file.damagedRecords, 1);
    EXPECT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(p.play.messages, std::vector<std::string>{emf::kDamagedRecordsMessage});

    // Records too short to hold themselves are stepped over; one of size 0 ends the reading.
    WmfBuilder zero;
    // A size of 2 is less than the 3 words of size and function. The next rectangle is found only
    // if the reader moves on by 3 words, not by the claimed 2.
    zero.Record(META_SETMAPMODE, {1}).Raw({2, 0, META_RECTANGLE});
    Rect(zero, 0, 0, 1, 1).Raw({0, 0, META_RECTANGLE});
    Rect(zero, 5, 5, 6, 6);
    p = Play(zero);
    EXPECT_EQ(p.read.messages, std::vector<std::string>{kZeroSizeMessage});
    // The rectangle at 5,5 lies behind the zero size and is not reached, but what came before it
    // still plays with result 0.
    EXPECT_EQ(p.shapes.size(), 1u);
    EXPECT_EQ(p.play.result, 0);
}

TEST(WmfPlayback, MappingModesSetTheScale) {
    struct Case {
        const char* what;
        WmfBuilder file;
        float scale;
    };
    std::vector<Case> cases;
    // Without mapping records the file plays in twips, at 100 units an inch without a window.
    cases.push_back({"no mapping records", WmfBuilder(), 100 / kPixelsPerInch});
    // The height comes first: this window is 1000 wide and 300 high, and gets 100 units an inch
    // where the square one below gets 1440.
    cases.push_back(
        {"twips of a short window", WmfBuilder().Record(META_SETWINDOWEXT, {300, 1000}), 100 / kPixelsPerInch});
    cases.push_back({"twips", WmfBuilder().Record(META_SETWINDOWEXT, {1000, 1000}), 1440 / kPixelsPerInch});
    cases.push_back({"text", WmfBuilder().Record(META_SETMAPMODE, {1}), 1});
    // 640 / 297 is 2.155 pixels a millimetre and the unit is a tenth of a millimetre, so about
    // 4.64 units a pixel.
    cases.push_back({"low metric", WmfBuilder().Record(META_SETMAPMODE, {2}), 1 / (640.0f / 297.0f / 10)});
    cases.push_back({"high English", WmfBuilder().Record(META_SETMAPMODE, {5}), 1000 / kPixelsPerInch});
    // The window's units over the viewport's pixels.
    cases.push_back({"anisotropic",
                     WmfBuilder()
                         .Record(META_SETMAPMODE, {8})
                         .Record(META_SETWINDOWEXT, {1000, 2000})
                         .Record(META_SETVIEWPORTEXT, {100, 200}),
                     10});
    // With no viewport to divide by, the scale is that of twips.
    cases.push_back({"anisotropic without viewport",
                     WmfBuilder().Record(META_SETMAPMODE, {8}).Record(META_SETWINDOWEXT, {1000, 2000}),
                     1440 / kPixelsPerInch});
    // The reference lets Rect append the box to the case's own file, after its mapping records.
    for (Case& c : cases) {
        Rect(c.file, 0, 0, 1000, 1000);
        const Played p = Play(c.file);
        EXPECT_NEAR(p.play.scaleX, c.scale, 1e-3) << c.what;
        EXPECT_EQ(p.play.scaleY, p.play.scaleX) << c.what;
        ASSERT_EQ(p.shapes.size(), 1u) << c.what;
        // Vertex 2 is the right bottom corner; at 10 units a pixel, for example, 1000 lands on
        // 100.
        EXPECT_NEAR(p.shapes[0].vertices[2].x, 1000 / c.scale, 0.05) << c.what;
    }
}

TEST(WmfPlayback, PlaceableHeaderAndTheFirstPass) {
    // The placeable header sets the two scales apart ...
    WmfBuilder header({0, 0, 1440, 1440, 1440});
    // The box is one inch each way at 1440 units an inch, so its far corner shows the pixels per
    // inch of both axes.
    Rect(header, 0, 0, 1440, 1440);
    Played p = Play(header);
    EXPECT_NEAR(p.play.scaleX, 1440 / 54.734005f, 1e-3);
    EXPECT_NEAR(p.play.scaleY, 1440 / 58.057144f, 1e-3);
    EXPECT_NEAR(p.shapes[0].vertices[2].x, 54.734, 0.01);
    EXPECT_NEAR(p.shapes[0].vertices[2].y, 58.057, 0.01);
    // ... until a mapping record makes them the window's width over the picture's.
    WmfBuilder mapped({0, 0, 1440, 1440, 1440});
    mapped.Record(META_SETWINDOWEXT, {1440, 1440});
    Rect(mapped, 0, 0, 1440, 1440);
    p = Play(mapped);
    EXPECT_EQ(p.play.scaleX, p.play.scaleY);
    // The tolerance shuts out the 54.734 of the unmapped case: the scale is now near 1440 / 54 =
    // 26.67, not 26.31.
    EXPECT_NEAR(p.shapes[0].vertices[2].x, 54, 0.5);
    // Drawing before the first mapping record uses the scale the first pass ended with.
    WmfBuilder late;
    Rect(late, 0, 0, 10, 10).Record(META_SETMAPMODE, {1}).Record(META_SETWINDOWORG, {5, 5});
    Rect(late, 5, 5, 15, 15);
    p = Play(late);
    ASSERT_EQ(p.shapes.size(), 2u);
    EXPECT_EQ(OutlineText(p.shapes[0]), "L0,0 L10,0 L10,10 L0,10");
    // The scale is taken from the first pass but the window origin is not: the first box stays at
    // 0,0, and the second is moved from 5,5 to 0,0 by the origin set before it.
    EXPECT_EQ(OutlineText(p.shapes[1]), "L0,0 L10,0 L10,10 L0,10");
}

TEST(WmfPlayback, PensBrushesAndShapes) {
    WmfBuilder b;
    b.Record(META_SETMAPMODE, {1});
    // The font takes up a slot, so the pen and brush numbers below start at 1. Selecting it last
    // must leave the chosen pen and brush in place.
    b.Record(META_CREATEFONTINDIRECT, {0});                       // slot 0
    b.Record(META_CREATEPENINDIRECT, {5, 3, 0, 0x00FF, 0x0000});  // slot 1: a null pen still draws
    b.Record(META_CREATEBRUSHINDIRECT, {1, 0x0000, 0x00FF, 0});   // slot 2: a hollow brush still fills
    b.Record(META_SELECTOBJECT, {1}).Record(META_SELECTOBJECT, {2}).Record(META_SELECTOBJECT, {0});
    b.Poly(META_POLYGON, {0, 0, 10, 0, 10, 10});
    b.Poly(META_POLYLINE, {0, 0, 5, 5});
    b.Record(META_MOVETO, {20, 10}).Record(META_LINETO, {30, 40});
    Rect(b, 1, 2, 3, 4);
    b.Record(META_ELLIPSE, {50, 100, 0, 0});
    b.Record(META_POLYPOLYGON, {2, 3, 3, 0, 0, 1, 0, 1, 1, 5, 5, 6, 5, 6, 6});
    // The new brush is not selected again. The last rectangle still comes out green, so the
    // selection follows the slot number and not the deleted brush.
    b.Record(META_DELETEOBJECT, {2}).Record(META_CREATEBRUSHINDIRECT, {0, 0xFF00, 0});  // back in slot 2
    Rect(b, 0, 0, 1, 1);
    // Slot numbers out of range must be ignored without a message.
    b.Record(META_SELECTOBJECT, {5000}).Record(META_DELETEOBJECT, {-3});
    // Too few points: nothing, though it counts as drawing.
    b.Poly(META_POLYLINE, {1, 1}).Poly(META_POLYGON, {1, 1, 2, 2});
    const Played p = Play(b);
    EXPECT_TRUE(p.play.messages.empty());
    // The polypolygon gives two shapes, the other six drawing records one each, and the two short
    // ones at the end none.
    ASSERT_EQ(p.shapes.size(), 8u);
    const ColorRef red = MakeRgb(255, 0, 0), blue = MakeRgb(0, 0, 255);
    const auto& s = p.shapes;
    EXPECT_EQ(OutlineText(s[0]), "L0,0 L10,0 L10,10");
    EXPECT_TRUE(s[0].closed && s[0].filled);
    EXPECT_EQ(s[0].fillColor, blue);
    EXPECT_EQ(s[0].borderWidth, 3);
    EXPECT_EQ(s[0].borderColor, red);
    EXPECT_EQ(OutlineText(s[1]), "L0,0 L5,5");
    EXPECT_FALSE(s[1].closed || s[1].filled);
    EXPECT_EQ(OutlineText(s[2]), "L10,20 L40,30");
    EXPECT_EQ(OutlineText(s[3]), "L1,2 L3,2 L3,4 L1,4");
    EXPECT_FALSE(s[3].closed);
    // A rectangle does not take the width of 3 from the selected pen, unlike the polygon.
    EXPECT_EQ(s[3].borderWidth, 0);
    // The ellipse: a circle of radius 50 about (50, 25) squashed by one half about y = 25.
    ASSERT_EQ(s[4].vertices.size(), 8u);
    EXPECT_TRUE(s[4].closed);
    EXPECT_FLOAT_EQ(s[4].vertices[0].x, 50);
    EXPECT_FLOAT_EQ(s[4].vertices[0].y, 0);
    EXPECT_FLOAT_EQ(s[4].vertices[2].x, 100);
    EXPECT_FLOAT_EQ(s[4].vertices[2].y, 25);
    EXPECT_EQ(OutlineText(s[5]), "L0,0 L1,0 L1,1");
    EXPECT_EQ(OutlineText(s[6]), "L5,5 L6,5 L6,6");
    EXPECT_EQ(s[7].fillColor, MakeRgb(0, 255, 0));
}

// 25 points rounded from a circle of radius 50 stay as they are at level 0, and become 5 curve
// vertices at level 1.
TEST(WmfPlayback, SmoothPolygons) {
    std::vector<int> xy;
    for (int i = 0; i < 25; ++i) {
        const double a = 2 * 3.14159265358979 * i / 25;
        xy.push_back(static_cast<int>(std::lround(50 * std::cos(a))));
        xy.push_back(static_cast<int>(std::lround(50 * std::sin(a))));
    }
    // The point count leads the parameters, as Poly would write it; the computed list needs the
    // vector form of Record.
    std::vector<int> params{25};
    params.insert(params.end(), xy.begin(), xy.end());
    for (int level : {0, 1}) {
        WmfBuilder b;
        b.Record(META_SETMAPMODE, {1}).Record(META_POLYGON, params);
        const Played p = Play(b, level);
        ASSERT_EQ(p.shapes.size(), 1u);
        EXPECT_EQ(p.shapes[0].vertices.size(), level == 0 ? 25u : 5u);
        EXPECT_EQ(p.shapes[0].vertices[0].curve, level == 1);
    }
}

// Records that set state, and a flood fill, which yields no shape, do not count as drawing. The
// play then fails with -1 and says so.
TEST(WmfPlayback, NothingDrawn) {
    WmfBuilder b;
    b.Record(META_SETMAPMODE, {1}).Record(META_SETPOLYFILLMODE, {1}).Record(META_FLOODFILL, {0, 0, 1, 1, 1});
    const Played p = Play(b);
    EXPECT_EQ(p.play.result, -1);
    EXPECT_EQ(p.play.messages, std::vector<std::string>{kNothingDrawnMessage});
}

}  // namespace
}  // namespace glim::formats::wmf
