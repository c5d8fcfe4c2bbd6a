// DXF drawings written by ezdxf (tests/data/formats/dxf/make-samples) read into items where their
// entities are, upright and in their colours; what cannot be drawn is counted once.

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/dxf/dxf_reader.h"
#include "formats/emf/emf_playback.h"
#include "formats/emf/emf_records.h"
#include "formats/item_bounds.h"
#include "support/hostile_drawings.h"

namespace glim::formats::dxf {
namespace {

using test::BoundsOf;
using test::ExpectBounds;

std::string Sample(const std::string& name) {
    const char* data = std::getenv("GLIM_TEST_DATA");
    std::ifstream f(std::string(data ? data : GLIM_SOURCE_DIR "/tests/data") + "/formats/dxf/" + name,
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The frame is 200 x 100 drawing units with its corner at the origin: a point (x, y) of the
// drawing lands at (x, 100 - y).
TEST(DxfReader, EachEntityLandsWhereTheDrawingHasIt) {
    const std::string bytes = Sample("shapes.dxf");
    ASSERT_FALSE(bytes.empty());
    const DxfReadResult r = ReadDxf(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messages, std::vector<std::string>{"2 " + std::string(emf::kUncodedMessage)})
        << "the point and the dimension";
    struct Expected {
        const char* what;
        float left, top, right, bottom;
        bool closed, filled;
        ColorRef colour;  // the outline's, or the fill's when filled
    };
    const Expected shapes[] = {
        {"frame", 0, 0, 200, 100, true, false, MakeRgb(0, 255, 0)},
        {"line", 10, 60, 60, 90, false, false, MakeRgb(255, 0, 0)},
        {"circle", 80, 30, 120, 70, true, false, MakeRgb(0, 0, 255)},
        {"arc", 150, 30, 170, 50, false, false, MakeRgb(0x12, 0x34, 0x56)},
        {"slot", 10, 20, 50, 40, true, false, 0},
        {"ellipse", 70, 0, 130, 30, true, false, 0},
    };
    ASSERT_GE(r.items.size(), 9u);
    for (size_t i = 0; i < std::size(shapes); ++i) {
        const Expected& e = shapes[i];
        SCOPED_TRACE(e.what);
        const auto* s = std::get_if<VectorShape>(&r.items[i]);
        ASSERT_NE(s, nullptr);
        const OutlineBounds b = BoundsOf(r.items[i]);
        ExpectBounds(b, e.left, e.top, e.right, e.bottom, 0.05);
        EXPECT_EQ(s->closed, e.closed);
        EXPECT_EQ(s->filled, e.filled);
        EXPECT_EQ(e.filled ? s->fillColor : s->borderColor, e.colour);
        EXPECT_EQ(s->borderWidth, 1);
    }
    // The spline starts and ends at its end control points and stays within their hull.
    const OutlineBounds spline = BoundsOf(r.items[6]);
    const auto& sv = std::get<VectorShape>(r.items[6]).vertices;
    EXPECT_NEAR(sv.front().x, 120, 0.01);
    EXPECT_NEAR(sv.front().y, 90, 0.01);
    EXPECT_NEAR(sv.back().x, 150, 0.01);
    EXPECT_NEAR(sv.back().y, 80, 0.01);
    EXPECT_GE(spline.top, 70 - 0.01);
    EXPECT_LE(spline.bottom, 100 + 0.01);
    // The solid hatch is a filled shape of its colour and no outline.
    const auto& hatch = std::get<VectorShape>(r.items[7]);
    EXPECT_TRUE(hatch.filled);
    EXPECT_EQ(hatch.fillColor, MakeRgb(0, 255, 255));
    EXPECT_EQ(hatch.borderWidth, 0);
    const OutlineBounds hb = BoundsOf(r.items[7]);
    ExpectBounds(hb, 160, 5, 190, 20, 0.01);

    // Texts stay texts: their baseline's start, a size for their capitals' height.
    const auto* plan = std::get_if<VectorText>(&r.items[8]);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->text, "Plan");
    EXPECT_FLOAT_EQ(plan->x, 10);
    EXPECT_FLOAT_EQ(plan->y, 98);
    EXPECT_EQ(plan->fontSize, 7);
    ASSERT_GE(r.items.size(), 11u);
    const auto* first = std::get_if<VectorText>(&r.items[9]);
    const auto* second = std::get_if<VectorText>(&r.items[10]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->text, "Two");
    EXPECT_EQ(second->text, "lines");
    EXPECT_FLOAT_EQ(first->y, 6) << "one height under the paragraph's top";
    EXPECT_GT(second->y, first->y);

    // The block, inserted twice as large and turned a quarter: its line goes up from (180, 10),
    // in the insert's colour.
    ASSERT_EQ(r.items.size(), 13u);
    const OutlineBounds line = BoundsOf(r.items[11]);
    EXPECT_NEAR(line.left, 180, 0.01);
    EXPECT_NEAR(line.right, 180, 0.01);
    EXPECT_NEAR(line.top, 70, 0.01);
    EXPECT_NEAR(line.bottom, 90, 0.01);
    const OutlineBounds ring = BoundsOf(r.items[12]);
    EXPECT_NEAR(ring.left, 176, 0.01);
    EXPECT_NEAR(ring.bottom, 94, 0.01);
}

TEST(DxfReader, ADrawingLargerThanTheStageBoxIsFittedIntoIt) {
    const DxfReadResult r = ReadDxf(Sample("large.dxf"));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.items.size(), 1u);
    const OutlineBounds b = BoundsOf(r.items[0]);
    ExpectBounds(b, 0, 50, 600, 350, 0.01);
}

// Under a locale whose decimal separator is the comma (as a user's may be), the numbers of the
// file are read as the file writes them.
TEST(DxfReader, NumbersIgnoreTheProcessLocale) {
    const std::string bytes = Sample("shapes.dxf");
    const DxfReadResult before = ReadDxf(bytes);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if ((comma = std::setlocale(LC_ALL, name))) break;
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma";
    const DxfReadResult after = ReadDxf(bytes);
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(after.items.size(), before.items.size());
    const OutlineBounds a = BoundsOf(after.items[3]), b = BoundsOf(before.items[3]);
    EXPECT_FLOAT_EQ(a.left, b.left);
    EXPECT_FLOAT_EQ(a.bottom, b.bottom);
}

TEST(DxfReader, AFileThatIsNoDrawingOrEndsEarlyGivesOnlyItsMessage) {
    const std::string bytes = Sample("shapes.dxf");
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"cut in the middle", bytes.substr(0, bytes.size() / 2), emf::kDamagedFileMessage},
        {"no end mark", bytes.substr(0, bytes.rfind("EOF")), emf::kDamagedFileMessage},
        {"a picture", "\x89PNG\r\n\x1a\n....", emf::kEmfWrongFormatMessage},
        {"empty", "", emf::kEmfWrongFormatMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DxfReadResult r = ReadDxf(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.items.empty());
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(ReadDxfFile("/nonexistent/plan.dxf").messages, std::vector<std::string>{emf::kEmfOpenFailedMessage});
}

// The libraries the program itself names as needed, each mapped at every start of it.
std::vector<std::string> NeededLibraries() {
    ElfW(Addr) strings = 0;
    for (const ElfW(Dyn)* d = _DYNAMIC; d->d_tag != DT_NULL; ++d)
        if (d->d_tag == DT_STRTAB) strings = d->d_un.d_ptr;
    // The loader moves the table's address by the program's own, where the dynamic section is
    // writable; elsewhere it is still the file's.
    const ElfW(Addr) base = _r_debug.r_map->l_addr;
    if (strings < base) strings += base;
    std::vector<std::string> names;
    for (const ElfW(Dyn)* d = _DYNAMIC; d->d_tag != DT_NULL; ++d)
        if (d->d_tag == DT_NEEDED) names.emplace_back(reinterpret_cast<const char*>(strings + d->d_un.d_val));
    return names;
}

// dxflib costs every start of the program its mapping and relocations: it is loaded by the first
// drawing read, not named by the program.
TEST(DxfReader, TheLibraryIsLoadedByTheFirstDrawingRead) {
    const std::vector<std::string> needed = NeededLibraries();
    ASSERT_FALSE(needed.empty());
    for (const std::string& name : needed) EXPECT_EQ(name.find("dxflib"), std::string::npos) << name;
    ASSERT_TRUE(ReadDxf(Sample("large.dxf")).ok);
    void* loaded = dlopen(GLIM_DXF_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr);
    if (loaded) dlclose(loaded);
}

// Counts the library makes room for before it reads a point must be those of the points that
// follow, and lines it cannot read are refused: the file says nothing but why it was refused,
// whatever its counts ask for.
TEST(DxfReader, CountsBeyondTheirPointsAreRefusedBeforeAnyRoomIsMade) {
    const std::string longName(1100, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        const char* cause;
    };
    const Case cases[] = {
        {"polyline", test::DxfVertexCountBomb(), "an LWPOLYLINE of it counts 2000000000 vertices but holds 1"},
        {"spline", test::DxfSplineCountBomb(3000000), "a SPLINE of it counts 3000000 knots but holds 0"},
        {"leader", test::DxfFile("0\nLEADER\n8\n0\n76\n50000000\n10\n0\n20\n0\n"),
         "a LEADER of it counts 50000000 vertices but holds 1"},
        {"count given again", test::DxfFile("0\nLWPOLYLINE\n90\n900000\n90\n1\n10\n0\n20\n0\n"),
         "an LWPOLYLINE of it counts 900000 vertices but holds 0"},
        {"bulge first", test::DxfFile("0\nLWPOLYLINE\n90\n2\n42\n1\n10\n0\n20\n0\n10\n5\n20\n5\n"),
         "a bulge of an LWPOLYLINE of it comes before its first vertex"},
        {"long line", test::DxfFile("0\nLAYER\n2\n" + longName + "\n"), "it has a line longer than 1023 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DxfReadResult r = ReadDxf(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.items.empty());
        EXPECT_EQ(r.refusal, c.cause);
    }
    EXPECT_LE(test::DxfVertexCountBomb().size(), 120u);

    // Counts that the points bear out read as before (a count below zero makes no room, and no polyline).
    const DxfReadResult held = ReadDxf(test::DxfFile(test::DxfCountedPolyline(3, {{0, 0}, {10, 0}, {10, 10}}) +
                                                     test::DxfCountedPolyline(-5, {{0, 0}, {5, 5}})));
    EXPECT_TRUE(held.ok);
    EXPECT_TRUE(held.refusal.empty());
    ASSERT_EQ(held.items.size(), 1u);
    EXPECT_EQ(std::get<VectorShape>(held.items[0]).vertices.size(), 3u);

    // The file's message names it and the cause.
    const std::string path = ::testing::TempDir() + "bomb.dxf";
    {
        std::ofstream out(path, std::ios::binary);
        out << test::DxfVertexCountBomb();
    }
    EXPECT_EQ(ReadDxfFile(path).messages,
              std::vector<std::string>{"The file " + path +
                                       " is not imported: an LWPOLYLINE of it counts 2000000000 vertices but "
                                       "holds 1."});
}

// Angles far beyond a turn (where adding a turn no longer changes them) give an arc of less than a
// turn, as the same angles within a turn do.
TEST(DxfReader, AnglesFarBeyondATurnEndTheirArcs) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"arc 1e300", test::DxfFarArc("1e300")},
        {"arc 1e12", test::DxfFarArc("1e12")},
        {"ellipse", test::DxfFarEllipse("1e300")},
        {"hatch arc counter-clockwise", test::DxfFarHatchArc("1e300", true)},
        {"hatch arc clockwise", test::DxfFarHatchArc("1e300", false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DxfReadResult r = ReadDxf(c.bytes);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.items.size(), 1u);
        const auto& s = std::get<VectorShape>(r.items[0]);
        EXPECT_GE(s.vertices.size(), 2u);
        EXPECT_LE(s.vertices.size(), 66u);
        for (const VectorVertex& v : s.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
    // 1e12 degrees is 280 degrees past a whole number of turns: the arc from there to 0 is the
    // 80 degrees through the right, of radius 20 about (50, 50).
    const DxfReadResult arc = ReadDxf(test::DxfFarArc("1e12"));
    const OutlineBounds b = BoundsOf(arc.items[0]);
    EXPECT_NEAR(b.right - b.left, 20 * (1 - std::cos(80 * 3.14159265358979 / 180)), 0.5);
    EXPECT_NEAR(b.bottom - b.top, 20 * std::sin(80 * 3.14159265358979 / 180), 0.5);
}

// Inserts walk their blocks once per copy: a drawing whose copies multiply past the walk's bound,
// or whose copies bring more points than a drawing may, is refused; the insert of an empty block
// alone draws nothing and says nothing, as a metafile without a drawing record does.
TEST(DxfReader, InsertsThatMultiplyAreRefusedAtTheirBound) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* cause;
    };
    const Case cases[] = {
        {"self insert", test::DxfSelfInsertingBlock(10), "its blocks are inserted more than 2000000 times over"},
        {"empty block array", test::DxfEmptyBlockArray(4096, 4096),
         "its blocks are inserted more than 2000000 times over"},
        {"copies of a large block", test::DxfBlockCopies(1000, 4096), "it draws more than 500000 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DxfReadResult r = ReadDxf(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.items.empty());
        EXPECT_EQ(r.refusal, c.cause);
    }

    // Within the bounds the copies are drawn.
    const DxfReadResult few = ReadDxf(test::DxfBlockCopies(100, 20));
    EXPECT_TRUE(few.ok);
    EXPECT_EQ(few.items.size(), 20u);

    const DxfReadResult empty = ReadDxf(test::DxfEmptyBlockArray(1, 1));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_TRUE(empty.messages.empty());
}

}  // namespace
}  // namespace glim::formats::dxf
