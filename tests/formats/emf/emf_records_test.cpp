/*
 * Reads metafile bytes made in memory and checks the decoded records, first for a sound file and
 * then for damaged ones. Damage is handled at three levels: a record whose contents do not fit is
 * skipped and counted, a record whose size cannot be right ends the reading but keeps what came
 * before, and a bad header refuses the whole file.
 */
#include "formats/emf/emf_records.h"

#include "formats/emf/emf_builder.h"

#include <gtest/gtest.h>

namespace glim::formats::emf {
namespace {

using test::EmfBuilder;

// Reduces a file to the order of its record types, which shows at once what was kept, skipped or
// never reached.
std::vector<uint32_t> Types(const EmfFile& f) {
    std::vector<uint32_t> types;
    for (const EmfRecord& r : f.records) types.push_back(r.type);
    return types;
}

// The checks below address the records by position, with the header at 0, so a record put in
// between shifts every index after it.
TEST(EmfRecords, DecodesTheRecordsItReads) {
    EmfBuilder b;
    b.Record(EMR_SETMAPMODE, {8})
        .Pen(1, 0, 3, 0x0000FF)
        .Record(EMR_EXTCREATEPEN, {2, 0, 0, 0, 0, 0x10200, 7, 0, 0x00FF00, 0, 0})
        .Brush(3, 2, 0x123456)
        .Select(0x80000004)
        .Record(EMR_MOVETOEX, {-5, 6})
        .Poly(EMR_POLYGON, {{0, 0}, {10, 0}, {10, 10}})
        .Poly(EMR_POLYLINE16, {{-1, -2}, {3, 4}}, -1, false)
        .PolyPolygon({3, 2}, {{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 6}})
        .Box(EMR_ELLIPSE, 1, 2, 3, 4)
        .Text(7, 8, u"Hi \u00e9")
        .Picture(1, 2, 30, 20)
        .Record(EMR_BITBLT, {0, 0, 0, 0, 1, 2, 3, 4, 0x00F00021, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        .Eof()
        .Box(EMR_RECTANGLE, 0, 0, 1, 1);  // after the end: not read
    const EmfReadResult r = ReadEmf(b.Bytes());
    ASSERT_TRUE(r.ok) << r.message;
    const EmfFile& f = r.file;
    EXPECT_EQ(f.header.frame, (RectL{0, 0, 2540, 2540}));
    EXPECT_EQ(Types(f), (std::vector<uint32_t>{EMR_HEADER, EMR_SETMAPMODE, EMR_CREATEPEN, EMR_EXTCREATEPEN,
                                               EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT, EMR_MOVETOEX, EMR_POLYGON,
                                               EMR_POLYLINE16, EMR_POLYPOLYGON, EMR_ELLIPSE, EMR_EXTTEXTOUTW,
                                               EMR_STRETCHDIBITS, EMR_BITBLT, EMR_EOF}));
    EXPECT_EQ(f.damagedRecords, 0);
    const auto& rec = f.records;
    EXPECT_EQ(rec[1].mode, 8u);
    EXPECT_EQ(rec[2].index, 1u);
    EXPECT_EQ(rec[2].width, 3);
    EXPECT_EQ(rec[2].color, 0x0000FFu);
    // The style is kept whole, with its flag bits.
    EXPECT_EQ(rec[3].style, 0x10200u);
    EXPECT_EQ(rec[3].width, 7);
    EXPECT_EQ(rec[3].color, 0x00FF00u);
    EXPECT_EQ(rec[4].style, 2u);
    EXPECT_EQ(rec[4].color, 0x123456u);
    EXPECT_EQ(rec[5].index, 0x80000004u);
    EXPECT_EQ(rec[6].points, (std::vector<PointL>{{-5, 6}}));
    EXPECT_EQ(rec[7].points.size(), 3u);
    // The coordinates are stored in 16 bits and must be widened with their sign: -1 is stored as
    // 0xFFFF and must not come back as 65535.
    EXPECT_EQ(rec[8].points, (std::vector<PointL>{{-1, -2}, {3, 4}}));
    EXPECT_EQ(rec[9].polyCounts, (std::vector<uint32_t>{3, 2}));
    EXPECT_EQ(rec[9].points.size(), 5u);
    EXPECT_EQ(rec[10].box, (RectL{1, 2, 3, 4}));
    EXPECT_EQ(rec[11].points, (std::vector<PointL>{{7, 8}}));
    // The UTF-16 text comes out as UTF-8, where U+00E9 takes two bytes.
    EXPECT_EQ(rec[11].text, "Hi \xC3\xA9");
    // The record holds an index into the file's list of pictures, with -1 for none.
    ASSERT_EQ(rec[12].picture, 0);
    const EmfPicture& p = f.pictures[0];
    EXPECT_EQ(p.cxDest, 30);
    EXPECT_EQ(p.cyDest, 20);
    EXPECT_EQ(p.cxSrc, 2);
    // A 24-bit bitmap has no colour table, so the info is the 40-byte header alone.
    EXPECT_EQ(p.bitmapInfo.size(), 40u);
    EXPECT_EQ(p.bits, (std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 0, 0}));
    // A block transfer without a source bitmap has no picture.
    EXPECT_EQ(rec[13].picture, -1);

    // A BMP file is a 14-byte file header, the bitmap info and the bits: 14 + 40 + 8 = 62 bytes,
    // with the bits at offset 54.
    const std::vector<uint8_t> bmp = BmpFileOf(p);
    ASSERT_EQ(bmp.size(), 62u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // The file size starts at byte 2, the offset of the bits at byte 10 and the info header's own
    // size at byte 14. All three are little-endian and below 256, so checking the lowest byte is
    // enough.
    EXPECT_EQ(bmp[2], 62);
    EXPECT_EQ(bmp[10], 54);
    EXPECT_EQ(bmp[14], 40);
    EXPECT_TRUE(BmpFileOf(EmfPicture{}).empty());
}

// The size of each bad record is right and only its contents are wrong, so the reader can step
// over it to the rectangle appended in the loop.
TEST(EmfRecords, RecordsThatLieAreSkippedWhole) {
    struct Case {
        const char* what;
        EmfBuilder file;
    };
    std::vector<Case> cases;
    cases.push_back({"more points than the record holds", EmfBuilder().Poly(EMR_POLYGON, {{0, 0}, {1, 1}}, 1000)});
    // In 32 bits, 28 fixed bytes plus 4 * 0xFFFFFFFF wraps round to 24, which would seem to fit
    // this 32-byte record.
    cases.push_back({"a count that overflows", EmfBuilder().Poly(EMR_POLYBEZIER16, {{0, 0}}, 0xFFFFFFFF, false)});
    cases.push_back(
        {"polygon counts beyond the points", EmfBuilder().PolyPolygon({3, 3}, {{0, 0}, {1, 0}, {1, 1}, {2, 2}})});
    // Times four bytes, 0x40000000 counts are 2^32, which is 0 in 32 bits.
    cases.push_back({"polygons beyond the record", EmfBuilder().Record(EMR_POLYPOLYGON, {0, 0, 0, 0, 0x40000000, 0})});
    // The record is 80 + 40 + 8 = 128 bytes long, so a bitmap header at offset 400 lies outside
    // it.
    cases.push_back({"a picture outside its record", EmfBuilder().Picture(0, 0, 10, 10, 400)});
    // The record is 76 bytes long, so the 50 characters said to start at offset 76 have no bytes
    // at all.
    cases.push_back({"text beyond its record",
                     EmfBuilder().Record(EMR_EXTTEXTOUTW, {0, 0, 0, 0, 1, 0, 0, 0, 0, 50, 76, 0, 0, 0, 0, 0, 0})});
    cases.push_back(
        {"pen dashes beyond the record", EmfBuilder().Record(EMR_EXTCREATEPEN, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9})});
    // The pattern is said to be 40 bytes at offset 500, in a record of 52 bytes.
    cases.push_back({"a pen pattern outside the record",
                     EmfBuilder().Record(EMR_EXTCREATEPEN, {1, 500, 40, 0, 0, 0, 1, 0, 0, 0, 0})});
    cases.push_back({"a rectangle without its box", EmfBuilder().Record(EMR_RECTANGLE, {1, 2})});
    for (Case& c : cases) {
        c.file.Box(EMR_RECTANGLE, 1, 2, 3, 4);
        const EmfReadResult r = ReadEmf(c.file.Bytes());
        ASSERT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.file.damagedRecords, 1) << c.what;
        EXPECT_EQ(Types(r.file), (std::vector<uint32_t>{EMR_HEADER, EMR_RECTANGLE})) << c.what;
    }
}

// The next record is found through the size of this one, so a wrong size leaves nowhere to go on.
// Only 48 bytes are left, so 200 runs past the end; 4 is less than the type and size fields take;
// 10 is no multiple of four; and 0 would never move on.
TEST(EmfRecords, ARecordPastTheEndEndsTheReading) {
    for (uint32_t size : {200u, 4u, 10u, 0u}) {
        EmfBuilder b;
        b.Box(EMR_RECTANGLE, 1, 2, 3, 4).Raw({EMR_ELLIPSE, size, 0, 0, 5, 5}).Box(EMR_RECTANGLE, 0, 0, 9, 9);
        const EmfReadResult r = ReadEmf(b.Bytes());
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.file.damagedRecords, 1) << size;
        EXPECT_EQ(Types(r.file), (std::vector<uint32_t>{EMR_HEADER, EMR_RECTANGLE})) << size;
    }
}

TEST(EmfRecords, RefusesWhatIsNoEnhancedMetafile) {
    std::vector<uint8_t> bytes = EmfBuilder().Bytes();
    // The builder leaves the byte and record counts in the header at 0, and the file is accepted
    // nonetheless.
    EXPECT_TRUE(ReadEmf(bytes).ok);
    // Each pass spoils one byte of a fresh copy: the type at 0, the signature at 40, and the size
    // at 4, where 88 becomes 2.
    for (size_t at : {0u, 40u, 4u}) {
        std::vector<uint8_t> bad = bytes;
        bad[at] ^= 0x5A;
        const EmfReadResult r = ReadEmf(bad);
        EXPECT_FALSE(r.ok) << at;
        EXPECT_EQ(r.message, kEmfWrongFormatMessage);
    }
    // Cuts the file off inside its 88-byte header record.
    bytes.resize(60);
    EXPECT_FALSE(ReadEmf(bytes).ok);
    EXPECT_FALSE(ReadEmf({}).ok);
    const EmfReadResult missing = ReadEmfFile("/nonexistent/clip.emf");
    EXPECT_FALSE(missing.ok);
    // A file that cannot be opened has its own message, apart from that for a wrong format.
    EXPECT_EQ(missing.message, kEmfOpenFailedMessage);
}

}  // namespace
}  // namespace glim::formats::emf
